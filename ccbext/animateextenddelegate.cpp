/*
 * Gives the animation manager two ways to apply the game's own properties: setAnimatedProperty
 * writes a value at once, and getAction makes an action that reaches it over the time between two
 * keyframes. Both choose by property name and know the same four names, so a new property needs a
 * branch in each.
 */
#include "ccbext/animateextenddelegate.h"

#include "ccbext/ccbpparticlesystemext.h"
#include "ccbext/cccolorlevelaction.h"
#include "ccbext/cclightcoloraction.h"
#include "ccbext/ccparticleactive.h"
#include "ccbext/ccparticlerotation.h"
#include "ccbext/ccspriteextend.h"
#include "engine/actions/delaytime.h"
#include "engine/actions/sequence.h"
#include "engine/animation/keyframe.h"
#include "engine/base/log.h"
#include "engine/particles/particlesystem.h"

void AnimateExtendDelegate::setAnimatedProperty(const std::string& name, engine::Node* node,
                                                const engine::PropertyValue& value, float) {
    if (name == "active") {
        // The cast also gives null for a null node, so a missing node is passed over as quietly as
        // one of another class.
        if (auto* system = dynamic_cast<CCBPParticleSystemExt*>(node)) {
            system->setActive(value.asBool());
        }
    } else if (name == "lightColor") {
        if (auto* sprite = dynamic_cast<CCSpriteExtend*>(node)) {
            sprite->setLightColor(value.asColor3B());
        }
    } else if (name == "colorLevel") {
        if (auto* sprite = dynamic_cast<CCSpriteExtend*>(node)) {
            sprite->setColorLevel(value.asFloat());
        }
    } else if (name == "rotationIsDir") {
        // Accepts the engine's base particle class, while "active" needs the extended one.
        if (auto* system = dynamic_cast<engine::ParticleSystem*>(node)) {
            system->setRotationIsDir(value.asBool());
        }
    } else {
        engine::log("unsupported property name is %s", name.c_str());
    }
}

engine::Action* AnimateExtendDelegate::getAction(const engine::Keyframe* previous,
                                                 const engine::Keyframe* keyframe,
                                                 const std::string& name, engine::Node*) {
    if (!keyframe) {
        engine::log("[AnimateExtendDelegate] no keyframe for property %s", name.c_str());
        return nullptr;
    }
    // With keyframes at 0.5 and 1.25 seconds the action lasts 0.75; when the 1.25 one is the
    // first, it lasts the full 1.25.
    float duration = keyframe->getTime() - (previous ? previous->getTime() : 0);
    const engine::PropertyValue& value = keyframe->getValue();
    if (name == "active") {
        // A switch has no values in between, so the delay fills the whole interval and the new
        // state comes in at the keyframe's own time.
        return engine::Sequence::create(
            {engine::DelayTime::create(duration), CCParticleActive::create(value.asBool())});
    }
    // The remaining properties hand the interval to their action, with this keyframe's value as
    // the target.
    if (name == "lightColor") return CCLightColorAction::create(duration, value.asColor3B());
    if (name == "colorLevel") return CCColorLevelAction::create(duration, value.asFloat());
    if (name == "rotationIsDir") return CCParticleRotation::create(duration, value.asBool());
    engine::log("[AnimateExtendDelegate] no action for the unsupported property %s", name.c_str());
    return nullptr;
}
