// What a table view tells its owner: a tap on a cell (with the touch and its event), and,
// as a scroll view's delegate, that it scrolled or zoomed. Game thread only.
#pragma once

#include "engine/ui/scrollviewdelegate.h"

namespace engine {

class Event;
class TableView;
class TableViewCell;
class Touch;

class TableViewDelegate : public ScrollViewDelegate {
public:
    // A finger lifted on the cell without having moved the content.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell, Touch* touch,
                                  Event* event);
};

}  // namespace engine
