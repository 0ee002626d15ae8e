/*
 * Supplies a table with recycled or new cells whose stored row number lets updateAllTableViewCell
 * refresh them in place later, and hands taps on a cell to its child widgets.
 */
#include "ui/uitableviewcomponent.h"

#include "engine/scene/event.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_tableviewcell.h"

void UITableViewComponent::tableCellTouched(engine::TableView*, engine::TableViewCell* cell,
                                            engine::Touch* touch, engine::Event* event) {
    auto* rowCell = dynamic_cast<nak2000::NAK_TableViewCell*>(cell);
    if (!rowCell) return;
    // A local list keeps the loop valid when a handler adds or removes children of the cell.
    const std::vector<engine::Node*> children = rowCell->getChildren();
    for (engine::Node* child : children) dispatchUIEvent(child, touch, event, kPhaseEnded);
}

engine::TableViewCell* UITableViewComponent::tableCellAtIndex(engine::TableView* table,
                                                              unsigned int idx) {
    if (!table) return nullptr;
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = createCellAt(table, idx);
    if (!cell) return nullptr;
    updateCellAt(cell, idx, 0);
    // Stored after the fill, so updateCellAt must go by idx: a cell reused from row 2 for row 9
    // can still report 2 there.
    if (auto* rowCell = dynamic_cast<nak2000::NAK_TableViewCell*>(cell)) rowCell->setIndex(idx);
    return cell;
}

void UITableViewComponent::updateAllTableViewCell(nak2000::NAK_TableView* table, int mode) {
    if (!table || !table->getContainer()) return;
    const std::vector<engine::Node*> children = table->getContainer()->getChildren();
    for (engine::Node* child : children) {
        // Container children of other types are skipped, as no stored row can be read from them.
        if (auto* rowCell = dynamic_cast<nak2000::NAK_TableViewCell*>(child)) {
            updateCellAt(rowCell, rowCell->getIndex(), mode);
        }
    }
}
