/*
 * Moves the node along a line fixed at the start. Each update sets the position from start_, not
 * from the node's present place, so rounding does not build up and other moves made meanwhile are
 * overwritten.
 */
#include "engine/actions/moveby.h"

#include "engine/scene/node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Point& delta) {
    auto* action = new MoveBy;
    action->initWithDuration(duration, delta);
    action->autorelease();
    return action;
}

bool MoveBy::initWithDuration(float duration, const Point& delta) {
    IntervalAction::initWithDuration(duration);
    delta_ = delta;
    return true;
}

void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
    end_ = start_ + delta_;
}

void MoveBy::update(float t) {
    if (!target_) return;
    // From (10, 0) with the vector (100, 0), t = 0.5 gives (60, 0).
    target_->setPosition(t == 1 ? end_ : start_ + delta_ * t);
}

Action* MoveBy::copyWithZone() const {
    return create(duration_, delta_);
}

Action* MoveBy::reverse() const {
    return create(duration_, -delta_);
}

}  // namespace engine
