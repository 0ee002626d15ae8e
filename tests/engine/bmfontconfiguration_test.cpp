/*
 * Checks how text-format bitmap font files are parsed and how a string is laid out with the
 * result. The first group loads one digits font through the per-file cache and compares its values
 * and the character positions, whose y axis points up from the bottom of the text box. The second
 * group hands text straight to the parser and expects either a font or null with a log line that
 * says what was wrong. Autoreleased fonts are dropped by draining the pool at the end of a test.
 */
#include "engine/text/bmfontconfiguration.h"

#include <gtest/gtest.h>

#include "engine/base/ref.h"
#include "font_fixture.h"

namespace {

using engine::BMFontConfiguration;
using engine::Point;
using engine::Size;
using enginetest::kDigitsFnt;

class BMFontConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = BMFontConfiguration::getConfiguration(kDigitsFnt);
        ASSERT_NE(font, nullptr);
    }
    // Drains the pool after each test so that autoreleased objects do not pile up; font is not
    // retained and must not be used after this.
    void TearDown() override { engine::AutoreleasePool::shared().drain(); }
    BMFontConfiguration* font = nullptr;
};

TEST_F(BMFontConfigurationTest, ReadsTheCommonValuesPagesAndCharacters) {
    EXPECT_EQ(font->getFaceName(), "digits");
    EXPECT_EQ(font->getFontSize(), 12);
    EXPECT_EQ(font->getLineHeight(), 14);
    EXPECT_EQ(font->getBase(), 12);
    EXPECT_EQ(font->getPageWidth(), 64);
    EXPECT_EQ(font->getPageHeight(), 32);
    EXPECT_EQ(font->getUsedPageWidth(), 62);
    EXPECT_EQ(font->getUsedPageHeight(), 26);
    ASSERT_EQ(font->getPageFiles().size(), 1u);
    // The file names its page relative to itself; the font returns it joined to the font's own
    // folder.
    EXPECT_EQ(font->getPageFiles().at(0), std::string(KESRA_TEST_DATA_DIR) + "/fonts/digits.png");
    EXPECT_EQ(font->getCharacterCount(), 12u);
    const BMFontConfiguration::Character* one = font->getCharacter(U'1');
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->x, 8);
    EXPECT_EQ(one->y, 0);
    EXPECT_EQ(one->width, 3);
    EXPECT_EQ(one->height, 10);
    EXPECT_EQ(one->xOffset, 1);
    EXPECT_EQ(one->yOffset, 2);
    EXPECT_EQ(one->xAdvance, 5);
    EXPECT_EQ(font->getCharacter(U'9')->y, 16);
    // A character the font lacks gives null, so callers have to check before reading its fields.
    EXPECT_EQ(font->getCharacter(U'A'), nullptr);
    // Kerning belongs to an ordered pair: 1 followed by 0 moves by -1, while 0 followed by 1 has
    // no entry and gives 0.
    EXPECT_EQ(font->getKerning(U'1', U'0'), -1);
    EXPECT_EQ(font->getKerning(U'0', U'1'), 0);
}

TEST_F(BMFontConfigurationTest, IsParsedOncePerFile) {
    // Comparing the pointers shows that the second request returned the same object and not an
    // equal copy.
    EXPECT_EQ(BMFontConfiguration::getConfiguration(kDigitsFnt), font);
}

TEST_F(BMFontConfigurationTest, LaysCharactersOutByAdvanceAndOffsets) {
    Size size;
    const auto placements = font->layout("23", 0, &size);
    ASSERT_EQ(placements.size(), 2u);
    // The line's top is at the box height (14); a character hangs yoffset 2 below it.
    EXPECT_EQ(placements[0].origin, Point(1, 14 - 2 - 10));
    // The 2 advances by 8 and the 3 has an x offset of 1, which gives 9. The width of 16 below is
    // the two advances.
    EXPECT_EQ(placements[1].origin, Point(8 + 1, 2));
    EXPECT_EQ(placements[1].character->id, U'3');
    EXPECT_EQ(size, Size(16, 14));
}

TEST_F(BMFontConfigurationTest, TheCharacterGapWidensEveryStepButNotTheEnd) {
    struct Case {
        float gap;
        float secondX;
        float thirdX;
        float width;
    };
    // The advance is 8 and the x offset 1, so the second character is at 8 + gap + 1, the third at
    // 16 + 2 * gap + 1, and the width is 24 + 2 * gap. A gap of 3 gives 12, 23 and 30; a gap of -2
    // gives 7, 13 and 20.
    for (const Case& c : {Case{0, 9, 17, 24}, Case{3, 12, 23, 30}, Case{-2, 7, 13, 20}}) {
        Size size;
        const auto placements = font->layout("234", c.gap, &size);
        ASSERT_EQ(placements.size(), 3u);
        EXPECT_EQ(placements[0].origin.x, 1) << c.gap;
        EXPECT_EQ(placements[1].origin.x, c.secondX) << c.gap;
        EXPECT_EQ(placements[2].origin.x, c.thirdX) << c.gap;
        EXPECT_EQ(size.width, c.width) << c.gap;
    }
}

TEST_F(BMFontConfigurationTest, KerningMovesTheNextCharacter) {
    // The size is optional: null is accepted when the caller wants the positions alone.
    const auto placements = font->layout("10", 0, nullptr);
    ASSERT_EQ(placements.size(), 2u);
    // The 1 advances by 5, the pair 1 and 0 takes back 1, and the 0 has an x offset of 1.
    EXPECT_EQ(placements[1].origin.x, 5 - 1 + 1);
}

TEST_F(BMFontConfigurationTest, LineBreaksStackLinesDownward) {
    Size size;
    const auto placements = font->layout("2\n34", 0, &size);
    ASSERT_EQ(placements.size(), 3u);
    // The width is that of the longest line, two advances of 8, and the height is two lines of 14.
    EXPECT_EQ(size, Size(16, 28));
    EXPECT_EQ(placements[0].origin, Point(1, 28 - 2 - 10));
    EXPECT_EQ(placements[1].origin, Point(1, 14 - 2 - 10));
    // The index is the place in the input text and counts the line break: 2 is at 0, the break at
    // 1 and 3 at 2.
    EXPECT_EQ(placements[1].index, 2u);
}

TEST_F(BMFontConfigurationTest, CharactersTheFontLacksAreLeftOut) {
    const auto placements = font->layout("2x中3", 0, nullptr);
    ASSERT_EQ(placements.size(), 2u);
    // The index counts characters, not bytes: the Chinese character takes three bytes in UTF-8 but
    // moves the index by one. Skipped characters leave no space either, so the 3 stands at 8 + 1.
    EXPECT_EQ(placements[1].index, 3u);
    EXPECT_EQ(placements[1].origin.x, 9);
    // Starts at a size other than zero, so that the check fails if empty text leaves the argument
    // untouched.
    Size size(5, 5);
    EXPECT_TRUE(font->layout("", 0, &size).empty());
    EXPECT_EQ(size, Size(0, 0));
}

const char kHead[] =
    "info face=\"t\" size=8\n"
    "common lineHeight=10 base=8 scaleW=16 scaleH=16 pages=1\n"
    "page id=0 file=\"t.png\"\n";

TEST(BMFontConfigurationParse, AcceptsAMinimalFileWithCRLFAndABOM) {
    // The byte order mark has its own literal because a hex escape takes in all hex digits that
    // follow, and the c of "common" is one.
    const std::string text = std::string("\xEF\xBB\xBF") +
                             "common lineHeight=10\r\npage id=0 file=\"p q.png\"\r\n"
                             "char id=65 x=0 y=0 width=2 height=2\r\n";
    BMFontConfiguration* font = BMFontConfiguration::createWithText(text, "dir/", "minimal");
    ASSERT_NE(font, nullptr);
    // The quotes keep the space in the file name, and the directory is put in front as it is, so
    // it must bring its own slash.
    EXPECT_EQ(font->getPageFiles().at(0), "dir/p q.png");
    // A character line without an advance is accepted and the value is 0.
    EXPECT_EQ(font->getCharacter(U'A')->xAdvance, 0);
    engine::AutoreleasePool::shared().drain();
}

TEST(BMFontConfigurationParse, MalformedFilesAreRefusedWithWhatAndWhere) {
    struct Case {
        const char* name;
        std::string text;
        // A part of the expected message, so the wording around it may change freely.
        const char* logged;
    };
    const std::string head = kHead;
    // Each case breaks one rule. Some sit right at a limit: x 10 plus width 7 is 17, past the page
    // width of 16, whereas width 6 fits exactly and is refused only once a later common line
    // shrinks the page to 12, so the bounds must be checked after the last line is read. The id
    // 1114112 is 0x110000, one past the highest Unicode code point.
    const Case cases[] = {
        {"binary", "BMF\x03\x01\x02", "binary"},
        {"xml", "<?xml version=\"1.0\"?><font/>", "XML"},
        {"empty", "", "no common line"},
        {"no common", "page id=0 file=\"a.png\"\nchar id=65 x=0 y=0 width=1 height=1\n",
         "no common line"},
        {"no line height", "common base=3\n", "line 1 (common): no lineHeight"},
        {"zero line height", "common lineHeight=0\n", "line height"},
        {"no page", "common lineHeight=10\nchar id=65 x=0 y=0 width=1 height=1\n", "no page"},
        {"page without file", "common lineHeight=10\npage id=0\n", "without a file name"},
        {"fewer pages than declared",
         "common lineHeight=10 pages=2\npage id=0 file=\"a.png\"\n"
         "char id=65 x=0 y=0 width=1 height=1\n",
         "number of page lines"},
        {"no character", head, "no character"},
        {"character on an unlisted page", head + "char id=65 x=0 y=0 width=1 height=1 page=3\n",
         "page it does not list"},
        {"letters for a number", head + "char id=65 x=zero y=0 width=1 height=1\n",
         "line 4 (char): x=zero is not a number"},
        {"trailing junk", head + "char id=65 x=1px y=0 width=1 height=1\n", "x=1px"},
        {"huge number", head + "char id=65 x=99999999999999999999 y=0 width=1 height=1\n",
         "not a number in range"},
        {"open quote", "info face=\"never closed\ncommon lineHeight=10\n", "closing quote"},
        {"negative size", head + "char id=65 x=0 y=0 width=-1 height=1\n", "negative"},
        {"outside the page", head + "char id=65 x=10 y=0 width=7 height=1\n", "outside the page"},
        {"page shrunk by a later common line",
         head + "char id=65 x=10 y=0 width=6 height=1\ncommon lineHeight=10 scaleW=12\n",
         "outside the page"},
        {"id past Unicode", head + "char id=1114112 x=0 y=0 width=1 height=1\n", "outside Unicode"},
        {"missing char field", head + "char id=65 x=0 y=0 width=1\n", "no height"},
        {"bad kerning", head + "char id=65 x=0 y=0 width=1 height=1\nkerning first=65 second=66\n",
         "no amount"},
    };
    for (const Case& c : cases) {
        // Captured anew for each case, so that one case's message cannot satisfy the next.
        testing::internal::CaptureStderr();
        EXPECT_EQ(BMFontConfiguration::createWithText(c.text, "", "bad.fnt"), nullptr) << c.name;
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_NE(logged.find("bad.fnt"), std::string::npos) << c.name << ": " << logged;
        EXPECT_NE(logged.find(c.logged), std::string::npos) << c.name << ": " << logged;
    }
}

TEST(BMFontConfigurationParse, MissingAndMalformedFilesGiveNullAndNameTheFile) {
    // A file that exists but has a malformed value, next to one that does not exist: both routes
    // must end in null and a message with the file's name.
    const std::string bad = enginetest::writeTempFile("broken_font.fnt", "common lineHeight=x\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(BMFontConfiguration::getConfiguration("/nonexistent/missing_font.fnt"), nullptr);
    EXPECT_EQ(BMFontConfiguration::getConfiguration(bad), nullptr);
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("missing_font.fnt"), std::string::npos) << logged;
    EXPECT_NE(logged.find("broken_font.fnt"), std::string::npos) << logged;
}

}  // namespace
