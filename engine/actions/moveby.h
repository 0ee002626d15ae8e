// Moves a node by a vector over a duration; reversible. Game thread only.
#pragma once

#include "engine/actions/intervalaction.h"
#include "engine/base/geometry.h"

namespace engine {

class MoveBy : public IntervalAction {
public:
    // Autoreleased.
    static MoveBy* create(float duration, const Point& delta);
    const char* getClassName() const override { return "MoveBy"; }
    // The duration-only form stays callable beside the full one.
    using IntervalAction::initWithDuration;
    bool initWithDuration(float duration, const Point& delta);

    void startWithTarget(Node* target) override;
    // At t = 1 the node stands exactly at its start plus the vector.
    void update(float t) override;
    Action* copyWithZone() const override;
    // A move by the opposite vector.
    Action* reverse() const override;

protected:
    Point delta_;
    Point start_;
    Point end_;
};

}  // namespace engine
