/*
 * Turns a move to a fixed point into a move by a vector, which is known once the action starts;
 * MoveBy's update does the rest.
 */
#include "engine/actions/moveto.h"

#include "engine/scene/node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Point& position) {
    auto* action = new MoveTo;
    action->initWithDuration(duration, position);
    action->autorelease();
    return action;
}

bool MoveTo::initWithDuration(float duration, const Point& position) {
    MoveBy::initWithDuration(duration, Point());
    position_ = position;
    return true;
}

void MoveTo::startWithTarget(Node* target) {
    // Must come before the base start, which works out end_ from delta_.
    delta_ = position_ - target->getPosition();
    MoveBy::startWithTarget(target);
    // Replaces the computed sum, which may be off by rounding, with the exact destination.
    end_ = position_;
}

Action* MoveTo::copyWithZone() const {
    return create(duration_, position_);
}

}  // namespace engine
