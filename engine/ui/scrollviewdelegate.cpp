/*
 * Empty defaults let a delegate override just the notices it needs.
 */
#include "engine/ui/scrollviewdelegate.h"

namespace engine {

void ScrollViewDelegate::scrollViewDidScroll(ScrollView*) {}

void ScrollViewDelegate::scrollViewDidZoom(ScrollView*) {}

}  // namespace engine
