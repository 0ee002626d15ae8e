// The rig of the phone-credit rebate event's tests on the fixture world (its items 20001
// "Rebate Chest", 20002 "Credit Coin" and 20003 "Lucky Clover" and hero 1101 "Archer",
// tests/world/world.d/charge/huafei.json): the event's data and OthersManager's selection set
// directly (the event's days written in protobuf's text form), the requests caught by a
// recording sender, the toasts, and the gift card forgotten after each case.
#pragma once

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "manager/features/othersmanager.h"
#include "manager/player/gatewaysender.h"
#include "net/recordingsender.h"
#include "proto/recharge.pb.h"
#include "support/cardbags.h"
#include "support/toasts.h"
#include "support/world.h"
#include "ui/uimanager.h"

namespace rebatetest {

constexpr const char* kEventScreen = "ui_active_huafei";
constexpr const char* kDayScreen = "ui_huafei_second";
constexpr const char* kPhoneScreen = "ui_huafei_phone";
constexpr const char* kCardScreen = "ui_huafei_jingdong";

// A day of the event in protobuf's text form.
inline std::string day(const std::string& fields) {
    return "dayinfo { " + fields + " }";
}
// A tier of the event with its days.
inline std::string tier(uint32_t consume, const std::vector<std::string>& days = {}) {
    std::string text = "infolist { consume: " + std::to_string(consume);
    for (const std::string& d : days) text += " " + d;
    return text + " }";
}
// A tier of `count` days, day n with item 20001 n times and the status `status`.
inline std::string tierOfDays(uint32_t consume, int count, const char* status = "CHARGE_RET_NULL") {
    std::vector<std::string> days;
    for (int n = 1; n <= count; ++n)
        days.push_back(day("daynum: " + std::to_string(n) + " items: \"2_20001_" +
                           std::to_string(n) + "\" status: " + status));
    return tier(consume, days);
}

// The first tier of the world's event: a gift card (claimable), a phone credit (claimable),
// a phone credit (claimed), only items (claimable), a phone credit not yet due.
inline std::string worldTier30() {
    return tier(30,
                {day("daynum: 1 retjd: 20 items: \"2_20001_2;2_20002_1\" status: CHARGE_RET_CAN"),
                 day("daynum: 2 rethf: 10 items: \"2_20002_2;2_20003_1;1_1101_1\" "
                     "status: CHARGE_RET_CAN"),
                 day("daynum: 3 rethf: 5 items: \"2_20001_1;2_20002_5\" status: CHARGE_RET_GET"),
                 day("daynum: 4 items: \"2_20003_3\" status: CHARGE_RET_CAN"),
                 day("daynum: 5 rethf: 30 items: \"2_20002_1\" status: CHARGE_RET_NULL")});
}

class RebateRig : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        GatewaySender::install(&sender);
        reset();
    }
    void TearDown() override {
        UIManager::sharedDirector()->removeAll();
        runFrames(10);
        GatewaySender::install(nullptr);
        reset();
        WorldRig::TearDown();
    }
    static void reset() {
        OthersManager* others = OthersManager::getInstance();
        others->getChargeRewardData() = ChargeRewardRecord();
        others->chargeRewardListIndex = 0;
        others->chargeRewardDayIndex = 0;
        others->forgetGiftCard();
        screenstest::takeShownToasts();
    }

    // The event's data as the reply's handler stores it, from the reply's text form.
    static void setEvent(const std::string& text) {
        recharge::RetChargeRetMsg reply;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &reply)) << text;
        ChargeRewardRecord record;
        record.infolist.assign(reply.infolist().begin(), reply.infolist().end());
        record.starttime = reply.starttime();
        record.timelast = reply.timelast();
        OthersManager::getInstance()->getChargeRewardData() = std::move(record);
    }
    static void select(uint32_t tierIndex, uint32_t dayIndex) {
        OthersManager::getInstance()->chargeRewardListIndex = tierIndex;
        OthersManager::getInstance()->chargeRewardDayIndex = dayIndex;
    }
    static void setCard(const std::string& number, const std::string& password) {
        OthersManager::getInstance()->jdCardNumber = number;
        OthersManager::getInstance()->jdCardPassword = password;
    }

    // The requests sent since the last call, each in hexadecimal, then cleared.
    std::vector<std::string> takeRequests() {
        std::vector<std::string> out;
        for (const std::vector<uint8_t>& cmd : sender.sent) out.push_back(screenstest::hex(cmd));
        sender.sent.clear();
        return out;
    }
    static std::vector<std::string> toasts() { return screenstest::takeShownToasts(); }
    static bool shown(const char* screen) { return UIManager::sharedDirector()->isShow(screen); }

    testsupport::RecordingSender sender;
};

}  // namespace rebatetest
