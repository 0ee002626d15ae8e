// The daily sign-in calendar "ui_dailysignin": the month's day cells in rows of four, each
// with its reward, the VIP level of its VIP part and its state (past, today, to come,
// collected, half collected). Today's reward is collected in two parts, the general part and
// the VIP part; touching another day shows its reward's tips. The screen asks for the month
// when it shows, is filled by the reply and removes itself on hiding. Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "proto/message.pb.h"
#include "ui/uitableviewcomponent.h"

class UI_sign;
class UI_sign_explain;
class UI_sign_gift_cell;
namespace nak2000 {
class NAK_TableView;
}

class DailySigninComponent : public UITableViewComponent {
public:
    static constexpr const char* kScreenName = "ui_dailysignin";
    static constexpr int kMonthText = 190;  // filled with the month, 1 to 12
    static constexpr int kDaysText = 191;   // filled with the signed days
    static constexpr int kFirstDayLocked = 36;
    static constexpr int kVipMode = 19;
    static constexpr int kFirstDaySection = 5;
    static constexpr int kColumns = 4;
    static constexpr int kMaxDays = 31;
    static constexpr float kCellWidth = 122;
    static constexpr float kRowWidth = 488;
    static constexpr float kRowHeight = 122;
    static constexpr int kTipsZOrder = 499;
    static constexpr int kConfirmZOrder = 1000;
    static constexpr const char* kCellName = "UI_sign_gift_cell";
    static constexpr const char* kCellData = "%d-%d-%d_%d_%d";

    // The looks of a day cell.
    enum CellState {
        kTodayOpen = 0,  // today, general part not collected
        kDone = 1,       // a past day, or today with everything collected
        kTodayHalf = 2,  // today, general part collected, VIP part open
        kToCome = 3,     // a day to come
    };

    DailySigninComponent();
    ~DailySigninComponent() override;
    const char* getClassName() const override { return "DailySigninComponent"; }

    void onCreationComplete() override;
    // Asks for the month (the reply fills the calendar).
    void onShow() override;
    // Removes the screen, so that each showing builds it anew.
    void onHide() override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;
    KESRA_UI_OVERLOADS(UICompoment);

    // --- the table view ---
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;
    engine::TableViewCell* createCellAt(engine::TableView* table, unsigned int idx) override;
    void updateCellAt(engine::TableViewCell* cell, unsigned int idx, int mode) override;

    // The month's reply: the list, the signed-day count and today's day, then the calendar.
    void updateSignStateData(int32_t signedDays, int32_t today,
                             const msg::sign_award_data_list& list);
    // A collection confirmed: the look of that day's cell. Nothing for a day outside the
    // calendar.
    void updateSignState(int32_t day, bool generalGained, bool vipGained);

    static void setCellBGType(UI_sign_gift_cell* cell, int state);
    static void setCellVipLevel(UI_sign_gift_cell* cell, int level);
    // The state of day cell `index` (0-based) from its record and today.
    void updateSignCellByData(int index, UI_sign_gift_cell* cell,
                              const msg::sign_award_data& record);
    // The reward tips of the day (1-based); nothing for a day without a record.
    void showSignGift(int day);
    // A touch on the VIP mark of the day cell: the other days' tips, today's collection.
    void touchDay(UI_sign_gift_cell* cell);

    // The state the cell shows now (the first of its backgrounds that is shown), -1 for none.
    static int cellState(const UI_sign_gift_cell* cell);
    // The day cell of the day (1-based), or null.
    UI_sign_gift_cell* dayCell(int day) const;

    const std::vector<UI_sign_gift_cell*>& getDayCells() const { return dayCells_; }
    const msg::sign_award_data_list& getSignList() const { return signList_; }
    int32_t getSignedDays() const { return signedDays_; }
    int32_t getToday() const { return today_; }
    UI_sign* getLayout() const { return layout_; }
    UI_sign_explain* getRules() const { return rules_; }
    nak2000::NAK_TableView* getTable() const { return table_; }

private:
    // Collects today's parts: the request 10177 with the day and the two flags.
    void collect(bool vip, bool general) const;

    UI_sign* layout_ = nullptr;         // child of the screen
    UI_sign_explain* rules_ = nullptr;  // child of the screen
    nak2000::NAK_TableView* table_ = nullptr;
    std::vector<UI_sign_gift_cell*> dayCells_;  // retained, in creation order
    msg::sign_award_data_list signList_;
    int32_t signedDays_ = 0;
    int32_t today_ = 0;
};
