// The hero chooser "ui_select": the player's heroes in the card grid, from which the player
// picks the battle line-up (mode 1, sent as the line-up request; the gateway's confirmation
// closes the screen and shows "ui_hero") or the one hero whose quality is to be upgraded
// (mode 3, handed back to "ui_upgrade" in a new parameter block). The block's int is the
// mode, its 64-bit value the hero the opener shows (the mode-3 selection). The chosen heroes
// lead the list in reverse order of choice, the rest follow sorted; heroes offered to the
// guild's defence are never listed, and the experience heroes (base ids 9990 to 9999) are
// listed locked. Kept between showings; the list is rebuilt on every refresh. Game thread
// only.
#pragma once

#include <cstdint>
#include <vector>

#include "manager/cards/cardbase.h"
#include "screens/common/cardgrid.h"
#include "screens/common/dragguard.h"

class SelectCell;
class UI_select;
namespace msg {
class heroinfo;
}

class HeroSelectComponent : public CardGridComponent {
public:
    static constexpr const char* kScreenName = "ui_select";
    static constexpr int kModeLineUp = 1;
    static constexpr int kModeUpgrade = 3;
    // The locked base ids, both ends included.
    static constexpr uint32_t kFirstLocked = 9990;
    static constexpr uint32_t kLastLocked = 9999;

    HeroSelectComponent() = default;
    ~HeroSelectComponent() override;
    const char* getClassName() const override { return "HeroSelectComponent"; }

    void initUI() override;
    void onShow() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onDelayUpdate() override;
    void onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                               engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // Mode 1: the line-up size of the player's level; mode 3: 1; any other mode 0.
    unsigned int getMaxSelectNum() const;
    // True for a hero of base id 9990 to 9999; false for none.
    static bool heroCardIsLocked(const msg::heroinfo* card);
    // Whether the hero is a form of a chosen one: the same non-zero base id, or the same
    // union id of two rows of the hero table.
    bool isSameSelectCard(uint64_t id) const;
    // The selection rules of the mode (toasts for every refusal).
    void addSelectHeroID(uint64_t id);
    // The listed cards: the bag less heroes without a row, the chosen ones and the guild's
    // defence candidates, sorted by the mode's order, the chosen ones put in front in reverse
    // order of choice.
    std::vector<CardView> getCardDataList() const;
    // The counter "mc_infobar": reminder 451, count, "/", max (max 0: getMaxSelectNum).
    void updateSelectHeroCardNumUI(unsigned int count, unsigned int max);
    // Fills one cell from the view; refresh kind 0 everything, 1 the selection mark only,
    // more the visibility only.
    void updateSelectCell(SelectCell* cell, const CardView* view, unsigned int row, int mode);

    void onTouchBtnOkDownAction();
    void submitHeroSelect();
    void submitHeroUpgradeQuality();
    void onTouchBtnCloseDownAction();

    int getMode() const { return mode_; }
    const std::vector<uint64_t>& getSelection() const { return selection_; }
    const std::vector<CardView>& getCardList() const { return cards_; }
    UI_select* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTableView() const { return table_; }

protected:
    size_t cardCount() const override { return cards_.size(); }
    engine::Node* createSlot() override;
    void fillSlot(engine::Node* slot, size_t index, unsigned int row, int mode) override;

private:
    bool isSelected(uint64_t id) const;
    CardView viewOf(uint64_t id) const;

    std::vector<uint64_t> selection_;  // in the order chosen
    UI_select* layout_ = nullptr;      // child of the screen
    std::vector<CardView> cards_;      // table order
    nak2000::NAK_TableView* table_ = nullptr;
    DragGuard drag_;
    int mode_ = 0;  // 1 line-up, 3 upgrade target, 0 once closed
};
