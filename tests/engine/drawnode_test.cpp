/*
 * Renders line segments through a draw node in an offscreen scene and reads single pixels back to
 * judge the result. Each test sets the frame size first, then builds the scene, draws a frame and
 * samples points inside and outside the expected shape.
 */
#include "engine/render/drawnode.h"

#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "engine/scene/scene.h"

namespace {

using engine::Color4F;
using engine::Point;
using enginetest::DrawingTest;
using enginetest::looksLike;

class DrawNodeTest : public DrawingTest {};

TEST_F(DrawNodeTest, SegmentIsTwiceItsRadiusWideWithRoundEnds) {
    useFrame(64, 64, 64, 64);
    engine::Scene* scene = engine::Scene::create();
    engine::DrawNode* node = engine::DrawNode::create();
    node->setPosition(10, 20);
    node->drawSegment(Point(0, 0), Point(30, 0), 2, Color4F(1, 0, 0, 1));
    scene->addChild(node);
    drawFrame(scene);
    // World y 18..22 from x 8 (the round end) to x 42.
    EXPECT_TRUE(looksLike(pixelAt(25, 20), 255, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(25, 18), 255, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(25, 21), 255, 0, 0));
    // Row 22 lies just past the upper edge: centre 20 plus radius 2 gives 22, so 21 is the last
    // filled row.
    EXPECT_TRUE(looksLike(pixelAt(25, 22), 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(25, 17), 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(8, 19), 255, 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(41, 20), 255, 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(43, 20), 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(8, 22), 0, 0, 0));

    node->clear();
    // The node stays in the scene, so a black pixel here shows that its geometry is gone.
    drawFrame(scene);
    EXPECT_TRUE(looksLike(pixelAt(25, 20), 0, 0, 0));
}

TEST_F(DrawNodeTest, HalfTransparentSegmentBlendsAndABadRadiusDrawsNothing) {
    useFrame(32, 32, 32, 32);
    engine::Scene* scene = engine::Scene::create();
    engine::DrawNode* node = engine::DrawNode::create();
    node->drawSegment(Point(0, 10), Point(30, 10), 3, Color4F(0, 1, 0, 0.5f));
    node->drawSegment(Point(0, 20), Point(30, 20), 0, Color4F(1, 1, 1, 1));
    scene->addChild(node);
    drawFrame(scene);
    // Half of full green over black is 0.5 * 255 = 127.5, hence 128.
    EXPECT_TRUE(looksLike(pixelAt(15, 10), 0, 128, 0));
    EXPECT_TRUE(looksLike(pixelAt(15, 20), 0, 0, 0));
}

}  // namespace
