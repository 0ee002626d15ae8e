// Waits for a duration and changes nothing; the gap in a sequence. Game thread only.
#pragma once

#include "engine/actions/intervalaction.h"

namespace engine {

class DelayTime : public IntervalAction {
public:
    // Autoreleased.
    static DelayTime* create(float duration);
    const char* getClassName() const override { return "DelayTime"; }
    Action* copyWithZone() const override;
    Action* reverse() const override { return copyWithZone(); }
};

}  // namespace engine
