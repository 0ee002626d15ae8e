/*
 * Lays a flat list of cards out as table rows of four slots, and answers the table view from
 * cardCount at the moment of each call. Making and filling are separate steps: createCellAt builds
 * a row's slots under fixed tags, and updateCellAt later finds them by those tags and fills or
 * hides each one.
 */
#include "screens/common/cardgrid.h"

#include "engine/base/log.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_tableviewcell.h"
#include "screens/common/tablelistcomponent.h"

// 6 cards give 6 / 4 + 1 = 2 rows; 0 cards still give one row, whose slots are all hidden.
unsigned int CardGridComponent::rowCount(size_t cards) {
    return static_cast<unsigned int>(cards / kColumns) + 1;
}

engine::Size CardGridComponent::rowSize(unsigned int row) {
    return engine::Size(kCellSize, row == 0 ? kFirstRowHeight : kCellSize);
}

engine::Node* CardGridComponent::slotOf(engine::Node* rowCell, unsigned int slot) {
    return rowCell ? rowCell->getChildByTag(kSlotTag + static_cast<int>(slot)) : nullptr;
}

unsigned int CardGridComponent::numberOfCellsInTableView(engine::TableView*) {
    return rowCount(cardCount());
}

engine::Size CardGridComponent::tableCellSizeForIndex(engine::TableView*, unsigned int idx) {
    return rowSize(idx);
}

engine::TableViewCell* CardGridComponent::createCellAt(engine::TableView*, unsigned int idx) {
    nak2000::NAK_TableViewCell* cell = nak2000::NAK_TableViewCell::create();
    if (!cell) return nullptr;
    ++rowCellsMade_;
    for (unsigned int k = 0; k < kColumns; ++k) {
        engine::Node* slot = createSlot();
        if (!slot) {
            engine::log("[CardGridComponent::createCellAt] %s: no card cell for row %u slot %u",
                        getUIName().c_str(), idx, k);
            // The tag of this slot stays unused in the row, so slotOf returns null for it and
            // updateCellAt passes over it; the other slots keep their places.
            continue;
        }
        slot->setPositionX(kCellSize * static_cast<float>(k));
        cell->addChild(slot, 0, kSlotTag + static_cast<int>(k));
    }
    return cell;
}

// With 6 cards, row 1 covers indexes 4 to 7: slots 0 and 1 are filled, slots 2 and 3 hidden. A
// hidden slot is not shown again here, so fillSlot has to make it visible when a reused row gets a
// card there.
void CardGridComponent::updateCellAt(engine::TableViewCell* cell, unsigned int idx, int mode) {
    auto* rowCell = dynamic_cast<nak2000::NAK_TableViewCell*>(cell);
    if (!rowCell) return;
    const size_t count = cardCount();
    for (unsigned int k = 0; k < kColumns; ++k) {
        engine::Node* slot = slotOf(rowCell, k);
        if (!slot) continue;
        const size_t index = cardIndex(idx, k);
        if (index < count)
            fillSlot(slot, index, idx, mode);
        else
            slot->setVisible(false);
    }
}

nak2000::NAK_TableView* CardGridComponent::createGridTable(engine::Node* area) {
    return TableListComponent::createTableViewFor(this, area, engine::Point(kLeft, 0));
}
