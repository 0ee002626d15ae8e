// Moves the light colour of a lit sprite (CCSpriteExtend) from the one it has when the
// action starts to the end colour; on any other node it does nothing. Game thread only.
#pragma once

#include "engine/actions/intervalaction.h"
#include "engine/base/color.h"

class CCLightColorAction : public engine::IntervalAction {
public:
    // Autoreleased.
    static CCLightColorAction* create(float duration, const engine::Color3B& color);
    const char* getClassName() const override { return "CCLightColorAction"; }
    bool initWithDuration(float duration, const engine::Color3B& color);
    void startWithTarget(engine::Node* target) override;
    // Each component start + (end − start) × t, cut to a whole number.
    void update(float t) override;
    engine::Action* copyWithZone() const override;

private:
    using engine::IntervalAction::initWithDuration;

    engine::Color3B from_;
    engine::Color3B to_;
};
