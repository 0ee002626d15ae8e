/*
 * Creates, copies and reverses the falling fade; both overrides are needed because the inherited
 * ones would build the opposite fade.
 */
#include "engine/actions/fadeout.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut;
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

Action* FadeOut::copyWithZone() const {
    return create(duration_);
}

Action* FadeOut::reverse() const {
    return FadeIn::create(duration_);
}

}  // namespace engine
