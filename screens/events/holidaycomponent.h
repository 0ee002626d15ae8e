// The festival exchange "ui_active_holliday": the time left and one row per offer of
// OthersManager's record (msg.RetFestivalAwardExchange): the reward with the exchanges left,
// the price in the needed item and the exchange button, which sends
// msg.ReqFestivalAwardExchangeDo for an offer that can be exchanged; the server's new record
// refreshes the rows. The title is refreshed once a second while shown, and the screen hides
// itself once the festival is over. Kept between showings. Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "proto/message.pb.h"
#include "screens/common/tablelistcomponent.h"

class UI_active_holliday;
class UI_active_hollidaycell;
namespace timedevent {
class SecondTicker;
}

class HolidayComponent : public TableListComponent {
public:
    static constexpr const char* kScreenName = "ui_active_holliday";
    static constexpr float kCellWidth = 517;
    static constexpr float kCellHeight = 117;
    static constexpr float kRowX = 32;
    static constexpr int kTimeLeft = 192;
    static constexpr int kExchangesLeft = 193;
    static constexpr int kPrice = 404;
    static constexpr int kIconSize = 2;
    // The row's unsigned 32-bit user data: the offer can be exchanged, or not.
    static constexpr uint32_t kCanExchange = 1;
    static constexpr uint32_t kCannotExchange = 2;

    HolidayComponent() = default;
    ~HolidayComponent() override;
    const char* getClassName() const override { return "HolidayComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;
    // The record copied; with offers, the title and the rows.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;

    // The banner and the time left; hides the screen once fewer than 1 second is left.
    void setTitleInfo();
    void setCellData(UI_active_hollidaycell* cell, unsigned int index);

    UI_active_holliday* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTable() const { return table_; }
    const std::vector<msg::FestivalAwardExchangeData>& getOffers() const { return offers_; }

protected:
    engine::Node* createRow(unsigned int idx) override;
    void fillRow(engine::Node* row, unsigned int idx, int mode) override;

private:
    UI_active_holliday* layout_ = nullptr;        // child of the screen
    nak2000::NAK_TableView* table_ = nullptr;     // in "mc_touch_gift"
    timedevent::SecondTicker* ticker_ = nullptr;  // child of the screen: the title every second
    uint32_t starttime_ = 0;
    uint32_t timelast_ = 0;
    std::vector<msg::FestivalAwardExchangeData> offers_;
};
