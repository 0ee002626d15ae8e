// The scissor box: its state on any backend, and the pixels it cuts on the GL one.
#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "engine/render/nullrenderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/colorlayer.h"
#include "engine/scene/scene.h"

namespace {

using engine::Color4B;
using engine::Rect;
using enginetest::DrawingTest;
using enginetest::looksLike;

TEST(ScissorState, SetQueryAndReadTheBox) {
    engine::NullRenderer renderer;
    EXPECT_FALSE(renderer.isScissorEnabled());
    EXPECT_EQ(renderer.getScissorRect(), Rect());
    renderer.setScissorInPoints(10, 20, 30, 40);
    EXPECT_TRUE(renderer.isScissorEnabled());
    EXPECT_EQ(renderer.getScissorRect(), Rect(10, 20, 30, 40));
    renderer.setScissorInPoints(1, 2, 3, 4);
    EXPECT_EQ(renderer.getScissorRect(), Rect(1, 2, 3, 4));
    renderer.disableScissor();
    EXPECT_FALSE(renderer.isScissorEnabled());
    EXPECT_EQ(renderer.getScissorRect(), Rect());
}

TEST(ScissorState, NestedBoxesCutEachOtherAndComeBackInOrder) {
    engine::NullRenderer renderer;
    renderer.pushScissorInPoints(Rect(0, 0, 100, 100));
    EXPECT_EQ(renderer.getScissorRect(), Rect(0, 0, 100, 100));
    renderer.pushScissorInPoints(Rect(50, 60, 100, 100));
    EXPECT_EQ(renderer.getScissorRect(), Rect(50, 60, 50, 40));
    // A box that misses the one in force clips everything.
    renderer.pushScissorInPoints(Rect(0, 0, 10, 10));
    EXPECT_TRUE(renderer.isScissorEnabled());
    EXPECT_EQ(renderer.getScissorRect().size, engine::Size(0, 0));
    renderer.popScissor();
    EXPECT_EQ(renderer.getScissorRect(), Rect(50, 60, 50, 40));
    renderer.popScissor();
    EXPECT_EQ(renderer.getScissorRect(), Rect(0, 0, 100, 100));
    renderer.popScissor();
    EXPECT_FALSE(renderer.isScissorEnabled());
    // One pop too many changes nothing.
    renderer.popScissor();
    EXPECT_FALSE(renderer.isScissorEnabled());
}

TEST(ScissorState, AFrameStartsUnclipped) {
    engine::NullRenderer renderer;
    renderer.pushScissorInPoints(Rect(0, 0, 10, 10));
    renderer.beginFrame();
    EXPECT_FALSE(renderer.isScissorEnabled());
    renderer.popScissor();
    EXPECT_FALSE(renderer.isScissorEnabled());
}

// A node that clips its children to a box in world points, nesting as a clipping view does.
class ClipNode : public engine::Node {
public:
    static ClipNode* make(const Rect& box) {
        auto* node = new ClipNode;
        node->box_ = box;
        node->init();
        node->autorelease();
        return node;
    }
    void visit(engine::Renderer* renderer, const engine::AffineTransform& parent) override {
        renderer->pushScissorInPoints(box_);
        Node::visit(renderer, parent);
        renderer->popScissor();
    }

private:
    Rect box_;
};

class ScissorDrawingTest : public DrawingTest {};

TEST_F(ScissorDrawingTest, DrawingIsCutAtTheBoxInPoints) {
    // Two pixels a point: the box of points 5..15 x 10..20 is pixels 10..30 x 20..40.
    useFrame(64, 64, 32, 32);
    engine::Scene* scene = engine::Scene::create();
    ClipNode* clip = ClipNode::make(Rect(5, 10, 10, 10));
    clip->addChild(engine::ColorLayer::create(Color4B(255, 0, 0, 255)));
    scene->addChild(clip);
    drawFrame(scene);
    EXPECT_TRUE(looksLike(pixelAt(10, 20), 255, 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(29, 39), 255, 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(9, 30), 0, 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(30, 30), 0, 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(20, 19), 0, 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(20, 40), 0, 0, 0, 0));
}

TEST_F(ScissorDrawingTest, BoxesInsideBoxesClipToTheirOverlapAndDrawingAroundThemIsWhole) {
    useFrame(40, 40, 40, 40);
    engine::Scene* scene = engine::Scene::create();
    // Batched with the layers below if the box change did not flush it: drawn before.
    scene->addChild(engine::ColorLayer::create(Color4B(0, 0, 255, 255)));
    ClipNode* outer = ClipNode::make(Rect(0, 0, 20, 40));
    ClipNode* inner = ClipNode::make(Rect(10, 0, 30, 20));
    inner->addChild(engine::ColorLayer::create(Color4B(255, 0, 0, 255)));
    outer->addChild(inner);
    // A sibling after the inner box is clipped by the outer one only.
    engine::ColorLayer* afterInner = engine::ColorLayer::create(Color4B(0, 255, 0, 255), 40, 5);
    afterInner->setPosition(0, 30);
    outer->addChild(afterInner);
    scene->addChild(outer);
    // After both boxes, nothing clips.
    engine::ColorLayer* after = engine::ColorLayer::create(Color4B(255, 255, 255, 255), 40, 3);
    after->setPosition(0, 36);
    scene->addChild(after);
    drawFrame(scene);

    // Red only where both boxes agree: 10..20 x 0..20.
    EXPECT_TRUE(looksLike(pixelAt(15, 10), 255, 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(5, 10), 0, 0, 255, 0));
    EXPECT_TRUE(looksLike(pixelAt(25, 10), 0, 0, 255, 0));
    EXPECT_TRUE(looksLike(pixelAt(15, 25), 0, 0, 255, 0));
    // Green cut at x 20 by the outer box.
    EXPECT_TRUE(looksLike(pixelAt(5, 32), 0, 255, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(25, 32), 0, 0, 255, 0));
    // White across the whole width.
    EXPECT_TRUE(looksLike(pixelAt(0, 37), 255, 255, 255, 0));
    EXPECT_TRUE(looksLike(pixelAt(39, 37), 255, 255, 255, 0));
    EXPECT_EQ(renderer()->getDrawCallsLastFrame(), 4);
}

TEST_F(ScissorDrawingTest, TheBoxFollowsTheLetterBox) {
    // Bars of 20 pixels left and right; the design's point (0, 0) is pixel (20, 0).
    useFrame(80, 40, 40, 40);
    engine::Scene* scene = engine::Scene::create();
    ClipNode* clip = ClipNode::make(Rect(0, 0, 10, 10));
    clip->addChild(engine::ColorLayer::create(Color4B(255, 0, 0, 255)));
    scene->addChild(clip);
    drawFrame(scene);
    EXPECT_TRUE(looksLike(pixelAt(20, 0), 255, 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(29, 9), 255, 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(19, 5), 0, 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(30, 5), 0, 0, 0, 0));
}

}  // namespace
