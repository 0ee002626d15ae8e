// Labels on the frame: a TTF label draws its rendered text where its content box is, tinted by
// its colour; a bitmap-font label draws its character sprites from the page in one batch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "drawing_fixture.h"
#include "engine/render/image.h"
#include "engine/scene/scene.h"
#include "engine/text/fontface.h"
#include "engine/text/labelbmfont.h"
#include "engine/text/labelttf.h"
#include "engine/text/textlayout.h"
#include "font_fixture.h"

namespace {

using engine::Color3B;
using engine::LabelBMFont;
using engine::LabelTTF;
using engine::Point;
using engine::Size;
using engine::TextAlignment;
using engine::VerticalTextAlignment;
using enginetest::DrawingTest;
using enginetest::kCJKFont;
using enginetest::kDigitsFnt;
using enginetest::looksLike;

// The frame is set to 128 x 64 pixels for 128 x 64 points, so a node position can be compared with
// a pixel coordinate without any conversion.
class LabelDrawingTest : public DrawingTest {
protected:
    // The base SetUp has to come first, before the frame is sized and the scene is made. Each test
    // gets a scene of its own, so no label is left over from an earlier test.
    void SetUp() override {
        DrawingTest::SetUp();
        useFrame(128, 64, 128, 64);
        scene = engine::Scene::create();
    }
    // Frame pixels with some red in the box [x0, x1) x [y0, y1) (lower-left origin).
    int inkIn(int x0, int y0, int x1, int y1) const {
        // Red alone is enough to find the text: the TTF labels here are drawn white or pure red
        // over black, so a pixel a glyph touches has some red in it.
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) count += pixelAt(x, y).r > 0 ? 1 : 0;
        }
        return count;
    }
    // Ink in the whole frame less ink in the box. The difference is right only for a box that lies
    // inside the frame; 128 and 64 here must match the size given in SetUp.
    int inkOutside(int x0, int y0, int x1, int y1) const {
        return inkIn(0, 0, 128, 64) - inkIn(x0, y0, x1, y1);
    }
    engine::Scene* scene = nullptr;
};

TEST_F(LabelDrawingTest, ATTFLabelDrawsItsRenderedTextInItsContentBox) {
    if (!enginetest::haveCJKFont()) return;
    LabelTTF* label = LabelTTF::create("中文", kCJKFont, 24);
    ASSERT_NE(label, nullptr);
    // With the anchor at (0, 0) the position is the lower-left corner, so the picture's corner
    // falls on pixel (10, 12).
    label->setAnchorPoint(Point(0, 0));
    label->setPosition(10, 12);
    scene->addChild(label);
    drawFrame(scene);

    // The frame shows exactly the laid-out picture: white glyphs, their coverage as the
    // brightness over black.
    engine::TextLayout layout;
    // The same text is laid out a second time apart from the label, with no box, centred and at
    // the top, which are the settings the three-argument create gives. Other settings could give a
    // picture of another size, and the comparison below would then mean nothing.
    ASSERT_TRUE(layout.layout(engine::FontFace::getFace(kCJKFont), "中文", 24, Size(),
                              TextAlignment::Center, VerticalTextAlignment::Top));
    engine::Image* picture = layout.createImage();
    ASSERT_NE(picture, nullptr);
    const int w = picture->getWidth();
    const int h = picture->getHeight();
    EXPECT_EQ(label->getContentSize(), Size(static_cast<float>(w), static_cast<float>(h)));
    int worst = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // A pixel has four bytes with the alpha last. The cast makes the index arithmetic run
            // in size_t rather than int.
            const int alpha = picture->getData()[(static_cast<std::size_t>(y) * w + x) * 4 + 3];
            // Picture rows run downwards and frame rows upwards, so the row is flipped: with h =
            // 30, picture row 0 is frame row 41 and picture row 29 is frame row 12.
            const int shown = pixelAt(10 + x, 12 + h - 1 - y).r;
            worst = std::max(worst, std::abs(alpha - shown));
        }
    }
    // A difference of 2 levels in 255 leaves room for rounding in the blending.
    EXPECT_LE(worst, 2);
    // An empty picture would match an empty frame, so each half, holding one of the two
    // characters, must also show real ink.
    EXPECT_GT(inkIn(10, 12, 10 + w / 2, 12 + h), 30);
    EXPECT_GT(inkIn(10 + w / 2, 12, 10 + w, 12 + h), 30);
    EXPECT_EQ(inkOutside(10, 12, 10 + w, 12 + h), 0);
}

TEST_F(LabelDrawingTest, ColourTintsAndOpacityFadesTheText) {
    if (!enginetest::haveCJKFont()) return;
    LabelTTF* label = LabelTTF::create("国", kCJKFont, 40);
    ASSERT_NE(label, nullptr);
    label->setPosition(64, 32);
    label->setColor(Color3B(255, 0, 0));
    scene->addChild(label);
    drawFrame(scene);
    int brightest = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 128; ++x) {
            const enginetest::Pixel p = pixelAt(x, y);
            // The tint multiplies white text by (255, 0, 0), so green and blue must be zero in
            // every pixel, the half-covered glyph edges included.
            ASSERT_EQ(p.g, 0);
            ASSERT_EQ(p.b, 0);
            brightest = std::max<int>(brightest, p.r);
        }
    }
    EXPECT_GE(brightest, 250);

    // Opacity changes on a label that has already been drawn. A fully covered pixel over black
    // should then show about 255 * 128 / 255 = 128.
    label->setOpacity(128);
    drawFrame(scene);
    brightest = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 128; ++x) brightest = std::max<int>(brightest, pixelAt(x, y).r);
    }
    EXPECT_NEAR(brightest, 128, 3);
}

TEST_F(LabelDrawingTest, AlignmentPlacesTheTextInsideTheBox) {
    if (!enginetest::haveCJKFont()) return;
    // Columns count from the left and rows from the bottom, so Top goes with row 2 and Bottom with
    // row 0.
    struct Case {
        TextAlignment alignment;
        VerticalTextAlignment vertical;
        // Where the ink must lie inside the 120 x 60 box: the box's thirds.
        int column;
        int row;
    };
    const Case cases[] = {
        {TextAlignment::Left, VerticalTextAlignment::Top, 0, 2},
        {TextAlignment::Center, VerticalTextAlignment::Center, 1, 1},
        {TextAlignment::Right, VerticalTextAlignment::Bottom, 2, 0},
    };
    for (const Case& c : cases) {
        // The previous case's label has to go, or its ink would count as lying outside this case's
        // third.
        scene->removeAllChildren();
        LabelTTF* label =
            LabelTTF::create("字", kCJKFont, 16, Size(120, 60), c.alignment, c.vertical);
        ASSERT_NE(label, nullptr);
        label->setAnchorPoint(Point(0, 0));
        label->setPosition(4, 2);
        scene->addChild(label);
        drawFrame(scene);
        // The box starts at (4, 2) and its thirds are 40 x 20. Right and Bottom, column 2 and row
        // 0, give x 84 to 124 and y 2 to 22, still inside the frame.
        const int x0 = 4 + c.column * 40;
        const int y0 = 2 + c.row * 20;
        EXPECT_GT(inkIn(x0, y0, x0 + 40, y0 + 20), 20) << c.column << "," << c.row;
        EXPECT_EQ(inkOutside(x0, y0, x0 + 40, y0 + 20), 0) << c.column << "," << c.row;
    }
}

TEST_F(LabelDrawingTest, NewTextIsDrawnInTheNextFrame) {
    if (!enginetest::haveCJKFont()) return;
    // The fixed box and left alignment keep the content size the same while the text changes, so
    // the ink count alone tells the two texts apart.
    LabelTTF* label = LabelTTF::create("一", kCJKFont, 20, Size(100, 30), TextAlignment::Left);
    ASSERT_NE(label, nullptr);
    label->setAnchorPoint(Point(0, 0));
    scene->addChild(label);
    drawFrame(scene);
    const int before = inkIn(0, 0, 128, 64);
    label->setString("一二三四");
    drawFrame(scene);
    // The first character is a single stroke and the three added ones have more strokes, so the
    // ink must grow to over three times what it was.
    EXPECT_GT(inkIn(0, 0, 128, 64), before * 3);
    // Empty text must also take the old picture off the frame, not leave the last one showing.
    label->setString("");
    drawFrame(scene);
    EXPECT_EQ(inkIn(0, 0, 128, 64), 0);
}

// Under the optimised rendering a label wholly outside the frame keeps its text unrendered
// (no texture made) until it is drawn where it shows; without it, every drawn label renders.
TEST_F(LabelDrawingTest, ALabelOutsideTheFrameRendersItsTextOnlyOnceItShows) {
    if (!enginetest::haveCJKFont()) return;
    struct Case {
        bool optimised;
        Point position;
        bool textureMade;
    };
    const Case cases[] = {
        {true, Point(200, 0), false},  // right of the 128-point frame
        {true, Point(0, -80), false},  // below it
        {true, Point(120, 0), true},   // its first points inside
        {false, Point(200, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.optimised << " " << c.position.x << "," << c.position.y);
        // The switch sits on the shared Director, so each case sets it explicitly and the end of
        // the test turns it off for the tests that follow.
        engine::Director::getInstance()->setOptimisedRendering(c.optimised);
        LabelTTF* label = LabelTTF::create("一二", kCJKFont, 20);
        ASSERT_NE(label, nullptr);
        label->setAnchorPoint(Point(0, 0));
        label->setPosition(c.position);
        scene->addChild(label);
        drawFrame(scene);
        // The texture is looked at after one frame, since it is drawing, not creation, that
        // decides whether the text is rendered here.
        EXPECT_EQ(label->getTexture() != nullptr, c.textureMade);
        // The same label moves into view without any change to its text. The move alone must be
        // enough to get the text rendered and shown in the next frame.
        label->setPosition(Point(0, 0));
        drawFrame(scene);
        EXPECT_NE(label->getTexture(), nullptr);
        EXPECT_GT(inkIn(0, 0, 128, 64), 0);
        label->removeFromParent();
    }
    engine::Director::getInstance()->setOptimisedRendering(false);
}

TEST_F(LabelDrawingTest, ABitmapFontLabelDrawsItsCharactersFromThePageInOneBatch) {
    LabelBMFont* label = LabelBMFont::create("-12", kDigitsFnt);
    ASSERT_NE(label, nullptr);
    label->setAnchorPoint(Point(0, 0));
    label->setPosition(5, 5);
    scene->addChild(label);
    drawFrame(scene);
    // The characters are separate sprites, but they share the page's texture and so can go out in
    // a single draw call.
    EXPECT_EQ(renderer()->getDrawCallsLastFrame(), 1);
    // The page's blocks: '-' (240, 55, 128) at 6..11, '1' (60, 235, 128) at 14..16 and '2'
    // (80, 215, 128) at 19..24, rows 7..16.
    EXPECT_TRUE(looksLike(pixelAt(6, 7), 240, 55, 128));
    // Checking opposite corners of the '-' block, (6, 7) and (11, 16), pins its place and its 6 x
    // 10 size to the pixel.
    EXPECT_TRUE(looksLike(pixelAt(11, 16), 240, 55, 128));
    EXPECT_TRUE(looksLike(pixelAt(15, 11), 60, 235, 128));
    EXPECT_TRUE(looksLike(pixelAt(21, 11), 80, 215, 128));
    // These four points lie just off the blocks: columns 12 and 17 in the gaps between characters,
    // row 17 above them and row 6 below.
    EXPECT_TRUE(looksLike(pixelAt(12, 11), 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(17, 11), 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(8, 17), 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(8, 6), 0, 0, 0));
}

TEST_F(LabelDrawingTest, TheCharacterGapMovesTheDrawnCharacters) {
    // A gap of 4 moves '1' by 4, from 14 to 18, and '2' by two gaps, from 19 to 27.
    LabelBMFont* label = LabelBMFont::create("-12", kDigitsFnt, 4);
    ASSERT_NE(label, nullptr);
    label->setAnchorPoint(Point(0, 0));
    label->setPosition(5, 5);
    label->setColor(Color3B(255, 0, 0));
    scene->addChild(label);
    drawFrame(scene);
    // '1' now at 18..20 and '2' at 27..32; the colour keeps only red.
    EXPECT_TRUE(looksLike(pixelAt(8, 11), 240, 0, 0));
    // Without the gap, column 15 belonged to '1' and column 24 to '2'. Both being black shows that
    // the characters moved and left nothing behind.
    EXPECT_TRUE(looksLike(pixelAt(15, 11), 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(19, 11), 60, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(24, 11), 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(30, 11), 80, 0, 0));
}

}  // namespace
