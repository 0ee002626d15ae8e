// The list screen over a table view: each table cell holds one row layout as its child under
// the row tag (100, or 99 for the lists whose screens use that), made when the cell is made
// and found again by the tag whenever the cell is filled, so a reused cell keeps one row. A
// list screen supplies the count, the cell sizes, how to make a row and how to fill it; the
// row's key goes into the row widget's user data (see rowkey.h for reading it back from a
// touch). Game thread only.
#pragma once

#include "ui/uitableviewcomponent.h"

namespace engine {
class Node;
}
namespace nak2000 {
class NAK_TableView;
}

class TableListComponent : public UITableViewComponent {
public:
    static constexpr int kRowTag = 100;
    static constexpr int kOtherRowTag = 99;

    explicit TableListComponent(int rowTag = kRowTag) : rowTag_(rowTag) {}
    const char* getClassName() const override { return "TableListComponent"; }
    int getRowTag() const { return rowTag_; }

    // A new NAK_TableViewCell holding createRow's row under the row tag; a cell without a row
    // when createRow gives none (logged).
    engine::TableViewCell* createCellAt(engine::TableView* table, unsigned int idx) override;
    // The cell's row by the row tag; a missing row, or one that rowFits refuses, is replaced
    // by a new one from createRow. Then fillRow. Nothing for a null cell.
    void updateCellAt(engine::TableViewCell* cell, unsigned int idx, int mode) override;

    // The child of the cell under the tag, or null.
    static engine::Node* rowOf(engine::Node* cell, int tag);
    // Reloads the table and puts its content offset back as it was, without animation, so a
    // refresh of the rows does not move the list under the reader. Nothing for a null table.
    static void reloadKeepingOffset(nak2000::NAK_TableView* table);
    // A table view of the area's size, vertical, filled top-down, `screen` its data source and
    // delegate, anchored at (0, 0) at `position` in the area and added to it; no cell is made
    // before reloadData. Null (logged) for a null area. The grid screens use it too.
    static nak2000::NAK_TableView* createTableViewFor(UITableViewComponent* screen,
                                                      engine::Node* area,
                                                      const engine::Point& position);

protected:
    // --- What each list supplies, with the count and sizes of UITableViewComponent ---
    // A new row layout for the index (autoreleased), placed where the list wants it in the
    // cell (its x position); null when none can be made.
    virtual engine::Node* createRow(unsigned int idx) = 0;
    // Fills the row for the index (mode as updateAllTableViewCell passes it, 0 otherwise).
    virtual void fillRow(engine::Node* row, unsigned int idx, int mode) = 0;
    // Whether a row made earlier can show the index (lists with two kinds of row say no to
    // the other kind); yes by default.
    virtual bool rowFits(engine::Node* /*row*/, unsigned int /*idx*/) const { return true; }

    // createTableViewFor with this screen.
    nak2000::NAK_TableView* createTableView(engine::Node* area,
                                            const engine::Point& position = engine::Point());

private:
    // The new row of the index added to the cell under the tag; false (logged) for none.
    bool addRow(engine::Node* cell, unsigned int idx);

    int rowTag_;
};
