// The lucky dial "ui_trun_plate" (TrunplateComponent) on the world's record (events-c.json):
// the dates, the daily reward button by today's recharge and claim, the steps' exchange
// buttons (a recharge equal to the step's need opens it), the drawn step's highlight and text,
// the step markers; the roll through the confirm box's notification (result 1 in 24 moves,
// result 8 in 33) and its end request; the touches ignored while it runs; a step without an
// entry; the count-down to the end (also when opened after it); the tips, the daily claim and
// the recharge shortcut; and the world's gateway redrawing the dial through
// ActivityScreenHooks::updateTrunplateData, the roll's end answered with the step drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/notificationcenter.h"
#include "events/events_rig.h"
#include "layouts/UI_turnplate.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "net/gametime.h"
#include "screens/events/trunplatecomponent.h"

namespace trunplatetest {
namespace {

constexpr const char* kScreen = "ui_trun_plate";
constexpr uint32_t kEnd = 1799539200;  // 2027-01-10 00:00 UTC

uint32_t& clockNow() {
    static uint32_t now = 0;
    return now;
}
uint32_t deviceClock() {
    return clockNow();
}
// The device clock set so that the server's time (the device's less the offset an earlier
// login measured) is `now`.
void setServerNow(uint32_t now) {
    clockNow() = now + uint32_t(GameTime::getInstance()->offset());
}

// The world's three steps with their cells, and the rest of the record.
const std::string kCells1 =
    "info { item { itemtype: 2 itemid: 31001 itemnum: 1 } } "
    "info { item { itemtype: 2 itemid: 31002 itemnum: 2 } } "
    "info { item { itemtype: 2 itemid: 31003 itemnum: 1 } } "
    "info { item { itemtype: 2 itemid: 31004 itemnum: 3 } } "
    "info { item { itemtype: 2 itemid: 31005 itemnum: 1 } } "
    "info { item { itemtype: 2 itemid: 31006 itemnum: 2 } } "
    "info { item { itemtype: 2 itemid: 31007 itemnum: 1 } } "
    "info { item { itemtype: 2 itemid: 31008 itemnum: 1 } }";

std::string dial(uint32_t dayconsume, uint32_t getdayreward, const std::string& steps) {
    return "starttime: 1797724800 endtime: 1799539200 dayconsume: " + std::to_string(dayconsume) +
           " dayitems: \"2_31004_2\" getdayreward: " + std::to_string(getdayreward) + " " + steps;
}
std::string step(int number, uint32_t consume, uint32_t result, uint32_t getflag,
                 const std::string& info = kCells1) {
    return "rewards { step: " + std::to_string(number) + " consume: " + std::to_string(consume) +
           " result: " + std::to_string(result) + " getflag: " + std::to_string(getflag) + " " +
           info + " } ";
}
std::string worldSteps() {
    return step(1, 30, 4, 0) + step(2, 60, 1, 0) + step(3, 200, 8, 0);
}

class TrunplateTest : public eventstest::EventsRig {
protected:
    void SetUp() override {
        EventsRig::SetUp();
        GameTime::setDeviceClock(&deviceClock);
        setServerNow(kEnd - 3661);
    }
    void TearDown() override {
        EventsRig::TearDown();
        GameTime::setDeviceClock(nullptr);
    }
    TrunplateComponent* open(const std::string& record) {
        setDial(record);
        showScreen(kScreen, 0, nullptr, UIManager::kComponentLayer, true);
        auto* screen = screenOf<TrunplateComponent>(kScreen);
        if (screen) screen->updateTrunplateData();
        runFrames(1);
        return screen;
    }
    static int highlightCell(TrunplateComponent* screen) {
        UI_turnplate_mc_item_group* group = screen->getLayout()->getMc_item_group();
        return eventstest::highlightCell(
            screen->getLayout()->getMc_img_color(),
            {group->getMc_touch1(), group->getMc_touch2(), group->getMc_touch3(),
             group->getMc_touch4(), group->getMc_touch5(), group->getMc_touch6(),
             group->getMc_touch7(), group->getMc_touch8()});
    }
    static std::string text(const char* element) {
        return textAt(std::string(kScreen) + "/" + element);
    }
    static bool exchangeOn(TrunplateComponent* screen) {
        UI_turnplate_button_exchange* exchange = screen->getLayout()->getButton_exchange();
        EXPECT_EQ(exchange->getBtn_buy()->isEnabled(), exchange->isTouchable());
        return exchange->isTouchable();
    }
    static bool dailyOn(TrunplateComponent* screen) {
        UI_turnplate_mc_get* get = screen->getLayout()->getMc_get();
        EXPECT_EQ(get->getBtn_whole()->isEnabled(), get->isTouchable());
        return get->isTouchable();
    }
    static std::vector<bool> markers(TrunplateComponent* screen) {
        UI_turnplate* layout = screen->getLayout();
        return {layout->getMc_img_arrow1()->isVisible(), layout->getMc_img_arrow2()->isVisible(),
                layout->getMc_img_arrow3()->isVisible()};
    }
    // The confirm box of mode 35 answered with OK: its notification starts the roll.
    void confirmTheExchange() {
        ASSERT_TRUE(tap("ui_trun_plate/button_exchange/btn_buy"));
        runSeconds(1);
        ASSERT_TRUE(shown("ui_choisebox"));
        EXPECT_EQ(textAt("ui_choisebox/txt_title"), "R344:");
        EXPECT_EQ(textAt("ui_choisebox/txt_detail"), "R345:");
        ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    }
    // Frames until the roll ends; the cells the highlight stood on after each.
    std::vector<int> rollToTheEnd(TrunplateComponent* screen) {
        std::vector<int> seen;
        for (int frame = 0; frame < 5000 && screen->isRolling(); ++frame) {
            runFrames(1);
            seen.push_back(highlightCell(screen));
        }
        return seen;
    }
};

TEST_F(TrunplateTest, TheRedrawShowsDatesDailyRewardAndTheFirstStep) {
    TrunplateComponent* screen = open(dial(60, 0, worldSteps()));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(takeCarried(), std::vector<std::string>{"massive.ReqChargeLuckyDialInfo"});
    EXPECT_EQ(bytes.back(), expected("dial_info"));
    // 2026-12-20 and 2027-01-10 (UTC).
    EXPECT_EQ(text("txt_time"), "R580 12 20 1 10");
    EXPECT_TRUE(dailyOn(screen));
    EXPECT_EQ(screen->getCurrentStep(), 1);
    EXPECT_TRUE(exchangeOn(screen));
    EXPECT_EQ(text("txt_money"), "R582 30");
    EXPECT_EQ(markers(screen), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(highlightCell(screen), -1);
    EXPECT_FALSE(screen->getLayout()->getMc_item_0()->getLoader_icon()->getCurrentPath().empty());
    EXPECT_FALSE(screen->getLayout()
                     ->getMc_item_group()
                     ->getMc_item8()
                     ->getLoader_icon()
                     ->getCurrentPath()
                     .empty());
    // The count-down: 3661 seconds to the end, once its first second has passed.
    runSeconds(1.1f);
    EXPECT_EQ(text("txt_timer"), "R581 01:01:01");
    screenshot("events_trunplate_640x960.png");
}

TEST_F(TrunplateTest, TheDailyRewardButtonByTodaysRechargeAndClaim) {
    const uint32_t cases[][3] = {{0, 0, 0}, {60, 0, 1}, {60, 1, 0}, {1, 0, 1}, {0, 1, 0}};
    for (const auto& c : cases) {
        TrunplateComponent* screen = open(dial(c[0], c[1], worldSteps()));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(dailyOn(screen), c[2] == 1) << c[0] << " " << c[1];
    }
}

TEST_F(TrunplateTest, TheStepsExchangeButtonsTextsAndMarkers) {
    TrunplateComponent* screen = open(dial(60, 0, worldSteps()));
    ASSERT_NE(screen, nullptr);
    // Step 2 needs exactly today's 60: open. Step 3 needs 200: closed.
    ASSERT_TRUE(tap("ui_trun_plate/mc_silver/btn_equip"));
    EXPECT_EQ(screen->getCurrentStep(), 2);
    EXPECT_TRUE(exchangeOn(screen));
    EXPECT_EQ(text("txt_money"), "R582 60");
    EXPECT_EQ(markers(screen), (std::vector<bool>{false, true, false}));
    ASSERT_TRUE(tap("ui_trun_plate/mc_gold/btn_item"));
    EXPECT_FALSE(exchangeOn(screen));
    EXPECT_EQ(text("txt_money"), "R582 200");
    EXPECT_EQ(markers(screen), (std::vector<bool>{false, false, true}));

    // A drawn step: closed, its result highlighted, reminder 583; a result beyond 8 shows no
    // highlight.
    setDial(dial(60, 0, step(1, 30, 4, 1) + step(2, 60, 9, 1) + step(3, 200, 8, 0)));
    screen->updateTrunplateData();
    EXPECT_EQ(screen->getCurrentStep(), 3);
    ASSERT_TRUE(tap("ui_trun_plate/mc_bronze/btn_hero"));
    EXPECT_FALSE(exchangeOn(screen));
    EXPECT_EQ(highlightCell(screen), 3);
    EXPECT_EQ(text("txt_money"), "R583:");
    screenshot("events_trunplate_drawn_640x960.png");
    ASSERT_TRUE(tap("ui_trun_plate/mc_silver/btn_equip"));
    EXPECT_EQ(highlightCell(screen), -1);
    EXPECT_EQ(text("txt_money"), "R583:");

    // A step without an entry keeps the cells, the button and the text; the markers follow.
    setDial(dial(60, 0, step(1, 30, 4, 0)));
    ASSERT_TRUE(tap("ui_trun_plate/mc_gold/btn_item"));
    EXPECT_EQ(screen->getCurrentStep(), 3);
    EXPECT_EQ(text("txt_money"), "R583:");
    EXPECT_EQ(markers(screen), (std::vector<bool>{false, false, true}));
    // A roll for that step shows the highlight and does not roll.
    engine::NotificationCenter::getInstance()->postNotification("onStartRollTurnplate");
    EXPECT_FALSE(screen->isRolling());
    EXPECT_TRUE(screen->getLayout()->getMc_img_color()->isVisible());
    runFrames(30);
    takeCarried();
}

TEST_F(TrunplateTest, Result1In24MovesStartsOnCell1AndEndsOnCell0) {
    eventstest::seedSecond() = eventstest::kExtra0Of10;
    TrunplateComponent* screen = open(dial(60, 0, step(1, 30, 1, 0) + step(2, 60, 1, 0)));
    ASSERT_NE(screen, nullptr);
    takeCarried();
    confirmTheExchange();
    ASSERT_TRUE(screen->isRolling());
    EXPECT_EQ(screen->getRoll().totalMoves(), 24);
    EXPECT_EQ(screen->getRoll().offset(), 9);
    const std::vector<int> seen = rollToTheEnd(screen);
    std::vector<int> moves;
    for (int cell : seen)
        if (cell >= 0 && (moves.empty() || moves.back() != cell)) moves.push_back(cell);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.front(), 1);
    EXPECT_EQ(moves.back(), 0);
    EXPECT_EQ(moves.size(), 24u);
    EXPECT_EQ(takeCarried(), std::vector<std::string>{"massive.ReqEndLuckyChouJiang 1: 1"});
    EXPECT_EQ(bytes.back(), expected("dial_end_1"));
    // Until the server marks the step drawn the highlight stays where the roll stopped.
    runFrames(20);
    EXPECT_EQ(highlightCell(screen), 0);
}

TEST_F(TrunplateTest, Result8In33MovesEndsOnCell7AndTouchesAreIgnoredMeanwhile) {
    eventstest::seedSecond() = eventstest::kExtra9Of10;
    TrunplateComponent* screen = open(dial(300, 0, worldSteps()));
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(tap("ui_trun_plate/mc_gold/btn_item"));
    takeCarried();
    confirmTheExchange();
    ASSERT_TRUE(screen->isRolling());
    EXPECT_EQ(screen->getRoll().totalMoves(), 33);
    runFrames(10);
    // The tabs, the close button, the daily reward and the cells do nothing while it runs.
    ASSERT_TRUE(tap("ui_trun_plate/mc_bronze/btn_hero"));
    EXPECT_EQ(screen->getCurrentStep(), 3);
    ASSERT_TRUE(tap("ui_trun_plate/btn_close"));
    EXPECT_TRUE(shown(kScreen));
    screen->onTouchEndCompoment(screen->getLayout()->getMc_get(), nullptr, nullptr);
    screen->onTouchEndCompoment(screen->getLayout()->getMc_item_group()->getMc_item1(), nullptr,
                                nullptr);
    runFrames(1);
    EXPECT_EQ(tipsShown(), "");
    EXPECT_TRUE(takeCarried().empty());
    screenshot("events_trunplate_rolling_640x960.png");
    rollToTheEnd(screen);
    EXPECT_EQ(highlightCell(screen), 7);
    EXPECT_EQ(takeCarried(), std::vector<std::string>{"massive.ReqEndLuckyChouJiang 1: 3"});
    EXPECT_EQ(bytes.back(), expected("dial_end_3"));
}

TEST_F(TrunplateTest, TheCountDownStopsAtTheEndAndOpeningAfterItChangesNothing) {
    TrunplateComponent* screen = open(dial(60, 0, worldSteps()));
    ASSERT_NE(screen, nullptr);
    runSeconds(1.1f);
    EXPECT_EQ(text("txt_timer"), "R581 01:01:01");
    EXPECT_NE(screen->getCountDownTimer(), 0u);
    setServerNow(kEnd - 1);
    runSeconds(1);
    EXPECT_EQ(text("txt_timer"), "R581 00:00:01");
    // At the end: the timer goes, the label keeps its last text.
    setServerNow(kEnd);
    runSeconds(1);
    EXPECT_EQ(screen->getCountDownTimer(), 0u);
    EXPECT_EQ(text("txt_timer"), "R581 00:00:01");
    setServerNow(kEnd - 100);
    runSeconds(2);
    EXPECT_EQ(text("txt_timer"), "R581 00:00:01");

    // Opened after the end: the label keeps the layout's text.
    UIManager::sharedDirector()->remove(kScreen);
    runFrames(10);
    setServerNow(kEnd + 5000);
    setDial(dial(60, 0, worldSteps()));
    showScreen(kScreen, 0, nullptr, UIManager::kComponentLayer, true);
    screen = screenOf<TrunplateComponent>(kScreen);
    ASSERT_NE(screen, nullptr);
    const std::string before = text("txt_timer");
    screen->updateTrunplateData();
    runSeconds(1.5f);
    EXPECT_EQ(screen->getCountDownTimer(), 0u);
    EXPECT_EQ(text("txt_timer"), before);
    EXPECT_EQ(before.find("R581"), std::string::npos);
}

TEST_F(TrunplateTest, TipsTheDailyClaimTheRechargeAndClose) {
    TrunplateComponent* screen = open(dial(60, 0, worldSteps()));
    ASSERT_NE(screen, nullptr);
    takeCarried();
    // A cell of the current step: its item's type and id.
    screen->onTouchEndCompoment(screen->getLayout()->getMc_item_group()->getMc_item3(), nullptr,
                                nullptr);
    runSeconds(1);
    EXPECT_EQ(tipsShown(), "2 31003");
    UIManager::sharedDirector()->hide("ui_itemtips");
    // The daily reward's icon: "2_31004_2".
    screen->onTouchEndCompoment(screen->getLayout()->getMc_item_0(), nullptr, nullptr);
    runSeconds(1);
    EXPECT_EQ(tipsShown(), "2 31004");
    UIManager::sharedDirector()->hide("ui_itemtips");
    // A cell beyond the step's list: nothing.
    setDial(
        dial(60, 0, step(1, 30, 4, 0, "info { item { itemtype: 2 itemid: 31005 itemnum: 1 } }")));
    screen->onTouchEndCompoment(screen->getLayout()->getMc_item_group()->getMc_item2(), nullptr,
                                nullptr);
    runSeconds(1);
    EXPECT_EQ(tipsShown(), "");
    setDial(dial(60, 0, worldSteps()));
    // The daily claim and the recharge.
    ASSERT_TRUE(tap("ui_trun_plate/mc_get/btn_whole"));
    EXPECT_EQ(takeCarried(), std::vector<std::string>{"massive.ReqDayChargeReward"});
    EXPECT_EQ(bytes.back(), expected("dial_daily"));
    ASSERT_TRUE(tap("ui_trun_plate/mc_charge/btn_option"));
    runSeconds(1);
    EXPECT_TRUE(shown("ui_charge"));
    UIManager::sharedDirector()->hide("ui_charge");
    runFrames(5);
    ASSERT_TRUE(tap("ui_trun_plate/btn_close"));
    runFrames(5);
    EXPECT_FALSE(shown(kScreen));
    // Shown again: it asks for the record again and keeps its timers.
    showScreen(kScreen, 0, nullptr, UIManager::kComponentLayer, true);
    EXPECT_EQ(takeCarried(), std::vector<std::string>{"massive.ReqChargeLuckyDialInfo"});
    useHeight(1136);
    UIManager::sharedDirector()->remove(kScreen);
    runFrames(10);
    ASSERT_NE(open(dial(60, 0, worldSteps())), nullptr);
    screenshot("events_trunplate_640x1136.png");
}

TEST_F(TrunplateTest, TheWorldsGatewayRedrawsTheDialAndAnswersTheRollsEnd) {
    logInToWorld();
    GatewaySender::install(nullptr);
    hideMainMenu();
    eventstest::seedSecond() = eventstest::kExtra0Of10;
    showScreen(kScreen, 0, nullptr, UIManager::kComponentLayer, true);
    auto* screen = screenOf<TrunplateComponent>(kScreen);
    ASSERT_NE(screen, nullptr);
    // The reply's handler redraws the shown dial through ActivityScreenHooks.
    ASSERT_TRUE(
        waitFor([] { return ScreenRig::textAt("ui_trun_plate/txt_time") == "R580 12 20 1 10"; }));
    EXPECT_EQ(text("txt_money"), "R582 30");
    confirmTheExchange();
    ASSERT_TRUE(waitFor([screen] { return !screen->isRolling(); }));
    EXPECT_EQ(highlightCell(screen), 3);
    // The gateway's answer: the step drawn, its result (4) highlighted, reminder 583.
    ASSERT_TRUE(waitFor([] {
        const auto& dial = OthersManager::getInstance()->getLuckyDialInfo();
        return dial.rewards_size() > 0 && dial.rewards(0).getflag() == 1;
    }));
    runFrames(2);
    EXPECT_EQ(text("txt_money"), "R583:");
    EXPECT_FALSE(exchangeOn(screen));
    EXPECT_EQ(highlightCell(screen), 3);
    ASSERT_TRUE(waitFor([] { return UIManager::sharedDirector()->isShow("ui_rewardbox"); }));
}

}  // namespace
}  // namespace trunplatetest
