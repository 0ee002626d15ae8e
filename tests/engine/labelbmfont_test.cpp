// Bitmap-font labels without drawing: the character sprites, their places, the character gap
// and the refusals.
#include "engine/text/labelbmfont.h"

#include <gtest/gtest.h>

#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/render/texturecache.h"
#include "engine/scene/director.h"
#include "engine/text/bmfontconfiguration.h"
#include "engine_fixture.h"
#include "font_fixture.h"

namespace {

using engine::LabelBMFont;
using engine::Point;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using enginetest::kDigitsFnt;

class LabelBMFontTest : public enginetest::EngineTest {};

TEST_F(LabelBMFontTest, EachCharacterIsASpriteOfItsRectangleInTextOrder) {
    LabelBMFont* label = LabelBMFont::create("-12", kDigitsFnt);
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->getChildrenCount(), 3);
    const auto& sprites = label->getCharacterSprites();
    ASSERT_EQ(sprites.size(), 3u);
    // The sprite list and the label's children must agree index by index, so that either can be
    // used to reach a character.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(label->getChildAt(i), sprites[i]);
    // The rectangles are in page pixels and follow the text's order, not the order in which the
    // characters stand on the page.
    EXPECT_EQ(sprites[0]->getTextureRect(), Rect(16, 16, 6, 10));
    EXPECT_EQ(sprites[1]->getTextureRect(), Rect(8, 0, 3, 10));
    EXPECT_EQ(sprites[2]->getTextureRect(), Rect(16, 0, 6, 10));
    EXPECT_EQ(sprites[0]->getTexture(), label->getTexture());
    // Lower-left corners: pen + xoffset, and 2 below the line's top (14) less the height.
    EXPECT_EQ(sprites[0]->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(sprites[0]->getPosition(), Point(1, 2));
    // The '1' stands at pen 8 plus an xoffset of 1 and the '2' at pen 13 plus 1. The last advance
    // of 8 brings the width to 21.
    EXPECT_EQ(sprites[1]->getPosition(), Point(9, 2));
    EXPECT_EQ(sprites[2]->getPosition(), Point(14, 2));
    EXPECT_EQ(label->getContentSize(), Size(21, 14));
    EXPECT_EQ(label->getCharacterSprite(1), sprites[1]);
    // An index past the end of the text gives null rather than failing.
    EXPECT_EQ(label->getCharacterSprite(3), nullptr);
}

TEST_F(LabelBMFontTest, TheCharacterGapSpreadsTheCharacters) {
    LabelBMFont* label = LabelBMFont::create("234", kDigitsFnt, 3);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getCharGap(), 3);
    const auto& sprites = label->getCharacterSprites();
    ASSERT_EQ(sprites.size(), 3u);
    // Each advance is 8 and each gap 3: the second character stands at 8 + 3 + 1 = 12 and the
    // third at 2 * 11 + 1 = 23.
    EXPECT_EQ(sprites[1]->getPositionX(), 12);
    EXPECT_EQ(sprites[2]->getPositionX(), 23);
    // The gap falls between characters but not after the last one: 3 * 8 + 2 * 3 = 30.
    EXPECT_EQ(label->getContentSize().width, 30);
    label->setCharGap(0);
    // A new gap takes effect at once: 16 + 1 = 17, and the width falls back to 3 * 8 = 24. The
    // sprite list is asked for again after the change.
    EXPECT_EQ(label->getCharacterSprites()[2]->getPositionX(), 17);
    EXPECT_EQ(label->getContentSize().width, 24);
}

TEST_F(LabelBMFontTest, SetStringRebuildsTheSprites) {
    LabelBMFont* label = LabelBMFont::create("1234", kDigitsFnt);
    ASSERT_NE(label, nullptr);
    label->setString("5");
    EXPECT_EQ(label->getString(), "5");
    // The four old sprites must leave the label, not just be hidden or added to.
    ASSERT_EQ(label->getChildrenCount(), 1);
    EXPECT_EQ(label->getCharacterSprites()[0]->getTextureRect(), Rect(40, 0, 6, 10));
    label->setString("");
    EXPECT_EQ(label->getChildrenCount(), 0);
    // Empty text has no height either; the 14-point line height does not stay behind.
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
}

TEST_F(LabelBMFontTest, ASpaceIsAnInvisibleSpriteAndUnknownCharactersAreLeftOut) {
    // The font has no 'x', so four characters give three sprites. The space gets a sprite too,
    // which is kept invisible.
    LabelBMFont* label = LabelBMFont::create("2 x3", kDigitsFnt);
    ASSERT_NE(label, nullptr);
    const auto& sprites = label->getCharacterSprites();
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_FALSE(sprites[1]->isVisible());
    EXPECT_TRUE(sprites[2]->isVisible());
    // The lookup goes by place in the text, not in the sprite list: index 2 is the missing 'x' and
    // gives null, while index 3 is the '3', held as sprites[2].
    EXPECT_EQ(label->getCharacterSprite(2), nullptr);
    EXPECT_EQ(label->getCharacterSprite(3), sprites[2]);
    // The advance of '2', that of the space and the xoffset of '3'. The missing 'x' takes up no
    // width.
    EXPECT_EQ(sprites[2]->getPositionX(), 8 + 4 + 1);
}

TEST_F(LabelBMFontTest, ColourAndOpacityReachEveryCharacter) {
    LabelBMFont* label = LabelBMFont::create("12", kDigitsFnt);
    ASSERT_NE(label, nullptr);
    label->setColor(engine::Color3B(255, 0, 0));
    label->setOpacity(100);
    // The text changes after the colour and opacity are set, so the sprites checked below are made
    // later and must take both from the label.
    label->setString("345");
    for (Sprite* sprite : label->getCharacterSprites()) {
        EXPECT_EQ(sprite->getColor(), engine::Color3B(255, 0, 0));
        EXPECT_EQ(sprite->getOpacity(), 100);
    }
}

TEST_F(LabelBMFontTest, MissingAndMalformedFontsAreRefusedWithTheirNames) {
    const std::string folder = ::testing::TempDir();
    // This .fnt parses, and the refusal comes from its page image, so the log is expected to name
    // the image rather than the .fnt.
    const std::string noPage =
        enginetest::writeTempFile("label_no_page.fnt",
                                  "common lineHeight=10\npage id=0 file=\"missing_page.png\"\n"
                                  "char id=65 x=0 y=0 width=2 height=2\n");
    const std::string malformed =
        enginetest::writeTempFile("label_malformed.fnt", "common lineHeight=ten\n");
    // Both the page count and the two page lines ask for a second page, which a label refuses;
    // here the .fnt is the name to look for.
    const std::string twoPages = enginetest::writeTempFile(
        "label_two_pages.fnt",
        "common lineHeight=10 pages=2\npage id=0 file=\"a.png\"\npage id=1 file=\"b.png\"\n"
        "char id=65 x=0 y=0 width=2 height=2\n");
    struct Case {
        std::string file;
        const char* logged;
    };
    const Case cases[] = {
        {"/nonexistent/none.fnt", "none.fnt"},
        {malformed, "label_malformed.fnt"},
        {noPage, "missing_page.png"},
        {twoPages, "label_two_pages.fnt"},
    };
    for (const Case& c : cases) {
        // Stderr is captured anew for each case, so a message from one refusal cannot satisfy the
        // check for the next.
        testing::internal::CaptureStderr();
        EXPECT_EQ(LabelBMFont::create("A", c.file), nullptr) << c.file;
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_NE(logged.find(c.logged), std::string::npos) << c.file << ": " << logged;
    }
}

TEST_F(LabelBMFontTest, APageSmallerThanItsCharactersIsRefused) {
    // A 4 x 4 page for a character 8 pixels wide.
    std::vector<uint8_t> pixels(4 * 4 * 4, 255);
    // The image is made with new and so is released by hand once the file is written.
    auto* image = new engine::Image;
    ASSERT_TRUE(image->initWithRawData(pixels.data(), pixels.size(), 4, 4, false));
    ASSERT_TRUE(image->saveToPNG(::testing::TempDir() + "label_small_page.png"));
    image->release();
    const std::string fnt =
        enginetest::writeTempFile("label_small_page.fnt",
                                  "common lineHeight=10\npage id=0 file=\"label_small_page.png\"\n"
                                  "char id=65 x=0 y=0 width=8 height=2\n");
    // The .fnt and its page both exist here. Looking for "smaller" in the log tells this refusal
    // from that of a page that cannot be loaded.
    testing::internal::CaptureStderr();
    EXPECT_EQ(LabelBMFont::create("A", fnt), nullptr);
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("smaller"), std::string::npos) << logged;
}

}  // namespace

namespace {

TEST_F(LabelBMFontTest, WithAContentScaleFactorPagePixelsBecomePointsAndTheGapStaysInPoints) {
    engine::Director* director = engine::Director::getInstance();
    // The factor belongs to the shared Director. It is put back straight after the label is made,
    // before any assertion can end the test early and leave 2 in force for later tests.
    const float saved = director->getContentScaleFactor();
    director->setContentScaleFactor(2);
    LabelBMFont* label = LabelBMFont::create("234", kDigitsFnt, 3);
    director->setContentScaleFactor(saved);
    ASSERT_NE(label, nullptr);
    const auto& sprites = label->getCharacterSprites();
    ASSERT_EQ(sprites.size(), 3u);
    // The character is 6 x 10 page pixels, halved by the factor of 2.
    EXPECT_EQ(sprites[0]->getContentSize(), Size(3, 5));
    // Pixels 1 and 8 + 1 over 2, plus the 3-point gap.
    EXPECT_EQ(sprites[0]->getPositionX(), 0.5f);
    EXPECT_EQ(sprites[1]->getPositionX(), 4.5f + 3);
    // Three advances of 8 pixels make 24, or 12 points, plus two gaps of 3 points that are not
    // halved. The 14-pixel line becomes 7 points.
    EXPECT_EQ(label->getContentSize(), Size(12 + 6, 7));
}

}  // namespace
