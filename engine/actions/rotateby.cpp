/*
 * Sets the rotation from the start angle and the progress, not from the previous frame, so skipped
 * frames add no error. From 30 degrees, a turn of 90 stands at 75 when t is 0.5.
 */
#include "engine/actions/rotateby.h"

#include "engine/scene/node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* action = new RotateBy;
    action->initWithDuration(duration, degrees);
    action->autorelease();
    return action;
}

bool RotateBy::initWithDuration(float duration, float degrees) {
    IntervalAction::initWithDuration(duration);
    degrees_ = degrees;
    return true;
}

void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Read at each start, so a repeated turn goes on from where the last one ended.
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (!target_) return;
    target_->setRotation(start_ + degrees_ * t);
}

Action* RotateBy::copyWithZone() const {
    return create(duration_, degrees_);
}

Action* RotateBy::reverse() const {
    return create(duration_, -degrees_);
}

}  // namespace engine
