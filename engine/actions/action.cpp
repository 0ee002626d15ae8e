/*
 * The defaults of an action: it binds and releases its target, counts as done at once and shows no
 * progress.
 */
#include "engine/actions/action.h"

#include "engine/base/log.h"

namespace engine {

Action::Action() = default;

Action::~Action() = default;

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

bool Action::isDone() const {
    return true;
}

void Action::step(float) {}

void Action::update(float) {}

Action* Action::reverse() const {
    return noReverse();
}

Action* Action::noReverse() const {
    // getClassName is virtual, so the line names the derived class.
    log("[Action::reverse] %s has no reverse", getClassName());
    return nullptr;
}

}  // namespace engine
