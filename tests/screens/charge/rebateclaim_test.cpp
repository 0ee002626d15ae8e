// The claim screens of the phone-credit rebate event on the sample layouts: the day screen
// "ui_huafei_second" for the three kinds of day (a gift card, a phone credit, only items)
// and its buttons by the day's state, the phone-number form "ui_huafei_phone" and the
// gift-card screen "ui_huafei_jingdong". The claims' bytes come from rebate_requests.py beside
// this file (the message written by hand in protobuf's wire format) and their fields as protoc
// decodes them with recharge.proto: the day screen sends channel 2, the tier's amount and the
// day counted from 1, the phone form channel 1, the tier's place and the day counted from 0,
// with the number as typed. The card's number and password are gone once its screen hides.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "handler/msgsender.h"
#include "layouts/UI_huafei_jingdong.h"
#include "layouts/UI_huafei_phone.h"
#include "layouts/UI_huafei_second.h"
#include "nak2000/python_table.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_textinput.h"
#include "proto/wirebytes.h"
#include "rebate_rig.h"
#include "screens/charge/getchargerewardcomponent.h"
#include "screens/charge/huafeicomponent.h"
#include "screens/charge/jingdongcardcomponent.h"
#include "support/request_table.h"
#include "ui/uicomponentpara.h"

namespace rebateclaimtest {
namespace {

using rebatetest::kCardScreen;
using rebatetest::kDayScreen;
using rebatetest::kPhoneScreen;

// The world's first tier, a tier of 128 with one gift card, none of 328 and fifteen days of
// 648, the last claimable.
std::string event() {
    std::string last;
    for (int n = 1; n <= 15; ++n)
        last += rebatetest::day("daynum: " + std::to_string(n) + " items: \"2_20001_1\" status: " +
                                (n == 15 ? "CHARGE_RET_CAN" : "CHARGE_RET_GET")) +
                " ";
    return "starttime: 4000 timelast: 1200 " + rebatetest::worldTier30() + " " +
           rebatetest::tier(128,
                            {rebatetest::day("daynum: 1 retjd: 50 items: \"2_20003_1\" status: "
                                             "CHARGE_RET_CAN")}) +
           " " + rebatetest::tier(328) + " infolist { consume: 648 " + last + "}";
}

// The requests of rebate_requests.py by case.
std::map<std::string, std::string> expectedRequests() {
    return screenstest::namedCases("screens/charge", "rebate_requests.py");
}

// The message a carrier request holds, as protoc prints it with the schema.
std::string decoded(const std::string& hex) {
    const std::string bytes = wirebytes::fromHex(hex);
    if (bytes.size() < 43) return "short";
    return wirebytes::decodeAs(bytes.substr(43), "recharge.ReqRetRewardMsg", "recharge.proto");
}

class RebateClaimTest : public rebatetest::RebateRig {
protected:
    void SetUp() override {
        RebateRig::SetUp();
        setEvent(event());
        expected = expectedRequests();
        ASSERT_EQ(expected.size(), 9u);
    }
    GetChargeRewardComponent* dayScreen() { return screenOf<GetChargeRewardComponent>(kDayScreen); }
    HuafeiComponent* phone() { return screenOf<HuafeiComponent>(kPhoneScreen); }
    JingDongCardComponent* card() { return screenOf<JingDongCardComponent>(kCardScreen); }
    void openDay(uint32_t tierIndex, uint32_t dayIndex) {
        select(tierIndex, dayIndex);
        if (shown(kDayScreen)) {
            dayScreen()->update();
        } else {
            showScreen(kDayScreen, 0, nullptr, UIManager::kComponentLayer, true);
        }
        ASSERT_NE(dayScreen(), nullptr);
    }
    void press(UICompoment* screen, nak2000::NAK_UISprite* widget) {
        ASSERT_NE(widget, nullptr);
        screen->onTouchEndCompoment(widget, nullptr, nullptr);
        runFrames(2);
    }
    static std::string text(const std::string& path) { return textAt(path); }

    std::map<std::string, std::string> expected;
};

TEST_F(RebateClaimTest, TheThreeKindsOfDayShowTheirPrizeAndTheirItems) {
    struct Case {
        uint32_t tier, day;
        bool cardPanel;
        const char* prize;  // the shown panel's prize text
        bool phoneTitle;
        bool claimable;
        std::vector<std::string> names;  // mc_item_0, 1, 2
    };
    const std::vector<Case> cases = {
        // A gift card of 20, claimable: Rebate Chest 2, Credit Coin 1.
        {0, 0, true, "20R209:", false, true, {"Rebate Chest", "Credit Coin", "txt_name"}},
        // A phone credit of 10, claimable: Credit Coin, Lucky Clover, the hero Archer.
        {0, 1, false, "10R209:", true, true, {"Credit Coin", "Lucky Clover", "Archer"}},
        // A phone credit of 5, claimed.
        {0, 2, false, "5R209:", true, false, {"Rebate Chest", "Credit Coin", "txt_name"}},
        // Only items, claimable: the phone panel with its caption as it was, the card title.
        {0, 3, false, "txt_prize", false, true, {"Lucky Clover", "txt_name", "txt_name"}},
        // A phone credit of 30 not yet due.
        {0, 4, false, "30R209:", true, false, {"Credit Coin", "txt_name", "txt_name"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        // A fresh screen for each day: a day leaves the containers its items do not fill.
        UIManager::sharedDirector()->remove(kDayScreen);
        runFrames(10);
        openDay(c.tier, c.day);
        UI_huafei_second* layout = dayScreen()->getLayout();
        EXPECT_EQ(layout->getMc_jingdong()->isVisible(), c.cardPanel);
        EXPECT_EQ(layout->getMc_huafei()->isVisible(), !c.cardPanel);
        EXPECT_EQ(text(c.cardPanel ? "ui_huafei_second/mc_jingdong/txt_prize"
                                   : "ui_huafei_second/mc_huafei/txt_prize"),
                  c.prize);
        EXPECT_EQ(layout->getMc_title_huafei()->isVisible(), c.phoneTitle);
        EXPECT_EQ(layout->getMc_title_jingdong()->isVisible(), !c.phoneTitle);
        EXPECT_EQ(layout->getBtn_get()->isEnabled(), c.claimable);
        EXPECT_EQ(layout->getBtn_get()->isTouchable(), c.claimable);
        EXPECT_EQ(text("ui_huafei_second/mc_item_0/txt_name"), c.names[0]);
        EXPECT_EQ(text("ui_huafei_second/mc_item_1/txt_name"), c.names[1]);
        EXPECT_EQ(text("ui_huafei_second/mc_item_2/txt_name"), c.names[2]);
    }
    for (int height : {960, 1136}) {
        UIManager::sharedDirector()->remove(kDayScreen);
        runFrames(10);
        useHeight(height);
        openDay(0, 1);
        screenshot("charge_rebate_day_640x" + std::to_string(height) + ".png");
    }
}

TEST_F(RebateClaimTest, GetClaimsTheItemsOfAClaimableDayOnly) {
    struct Case {
        uint32_t tier, day;
        const char* request;  // empty: nothing is sent
    };
    for (const Case& c : {Case{0, 3, "items_30_day4"}, Case{3, 14, "items_648_day15"},
                          Case{0, 2, ""}, Case{0, 4, ""}}) {
        SCOPED_TRACE(c.day);
        openDay(c.tier, c.day);
        press(dayScreen(), dayScreen()->getLayout()->getBtn_get());
        const std::vector<std::string> sent = takeRequests();
        if (*c.request == 0) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], expected[c.request]);
    }
    // Both through protoc: the tier's amount and the day counted from 1, type 0.
    EXPECT_EQ(decoded(expected["items_30_day4"]), "channel: 2\nconsume: 30\nindex: 4\ntype: 0\n");
    EXPECT_EQ(decoded(expected["items_648_day15"]),
              "channel: 2\nconsume: 648\nindex: 15\ntype: 0\n");
    EXPECT_TRUE(toasts().empty());
}

TEST_F(RebateClaimTest, ThePrizeButtonsByTheDaysKindAndState) {
    // A claimable phone credit opens the form; nothing is sent.
    openDay(0, 1);
    press(dayScreen(), dayScreen()->getLayout()->getMc_huafei()->getBtn_huafei());
    runSeconds(1);
    EXPECT_TRUE(shown(kPhoneScreen));
    EXPECT_TRUE(takeRequests().empty());
    UIManager::sharedDirector()->hide(kPhoneScreen);
    runFrames(10);
    // Claimed: reminder 49; not yet due: 145; through either button.
    struct Case {
        uint32_t day;
        bool cardButton;
        const char* toast;
    };
    for (const Case& c : {Case{2, false, "R49:"}, Case{2, true, "R49:"}, Case{4, false, "R145:"},
                          Case{4, true, "R145:"}}) {
        openDay(0, c.day);
        UI_huafei_second* layout = dayScreen()->getLayout();
        press(dayScreen(), c.cardButton ? static_cast<nak2000::NAK_UISprite*>(
                                              layout->getMc_jingdong()->getBtn_jingdong())
                                        : layout->getMc_huafei()->getBtn_huafei());
        EXPECT_EQ(toasts(), std::vector<std::string>{c.toast}) << c.day;
        EXPECT_FALSE(shown(kPhoneScreen));
        EXPECT_FALSE(shown("ui_choisebox"));
    }
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(RebateClaimTest, AGiftCardIsClaimedOnlyOnceTheConfirmBoxSaysYes) {
    struct Case {
        uint32_t tier;
        const char* amount;  // the box's text: reminder 392 with the card's amount
        const char* request;
        const char* fields;
    };
    for (const Case& c :
         {Case{0, "R392 20", "card_30_day1", "channel: 2\nconsume: 30\nindex: 1\ntype: 1\n"},
          Case{1, "R392 50", "card_128_day1", "channel: 2\nconsume: 128\nindex: 1\ntype: 1\n"}}) {
        SCOPED_TRACE(c.request);
        openDay(c.tier, 0);
        press(dayScreen(), dayScreen()->getLayout()->getMc_jingdong()->getBtn_jingdong());
        runSeconds(1);
        ASSERT_TRUE(shown("ui_choisebox"));
        EXPECT_EQ(text("ui_choisebox/txt_title"), "R386:");
        EXPECT_EQ(text("ui_choisebox/txt_detail"), c.amount);
        EXPECT_TRUE(takeRequests().empty());
        ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
        runFrames(10);
        EXPECT_FALSE(shown("ui_choisebox"));
        const std::vector<std::string> sent = takeRequests();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], expected[c.request]);
        EXPECT_EQ(decoded(sent[0]), c.fields);
    }
    // The box's OK on a day that was claimed meanwhile sends nothing.
    openDay(0, 0);
    press(dayScreen(), dayScreen()->getLayout()->getMc_jingdong()->getBtn_jingdong());
    runSeconds(1);
    setEvent("starttime: 4000 timelast: 1200 " +
             rebatetest::tier(30, {rebatetest::day("daynum: 1 retjd: 20 status: CHARGE_RET_GET")}));
    dayScreen()->update();
    ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    runFrames(10);
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(RebateClaimTest, ThePhoneFormSendsTheTiersPlaceTheDayFrom0AndTheNumberAsTyped) {
    struct Case {
        uint32_t tier, day;
        std::string typed;
        const char* request;
    };
    const std::vector<Case> cases = {
        {0, 1, "13800138000", "phone_tier0_day1"},
        {0, 1, "", "phone_tier0_day1_empty"},
        {0, 1, std::string(130, '9'), "phone_tier0_day1_long"},
        {0, 1, "\xef\xbc\x91\xef\xbc\x93\xef\xbc\x98 138", "phone_tier0_day1_wide"},
    };
    showScreen(kPhoneScreen, 0, nullptr, UIManager::kComponentLayer, true);
    ASSERT_NE(phone(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        select(c.tier, c.day);
        phone()->update();
        phone()->getLayout()->getTxt_detail()->setText(c.typed);
        press(phone(), phone()->getLayout()->getMc_ok()->getBtn_ok());
        const std::vector<std::string> sent = takeRequests();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], expected[c.request]);
    }
    EXPECT_EQ(decoded(expected["phone_tier0_day1"]),
              "channel: 1\nconsume: 0\nindex: 1\ntype: 1\nphonenum: \"13800138000\"\n");
    EXPECT_EQ(decoded(expected["phone_tier0_day1_empty"]),
              "channel: 1\nconsume: 0\nindex: 1\ntype: 1\nphonenum: \"\"\n");
    // A day of the fourth tier (648), counted from 0: the tier's place 3, the day 14.
    setEvent("starttime: 4000 timelast: 1200 " + rebatetest::tier(30) + " " +
             rebatetest::tier(128) + " " + rebatetest::tier(328) + " " +
             rebatetest::tier(648, std::vector<std::string>(
                                       15, rebatetest::day("rethf: 20 status: CHARGE_RET_CAN"))));
    select(3, 14);
    phone()->update();
    phone()->getLayout()->getTxt_detail()->setText("13900139000");
    press(phone(), phone()->getLayout()->getMc_ok()->getBtn_ok());
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected["phone_tier3_day14"]});
    EXPECT_EQ(decoded(expected["phone_tier3_day14"]),
              "channel: 1\nconsume: 3\nindex: 14\ntype: 1\nphonenum: \"13900139000\"\n");
    screenshot("charge_rebate_phone_640x960.png");
    useHeight(1136);
    UIManager::sharedDirector()->remove(kPhoneScreen);
    runFrames(10);
    showScreen(kPhoneScreen, 0, nullptr, UIManager::kComponentLayer, true);
    screenshot("charge_rebate_phone_640x1136.png");
}

TEST_F(RebateClaimTest, ThePhoneFormRefusesAClaimedDayWith97AndIgnoresOneNotDue) {
    showScreen(kPhoneScreen, 0, nullptr, UIManager::kComponentLayer, true);
    ASSERT_NE(phone(), nullptr);
    phone()->getLayout()->getTxt_detail()->setText("13800138000");
    select(0, 2);
    phone()->update();
    press(phone(), phone()->getLayout()->getMc_ok()->getBtn_ok());
    EXPECT_EQ(toasts(), std::vector<std::string>{"R97:"});
    select(0, 4);
    phone()->update();
    press(phone(), phone()->getLayout()->getMc_ok()->getBtn_ok());
    EXPECT_TRUE(toasts().empty());
    // A selection outside the event's data sends nothing either.
    select(2, 0);
    phone()->update();
    press(phone(), phone()->getLayout()->getMc_ok()->getBtn_ok());
    EXPECT_TRUE(takeRequests().empty());
    ASSERT_TRUE(tap("ui_huafei_phone/btn_close"));
    runFrames(10);
    EXPECT_FALSE(shown(kPhoneScreen));
}

TEST_F(RebateClaimTest, TheCardScreenShowsTheCardAndForgetsItWhenItHides) {
    select(0, 0);
    setCard("JD0001112223", "PW-9999");
    showScreen(kCardScreen, 0, nullptr, UIManager::kComponentLayer, true);
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(text("ui_huafei_jingdong/txt_title"), "20R210:");
    EXPECT_EQ(text("ui_huafei_jingdong/txt_detail"), "R211:JD0001112223");
    EXPECT_EQ(text("ui_huafei_jingdong/txt_detail2"), "R212:PW-9999");
    screenshot("charge_rebate_card_640x960.png");
    ASSERT_TRUE(tap("ui_huafei_jingdong/mc_ok/btn_ok"));
    runFrames(10);
    EXPECT_FALSE(shown(kCardScreen));
    EXPECT_EQ(OthersManager::getInstance()->jdCardNumber, "");
    EXPECT_EQ(OthersManager::getInstance()->jdCardPassword, "");
    EXPECT_EQ(card()->getLayout()->getTxt_detail()->getString(), "");
    EXPECT_EQ(card()->getLayout()->getTxt_detail2()->getString(), "");
    // Shown again without a card: nothing of the last one.
    showScreen(kCardScreen, 0, nullptr, UIManager::kComponentLayer, true);
    EXPECT_EQ(card()->getLayout()->getTxt_detail()->getString(), "");
    // The close button forgets a card too.
    setCard("JD0001112224", "PW-8888");
    card()->update();
    EXPECT_EQ(text("ui_huafei_jingdong/txt_detail2"), "R212:PW-8888");
    ASSERT_TRUE(tap("ui_huafei_jingdong/btn_close"));
    runFrames(10);
    EXPECT_EQ(OthersManager::getInstance()->jdCardPassword, "");
    useHeight(1136);
    UIManager::sharedDirector()->remove(kCardScreen);
    runFrames(10);
    setCard("JD0001112225", "PW-7777");
    showScreen(kCardScreen, 0, nullptr, UIManager::kComponentLayer, true);
    screenshot("charge_rebate_card_640x1136.png");
}

}  // namespace
}  // namespace rebateclaimtest

namespace rebateworldtest {
namespace {

using rebatetest::kCardScreen;
using rebatetest::kDayScreen;
using rebatetest::kEventScreen;

// The event through the world's gateway: its data asked for as the player bar asks, the card
// of the first day claimed through the confirm box (the gateway's card opens the card screen
// over the day screen), the phone credit of the second day claimed through the form (the
// gateway's new data marks the day claimed on every screen).
class RebateWorldTest : public rebatetest::RebateRig {
protected:
    bool waitFor(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < end) {
            runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    static const ChargeRewardRecord& data() {
        return OthersManager::getInstance()->getChargeRewardData();
    }
    static uint32_t status(uint32_t tierIndex, uint32_t dayIndex) {
        return uint32_t(data().infolist[tierIndex].dayinfo(int(dayIndex)).status());
    }
};

TEST_F(RebateWorldTest, TheGatewaysCardOpensTheCardScreenAndItsNewDataMarksTheDayClaimed) {
    logInToWorld();
    GatewaySender::install(nullptr);
    hideMainMenu();
    recharge::ReqChargeRetMsg ask;
    ask.set_channel(2);
    MsgSender::sendMessage(ask);
    showScreen(kEventScreen, 0, nullptr, UIManager::kComponentLayer, true);
    ASSERT_TRUE(waitFor([] { return data().infolist.size() == 4; }));
    EXPECT_EQ(textAt("ui_active_huafei/mc_reward_648/txt_button"), "648R209:");

    // The first day: its card, confirmed.
    select(0, 0);
    showScreen(kDayScreen, 0, nullptr, UIManager::kComponentLayer, true);
    auto* dayScreen = screenOf<GetChargeRewardComponent>(kDayScreen);
    ASSERT_NE(dayScreen, nullptr);
    dayScreen->onTouchEndCompoment(dayScreen->getLayout()->getMc_jingdong()->getBtn_jingdong(),
                                   nullptr, nullptr);
    runSeconds(1);
    ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    ASSERT_TRUE(waitFor([] { return UIManager::sharedDirector()->isShow(kCardScreen); }));
    runSeconds(1);
    EXPECT_EQ(textAt("ui_huafei_jingdong/txt_title"), "20R210:");
    EXPECT_EQ(textAt("ui_huafei_jingdong/txt_detail"), "R211:JD8800112233");
    EXPECT_EQ(textAt("ui_huafei_jingdong/txt_detail2"), "R212:PW-4455-6677");
    ASSERT_TRUE(tap("ui_huafei_jingdong/btn_close"));
    runFrames(10);
    EXPECT_EQ(OthersManager::getInstance()->jdCardNumber, "");

    // The second day: its phone credit through the form.
    EXPECT_EQ(status(0, 1), 1u);
    select(0, 1);
    dayScreen->update();
    dayScreen->onTouchEndCompoment(dayScreen->getLayout()->getMc_huafei()->getBtn_huafei(), nullptr,
                                   nullptr);
    runSeconds(1);
    auto* form = screenOf<HuafeiComponent>(rebatetest::kPhoneScreen);
    ASSERT_NE(form, nullptr);
    form->getLayout()->getTxt_detail()->setText("13800138000");
    ASSERT_TRUE(tap("ui_huafei_phone/mc_ok/btn_ok"));
    ASSERT_TRUE(waitFor([] { return status(0, 1) == 2; }));
    runFrames(2);
    // The screens' copies follow the new data: the day's claim buttons are off.
    EXPECT_EQ(dayScreen->getData().infolist[0].dayinfo(1).status(), recharge::CHARGE_RET_GET);
    EXPECT_FALSE(dayScreen->getLayout()->getBtn_get()->isEnabled());
    EXPECT_EQ(form->getData().infolist[0].dayinfo(1).status(), recharge::CHARGE_RET_GET);
    // The gateway read the claim with the tier's place and the day counted from 0.
    const std::string record = world->peers().recordText();
    EXPECT_NE(record.find("08011000180120012a0b3133383030313338303030"), std::string::npos)
        << record;
    EXPECT_NE(record.find("0802101e18012001"), std::string::npos);
    // Claimed now: the form answers with reminder 97 and sends nothing more.
    toasts();
    ASSERT_TRUE(tap("ui_huafei_phone/mc_ok/btn_ok"));
    EXPECT_EQ(toasts(), std::vector<std::string>{"R97:"});
}

}  // namespace
}  // namespace rebateworldtest
