// The rig of the prize-roll events' tests on the fixture world (its prizes 31001 "Artifact
// Shard" to 31008 "Dragon Scale" and hero 1101, tests/world/world.d/events/events-c.json): each
// event's record set as its reply's handler stores it (from the reply's text form), the
// requests caught by a recording sender (as bytes, against events_requests.py, and as protoc
// --decode_raw reads them), the purchase records, the toasts, the roll's seed second fixed.
#pragma once

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "dialogs/choicebox_fixture.h"
#include "manager/features/othersmanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "nak2000/python_table.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "net/recordingsender.h"
#include "platform/desktop/calllog.h"
#include "proto/massive.pb.h"
#include "screens/events/prizeroll.h"
#include "support/cardbags.h"
#include "support/itemtips.h"
#include "support/request_table.h"
#include "support/toasts.h"
#include "support/world.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace eventstest {

// Seconds whose first number of the roll's generator gives, modulo 3, 0, 1 and 2, and modulo
// 10, 0 and 9 (prize_roll.py seed SECOND).
constexpr std::time_t kExtra0Of3 = 1798416002;   // 1403521563
constexpr std::time_t kExtra1Of3 = 1798416004;   // 848621704
constexpr std::time_t kExtra2Of3 = 1798416000;   // 1958421422
constexpr std::time_t kExtra0Of10 = 1798416028;  // 632274340
constexpr std::time_t kExtra9Of10 = 1798416022;  // 149490269

inline std::time_t& seedSecond() {
    static std::time_t second = kExtra0Of3;
    return second;
}
inline std::time_t fixedSeed() {
    return seedSecond();
}

// The world's records, as its gateway sends them (events-c.json).
constexpr const char* kArtifactBoxes =
    "boxlist { id: 1 type: 1 neednum: 20 itemstr: "
    "\"2-31001-1;2-31002-5;2-31003-1;2-31004-2;2-31005-1;2-31006-3;2-31007-1;1-1101-1\" "
    "leftnum: 5 reward { itemtype: 2 itemid: 31003 itemnum: 1 } money: 0 } "
    "boxlist { id: 2 type: 2 neednum: 100 itemstr: "
    "\"2-31002-5;2-31001-2;2-31008-1;2-31004-2;2-31005-2;2-31006-1;2-31001-2;2-31007-3\" "
    "leftnum: 3 reward { itemtype: 2 itemid: 31001 itemnum: 2 } money: 0 } ";
constexpr const char* kArtifactGold =
    "boxlist { id: 3 type: 2 neednum: 300 itemstr: "
    "\"2-31008-1;2-31003-2;2-31005-3;2-31007-2;2-31002-9;2-31001-5;1-1101-1;2-31004-5\" "
    "leftnum: 2 reward { itemtype: 2 itemid: 31002 itemnum: 9 } money: 3000 }";
constexpr const char* kArtifactTimes = "starttime: 1798187400 timelast: 864000 ";

constexpr const char* kMagicRecord =
    "starttime: 1798300800 timelast: 259200 "
    "boxlist { id: 1 type: 1 neednum: 1000 itemstr: "
    "\"2-31001-1;2-31002-2;2-31003-3;2-31004-4;2-31005-5\" leftnum: 4 freeflag: 0 "
    "reward { itemtype: 2 itemid: 31003 itemnum: 3 } } "
    "boxlist { id: 2 type: 2 neednum: 50 itemstr: "
    "\"2-31008-2;2-31007-2;2-31006-2;2-31005-2;2-31004-2;2-31003-2;2-31002-2;2-31001-2\" "
    "leftnum: 2 freeflag: 0 reward { itemtype: 2 itemid: 31006 itemnum: 7 } } "
    "boxlist { id: 3 type: 2 neednum: 200 itemstr: "
    "\"2-31001-9;2-31002-8;2-31003-7;2-31004-6;2-31005-5;2-31006-4;1-1101-1;2-31007-1\" "
    "leftnum: 1 freeflag: 1 reward { itemtype: 2 itemid: 31007 itemnum: 1 } }";

template <class Message>
Message fromText(const std::string& text) {
    Message message;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
    return message;
}

// The cell of the touch area that holds the shown highlight; −1 when it is hidden or
// elsewhere.
inline int highlightCell(engine::Node* highlight, const std::vector<engine::Node*>& areas) {
    if (!highlight || !highlight->isVisible()) return -1;
    for (size_t n = 0; n < areas.size(); ++n)
        if (highlight->getParent() == areas[n]) return int(n);
    return -1;
}
// The touch areas "mc_touch0" to "mc_touch7" of a box event's "mc_item_group".
template <class Group>
std::vector<engine::Node*> boxTouchAreas(Group* group) {
    return {group->getMc_touch0(), group->getMc_touch1(), group->getMc_touch2(),
            group->getMc_touch3(), group->getMc_touch4(), group->getMc_touch5(),
            group->getMc_touch6(), group->getMc_touch7()};
}

class EventsRig : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        GatewaySender::install(&sender);
        seedSecond() = kExtra0Of3;
        prizeroll::setSeedClock(&fixedSeed);
        reset();
    }
    void TearDown() override {
        UIManager::sharedDirector()->removeAll();
        runFrames(10);
        GatewaySender::install(nullptr);
        prizeroll::setSeedClock(nullptr);
        reset();
        WorldRig::TearDown();
    }
    static void reset() {
        OthersManager* others = OthersManager::getInstance();
        others->set_newMagicBoxData(NewMagicBoxData());
        others->getMagicBoxData() = MagicBoxRecord();
        others->getLuckyDialInfo().Clear();
        platform::desktop::CallLog::analytics().clear();
        screenstest::takeShownToasts();
    }

    // The artifact event's record as on_RetNewBoxInfo stores it.
    static void setArtifact(const std::string& text) {
        const auto reply = fromText<massive::RetNewBoxInfo>(text);
        NewMagicBoxData data;
        data.starttime = reply.starttime();
        data.timelast = reply.timelast();
        data.boxlist.assign(reply.boxlist().begin(), reply.boxlist().end());
        OthersManager::getInstance()->set_newMagicBoxData(data);
    }
    static void setWorldArtifact() {
        setArtifact(std::string(kArtifactTimes) + kArtifactBoxes + kArtifactGold);
    }
    // The magic box's record as on_RetMagicBoxInfo stores it.
    static void setMagic(const std::string& text) {
        const auto reply = fromText<massive::RetMagicBoxInfo>(text);
        MagicBoxRecord record;
        record.starttime = reply.starttime();
        record.timelast = reply.timelast();
        record.boxlist.assign(reply.boxlist().begin(), reply.boxlist().end());
        OthersManager::getInstance()->getMagicBoxData() = std::move(record);
    }
    static void setDial(const std::string& text) {
        OthersManager::getInstance()->getLuckyDialInfo() =
            fromText<massive::RetChargeLuckyDialInfo>(text);
    }

    // The requests sent since the last call as carriers' types and fields ("massive.
    // ReqGetMagicBoxReward 1: 3"), then cleared; the bytes stay in `bytes`.
    std::vector<std::string> takeCarried() {
        std::vector<std::string> out;
        for (const std::vector<uint8_t>& cmd : sender.sent) {
            const int id = cmd.size() >= 2 ? cmd[0] | cmd[1] << 8 : 0;
            out.push_back(id == 10001 ? choiceboxtest::carried(cmd) : std::to_string(id));
            bytes.push_back(screenstest::hex(cmd));
        }
        sender.sent.clear();
        return out;
    }
    // The request of the named case of events_requests.py.
    static std::string expected(const std::string& name) {
        static const std::map<std::string, std::string> cases =
            screenstest::namedCases("screens/events", "events_requests.py");
        return screenstest::caseNamed(cases, name);
    }
    // The purchase records ("name xCOUNT @PRICE") since the last call.
    static std::vector<std::string> takeBuys() {
        std::vector<std::string> out;
        for (const auto& record : platform::desktop::CallLog::analytics().records())
            if (record.operation == "buy")
                out.push_back(record.arguments[0] + " x" + record.arguments[1] + " @" +
                              record.arguments[2]);
        platform::desktop::CallLog::analytics().clear();
        return out;
    }
    static std::vector<std::string> toasts() { return screenstest::takeShownToasts(); }
    static bool shown(const char* screen) { return UIManager::sharedDirector()->isShow(screen); }
    static PlayerBaseInfo& player() { return MainCharacter::getInstance()->getPlayerBaseInfo(); }

    // The block of the shown tips screen: its int and 64-bit value ("2 31001").
    static std::string tipsShown() { return screenstest::shownTips(); }

    bool waitFor(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < end) {
            runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    // The frames of a whole roll of `total` moves ending on `target`, as prize_roll.py writes
    // them: the cell each frame moves to (−1: none).
    static std::vector<int> referenceCells(int target, int total) {
        std::vector<int> cells;
        for (const auto& row :
             naktest::pythonTableIn("screens/events", "prize_roll.py",
                                    std::to_string(target) + " " + std::to_string(total)))
            if (row.size() == 4) cells.push_back(std::stoi(row[1]));
        return cells;
    }

    testsupport::RecordingSender sender;
    std::vector<std::string> bytes;
};

}  // namespace eventstest
