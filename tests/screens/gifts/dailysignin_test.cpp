// The daily sign-in calendar "ui_dailysignin": rows of four day cells (31 and 28 records), the
// cells' states around today, the touches on a day's VIP mark as one table of the flags, the
// collection's reply, the request bytes beside gift_requests.py, and the world's month
// answered and collected through its gateway. Texts follow the marker rule.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "daily_rig.h"
#include "layouts/UI_sign.h"
#include "layouts/UI_sign_explain.h"
#include "layouts/UI_sign_gift_cell.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/features/othersmanager.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "net/gametime.h"
#include "proto/message.pb.h"
#include "screens/gifts/dailysignincomponent.h"

namespace dailysignintest {
namespace {

constexpr const char* kScreen = "ui_dailysignin";

// A record of the month: the day, its VIP level and flags (isget_general, canget_general,
// isget_vip, canget_vip), item 2002 x(day).
std::string record(int day, int vip, bool getGeneral = false, bool canGeneral = false,
                   bool getVip = false, bool canVip = false) {
    auto flag = [](bool value) { return value ? "true" : "false"; };
    return "itemlist { day: " + std::to_string(day) + " vip: " + std::to_string(vip) +
           " isget_general: " + flag(getGeneral) + " canget_general: " + flag(canGeneral) +
           " isget_vip: " + flag(getVip) + " canget_vip: " + flag(canVip) +
           " reward { itemtype: 2 itemid: 2002 itemnum: " + std::to_string(day) + " } } ";
}
// Days 1 to n, VIP level 0, nothing collected.
std::string month(int n) {
    // Text format appends each itemlist block to the repeated field, so records can be joined as
    // plain strings: month(3) + record(4, ...) parses into a four-day list whose last entry has
    // its own flags. An n of 0 gives an empty list.
    std::string text;
    for (int day = 1; day <= n; ++day) text += record(day, 0);
    return text;
}

// Feeds the calendar directly: open() hands the screen a month through updateSignStateData, and
// the rig's recording sender catches what the touches send without answering. The cell states are
// then read back through state().
class DailySigninTest : public dailytest::DailyRig {
protected:
    void SetUp() override {
        DailyRig::SetUp();
        // The dungeon data and dailySigned live in singletons that outlast a test. They are
        // cleared after the rig has taken its world, so that nothing from the world or an earlier
        // test decides whether the first day can be collected.
        FubenManager::getInstance()->clearMemData();
        OthersManager::getInstance()->dailySigned = 0;
    }
    void TearDown() override {
        // Cleared here as well, because tests of other fixtures in the same run share these
        // singletons.
        FubenManager::getInstance()->clearMemData();
        OthersManager::getInstance()->dailySigned = 0;
        DailyRig::TearDown();
    }
    // Looked up afresh on each call, since open() removes the screen and shows a new one; a
    // pointer kept from before open() must not be used after it.
    DailySigninComponent* screen() { return screenOf<DailySigninComponent>(kScreen); }
    // Can be called several times in one test, each call starting from a new screen. signedDays is
    // the number for the day label, today is the day the states are worked out around, and days is
    // the month in text format. The ASSERT leaves only this helper, not the calling test.
    void open(int signedDays, int today, const std::string& days) {
        UIManager::sharedDirector()->remove(kScreen);
        runFrames(1);
        showScreen(kScreen, 299);
        ASSERT_NE(screen(), nullptr);
        screen()->updateSignStateData(signedDays, today,
                                      dailytest::fromText<msg::sign_award_data_list>(days));
        runFrames(1);
        // Showing the screen sends the month request. Dropping it here means the next
        // takeRequests() returns only what the test's own touches sent.
        takeRequests();
    }
    // The state of the day's cell, -1 without a cell.
    int state(int day) { return DailySigninComponent::cellState(screen()->dayCell(day)); }
    void touchMark(int day) {
        UI_sign_gift_cell* cell = screen()->dayCell(day);
        ASSERT_NE(cell, nullptr) << day;
        // The handler is called with the mark as its target, without a tap on the screen, so it
        // does not matter whether the day's row is scrolled into view.
        screen()->onTouchEndCompoment(cell->getMc_img_viplevel(), nullptr, nullptr);
        runFrames(1);
    }
};

TEST_F(DailySigninTest, ShowingAsksForTheMonthWithTheMonthHidden) {
    // Empties the sender first, so that the comparison below sees the request of this showing
    // alone.
    takeRequests();
    showScreen(kScreen, 299);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{layouts().at("signmonth")});
    // The recording sender gives no reply, so the label is still waiting for updateSignStateData,
    // which makes it visible.
    EXPECT_FALSE(screen()->getLayout()->getTxt_month()->isVisible());
    EXPECT_FALSE(screen()->getRules()->isVisible());
}

// 31 records fill seven rows of four and leave three over, hence eight rows. Row index 7 starts at
// day 7 * 4 + 1 = 29 and holds days 29 to 31.
TEST_F(DailySigninTest, ThirtyOneRecordsGiveEightRowsTheLastOfThree) {
    open(3, 4, month(31));
    engine::TableView* table = screen()->getTable();
    EXPECT_EQ(screen()->numberOfCellsInTableView(table), 8u);
    EXPECT_EQ(screen()->tableCellSizeForIndex(table, 0).width, 488);
    EXPECT_EQ(screen()->tableCellSizeForIndex(table, 7).height, 122);
    // The row is built and filled by direct calls, as the table would do it, so the last row can
    // be checked without scrolling to it.
    engine::TableViewCell* last = screen()->createCellAt(table, 7);
    ASSERT_NE(last, nullptr);
    screen()->updateCellAt(last, 7, 0);
    std::vector<std::string> data;
    for (engine::Node* child : last->getChildren()) {
        auto* cell = dynamic_cast<UI_sign_gift_cell*>(child);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->isVisible());
        EXPECT_EQ(cell->getUIName(), "UI_sign_gift_cell");
        EXPECT_FALSE(cell->isTouchable());
        data.push_back(cell->getUIStringData());
    }
    // Days 29, 30 and 31: "%d-%d-%d_%d_%d" of day, VIP level, type, id and count.
    EXPECT_EQ(data,
              (std::vector<std::string>{"29-0-2_2002_29", "30-0-2_2002_30", "31-0-2_2002_31"}));
    // A cell takes a quarter of the row's width, 488 / 4 = 122, so the third one stands at 2 * 122
    // = 244.
    EXPECT_FLOAT_EQ(last->getChildren()[2]->getPositionX(), 244);
}

// 28 divides evenly by four, yet an eighth row is still expected. It is built with three cells
// like the last row of a 31-day month, and filling it must hide all three because no record
// belongs to them.
TEST_F(DailySigninTest, TwentyEightRecordsGiveEightRowsTheLastHidden) {
    open(3, 4, month(28));
    engine::TableView* table = screen()->getTable();
    EXPECT_EQ(screen()->numberOfCellsInTableView(table), 8u);
    engine::TableViewCell* last = screen()->createCellAt(table, 7);
    screen()->updateCellAt(last, 7, 0);
    ASSERT_EQ(last->getChildren().size(), 3u);
    for (engine::Node* child : last->getChildren()) EXPECT_FALSE(child->isVisible());
}

TEST_F(DailySigninTest, TheMonthTheSignedDaysAndTheCellsAroundToday) {
    // Today is day 4. Day 1 has VIP level 1 with only its general part taken, while day 3 has both
    // parts taken; both must come out done. Day 5 has level 3 for the check of the VIP marks
    // below.
    open(3, 4,
         record(1, 1, true) + record(2, 0, true) + record(3, 2, true, false, true) +
             record(4, 0, false, true) + record(5, 3) + record(6, 0));
    // The month of the server clock, 1 to 12, from the C library's local time.
    const std::time_t now = std::time_t(GameTime::getInstance()->getTimestamp());
    std::tm local{};
    localtime_r(&now, &local);
    EXPECT_TRUE(screen()->getLayout()->getTxt_month()->isVisible());
    EXPECT_EQ(dailytest::imageText(screen()->getLayout()->getTxt_month()),
              "R190 " + std::to_string(local.tm_mon + 1));
    EXPECT_EQ(screen()->getLayout()->getTxt_day()->getString(), "R191 3");
    // Past days done whatever their flags, today open, the days to come yellow.
    EXPECT_EQ(state(1), DailySigninComponent::kDone);
    EXPECT_EQ(state(2), DailySigninComponent::kDone);
    EXPECT_EQ(state(3), DailySigninComponent::kDone);
    EXPECT_EQ(state(4), DailySigninComponent::kTodayOpen);
    EXPECT_EQ(state(5), DailySigninComponent::kToCome);
    EXPECT_EQ(state(6), DailySigninComponent::kToCome);
    // The done state shows the grey back and the mark, nothing else.
    UI_sign_gift_cell* done = screen()->dayCell(1);
    EXPECT_TRUE(done->getMc_img_get()->isVisible());
    EXPECT_FALSE(done->getMc_img_backpurple()->isVisible());
    EXPECT_FALSE(done->getMc_img_backred()->isVisible());
    EXPECT_FALSE(done->getMc_img_backyellow()->isVisible());
    // One VIP mark, the one of the day's level; none for level 0.
    for (int n = 1; n <= 10; ++n) {
        // Names the level in a failure message, as the same two checks run for all ten marks.
        SCOPED_TRACE(n);
        auto* marks = screen()->dayCell(5)->getMc_img_viplevel();
        EXPECT_EQ(marks->getChildContainerByName("mc_img_vip" + std::to_string(n))->isVisible(),
                  n == 3);
        EXPECT_FALSE(screen()
                         ->dayCell(2)
                         ->getMc_img_viplevel()
                         ->getChildContainerByName("mc_img_vip" + std::to_string(n))
                         ->isVisible());
    }
    screenshot("gifts_dailysignin_640x960.png");
    useHeight(1136);
    // The month is opened again because open() builds a new screen, which is then laid out for the
    // new height.
    open(3, 4,
         record(1, 1, true) + record(2, 0, true) + record(3, 2, true, false, true) +
             record(4, 0, false, true) + record(5, 3) + record(6, 0));
    screenshot("gifts_dailysignin_640x1136.png");
}

TEST_F(DailySigninTest, TodaysStatesOneAndTwo) {
    // General part collected: without a VIP level done, with one and its part open half done.
    open(3, 4, month(3) + record(4, 0, true));
    EXPECT_EQ(state(4), DailySigninComponent::kDone);
    // canget_vip is false here, so the half state comes from the VIP level and the part not yet
    // taken, not from whether the player may take it now.
    open(3, 4, month(3) + record(4, 3, true));
    EXPECT_EQ(state(4), DailySigninComponent::kTodayHalf);
    // With the VIP part taken too, nothing of the day is left, so level 3 no longer keeps it at
    // half done.
    open(3, 4, month(3) + record(4, 3, true, false, true));
    EXPECT_EQ(state(4), DailySigninComponent::kDone);
}

TEST_F(DailySigninTest, TouchingTodaysMarkFollowsTheFlags) {
    const auto expected = layouts();
    // The flags in each row follow record(): general taken, general collectable, VIP taken, VIP
    // collectable. With the general part taken and the VIP part neither taken nor collectable, the
    // level decides: level 3 opens the confirm box, level 0 the tips. The last row is the one case
    // where a touch does nothing at all.
    struct Case {
        const char* about;
        std::string today;
        std::string request;  // "" nothing sent
        bool tips;
        bool confirm;
    } cases[] = {
        {"all taken", record(4, 2, true, true, true, true), "", true, false},
        {"VIP part collectable", record(4, 2, true, true, false, true), "sign_4_vip", false, false},
        {"VIP part for VIP 3", record(4, 3, true, true, false, false), "", false, true},
        {"no VIP part", record(4, 0, true, true, false, false), "", true, false},
        {"both parts", record(4, 2, false, true, false, true), "sign_4_vip_general", false, false},
        {"general part", record(4, 2, false, true, false, false), "sign_4_general", false, false},
        {"VIP part only", record(4, 2, false, false, false, true), "sign_4_vip", false, false},
        {"neither", record(4, 2, false, false, false, false), "", true, false},
        {"VIP taken, general not", record(4, 2, false, true, true, false), "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.about);
        // A tips screen or confirm box left by the previous case would be found by blockOf() below
        // and counted for this one.
        for (const char* name : {"ui_itemtips", "ui_choisebox"})
            UIManager::sharedDirector()->remove(name);
        open(3, 4, month(3) + c.today);
        touchMark(4);
        const std::vector<std::string> sent = takeRequests();
        if (c.request.empty()) {
            EXPECT_TRUE(sent.empty());
        } else {
            EXPECT_EQ(sent, std::vector<std::string>{expected.at(c.request)});
        }
        UIComponentPara* tips = blockOf("ui_itemtips");
        // Compares presence both ways: a screen that opens unasked fails just as a missing one
        // does. A failure here ends the whole test, not only this case.
        ASSERT_EQ(tips != nullptr, c.tips);
        if (tips) {
            // The item's type and id, 2 and 2002, as record() writes them for every day.
            EXPECT_EQ(tips->getIntParam(), 2);
            EXPECT_EQ(tips->getUInt64Param(), 2002u);
        }
        UIComponentPara* ask = blockOf("ui_choisebox");
        ASSERT_EQ(ask != nullptr, c.confirm);
        if (ask) {
            EXPECT_EQ(ask->getIntParam(), 19);
            // Matches the VIP level of the only case that expects the box, record(4, 3, ...).
            EXPECT_EQ(ask->getUInt64Param(), 3u);
            EXPECT_EQ(
                UIManager::sharedDirector()->getUICompomentPtrByName("ui_choisebox")->getZOrder(),
                1000);
        }
    }
}

// Day 2 lies before today and day 6 after it, both with no flag set. Neither may send a request,
// even though day 2 was never collected.
TEST_F(DailySigninTest, PastAndFutureMarksShowTheirTipsAndSendNothing) {
    open(3, 4, month(6));
    for (int day : {2, 6}) {
        SCOPED_TRACE(day);
        // Without this, the tips opened for day 2 would satisfy the check for day 6.
        UIManager::sharedDirector()->remove("ui_itemtips");
        runFrames(1);
        touchMark(day);
        EXPECT_TRUE(takeRequests().empty());
        UIComponentPara* tips = blockOf("ui_itemtips");
        ASSERT_NE(tips, nullptr);
        EXPECT_EQ(tips->getUInt64Param(), 2002u);
    }
}

// Today is day 1 with its general part collectable, so the touch would normally send a request.
// With dailySigned at 1 and section 5 not yet marked, it must show a toast instead.
TEST_F(DailySigninTest, TheFirstDayWaitsForSectionFiveOnceSigned) {
    OthersManager::getInstance()->dailySigned = 1;
    open(0, 1, record(1, 0, false, true));
    // Discards toasts already on show, so that the later comparison holds only the one raised by
    // the touch.
    toasts();
    touchMark(1);
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_EQ(toasts(), std::vector<std::string>{"R36:"});
    // The calendar is not reopened between the two touches, so the section's status has to be read
    // at the moment of the touch.
    FubenManager::getInstance()->setSectionStatus(5, 1);
    touchMark(1);
    EXPECT_EQ(takeRequests().size(), 1u);
}

TEST_F(DailySigninTest, TheVipPartAloneAfterTheGeneralPartTurnsTodayDone) {
    open(4, 4, month(3) + record(4, 2, true, true, false, true));
    EXPECT_EQ(state(4), DailySigninComponent::kTodayHalf);
    touchMark(4);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{layouts().at("sign_4_vip")});
    // Takes the place of the server's reply: day 4, general part not gained, VIP part gained.
    // Together with the general part taken earlier, this completes the day.
    screen()->updateSignState(4, false, true);
    EXPECT_EQ(state(4), DailySigninComponent::kDone);
}

TEST_F(DailySigninTest, CollectionRepliesAsTheRuleSays) {
    // today is the record before the reply, general and vip are the parts the reply grants. The
    // reply adds to what was already taken: the VIP part alone leaves the day open when the
    // general part is still untaken, but finishes it when that part was taken before.
    struct Case {
        std::string today;
        bool general, vip;
        int state;
    } cases[] = {
        {record(4, 2), true, true, DailySigninComponent::kDone},
        {record(4, 2), true, false, DailySigninComponent::kTodayHalf},
        {record(4, 0), true, false, DailySigninComponent::kDone},
        {record(4, 2), false, true, DailySigninComponent::kTodayOpen},
        {record(4, 2, true), false, true, DailySigninComponent::kDone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today + (c.general ? " general" : "") + (c.vip ? " vip" : ""));
        open(3, 4, month(3) + c.today);
        screen()->updateSignState(4, c.general, c.vip);
        EXPECT_EQ(state(4), c.state);
    }
    // A day outside the calendar changes nothing.
    open(3, 4, month(3) + record(4, 2));
    // The list ends at day 4, so 5 is the first day without a record. Both parts are granted on
    // purpose: were a reply applied to day 4 by mistake, its state would change to done.
    for (int day : {0, -1, 32, 5}) screen()->updateSignState(day, true, true);
    EXPECT_EQ(state(4), DailySigninComponent::kTodayOpen);
}

TEST_F(DailySigninTest, RulesAndClose) {
    open(3, 4, month(4));
    ASSERT_TRUE(tap("ui_dailysignin/mc_rule"));
    EXPECT_TRUE(screen()->getRules()->isVisible());
    // The rules panel lies over the calendar: a touch on it hides it and closes nothing.
    ASSERT_TRUE(tap("ui_dailysignin/btn_close"));
    EXPECT_FALSE(screen()->getRules()->isVisible());
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kScreen));
    // The panel is gone now, so the same tap reaches the button itself.
    ASSERT_TRUE(tap("ui_dailysignin/btn_close"));
    runSeconds(1);
    // A null pointer shows that the screen was removed; isShow() alone would also be false for a
    // hidden one.
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kScreen), nullptr);
}

TEST_F(DailySigninTest, TheWorldsMonthIsCollectedThroughTheGateway) {
    // Takes the recording sender out before the login, so that requests go to the world's gateway
    // and get real answers.
    GatewaySender::install(nullptr);
    logInToWorld();
    hideMainMenu();
    showScreen(kScreen, 299);
    // The month arrives some frames after showing, so the list is polled until all 31 records are
    // in. The record of the peers is printed if they never come.
    ASSERT_TRUE(waitUntil([this] {
        return screen() && screen()->getSignList().itemlist_size() == 31;
    })) << world->peers().recordText();
    EXPECT_EQ(screen()->getToday(), 2);
    EXPECT_EQ(screen()->getLayout()->getTxt_day()->getString(), "R191 1");
    // The touch below only means something while day 2 is still open, so the test stops here
    // otherwise.
    ASSERT_EQ(state(2), DailySigninComponent::kTodayOpen);
    touchMark(2);
    // The gateway sends the collection back: both parts gained.
    ASSERT_TRUE(waitUntil([this] { return state(2) == DailySigninComponent::kDone; }))
        << world->peers().recordText();
    // The space at the end of the prefix keeps longer numbers that begin with the same digits out
    // of the count.
    EXPECT_EQ(world->peers().recordsStartingWith("RECV gateway 10177 ").size(), 1u);
}

}  // namespace
}  // namespace dailysignintest
