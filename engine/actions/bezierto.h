// Moves a node along a cubic Bezier curve from where it stands, through the pull of two
// control points, to an end point (all in the parent's space). Game thread only.
#pragma once

#include "engine/actions/intervalaction.h"
#include "engine/base/geometry.h"

namespace engine {

class BezierTo : public IntervalAction {
public:
    // Autoreleased.
    static BezierTo* create(float duration, const Point& control1, const Point& control2,
                            const Point& end);
    const char* getClassName() const override { return "BezierTo"; }
    // The duration-only form stays callable beside the full one.
    using IntervalAction::initWithDuration;
    bool initWithDuration(float duration, const Point& control1, const Point& control2,
                          const Point& end);

    void startWithTarget(Node* target) override;
    // At t = 1 the node stands exactly at the end point.
    void update(float t) override;
    Action* copyWithZone() const override;

private:
    Point control1_;
    Point control2_;
    Point end_;
    Point start_;
};

}  // namespace engine
