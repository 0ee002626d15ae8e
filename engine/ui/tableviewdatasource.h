// What a table view asks of its owner: how many cells there are, the size of each and the
// cell that shows a given index (a reused one from `dequeueCell` or a new one). Game thread
// only.
#pragma once

#include "engine/base/geometry.h"

namespace engine {

class TableView;
class TableViewCell;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size tableCellSizeForIndex(TableView* table, unsigned int idx) = 0;
    // The cell filled for the index (autoreleased or held elsewhere); null shows nothing.
    virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned int idx) = 0;
    virtual unsigned int numberOfCellsInTableView(TableView* table) = 0;
};

}  // namespace engine
