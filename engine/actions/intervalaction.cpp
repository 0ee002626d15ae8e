/*
 * Turns frame times into progress for timed actions. step adds up the time and passes progressAt's
 * result to update; isDone uses the same tolerance test, so an action is done exactly when its
 * progress is 1.
 */
#include "engine/actions/intervalaction.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool IntervalAction::initWithDuration(float duration) {
    duration_ = std::isfinite(duration) && duration > 0 ? duration : 0;
    elapsed_ = 0;
    return true;
}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

bool IntervalAction::isDone() const {
    return elapsed_ + kTimeTolerance >= duration_;
}

float IntervalAction::progressAt(double elapsed) const {
    // Tested before the division, so a duration of 0 gives 1 and never divides by zero.
    if (elapsed + kTimeTolerance >= duration_) return 1;
    return static_cast<float>(std::max(0.0, elapsed / duration_));
}

void IntervalAction::step(float dt) {
    if (std::isfinite(dt) && dt > 0) elapsed_ += dt;
    update(progressAt(elapsed_));
}

}  // namespace engine
