// What a card grid (screens/common/cardgrid.h) of SelectCell cells shows, for the tests of the
// card choosers: its row cells on screen by row, the card cell of a slot, the ids the rows
// show (0 for a hidden cell) and the shown cell of a card.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_tableviewcell.h"
#include "screens/common/cardgrid.h"
#include "screens/hero/selectcell.h"

namespace screenstest {

using GridRows = std::vector<std::vector<uint64_t>>;  // per table row the shown ids, 0 hidden

inline std::map<unsigned int, nak2000::NAK_TableViewCell*> gridRowCells(
    nak2000::NAK_TableView* table) {
    std::map<unsigned int, nak2000::NAK_TableViewCell*> cells;
    for (engine::Node* child : table->getContainer()->getChildren())
        if (auto* cell = dynamic_cast<nak2000::NAK_TableViewCell*>(child))
            cells[cell->getIndex()] = cell;
    return cells;
}

inline SelectCell* gridSlot(nak2000::NAK_TableViewCell* row, unsigned int k) {
    return dynamic_cast<SelectCell*>(CardGridComponent::slotOf(row, k));
}

inline GridRows gridShownRows(nak2000::NAK_TableView* table) {
    GridRows rows;
    for (const auto& [index, cell] : gridRowCells(table)) {
        std::vector<uint64_t> ids;
        for (unsigned int k = 0; k < CardGridComponent::kColumns; ++k) {
            SelectCell* card = gridSlot(cell, k);
            ids.push_back(card && card->isVisible() ? card->getUIUInt64Data() : 0);
        }
        rows.push_back(ids);
    }
    return rows;
}

// The shown cell of the card, or null.
inline SelectCell* gridCellOf(nak2000::NAK_TableView* table, uint64_t id) {
    for (const auto& [index, cell] : gridRowCells(table))
        for (unsigned int k = 0; k < CardGridComponent::kColumns; ++k)
            if (SelectCell* card = gridSlot(cell, k);
                card && card->isVisible() && card->getUIUInt64Data() == id)
                return card;
    return nullptr;
}

}  // namespace screenstest
