/*
 * Blends the three colour components from the colour read at the start to the end colour. Both the
 * start and the update check the node's type, so a node without a colour passes through unchanged.
 */
#include "engine/actions/tintto.h"

#include "engine/scene/colornode.h"

namespace engine {

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    auto* action = new TintTo;
    action->initWithDuration(duration, Color3B(red, green, blue));
    action->autorelease();
    return action;
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    IntervalAction::initWithDuration(duration);
    end_ = color;
    return true;
}

void TintTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (auto* node = dynamic_cast<ColorNode*>(target)) start_ = node->getColor();
}

namespace {

uint8_t mix(uint8_t from, uint8_t to, float t) {
    // The difference is an int and may be negative: 200 to 100 at t = 0.25 gives 175. The limits
    // matter when t lies outside 0 to 1, as a float beyond the range of uint8_t has no defined
    // conversion: 200 to 250 at t = 1.2 would be 260.
    float value = from + (to - from) * t;
    if (value < 0) value = 0;
    if (value > 255) value = 255;
    return static_cast<uint8_t>(value);
}

}  // namespace

void TintTo::update(float t) {
    auto* node = dynamic_cast<ColorNode*>(target_);
    if (!node) return;
    if (t == 1) {
        node->setColor(end_);
        return;
    }
    node->setColor(
        Color3B(mix(start_.r, end_.r, t), mix(start_.g, end_.g, t), mix(start_.b, end_.b, t)));
}

Action* TintTo::copyWithZone() const {
    return create(duration_, end_.r, end_.g, end_.b);
}

}  // namespace engine
