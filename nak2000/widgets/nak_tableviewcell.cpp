/*
 * Builds an autoreleased cell through init(); its row index stays 0 until setIndex is called.
 */
#include "nak2000/widgets/nak_tableviewcell.h"

#include "engine/base/createautoreleased.h"

namespace nak2000 {

NAK_TableViewCell* NAK_TableViewCell::create() {
    return engine::createAutoreleased<NAK_TableViewCell>(
        [](NAK_TableViewCell* cell) { return cell->init(); });
}

}  // namespace nak2000
