// The game's handler of the animated properties the animation manager does not know:
// "active" (an extended particle system's emission), "lightColor" and "colorLevel" (a lit
// sprite), "rotationIsDir" (a particle system's rotation-follows-direction setting). A node
// of another kind is left as it is; another name is logged. Game thread only.
#pragma once

#include "engine/animation/animatedpropertydelegate.h"

class AnimateExtendDelegate : public engine::AnimatedPropertyDelegate {
public:
    // Sets the value at once (the tween time is not used).
    void setAnimatedProperty(const std::string& name, engine::Node* node,
                             const engine::PropertyValue& value, float tweenDuration) override;
    // Lasts from the previous keyframe (the timeline's start without one) to this one;
    // "active" waits that long, then switches.
    engine::Action* getAction(const engine::Keyframe* previous, const engine::Keyframe* keyframe,
                              const std::string& name, engine::Node* node) override;
};
