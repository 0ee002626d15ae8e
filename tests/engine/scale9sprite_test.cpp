/*
 * Checks that a nine-slice sprite keeps its corners while its edges and centre stretch to the
 * preferred size. A small panel with a different colour in each corner makes every slice
 * recognisable in the pixels read back. The drawing tests wrap it in a sprite frame, set size,
 * anchor and position, draw one frame and probe near the slice borders; the others check reported
 * sizes, cap insets and creation.
 */
#include "engine/render/scale9sprite.h"

#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "engine/render/spriteframe.h"
#include "engine/render/texturecache.h"
#include "engine/scene/scene.h"

namespace {

using engine::Color4B;
using engine::Point;
using engine::Rect;
using engine::Scale9Sprite;
using engine::Size;
using enginetest::DrawingTest;
using enginetest::looksLike;
using enginetest::Picture;

// 9 x 9 pixels in 3 x 3 slices: four coloured corners, grey edges, a white centre.
Picture panel() {
    // Grey covers everything first and the squares are painted over it, so the fill must come
    // first. Rows count from the top here: the square at (0, 0) shows up as the top-left corner on
    // screen.
    Picture picture(9, 9, Color4B(128, 128, 128, 255));
    picture.fillRect(3, 3, 3, 3, Color4B(255, 255, 255, 255));
    picture.fillRect(0, 0, 3, 3, Color4B(255, 0, 0, 255));
    picture.fillRect(6, 0, 3, 3, Color4B(0, 255, 0, 255));
    picture.fillRect(0, 6, 3, 3, Color4B(0, 0, 255, 255));
    picture.fillRect(6, 6, 3, 3, Color4B(255, 255, 0, 255));
    return picture;
}

class Scale9SpriteTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        useFrame(64, 64, 64, 64);
        scene = engine::Scene::create();
    }
    engine::Scene* scene = nullptr;
};

TEST_F(Scale9SpriteTest, StretchedItKeepsItsCornersAndStretchesTheRest) {
    engine::SpriteFrame* frame = engine::SpriteFrame::create("", Rect(0, 0, 9, 9));
    frame->setTexture(panel().texture());
    // No cap insets are given, and the 9 x 9 frame is cut into equal thirds of 3 pixels.
    Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getOriginalSize(), Size(9, 9));
    EXPECT_EQ(sprite->getPreferredSize(), Size(9, 9));
    sprite->setPreferredSize(Size(40, 20));
    // With the anchor at the lower-left corner, the position is where the box starts.
    sprite->setAnchorPoint(Point(0, 0));
    sprite->setPosition(10, 10);
    scene->addChild(sprite);
    drawFrame(scene);

    EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
    // Corners stay 3 x 3 pixels: box 10..50 x 10..30.
    EXPECT_TRUE(looksLike(pixelAt(11, 28), 255, 0, 0));
    // The right corners cover x 47..50 and the top ones y 27..30, so (48, 28) falls in the green
    // one.
    EXPECT_TRUE(looksLike(pixelAt(48, 28), 0, 255, 0));
    EXPECT_TRUE(looksLike(pixelAt(11, 11), 0, 0, 255));
    EXPECT_TRUE(looksLike(pixelAt(48, 11), 255, 255, 0));
    // Just inside a corner's edge the corner colour still holds; past it, the edge.
    EXPECT_TRUE(looksLike(pixelAt(12, 27), 255, 0, 0, 20));
    EXPECT_TRUE(looksLike(pixelAt(20, 28), 128, 128, 128));
    EXPECT_TRUE(looksLike(pixelAt(11, 20), 128, 128, 128));
    // The centre stretches both ways.
    EXPECT_TRUE(looksLike(pixelAt(30, 20), 255, 255, 255));
    // The centre covers x 13..47 and y 13..27, far more than its 3 x 3 source pixels.
    EXPECT_TRUE(looksLike(pixelAt(20, 18), 255, 255, 255));
    EXPECT_TRUE(looksLike(pixelAt(9, 20), 0, 0, 0, 0));
    // Box ranges exclude their upper end: 50 is the first column outside, just as 9 is the last
    // one before it.
    EXPECT_TRUE(looksLike(pixelAt(50, 20), 0, 0, 0, 0));
}

TEST_F(Scale9SpriteTest, SmallerThanItsCornersTheCornersShrink) {
    engine::SpriteFrame* frame = engine::SpriteFrame::create("", Rect(0, 0, 9, 9));
    frame->setTexture(panel().texture());
    Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrame(frame);
    // Two corners of 3 pixels need 6 each way but get 4. The outermost pixels must still show
    // their own corner's colour, with a wide tolerance for the scaling, and nothing may spill over
    // to column 14.
    sprite->setPreferredSize(Size(4, 4));
    sprite->setAnchorPoint(Point(0, 0));
    sprite->setPosition(10, 10);
    scene->addChild(sprite);
    drawFrame(scene);
    EXPECT_TRUE(looksLike(pixelAt(10, 13), 255, 0, 0, 40));
    EXPECT_TRUE(looksLike(pixelAt(13, 10), 255, 255, 0, 40));
    EXPECT_TRUE(looksLike(pixelAt(14, 12), 0, 0, 0, 0));
}

TEST_F(Scale9SpriteTest, TrimmedFrameReportsItsUntrimmedSize) {
    engine::SpriteFrame* frame =
        engine::SpriteFrame::create("", Rect(0, 0, 9, 9), false, Point(1, 0), Size(13, 11));
    frame->setTexture(panel().texture());
    Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrame(frame, Rect(2, 2, 5, 5));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getOriginalSize(), Size(13, 11));
    EXPECT_EQ(sprite->getPreferredSize(), Size(13, 11));
    // The insets read back exactly as passed, not shifted or grown by the trimmed margin.
    EXPECT_EQ(sprite->getCapInsets(), Rect(2, 2, 5, 5));
}

TEST_F(Scale9SpriteTest, FromAFileThroughTheTextureCache) {
    // Puts the image into the cache under this path, so create finds it there without a file on
    // disk.
    engine::TextureCache::getInstance()->addImage(panel().image(), "panels/panel.png");
    Scale9Sprite* sprite = Scale9Sprite::create("panels/panel.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getOriginalSize(), Size(9, 9));
    EXPECT_EQ(Scale9Sprite::create("no/such/panel.png"), nullptr);
    // A missing file and a null frame both give a null sprite instead of an empty one.
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrame(nullptr), nullptr);
}

}  // namespace
