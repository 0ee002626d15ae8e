// The phone-credit rebate event "ui_active_huafei": four tier tabs (the recharge amounts the
// event's tiers name, in the order of their tabs), the event's dates and a grid of the
// selected tier's days, four to a row, each with its first item, its claim marks and its day
// mark. A touch on a day remembers the tier and the day in OthersManager and opens the day
// screen "ui_huafei_second". Every update copies the event's data from OthersManager; without
// a tier the screen is left as it was. Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "manager/features/othersrecords.h"
#include "ui/uitableviewcomponent.h"

class UI_active_huafei;
class UI_huafei_cell;

namespace nak2000 {
class NAK_TableView;
}

class ChargeReturnPhoneFareComponent : public UITableViewComponent {
public:
    static constexpr const char* kScreenName = "ui_active_huafei";
    static constexpr const char* kDayScreen = "ui_huafei_second";
    static constexpr int kTabs = 4;
    static constexpr int kCellsPerRow = 4;
    static constexpr float kCellStep = 140;
    static constexpr float kTableX = 25;
    static constexpr int kDayMarks = 15;
    static constexpr int kDate = 207;  // a format taking the month and the day
    static constexpr int kEventOver = 208;
    static constexpr int kAmountAfter = 209;
    static constexpr int kIconSize = 3;  // IMG_SIZE_TYPE of the day's icon
    // The day marks of a cell in the order of the days; the layout's seventh and eighth are
    // named 17 and 18.
    static constexpr std::array<const char*, kDayMarks> kDayMarkNames = {
        "mc_day_1",  "mc_day_2",  "mc_day_3",  "mc_day_4",  "mc_day_5",
        "mc_day_6",  "mc_day_17", "mc_day_18", "mc_day_9",  "mc_day_10",
        "mc_day_11", "mc_day_12", "mc_day_13", "mc_day_14", "mc_day_15"};

    ChargeReturnPhoneFareComponent() = default;
    ~ChargeReturnPhoneFareComponent() override;
    const char* getClassName() const override { return "ChargeReturnPhoneFareComponent"; }

    // The layout and the day grid's table in "mc_touch".
    void onCreationComplete() override;
    // The first tab.
    void onShow() override;
    void onHide() override {}
    // The event's data copied; with a tier the grid, the tabs and the dates.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    virtual int onPreload() { return 0; }
    void onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) override {}
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // Rows of four days (one for up to three days); none without a tier. Refreshes the copy.
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    // 160 x 160 points.
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;
    // A new table cell holding four new day cells at x = 0, 140, 280 and 420 (its own
    // children, so that the table view hands a tap on the cell to their widgets).
    engine::TableViewCell* createCellAt(engine::TableView* table, unsigned int idx) override;
    // Day cell j of row `idx` shows day 4 idx + j (its tag the day's index), hidden past the
    // last day.
    void updateCellAt(engine::TableViewCell* cell, unsigned int idx, int mode) override;

    // The dates: the start's, with "~" and the end's when the event spans days; reminder 208
    // once it has ended. Then the tabs' amounts; "mc_title_huafei" hidden.
    void setTitleInfo();
    // Only the selected tab's button selected.
    void updateSelectState();
    // Day `index` of the selected tier into the cell: its first item, its marks, its day mark.
    void setCellData(UI_huafei_cell* cell, int index);

    // The rows of a tier of `days` days.
    static unsigned int rowsFor(int days);
    // The dates' text of an event from `start` lasting `length` seconds, at `now`.
    static std::string dateText(uint32_t start, uint32_t length, uint32_t now);

    int getSelectedTab() const { return selectedTab_; }
    const ChargeRewardRecord& getData() const { return data_; }
    UI_active_huafei* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTable() const { return table_; }

private:
    // The days of the selected tier (0 when the tier is missing).
    int selectedDays() const;
    void selectTab(int tab);
    // The selected tier and the touched day remembered, the day screen shown.
    void openDay(nak2000::NAK_UISprite* touched);

    UI_active_huafei* layout_ = nullptr;       // child of the screen
    nak2000::NAK_TableView* table_ = nullptr;  // in "mc_touch"
    int32_t selectedTab_ = 0;
    int32_t cellSize_ = 160;
    ChargeRewardRecord data_;
};
