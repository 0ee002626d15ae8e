/*
 * Finishes an action in a single step.
 */
#include "engine/actions/instantaction.h"

namespace engine {

void InstantAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void InstantAction::step(float) {
    // Set before update, so that if update restarts the action, the cleared flag is not
    // overwritten.
    done_ = true;
    update(1);
}

}  // namespace engine
