/*
 * Reuses the interpolation of ScaleTo and only works out new end scales at each start.
 */
#include "engine/actions/scaleby.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    auto* action = new ScaleBy;
    action->initWithDuration(duration, factorX, factorY);
    action->factorX_ = factorX;
    action->factorY_ = factorY;
    action->autorelease();
    return action;
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Needs the start scales that the base call has just read: a start of 2 with a factor of 1.5
    // ends at 3.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

Action* ScaleBy::copyWithZone() const {
    return create(duration_, factorX_, factorY_);
}

Action* ScaleBy::reverse() const {
    // A factor of 0 has no inverse, while 2 gives 0.5.
    if (factorX_ == 0 || factorY_ == 0) return noReverse();
    return create(duration_, 1 / factorX_, 1 / factorY_);
}

}  // namespace engine
