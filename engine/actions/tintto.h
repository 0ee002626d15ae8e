// Changes a colour node's colour to a given one over a duration; other nodes are left
// alone. Game thread only.
#pragma once

#include "engine/actions/intervalaction.h"
#include "engine/base/color.h"

namespace engine {

class TintTo : public IntervalAction {
public:
    // Autoreleased.
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    const char* getClassName() const override { return "TintTo"; }
    // The duration-only form stays callable beside the full one.
    using IntervalAction::initWithDuration;
    bool initWithDuration(float duration, const Color3B& color);

    void startWithTarget(Node* target) override;
    // Each component is start + (end - start) × t, cut to a whole number; t = 1 gives
    // exactly the end colour.
    void update(float t) override;
    Action* copyWithZone() const override;

private:
    Color3B end_;
    Color3B start_;
};

}  // namespace engine
