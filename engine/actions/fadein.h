// Raises a colour node's opacity from 0 to 255 over a duration; other nodes are left alone.
// Its reverse is a fade out. Game thread only.
#pragma once

#include "engine/actions/intervalaction.h"

namespace engine {

class FadeIn : public IntervalAction {
public:
    // Autoreleased.
    static FadeIn* create(float duration);
    const char* getClassName() const override { return "FadeIn"; }
    // Opacity 255 × t, cut to a whole number.
    void update(float t) override;
    Action* copyWithZone() const override;
    Action* reverse() const override;
};

}  // namespace engine
