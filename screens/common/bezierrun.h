// Moves a node along a cubic Bezier curve inside an ease-in of rate 1 (t to the power 1, so
// the pace along the curve is the curve's own): the flight of a star, a coin or an icon from
// where it stands into a button. Game thread only.
#pragma once

namespace engine {
class Action;
class Node;
class Point;
}  // namespace engine

namespace bezierrun {

// The move itself, not yet run, for a sequence: from wherever its node stands, through the
// pull of the two control points, to `end` in `duration` seconds, eased in at rate 1.
engine::Action* bezierEaseTo(float duration, const engine::Point& control1,
                             const engine::Point& control2, const engine::Point& end);

// Runs the move on the node from its position, through the pull of the two control points,
// to `end` (all in the parent's space) in `duration` seconds; the running action, or null
// (nothing run) for a null node.
engine::Action* nodeRunBezierTo(engine::Node* node, float duration, const engine::Point& control1,
                                const engine::Point& control2, const engine::Point& end);

}  // namespace bezierrun
