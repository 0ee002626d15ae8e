// The base of actions made of other actions (sequence, spawn, repeat): it holds them
// retained, refuses lists it cannot run, and copies or reverses them one by one.
// Game thread only.
#pragma once

#include <vector>

#include "engine/actions/intervalaction.h"

namespace engine {

class CompositeAction : public IntervalAction {
public:
    ~CompositeAction() override;
    const char* getClassName() const override { return "CompositeAction"; }

protected:
    // Takes the actions; false with a log line naming `who` when the list is empty or holds
    // a null or never-ending action.
    bool takeActions(const std::vector<Action*>& actions, const char* who);
    std::vector<Action*> copiesOfActions() const;
    // The reverses, in reverse order when `backwards`; empty when one has no reverse.
    std::vector<Action*> reversesOfActions(bool backwards) const;

    std::vector<Action*> actions_;
};

}  // namespace engine
