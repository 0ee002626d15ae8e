// The phone-credit rebate event "ui_active_huafei" on the sample layout: the grid's rows
// (one for up to three days, then four days a row), its cells (the day's first item, the
// claimable and claimed marks, the one day mark in the order the layout's names take), the
// dates (reminder 207 with the month and the day, "~" between two, reminder 208 after the
// end; one day when the start's day holds the whole event), the tabs' amounts and buttons, a
// day's touch remembering the tier and the day and opening the day screen, an update without
// a tier changing nothing, and the return button removing the screen.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "engine/scene/touch.h"
#include "engine/ui/tableviewcell.h"
#include "layouts/UI_active_huafei.h"
#include "layouts/UI_huafei_cell.h"
#include "nak2000/layout/nak_uiobject.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "rebate_rig.h"
#include "screens/charge/chargereturnphonefarecomponent.h"
#include "ui/uiobject.h"

namespace rebateeventtest {
namespace {

using rebatetest::day;
using rebatetest::kEventScreen;
using rebatetest::tier;
using rebatetest::tierOfDays;

// The seconds since 1970 of a local date and time.
uint32_t localTime(int year, int month, int dayOfMonth, int hour, int minute, int second) {
    std::tm when{};
    when.tm_year = year - 1900;
    when.tm_mon = month - 1;
    when.tm_mday = dayOfMonth;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_sec = second;
    when.tm_isdst = -1;
    return uint32_t(std::mktime(&when));
}

class RebateEventTest : public rebatetest::RebateRig {
protected:
    ChargeReturnPhoneFareComponent* page() {
        return screenOf<ChargeReturnPhoneFareComponent>(kEventScreen);
    }
    void open() {
        showScreen(kEventScreen, 0, nullptr, UIManager::kComponentLayer, true);
        ASSERT_NE(page(), nullptr);
    }
    // The four day cells of the grid's row, in their order.
    std::vector<UI_huafei_cell*> rowCells(unsigned int row) {
        std::vector<UI_huafei_cell*> cells;
        engine::TableViewCell* cell = page()->getTable()->cellAtIndex(row);
        if (!cell) return cells;
        for (engine::Node* child : cell->getChildren())
            cells.push_back(dynamic_cast<UI_huafei_cell*>(child));
        return cells;
    }
    // The names of the cell's shown day marks.
    static std::vector<std::string> shownMarks(UI_huafei_cell* cell) {
        std::vector<std::string> names;
        for (engine::Node* mark : cell->getMc_huafei_item()->getMc_day()->getChildren()) {
            auto* widget = nak2000::NAK_UISprite::widgetOf(mark);
            if (widget && mark->isVisible()) names.push_back(widget->getUIName());
        }
        return names;
    }
    static std::string text(const std::string& path) { return textAt("ui_active_huafei/" + path); }
};

TEST_F(RebateEventTest, TheGridHasOneRowUpToThreeDaysThenFourDaysARow) {
    struct Case {
        int days;
        unsigned int rows;
    };
    open();
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{3, 1}, Case{4, 1}, Case{5, 2}, Case{8, 2},
                          Case{9, 3}, Case{15, 4}}) {
        setEvent("starttime: 4000 timelast: 1200 " + tierOfDays(30, c.days));
        EXPECT_EQ(page()->numberOfCellsInTableView(page()->getTable()), c.rows) << c.days;
        EXPECT_EQ(ChargeReturnPhoneFareComponent::rowsFor(c.days), c.rows) << c.days;
    }
    // No tier: no row.
    setEvent("starttime: 4000 timelast: 1200");
    EXPECT_EQ(page()->numberOfCellsInTableView(page()->getTable()), 0u);
    const engine::Size size = page()->tableCellSizeForIndex(page()->getTable(), 0);
    EXPECT_EQ(size.width, 160);
    EXPECT_EQ(size.height, 160);
}

TEST_F(RebateEventTest, FiveDaysFillTwoRowsTheSecondWithOneCell) {
    setEvent("starttime: 4000 timelast: 1200 " + rebatetest::worldTier30());
    open();
    const std::vector<UI_huafei_cell*> first = rowCells(0);
    const std::vector<UI_huafei_cell*> second = rowCells(1);
    ASSERT_EQ(first.size(), 4u);
    ASSERT_EQ(second.size(), 4u);
    const float xs[] = {0, 140, 280, 420};
    for (size_t j = 0; j < 4; ++j) {
        ASSERT_NE(first[j], nullptr);
        EXPECT_EQ(first[j]->getPositionX(), xs[j]);
        EXPECT_TRUE(first[j]->isVisible()) << j;
        EXPECT_EQ(first[j]->getTag(), int(j));
        EXPECT_EQ(second[j]->getTag(), int(4 + j));
        EXPECT_EQ(second[j]->isVisible(), j == 0) << j;
    }
    EXPECT_EQ(page()->getTable()->getPositionX(), 25);
    // The day's first item, and the marks by its state: claimable, claimable, claimed,
    // claimable, not yet due.
    const UI_huafei_cell* cells[] = {first[0], first[1], first[2], first[3], second[0]};
    const char* icons[] = {"itemicon/20001.webp", "itemicon/20002.webp", "itemicon/20001.webp",
                           "itemicon/20003.webp", "itemicon/20002.webp"};
    const bool get[] = {true, true, false, true, false};
    const bool got[] = {false, false, true, false, false};
    for (size_t i = 0; i < 5; ++i) {
        UI_huafei_cell_mc_huafei_item* item = cells[i]->getMc_huafei_item();
        EXPECT_EQ(item->getMc_item()->getLoader_icon()->getCurrentPath(), icons[i]) << i;
        EXPECT_EQ(item->getMc_get()->isVisible(), get[i]) << i;
        EXPECT_EQ(item->getMc_got()->isVisible(), got[i]) << i;
    }
    for (int height : {960, 1136}) {
        UIManager::sharedDirector()->remove(kEventScreen);
        runFrames(10);
        useHeight(height);
        open();
        screenshot("charge_rebate_640x" + std::to_string(height) + ".png");
    }
}

TEST_F(RebateEventTest, EachOfFifteenDaysShowsItsOwnDayMarkAndNoOther) {
    // Typed from the layout: the seventh and eighth marks are named 17 and 18.
    const char* marks[] = {"mc_day_1",  "mc_day_2",  "mc_day_3",  "mc_day_4",  "mc_day_5",
                           "mc_day_6",  "mc_day_17", "mc_day_18", "mc_day_9",  "mc_day_10",
                           "mc_day_11", "mc_day_12", "mc_day_13", "mc_day_14", "mc_day_15"};
    setEvent("starttime: 4000 timelast: 1200 " + tierOfDays(648, 15, "CHARGE_RET_GET"));
    open();
    // One cell filled with each day in turn: every day hides the mark of the day before.
    UI_huafei_cell* cell = UI_huafei_cell::create();
    ASSERT_NE(cell, nullptr);
    for (int i = 0; i < 15; ++i) {
        page()->setCellData(cell, i);
        EXPECT_EQ(shownMarks(cell), std::vector<std::string>{marks[i]}) << i;
        EXPECT_TRUE(cell->getMc_huafei_item()->getMc_got()->isVisible());
        EXPECT_FALSE(cell->getMc_huafei_item()->getMc_get()->isVisible());
    }
    // The grid's own first row.
    for (size_t j = 0; j < 4; ++j)
        EXPECT_EQ(shownMarks(rowCells(0)[j]), std::vector<std::string>{marks[j]}) << j;
}

TEST_F(RebateEventTest, ATierWithoutDaysShowsOneRowOfHiddenCells) {
    setEvent("starttime: 4000 timelast: 1200 " + tier(328));
    open();
    const std::vector<UI_huafei_cell*> cells = rowCells(0);
    ASSERT_EQ(cells.size(), 4u);
    for (UI_huafei_cell* cell : cells) EXPECT_FALSE(cell->isVisible());
    EXPECT_EQ(page()->getTable()->cellAtIndex(1), nullptr);
}

TEST_F(RebateEventTest, TheDatesOfOneDayOfSeveralDaysAndAfterTheEnd) {
    const uint32_t start = localTime(2030, 3, 5, 10, 0, 0);  // 50400 seconds left in the day
    const uint32_t late = localTime(2030, 3, 5, 23, 59, 59);
    const uint32_t now = localTime(2026, 12, 28, 12, 0, 0);
    struct Case {
        uint32_t start;
        uint32_t length;
        uint32_t now;
        const char* text;
    };
    for (const Case& c : {
             Case{start, 50400, now, "R207 3 5"},
             Case{start, 50401, now, "R207 3 5~R207 3 6"},
             Case{start, 3 * 86400, now, "R207 3 5~R207 3 8"},
             Case{late, 1, now, "R207 3 5"},
             Case{late, 2, now, "R207 3 5~R207 3 6"},
             Case{start, 0, now, "R207 3 5"},
             // At and after the end.
             Case{4000, 1200, now, "R208:"},
             Case{start, 600, start + 600, "R208:"},
             Case{start, 600, start + 599, "R207 3 5"},
         }) {
        EXPECT_EQ(ChargeReturnPhoneFareComponent::dateText(c.start, c.length, c.now), c.text)
            << c.start << " " << c.length << " " << c.now;
    }
    // An end beyond 32 bits has not come at the clock's last second.
    EXPECT_NE(ChargeReturnPhoneFareComponent::dateText(0xFFFFFF00u, 0x200u, 0xFFFFFFFFu), "R208:");

    // Through the screen, on the device's clock (now, long before 2030 and long after 1970).
    setEvent("starttime: " + std::to_string(start) + " timelast: 50401 " + tierOfDays(30, 2) + " " +
             tierOfDays(128, 1));
    open();
    EXPECT_EQ(text("txt_time"), "R207 3 5~R207 3 6");
    EXPECT_EQ(text("mc_reward_30/txt_button"), "30R209:");
    EXPECT_EQ(text("mc_reward_128/txt_button"), "128R209:");
    // The tabs without a tier keep their captions.
    EXPECT_EQ(text("mc_reward_328/txt_button"), "txt_button");
    EXPECT_EQ(text("mc_reward_648/txt_button"), "txt_button");
    EXPECT_FALSE(page()->getLayout()->getMc_title_huafei()->isVisible());
    setEvent("starttime: 4000 timelast: 1200 " + tierOfDays(30, 2));
    page()->update();
    EXPECT_EQ(text("txt_time"), "R208:");
}

TEST_F(RebateEventTest, TheTabsSelectTheirTierAndOnlyTheirButton) {
    setEvent("starttime: 4000 timelast: 1200 " + tierOfDays(30, 5) + " " + tierOfDays(128, 1) +
             " " + tier(328) + " " + tierOfDays(648, 15));
    open();
    UI_active_huafei* layout = page()->getLayout();
    nak2000::NAK_Button* buttons[] = {
        layout->getMc_reward_30()->getBtn_hero(), layout->getMc_reward_128()->getBtn_equip(),
        layout->getMc_reward_328()->getBtn_item(), layout->getMc_reward_648()->getBtn_item()};
    const auto selected = [&] {
        std::vector<bool> out;
        for (nak2000::NAK_Button* button : buttons) out.push_back(button->isSelected());
        return out;
    };
    EXPECT_EQ(page()->getSelectedTab(), 0);
    EXPECT_EQ(selected(), (std::vector<bool>{true, false, false, false}));
    struct Case {
        const char* path;
        int tab;
        unsigned int rows;
    };
    // The last tab's button bears the name of the third's: its container takes the touch after
    // it, so the touch ends on the last tab.
    for (const Case& c :
         {Case{"mc_reward_128/btn_equip", 1, 1}, Case{"mc_reward_648/btn_item", 3, 4},
          Case{"mc_reward_328/btn_item", 2, 1}, Case{"mc_reward_30/btn_hero", 0, 2}}) {
        ASSERT_TRUE(tap(std::string(kEventScreen) + "/" + c.path)) << c.path;
        runFrames(2);
        EXPECT_EQ(page()->getSelectedTab(), c.tab) << c.path;
        std::vector<bool> expected(4, false);
        expected[size_t(c.tab)] = true;
        EXPECT_EQ(selected(), expected) << c.path;
        EXPECT_EQ(page()->numberOfCellsInTableView(page()->getTable()), c.rows) << c.path;
    }
    // Each showing starts on the first tab.
    ASSERT_TRUE(tap("ui_active_huafei/mc_reward_128/btn_equip"));
    UIManager::sharedDirector()->hide(kEventScreen);
    runFrames(10);
    open();
    EXPECT_EQ(page()->getSelectedTab(), 0);
}

TEST_F(RebateEventTest, ADayTouchRemembersTheTierAndTheDayAndOpensTheDayScreen) {
    setEvent("starttime: 4000 timelast: 1200 " + rebatetest::worldTier30() + " " +
             tierOfDays(128, 6));
    open();
    ASSERT_TRUE(tap("ui_active_huafei/mc_reward_128/btn_equip"));
    runFrames(2);
    // The second row's first cell (day 5 of the tier, index 4).
    page()->onTouchEndCompoment(rowCells(1)[0]->getMc_huafei_item()->getMc_touch1(), nullptr,
                                nullptr);
    runSeconds(1);
    EXPECT_EQ(OthersManager::getInstance()->chargeRewardListIndex, 1u);
    EXPECT_EQ(OthersManager::getInstance()->chargeRewardDayIndex, 4u);
    EXPECT_TRUE(shown(rebatetest::kDayScreen));
    UIManager::sharedDirector()->hide(rebatetest::kDayScreen);
    runFrames(10);
    // A touch on the first tab's second day as the table view hands a tapped cell to the
    // screen (on the sample layout the day's touch area lies beyond the list's view, so no
    // finger reaches it): at the centre of the day's touch area.
    ASSERT_TRUE(tap("ui_active_huafei/mc_reward_30/btn_hero"));
    runFrames(2);
    nak2000::NAK_ControlButton* area = rowCells(0)[1]->getMc_huafei_item()->getMc_touch1();
    const engine::Rect box = UIObject::getUIBound(area);
    engine::Touch touch;
    touch.setTouchInfo(7, box.getMidX(), box.getMidY());
    page()->tableCellTouched(page()->getTable(), page()->getTable()->cellAtIndex(0), &touch,
                             nullptr);
    runSeconds(1);
    EXPECT_EQ(OthersManager::getInstance()->chargeRewardListIndex, 0u);
    EXPECT_EQ(OthersManager::getInstance()->chargeRewardDayIndex, 1u);
    EXPECT_TRUE(shown(rebatetest::kDayScreen));
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(RebateEventTest, AnUpdateWithoutATierLeavesThePageAsItWas) {
    setEvent("starttime: 4000 timelast: 1200 " + tierOfDays(30, 5));
    open();
    EXPECT_EQ(text("txt_time"), "R208:");
    setEvent("starttime: 4000 timelast: 0");
    page()->getLayout()->getTxt_time()->setString("kept");
    page()->update();
    EXPECT_EQ(text("txt_time"), "kept");
    EXPECT_EQ(text("mc_reward_30/txt_button"), "30R209:");
    EXPECT_TRUE(rowCells(1)[0]->isVisible());
}

TEST_F(RebateEventTest, TheReturnButtonRemovesTheScreen) {
    setEvent("starttime: 4000 timelast: 1200 " + tierOfDays(30, 1));
    open();
    ASSERT_TRUE(tap("ui_active_huafei/mc_return/btn_return"));
    runFrames(10);
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kEventScreen), nullptr);
}

}  // namespace
}  // namespace rebateeventtest
