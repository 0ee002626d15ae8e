/*
 * Builds a cubic Bezier move wrapped in an ease-in action and, for callers that want it started at
 * once, runs that same action on a node.
 */
#include "screens/common/bezierrun.h"

#include "engine/actions/bezierto.h"
#include "engine/actions/easeaction.h"
#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace bezierrun {

namespace {
constexpr float kEaseRate = 1;
}

engine::Action* bezierEaseTo(float duration, const engine::Point& control1,
                             const engine::Point& control2, const engine::Point& end) {
    engine::BezierTo* move = engine::BezierTo::create(duration, control1, control2, end);
    return engine::EaseAction::createIn(move, kEaseRate);
}

engine::Action* nodeRunBezierTo(engine::Node* node, float duration, const engine::Point& control1,
                                const engine::Point& control2, const engine::Point& end) {
    // The check comes before the action is built, so a null node leaves no unused action behind.
    if (!node) return nullptr;
    return node->runAction(bezierEaseTo(duration, control1, control2, end));
}

}  // namespace bezierrun
