// Sprites from files: a PNG fixture written by Python's Pillow through the texture cache,
// and frames of a sprite sheet (its picture written by ImageMagick, see data/drawing) by name.
#include <gtest/gtest.h>

#include <string>

#include "drawing_fixture.h"
#include "engine/render/scale9sprite.h"
#include "engine/render/sprite.h"
#include "engine/render/spriteframecache.h"
#include "engine/render/texturecache.h"
#include "engine/scene/scene.h"

namespace {

using engine::Point;
using engine::Size;
using engine::Sprite;
using enginetest::DrawingTest;
using enginetest::looksLike;

const std::string kImages = std::string(KESRA_TEST_DATA_DIR) + "/images/";
const std::string kSheet = std::string(KESRA_TEST_DATA_DIR) + "/drawing/sheet.plist";

class SpriteFileTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        useFrame(64, 64, 64, 64);
        scene = engine::Scene::create();
    }
    void TearDown() override {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        DrawingTest::TearDown();
    }
    engine::Scene* scene = nullptr;
};

TEST_F(SpriteFileTest, PNGSpriteAppearsAtItsPositionAnchorScaleAndRotation) {
    // rgba.png, 3 x 2, top row: red, green at alpha 128, transparent; bottom row: white,
    // (10, 20, 30) at alpha 64, (200, 100, 50).
    Sprite* sprite = Sprite::create(kImages + "rgba.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(3, 2));
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey(kImages + "rgba.png"),
              sprite->getTexture());
    // An odd scale puts pixel centres on texel centres, so filtering mixes nothing in.
    sprite->setAnchorPoint(Point(1, 0));
    sprite->setPosition(23, 4);
    sprite->setScale(5);  // 15 x 10 pixels, right edge at x 23: covers 8..23 x 4..14
    scene->addChild(sprite);

    Sprite* turned = Sprite::create(kImages + "rgba.png");
    turned->setPosition(44.5f, 40);
    turned->setScale(5);
    turned->setRotation(180);  // covers 37..52 x 35..45, upside down
    scene->addChild(turned);
    drawFrame(scene);

    EXPECT_TRUE(looksLike(pixelAt(10, 11), 255, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(15, 11), 0, 128, 0));
    EXPECT_TRUE(looksLike(pixelAt(20, 11), 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(10, 6), 255, 255, 255));
    EXPECT_TRUE(looksLike(pixelAt(15, 6), 3, 5, 8));
    EXPECT_TRUE(looksLike(pixelAt(20, 6), 200, 100, 50));
    EXPECT_TRUE(looksLike(pixelAt(7, 8), 0, 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(23, 8), 0, 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(15, 14), 0, 0, 0, 0));
    // Turned half round: red lands at the lower right, (200, 100, 50) at the upper left.
    EXPECT_TRUE(looksLike(pixelAt(49, 37), 255, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(39, 42), 200, 100, 50));
    EXPECT_TRUE(looksLike(pixelAt(39, 37), 0, 0, 0));
}

TEST_F(SpriteFileTest, SheetFramesByNameDrawUprightAndTrimmedRightWay) {
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet));
    Sprite* quarters = Sprite::createWithSpriteFrameName("quarters.png");
    ASSERT_NE(quarters, nullptr);
    quarters->setAnchorPoint(Point(0, 0));
    quarters->setPosition(4, 4);
    scene->addChild(quarters);
    Sprite* turned = Sprite::createWithSpriteFrameName("turned.png");
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->getContentSize(), Size(4, 2));
    EXPECT_EQ(turned->getTexture(), quarters->getTexture());
    turned->setAnchorPoint(Point(0, 0));
    turned->setPosition(20, 4);
    turned->setScale(5);  // covers 20..40 x 4..14
    scene->addChild(turned);
    drawFrame(scene);
    EXPECT_TRUE(looksLike(pixelAt(5, 10), 255, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(10, 10), 0, 255, 0));
    EXPECT_TRUE(looksLike(pixelAt(5, 5), 0, 0, 255));
    EXPECT_TRUE(looksLike(pixelAt(10, 5), 255, 255, 255));
    EXPECT_TRUE(looksLike(pixelAt(22, 11), 255, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(37, 11), 0, 255, 0));
    EXPECT_TRUE(looksLike(pixelAt(22, 6), 0, 0, 255));
    EXPECT_TRUE(looksLike(pixelAt(37, 6), 255, 255, 255));
    // One sheet, one draw call.
    EXPECT_EQ(renderer()->getDrawCallsLastFrame(), 1);
}

TEST_F(SpriteFileTest, NineSliceFromAFrameNameKeepsItsCorners) {
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet));
    engine::Scale9Sprite* panel = engine::Scale9Sprite::createWithSpriteFrameName("panel.png");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getOriginalSize(), Size(6, 6));
    panel->setPreferredSize(Size(30, 16));
    panel->setAnchorPoint(Point(0, 0));
    panel->setPosition(10, 10);
    scene->addChild(panel);
    drawFrame(scene);
    EXPECT_TRUE(looksLike(pixelAt(10, 25), 255, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(39, 25), 0, 255, 0));
    EXPECT_TRUE(looksLike(pixelAt(10, 10), 0, 0, 255));
    EXPECT_TRUE(looksLike(pixelAt(39, 10), 255, 255, 0));
    EXPECT_TRUE(looksLike(pixelAt(25, 18), 255, 255, 255));
}

TEST_F(SpriteFileTest, UnknownFrameNamesAreNull) {
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nowhere.png"), nullptr);
    EXPECT_EQ(engine::Scale9Sprite::createWithSpriteFrameName("nowhere.png"), nullptr);
}

}  // namespace
