// The rig of the daily gift screens' tests (gift codes, level-up, login and new-user gifts,
// the sign-in calendar) on the fixture world (tests/world/world.d/gifts/daily-b.json): the requests
// caught by a recording sender, each in hexadecimal beside gift_requests.py's layouts, the
// toasts, and the screens these open (tips, confirm box, activity list) taken down after each
// test.
#pragma once

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/text/labelbmfont.h"
#include "manager/player/gatewaysender.h"
#include "nak2000/python_table.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "net/recordingsender.h"
#include "support/borrowed_rows.h"
#include "support/cardbags.h"
#include "support/request_table.h"
#include "support/toasts.h"
#include "support/world.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace dailytest {

inline std::string imageText(const nak2000::NAK_ImageLabel* label) {
    return label && label->getLabel() ? label->getLabel()->getString() : std::string();
}
// The picture a loader was asked for, without the file ending its kind adds (".webp").
inline std::string loaded(const nak2000::NAK_UILoader* loader) {
    if (!loader) return "(no loader)";
    std::string path = loader->getCurrentPath();
    const std::string ending = ".webp";
    if (path.size() >= ending.size() &&
        path.compare(path.size() - ending.size(), ending.size(), ending) == 0)
        path.resize(path.size() - ending.size());
    return path;
}

template <class Message>
Message fromText(const std::string& text) {
    Message message;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
    return message;
}

class DailyRig : public screenstest::WorldRig {
protected:
    // The parts of the world that this test's rows need beyond the base world (World).
    virtual std::vector<std::string> worldParts() const { return {}; }
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld({}, screenstest::World::Reminders::Markers, worldParts());
        GatewaySender::install(&sender);
    }
    void TearDown() override {
        rows_.restore();
        for (const char* name :
             {"ui_giftexchange", "ui_levelupgift", "ui_logingift", "ui_newuser_reward",
              "ui_dailysignin", "ui_itemtips", "ui_choisebox", "ui_otherlist2", "ui_charge"})
            UIManager::sharedDirector()->remove(name);
        runFrames(10);
        GatewaySender::install(nullptr);
        WorldRig::TearDown();
    }

    // gift_requests.py's layouts by name.
    static std::map<std::string, std::string> layouts() {
        return screenstest::requestLayouts("screens/gifts", "gift_requests.py");
    }
    // The requests sent since the last call, in hexadecimal, then cleared.
    std::vector<std::string> takeRequests() { return screenstest::takeSentHex(sender); }
    static std::vector<std::string> toasts() { return screenstest::takeShownToasts(); }
    static size_t toastCount() {
        return ScrollMessageManager::sharedDirector()->getToastNode()->getChildren().size();
    }
    // Frames run (with a little wall time for the peers) until `done`, at most 2000; false
    // when it never held.
    bool waitUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 2000; ++frame) {
            if (done()) return true;
            runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // The block of a shown screen, or null.
    static UIComponentPara* blockOf(const std::string& name) {
        UIManager* screens = UIManager::sharedDirector();
        if (!screens->isShow(name)) return nullptr;
        return screens->getUICompomentPtrByName(name)->getComponentParam();
    }

    // A screen these screens open, lent to the journalling test screen for the test.
    void journalRow(const std::string& screenName, const std::string& tag) {
        rows_.journalRow(screenName, tag);
    }

    testsupport::RecordingSender sender;
    std::vector<std::string> journal;

private:
    screenstest::BorrowedRows rows_{&journal};
};

}  // namespace dailytest
