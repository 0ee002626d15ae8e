// Runs an action a given number of times in a row; each run ends with its progress at
// exactly 1 before the next starts. Zero times ends at once. Game thread only.
#pragma once

#include "engine/actions/sequence.h"

namespace engine {

class Repeat : public Sequence {
public:
    // Autoreleased; null with a log line for a null or never-ending action.
    static Repeat* create(Action* action, unsigned int times);
    const char* getClassName() const override { return "Repeat"; }
    Action* copyWithZone() const override;
    Action* reverse() const override;

private:
    unsigned int times_ = 0;
};

}  // namespace engine
