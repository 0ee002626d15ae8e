// The rig of the meal, sunshine shop and bun shop tests on the fixture world
// (tests/world/world.d/events/events-d.json): the requests caught by a recording sender and read in
// hexadecimal against shops_requests.py beside this file, the toasts, the server's clock held
// still at a chosen time (the device's clock frozen, the server's time set as its time command
// does), and the player's values, bags and the events' records put back after each case.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "ccbext/animateactionmanager.h"
#include "dialogs/choicebox_fixture.h"
#include "manager/features/othersmanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "nak2000/python_table.h"
#include "net/gametime.h"
#include "net/recordingsender.h"
#include "support/cardbags.h"
#include "support/request_table.h"
#include "support/toasts.h"
#include "support/world.h"
#include "ui/uimanager.h"

namespace shopstest {

class ShopsRig : public screenstest::WorldRig {
protected:
    // The reminder record the case's world is written with.
    explicit ShopsRig(
        screenstest::World::Reminders reminders = screenstest::World::Reminders::Markers)
        : reminders_(reminders) {}

    void SetUp() override {
        WorldRig::SetUp();
        takeWorld({}, reminders_);
        if (!AnimateActionManager::getInstance()->isReady()) {
            ASSERT_TRUE(AnimateActionManager::getInstance()->init());
        }
        GatewaySender::install(&sender);
        frozen = GameTime::systemClock();
        GameTime::setDeviceClock([] { return frozen; });
        saved_ = MainCharacter::getInstance()->getPlayerBaseInfo();
        screenstest::takeShownToasts();
    }
    void TearDown() override {
        UIManager::sharedDirector()->removeAll();
        runFrames(10);
        GatewaySender::install(nullptr);
        GameTime::setDeviceClock(nullptr);
        setServerClock(GameTime::systemClock());
        MainCharacter* player = MainCharacter::getInstance();
        player->getPlayerBaseInfo() = saved_;
        player->set_charge_info(msg::vip_get_step());
        player->prop_bag().clear();
        player->item_bag().clear();
        player->bagcards().clear();
        OthersManager* others = OthersManager::getInstance();
        others->eatenThisMeal = false;
        others->sunshineEndTime = 0;
        others->baoZiPuValues = {};
        others->activity12Times = {};
        others->getBaoZiPuData().Clear();
        others->setSunShineItemInfo(0, msg::pack_sunshine_item());
        WorldRig::TearDown();
    }

    // The server's clock as the client sees it becomes `server` and stays there.
    static void setServerClock(uint32_t server) {
        std::vector<uint8_t> cmd(10, 0);
        std::memcpy(&cmd[6], &server, 4);
        ASSERT_TRUE(GameTime::getInstance()->setGameTime(cmd.data(), uint32_t(cmd.size())));
    }
    // The seconds since 1970 of a local time of today.
    static uint32_t today(int hour, int minute, int second) {
        std::time_t now = std::time(nullptr);
        std::tm when = *std::localtime(&now);
        when.tm_hour = hour;
        when.tm_min = minute;
        when.tm_sec = second;
        when.tm_isdst = -1;
        return uint32_t(std::mktime(&when));
    }
    static uint32_t now() { return GameTime::getInstance()->getTimestamp(); }

    // The requests sent since the last call, each in hexadecimal, then cleared.
    std::vector<std::string> takeRequests() {
        std::vector<std::string> out;
        for (const std::vector<uint8_t>& cmd : sender.sent) out.push_back(screenstest::hex(cmd));
        sender.sent.clear();
        return out;
    }
    // The request of the named case of shops_requests.py.
    static std::string expected(const std::string& name) {
        static const std::map<std::string, std::string> cases =
            screenstest::namedCases("screens/events", "shops_requests.py");
        return screenstest::caseNamed(cases, name);
    }
    static std::vector<std::string> toasts() { return screenstest::takeShownToasts(); }

    static void setPlayer(uint32_t level, uint32_t strength, uint32_t money, uint32_t gold) {
        PlayerBaseInfo& info = MainCharacter::getInstance()->getPlayerBaseInfo();
        info.level = level;
        info.strength = strength;
        info.money = money;
        info.gold = gold;
    }
    // A VIP level through the amount charged: the world's VIP rows stop at 3, so the levels
    // above get rows of their own here (level n needs 1000 n), for these cases only.
    void setVip(int level) {
        if (!vipRows_) {
            for (int n = 4; n <= 9; ++n)
                Table_Manager::getInstance()->parseTable_vip(std::to_string(n) + "\t" +
                                                             std::to_string(1000 * n));
            vipRows_ = true;
        }
        const int needed[] = {0, 10, 100, 1000, 4000, 5000, 6000, 7000, 8000, 9000};
        msg::vip_get_step record;
        record.set_charge_num(uint32_t(needed[level] / 10));
        MainCharacter::getInstance()->set_charge_info(record);
        ASSERT_EQ(MainCharacter::getInstance()->getCurrentVipLevel(), level);
    }
    bool tapOk() { return tap("ui_choisebox/mc_ok"); }

    testsupport::RecordingSender sender;
    static inline uint32_t frozen = 0;

private:
    screenstest::World::Reminders reminders_;
    PlayerBaseInfo saved_;
    bool vipRows_ = false;  // the rows above 3 added to this case's tables
};

}  // namespace shopstest
