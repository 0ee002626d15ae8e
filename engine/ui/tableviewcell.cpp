/*
 * Constructs, initialises and autoreleases a cell; whoever keeps it must retain it.
 */
#include "engine/ui/tableviewcell.h"

namespace engine {

TableViewCell* TableViewCell::create() {
    auto* cell = new TableViewCell;
    cell->init();
    cell->autorelease();
    return cell;
}

}  // namespace engine
