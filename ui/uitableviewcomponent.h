// A screen that is also the data source and delegate of a table view: it reuses or creates a
// row cell, fills it through updateCellAt and remembers the row in it, and passes taps on a
// cell to the cell's widgets as ended touches. Game thread only.
#pragma once

#include "engine/ui/tableviewdatasource.h"
#include "engine/ui/tableviewdelegate.h"
#include "ui/uicompoment.h"

namespace nak2000 {
class NAK_TableView;
}

class UITableViewComponent : public UICompoment,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate {
public:
    const char* getClassName() const override { return "UITableViewComponent"; }

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    // Each child of a NAK_TableViewCell gets the touch as an ended phase (so no click).
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell,
                          engine::Touch* touch, engine::Event* event) override;
    // A reused cell, else createCellAt; then updateCellAt (cell, index, 0) and the index
    // stored in a NAK_TableViewCell. Null when no cell can be had.
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;

    // --- What every list screen supplies ---
    virtual void updateCellAt(engine::TableViewCell* cell, unsigned int idx, int mode) = 0;
    virtual engine::TableViewCell* createCellAt(engine::TableView* table, unsigned int idx) = 0;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override = 0;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override = 0;

    // updateCellAt for every row cell the table view holds now, with its stored row.
    void updateAllTableViewCell(nak2000::NAK_TableView* table, int mode);
};
