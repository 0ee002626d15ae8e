/*
 * Draws into an offscreen texture and checks the result both as an image read back and as a sprite
 * shown in a frame. Drawing goes between a successful begin or beginWithClear and the matching
 * end, by visiting nodes directly with the renderer. The tests also cover a capture made in the
 * middle of a frame, refused sizes, and a backend that cannot render to textures.
 */
#include "engine/render/rendertexture.h"

#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "engine/render/nullrenderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/colorlayer.h"
#include "engine/scene/scene.h"

namespace {

using engine::Color4B;
using engine::Point;
using engine::RenderTexture;
using enginetest::DrawingTest;
using enginetest::looksLike;
using enginetest::Picture;

class RenderTextureTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        useFrame(64, 64, 64, 64);
    }
    // Image rows run from the top, four bytes a pixel: in a 16 wide image (0, 7) starts at byte 7
    // * 16 * 4 = 448.
    static const uint8_t* pixel(const engine::Image* image, int x, int yDown) {
        return &image->getData()[(static_cast<std::size_t>(yDown) * image->getWidth() + x) * 4];
    }
};

TEST_F(RenderTextureTest, ReadsBackWhatWasDrawnIntoIt) {
    RenderTexture* target = RenderTexture::create(16, 8);
    ASSERT_NE(target, nullptr);
    // A red bar along the bottom 2 rows, a green square at the top-right corner.
    engine::ColorLayer* bottom = engine::ColorLayer::create(Color4B(255, 0, 0, 255), 16, 2);
    engine::ColorLayer* corner = engine::ColorLayer::create(Color4B(0, 255, 0, 255), 4, 4);
    // Drawing counts y from the bottom, so the square covers x 12..16 and y 4..8, the top-right
    // corner of the 16 x 8 texture.
    corner->setPosition(12, 4);
    // The opaque blue clear shows wherever neither layer draws, as the checks at (0, 0) and (5, 5)
    // expect.
    ASSERT_TRUE(target->beginWithClear(0, 0, 1, 1));
    engine::Renderer* renderer = director()->getRenderer();
    bottom->visit(renderer, engine::AffineTransform::identity());
    corner->visit(renderer, engine::AffineTransform::identity());
    target->end();

    engine::Image* image = target->newImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 16);
    EXPECT_EQ(image->getHeight(), 8);
    EXPECT_TRUE(image->hasPremultipliedAlpha());
    // Top row first: the corner at the top right, the bar in the last two rows.
    const uint8_t* topRight = pixel(image, 15, 0);
    EXPECT_EQ(topRight[0], 0);
    EXPECT_EQ(topRight[1], 255);
    EXPECT_EQ(topRight[3], 255);
    const uint8_t* topLeft = pixel(image, 0, 0);
    EXPECT_EQ(topLeft[2], 255);
    const uint8_t* bottomLeft = pixel(image, 0, 7);
    EXPECT_EQ(bottomLeft[0], 255);
    EXPECT_EQ(bottomLeft[2], 0);
    // Row 5 from the top is the one just above the bar, which fills rows 6 and 7.
    EXPECT_EQ(pixel(image, 5, 5)[2], 255);
    // newImage hands the caller a reference, which has to be released here.
    image->release();
}

TEST_F(RenderTextureTest, ItsSpriteShowsThePictureUprightAndTheFrameIsUntouched) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create(Color4B(0, 0, 80, 255)));
    RenderTexture* target = RenderTexture::create(8, 8);
    engine::ColorLayer* top = engine::ColorLayer::create(Color4B(255, 255, 0, 255), 8, 4);
    // Yellow fills only the upper half of the texture; a flipped picture would swap the two pixels
    // checked at x 22 below.
    top->setPosition(0, 4);
    // Drawn outside the frame, as a sprite that re-renders itself does it.
    ASSERT_TRUE(target->begin());
    top->visit(director()->getRenderer(), engine::AffineTransform::identity());
    target->end();
    target->setPosition(20, 20);
    scene->addChild(target);
    drawFrame(scene);
    EXPECT_TRUE(looksLike(pixelAt(22, 26), 255, 255, 0));
    // The rest of the render texture started transparent.
    EXPECT_TRUE(looksLike(pixelAt(22, 21), 0, 0, 80));
    EXPECT_TRUE(looksLike(pixelAt(40, 40), 0, 0, 80));
}

TEST_F(RenderTextureTest, DrawingInsideAFrameReturnsToTheFrame) {
    engine::Scene* scene = engine::Scene::create();
    RenderTexture* target = RenderTexture::create(4, 4);
    // The scene does not hold the target, so this reference keeps it alive for newImage after the
    // frame.
    target->retain();
    // A node that renders into the texture in the middle of the frame's drawing.
    class Capture : public engine::Node {
    public:
        RenderTexture* target = nullptr;
        void draw(engine::Renderer* renderer, const engine::AffineTransform&) override {
            // Clips to the left half of the frame; end() has to bring this box back after the
            // texture's own drawing.
            renderer->setScissorInPoints(0, 0, 32, 64);
            if (target->beginWithClear(1, 0, 0, 1)) target->end();
        }
    };
    auto* capture = new Capture;
    capture->target = target;
    capture->init();
    capture->autorelease();
    scene->addChild(capture);
    // Added after the capture node and so drawn after it: this full-size layer shows whether the
    // restored box still cuts at x 32.
    scene->addChild(engine::ColorLayer::create(Color4B(0, 255, 0, 255)));
    drawFrame(scene);
    // The scissor box set before the render texture applies again after it.
    EXPECT_TRUE(looksLike(pixelAt(10, 10), 0, 255, 0));
    EXPECT_TRUE(looksLike(pixelAt(40, 10), 0, 0, 0));
    engine::Image* image = target->newImage();
    ASSERT_NE(image, nullptr);
    // The first byte is the red of the top-left pixel, so the clear reached the texture and not
    // just the frame.
    EXPECT_EQ(image->getData()[0], 255);
    image->release();
    target->release();
}

TEST_F(RenderTextureTest, ZeroSizeIsRefused) {
    EXPECT_EQ(RenderTexture::create(0, 8), nullptr);
    EXPECT_EQ(RenderTexture::create(8, -1), nullptr);
}

// Uses plain TEST, without the drawing fixture, so no GL renderer is installed; creating the
// target still works and it keeps its size.
TEST(RenderTextureWithoutGL, CannotBeginAndReadsNothingBack) {
    // The director's own backend is the null one.
    RenderTexture* target = RenderTexture::create(8, 8);
    ASSERT_NE(target, nullptr);
    EXPECT_FALSE(target->begin());
    EXPECT_EQ(target->newImage(), nullptr);
    EXPECT_EQ(target->getContentSize(), engine::Size(8, 8));
    // There is no fixture to tidy up after this test, so it empties the pool itself.
    engine::AutoreleasePool::shared().drain();
}

}  // namespace
