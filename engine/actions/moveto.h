// Moves a node to a position over a duration: a move by the distance from where the node
// stands when it starts. Game thread only.
#pragma once

#include "engine/actions/moveby.h"

namespace engine {

class MoveTo : public MoveBy {
public:
    // Autoreleased.
    static MoveTo* create(float duration, const Point& position);
    const char* getClassName() const override { return "MoveTo"; }
    // The duration-only form stays callable beside the full one.
    using IntervalAction::initWithDuration;
    bool initWithDuration(float duration, const Point& position);

    // At t = 1 the node stands exactly at the position.
    void startWithTarget(Node* target) override;
    Action* copyWithZone() const override;
    Action* reverse() const override { return noReverse(); }

private:
    Point position_;
};

}  // namespace engine
