// The base of actions that last a given time: each step adds the frame's time and shows
// the action at elapsed / duration, reaching exactly 1 on the frame at which the duration is
// reached. Game code derives its own timed actions from it. Game thread only.
#pragma once

#include "engine/actions/action.h"

namespace engine {

class IntervalAction : public Action {
public:
    // A time that reaches the duration to within this many seconds counts as the end.
    static constexpr double kTimeTolerance = 1e-6;

    const char* getClassName() const override { return "IntervalAction"; }
    // A negative or non-finite duration counts as 0 (the action ends at its first step).
    virtual bool initWithDuration(float duration);

    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;
    float getDuration() const override { return duration_; }
    float getElapsed() const { return static_cast<float>(elapsed_); }

protected:
    // Progress for an elapsed time, 1 once the duration is reached.
    float progressAt(double elapsed) const;

    float duration_ = 0;
    double elapsed_ = 0;
};

}  // namespace engine
