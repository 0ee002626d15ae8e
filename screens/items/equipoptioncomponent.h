// The card option screen "ui_equip_option": the card chooser of the four operations that
// consume or exchange cards, in the card grid. The block (a CardSelectComponentPara) gives the
// option mode, the item type listed and the target card:
//   1  change the hero's equipment of one type: the items of that type, one pick (send_change_item)
//   2  level up the target equipment: the unworn items of the type, many picks (10102)
//   4  level up the target hero: the hero bag less the line-up, the target and the heroes away
//      on a discovery, many picks, an automatic pick (10070)
//   5  resolve heroes: the hero bag less the line-up and the heroes below quality 3 (10071,
//      built here: at most 255 picks, the count being one byte)
// The tips panel previews the outcome of the picks; OK sends the operation or asks first in
// the confirm box (modes 6 and 7). Valuable cards (quality 4 and more) are picked only
// through the confirm box's mode 4, whose OK posts "onComfirmSelectCard". Kept between
// showings; every showing starts with no pick and rebuilds the list from the bags. Game
// thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "manager/cards/cardbase.h"
#include "screens/common/cardgrid.h"
#include "screens/common/dragguard.h"

class SelectCell;
class UI_equip_option;
namespace engine {
class Ref;
}

class EquipOptionComponent : public CardGridComponent {
public:
    static constexpr const char* kScreenName = "ui_equip_option";
    static constexpr const char* kConfirmNotice = "onComfirmSelectCard";
    static constexpr int kModeChangeEquip = 1;
    static constexpr int kModeEquipLevelUp = 2;
    static constexpr int kModeHeroLevelUp = 4;
    static constexpr int kModeResolve = 5;
    // The resolve command's count is one byte.
    static constexpr size_t kMaxResolvePicks = 255;

    EquipOptionComponent() = default;
    ~EquipOptionComponent() override;
    const char* getClassName() const override { return "EquipOptionComponent"; }

    void initUI() override;
    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onDelayUpdate() override;
    void onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                               engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // --- called from outside ---
    // The change or level-up reply arrived: back to the hero screen.
    void onSubmitAction();
    // The confirm box's OK on a valuable card: the card (a SelectNotifyData) is picked.
    void onComfirmSelectCard(engine::Ref* data);

    // --- the list and the picks ---
    std::vector<CardView> getCardViewList() const;
    // Ignores an id already picked; mode 1 keeps one pick; mode 5 takes no pick beyond 255.
    void addSelectCardID(uint64_t id);
    // A touch on the card's face: unpick, ask, refuse or pick.
    void touchCard(uint64_t id);
    // Mode 4's automatic pick on or off.
    void onTouchBtnChoose();

    // --- the previews ---
    // The experience the picked heroes (and the extra card when not 0) give.
    uint64_t getHeroLevelupExp(uint64_t extraCardId) const;
    uint64_t getItemLevelupExp() const;
    bool isExpExceedMasterLevel(uint64_t extraCardId) const;
    uint64_t getHeroLevelupCost() const;
    // The three resolve totals of the picked heroes.
    struct ResolveTotals {
        int64_t first = 0;
        int64_t second = 0;
        int64_t third = 0;
    };
    ResolveTotals getResolveTotals() const;
    void updateTipsCantainer();
    void updateTitle();
    void showShopBar();

    // --- the submits ---
    void onTouchBtnOkDownAction();
    void onTouchBtnEscDownAction();
    void submitEquipChange();
    void submitEquipUpdate();
    void submitHeroLevelUp();
    void submitHeroResolve();

    // --- read by tests and the reply hooks ---
    int getOptionMode() const { return optionMode_; }
    uint64_t getTargetCardId() const { return targetCardId_; }
    bool isAutoSelected() const { return autoSelected_; }
    const std::vector<CardView>& getCardViews() const { return cardViews_; }
    const std::vector<uint64_t>& getSelectedIds() const { return selectedIds_; }
    int getLevelBefore() const { return levelBefore_; }
    int getLevelAfter() const { return levelAfter_; }
    UI_equip_option* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTableView() const { return tableView_; }

protected:
    size_t cardCount() const override { return cardViews_.size(); }
    engine::Node* createSlot() override;
    void fillSlot(engine::Node* slot, size_t index, unsigned int row, int mode) override;

private:
    // Shows or hides the cell and its pick mark; true when the refresh kind fills the whole
    // cell (its name, id and face follow).
    bool fillMarks(SelectCell* cell, const CardView& view, unsigned int row, int mode);
    void updateHeroSelectCell(SelectCell* cell, const CardView& view, unsigned int row, int mode);
    void updateItemSelectCell(SelectCell* cell, const CardView& view, unsigned int row, int mode);
    static CardBase* currentCard(const CardView& view);
    bool isSelected(uint64_t id) const;
    bool isEligible(uint64_t id, const HeroCard& card) const;
    bool isEligible(const ItemCard& card) const;
    // Every shown cell again (kind 0: the faces too, after a new order) and the tips panel.
    void refreshPicks(int kind);
    void showChooseLabel(bool autoPicked);
    std::string equipChangeTips() const;
    std::string equipLevelUpTips();
    std::string heroLevelUpTips();
    std::string resolveTips() const;

    int optionMode_ = 0;
    int itemType_ = 0;
    uint64_t targetCardId_ = 0;
    bool autoSelected_ = false;
    nak2000::NAK_TableView* tableView_ = nullptr;  // child of the list area
    UI_equip_option* layout_ = nullptr;            // child of the screen
    std::vector<CardView> cardViews_;              // table order
    std::vector<uint64_t> selectedIds_;            // in picking order
    int levelBefore_ = 0;
    int levelAfter_ = 0;
    DragGuard drag_;
};
