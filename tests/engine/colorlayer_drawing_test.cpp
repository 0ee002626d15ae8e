// A colour layer's pixels at the design resolution, and where "show all" puts the bars.
#include <gtest/gtest.h>

#include <string>

#include "drawing_fixture.h"
#include "engine/scene/colorlayer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace {

using engine::Color4B;
using enginetest::DrawingTest;
using enginetest::looksLike;

class ColorLayerDrawingTest : public DrawingTest {};

TEST_F(ColorLayerDrawingTest, RedLayerCoversExactlyItsRectangleAtTheDesignResolution) {
    // Twice the design size: every design point is 2 x 2 pixels.
    useFrame(100, 80, 50, 40);
    engine::Scene* scene = engine::Scene::create();
    engine::ColorLayer* layer = engine::ColorLayer::create(Color4B(255, 0, 0, 255), 20, 15);
    layer->setPosition(10, 5);
    scene->addChild(layer);
    drawFrame(scene);

    // The layer spans points 10..30 x 5..20, pixels 20..60 x 10..40.
    EXPECT_TRUE(looksLike(pixelAt(20, 10), 255, 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(59, 39), 255, 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(40, 25), 255, 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(19, 25), 0, 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(60, 25), 0, 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(40, 9), 0, 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(40, 40), 0, 0, 0, 0));
}

TEST_F(ColorLayerDrawingTest, OpacityAndBlendMixWithWhatLiesBelow) {
    useFrame(40, 40, 40, 40);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create(Color4B(0, 0, 255, 255)));
    // Half-transparent red over blue, plain alpha blending.
    scene->addChild(engine::ColorLayer::create(Color4B(255, 0, 0, 128), 20, 40));
    drawFrame(scene);
    EXPECT_TRUE(looksLike(pixelAt(10, 20), 128, 0, 127));
    EXPECT_TRUE(looksLike(pixelAt(30, 20), 0, 0, 255, 0));
}

struct LetterBox {
    int frameW;
    int frameH;
    // The design area in frame pixels.
    int x;
    int y;
    int width;
    int height;
};

class ShowAllTest : public DrawingTest, public ::testing::WithParamInterface<LetterBox> {};

TEST_P(ShowAllTest, BarsLieOutsideTheScaledDesignArea) {
    const LetterBox& box = GetParam();
    useFrame(box.frameW, box.frameH, 40, 60);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create(Color4B(255, 255, 255, 255)));
    drawFrame(scene);

    engine::Rect viewport = director()->getViewportRect();
    EXPECT_FLOAT_EQ(viewport.origin.x, static_cast<float>(box.x));
    EXPECT_FLOAT_EQ(viewport.origin.y, static_cast<float>(box.y));
    int midX = box.x + box.width / 2;
    int midY = box.y + box.height / 2;
    // The design area's edges are white, the pixels next to them (the bars) black.
    EXPECT_TRUE(looksLike(pixelAt(box.x, midY), 255, 255, 255, 0));
    EXPECT_TRUE(looksLike(pixelAt(box.x + box.width - 1, midY), 255, 255, 255, 0));
    EXPECT_TRUE(looksLike(pixelAt(midX, box.y), 255, 255, 255, 0));
    EXPECT_TRUE(looksLike(pixelAt(midX, box.y + box.height - 1), 255, 255, 255, 0));
    if (box.x > 0) {
        EXPECT_TRUE(looksLike(pixelAt(box.x - 1, midY), 0, 0, 0, 0));
        EXPECT_TRUE(looksLike(pixelAt(box.x + box.width, midY), 0, 0, 0, 0));
        EXPECT_TRUE(looksLike(pixelAt(0, midY), 0, 0, 0, 0));
    }
    if (box.y > 0) {
        EXPECT_TRUE(looksLike(pixelAt(midX, box.y - 1), 0, 0, 0, 0));
        EXPECT_TRUE(looksLike(pixelAt(midX, box.y + box.height), 0, 0, 0, 0));
        EXPECT_TRUE(looksLike(pixelAt(midX, 0), 0, 0, 0, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, ShowAllTest,
                         ::testing::Values(
                             // Wider than the design: bars left and right (scale 1).
                             LetterBox{100, 60, 30, 0, 40, 60},
                             // Taller: bars above and below (scale 2).
                             LetterBox{80, 160, 0, 20, 80, 120},
                             // The design's own shape: no bars (scale 1.5).
                             LetterBox{60, 90, 0, 0, 60, 90}),
                         [](const ::testing::TestParamInfo<LetterBox>& info) {
                             return "Frame" + std::to_string(info.param.frameW) + "x" +
                                    std::to_string(info.param.frameH);
                         });

TEST_F(ColorLayerDrawingTest, TouchPointsLandWhereTheLayerIsDrawn) {
    useFrame(100, 60, 40, 60);
    engine::Point world = director()->convertToGL(engine::Point(30, 59));
    EXPECT_FLOAT_EQ(world.x, 0);
    EXPECT_FLOAT_EQ(world.y, 1);
}

}  // namespace
