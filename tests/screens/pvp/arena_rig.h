// The rig of the arena screens' tests on the fixture world (tests/world/world.d/pvp/arena.json:
// the three opponents, the ranking of 12 whose rows 3 and 7 are robots, the rank bands, the
// exchange goods and the hub's gates): the requests caught by a recording sender, each in
// hexadecimal beside arena_requests.py's layouts, the toasts, and the arena data set as the
// world's gateway answers it.
#pragma once

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/touchdispatcher.h"
#include "engine/text/labelbmfont.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "manager/social/athleticsmanager.h"
#include "nak2000/python_table.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "net/recordingsender.h"
#include "support/cardbags.h"
#include "support/request_table.h"
#include "support/toasts.h"
#include "support/world.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace arenatest {

// An image label's text ("" without its label).
inline std::string imageText(nak2000::NAK_ImageLabel* label) {
    return label && label->getLabel() ? label->getLabel()->getString() : std::string();
}

// The world's opponents and ranking, as its gateway lists them.
constexpr const char* kOpponents =
    "competerinfos { charid: 24101 name: \"Brakka\" level: 14 fightpoint: 3200 rank: 41 "
    "heroid: 24001 } "
    "competerinfos { charid: 24102 name: \"Corwin\" level: 13 fightpoint: 2900 rank: 44 "
    "heroid: 24002 } "
    "competerinfos { charid: 2147483700 name: \"Sentinel\" level: 12 fightpoint: 2500 rank: 47 "
    "heroid: 24003 }";

// Ranking rows 0 to 11: ids below 2147483648 but for rows 3 (2147483648) and 7 (3000000000);
// row 5 is 2147483647, the last ordinary id.
inline std::string ranking() {
    const uint64_t ids[12] = {24201, 24202,         24203, 2147483648ull, 24205, 2147483647ull,
                              24207, 3000000000ull, 24209, 24210,         24211, 24212};
    std::string text;
    for (int k = 0; k < 12; ++k)
        text += "competerinfos { charid: " + std::to_string(ids[k]) + " name: \"P" +
                std::to_string(k) + "\" level: " + std::to_string(30 - k) +
                " fightpoint: " + std::to_string(9000 - 100 * k) +
                " rank: " + std::to_string(k + 1) + " } ";
    return text;
}

class ArenaRig : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        GatewaySender::install(&sender);
        AthleticsManager::getInstance()->clear_data();
        MainCharacter::getInstance()->set_charge_info(msg::vip_get_step());
        base().gold = 500;
        base().energy = 20;
        base().level = 12;
    }
    void TearDown() override {
        UIManager::sharedDirector()->removeAll();
        runFrames(10);
        GatewaySender::install(nullptr);
        AthleticsManager::getInstance()->clear_data();
        MainCharacter::getInstance()->set_charge_info(msg::vip_get_step());
        WorldRig::TearDown();
    }

    static PlayerBaseInfo& base() { return MainCharacter::getInstance()->getPlayerBaseInfo(); }
    // The arena's counters and lists as the gateway's replies store them.
    static void setArena(uint32_t rank, uint32_t left, uint32_t bought, uint32_t points) {
        AthleticsManager* arena = AthleticsManager::getInstance();
        arena->counters[0] = rank;
        arena->counters[2] = points;
        arena->counters[3] = bought;
        arena->counters[4] = left;
    }
    template <class Message>
    static Message fromText(const std::string& text) {
        Message message;
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
        return message;
    }
    static void setOpponents(const std::string& text) {
        AthleticsManager::getInstance()->getAthleticPlayerInfoList().CopyFrom(
            fromText<msg::CompeterPlayerInfo>(text));
    }
    static void setRanking(const std::string& text) {
        AthleticsManager::getInstance()->getRankPlayerInfoList().CopyFrom(
            fromText<msg::CompeterPlayerInfo>(text));
    }
    static UIComponentPara* intBlock(int value) {
        auto* block = new UIComponentPara;
        block->setIntParam(value);
        return block;
    }

    // arena_requests.py's layouts by name.
    static std::map<std::string, std::string> layouts() {
        return screenstest::requestLayouts("screens/pvp", "arena_requests.py");
    }
    // The requests sent since the last call, in hexadecimal, then cleared.
    std::vector<std::string> takeRequests() { return screenstest::takeSentHex(sender); }
    static std::vector<std::string> toasts() { return screenstest::takeShownToasts(); }
    // The block of the shown alert, or null.
    static UIComponentPara* alertBlock(const std::string& name) {
        UIManager* screens = UIManager::sharedDirector();
        if (!screens->isShow(name)) return nullptr;
        return screens->getUICompomentPtrByName(name)->getComponentParam();
    }

    // A finger down and up at a window point, through the engine's touch dispatcher.
    static void tapAt(float x, float y) {
        engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
        ASSERT_NE(touches, nullptr);
        touches->injectTouch(1, 98, x, y);
        touches->injectTouch(2, 98, x, y);
    }

    testsupport::RecordingSender sender;
};

}  // namespace arenatest
