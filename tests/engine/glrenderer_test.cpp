// The GL backend's refusals and its bookkeeping of frames and targets.
#include "engine/render/glrenderer.h"

#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "engine/render/glview.h"
#include "engine/render/rendertexture.h"
#include "engine/scene/colorlayer.h"
#include "engine/scene/scene.h"

namespace {

using engine::Color4B;
using engine::DrawState;
using engine::Vertex;
using enginetest::DrawingTest;
using enginetest::looksLike;

class GLRendererTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        useFrame(32, 32, 32, 32);
    }
};

TEST_F(GLRendererTest, TrianglesWithIndicesOutsideTheirVerticesAreRefused) {
    renderer()->beginFrame();
    const Vertex vertices[3] = {Vertex(0, 0, Color4B(255, 0, 0, 255), 0, 0),
                                Vertex(32, 0, Color4B(255, 0, 0, 255), 0, 0),
                                Vertex(0, 32, Color4B(255, 0, 0, 255), 0, 0)};
    // Three vertices allow the indices 0 to 2, so 3 would read past the end of the array.
    const uint16_t bad[3] = {0, 1, 3};
    // Two indices do not make up a whole triangle.
    const uint16_t partial[2] = {0, 1};
    DrawState state(nullptr, engine::BlendFunc::kAlphaNonPremultiplied, engine::ShaderEffect::Own);
    renderer()->drawTriangles(state, vertices, 3, bad, 3);
    renderer()->drawTriangles(state, vertices, 3, partial, 2);
    renderer()->endFrame();
    // Refused triangles must not count as draw calls either, and the counter is read after
    // endFrame because it describes the finished frame.
    EXPECT_EQ(renderer()->getDrawCallsLastFrame(), 0);
    EXPECT_TRUE(looksLike(pixelAt(2, 2), 0, 0, 0, 0));

    const uint16_t good[3] = {0, 1, 2};
    // The same vertices and state with valid indices draw one triangle, which shows that the
    // indices alone caused the refusals.
    renderer()->beginFrame();
    renderer()->drawTriangles(state, vertices, 3, good, 3);
    renderer()->endFrame();
    EXPECT_EQ(renderer()->getDrawCallsLastFrame(), 1);
    EXPECT_TRUE(looksLike(pixelAt(2, 2), 255, 0, 0, 0));
}

TEST_F(GLRendererTest, OnlyRenderTargetsCanBeDrawnInto) {
    enginetest::Picture picture(2, 2, Color4B(1, 2, 3, 255));
    // The picture's texture was not made as a render target, so it is refused just as null is.
    EXPECT_FALSE(renderer()->pushRenderTarget(picture.texture()));
    EXPECT_FALSE(renderer()->pushRenderTarget(nullptr));
    // A pop without a push changes nothing.
    renderer()->popRenderTarget();
    std::vector<uint8_t> rgba;
    // The full frame can still be read, so the refused pushes and the extra pop left the frame as
    // the current target.
    EXPECT_TRUE(renderer()->readPixels(0, 0, 32, 32, rgba));
}

TEST_F(GLRendererTest, ReadsOutsideTheTargetAreRefused) {
    std::vector<uint8_t> rgba;
    // Four pixels from x 30 would reach x 34 in a frame 32 wide. The next calls try a negative
    // start and an empty width.
    EXPECT_FALSE(renderer()->readPixels(30, 0, 4, 1, rgba));
    EXPECT_FALSE(renderer()->readPixels(-1, 0, 1, 1, rgba));
    EXPECT_FALSE(renderer()->readPixels(0, 0, 0, 1, rgba));
    EXPECT_TRUE(rgba.empty());
}

TEST_F(GLRendererTest, ATargetLeftOpenIsClosedWithTheFrame) {
    engine::Scene* scene = engine::Scene::create();
    class Forgetful : public engine::Node {
    public:
        engine::RenderTexture* target = nullptr;
        // Opens the target and deliberately never calls end, so the nodes drawn after this one
        // land in the texture.
        void draw(engine::Renderer*, const engine::AffineTransform&) override { target->begin(); }
    };
    engine::RenderTexture* target = engine::RenderTexture::create(4, 4);
    auto* forgetful = new Forgetful;
    forgetful->target = target;
    // The node is made with new and not with a create function, so init and autorelease are called
    // by hand.
    forgetful->init();
    forgetful->autorelease();
    // The order of the children matters: the layer has to come after the forgetful node to be
    // drawn into the open target.
    scene->addChild(target);
    scene->addChild(forgetful);
    scene->addChild(engine::ColorLayer::create(Color4B(0, 0, 255, 255)));
    drawFrame(scene);
    // What followed the open target went into it; the frame ended with the target closed.
    target->end();
    engine::Image* image = target->newImage();
    ASSERT_NE(image, nullptr);
    // Byte 2 is the blue part of the first pixel, so the blue layer did reach the texture.
    EXPECT_EQ(image->getData()[2], 255);
    // The image from newImage belongs to the caller and has to be released.
    image->release();
    forgetful->removeFromParent();
    // With the forgetful node gone, the same layer must colour the screen, so nothing of the open
    // target carries over to the next frame.
    drawFrame(scene);
    EXPECT_TRUE(looksLike(pixelAt(16, 16), 0, 0, 255, 0));
}

TEST(GLViewCreate, RefusesAnEmptyFrame) {
    EXPECT_EQ(engine::GLView::createOffscreen(0, 10), nullptr);
    EXPECT_EQ(engine::GLView::createOffscreen(10, -1), nullptr);
    EXPECT_EQ(engine::GLView::createWithCurrentContext(0, 0), nullptr);
}

}  // namespace
