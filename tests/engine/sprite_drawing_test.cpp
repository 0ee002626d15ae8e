// Sprites on the frame: placement, frames, flips, colour, blending, shader effects and the
// batching of their quads.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "drawing_fixture.h"
#include "engine/io/fileutils.h"
#include "engine/render/nullrenderer.h"
#include "engine/render/sprite.h"
#include "engine/render/spritebatchnode.h"
#include "engine/render/spriteframe.h"
#include "engine/render/texture2d.h"
#include "engine/render/texturecache.h"
#include "engine/scene/colorlayer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "support/temp_folder.h"

namespace {

using engine::BlendFunc;
using engine::Color3B;
using engine::Color4B;
using engine::Point;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using enginetest::DrawingTest;
using enginetest::looksLike;
using enginetest::Picture;
using enginetest::quarters;

// The colours of the picture made by quarters(), as the tests expect it: red and green on top,
// blue and white below.
const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kWhite(255, 255, 255, 255);

// Gives each test an empty scene on a frame of 64 x 64 pixels for 64 x 64 points. One point is one
// pixel, so positions in the tests can be read directly as the pixels to probe, with y counting
// upwards from the bottom.
class SpriteDrawingTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        useFrame(64, 64, 64, 64);
        scene = engine::Scene::create();
    }
    // The colours of the four quarters of the 8 x 8 box whose lower-left pixel is (x, y):
    // probed a pixel in from each corner.
    void expectQuarters(int x, int y, const Color4B& topLeft, const Color4B& topRight,
                        const Color4B& bottomLeft, const Color4B& bottomRight, int size = 8) {
        // For a size of 8 the probes are at 2 and 8 - 1 - 2 = 5, and for 16 at 4 and 11. Each lies
        // well inside its quarter, away from edges where filtering could mix two colours.
        int near = size / 4;
        int far = size - 1 - size / 4;
        EXPECT_TRUE(looksLike(pixelAt(x + near, y + far), topLeft.r, topLeft.g, topLeft.b));
        EXPECT_TRUE(looksLike(pixelAt(x + far, y + far), topRight.r, topRight.g, topRight.b));
        EXPECT_TRUE(
            looksLike(pixelAt(x + near, y + near), bottomLeft.r, bottomLeft.g, bottomLeft.b));
        EXPECT_TRUE(
            looksLike(pixelAt(x + far, y + near), bottomRight.r, bottomRight.g, bottomRight.b));
    }
    engine::Scene* scene = nullptr;
};

TEST_F(SpriteDrawingTest, AppearsAtItsPositionAroundItsAnchor) {
    Sprite* sprite = Sprite::createWithTexture(quarters().texture());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(8, 8));
    sprite->setPosition(32, 20);  // centred: covers 28..36 x 16..24
    scene->addChild(sprite);
    Sprite* cornered = Sprite::createWithTexture(quarters().texture());
    cornered->setAnchorPoint(Point(0, 0));
    cornered->setPosition(4, 40);
    scene->addChild(cornered);
    drawFrame(scene);

    expectQuarters(28, 16, kRed, kGreen, kBlue, kWhite);
    expectQuarters(4, 40, kRed, kGreen, kBlue, kWhite);
    // The box ends before 36 and 24, so the pixels 27 and 36 across and 15 and 24 up are the first
    // ones outside it. They must still be clear, alpha included.
    EXPECT_TRUE(looksLike(pixelAt(27, 20), 0, 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(36, 20), 0, 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(32, 15), 0, 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(32, 24), 0, 0, 0, 0));
}

TEST_F(SpriteDrawingTest, ScaleGrowsItAroundTheAnchor) {
    Sprite* sprite = Sprite::createWithTexture(quarters().texture());
    sprite->setPosition(32, 32);
    sprite->setScale(2);  // covers 24..40 both ways
    scene->addChild(sprite);
    drawFrame(scene);
    expectQuarters(24, 24, kRed, kGreen, kBlue, kWhite, 16);
    // Doubled around its centre, the 8 x 8 sprite reaches 8 pixels each way from 32, so 23 and 40
    // are the first columns outside.
    EXPECT_TRUE(looksLike(pixelAt(23, 32), 0, 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(40, 32), 0, 0, 0, 0));
}

TEST_F(SpriteDrawingTest, RotationTurnsItClockwise) {
    Sprite* sprite = Sprite::createWithTexture(quarters().texture());
    sprite->setPosition(32, 32);
    sprite->setRotation(90);
    scene->addChild(sprite);
    drawFrame(scene);
    // A quarter turn clockwise: the red top-left quarter goes to the top-right.
    expectQuarters(28, 28, kBlue, kRed, kWhite, kGreen);
}

TEST_F(SpriteDrawingTest, FlipsMirrorThePicture) {
    Sprite* flippedX = Sprite::createWithTexture(quarters().texture());
    flippedX->setAnchorPoint(Point(0, 0));
    flippedX->setPosition(8, 8);
    flippedX->setFlipX(true);
    Sprite* flippedY = Sprite::createWithTexture(quarters().texture());
    flippedY->setAnchorPoint(Point(0, 0));
    flippedY->setPosition(24, 8);
    flippedY->setFlipY(true);
    Sprite* both = Sprite::createWithTexture(quarters().texture());
    both->setAnchorPoint(Point(0, 0));
    both->setPosition(40, 8);
    both->setFlipX(true);
    both->setFlipY(true);
    scene->addChild(flippedX);
    scene->addChild(flippedY);
    scene->addChild(both);
    drawFrame(scene);
    // A flip swaps the colours within the same box and does not move it: X swaps left and right, Y
    // swaps top and bottom, and both together swap the diagonals.
    expectQuarters(8, 8, kGreen, kRed, kWhite, kBlue);
    expectQuarters(24, 8, kBlue, kWhite, kRed, kGreen);
    expectQuarters(40, 8, kWhite, kBlue, kGreen, kRed);
    EXPECT_TRUE(flippedX->isFlipX());
    EXPECT_FALSE(flippedX->isFlipY());
}

TEST_F(SpriteDrawingTest, TextureRectShowsPartOfTheTexture) {
    // Texture rectangles count from the top left of the picture, so x = 4, y = 0 picks the
    // top-right quarter, the green one.
    Sprite* sprite = Sprite::createWithTexture(quarters().texture(), Rect(4, 0, 4, 4));
    sprite->setAnchorPoint(Point(0, 0));
    sprite->setPosition(10, 10);
    scene->addChild(sprite);
    drawFrame(scene);
    EXPECT_EQ(sprite->getContentSize(), Size(4, 4));
    EXPECT_EQ(sprite->getTextureRect(), Rect(4, 0, 4, 4));
    EXPECT_TRUE(looksLike(pixelAt(10, 10), 0, 255, 0));
    EXPECT_TRUE(looksLike(pixelAt(13, 13), 0, 255, 0));
    // The sprite takes the size of its rectangle, 4 points, and covers 10..14; column 14 is
    // therefore already outside.
    EXPECT_TRUE(looksLike(pixelAt(14, 12), 0, 0, 0));
}

TEST_F(SpriteDrawingTest, TrimmedFrameSitsAtItsOffsetInTheUntrimmedBox) {
    engine::Texture2D* texture = quarters().texture();
    // The green quarter, trimmed out of an 8 x 8 picture, 2 right and 2 down of centre.
    engine::SpriteFrame* frame =
        engine::SpriteFrame::create("", Rect(4, 0, 4, 4), false, Point(2, -2), Size(8, 8));
    // The texture is given directly, so the frame does not have to load one by its key.
    frame->setTexture(texture);
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint(Point(0, 0));
    // The untrimmed box covers 20..28 both ways with its centre at (24, 24). The offset puts the
    // centre of the 4 x 4 part at (26, 22), which leaves the rest of the box empty.
    sprite->setPosition(20, 20);
    scene->addChild(sprite);
    // Size and anchor go by the untrimmed box, so frames trimmed differently still line up.
    EXPECT_EQ(sprite->getContentSize(), Size(8, 8));
    // Frames are autoreleased and the sprite does not keep them: asked before the frame ends.
    EXPECT_TRUE(sprite->isFrameDisplayed(frame));
    drawFrame(scene);
    // Drawn at 24..28 x 20..24.
    EXPECT_TRUE(looksLike(pixelAt(24, 20), 0, 255, 0));
    EXPECT_TRUE(looksLike(pixelAt(27, 23), 0, 255, 0));
    EXPECT_TRUE(looksLike(pixelAt(23, 21), 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(25, 24), 0, 0, 0));
}

TEST_F(SpriteDrawingTest, RotatedFrameIsShownUpright) {
    // The upright 4 x 2 picture (red, green over blue, white), stored turned a quarter
    // clockwise as a 2 x 4 region: its top row runs down the region's right column.
    Picture stored(2, 4, kWhite);
    // Read down the right column this gives red, then green, and down the left column blue, then
    // white. Turning the region back counterclockwise makes the right column the top row.
    stored.fillRect(1, 0, 1, 2, kRed);
    stored.fillRect(1, 2, 1, 2, kGreen);
    stored.fillRect(0, 0, 1, 2, kBlue);
    engine::SpriteFrame* frame =
        engine::SpriteFrame::create("", Rect(0, 0, 4, 2), true, Point(), Size(4, 2));
    // The frame's rectangle gives the upright size, 4 x 2, although the region in the texture is 2
    // wide and 4 high.
    frame->setTexture(stored.texture());
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    sprite->setAnchorPoint(Point(0, 0));
    sprite->setPosition(10, 10);
    sprite->setScale(4);  // 16 x 8 pixels
    scene->addChild(sprite);
    drawFrame(scene);
    EXPECT_EQ(sprite->getContentSize(), Size(4, 2));
    // Scaled by 4 the picture covers 10..26 x 10..18, with its colours meeting at x = 18 and y =
    // 14. The probes stay clear of both lines.
    EXPECT_TRUE(looksLike(pixelAt(12, 16), 255, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(23, 16), 0, 255, 0));
    EXPECT_TRUE(looksLike(pixelAt(12, 11), 0, 0, 255));
    EXPECT_TRUE(looksLike(pixelAt(23, 11), 255, 255, 255));
}

TEST_F(SpriteDrawingTest, DisplayedFrameChangesThePicture) {
    engine::Texture2D* texture = quarters().texture();
    Sprite* sprite = Sprite::createWithTexture(texture, Rect(0, 0, 4, 4));
    sprite->setAnchorPoint(Point(0, 0));
    sprite->setPosition(10, 10);
    scene->addChild(sprite);
    // The rectangle starts 4 rows down from the top of the picture, so it shows the blue quarter
    // in place of the red one.
    engine::SpriteFrame* blue = engine::SpriteFrame::create("", Rect(0, 4, 4, 4));
    blue->setTexture(texture);
    sprite->setDisplayFrame(blue);
    EXPECT_TRUE(sprite->isFrameDisplayed(blue));
    // The frame handed back is compared by rectangle and texture, not by pointer, so it need not
    // be the object that was set.
    engine::SpriteFrame* shown = sprite->displayFrame();
    EXPECT_EQ(shown->getRect(), Rect(0, 4, 4, 4));
    EXPECT_EQ(shown->getTexture(), texture);
    drawFrame(scene);
    EXPECT_TRUE(looksLike(pixelAt(12, 12), 0, 0, 255));
}

TEST_F(SpriteDrawingTest, ColourTintsAndOpacityFades) {
    Picture white(4, 4, kWhite);
    Sprite* tinted = Sprite::createWithTexture(white.texture());
    tinted->setAnchorPoint(Point(0, 0));
    tinted->setPosition(10, 10);
    // White multiplied by a colour gives that colour, so the pixel shows the tint alone.
    tinted->setColor(Color3B(255, 128, 0));
    Sprite* faded = Sprite::createWithTexture(white.texture());
    faded->setAnchorPoint(Point(0, 0));
    faded->setPosition(20, 10);
    // At an opacity of 128 white over the clear frame comes out as 255 * 128 / 255 = 128 in each
    // component.
    faded->setOpacity(128);
    // Premultiplied pictures fade the same.
    Sprite* premultiplied = Sprite::createWithTexture(white.texture(true));
    premultiplied->setAnchorPoint(Point(0, 0));
    premultiplied->setPosition(30, 10);
    premultiplied->setOpacity(128);
    scene->addChild(tinted);
    scene->addChild(faded);
    scene->addChild(premultiplied);
    drawFrame(scene);
    EXPECT_TRUE(looksLike(pixelAt(11, 11), 255, 128, 0));
    EXPECT_TRUE(looksLike(pixelAt(21, 11), 128, 128, 128));
    EXPECT_TRUE(looksLike(pixelAt(31, 11), 128, 128, 128));
    // The sprite takes its blend from the kind of texture it is given; with the wrong one of the
    // two, a faded picture would come out too dark or too bright.
    EXPECT_EQ(premultiplied->getBlendFunc(), BlendFunc::kAlphaPremultiplied);
    EXPECT_EQ(faded->getBlendFunc(), BlendFunc::kAlphaNonPremultiplied);
}

TEST_F(SpriteDrawingTest, AdditiveBlendingAddsToWhatLiesBelow) {
    scene->addChild(engine::ColorLayer::create(Color4B(100, 0, 0, 255)));
    Picture white(4, 4, kWhite);
    Sprite* oneOne = Sprite::createWithTexture(white.texture());
    oneOne->setAnchorPoint(Point(0, 0));
    oneOne->setPosition(10, 10);
    oneOne->setColor(Color3B(0, 100, 50));
    // Both factors are one, so the colours are simply summed: (100, 0, 0) + (0, 100, 50) = (100,
    // 100, 50).
    oneOne->setBlendFunc(BlendFunc(BlendFunc::kOne, BlendFunc::kOne));
    Sprite* alphaOne = Sprite::createWithTexture(white.texture());
    alphaOne->setAnchorPoint(Point(0, 0));
    alphaOne->setPosition(20, 10);
    alphaOne->setColor(Color3B(0, 100, 50));
    alphaOne->setOpacity(128);
    // Here the source is weighted by its alpha first: half of (0, 100, 50) is about (0, 50, 25),
    // which is added to the red below.
    alphaOne->setBlendFunc(BlendFunc::kAdditive);
    scene->addChild(oneOne);
    scene->addChild(alphaOne);
    drawFrame(scene);
    EXPECT_TRUE(looksLike(pixelAt(11, 11), 100, 100, 50));
    EXPECT_TRUE(looksLike(pixelAt(21, 11), 100, 50, 25));
    EXPECT_TRUE(looksLike(pixelAt(40, 40), 100, 0, 0));
}

// An effect number and the colour it must make of the opaque test picture (200, 100, 0).
struct EffectCase {
    int effect;
    Color4B expected;
};

class ShaderEffectTest : public SpriteDrawingTest,
                         public ::testing::WithParamInterface<EffectCase> {};

TEST_P(ShaderEffectTest, EffectChangesTheColourDrawn) {
    Picture picture(4, 4, Color4B(200, 100, 0, 255));
    // Draws the effect for both kinds of texture side by side, at x = 10 and x = 20. The picture
    // is opaque, so both must give the same colour.
    for (bool premultiplied : {false, true}) {
        Sprite* sprite = Sprite::createWithTexture(picture.texture(premultiplied));
        sprite->setAnchorPoint(Point(0, 0));
        sprite->setPosition(premultiplied ? 20 : 10, 10);
        sprite->setShaderEffect(GetParam().effect);
        scene->addChild(sprite);
    }
    drawFrame(scene);
    const Color4B& expected = GetParam().expected;
    EXPECT_TRUE(looksLike(pixelAt(11, 11), expected.r, expected.g, expected.b));
    EXPECT_TRUE(looksLike(pixelAt(21, 11), expected.r, expected.g, expected.b));
}

INSTANTIATE_TEST_SUITE_P(Effects, ShaderEffectTest,
                         ::testing::Values(EffectCase{0, Color4B(200, 100, 0, 255)},
                                           // Toward white by 0.6 and by 0.3.
                                           EffectCase{1, Color4B(233, 193, 153, 255)},
                                           EffectCase{2, Color4B(217, 147, 77, 255)},
                                           EffectCase{3, Color4B(100, 50, 0, 255)},
                                           // Luminance 0.299 * 200 + 0.587 * 100.
                                           EffectCase{4, Color4B(119, 119, 119, 255)}),
                         [](const ::testing::TestParamInfo<EffectCase>& info) {
                             // Names each case after its number, so that a failure shows which
                             // effect went wrong; the names must differ from each other.
                             return "Effect" + std::to_string(info.param.effect);
                         });

TEST_F(SpriteDrawingTest, GreyEffectForASubtreeReachesEverySprite) {
    Picture red(4, 4, kRed);
    engine::Node* group = engine::Node::create();
    Sprite* child = Sprite::createWithTexture(red.texture());
    child->setAnchorPoint(Point(0, 0));
    child->setPosition(10, 10);
    Sprite* grandChild = Sprite::createWithTexture(red.texture());
    grandChild->setAnchorPoint(Point(0, 0));
    // Relative to the child at (10, 10), this puts the grandchild at (20, 10), two levels below
    // the group the effect is set on.
    grandChild->setPosition(10, 0);
    child->addChild(grandChild);
    group->addChild(child);
    scene->addChild(group);
    group->setShaderEffectForSubtree(4);
    drawFrame(scene);
    // Pure red has a luminance of 0.299 * 255, about 76, and grey shows it in all three
    // components.
    EXPECT_TRUE(looksLike(pixelAt(11, 11), 76, 76, 76));
    EXPECT_TRUE(looksLike(pixelAt(21, 11), 76, 76, 76));
    // Setting effect 0 the same way takes the grey off the whole subtree again.
    group->setShaderEffectForSubtree(0);
    drawFrame(scene);
    EXPECT_TRUE(looksLike(pixelAt(21, 11), 255, 0, 0));
}

TEST_F(SpriteDrawingTest, UnknownShaderEffectIsRefused) {
    Sprite* sprite = Sprite::create();
    sprite->setShaderEffect(3);
    // Valid effects run from 0 to 4. A number on either side of that range is ignored and leaves
    // the last valid one in place.
    sprite->setShaderEffect(5);
    sprite->setShaderEffect(-1);
    EXPECT_EQ(sprite->getShaderEffect(), 3);
}

TEST_F(SpriteDrawingTest, EmptySpriteWithARectangleDrawsABoxOfItsColour) {
    Sprite* box = Sprite::create();
    // Without a texture the rectangle only gives the size. The box covers 5..11 x 5..9, so (10, 8)
    // is its last pixel and column 11 is outside.
    box->setTextureRect(Rect(0, 0, 6, 4));
    box->setAnchorPoint(Point(0, 0));
    box->setPosition(5, 5);
    box->setColor(Color3B(0, 0, 255));
    scene->addChild(box);
    // With neither texture nor rectangle the sprite has no size, and drawing it along with the
    // others must do no harm.
    Sprite* empty = Sprite::create();
    scene->addChild(empty);
    drawFrame(scene);
    EXPECT_TRUE(looksLike(pixelAt(5, 5), 0, 0, 255));
    EXPECT_TRUE(looksLike(pixelAt(10, 8), 0, 0, 255));
    EXPECT_TRUE(looksLike(pixelAt(11, 8), 0, 0, 0));
    EXPECT_EQ(empty->getContentSize(), Size());
}

TEST_F(SpriteDrawingTest, SpritesOfOneTextureAreOneDrawCall) {
    engine::Texture2D* atlas = quarters().texture();
    scene->addChild(engine::ColorLayer::create(Color4B(10, 10, 10, 255)));
    for (int i = 0; i < 50; ++i) {
        // The sprites alternate between two parts of the atlas, which shows that different
        // rectangles of one texture still share a draw call.
        Sprite* sprite = Sprite::createWithTexture(atlas, Rect((i % 2) * 4, 0, 4, 4));
        sprite->setPosition(static_cast<float>(i), static_cast<float>(i));
        scene->addChild(sprite);
    }
    drawFrame(scene);
    // The layer, then the sprites.
    EXPECT_EQ(renderer()->getDrawCallsLastFrame(), 2);
}

TEST_F(SpriteDrawingTest, ChangingTextureBlendOrEffectStartsANewDrawCall) {
    engine::Texture2D* first = quarters().texture();
    engine::Texture2D* second = quarters().texture();
    // The textures alternate, so none of the ten sprites can join the one before it and they take
    // ten calls. The additive sprite and the grey one add one each, which makes 12.
    for (int i = 0; i < 10; ++i) {
        scene->addChild(Sprite::createWithTexture(i % 2 ? first : second));
    }
    Sprite* additive = Sprite::createWithTexture(first);
    additive->setBlendFunc(BlendFunc::kAdditive);
    scene->addChild(additive);
    Sprite* grey = Sprite::createWithTexture(first);
    grey->setShaderEffect(4);
    scene->addChild(grey);
    drawFrame(scene);
    EXPECT_EQ(renderer()->getDrawCallsLastFrame(), 12);
}

TEST_F(SpriteDrawingTest, BatchNodeDrawsItsSpritesInOneCallWithItsBlend) {
    engine::Texture2D* atlas = quarters().texture();
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::createWithTexture(atlas);
    ASSERT_NE(batch, nullptr);
    for (int i = 0; i < 30; ++i) {
        // The white quarter of the atlas, placed every 2 pixels from x = 0.
        Sprite* sprite = Sprite::createWithTexture(atlas, Rect(4, 4, 4, 4));
        sprite->setAnchorPoint(Point(0, 0));
        sprite->setPosition(static_cast<float>(i * 2), 0);
        sprite->setBlendFunc(BlendFunc(BlendFunc::kOne, BlendFunc::kOne));
        batch->addChild(sprite);
        EXPECT_EQ(sprite->getBatchNode(), batch);
    }
    // Only sprites of the batch's texture join.
    batch->addChild(Sprite::createWithTexture(quarters().texture()));
    // A node that is not a sprite is turned away like the sprite of another texture, so the count
    // stays at 30.
    batch->addChild(engine::Node::create());
    EXPECT_EQ(batch->getChildrenCount(), 30);
    scene->addChild(engine::ColorLayer::create(Color4B(0, 0, 100, 255)));
    batch->setBlendFunc(BlendFunc::kAlphaNonPremultiplied);
    scene->addChild(batch);
    drawFrame(scene);
    // One call for the layer and one for the batch, whatever blend its sprites carry.
    EXPECT_EQ(renderer()->getDrawCallsLastFrame(), 2);
    // The batch's blend, not the sprites' own additive one: white covers the blue.
    EXPECT_TRUE(looksLike(pixelAt(1, 1), 255, 255, 255));

    Sprite* leaving = static_cast<Sprite*>(batch->getChildAt(0));
    // Held here because removal may give up the last reference, and the sprite is still asked for
    // its batch afterwards.
    leaving->retain();
    batch->removeChild(leaving);
    EXPECT_EQ(leaving->getBatchNode(), nullptr);
    leaving->release();
}

TEST_F(SpriteDrawingTest, OptimisedRenderingDropsQuadsOutsideTheFrame) {
    Picture white(4, 4, kWhite);
    Sprite* inside = Sprite::createWithTexture(white.texture());
    inside->setPosition(10, 10);
    Sprite* outside = Sprite::createWithTexture(white.texture());
    // Both coordinates lie far outside the 64 x 64 frame, so no part of the 4 x 4 sprite can show.
    outside->setPosition(-40, 200);
    scene->addChild(inside);
    scene->addChild(outside);
    director()->setOptimisedRendering(true);
    drawFrame(scene);
    // The count is of quads left out, so the outside sprite makes it 1 while the inside one is
    // still drawn.
    EXPECT_EQ(renderer()->getCulledQuadsLastFrame(), 1u);
    EXPECT_TRUE(looksLike(pixelAt(10, 10), 255, 255, 255));
    // With the option off the same scene drops nothing: the outside quad is handed on although it
    // cannot be seen. This also puts the setting back for later tests.
    director()->setOptimisedRendering(false);
    drawFrame(scene);
    EXPECT_EQ(renderer()->getCulledQuadsLastFrame(), 0u);
}

TEST_F(SpriteDrawingTest, CreateFromAMissingFileIsNull) {
    EXPECT_EQ(Sprite::create("no/such/picture.png"), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    // A frame whose texture key names no file.
    EXPECT_EQ(Sprite::createWithSpriteFrame(
                  engine::SpriteFrame::create("no/such/sheet.png", Rect(0, 0, 4, 4))),
              nullptr);
    // The object form stays a usable empty sprite.
    auto* sprite = new Sprite;
    // The create functions give null on failure, while init only returns false. The object made
    // with new still belongs to the caller, who has to release it.
    EXPECT_FALSE(sprite->initWithFile("no/such/picture.png"));
    EXPECT_EQ(sprite->getTexture(), nullptr);
    sprite->release();
}

TEST_F(SpriteDrawingTest, FrameTextureLoadsThroughTheCacheByKey) {
    engine::Texture2D* atlas =
        engine::TextureCache::getInstance()->addImage(quarters().image(), "sheets/atlas.png");
    // The frame is given only the key. The texture was put into the cache under that key above, so
    // the sprite must get this very object and not a second one.
    engine::SpriteFrame* frame = engine::SpriteFrame::create("sheets/atlas.png", Rect(0, 0, 4, 4));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), atlas);
    // The frame has the texture too once a sprite has been made from it.
    EXPECT_EQ(frame->getTexture(), atlas);
}

// Files in a fresh folder searched first, the search paths restored afterwards.
class SpriteFileDrawingTest : public SpriteDrawingTest {
protected:
    void SetUp() override {
        SpriteDrawingTest::SetUp();
        ASSERT_TRUE(folder.ok());
        // The old paths are saved before they are replaced, and TearDown sets them back. With only
        // the temporary folder searched, a bare file name can match nothing but what the test put
        // there.
        saved = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({folder.path()});
    }
    void TearDown() override {
        engine::FileUtils::getInstance()->setSearchPaths(saved);
        // Tests of this fixture reuse file names, so a texture left in the cache could answer for
        // a file that a later test writes with other content.
        engine::TextureCache::getInstance()->removeAllTextures();
        SpriteDrawingTest::TearDown();
    }
    testsupport::TempFolder folder;
    std::vector<std::string> saved;
};

TEST_F(SpriteFileDrawingTest, APictureDecodedWhenDrawnShowsAsOneDecodedAtOnce) {
    // The same picture goes out under two names, so that neither sprite can be served the texture
    // the other one loaded. The name is appended directly, which relies on path() ending in a
    // separator.
    ASSERT_TRUE(quarters().image()->saveToPNG(folder.path() + "at_once.png"));
    ASSERT_TRUE(quarters().image()->saveToPNG(folder.path() + "when_drawn.png"));
    auto* atOnce = new Sprite;
    ASSERT_TRUE(atOnce->initWithFile("at_once.png"));
    auto* whenDrawn = new Sprite;
    ASSERT_TRUE(whenDrawn->initWithFileDecodedWhenDrawn("when_drawn.png"));
    // The size and the blend are already right before the first draw, so a layout can use them
    // without waiting for the pixels.
    EXPECT_EQ(whenDrawn->getContentSize(), Size(8, 8));
    EXPECT_EQ(whenDrawn->getBlendFunc(), atOnce->getBlendFunc());
    atOnce->setAnchorPoint(Point(0, 0));
    whenDrawn->setAnchorPoint(Point(0, 0));
    atOnce->setPosition(8, 8);
    whenDrawn->setPosition(40, 8);
    scene->addChild(atOnce);
    scene->addChild(whenDrawn);
    // The scene holds its children, so the references from new can be given up as soon as they are
    // added.
    atOnce->release();
    whenDrawn->release();
    drawFrame(scene);
    expectQuarters(8, 8, kRed, kGreen, kBlue, kWhite);
    expectQuarters(40, 8, kRed, kGreen, kBlue, kWhite);
}

// Pictures whose pixels are broken past their header: a PNG with a corrupt pixel chunk, and a
// JPEG (halves.jpg, 16 x 8) whose frame header claims 4096 x 4096 (tests/engine/data/
// make_images.py). Decoded at once, each is refused with a line naming it. Decoded when drawn,
// out of sight under the optimised rendering it is never decoded (no line); drawn where it
// shows, it is refused once and draws nothing.
struct BrokenPicture {
    // The name doubles as the file name and as the text looked for in the log; the claimed size is
    // the one read from the header, which stays readable.
    const char* name;
    std::string bytes;
    Size claimed;
};

// Reads the bytes as they are. A file that cannot be opened gives an empty string, which the tests
// catch by asserting the size before they use it.
std::string readImageFixture(const std::string& file) {
    std::ifstream in(std::string(KESRA_TEST_DATA_DIR) + "/images/" + file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<BrokenPicture> brokenPictures() {
    std::string png = readImageFixture("rgba.png");
    // A PNG has 8 signature bytes, a header chunk of 25 and then 8 for the next chunk's length and
    // type, so pixel data directly after the header starts at 41. Changing a byte there leaves the
    // size in the header intact. The length check keeps the index in range for a short or missing
    // file.
    if (png.size() > 45) png[45] = static_cast<char>(png[45] ^ 0x55);  // inside the pixel chunk
    return {
        {"broken.png", png, Size(3, 2)},
        {"claims_4096.jpg", readImageFixture("halves_claims_4096.jpg"), Size(4096, 4096)},
    };
}

TEST_F(SpriteFileDrawingTest, APictureBrokenPastItsHeaderIsRefusedWhenDecodedAtOnce) {
    for (const BrokenPicture& c : brokenPictures()) {
        SCOPED_TRACE(c.name);
        // More than 45 bytes means that the fixture was read and, for the PNG, that the byte
        // really was changed.
        ASSERT_GT(c.bytes.size(), 45u);
        folder.put(c.name, c.bytes);
        auto* sprite = new Sprite;
        // Capturing starts just before the decode, so the text holds only what this call logged.
        // Each capture must be fetched before the next one begins.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(sprite->initWithFile(c.name));
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_NE(logged.find(c.name), std::string::npos) << logged;
        EXPECT_EQ(sprite->getTexture(), nullptr);
        sprite->release();
    }
}

TEST_F(SpriteFileDrawingTest, APictureOutOfSightIsNotDecodedAndOneThatFailsDrawsNothing) {
    // Without this option a quad outside the frame is still handed on, and the first half of the
    // test depends on it being dropped.
    director()->setOptimisedRendering(true);
    for (const BrokenPicture& c : brokenPictures()) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(c.bytes.size(), 45u);
        folder.put(c.name, c.bytes);
        Sprite* sprite = new Sprite;
        ASSERT_TRUE(sprite->initWithFileDecodedWhenDrawn(c.name));
        EXPECT_EQ(sprite->getContentSize(), c.claimed);
        // The PNG, 3 wide, is scaled by 4, and the JPEG by 12 / 4096. Either would cover the probe
        // at (20, 20) if its pixels were drawn.
        sprite->setScale(12 / c.claimed.width);  // 12 pixels wide on the frame
        sprite->setPosition(-40, 200);
        scene->addChild(sprite);
        sprite->release();
        testing::internal::CaptureStderr();
        drawFrame(scene);
        EXPECT_EQ(testing::internal::GetCapturedStderr().find(c.name), std::string::npos);
        // One quad was dropped, so the sprite did reach the renderer and was not decoded because
        // it was out of sight.
        EXPECT_EQ(renderer()->getCulledQuadsLastFrame(), 1u);

        // Moved into the frame, the same sprite now needs its pixels, so the decode is tried and
        // fails during this draw.
        sprite->setPosition(20, 20);
        testing::internal::CaptureStderr();
        drawFrame(scene);
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_NE(logged.find(std::string(c.name) + " did not decode"), std::string::npos)
            << logged;
        EXPECT_TRUE(looksLike(pixelAt(20, 20), 0, 0, 0));
        // A further frame with the sprite still in sight logs nothing: the failure is remembered
        // and the decode is not tried again on each frame.
        testing::internal::CaptureStderr();
        drawFrame(scene);
        EXPECT_EQ(testing::internal::GetCapturedStderr().find(c.name), std::string::npos);
        // The scene is shared by both rounds, so this sprite has to go before the next one is
        // counted. The scene held the last reference taken here, so the pointer is not used after
        // this.
        sprite->removeFromParent();
    }
    director()->setOptimisedRendering(false);
}

// Without GL the sprite still hands the renderer its quad, placed in world space.
TEST(SpriteWithoutGL, HandsTheNullRendererItsQuad) {
    engine::NullRenderer renderer;
    Picture picture(4, 2, kWhite);
    Sprite* sprite = Sprite::createWithTexture(picture.texture());
    sprite->setPosition(10, 20);
    engine::Quad quad = sprite->getQuad();
    // The quad is in the sprite's own space, 4 x 2 from its lower-left corner, before position and
    // anchor apply. Texture rows run downwards, so v is 0 at the top and 1 at the bottom.
    EXPECT_FLOAT_EQ(quad.tr.x, 4);
    EXPECT_FLOAT_EQ(quad.tr.y, 2);
    EXPECT_FLOAT_EQ(quad.tr.u, 1);
    EXPECT_FLOAT_EQ(quad.tr.v, 0);
    EXPECT_FLOAT_EQ(quad.bl.v, 1);
    sprite->visit(&renderer, engine::AffineTransform::identity());
    EXPECT_EQ(renderer.getQuadCount(), 1u);
    sprite->setVisible(false);
    // The count stays at 1, since a hidden sprite hands over nothing when visited.
    sprite->visit(&renderer, engine::AffineTransform::identity());
    EXPECT_EQ(renderer.getQuadCount(), 1u);
    // This test has no fixture to run frames or tidy up, so it drains the pool itself to let go of
    // the autoreleased sprite.
    engine::AutoreleasePool::shared().drain();
}

}  // namespace
