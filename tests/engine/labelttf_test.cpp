// TTF labels without drawing: creation, the measured content size, the getters, the default
// font and refusals.
#include "engine/text/labelttf.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/texture2d.h"
#include "engine/scene/director.h"
#include "engine/text/fontface.h"
#include "engine_fixture.h"
#include "font_fixture.h"

namespace {

using engine::FontDefinition;
using engine::LabelTTF;
using engine::Size;
using engine::TextAlignment;
using engine::VerticalTextAlignment;
using enginetest::kCJKFont;

// The default font file is static state shared by all labels, so it is cleared before and after
// each test; otherwise a fallback set in one test could hide a missing font in another.
class LabelTTFTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A skip in SetUp keeps the test body from running, but TearDown still runs, so it must
        // work without the steps below this line.
        if (!enginetest::haveCJKFont()) GTEST_SKIP();
        LabelTTF::setDefaultFontFile("");
    }
    void TearDown() override {
        // Cleared before the base class tears down, the reverse of the order in SetUp.
        LabelTTF::setDefaultFontFile("");
        EngineTest::TearDown();
    }
};

TEST_F(LabelTTFTest, TheContentSizeIsTheMeasureAndGrowsWithTheText) {
    LabelTTF* label = LabelTTF::create("中", kCJKFont, 20);
    ASSERT_NE(label, nullptr);
    // Copied by value, because the label's own size changes with the next setString.
    const Size one = label->getContentSize();
    EXPECT_GT(one.width, 0);
    EXPECT_GT(one.height, 0);
    label->setString("中文");
    // Both characters are full-width and share one advance, so two of them measure exactly twice
    // one.
    EXPECT_FLOAT_EQ(label->getContentSize().width, 2 * one.width);
    label->setString("中文 and more");
    EXPECT_GT(label->getContentSize().width, 2 * one.width);
    // The height is that of one line; adding Latin letters to the same line does not change it.
    EXPECT_EQ(label->getContentSize().height, one.height);
    // Empty text measures zero both ways, without keeping a line's height.
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    EXPECT_EQ(label->getString(), "");
}

TEST_F(LabelTTFTest, ABoxFixesTheContentSizeAndWrapsTheLines) {
    // The width of one character is measured first, so the box below fits whatever advance the
    // font has.
    const float one = LabelTTF::create("你", kCJKFont, 20)->getContentSize().width;
    LabelTTF* label =
        LabelTTF::create("你好世界你好", kCJKFont, 20, Size(one * 4 + 2, 0), TextAlignment::Left);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getLayout().getLines().size(), 2u);
    // The width is the box's, not that of the longest line, while the open height comes from the
    // two lines.
    EXPECT_EQ(label->getContentSize().width, one * 4 + 2);
    EXPECT_EQ(label->getContentSize().height, 2 * label->getLayout().getLineHeight());
    // A new box lays the text out again: 200 points hold all six characters on one line, and a
    // fixed height of 64 replaces the measured one.
    label->setDimensions(Size(200, 64));
    EXPECT_EQ(label->getContentSize(), Size(200, 64));
    EXPECT_EQ(label->getLayout().getLines().size(), 1u);
}

TEST_F(LabelTTFTest, GettersAnswerWhatWasSet) {
    LabelTTF* label = LabelTTF::create("x", kCJKFont, 18, Size(100, 40), TextAlignment::Right,
                                       VerticalTextAlignment::Bottom);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFontName(), kCJKFont);
    EXPECT_EQ(label->getFontSize(), 18);
    EXPECT_EQ(label->getHorizontalAlignment(), TextAlignment::Right);
    EXPECT_EQ(label->getVerticalAlignment(), VerticalTextAlignment::Bottom);
    EXPECT_EQ(label->getDimensions(), Size(100, 40));
    // Each setter changes one value, and the box and the font name must come through untouched.
    label->setFontSize(30);
    label->setHorizontalAlignment(TextAlignment::Center);
    label->setVerticalAlignment(VerticalTextAlignment::Center);
    EXPECT_EQ(label->getFontSize(), 30);
    EXPECT_EQ(label->getHorizontalAlignment(), TextAlignment::Center);
    EXPECT_EQ(label->getVerticalAlignment(), VerticalTextAlignment::Center);
    // The definition is put together from the label's present state, so it holds size 30, not the
    // 18 the label was made with.
    const FontDefinition definition = label->getTextDefinition();
    EXPECT_EQ(definition.fontName, kCJKFont);
    EXPECT_EQ(definition.fontSize, 30);
    EXPECT_EQ(definition.dimensions, Size(100, 40));
}

TEST_F(LabelTTFTest, TheThreeAndFiveArgumentFormsCentreWithoutABox) {
    LabelTTF* label = LabelTTF::create("x", kCJKFont, 12);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getHorizontalAlignment(), TextAlignment::Center);
    EXPECT_EQ(label->getVerticalAlignment(), VerticalTextAlignment::Top);
    // A size of zero stands for no box, so the content size follows the text.
    EXPECT_EQ(label->getDimensions(), Size());
}

TEST_F(LabelTTFTest, AFontDefinitionSetsEverythingAndTheColour) {
    FontDefinition definition;
    definition.fontName = kCJKFont;
    definition.fontSize = 24;
    definition.alignment = TextAlignment::Right;
    definition.verticalAlignment = VerticalTextAlignment::Center;
    definition.dimensions = Size(120, 50);
    // The fill colour is not a separate text property afterwards: it becomes the node's own colour
    // and is read back with getColor.
    definition.fillColor = engine::Color3B(10, 200, 30);
    LabelTTF* label = LabelTTF::createWithFontDefinition("定义", definition);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFontSize(), 24);
    EXPECT_EQ(label->getHorizontalAlignment(), TextAlignment::Right);
    EXPECT_EQ(label->getContentSize(), Size(120, 50));
    EXPECT_EQ(label->getColor(), engine::Color3B(10, 200, 30));
}

TEST_F(LabelTTFTest, AnEmptyLabelIsMadeWithoutLoadingAFont) {
    LabelTTF* label = LabelTTF::create();
    ASSERT_NE(label, nullptr);
    // The label answers with the default font name although no default font file is set. With no
    // text there is nothing to measure, so no font is needed yet.
    EXPECT_EQ(label->getFontName(), LabelTTF::kDefaultFontName);
    EXPECT_EQ(label->getContentSize(), Size());
    // The font name is set before the text, so that the first text to be measured already finds a
    // font that exists.
    label->setFontName(kCJKFont);
    label->setString("有字");
    EXPECT_GT(label->getContentSize().width, 0);
}

TEST_F(LabelTTFTest, AMissingFontWithoutADefaultGivesNull) {
    testing::internal::CaptureStderr();
    // SetUp has cleared the default, so there is nothing to fall back on; the log must name the
    // font that was asked for.
    EXPECT_EQ(LabelTTF::create("x", "fonts/NoSuchFont.ttf", 20), nullptr);
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("fonts/NoSuchFont.ttf"), std::string::npos) << logged;
}

TEST_F(LabelTTFTest, AMissingFontFallsBackToTheDefaultFont) {
    LabelTTF::setDefaultFontFile(kCJKFont);
    testing::internal::CaptureStderr();
    LabelTTF* fallback = LabelTTF::create("中文", "Arial", 20);
    // Ends the capture and drops its text, so whatever the fallback logs stays out of the test
    // output and is not checked.
    testing::internal::GetCapturedStderr();
    ASSERT_NE(fallback, nullptr);
    // The label keeps the name it was asked for, even though it is measured with the default font;
    // the equal sizes below show which font is really used.
    EXPECT_EQ(fallback->getFontName(), "Arial");
    EXPECT_EQ(fallback->getContentSize(), LabelTTF::create("中文", kCJKFont, 20)->getContentSize());
}

TEST_F(LabelTTFTest, AFileThatIsNotAFontGivesNullEvenWithADefault) {
    LabelTTF::setDefaultFontFile(kCJKFont);
    // The file exists but holds no font. The default steps in for a missing file, not for a broken
    // one, so even a working default must not hide this.
    const std::string garbage = enginetest::writeTempFile("label_garbage.ttf", "GARBAGE\x01\x02");
    testing::internal::CaptureStderr();
    EXPECT_EQ(LabelTTF::create("x", garbage, 20), nullptr);
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("label_garbage.ttf"), std::string::npos) << logged;
}

TEST_F(LabelTTFTest, ABrokenDefaultFontGivesNull) {
    // The asked-for font and the default are both missing. The log has to name the default file,
    // since that is the setting to correct.
    LabelTTF::setDefaultFontFile("/nonexistent/default.ttf");
    testing::internal::CaptureStderr();
    EXPECT_EQ(LabelTTF::create("x", "Helvetica", 20), nullptr);
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("default.ttf"), std::string::npos) << logged;
}

}  // namespace

namespace {

TEST_F(LabelTTFTest, WithAContentScaleFactorTheTextIsRenderedFinerAtTheSameSize) {
    // Made before the factor changes, as the measure to compare with.
    LabelTTF* plain = LabelTTF::create("中文", kCJKFont, 20);
    engine::Director* director = engine::Director::getInstance();
    const float saved = director->getContentScaleFactor();
    director->setContentScaleFactor(2);
    LabelTTF* fine = LabelTTF::create("中文", kCJKFont, 20);
    ASSERT_NE(fine, nullptr);
    // Renders the text now, while the factor is still 2. Left to the first draw, it would happen
    // after the factor has been put back.
    fine->updateTexture();
    director->setContentScaleFactor(saved);
    ASSERT_NE(plain, nullptr);
    // The sizes may differ by up to a point, since glyphs measured at twice the size round
    // differently.
    EXPECT_NEAR(fine->getContentSize().width, plain->getContentSize().width, 1);
    EXPECT_NEAR(fine->getContentSize().height, plain->getContentSize().height, 1);
    ASSERT_NE(fine->getTexture(), nullptr);
    // The texture has two pixels to the point, rounded up so that a part pixel at the edge is
    // kept: a width of 39.7 points gives 79.4, hence 80 pixels.
    EXPECT_EQ(fine->getTexture()->getPixelsWide(),
              static_cast<int>(std::ceil(fine->getContentSize().width * 2)));
}

}  // namespace
