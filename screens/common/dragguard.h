// The drag guard of a scrolling screen: it remembers the content offset of the screen's
// scroll or table view when a touch begins, and tells at the end of the touch whether it was
// a tap (the offset is unchanged) or a drag (the list moved meanwhile), so that a drag never
// counts as a tap on the widget under the finger. Game thread only.
#pragma once

#include "engine/base/geometry.h"

namespace engine {
class ScrollView;
}

class DragGuard {
public:
    // Remembers the view's content offset; (0, 0) for a null view.
    void touchBegan(const engine::ScrollView* view);
    // True when the touch that ends now is a tap: the view's offset equals the one remembered
    // when the touch began. A null view (the screen has no list yet) never drags.
    bool isTap(const engine::ScrollView* view) const;
    bool isDrag(const engine::ScrollView* view) const { return !isTap(view); }
    // The offset remembered at the last touch begin; screens that put the list back where
    // the finger was read it.
    const engine::Point& beganOffset() const { return beganOffset_; }

private:
    engine::Point beganOffset_;
};
