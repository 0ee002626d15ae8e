/*
 * Owns one reference to each child action and builds the lists from which derived actions make
 * their copies and reverses. Children enter through takeActions, and the destructor releases them.
 */
#include "engine/actions/compositeaction.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

CompositeAction::~CompositeAction() {
    for (Action* action : actions_) action->release();
}

bool CompositeAction::takeActions(const std::vector<Action*>& actions, const char* who) {
    if (actions.empty()) {
        log("[%s::create] refused an empty list of actions", who);
        return false;
    }
    // The whole list is checked before any action is retained, so a refusal leaves actions_ as it
    // was.
    for (Action* action : actions) {
        if (!action || action->isForever()) {
            log("[%s::create] refused a %s", who, action ? action->getClassName() : "null action");
            return false;
        }
    }
    for (Action* action : actions) {
        action->retain();
        actions_.push_back(action);
    }
    return true;
}

// The returned list holds no references of its own, unlike actions_.
std::vector<Action*> CompositeAction::copiesOfActions() const {
    std::vector<Action*> copies;
    for (Action* action : actions_) copies.push_back(action->copyWithZone());
    return copies;
}

std::vector<Action*> CompositeAction::reversesOfActions(bool backwards) const {
    std::vector<Action*> reversed;
    for (Action* action : actions_) {
        Action* back = action->reverse();
        // One child without a reverse voids the whole list, and takeActions refuses an empty list.
        // With backwards set, children A, B, C come out as the reverses of C, B, A.
        if (!back) return {};
        reversed.push_back(back);
    }
    if (backwards) std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

}  // namespace engine
