/*
 * Creates and copies a timed action that has no effect of its own while its duration runs.
 */
#include "engine/actions/delaytime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime;
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

Action* DelayTime::copyWithZone() const {
    return create(duration_);
}

}  // namespace engine
