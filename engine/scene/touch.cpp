/*
 * Moves a touch on by one phase; the first call makes all three locations equal, so the delta
 * starts at zero.
 */
#include "engine/scene/touch.h"

namespace engine {

void Touch::setTouchInfo(int id, float x, float y) {
    id_ = id;
    previous_ = started_ ? location_ : Point(x, y);
    location_ = Point(x, y);
    if (!started_) {
        start_ = location_;
        started_ = true;
    }
}

}  // namespace engine
