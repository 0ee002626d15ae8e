// The general activity's screen "ui_commonactive": the time left, the activity's banner and
// amount by its kind, and one row per gift (its condition, up to three rewards, claimed and
// claimable) with a claim button. The gifts are RewardManager's (the gateway's
// stClickActivityButton), copied at every `update`; a claim (stGainActivityAward) marks the
// gift taken in the screen's copy at once, without waiting for the answer. Kept between
// showings; removed when the activity is not running (before its start, or at or past its
// end). Game thread only.
#pragma once

#include <cstdint>

#include "proto/message.pb.h"
#include "screens/common/tablelistcomponent.h"
#include "screens/events/timedevent.h"

class UI_commonactive;
class UI_commonactive_cell;

class RewardComponent : public TableListComponent {
public:
    static constexpr const char* kScreenName = "ui_commonactive";
    static constexpr float kRowWidth = 600;
    static constexpr float kRowHeight = 135;
    static constexpr float kRowX = 32;
    static constexpr int kTimeLeftText = 226;
    static constexpr int kAmountText = 548;     // "%d"
    static constexpr int kProgressText = 545;   // "%d", type 1: the player's amount
    static constexpr int kNeedText = 546;       // "%d", type 1 not claimable: the condition
    static constexpr int kConditionText = 547;  // "%d", type 2: the condition
    static constexpr int kKindBanner = 1;
    static constexpr int kKindAmount = 2;
    static constexpr const char* kBanner1 = "itemicon/img_shop_loadback1";
    static constexpr const char* kBanner2 = "itemicon/img_commonactive";

    RewardComponent() = default;
    ~RewardComponent() override;
    const char* getClassName() const override { return "RewardComponent"; }

    void onCreationComplete() override;
    void onShow() override {}
    // Stops the title's tick.
    void onHide() override;
    // Starts the title's tick, copies the gift list, reloads the rows and draws the title.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;

    // The time left, the banner and the amount; removes the screen when the activity is not
    // running.
    void setTitleInfo();
    void setCellData(UI_commonactive_cell* row, unsigned int index);
    // Reward `position` (0 to 2) of a gift into its holder of the row.
    void setRewardData(const msg::comm_item_data& item, UI_commonactive_cell* row,
                       unsigned int index, int position);
    // Claims gift `index` when it is claimable (not taken, takeable): sends stGainActivityAward
    // with its type and condition and shows it taken.
    void onClickCell(unsigned int index);
    // The tips of the reward a holder shows; nothing for a reward without a table row.
    void setIconTips(nak2000::NAK_UISprite* icon);

    timedevent::ClaimState stateOf(unsigned int index) const;
    const msg::generalActivityGiftList& getGifts() const { return gifts_; }
    UI_commonactive* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTableView() const { return table_; }
    timedevent::SecondTicker* getTicker() const { return ticker_; }

protected:
    engine::Node* createRow(unsigned int idx) override;
    void fillRow(engine::Node* row, unsigned int idx, int mode) override;

private:
    UI_commonactive* layout_ = nullptr;  // child of the screen
    nak2000::NAK_TableView* table_ = nullptr;
    timedevent::SecondTicker* ticker_ = nullptr;  // child of the screen
    msg::generalActivityGiftList gifts_;
};
