// Moves the colour level of a lit sprite (CCSpriteExtend) from the one it has when the
// action starts to the end level; on any other node it does nothing. Game thread only.
#pragma once

#include "engine/actions/intervalaction.h"

class CCColorLevelAction : public engine::IntervalAction {
public:
    // Autoreleased.
    static CCColorLevelAction* create(float duration, float level);
    const char* getClassName() const override { return "CCColorLevelAction"; }
    bool initWithDuration(float duration, float level);
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    engine::Action* copyWithZone() const override;

private:
    using engine::IntervalAction::initWithDuration;

    float from_ = 0;
    float to_ = 0;
};
