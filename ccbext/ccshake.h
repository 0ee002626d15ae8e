// Shakes its target about the place where it stood when the action started: every step puts
// the target at a fresh random offset, each axis the mean of `count` uniform values within
// its strength, and the end puts it back. The battle scene shakes the battlefield with it.
// Game thread only.
#pragma once

#include "engine/actions/intervalaction.h"
#include "engine/base/geometry.h"

class CCShake : public engine::IntervalAction {
public:
    // Strengths in points; a count below 1 counts as 1. Autoreleased.
    static CCShake* create(float duration, float strengthX, float strengthY, int count);
    const char* getClassName() const override { return "CCShake"; }
    bool initWithDuration(float duration, float strengthX, float strengthY, int count);
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    void stop() override;
    engine::Action* copyWithZone() const override;

    // b + (a - b) × u with u uniform in [0, 1) from the process's lrand48 sequence.
    static float randStrength(float a, float b);

private:
    using engine::IntervalAction::initWithDuration;

    float strengthX_ = 0;
    float strengthY_ = 0;
    int count_ = 1;
    engine::Point start_;
};
