// The one process-wide handler of the animated properties that the animation manager does
// not know itself (the game's "active", "lightColor", "colorLevel" and "rotationIsDir"): it
// sets such a property at once and makes the action that moves a node from one keyframe to
// the next. Installed with AnimationManager::setAnimatedPropertyDelegate. Game thread only.
#pragma once

#include <string>

namespace engine {

class Action;
class Keyframe;
class Node;
class PropertyValue;

class AnimatedPropertyDelegate {
public:
    virtual ~AnimatedPropertyDelegate() = default;
    // Gives `node` the value of the property named `name`, reaching it in `tweenDuration`
    // seconds (0: at once).
    virtual void setAnimatedProperty(const std::string& name, Node* node,
                                     const PropertyValue& value, float tweenDuration) = 0;
    // The action (autoreleased) that takes the property from `previous` (null for none) to
    // `keyframe`, lasting the time between them; null when there is none.
    virtual Action* getAction(const Keyframe* previous, const Keyframe* keyframe,
                              const std::string& name, Node* node) = 0;
};

}  // namespace engine
