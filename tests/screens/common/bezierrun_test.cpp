// nodeRunBezierTo: the node runs along the cubic curve through its two control points at the
// curve's own pace (an ease-in of rate 1), ending exactly on the end point. The expected places
// are the cubic Bezier formula worked by hand for start (0, 0), controls (0, 0) and (100, 200),
// end (200, 0): B(t) = 3(1 − t)t² · (100, 200) + t³ · (200, 0).
#include "screens/common/bezierrun.h"

#include <gtest/gtest.h>

#include "engine/actions/easeaction.h"
#include "engine/actions/intervalaction.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace {

TEST(BezierRun, TheNodeFollowsTheCurveAtItsOwnPaceToTheEnd) {
    engine::Node* node = engine::Node::create();
    node->retain();
    node->setPosition(engine::Point(0, 0));
    engine::Action* action = bezierrun::nodeRunBezierTo(
        node, 1.0f, engine::Point(0, 0), engine::Point(100, 200), engine::Point(200, 0));
    auto* ease = dynamic_cast<engine::EaseAction*>(action);
    ASSERT_NE(ease, nullptr);
    EXPECT_FLOAT_EQ(ease->getDuration(), 1.0f);
    struct Case {
        float t;
        float x, y;
    } cases[] = {{0, 0, 0}, {0.25f, 17.1875f, 28.125f}, {0.5f, 62.5f, 75}, {1, 200, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        ease->update(c.t);
        EXPECT_NEAR(node->getPosition().x, c.x, 1e-3);
        EXPECT_NEAR(node->getPosition().y, c.y, 1e-3);
    }
    node->stopAllActions();
    node->release();
    EXPECT_EQ(bezierrun::nodeRunBezierTo(nullptr, 1.0f, engine::Point(), engine::Point(),
                                         engine::Point()),
              nullptr);
    engine::AutoreleasePool::shared().drain();
}

}  // namespace
