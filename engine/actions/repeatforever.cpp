/*
 * Wraps one retained timed action and restarts it from step() whenever it reports that it is done.
 * The inner action does the work on the node, while this class passes on start, stop and time.
 */
#include "engine/actions/repeatforever.h"

#include "engine/actions/intervalaction.h"
#include "engine/base/log.h"

namespace engine {

RepeatForever* RepeatForever::create(IntervalAction* action) {
    if (!action) {
        log("[RepeatForever::create] refused a null action");
        return nullptr;
    }
    auto* repeat = new RepeatForever;
    repeat->inner_ = action;
    action->retain();
    repeat->autorelease();
    return repeat;
}

RepeatForever::~RepeatForever() {
    if (inner_) inner_->release();
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    // The inner action is stopped only while this one has a target, and before the base class's
    // stop.
    if (target_) inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (!target_) return;
    inner_->step(dt);
    if (!target_ || !inner_->isDone()) return;
    // One new run per frame at most, so that a run of no duration cannot spin.
    float leftOver = inner_->getElapsed() - inner_->getDuration();
    // With a duration of 1 and an elapsed time of 1.25, the next run receives 0.25. The target is
    // checked again below because the step of 0 may already have stopped this action.
    inner_->stop();
    inner_->startWithTarget(target_);
    inner_->step(0);
    if (target_ && leftOver > 0) inner_->step(leftOver);
}

Action* RepeatForever::copyWithZone() const {
    return create(dynamic_cast<IntervalAction*>(inner_->copyWithZone()));
}

Action* RepeatForever::reverse() const {
    auto* back = dynamic_cast<IntervalAction*>(inner_->reverse());
    return back ? create(back) : noReverse();
}

}  // namespace engine
