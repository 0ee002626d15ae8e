/*
 * Writes one stored flag to the target at each update, whatever the progress value, so a change
 * made elsewhere lasts only until the next step.
 */
#include "ccbext/ccparticlerotation.h"

#include "engine/particles/particlesystem.h"

CCParticleRotation* CCParticleRotation::create(float duration, bool rotationIsDir) {
    auto* action = new CCParticleRotation;
    action->initWithDuration(duration, rotationIsDir);
    action->autorelease();
    return action;
}

bool CCParticleRotation::initWithDuration(float duration, bool rotationIsDir) {
    rotationIsDir_ = rotationIsDir;
    return engine::IntervalAction::initWithDuration(duration);
}

void CCParticleRotation::update(float) {
    // The cast is to the engine's base class, so plain particle systems are affected too, not just
    // the extended one.
    if (auto* system = dynamic_cast<engine::ParticleSystem*>(target_)) {
        system->setRotationIsDir(rotationIsDir_);
    }
}

engine::Action* CCParticleRotation::copyWithZone() const {
    return create(duration_, rotationIsDir_);
}
