// The recharge screen "ui_charge": the player's VIP level with the progress towards the next
// one, and the recharge packs of the `charge` table (diamond packs and the monthly card) as
// cards in two columns in a scroll list. A card's button hands its pack to the platform's pay
// view (`OthersManager::do_user_charge`); the game does not wait for the payment, the server's
// charge and monthly-card replies refresh this screen. Removed by its close button.
// Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "screens/common/dragguard.h"
#include "screens/common/verticalscrolllist.h"
#include "ui/uicompoment.h"

class Table_charge;
class UI_charge;
class UI_charge_cell;

namespace engine {
class Node;
}

class ChargeComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_charge";
    static constexpr int kDiamondPack = 1;
    static constexpr int kMonthCard = 2;
    static constexpr int kLastListedKind = 99;  // kinds above are timed offers, not listed
    static constexpr float kGap = 5;
    static constexpr float kFirstColumnX = 17;
    static constexpr int kVipNeeded = 323;  // the amount still needed and the next level
    static constexpr int kVipHighest = 324;
    static constexpr int kMonthCardName = 325;
    static constexpr int kMonthCardDetail = 326;  // its first and second figure
    static constexpr int kMonthCardBought = 327;
    static constexpr int kDiamondsName = 328;  // after the diamonds
    static constexpr int kPackDetail = 329;    // the diamonds
    static constexpr int kPackBought = 330;    // the bought pack's figure
    static constexpr int kPriceUnit = 209;
    static constexpr int kMonthCardTail = 646;
    static constexpr int kMonthCardInUse = 24;

    ChargeComponent() = default;
    ~ChargeComponent() override;
    const char* getClassName() const override { return "ChargeComponent"; }

    // The layout and the scroll list in "mc_touch".
    void onCreationComplete() override;
    // The monthly-card notice flag, the list emptied and shown from its top, the VIP block and
    // the cards.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onShow() override {}
    void onHide() override {}
    virtual void onUpdate() {}
    void onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                               engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The VIP level, the next one, the recharge still needed and the bar.
    void updateGiftInfo();
    // One card per listed row of the table, in table order.
    void updateCellInfo();
    // The same for the given rows (a null entry and a kind above 99 take no place). The cards
    // are placed by the count of cards placed: card c in column c mod 2 of row c / 2, and the
    // list is as high as the placed cards need.
    void updateCellInfo(const std::vector<const Table_charge*>& rows);
    void setCellDetailInfo(UI_charge_cell* cell, const Table_charge* row);

    UI_charge* getLayout() const { return layout_; }
    const VerticalScrollList& getList() const { return list_; }
    uint8_t getMonthCardNotice() const { return monthCardNotice_; }

private:
    UI_charge* layout_ = nullptr;  // child of the screen
    VerticalScrollList list_;      // in "mc_touch"
    DragGuard drag_;
    uint8_t monthCardNotice_ = 0;
};
