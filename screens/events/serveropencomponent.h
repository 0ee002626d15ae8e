// The server-opening event "ui_serveropen": its start and end dates, the payout date with the
// amount, the current day, and one packet per day of the event in rows of four: red for a
// day that paid, grey for a past day that did not, yellow for today unpaid and for the days
// to come. The event is OthersManager's (the gateway's stClickServerOpen); the screen sends
// nothing. The dates follow the event's own rules, kept as they are. Kept between showings.
// Game thread only.
#pragma once

#include <cstdint>

#include "proto/message.pb.h"
#include "screens/common/tablelistcomponent.h"

class UI_serveropen;
class UI_serveropen_cell;
struct stGameDateTime;

class ServerOpenComponent : public TableListComponent {
public:
    static constexpr const char* kScreenName = "ui_serveropen";
    static constexpr int32_t kCellSize = 220;
    static constexpr int32_t kDaysPerRow = 4;
    static constexpr float kFirstRowHeight = 240;
    static constexpr float kDayX = 140;
    static constexpr float kDayY = 60;
    static constexpr float kTableX = 5;
    static constexpr int kDayText = 553;     // "%d": the day's number
    static constexpr int kAmountText = 548;  // "%d"
    static constexpr int kDateText = 554;    // "%d", "%d": month and day
    static constexpr int kPayoutText = 555;  // "%d": the amount times 10

    // A date as the screen shows it: the month (1 to 12, or 13 where the payout rule runs past
    // December) and the day of the month.
    struct MonthDay {
        uint32_t month = 0;
        uint32_t day = 0;
        bool operator==(const MonthDay& other) const {
            return month == other.month && day == other.day;
        }
    };

    ServerOpenComponent() = default;
    ~ServerOpenComponent() override;
    const char* getClassName() const override { return "ServerOpenComponent"; }

    void onCreationComplete() override;
    void onShow() override {}
    void onHide() override {}
    // Takes the days from OthersManager, reloads the rows, draws the title.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;

    // The event's days: duration / 86400, one more for a part of a day.
    int getcellnum() const;
    static int daysOf(uint32_t duration);
    // Table rows for that many days: 1 below four days, else the days / 4 rounded up.
    static unsigned int rowsFor(int days);
    void setTitleInfo();
    // Day `index` of the list, when it has one; a day without an entry keeps its look.
    void setCelldate(UI_serveropen_cell* cell, unsigned int index);
    void setCelldate(UI_serveropen_cell* cell, const msg::server_open_data& entry,
                     unsigned int index);

    // The end date shown: the date of start + duration when (start mod 24) x 3600 is not 0,
    // else the day before in the same month (a first of the month stays the first).
    static MonthDay endDateOf(uint32_t start, const stGameDateTime& end);
    // The payout date from the end date's month (0-based, as the local-time routine gives it),
    // its year and the end date's day shown: (month + 1, day) within the month's limit, else
    // (month + 2, 1).
    static MonthDay payoutDateOf(const stGameDateTime& end, uint32_t day);

    UI_serveropen* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTableView() const { return table_; }

protected:
    engine::Node* createRow(unsigned int idx) override;
    void fillRow(engine::Node* row, unsigned int idx, int mode) override;

private:
    UI_serveropen* layout_ = nullptr;  // child of the screen
    nak2000::NAK_TableView* table_ = nullptr;
    msg::server_open_charge days_;
};
