// The server-opening event "ui_serveropen" over OthersManager's five values and days: the
// number of days (a part of a day counts), the table's rows of four (row 0 240 points high,
// the others 220), each day's packet (red: paid; grey: a past day that did not; yellow: today
// unpaid, and the days to come) with reminders 553 and 548, and the dates by the event's own
// rules, typed by hand: the end date the day before when (start mod 24) x 3600 is 0 (a first
// stays the first), the payout date by the month limits 30 / 28 or 27 / 29.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "events/tasks_rig.h"
#include "layouts/UI_serveropen.h"
#include "layouts/UI_serveropen_cell.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "screens/events/serveropencomponent.h"

namespace {

constexpr const char* kServerOpen = "ui_serveropen";
using MonthDay = ServerOpenComponent::MonthDay;

stGameDateTime date(uint32_t year, uint32_t month, uint32_t day) {
    stGameDateTime d;
    d.year = year;
    d.month = month;
    d.day = day;
    return d;
}

TEST(ServerOpenDays, DaysAndRows) {
    struct Case {
        uint32_t duration;
        int days;
        unsigned rows;
    };
    const Case cases[] = {{0, 0, 1},      {1, 1, 1},         {86400, 1, 1},
                          {86401, 2, 1},  {4 * 86400, 4, 1}, {4 * 86400 + 1, 5, 2},
                          {604800, 7, 2}, {604801, 8, 2},    {9 * 86400, 9, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        EXPECT_EQ(ServerOpenComponent::daysOf(c.duration), c.days);
        EXPECT_EQ(ServerOpenComponent::rowsFor(c.days), c.rows);
    }
}

TEST(ServerOpenDates, TheEndAndThePayoutByTheEventsRules) {
    // (start mod 24) x 3600 not 0: the end's own date; 0: the day before, a first kept.
    EXPECT_EQ(ServerOpenComponent::endDateOf(25, date(126, 2, 8)), (MonthDay{3, 8}));
    EXPECT_EQ(ServerOpenComponent::endDateOf(48, date(126, 2, 8)), (MonthDay{3, 7}));
    EXPECT_EQ(ServerOpenComponent::endDateOf(48, date(126, 2, 1)), (MonthDay{3, 1}));
    EXPECT_EQ(ServerOpenComponent::endDateOf(0, date(126, 11, 31)), (MonthDay{12, 30}));
    struct Case {
        uint32_t year, month, day;
        MonthDay payout;
    };
    const Case cases[] = {
        {126, 0, 29, {1, 29}},  {126, 0, 30, {2, 1}},   // month 0: limit 29
        {126, 1, 30, {2, 30}},  {126, 1, 31, {3, 1}},   // month 1: 30
        {126, 2, 27, {3, 27}},  {126, 2, 28, {4, 1}},   // month 2, year not a multiple of 400: 27
        {400, 2, 28, {3, 28}},  {400, 2, 29, {4, 1}},   // year 400: 28
        {126, 8, 30, {9, 30}},  {126, 9, 30, {11, 1}},  // 8 in the list, 9 not
        {126, 9, 29, {10, 29}}, {126, 11, 31, {13, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "/" << c.month << "/" << c.day);
        EXPECT_EQ(ServerOpenComponent::payoutDateOf(date(c.year, c.month, c.day), c.day), c.payout);
    }
}

class ServerOpenTest : public taskstest::TasksTest {
protected:
    static void setEvent(uint32_t start, uint32_t duration, uint32_t paid, uint32_t today,
                         std::vector<uint32_t> money) {
        OthersManager* others = OthersManager::getInstance();
        others->serverOpenValues = {start, duration, 30, paid, today};
        others->getServerOpenCharge().Clear();
        for (size_t i = 0; i < money.size(); ++i) {
            msg::server_open_data* day = others->getServerOpenCharge().add_chargedata();
            day->set_day(uint32_t(i + 1));
            day->set_money(money[i]);
        }
    }
    ServerOpenComponent* screen() { return screenOf<ServerOpenComponent>(kServerOpen); }
    UI_serveropen_cell* day(unsigned index) {
        engine::TableViewCell* cell = cellFor(screen(), screen()->getTableView(), index / 4);
        engine::Node* row =
            cell ? TableListComponent::rowOf(cell, TableListComponent::kRowTag) : nullptr;
        return row ? dynamic_cast<UI_serveropen_cell*>(row->getChildByTag(int(index % 4)))
                   : nullptr;
    }
    // "red", "grey" or "yellow": the one packet shown.
    std::string packet(unsigned index) {
        UI_serveropen_cell* cell = day(index);
        if (!cell) return "none";
        const bool red = cell->getMc_img_packetred()->isVisible();
        const bool grey = cell->getMc_img_packetgrey()->isVisible();
        const bool yellow = cell->getMc_img_packetyellow()->isVisible();
        if (red + grey + yellow != 1) return "not one";
        return red ? "red" : grey ? "grey" : "yellow";
    }
};

TEST_F(ServerOpenTest, EightDaysInTwoRowsWithTheirPackets) {
    // 7 days and 1 s: 8 days; today is day 3, unpaid, though the list holds 40 for it.
    const uint32_t start = 1767225600 + 3600;  // start mod 24 = 0
    setEvent(start, 604801, 0, 3, {60, 0, 40, 0, 0, 0, 0, 0});
    showScreen(kServerOpen, 0);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->getcellnum(), 8);
    EXPECT_EQ(screen()->numberOfCellsInTableView(nullptr), 2u);
    EXPECT_FLOAT_EQ(screen()->tableCellSizeForIndex(nullptr, 0).height, 240);
    EXPECT_FLOAT_EQ(screen()->tableCellSizeForIndex(nullptr, 1).height, 220);
    const char* packets[] = {"red",    "grey",   "yellow", "yellow",
                             "yellow", "yellow", "yellow", "yellow"};
    const char* amounts[] = {"R548 60", "R548 0", "R548 0", "R548 0",
                             "R548 0",  "R548 0", "R548 0", "R548 0"};
    for (unsigned i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(day(i), nullptr);
        EXPECT_TRUE(day(i)->isVisible());
        EXPECT_EQ(packet(i), packets[i]);
        EXPECT_EQ(day(i)->getTxt_packetday()->getString(), "R553 " + std::to_string(i + 1));
        EXPECT_EQ(day(i)->getTxt_packetmoney()->getString(), amounts[i]);
        EXPECT_FLOAT_EQ(day(i)->getPositionX(), 140.f * float(i % 4));
    }
    EXPECT_EQ(textAt(std::string(kServerOpen) + "/txt_day"), " 3");
    // The dates from the C library's local time of start and start + duration.
    std::tm local{};
    const time_t begin = start;
    localtime_r(&begin, &local);
    EXPECT_EQ(
        textAt(std::string(kServerOpen) + "/txt_start"),
        "R554 " + std::to_string(local.tm_mon + 1) + " " + std::to_string(local.tm_mday) + "~");
    std::tm last{};
    const time_t end = time_t(start) + 604801;
    localtime_r(&end, &last);
    // start mod 24 is 0: the day before the end's date (unless it is a first).
    const int shownDay = last.tm_mday == 1 ? 1 : last.tm_mday - 1;
    EXPECT_EQ(textAt(std::string(kServerOpen) + "/txt_over"),
              "R554 " + std::to_string(last.tm_mon + 1) + " " + std::to_string(shownDay));
    const std::string money = textAt(std::string(kServerOpen) + "/txt_money");
    EXPECT_EQ(money.substr(money.size() - 8), "R555 300") << money;
    screenshot("events_serveropen_640x960.png");
    useHeight(1136);
    screen()->update();
    screenshot("events_serveropen_640x1136.png");
}

TEST_F(ServerOpenTest, TodayPaidIsRedWithItsMoneyAndFutureDaysYellow) {
    setEvent(1767225600 + 5, 3 * 86400, 1, 2, {0, 25, 70});
    showScreen(kServerOpen, 0);
    EXPECT_EQ(packet(0), "grey");
    EXPECT_EQ(packet(1), "red");
    EXPECT_EQ(day(1)->getTxt_packetmoney()->getString(), "R548 25");
    EXPECT_EQ(packet(2), "yellow");
    EXPECT_EQ(day(2)->getTxt_packetmoney()->getString(), "R548 0");
    // Past the three days: hidden.
    EXPECT_FALSE(day(3)->isVisible());
}

TEST_F(ServerOpenTest, NoDaysLeavesOneRowUntouched) {
    setEvent(1767225600, 0, 0, 1, {10});
    showScreen(kServerOpen, 0);
    EXPECT_EQ(screen()->getcellnum(), 0);
    EXPECT_EQ(screen()->numberOfCellsInTableView(nullptr), 1u);
    for (unsigned i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(day(i), nullptr);
        EXPECT_TRUE(day(i)->isVisible());
        EXPECT_NE(day(i)->getTxt_packetday()->getString(), "R553 " + std::to_string(i + 1));
    }
}

TEST_F(ServerOpenTest, BackReturnsToTheListAndTheAmountOpensRecharge) {
    journalRows({"ui_otherlist2", "ui_charge"});
    setEvent(1767225600, 86400, 0, 1, {0});
    showScreen(kServerOpen, 0);
    ASSERT_TRUE(tap(std::string(kServerOpen) + "/mc_money"));
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kServerOpen));
    EXPECT_EQ(shownJournal(), std::vector<std::string>{"ui_charge"});
    showScreen(kServerOpen, 0);
    UIManager::sharedDirector()->hide("ui_charge");
    journal.clear();
    ASSERT_TRUE(tap(std::string(kServerOpen) + "/btn_back"));
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kServerOpen), nullptr);
    EXPECT_EQ(shownJournal(), std::vector<std::string>{"ui_otherlist2"});
}

}  // namespace
