// The bag "ui_bag": the player's cards in three tabs (1 heroes, 3 equipment no hero wears, 4
// props) in the card grid of UI_fuwenselect_cell cells, the selected card's description and
// an option button whose meaning follows the tab: the hero detail, the equipment compose, or
// using the prop (the super stone's choice, the summon, the rename dialog, or the use request
// 10107). Every showing starts on the props tab; the list is rebuilt from the player's bags on
// every refresh, so the property handlers' refreshes show added, used and removed cards at
// once. Kept between showings. Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "screens/common/cardgrid.h"
#include "screens/common/dragguard.h"

class Table_heroInfo;
class Table_item;
class UI_bag;
class UI_fuwenselect_cell;

// One listed card. A card without its table row keeps empty texts and zero values.
struct BagDisplayInfo {
    uint32_t baseId = 0;                      // hero or item base id
    const Table_item* itemRow = nullptr;      // equipment and props
    const Table_heroInfo* heroRow = nullptr;  // heroes
    int kind = 0;                             // 1 hero, 3 equipment, 4 prop
    int count = 0;                            // heroes 1; equipment and props the record's num
    int level = 0;                            // heroes and equipment the level; props the num
    uint64_t cardId = 0;
    std::string name;         // item column 2 or hero column 2
    std::string description;  // item column 17 or hero column 41
    int extraValue = 0;       // item column 15 or hero column 40
    int quality = 0;          // item column 4 or hero column 6
};

class BagComponent : public CardGridComponent {
public:
    static constexpr const char* kScreenName = "ui_bag";
    static constexpr int kHeroTab = 1;
    static constexpr int kEquipmentTab = 3;
    static constexpr int kPropTab = 4;

    BagComponent() = default;
    ~BagComponent() override;
    const char* getClassName() const override { return "BagComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override {}
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                               engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;
    virtual int onPreload() { return 0; }

    // True when some prop of the prop bag is a fragment (item type 100 or 101) and its count
    // reaches the pieces its item row asks for (the row's use value); the main menu's bag red
    // point. Counted from the prop records themselves, never by base id.
    static bool canCompound();

    // The tab's records, in table order: heroes by cmp_card_desc, the equipment no hero wears
    // by cmp_card_desc, the props in card id order; any other tab none.
    static std::vector<BagDisplayInfo> getBagInfoList(int tab);

    // Switches to the tab (1, 3 or 4) unless it is the current one: no selection, then update.
    void selectTab(int tab);
    // Selects the listed card, refreshes every shown cell and the detail.
    void selectCard(uint64_t cardId);
    // Uses the selected prop by its item row's rules (nothing without a listed selection or
    // without its row).
    void use_item();

    int getTab() const { return tab_; }
    uint64_t getSelectedCardId() const { return selectedCardId_; }
    const std::vector<BagDisplayInfo>& getDisplayList() const { return displayList_; }
    // The listed record of the card, or null.
    const BagDisplayInfo* recordOf(uint64_t cardId) const;
    UI_bag* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTableView() const { return tableView_; }

protected:
    size_t cardCount() const override { return displayList_.size(); }
    engine::Node* createSlot() override;
    void fillSlot(engine::Node* slot, size_t index, unsigned int row, int mode) override;

private:
    void rebuildList();
    void updateSelectCell(UI_fuwenselect_cell* cell, const BagDisplayInfo& record);
    void updateItemDetailInfo();
    void updateItemTypeSelectState();
    void showBatchButton(bool shown);
    void openBatch();
    void touchOption();
    void showSuperStone(const BagDisplayInfo& record);

    UI_bag* layout_ = nullptr;  // child of the screen
    nak2000::NAK_TableView* tableView_ = nullptr;
    std::vector<BagDisplayInfo> displayList_;             // table order
    std::unordered_map<uint64_t, size_t> displayByCard_;  // card id -> place in displayList_
    uint64_t selectedCardId_ = 0;
    int tab_ = 0;
    DragGuard drag_;
};
