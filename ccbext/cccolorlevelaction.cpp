/*
 * Interpolates a sprite's colour level linearly: the start is read when the action is attached,
 * the end is set at creation.
 */
#include "ccbext/cccolorlevelaction.h"

#include "ccbext/ccspriteextend.h"

CCColorLevelAction* CCColorLevelAction::create(float duration, float level) {
    auto* action = new CCColorLevelAction;
    action->initWithDuration(duration, level);
    action->autorelease();
    return action;
}

bool CCColorLevelAction::initWithDuration(float duration, float level) {
    to_ = level;
    return engine::IntervalAction::initWithDuration(duration);
}

void CCColorLevelAction::startWithTarget(engine::Node* target) {
    engine::IntervalAction::startWithTarget(target);
    if (auto* sprite = dynamic_cast<CCSpriteExtend*>(target)) from_ = sprite->getColorLevel();
}

void CCColorLevelAction::update(float t) {
    auto* sprite = dynamic_cast<CCSpriteExtend*>(target_);
    if (!sprite) return;
    // At the end `to_` is used as it is, free of rounding. From 0.2 to 1, t = 0.5 gives 0.6.
    sprite->setColorLevel(t >= 1 ? to_ : from_ + (to_ - from_) * t);
}

engine::Action* CCColorLevelAction::copyWithZone() const {
    // The start level is not copied; the copy reads its own in `startWithTarget`.
    return create(duration_, to_);
}
