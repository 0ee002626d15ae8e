// Moves one property of a node that the animation manager knows itself ("position", "scale",
// "rotation", "opacity", "color", "visible", a sprite's "displayFrame") from one keyframe's
// value to the next's over the time between them, eased as the leaving keyframe says. Values
// that do not tween (a flag, a frame) change when the action ends. Game thread only.
#pragma once

#include <string>

#include "engine/actions/intervalaction.h"
#include "engine/animation/keyframe.h"
#include "engine/io/propertyvalue.h"

namespace engine {

class KeyframeAction : public IntervalAction {
public:
    // Autoreleased.
    static KeyframeAction* create(float duration, const std::string& name,
                                  const PropertyValue& from, const PropertyValue& to,
                                  Keyframe::Easing easing, float rate);
    // From the value the node has when the action starts, linearly.
    static KeyframeAction* createFromCurrent(float duration, const std::string& name,
                                             const PropertyValue& to);
    const char* getClassName() const override { return "KeyframeAction"; }

    // Whether the manager knows the property of that name and type.
    static bool isKnownProperty(const std::string& name, PropertyType type);
    // Gives the node the value of a known property at once; other properties change nothing.
    static void applyValue(Node* node, const std::string& name, const PropertyValue& value);
    // The node's value of a known property, in the type given.
    static PropertyValue currentValue(const Node* node, const std::string& name, PropertyType type);
    // The value between two of the same type at progress t.
    static PropertyValue interpolate(const PropertyValue& from, const PropertyValue& to, float t);

    void startWithTarget(Node* target) override;
    // At t = 1 the node has exactly the end value.
    void update(float t) override;
    Action* copyWithZone() const override;

private:
    std::string name_;
    PropertyValue from_;
    PropertyValue to_;
    Keyframe::Easing easing_ = Keyframe::Easing::Linear;
    float rate_ = 1;
    bool fromCurrent_ = false;
};

}  // namespace engine
