/*
 * Gives each callback an empty body, so that a delegate overrides just those it needs.
 */
#include "engine/ui/editboxdelegate.h"

namespace engine {

void EditBoxDelegate::editBoxEditingDidBegin(EditBox*) {}

void EditBoxDelegate::editBoxEditingDidEnd(EditBox*) {}

void EditBoxDelegate::editBoxTextChanged(EditBox*, const std::string&) {}

void EditBoxDelegate::editBoxReturn(EditBox*) {}

}  // namespace engine
