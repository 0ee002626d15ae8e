// The lit sprite: the pixel rule against light_pixels.py and the worked cases, what the
// sprite shows at level 0 and before it has a texture, its loader's properties, and (through
// the GL view) a lit and a darkened sprite drawn, written as a screenshot.
#include "ccbext/ccspriteextend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ccb_fixture.h"
#include "ccbext/animateactionmanager.h"
#include "ccbext/ccspriteextendloader.h"
#include "engine/drawing_fixture.h"
#include "engine/render/texture2d.h"
#include "engine/render/texturecache.h"
#include "nak2000/python_table.h"

namespace {

using ccbtest::CcbTest;
using engine::Color3B;
using engine::Color4B;

// Takes the pixels by value because lightPixels changes the vector it is given. The copy lets a
// test pass a braced list and compare the returned result in one expression.
std::vector<uint8_t> lit(std::vector<uint8_t> rgba, float level, const Color3B& light) {
    CCSpriteExtend::lightPixels(rgba, level, light);
    return rgba;
}

class LitSpriteTest : public CcbTest {};

// In the first case a channel below the light moves towards it by the level: 100 + (200 - 100) *
// 0.5 = 150, and 150 becomes 175. Blue, at 250, is already above the light's 200 and stays.
TEST_F(LitSpriteTest, PixelsFollowTheLightRule) {
    // Worked by hand.
    EXPECT_EQ(lit({100, 150, 250, 255}, 0.5f, Color3B(200, 200, 200)),
              (std::vector<uint8_t>{150, 175, 250, 255}));
    // Blending each channel on its own at level 1 would turn the red 10 into 255. The expected
    // pixel is unchanged, so the rule looks at more than one channel at a time.
    EXPECT_EQ(lit({10, 10, 10, 255}, 1, Color3B(255, 0, 0)),
              (std::vector<uint8_t>{10, 10, 10, 255}));
    // A negative level pulls down what lies above the light: 250 - (250 - 200) * 0.5 = 225, while
    // 100 is below it and stays. The colours are then scaled by alpha and cut to whole numbers:
    // 225 * 128 / 255 gives 112 and 100 * 128 / 255 gives 50.
    EXPECT_EQ(lit({250, 100, 250, 128}, -0.5f, Color3B(200, 200, 200)),
              (std::vector<uint8_t>{112, 50, 112, 128}));

    auto rows = naktest::pythonTableIn("ccbext", "light_pixels.py");
    // Without this floor an empty table would pass, since the loop would check nothing.
    ASSERT_GT(rows.size(), 50u);
    for (const auto& row : rows) {
        // Columns used: 0 the level, 1 to 3 the light, 4 to 7 the pixel, 9 to 12 the expected
        // pixel. Column 8 is not read here, so a change of the table's layout must be matched by
        // these indexes.
        ASSERT_EQ(row.size(), 13u);
        auto byte = [&](int i) { return static_cast<uint8_t>(std::stoi(row[i])); };
        std::vector<uint8_t> expected = {byte(9), byte(10), byte(11), byte(12)};
        EXPECT_EQ(lit({byte(4), byte(5), byte(6), byte(7)}, std::stof(row[0]),
                      Color3B(byte(1), byte(2), byte(3))),
                  expected)
            << "level " << row[0] << " light " << row[1] << "," << row[2] << "," << row[3]
            << " pixel " << row[4] << "," << row[5] << "," << row[6] << "," << row[7];
    }
}

TEST_F(LitSpriteTest, WithoutACaptureOrAtLevelZeroItShowsItsOwnTexture) {
    CCSpriteExtend* sprite = CCSpriteExtend::create();
    // The light is set before there is a texture, so the setter has to work on a bare sprite.
    sprite->setLightColor(Color3B(1, 2, 3));
    EXPECT_EQ(sprite->getLightColor(), Color3B(1, 2, 3));
    EXPECT_EQ(sprite->getTexture(), nullptr);
    engine::Texture2D* texture = enginetest::Picture(4, 4, Color4B(10, 20, 30, 255)).texture();
    sprite->setTexture(texture);
    EXPECT_EQ(sprite->getCacheTexture(), texture);
    EXPECT_EQ(sprite->getTexture(), texture);
    // The null renderer captures nothing: the plain texture stays at any level.
    sprite->setColorLevel(0.5f);
    EXPECT_EQ(sprite->getTexture(), texture);
}

TEST_F(LitSpriteTest, TheLoaderSetsTheLightAndTheLevel) {
    CCSpriteExtendLoader* loader = CCSpriteExtendLoader::create();
    engine::Node* node = loader->createCCNode(nullptr, nullptr);
    auto* sprite = dynamic_cast<CCSpriteExtend*>(node);
    ASSERT_NE(sprite, nullptr);
    // All four properties go through the same two handlers and are told apart by name alone. The
    // light must not end up in the sprite's own colour or the level in its rotation, so every
    // value differs. The level -0.25 is exact in binary and can be compared with EXPECT_EQ.
    loader->onHandlePropTypeColor3(node, nullptr, "lightColor", Color3B(7, 8, 9), nullptr);
    loader->onHandlePropTypeDegrees(node, nullptr, "colorLevel", -0.25f, nullptr);
    loader->onHandlePropTypeColor3(node, nullptr, "color", Color3B(1, 2, 3), nullptr);
    loader->onHandlePropTypeDegrees(node, nullptr, "rotation", 30, nullptr);
    EXPECT_EQ(sprite->getLightColor(), Color3B(7, 8, 9));
    EXPECT_EQ(sprite->getColorLevel(), -0.25f);
    EXPECT_EQ(sprite->getColor(), Color3B(1, 2, 3));
    EXPECT_EQ(sprite->getRotation(), 30);
}

// Built on DrawingTest because a changed level swaps the texture only where the renderer can
// capture a picture.
class LitSpriteDrawingTest : public enginetest::DrawingTest {};

TEST_F(LitSpriteDrawingTest, ALitAndADarkenedSpriteDrawTheirNewPictures) {
    useFrame(64, 64, 64, 64);
    auto* scene = engine::Scene::create();

    CCSpriteExtend* bright = CCSpriteExtend::create();
    bright->setTexture(enginetest::Picture(16, 16, Color4B(100, 150, 250, 255)).texture());
    engine::Texture2D* plain = bright->getTexture();
    bright->setLightColor(Color3B(200, 200, 200));
    bright->setColorLevel(0.5f);
    EXPECT_NE(bright->getTexture(), plain);
    // The key is one constant for the whole class, so the cache is looked at before another sprite
    // is lit.
    EXPECT_EQ(bright->getTexture(),
              engine::TextureCache::getInstance()->textureForKey(CCSpriteExtend::kTextureKey));
    bright->setPosition(engine::Point(16, 32));
    scene->addChild(bright);

    CCSpriteExtend* dark = CCSpriteExtend::create();
    dark->setTexture(enginetest::Picture(16, 16, Color4B(250, 100, 250, 255)).texture());
    dark->setLightColor(Color3B(200, 200, 200));
    dark->setColorLevel(-0.5f);
    dark->setPosition(engine::Point(48, 32));
    scene->addChild(dark);

    // Level 0 again shows the plain picture.
    CCSpriteExtend* back = CCSpriteExtend::create();
    back->setTexture(enginetest::Picture(16, 16, Color4B(100, 150, 250, 255)).texture());
    back->setLightColor(Color3B(200, 200, 200));
    back->setColorLevel(0.5f);
    back->setColorLevel(0);
    EXPECT_EQ(back->getTexture(), back->getCacheTexture());
    back->setPosition(engine::Point(32, 10));
    scene->addChild(back);

    drawFrame(scene);
    // Read only after all three sprites were made, so the first must still show its own lit
    // picture. The dark sprite is opaque, so no alpha scaling applies: 250 falls to 225 and 100,
    // below the light, stays. The last point lies outside the sprites and shows the background.
    EXPECT_TRUE(looksLike(pixelAt(16, 32), 150, 175, 250));
    EXPECT_TRUE(looksLike(pixelAt(48, 32), 225, 100, 225));
    EXPECT_TRUE(looksLike(pixelAt(32, 10), 100, 150, 250));
    EXPECT_TRUE(looksLike(pixelAt(32, 56), 0, 0, 0));
    ASSERT_TRUE(renderer()->saveScreenshot(enginetest::programFolder() + "ccbext_lit_sprites.png"));
}

}  // namespace
