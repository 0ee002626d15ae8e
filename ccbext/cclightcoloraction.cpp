/*
 * Interpolates a sprite's light colour component by component, from the colour read at the start
 * to the one given at creation.
 */
#include "ccbext/cclightcoloraction.h"

#include <cstdint>

#include "ccbext/ccspriteextend.h"

CCLightColorAction* CCLightColorAction::create(float duration, const engine::Color3B& color) {
    auto* action = new CCLightColorAction;
    action->initWithDuration(duration, color);
    action->autorelease();
    return action;
}

bool CCLightColorAction::initWithDuration(float duration, const engine::Color3B& color) {
    to_ = color;
    return engine::IntervalAction::initWithDuration(duration);
}

void CCLightColorAction::startWithTarget(engine::Node* target) {
    engine::IntervalAction::startWithTarget(target);
    if (auto* sprite = dynamic_cast<CCSpriteExtend*>(target)) from_ = sprite->getLightColor();
}

namespace {

// The difference is taken as a signed int, so falling components work: 200 to 100 at 0.25 gives
// 175. The fraction is cut, so 10 to 15 at 0.5 gives 12. Expects t within 0 to 1.
uint8_t between(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(static_cast<int>(from + (to - from) * t));
}

}  // namespace

void CCLightColorAction::update(float t) {
    auto* sprite = dynamic_cast<CCSpriteExtend*>(target_);
    if (!sprite) return;
    sprite->setLightColor(engine::Color3B(between(from_.r, to_.r, t), between(from_.g, to_.g, t),
                                          between(from_.b, to_.b, t)));
}

engine::Action* CCLightColorAction::copyWithZone() const {
    // The copy takes its start colour from its own target.
    return create(duration_, to_);
}
