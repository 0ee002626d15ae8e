// The base of actions that happen at once: the first step shows them at progress 1 and
// they are done. Game code derives its own switches from it. Game thread only.
#pragma once

#include "engine/actions/action.h"

namespace engine {

class InstantAction : public Action {
public:
    const char* getClassName() const override { return "InstantAction"; }
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    void step(float dt) override;
    // An instant action has no direction: its reverse is a copy.
    Action* reverse() const override { return copyWithZone(); }

private:
    bool done_ = false;
};

}  // namespace engine
