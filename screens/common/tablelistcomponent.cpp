/*
 * Keeps one tagged row in each table cell and leaves the row's making and filling to the subclass.
 * createCellAt makes the cell with an unfilled row, and updateCellAt finds that row by its tag,
 * swaps it if it does not fit the index, and fills it. The static helpers build the table and
 * reload it in place.
 */
#include "screens/common/tablelistcomponent.h"

#include "engine/base/log.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_tableviewcell.h"

engine::Node* TableListComponent::rowOf(engine::Node* cell, int tag) {
    return cell ? cell->getChildByTag(tag) : nullptr;
}

// The offset has to be read before reloadData, because it is the position to restore afterwards.
void TableListComponent::reloadKeepingOffset(nak2000::NAK_TableView* table) {
    if (!table) return;
    const engine::Point offset = table->getContentOffset();
    table->reloadData();
    table->setContentOffset(offset, false);
}

// The cell is used without a check, so callers must pass one that is not null; both callers here
// test it first.
bool TableListComponent::addRow(engine::Node* cell, unsigned int idx) {
    engine::Node* row = createRow(idx);
    if (!row) {
        engine::log("[TableListComponent::addRow] %s: no row is made for index %u",
                    getUIName().c_str(), idx);
        return false;
    }
    cell->addChild(row, 0, rowTag_);
    return true;
}

engine::TableViewCell* TableListComponent::createCellAt(engine::TableView*, unsigned int idx) {
    nak2000::NAK_TableViewCell* cell = nak2000::NAK_TableViewCell::create();
    if (!cell) return nullptr;
    // The result is ignored on purpose of the flow: a cell left without a row is still returned,
    // and updateCellAt tries createRow again when it fills that cell.
    addRow(cell, idx);
    return cell;
}

void TableListComponent::updateCellAt(engine::TableViewCell* cell, unsigned int idx, int mode) {
    if (!cell) return;
    engine::Node* row = rowOf(cell, rowTag_);
    if (row && !rowFits(row, idx)) {
        // The refused row must leave before addRow runs; otherwise two children would carry the
        // same tag and the lookup below could find the old one.
        cell->removeChild(row, true);
        row = nullptr;
    }
    if (!row) {
        if (!addRow(cell, idx)) return;
        // addRow reports only success, so the new row is fetched again by its tag.
        row = rowOf(cell, rowTag_);
    }
    fillRow(row, idx, mode);
}

nak2000::NAK_TableView* TableListComponent::createTableView(engine::Node* area,
                                                            const engine::Point& position) {
    return createTableViewFor(this, area, position);
}

// The screen is passed in rather than taken from this, so a screen that is not a
// TableListComponent can use it too.
nak2000::NAK_TableView* TableListComponent::createTableViewFor(UITableViewComponent* screen,
                                                               engine::Node* area,
                                                               const engine::Point& position) {
    if (!screen) return nullptr;
    if (!area) {
        engine::log("[TableListComponent::createTableView] %s: no list area",
                    screen->getUIName().c_str());
        return nullptr;
    }
    nak2000::NAK_TableView* table = nak2000::NAK_TableView::create(screen, area->getContentSize());
    if (!table) return nullptr;
    table->setDirection(engine::ScrollView::Direction::Vertical);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    table->setDelegate(screen);
    table->setAnchorPoint(engine::Point(0, 0));
    table->setPosition(position);
    area->addChild(table);
    return table;
}
