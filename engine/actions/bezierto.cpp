/*
 * Places the node on a cubic curve computed afresh from the progress at each update. The start
 * point is read when the action starts, not when it is created, so a copy begins wherever its own
 * node stands.
 */
#include "engine/actions/bezierto.h"

#include "engine/scene/node.h"

namespace engine {

BezierTo* BezierTo::create(float duration, const Point& control1, const Point& control2,
                           const Point& end) {
    auto* action = new BezierTo;
    action->initWithDuration(duration, control1, control2, end);
    action->autorelease();
    return action;
}

bool BezierTo::initWithDuration(float duration, const Point& control1, const Point& control2,
                                const Point& end) {
    IntervalAction::initWithDuration(duration);
    control1_ = control1;
    control2_ = control2;
    end_ = end;
    return true;
}

void BezierTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
}

void BezierTo::update(float t) {
    if (!target_) return;
    if (t == 1) {
        target_->setPosition(end_);
        return;
    }
    // The four weights always add up to 1, apart from rounding. At t = 0.5 they are 0.125, 0.375,
    // 0.375 and 0.125, so the control points pull hardest in the middle.
    float u = 1 - t;
    float a = u * u * u;
    float b = 3 * u * u * t;
    float c = 3 * u * t * t;
    float d = t * t * t;
    target_->setPosition(start_ * a + control1_ * b + control2_ * c + end_ * d);
}

Action* BezierTo::copyWithZone() const {
    return create(duration_, control1_, control2_, end_);
}

}  // namespace engine
