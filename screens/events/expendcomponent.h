// The spending-rewards event "ui_active_expend": the time left, the diamonds spent while the
// event runs and one row per spending threshold with its up to three rewards, its state and a
// collect button. The event's record is OthersManager's (the gateway's
// massive.RetDiamondConsumeInfo), copied at every `update`; a collect shows its row collected
// at once, without waiting for the answer, until the next record. Kept between showings;
// removed once the event is over. Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "proto/massive.pb.h"
#include "screens/common/tablelistcomponent.h"
#include "screens/events/timedevent.h"

class UI_active_expend;
class UI_active_expend_cell;

class ExpendComponent : public TableListComponent {
public:
    static constexpr const char* kScreenName = "ui_active_expend";
    static constexpr float kRowWidth = 600;
    static constexpr float kRowHeight = 135;
    static constexpr float kRowX = 32;
    static constexpr int kSpentText = 227;      // "%d": the amount spent, a reached threshold
    static constexpr int kThresholdText = 230;  // "%d": a threshold not reached or collected
    static constexpr const char* kBanner = "itemicon/img_active_expend";

    ExpendComponent() = default;
    ~ExpendComponent() override;
    const char* getClassName() const override { return "ExpendComponent"; }

    void onCreationComplete() override;
    // The title every second while shown.
    void onShow() override;
    void onHide() override;
    // Copies the event's record (which ends the collected looks of the collects sent before
    // it), the title when there are thresholds, and the rows.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;

    // The time left, the amount spent and the banner; the screen is removed once the event is
    // over.
    void setTitleInfo();
    void setCellDaata(UI_active_expend_cell* row, unsigned int index);
    // The three reward slots of a row from a reward text "type_id_count;..." (at most three).
    void setRewardItemInfo(UI_active_expend_cell* row, const std::string& reward);
    // Sends the collect of threshold `index` (massive.ReqGetConsumeReward with its `num`)
    // when it is claimable and not sent yet, and shows the row collected.
    void clickBtnGet(UI_active_expend_cell* row, unsigned int index);
    // The tips of the reward a slot shows; nothing for a reward without a table row.
    void setIconTips(nak2000::NAK_UISprite* slot);

    // The state of threshold `index` of the screen's copy.
    timedevent::ClaimState stateOf(unsigned int index) const;
    const timedevent::Window& getWindow() const { return window_; }
    uint32_t getSpent() const { return spent_; }
    const std::vector<massive::diamond_consume_cell>& getThresholds() const { return thresholds_; }
    UI_active_expend* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTableView() const { return table_; }
    timedevent::SecondTicker* getTicker() const { return ticker_; }

protected:
    engine::Node* createRow(unsigned int idx) override;
    void fillRow(engine::Node* row, unsigned int idx, int mode) override;

private:
    UI_active_expend* layout_ = nullptr;  // child of the screen
    nak2000::NAK_TableView* table_ = nullptr;
    timedevent::SecondTicker* ticker_ = nullptr;  // child of the screen
    timedevent::Window window_;
    uint32_t spent_ = 0;
    std::vector<massive::diamond_consume_cell> thresholds_;
    timedevent::SentClaims sent_;  // by threshold
};
