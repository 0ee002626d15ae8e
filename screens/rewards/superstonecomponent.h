// The super stone choice "ui_superstone": the items a super stone offers, three to a row in
// SelectCell cells; the player taps one (one selection mark), confirms in the confirm box
// (mode 11) and the stone is used with the chosen item (MainCharacter::use_prop, 10107, the
// item id in the count field). Heroes on offer show as blank cells that cannot be chosen. The
// block is a SuperStoneComponentParam, copied at each showing. Kept between showings. Game
// thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "screens/common/dragguard.h"
#include "screens/rewards/superstonecomponentparam.h"
#include "ui/uitableviewcomponent.h"

class SelectCell;
class UI_superstone;
namespace nak2000 {
class NAK_TableView;
}

class SuperStoneComponent : public UITableViewComponent {
public:
    static constexpr const char* kScreenName = "ui_superstone";
    static constexpr int kCellSize = 145;
    static constexpr int kPerRow = 3;
    static constexpr int kFirstRowHeight = 165;
    static constexpr int kCellGap = 10;
    static constexpr float kLeft = 30;
    // The tag of the cell in slot j of a row: kSlotTag + j.
    static constexpr int kSlotTag = 100;

    SuperStoneComponent() = default;
    ~SuperStoneComponent() override;
    const char* getClassName() const override { return "SuperStoneComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override {}
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onDelayUpdate() override;
    void onTouchBeginCompoment(engine::Touch*, engine::Event*) override {}
    void onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                               engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // --- The table's data source: offers / 3 + 1 rows ---
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;
    engine::TableViewCell* createCellAt(engine::TableView* table, unsigned int idx) override;
    void updateCellAt(engine::TableViewCell* cell, unsigned int idx, int mode) override;

    // Draws one offer into a cell: only items (kinds 2 and 3) with their table row are drawn.
    void updateSelectCell(SelectCell* cell, const BattleDropItem& offer);
    // Uses the stone with the chosen item (the confirm box's OK).
    void onConfirmExchange();

    int getChosenItem() const { return chosenItem_; }
    uint64_t getPropId() const { return propId_; }
    const std::vector<BattleDropItem>& getOffers() const { return offers_; }
    UI_superstone* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTableView() const { return tableView_; }

private:
    void confirm();

    UI_superstone* layout_ = nullptr;  // child of the screen
    nak2000::NAK_TableView* tableView_ = nullptr;
    std::vector<BattleDropItem> offers_;
    int chosenItem_ = 0;
    uint64_t propId_ = 0;
    DragGuard drag_;
};
