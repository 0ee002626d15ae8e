/*
 * Passes the stored flag to the target's `setActive`, which ignores a state already in force;
 * targets of other types are left alone.
 */
#include "ccbext/ccparticleactive.h"

#include "ccbext/ccbpparticlesystemext.h"

CCParticleActive* CCParticleActive::create(bool active) {
    auto* action = new CCParticleActive;
    action->active_ = active;
    action->autorelease();
    return action;
}

void CCParticleActive::update(float) {
    if (auto* system = dynamic_cast<CCBPParticleSystemExt*>(target_)) system->setActive(active_);
}

engine::Action* CCParticleActive::reverse() const {
    // A new action; this one keeps its flag.
    return create(!active_);
}

engine::Action* CCParticleActive::copyWithZone() const {
    return create(active_);
}
