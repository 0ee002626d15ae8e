// Runs a timed action over and over until it is stopped; each run ends with its progress
// at exactly 1, and the time left over from a run's last frame goes to the next run. Never
// done by itself. Game thread only.
#pragma once

#include "engine/actions/action.h"

namespace engine {

class IntervalAction;

class RepeatForever : public Action {
public:
    // Autoreleased; null with a log line for a null action.
    static RepeatForever* create(IntervalAction* action);
    ~RepeatForever() override;
    const char* getClassName() const override { return "RepeatForever"; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    bool isForever() const override { return true; }
    Action* copyWithZone() const override;
    Action* reverse() const override;

private:
    IntervalAction* inner_ = nullptr;
};

}  // namespace engine
