// Turns a node by an angle (degrees, clockwise) over a duration; reversible. Game thread
// only.
#pragma once

#include "engine/actions/intervalaction.h"

namespace engine {

class RotateBy : public IntervalAction {
public:
    // Autoreleased.
    static RotateBy* create(float duration, float degrees);
    const char* getClassName() const override { return "RotateBy"; }
    // The duration-only form stays callable beside the full one.
    using IntervalAction::initWithDuration;
    bool initWithDuration(float duration, float degrees);

    void startWithTarget(Node* target) override;
    // At t = 1 the rotation is exactly the start rotation plus the angle.
    void update(float t) override;
    Action* copyWithZone() const override;
    Action* reverse() const override;

private:
    float degrees_ = 0;
    float start_ = 0;
};

}  // namespace engine
