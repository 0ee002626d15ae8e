/*
 * Tweens one named property of a node between two values. Each update eases the progress,
 * interpolates the pair and writes the result through applyValue, which the manager also calls
 * directly for values set at once. A new property needs its name and type in isKnownProperty, a
 * branch in applyValue and, to start from the node's present state, one in currentValue. For known
 * properties, the types that interpolate blends and those that tweens lets through must agree.
 */
#include "engine/animation/keyframeaction.h"

#include <cmath>

#include "engine/animation/nodeloader.h"
#include "engine/render/sprite.h"
#include "engine/scene/colornode.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

float lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

// The fraction is cut off, not rounded: 0 to 255 at t = 0.5 is 127.5 and gives 127. The clamps
// keep the cast in range, since converting an out-of-range float to a byte is undefined.
uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
    float value = lerp(from, to, t);
    if (value <= 0) return 0;
    if (value >= 255) return 255;
    return static_cast<uint8_t>(value);
}

}  // namespace

KeyframeAction* KeyframeAction::create(float duration, const std::string& name,
                                       const PropertyValue& from, const PropertyValue& to,
                                       Keyframe::Easing easing, float rate) {
    auto* action = new KeyframeAction;
    action->initWithDuration(duration);
    action->name_ = name;
    action->from_ = from;
    action->to_ = to;
    action->easing_ = easing;
    action->rate_ = rate;
    action->autorelease();
    return action;
}

KeyframeAction* KeyframeAction::createFromCurrent(float duration, const std::string& name,
                                                  const PropertyValue& to) {
    // The end value fills the start only until startWithTarget replaces it.
    KeyframeAction* action = create(duration, name, to, to, Keyframe::Easing::Linear, 1);
    action->fromCurrent_ = true;
    return action;
}

bool KeyframeAction::isKnownProperty(const std::string& name, PropertyType type) {
    if (name == "position") return type == PropertyType::Position || type == PropertyType::Point;
    if (name == "scale") return type == PropertyType::ScaleLock;
    if (name == "rotation") return type == PropertyType::Degrees || type == PropertyType::Float;
    if (name == "opacity") return type == PropertyType::Byte;
    if (name == "color") return type == PropertyType::Color3;
    if (name == "visible") return type == PropertyType::Check;
    if (name == "displayFrame") return type == PropertyType::SpriteFrame;
    return false;
}

void KeyframeAction::applyValue(Node* node, const std::string& name, const PropertyValue& value) {
    // The value's own type is checked against the name, so the branches below can rely on the
    // matching field; any other pair changes nothing.
    if (!node || !isKnownProperty(name, value.type)) return;
    if (name == "position") {
        node->setPosition(value.asPoint());
    } else if (name == "scale") {
        node->setScaleX(value.x);
        node->setScaleY(value.y);
    } else if (name == "rotation") {
        node->setRotation(value.x);
    } else if (name == "visible") {
        node->setVisible(value.flag);
    } else if (name == "displayFrame") {
        auto* sprite = dynamic_cast<Sprite*>(node);
        SpriteFrame* frame =
            sprite ? NodeLoader::resolveSpriteFrame(value.text, value.text2) : nullptr;
        // Without a sprite the frame is null too, so one test covers both; an unresolved frame
        // leaves the old picture.
        if (frame) sprite->setDisplayFrame(frame);
    } else if (auto* colored = dynamic_cast<ColorNode*>(node)) {
        // Only opacity and color get this far, since isKnownProperty lets no other name through.
        if (name == "opacity") {
            colored->setOpacity(value.byte);
        } else {
            colored->setColor(value.color3);
        }
    }
}

PropertyValue KeyframeAction::currentValue(const Node* node, const std::string& name,
                                           PropertyType type) {
    PropertyValue value(type);
    if (!node) return value;
    if (name == "position") {
        value.x = node->getPositionX();
        value.y = node->getPositionY();
    } else if (name == "scale") {
        value.x = node->getScaleX();
        value.y = node->getScaleY();
    } else if (name == "rotation") {
        value.x = node->getRotation();
    } else if (name == "visible") {
        value.flag = node->isVisible();
    } else if (auto* colored = dynamic_cast<const ColorNode*>(node)) {
        // Both fields are filled; later code uses just the one that fits the type.
        value.byte = colored->getOpacity();
        value.color3 = colored->getColor();
    }
    return value;
}

PropertyValue KeyframeAction::interpolate(const PropertyValue& from, const PropertyValue& to,
                                          float t) {
    // Returns the end value itself, so that rounding in lerp cannot leave the property slightly
    // off at the keyframe.
    if (t >= 1) return to;
    PropertyValue value = from;
    switch (to.type) {
        case PropertyType::Position:
        case PropertyType::Point:
        case PropertyType::Size:
        case PropertyType::ScaleLock:
        case PropertyType::FloatVar:
            value.x = lerp(from.x, to.x, t);
            value.y = lerp(from.y, to.y, t);
            break;
        case PropertyType::Float:
        case PropertyType::Degrees:
            value.x = lerp(from.x, to.x, t);
            break;
        case PropertyType::Byte:
            value.byte = lerpByte(from.byte, to.byte, t);
            break;
        case PropertyType::Color3:
            value.color3 = Color3B(lerpByte(from.color3.r, to.color3.r, t),
                                   lerpByte(from.color3.g, to.color3.g, t),
                                   lerpByte(from.color3.b, to.color3.b, t));
            break;
        default:
            // Values that do not tween keep the start value until the end.
            break;
    }
    return value;
}

void KeyframeAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Read when the action starts, not when it is made, so changes to the node in between count.
    // The base call comes first.
    if (fromCurrent_) from_ = currentValue(target, name_, to_.type);
}

namespace {

bool tweens(PropertyType type) {
    switch (type) {
        case PropertyType::Check:
        case PropertyType::SpriteFrame:
            return false;
        default:
            return true;
    }
}

}  // namespace

void KeyframeAction::update(float t) {
    if (!target_) return;
    // A flag or a frame holds the leaving keyframe's value (set when it was reached) and
    // changes at the end.
    if (!tweens(to_.type) && t < 1) return;
    // Easing In with rate 2 turns t = 0.5 into 0.25, so a position x going from 0 to 100 is set to
    // 25. Instant easing gives 0 until t reaches 1, so the start value is written until then.
    applyValue(target_, name_,
               interpolate(from_, to_, t >= 1 ? 1 : Keyframe::ease(easing_, rate_, t)));
}

Action* KeyframeAction::copyWithZone() const {
    KeyframeAction* copy = create(duration_, name_, from_, to_, easing_, rate_);
    // The create call does not take this flag; without it a copy would start from the stored value
    // instead of its own target's.
    copy->fromCurrent_ = fromCurrent_;
    return copy;
}

}  // namespace engine
