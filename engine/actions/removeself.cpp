/*
 * Detaches the target node as the last thing update() does, because a removal with cleanup also
 * stops this very action.
 */
#include "engine/actions/removeself.h"

#include "engine/scene/node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf;
    action->cleanup_ = cleanup;
    action->autorelease();
    return action;
}

void RemoveSelf::update(float) {
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

Action* RemoveSelf::copyWithZone() const {
    return create(cleanup_);
}

}  // namespace engine
