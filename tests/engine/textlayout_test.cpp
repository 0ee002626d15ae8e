/*
 * Checks how TextLayout measures, wraps, aligns and draws text, and how FontFace opens and caches
 * fonts. The layout tests run through a fixture with one FontFace and one TextLayout; every call
 * to its helpers lays text out again in that same object, so results belong to the latest call.
 * Widths are measured with the font at hand and then used to build the boxes, which keeps the
 * expectations free of fixed glyph sizes. Drawing is judged by counting pixels with non-zero alpha
 * in parts of the created image. The FontFace tests work on the face cache and on the shared
 * FileUtils search paths, which have to be put back afterwards.
 */
#include "engine/text/textlayout.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/base/ref.h"
#include "engine/base/utf8.h"
#include "engine/io/fileutils.h"
#include "engine/render/image.h"
#include "engine/text/fontface.h"
#include "font_fixture.h"

namespace {

using engine::FontFace;
using engine::Image;
using engine::Size;
using engine::TextAlignment;
using engine::TextLayout;
using engine::VerticalTextAlignment;
using enginetest::kCJKFont;

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp at once, and gtest then leaves out the test body, so no
        // test runs with a null face.
        if (!enginetest::haveCJKFont()) GTEST_SKIP();
        face = FontFace::getFace(kCJKFont);
        ASSERT_NE(face, nullptr);
    }
    // The pool is shared by the whole program; draining it here keeps objects autoreleased in one
    // test from living on into the next.
    void TearDown() override { engine::AutoreleasePool::shared().drain(); }

    // Lays the text out in the shared layout and returns a reference to it, not a copy, so a
    // second call changes what an earlier reference shows. The default Size() stands for no box.
    TextLayout& lay(const std::string& text, Size box = Size(),
                    TextAlignment alignment = TextAlignment::Left,
                    VerticalTextAlignment vertical = VerticalTextAlignment::Top, float size = 20) {
        EXPECT_TRUE(layout.layout(face, text, size, box, alignment, vertical));
        return layout;
    }
    // Replaces the content of the shared layout as a side effect. Inside the arguments of lay()
    // this is harmless, because arguments are evaluated before the outer layout starts.
    float width(const std::string& text) { return lay(text).getTextSize().width; }
    std::vector<std::string> lineTexts() const {
        std::vector<std::string> texts;
        for (const auto& line : layout.getLines()) {
            std::string utf8;
            // Lines hold UTF-32 code points; they are turned back into UTF-8 so that they compare
            // with plain string literals.
            for (char32_t c : line.text) engine::appendUTF8(utf8, c);
            texts.push_back(utf8);
        }
        return texts;
    }

    FontFace* face = nullptr;
    TextLayout layout;
};

// Alpha of the pixel at (x, y), y down from the top.
int alphaAt(const Image* image, int x, int y) {
    // Four bytes a pixel, rows without padding, alpha last. In an image 10 wide, pixel (2, 1) has
    // its alpha at (1 * 10 + 2) * 4 + 3 = 51. The cast comes before the multiplication, so the
    // index is computed in size_t.
    return image->getData()[(static_cast<std::size_t>(y) * image->getWidth() + x) * 4 + 3];
}

// Counts pixels with some ink in the column range [x0, x1) of the image.
int inkIn(const Image* image, int x0, int x1) {
    // The caller keeps x0 and x1 within the image width, as neither is checked here; an empty
    // range such as [0, 0) counts 0.
    int count = 0;
    for (int y = 0; y < image->getHeight(); ++y) {
        for (int x = x0; x < x1; ++x) count += alphaAt(image, x, y) > 0 ? 1 : 0;
    }
    return count;
}

TEST_F(TextLayoutTest, MeasuredWidthGrowsWithTheText) {
    const float a = width("a");
    const float ab = width("ab");
    const float abc = width("abc");
    EXPECT_GT(a, 0);
    EXPECT_GT(ab, a);
    EXPECT_GT(abc, ab);
    const float one = width("中");
    EXPECT_GT(one, 0);
    // Both characters have the same advance and nothing is added between them, so two measure
    // exactly twice one.
    EXPECT_FLOAT_EQ(width("中文"), 2 * one);
    EXPECT_EQ(width(""), 0);
    EXPECT_EQ(lay("").getTextSize().height, 0);
}

TEST_F(TextLayoutTest, SizeScalesTheMeasure) {
    const float small = lay("中文", Size(), TextAlignment::Left, VerticalTextAlignment::Top, 12)
                            .getTextSize()
                            .width;
    const float large = lay("中文", Size(), TextAlignment::Left, VerticalTextAlignment::Top, 36)
                            .getTextSize()
                            .width;
    // 36 is three times 12. The tolerance of 3 leaves room for widths that are rounded at each
    // size.
    EXPECT_NEAR(large, small * 3, 3);
}

TEST_F(TextLayoutTest, WithoutABoxTheContentSizeIsTheTextSize) {
    lay("新");
    EXPECT_EQ(layout.getContentSize(), layout.getTextSize());
    // A single line without a break is exactly one line height tall, whatever the glyph's own
    // height is.
    EXPECT_EQ(layout.getTextSize().height, layout.getLineHeight());
    EXPECT_GE(layout.getLineHeight(), 20);
}

TEST_F(TextLayoutTest, ChineseTextDrawsGlyphsWhereTheCharactersAre) {
    lay("中文");
    Image* image = layout.createImage();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->hasPremultipliedAlpha());
    // The two characters are equally wide, so the middle column separates them. Asking for ink on
    // both sides shows that the second glyph is not drawn over the first.
    const int half = image->getWidth() / 2;
    EXPECT_GT(inkIn(image, 0, half), 20);
    EXPECT_GT(inkIn(image, half, image->getWidth()), 20);
    // White glyphs, premultiplied: every colour component equals the alpha.
    const auto& data = image->getData();
    for (std::size_t i = 0; i < data.size(); i += 4) {
        ASSERT_EQ(data[i], data[i + 3]);
    }
}

TEST_F(TextLayoutTest, LineBreaksMakeLinesOfTheLineHeight) {
    lay("a\n\nb");
    // The empty line between the two breaks is kept and takes a full line height, hence three
    // lines.
    EXPECT_EQ(lineTexts(), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(layout.getTextSize().height, 3 * layout.getLineHeight());
    lay("a\r\nb\n");
    // CR LF counts as one break, and a break at the very end opens an empty last line.
    EXPECT_EQ(lineTexts(), (std::vector<std::string>{"a", "b", ""}));
}

TEST_F(TextLayoutTest, ChineseWrapsBetweenAnyCharactersInTheBox) {
    const float one = width("你");
    // Room for three characters plus one spare pixel against rounding: eight characters fall into
    // lines of 3, 3 and 2. The height of 0 leaves the box open downwards, so the content height
    // follows the number of lines while the width stays that of the box.
    lay("你好世界你好世界", Size(one * 3 + 1, 0));
    EXPECT_EQ(lineTexts(), (std::vector<std::string>{"你好世", "界你好", "世界"}));
    EXPECT_EQ(layout.getContentSize().width, one * 3 + 1);
    EXPECT_EQ(layout.getContentSize().height, 3 * layout.getLineHeight());
}

TEST_F(TextLayoutTest, LatinWrapsBetweenWordsAndDropsTheSpacesAtTheWrap) {
    const float hello = width("hello");
    // The box ends inside "world", so the break moves back to the space before it. Both spaces
    // ahead of "again" go at the next wrap, and neither line starts or ends with one.
    lay("hello world  again", Size(width("hello wo"), 0));
    EXPECT_EQ(lineTexts(), (std::vector<std::string>{"hello", "world", "again"}));
    // The line's width is that of the bare word; the space dropped at the wrap is not measured.
    EXPECT_FLOAT_EQ(static_cast<float>(layout.getLines()[0].width), hello);
}

TEST_F(TextLayoutTest, AWordLongerThanTheBoxIsCutBetweenCharacters) {
    // With no space to break at, the word is cut where the fourth letter no longer fits: three,
    // three and two letters.
    lay("abcdefgh", Size(width("abc") + 1, 0));
    EXPECT_EQ(lineTexts(), (std::vector<std::string>{"abc", "def", "gh"}));
}

TEST_F(TextLayoutTest, ACharacterWiderThanTheBoxStillTakesALine) {
    // At size 20 no character fits into 3 pixels. A line still takes one character, since
    // otherwise the wrapping would never get past it.
    lay("中文", Size(3, 0));
    EXPECT_EQ(lineTexts(), (std::vector<std::string>{"中", "文"}));
}

TEST_F(TextLayoutTest, MixedTextWrapsAroundChineseAndKeepsWordsWhole) {
    // A break is allowed on either side of a Chinese character but not inside "cd", so the second
    // line begins with the Chinese character that did not fit and keeps the word behind it.
    lay("ab中文cd", Size(width("ab中") + 1, 0));
    EXPECT_EQ(lineTexts(), (std::vector<std::string>{"ab中", "文cd"}));
}

TEST_F(TextLayoutTest, HorizontalAlignmentPlacesEachLineInTheBox) {
    const int w = static_cast<int>(width("中"));
    struct Case {
        TextAlignment alignment;
        int x;
    };
    // For a glyph 20 wide, the expected x is 0, (200 - 20) / 2 = 90 and 200 - 20 = 180.
    for (const Case& c : {Case{TextAlignment::Left, 0}, Case{TextAlignment::Center, (200 - w) / 2},
                          Case{TextAlignment::Right, 200 - w}}) {
        lay("中", Size(200, 40), c.alignment);
        ASSERT_EQ(layout.getLines().size(), 1u);
        EXPECT_EQ(layout.getLines()[0].x, c.x);
        Image* image = layout.createImage();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getWidth(), 200);
        EXPECT_EQ(image->getHeight(), 40);
        EXPECT_EQ(inkIn(image, 0, c.x), 0);
        EXPECT_GT(inkIn(image, c.x, c.x + w), 20);
        // Two columns are left out after the glyph's advance, as antialiased edges may reach
        // slightly past it. For right alignment the range starts beyond 200 and the loop counts
        // nothing.
        EXPECT_EQ(inkIn(image, c.x + w + 2, 200), 0);
    }
}

TEST_F(TextLayoutTest, CentredLinesOfDifferentWidthsShareTheirMiddle) {
    lay("中\n中文中", Size(), TextAlignment::Center);
    const auto& lines = layout.getLines();
    ASSERT_EQ(lines.size(), 2u);
    // Without a box the widest line sets the width, so it starts at 0 and the shorter one is
    // centred against it. With a glyph 20 wide, the first line starts at 20 and its middle is 20 +
    // 10 = 30, half of 60. The tolerance of 1 below covers halves lost to whole pixels.
    EXPECT_EQ(lines[1].x, 0);
    EXPECT_NEAR(lines[0].x + lines[0].width / 2.0, lines[1].width / 2.0, 1);
}

TEST_F(TextLayoutTest, VerticalAlignmentPlacesTheTextInTheBoxHeight) {
    lay("中", Size(60, 100));
    // The first layout serves just to learn the line height from which the expected tops are
    // computed. With 24, they are 0, (100 - 24) / 2 = 38 and 100 - 24 = 76.
    const int h = layout.getLineHeight();
    struct Case {
        VerticalTextAlignment alignment;
        int top;
    };
    for (const Case& c :
         {Case{VerticalTextAlignment::Top, 0}, Case{VerticalTextAlignment::Center, (100 - h) / 2},
          Case{VerticalTextAlignment::Bottom, 100 - h}}) {
        lay("中", Size(60, 100), TextAlignment::Left, c.alignment);
        EXPECT_EQ(layout.getTextTop(), c.top);
        Image* image = layout.createImage();
        ASSERT_NE(image, nullptr);
        // -1 means no ink seen yet. An image without ink would leave it so and fail the comparison
        // with c.top, which is never negative here.
        int firstInkRow = -1;
        int lastInkRow = -1;
        for (int y = 0; y < image->getHeight(); ++y) {
            for (int x = 0; x < image->getWidth(); ++x) {
                if (alphaAt(image, x, y) > 0) {
                    if (firstInkRow < 0) firstInkRow = y;
                    lastInkRow = y;
                }
            }
        }
        EXPECT_GE(firstInkRow, c.top);
        EXPECT_LT(lastInkRow, c.top + h);
    }
}

TEST_F(TextLayoutTest, EmptyTextMakesNoImage) {
    lay("");
    EXPECT_EQ(layout.createImage(), nullptr);
}

TEST_F(TextLayoutTest, MalformedUTF8IsDrawnAsReplacementCharacters) {
    // The literal is split because a hex escape takes in all hex digits that follow; written
    // together, "\xFFb" would be read as one escape.
    lay("a\xFF"
        "b");
    ASSERT_EQ(layout.getLines().size(), 1u);
    EXPECT_EQ(layout.getLines()[0].text,
              (std::u32string{U'a', engine::kReplacementCharacter, U'b'}));
}

TEST_F(TextLayoutTest, RefusesAMissingFaceAndABadSize) {
    // The refusals may write to stderr; capturing it keeps expected messages out of the test
    // output.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(
        layout.layout(nullptr, "x", 20, Size(), TextAlignment::Left, VerticalTextAlignment::Top));
    EXPECT_FALSE(
        layout.layout(face, "x", 0, Size(), TextAlignment::Left, VerticalTextAlignment::Top));
    EXPECT_FALSE(
        layout.layout(face, "x", -3, Size(), TextAlignment::Left, VerticalTextAlignment::Top));
    testing::internal::GetCapturedStderr();
    // A refused layout leaves no lines behind, so there is nothing to draw either.
    EXPECT_TRUE(layout.getLines().empty());
    EXPECT_EQ(layout.createImage(), nullptr);
}

TEST(FontFace, MissingAndGarbageFilesAreRefusedWithTheirNames) {
    const std::string garbage = enginetest::writeTempFile("garbage_font.ttf", "not a font at all");
    testing::internal::CaptureStderr();
    EXPECT_EQ(FontFace::getFace("/nonexistent/fonts/nothing.ttf"), nullptr);
    EXPECT_EQ(FontFace::getFace(garbage), nullptr);
    const std::string logged = testing::internal::GetCapturedStderr();
    // The log is streamed into the assertion, so a failure shows what was written instead of the
    // name.
    EXPECT_NE(logged.find("nothing.ttf"), std::string::npos) << logged;
    EXPECT_NE(logged.find("garbage_font.ttf"), std::string::npos) << logged;
}

TEST(FontFace, FacesAreSharedThroughTheCache) {
    if (!enginetest::haveCJKFont()) return;
    FontFace* first = FontFace::getFace(kCJKFont);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FontFace::getFace(kCJKFont), first);
    // Our own reference keeps the face alive through the purge. The count of 1 then proves that
    // the cache gave up its reference, and because the old object still occupies its address, the
    // face opened next must have a different one.
    first->retain();
    FontFace::purgeCache();
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_NE(FontFace::getFace(kCJKFont), first);
    first->release();
}

// A font name resolves through the search paths each time it is asked for, so a copy that
// goes away is no longer found by its name; a face already open from a full path is answered
// from the cache, since it holds the font in memory.
TEST(FontFace, AnOpenFullPathIsAnsweredFromTheCacheANameIsResolvedAgain) {
    if (!enginetest::haveCJKFont()) return;
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(engine::FileUtils::getInstance()->getFileData(kCJKFont, bytes));
    const std::string copy =
        enginetest::writeTempFile("resolved_once.ttc", std::string(bytes.begin(), bytes.end()));
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::vector<std::string> searchPaths = files->getSearchPaths();
    // The temporary folder is the sole search path, so the bare name can resolve only to the copy
    // made above. Name and full path then lead to the same cached face.
    files->setSearchPaths({::testing::TempDir()});
    FontFace* byName = FontFace::getFace("resolved_once.ttc");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(FontFace::getFace(copy), byName);
    ASSERT_EQ(std::remove(copy.c_str()), 0);
    EXPECT_EQ(FontFace::getFace(copy), byName);
    testing::internal::CaptureStderr();
    // With the copy gone the name resolves to nothing, although the face it once gave is still
    // cached under the full path.
    EXPECT_EQ(FontFace::getFace("resolved_once.ttc"), nullptr);
    testing::internal::GetCapturedStderr();
    // FileUtils is one shared instance; without this, later tests would search the temporary
    // folder alone.
    files->setSearchPaths(searchPaths);
}

}  // namespace
