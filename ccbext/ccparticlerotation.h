// Holds a particle system's rotation-follows-direction setting at the action's flag for the
// action's length (set at every step, nothing in between). Game thread only.
#pragma once

#include "engine/actions/intervalaction.h"

class CCParticleRotation : public engine::IntervalAction {
public:
    // Autoreleased.
    static CCParticleRotation* create(float duration, bool rotationIsDir);
    const char* getClassName() const override { return "CCParticleRotation"; }
    bool initWithDuration(float duration, bool rotationIsDir);
    void update(float t) override;
    engine::Action* copyWithZone() const override;

private:
    using engine::IntervalAction::initWithDuration;

    bool rotationIsDir_ = false;
};
