/*
 * The empty tap handler leaves overriding it optional for a delegate.
 */
#include "engine/ui/tableviewdelegate.h"

namespace engine {

void TableViewDelegate::tableCellTouched(TableView*, TableViewCell*, Touch*, Event*) {}

}  // namespace engine
