/*
 * Compares the list's content offset at touch begin with its offset at the moment of asking.
 */
#include "screens/common/dragguard.h"

#include "engine/ui/scrollview.h"

void DragGuard::touchBegan(const engine::ScrollView* view) {
    beganOffset_ = view ? view->getContentOffset() : engine::Point();
}

bool DragGuard::isTap(const engine::ScrollView* view) const {
    return !view || view->getContentOffset() == beganOffset_;
}
