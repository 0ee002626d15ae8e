// Scales a node to given x and y scales over a duration. Game thread only.
#pragma once

#include "engine/actions/intervalaction.h"

namespace engine {

class ScaleTo : public IntervalAction {
public:
    // Autoreleased.
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    const char* getClassName() const override { return "ScaleTo"; }
    // The duration-only form stays callable beside the full one.
    using IntervalAction::initWithDuration;
    bool initWithDuration(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    // At t = 1 the node has exactly the end scales.
    void update(float t) override;
    Action* copyWithZone() const override;

protected:
    float endX_ = 1;
    float endY_ = 1;
    float startX_ = 1;
    float startY_ = 1;
};

}  // namespace engine
