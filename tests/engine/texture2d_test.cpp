/*
 * Tests what Texture2D takes over from an image, which images it refuses, and how different pixel
 * layouts look once drawn. The first group needs no GL, since initWithImage only has to record
 * size and format or say no. The second group draws through the DrawingTest fixture: show() turns
 * an image into a texture and a scaled sprite in the scene, drawFrame() renders that scene, and
 * pixelAt() reads the result back.
 */
#include "engine/render/texture2d.h"

#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "engine/render/sprite.h"
#include "engine/scene/colorlayer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace {

using engine::Color4B;
using engine::Image;
using engine::Point;
using engine::Texture2D;
using enginetest::DrawingTest;
using enginetest::looksLike;

// An image of another layout than RGBA8888, as the PVR decoder makes them.
class RawImage : public Image {
public:
    // Fills the inherited fields directly and does not compare the data length with size and
    // format, which lets a test build an image that is too short.
    RawImage(PixelFormat format, int width, int height, std::vector<uint8_t> data,
             bool premultiplied = false) {
        format_ = format;
        width_ = width;
        height_ = height;
        data_ = std::move(data);
        premultipliedAlpha_ = premultiplied;
    }
};

TEST(Texture2DWithoutGL, TakesTheImagesSizeAndKind) {
    // RGB565 takes two bytes a pixel: 3 * 2 * 2 = 12, exactly enough.
    auto* image = new RawImage(Image::PixelFormat::RGB565, 3, 2, std::vector<uint8_t>(12));
    Texture2D texture;
    ASSERT_TRUE(texture.initWithImage(image));
    EXPECT_EQ(texture.getPixelsWide(), 3);
    EXPECT_EQ(texture.getPixelsHigh(), 2);
    EXPECT_EQ(texture.getContentSize(), engine::Size(3, 2));
    EXPECT_EQ(texture.getPixelFormat(), Image::PixelFormat::RGB565);
    EXPECT_FALSE(texture.hasPremultipliedAlpha());
    EXPECT_FALSE(texture.isRenderTarget());
    image->release();
}

TEST(Texture2DWithoutGL, RefusesEmptyAndShortImages) {
    Texture2D texture;
    EXPECT_FALSE(texture.initWithImage(nullptr));
    auto* empty = new Image;
    EXPECT_FALSE(texture.initWithImage(empty));
    empty->release();
    // 4 x 4 pixels of RGBA8888 need 64 bytes; with 10, an upload would read past the end of the
    // data.
    auto* shortImage = new RawImage(Image::PixelFormat::RGBA8888, 4, 4, std::vector<uint8_t>(10));
    EXPECT_FALSE(texture.initWithImage(shortImage));
    shortImage->release();
    EXPECT_FALSE(texture.initAsRenderTarget(0, 4));
}

class Texture2DTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        useFrame(32, 32, 32, 32);
        scene = engine::Scene::create();
        // The dark blue background shows through wherever a sprite is missing or partly
        // transparent.
        scene->addChild(engine::ColorLayer::create(Color4B(0, 0, 100, 255)));
    }
    // Draws the image as a sprite at (x, 4), 2 x 2 pixels a texel.
    void show(Image* image, float x, engine::Color3B color = engine::Color3B(255, 255, 255)) {
        auto* texture = new Texture2D;
        ASSERT_TRUE(texture->initWithImage(image));
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        // The sprite now holds the texture, so the creator's reference is dropped. The image's
        // reference is dropped too: show() takes over the one the caller got from new, and callers
        // must not use the image afterwards.
        texture->release();
        image->release();
        // With the anchor in the corner, a one-texel sprite at x covers columns x to x + 1 and
        // rows 4 to 5.
        sprite->setAnchorPoint(Point(0, 0));
        sprite->setPosition(x, 4);
        sprite->setScale(2);
        sprite->setColor(color);
        scene->addChild(sprite);
    }
    engine::Scene* scene = nullptr;
};

TEST_F(Texture2DTest, PixelLayoutsOfPVRImagesDraw) {
    // One texel each: RGB565 pure red (0xF800), RGBA4444 green (0x0F0F), RGB5A1 blue
    // (0x003F), RGB888 yellow, I8 grey 128, AI88 white at alpha 255; little-endian words.
    show(new RawImage(Image::PixelFormat::RGB565, 1, 1, {0x00, 0xF8}), 0);
    show(new RawImage(Image::PixelFormat::RGBA4444, 1, 1, {0x0F, 0x0F}), 4);
    // 0x003F has its five blue bits (0x3E) and the lowest bit, alpha, set; without that bit the
    // texel would be transparent.
    show(new RawImage(Image::PixelFormat::RGB5A1, 1, 1, {0x3F, 0x00}), 8);
    show(new RawImage(Image::PixelFormat::RGB888, 1, 1, {255, 255, 0}), 12);
    show(new RawImage(Image::PixelFormat::I8, 1, 1, {128}), 16);
    show(new RawImage(Image::PixelFormat::AI88, 1, 1, {255, 255}), 20);
    drawFrame(scene);
    // Sprites stand 4 apart and are 2 wide, so each sample at x + 1 lies inside its own sprite.
    EXPECT_TRUE(looksLike(pixelAt(1, 5), 255, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(5, 5), 0, 255, 0));
    EXPECT_TRUE(looksLike(pixelAt(9, 5), 0, 0, 255));
    EXPECT_TRUE(looksLike(pixelAt(13, 5), 255, 255, 0));
    EXPECT_TRUE(looksLike(pixelAt(17, 5), 128, 128, 128));
    EXPECT_TRUE(looksLike(pixelAt(21, 5), 255, 255, 255));
}

TEST_F(Texture2DTest, AlphaOnlyTextureDrawsItsColourWithTheAlpha) {
    // Glyph coverage: opaque on the left, half on the right.
    show(new RawImage(Image::PixelFormat::A8, 2, 1, {255, 128}), 4, engine::Color3B(255, 0, 0));
    drawFrame(scene);
    // The two texels cover columns 4 to 5 and 6 to 7. Sampling the outermost columns stays clear
    // of the seam, where filtering could mix them.
    EXPECT_TRUE(looksLike(pixelAt(4, 4), 255, 0, 0));
    // Alpha 128 of 255 is about a half: red gives 255 / 2, about 128, and the background's blue
    // 100 is halved to 50.
    EXPECT_TRUE(looksLike(pixelAt(7, 4), 128, 0, 50));
}

}  // namespace
