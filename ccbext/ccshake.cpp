/*
 * Offsets the target from a stored start position, never from its current one, so the random
 * offsets do not add up over the steps.
 */
#include "ccbext/ccshake.h"

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/scene/node.h"

CCShake* CCShake::create(float duration, float strengthX, float strengthY, int count) {
    auto* action = new CCShake;
    action->initWithDuration(duration, strengthX, strengthY, count);
    action->autorelease();
    return action;
}

bool CCShake::initWithDuration(float duration, float strengthX, float strengthY, int count) {
    if (count < 1) {
        engine::log("[CCShake] sample count %d taken as 1", count);
        // `update` divides by the count, so it must be at least 1.
        count = 1;
    }
    strengthX_ = strengthX;
    strengthY_ = strengthY;
    count_ = count;
    return engine::IntervalAction::initWithDuration(duration);
}

float CCShake::randStrength(float a, float b) {
    // `lrand48` yields 0 to 2^31 - 1, so dividing by 2^31 keeps u below 1.
    double u = static_cast<double>(lrand48()) / 2147483648.0;
    return static_cast<float>(b + (a - b) * u);
}

void CCShake::startWithTarget(engine::Node* target) {
    engine::IntervalAction::startWithTarget(target);
    if (target) start_ = target->getPosition();
}

void CCShake::update(float) {
    if (!target_) return;
    float sumX = 0;
    float sumY = 0;
    // More samples pull the mean towards 0 and soften the shake: with strength 10, draws of 6 and
    // -2 give an offset of 2.
    for (int i = 0; i < count_; ++i) {
        sumX += randStrength(strengthX_, -strengthX_);
        sumY += randStrength(strengthY_, -strengthY_);
    }
    target_->setPosition(engine::Point(start_.x + sumX / static_cast<float>(count_),
                                       start_.y + sumY / static_cast<float>(count_)));
}

void CCShake::stop() {
    // Done before the base class's stop, while `target_` is still there to be moved back.
    if (target_) target_->setPosition(start_);
    engine::IntervalAction::stop();
}

engine::Action* CCShake::copyWithZone() const {
    return create(duration_, strengthX_, strengthY_, count_);
}
