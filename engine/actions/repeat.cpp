/*
 * Builds on Sequence with a list of one action and a run count, leaving the stepping to the base
 * class.
 */
#include "engine/actions/repeat.h"

namespace engine {

Repeat* Repeat::create(Action* action, unsigned int times) {
    auto* repeat = new Repeat;
    if (!repeat->initWithActions({action}, times, "Repeat")) {
        repeat->release();
        return nullptr;
    }
    // Kept here for copies and reverses, since the base class's run count is private.
    repeat->times_ = times;
    repeat->autorelease();
    return repeat;
}

Action* Repeat::copyWithZone() const {
    return create(actions_[0]->copyWithZone(), times_);
}

Action* Repeat::reverse() const {
    Action* back = actions_[0]->reverse();
    return back ? create(back, times_) : noReverse();
}

}  // namespace engine
