// The rune choice "ui_fuwenEquipSelect": every rune of the prop bag in the card grid, the
// strongest first, runes worn by other heroes among them with the wearer's name; the player
// chooses one (or unchooses the chosen one) and OK puts it into the slot of the hero selected
// on the hero screen (command 10192; rune id 0 empties the slot). The block's int is the slot,
// its 64-bit value the rune that sits there now (preselected). Kept between showings; the list
// is rebuilt on every refresh. Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "manager/cards/cardbase.h"
#include "screens/common/cardgrid.h"
#include "screens/common/dragguard.h"

class UI_equip_option;

class FuWenSelectComponent : public CardGridComponent {
public:
    static constexpr const char* kScreenName = "ui_fuwenEquipSelect";

    FuWenSelectComponent() = default;
    ~FuWenSelectComponent() override;
    const char* getClassName() const override { return "FuWenSelectComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                               engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // Rebuilds the list, the tips and the table.
    void setUIData();
    // Every rune of the prop bag (record type 110), worn ones too: quality, star and
    // experience, each larger first.
    void setOrderedFuWenVector();
    // The tips label: empty, then the chosen rune's description (item column 17).
    void setFuwenInfo();
    // Chooses the rune, or unchooses it when it is the chosen one; the table keeps its offset.
    void onclickForCell(uint64_t runeId);
    // Command 10192 with the selected hero, the chosen rune and the slot.
    void sendTakeRune();

    int getSlot() const { return slot_; }
    uint64_t getChosenRuneId() const { return chosenRuneId_; }
    const std::vector<CardView>& getRuneViews() const { return runeViews_; }
    UI_equip_option* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTableView() const { return tableView_; }

protected:
    size_t cardCount() const override { return runeViews_.size(); }
    engine::Node* createSlot() override;
    void fillSlot(engine::Node* slot, size_t index, unsigned int row, int mode) override;

private:
    UI_equip_option* layout_ = nullptr;  // child of the screen
    int slot_ = -1;
    nak2000::NAK_TableView* tableView_ = nullptr;
    std::vector<CardView> runeViews_;  // table order
    uint64_t chosenRuneId_ = 0;
    DragGuard drag_;
};
