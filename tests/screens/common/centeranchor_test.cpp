// centerUIAnchorPoint: the anchor moves to the centre and the node stays where it was drawn.
#include "screens/common/centeranchor.h"

#include <gtest/gtest.h>

#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace {

TEST(CenterAnchor, TheAnchorGoesToTheCentreAndTheNodeStays) {
    struct Case {
        engine::Point anchor;
        engine::Point position;
        engine::Point expected;  // for a node of 100 x 40
    } cases[] = {
        {{0, 0}, {10, 20}, {60, 40}},
        {{1, 1}, {10, 20}, {-40, 0}},
        {{0.5f, 0.5f}, {10, 20}, {10, 20}},
        {{0, 1}, {0, 0}, {50, -20}},
    };
    for (const Case& c : cases) {
        engine::Node* node = engine::Node::create();
        node->retain();
        node->setContentSize(engine::Size(100, 40));
        node->setAnchorPoint(c.anchor);
        node->setPosition(c.position);
        centeranchor::centerUIAnchorPoint(node);
        EXPECT_FLOAT_EQ(node->getAnchorPoint().x, 0.5f);
        EXPECT_FLOAT_EQ(node->getAnchorPoint().y, 0.5f);
        EXPECT_FLOAT_EQ(node->getPosition().x, c.expected.x);
        EXPECT_FLOAT_EQ(node->getPosition().y, c.expected.y);
        node->release();
    }
    centeranchor::centerUIAnchorPoint(nullptr);  // nothing happens
    // The nodes were made autoreleased; nothing else drains the pool in this test.
    engine::AutoreleasePool::shared().drain();
}

}  // namespace
