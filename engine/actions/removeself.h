// Takes the node it runs on out of its parent, with cleanup by default (which also stops
// the action that holds it). Game thread only.
#pragma once

#include "engine/actions/instantaction.h"

namespace engine {

class RemoveSelf : public InstantAction {
public:
    // Autoreleased.
    static RemoveSelf* create(bool cleanup = true);
    const char* getClassName() const override { return "RemoveSelf"; }
    void update(float t) override;
    Action* copyWithZone() const override;

private:
    bool cleanup_ = true;
};

}  // namespace engine
