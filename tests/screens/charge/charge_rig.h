// The rig of the recharge screens' tests on the fixture world: its `charge` rows
// (tests/world/world.d/charge/charge.json: 17001 60 diamonds for 6, 17002 the monthly card for 25,
// 17003 300 diamonds for 30, 17100 a timed offer, 17004 980 diamonds for 98, 17101 a timed
// offer) and its `vip` rows 0 to 15 (0, 10, 100, 1000, 2000, 5000 ... 1500000 tenths of a
// yuan), the player's charge and month records set directly, a 64-bit character id, the pay
// views the desktop Android side recorded, and the screens these screens open as borrowed
// journal rows.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "app/globlesession.h"
#include "config/orvconfig.h"
#include "manager/player/maincharacter.h"
#include "platform/desktop/calllog.h"
#include "platform/desktop/desktopandroidbridge.h"
#include "proto/message.pb.h"
#include "support/borrowed_rows.h"
#include "support/toasts.h"
#include "support/world.h"
#include "ui/uimanager.h"

namespace chargetest {

// Above 2^53, so that a conversion through a double would show.
constexpr uint64_t kCharId = 9007199254740993ull;

class ChargeRig : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        platform::desktop::DesktopAndroidBridge::shared().restoreDefaultMethods();
        MainCharacter::getInstance()->getPlayerBaseInfo().charid = kCharId;
        setCharged(0);
        MainCharacter::getInstance()->set_month_bag_info(msg::month_consume());
        GlobleSession::instance()->set_openPayViewLock(false);
        platform::desktop::CallLog::bridge().clear();
        screenstest::takeShownToasts();
    }
    void TearDown() override {
        rows_.restore();
        for (const char* name : {"ui_charge", "ui_charge_othermoney", "ui_charge_month"})
            UIManager::sharedDirector()->remove(name);
        runFrames(10);
        platform::desktop::DesktopAndroidBridge::shared().restoreDefaultMethods();
        MainCharacter::getInstance()->set_charge_info(msg::vip_get_step());
        MainCharacter::getInstance()->set_month_bag_info(msg::month_consume());
        MainCharacter::getInstance()->setMonthBagActive(false);
        GlobleSession::instance()->set_openPayViewLock(false);
        WorldRig::TearDown();
    }

    // The player's whole recharge in yuan.
    static void setCharged(uint64_t yuan) {
        msg::vip_get_step record;
        record.set_charge_num(yuan);
        MainCharacter::getInstance()->set_charge_info(record);
    }
    // The packs bought before, by id; a monthly card in use when `inUse`.
    static void setMonthRecord(const std::vector<uint32_t>& bought, bool inUse,
                               uint32_t claimedDays = 0) {
        msg::month_consume record;
        for (uint32_t id : bought) record.add_bagbuyinfo()->set_bagid(id);
        if (inUse) {
            record.set_bagid(17002);
            record.set_starttime(1);
            record.set_endtime(std::numeric_limits<uint32_t>::max());
        }
        record.set_gettimes(claimedDays);
        MainCharacter::getInstance()->set_month_bag_info(record);
    }

    // The pay views opened since the last call, each as its three arguments, then cleared.
    static std::vector<std::vector<std::string>> takePayViews() {
        std::vector<std::vector<std::string>> views;
        for (const platform::desktop::CallRecord& call :
             platform::desktop::CallLog::bridge().records())
            if (call.operation == "openPlatformPayView") views.push_back(call.arguments);
        platform::desktop::CallLog::bridge().clear();
        return views;
    }
    static std::string zone() { return std::to_string(ORVConfig::instance()->getzone()); }
    // The order text of a product id, as the pay view gets it.
    static std::string order(const std::string& productId) {
        return "productId=" + productId + ",charid=9007199254740993,zone_id=" + zone();
    }

    void journalRow(const std::string& screenName, const std::string& tag) {
        rows_.journalRow(screenName, tag);
    }

    std::vector<std::string> journal;

private:
    screenstest::BorrowedRows rows_{&journal};
};

}  // namespace chargetest
