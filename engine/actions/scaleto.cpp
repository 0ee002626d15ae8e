/*
 * Interpolates each axis between the scale read at the start and a given end scale. ScaleBy shares
 * these fields and replaces the end scales after the start.
 */
#include "engine/actions/scaleto.h"

#include "engine/scene/node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo;
    action->initWithDuration(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    IntervalAction::initWithDuration(duration);
    endX_ = scaleX;
    endY_ = scaleY;
    return true;
}

void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    // Set directly, since start + (end - start) can miss the end by a rounding error in floats.
    // Before that, going from 1 to 3 gives 1.5 at t = 0.25.
    if (t == 1) {
        target_->setScaleX(endX_);
        target_->setScaleY(endY_);
        return;
    }
    target_->setScaleX(startX_ + (endX_ - startX_) * t);
    target_->setScaleY(startY_ + (endY_ - startY_) * t);
}

Action* ScaleTo::copyWithZone() const {
    return create(duration_, endX_, endY_);
}

}  // namespace engine
