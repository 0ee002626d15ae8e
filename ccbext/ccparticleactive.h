// Switches an extended particle system's emission on or off at once. Game thread only.
#pragma once

#include "engine/actions/instantaction.h"

class CCParticleActive : public engine::InstantAction {
public:
    // Autoreleased.
    static CCParticleActive* create(bool active);
    const char* getClassName() const override { return "CCParticleActive"; }
    void update(float t) override;
    // The opposite switch.
    engine::Action* reverse() const override;
    engine::Action* copyWithZone() const override;
    bool getActive() const { return active_; }

private:
    bool active_ = false;
};
