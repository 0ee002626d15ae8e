// The card grid of the card choosers, the bag and the rune screens: a vertical table view the
// size of the list area ("mc_touch"), 20 points right of the area's origin, four card cells a
// row 145 points apart (x = 0, 145, 290, 435), cards / 4 + 1 rows (integer division, so a
// full last row is followed by an empty one), row 0 145 x 165 points and every other row
// 145 x 145, filled top-down. Slot k of row r shows card r * 4 + k; slots past the end are
// hidden. Row cells are reused as the table scrolls: each holds its four card cells under the
// tags kSlotTag + k, made with the row and filled again whenever the row shows another index.
//
// A screen over the grid supplies the number of cards it lists (its own filter and sort), a
// new card cell (SelectCell, UI_fuwenselect_cell, ...) and how to fill one card into a cell
// (its own marks and selection rule); updateAllTableViewCell passes its refresh kind through
// to fillSlot. Game thread only.
#pragma once

#include <cstddef>

#include "engine/base/geometry.h"
#include "ui/uitableviewcomponent.h"

namespace engine {
class Node;
}
namespace nak2000 {
class NAK_TableView;
}

class CardGridComponent : public UITableViewComponent {
public:
    static constexpr unsigned int kColumns = 4;
    static constexpr float kCellSize = 145;
    static constexpr float kFirstRowHeight = 165;
    static constexpr float kLeft = 20;
    static constexpr int kSlotTag = 100;

    const char* getClassName() const override { return "CardGridComponent"; }

    // --- The grid's geometry ---
    // cards / 4 + 1.
    static unsigned int rowCount(size_t cards);
    // 145 x 165 for row 0, 145 x 145 for every other row.
    static engine::Size rowSize(unsigned int row);
    // The list position slot `slot` of row `row` shows.
    static size_t cardIndex(unsigned int row, unsigned int slot) {
        return static_cast<size_t>(row) * kColumns + slot;
    }
    // The card cell of the row cell in slot k (0..3), or null.
    static engine::Node* slotOf(engine::Node* rowCell, unsigned int slot);

    // --- The table view's data source, from cardCount ---
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;
    // A new NAK_TableViewCell holding four new card cells (createSlot) at x = k * 145.
    engine::TableViewCell* createCellAt(engine::TableView* table, unsigned int idx) override;
    // Each slot of the row: a position inside the list is filled (fillSlot), one past the end
    // hidden. Nothing for a null cell.
    void updateCellAt(engine::TableViewCell* cell, unsigned int idx, int mode) override;

    // Row cells made so far (the reuse of rows keeps this near the visible rows).
    int getRowCellsMade() const { return rowCellsMade_; }

protected:
    // --- What each grid screen supplies ---
    // The number of cards listed now.
    virtual size_t cardCount() const = 0;
    // A new card cell (autoreleased); null when none can be made.
    virtual engine::Node* createSlot() = 0;
    // Fills the card at list position `index` into the slot's cell; `row` is the table row
    // and `mode` the refresh kind updateAllTableViewCell passed (0 from the table view).
    virtual void fillSlot(engine::Node* slot, size_t index, unsigned int row, int mode) = 0;

    // The grid's table view in the area: its size, vertical, top-down, this screen its data
    // source and delegate, at x = 20 in the area and added to it; no cell is made before
    // reloadData. Null (logged) for a null area.
    nak2000::NAK_TableView* createGridTable(engine::Node* area);

private:
    int rowCellsMade_ = 0;
};
