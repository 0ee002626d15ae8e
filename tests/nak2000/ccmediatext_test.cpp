// Rich text: paragraphs split from the markup, text runs wrapped to the box at UTF-8
// character boundaries (checked against utf8_boundaries.py) with CJK and ASCII, rows and
// their alignment, links and what they report, pictures, the paragraph limit, the two
// styles, and the node drawn clipped to its box with a screenshot written beside the test.
#include "nak2000/richtext/ccmediatext.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/drawing_fixture.h"
#include "engine/font_fixture.h"
#include "engine/render/spriteframe.h"
#include "engine/render/spriteframecache.h"
#include "engine/render/texturecache.h"
#include "engine/scene/colorlayer.h"
#include "engine/scene/scene.h"
#include "engine/text/labelttf.h"
#include "engine/ui/controlbutton.h"
#include "engine/ui/scrollview.h"
#include "nak2000/richtext/cclabelttfextend.h"
#include "nak2000/richtext/ccmediaparagraph.h"
#include "nak2000/richtext/ccscrollmediatext.h"
#include "nak2000/richtext/mediaeventlistener.h"
#include "python_table.h"

namespace {

using engine::Size;

// The same lines as utf8_boundaries.py.
const std::map<std::string, std::string> kLines = {
    {"mixed", "Hello世界，你好abc中文字符测试wrap成多行ok"},
    {"cjk", "天地玄黄宇宙洪荒日月盈昃辰宿列张寒来暑往秋收冬藏"},
    {"ascii", "the quick brown fox jumps over the lazy dog"},
    {"four_byte", "a😀b😀c😀d😀e😀f"},
};

// Where each line may be cut, from Python's decoding.
std::map<std::string, std::set<size_t>> boundaries() {
    // The first word of a row is the name of a line in kLines, the rest are byte offsets. If the
    // script gives nothing the table stays empty, which the wrap test checks before it uses it.
    std::map<std::string, std::set<size_t>> table;
    for (const auto& row : naktest::pythonTable("utf8_boundaries.py")) {
        for (size_t i = 1; i < row.size(); ++i) table[row[0]].insert(std::stoul(row[i]));
    }
    return table;
}

// Writes every click down as "type tag data", so a test can compare a whole series of clicks with
// one list of strings. The click position is ignored.
class Clicks : public MediaEventListener {
public:
    void onNodeClick(int type, const std::string& tag, uint64_t data,
                     const engine::Point&) override {
        seen.push_back(std::to_string(type) + " " + tag + " " + std::to_string(data));
    }
    std::vector<std::string> seen;
};

// The default font is shared by all labels, so both fixtures set it back to the empty name in
// TearDown.
void useCJKFont() {
    engine::LabelTTF::setDefaultFontFile(enginetest::kCJKFont);
}

// A 16 x 8 frame in the sprite-frame cache under `name`.
void cacheFrame(const std::string& name) {
    enginetest::Picture picture(16, 8, engine::Color4B(255, 0, 255, 255));
    engine::Texture2D* texture = picture.texture();
    // The texture is cached under the same prefixed key that the frame is created with, while the
    // frame itself goes into the frame cache under the bare name, which is what the markup's src
    // refers to.
    engine::TextureCache::getInstance()->addTexture(texture, "richtext_" + name);
    engine::SpriteFrame* frame =
        engine::SpriteFrame::create("richtext_" + name, engine::Rect(0, 0, 16, 8));
    frame->setTexture(texture);
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
}

// The labels of a paragraph in child order.
std::vector<CCLabelTTFExtend*> labelsOf(CCMediaParagraph* paragraph) {
    // The cast leaves out pictures and buttons, which are children of the paragraph too. A wrapped
    // run has one label per piece, so the result lists the pieces from first to last.
    std::vector<CCLabelTTFExtend*> labels;
    for (engine::Node* child : paragraph->getChildren()) {
        if (auto* label = dynamic_cast<CCLabelTTFExtend*>(child)) labels.push_back(label);
    }
    return labels;
}

class RichTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so a missing font shows up
        // once here and not as a series of wrong widths.
        ASSERT_TRUE(enginetest::haveCJKFont());
        useCJKFont();
    }
    // Font and sprite frames are shared by the whole program, so they are reset after each test.
    // Draining the pool then releases the nodes that the test created and left to autorelease.
    void TearDown() override {
        engine::LabelTTF::setDefaultFontFile("");
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::AutoreleasePool::shared().drain();
    }
    // Measures text on a single line with the default font at size 20, the size that runs without
    // a format of their own are expected to have. A label that can't be created gives -1, which is
    // less than any box width.
    static float widthOf(const std::string& text) {
        engine::LabelTTF* label = engine::LabelTTF::create(text, CCMediaText::kDefaultFont, 20);
        return label ? label->getContentSize().width : -1;
    }
};

// A null firstText means that the first paragraph must exist but hold no label.
struct SplitCase {
    const char* markup;
    size_t paragraphs;
    const char* firstText;
};

TEST_F(RichTextTest, MarkupSplitsIntoParagraphs) {
    // Text outside any paragraph tag still gets a paragraph, and two such runs share it. A missing
    // closing tag does not lose the runs before the end, and loose words after the last closing
    // tag add no paragraph.
    const SplitCase cases[] = {
        {"<p><text>a</text></p><p><text>b</text></p>", 2, "a"},
        {"<text>a</text><text>b</text>", 1, "a"},
        {"<p><text>a</text><text>c</text>", 1, "a"},
        {"<p><text>a</text></p>left over", 1, "a"},
        {"<p><text>broken</p>", 1, nullptr},  // not well-formed: an empty paragraph
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.markup);
        CCMediaText* media = CCMediaText::create(Size(200, 100), 0);
        media->pareseScript(c.markup);
        const std::vector<CCMediaParagraph*> paragraphs = media->getParagraphs();
        // This must stop the test on a mismatch, since paragraphs[0] is read below.
        ASSERT_EQ(paragraphs.size(), c.paragraphs);
        // The list of sizes runs parallel to the paragraphs and must have one entry for each.
        EXPECT_EQ(media->getTextSizeOfParagraphs().size(), c.paragraphs);
        const std::vector<CCLabelTTFExtend*> labels = labelsOf(paragraphs[0]);
        if (c.firstText) {
            ASSERT_FALSE(labels.empty());
            EXPECT_EQ(labels[0]->getString(), c.firstText);
        } else {
            EXPECT_TRUE(labels.empty());
            EXPECT_EQ(paragraphs[0]->getContentSize().width, 0);
        }
    }
    // Empty markup adds nothing at all, unlike broken markup, which leaves one empty paragraph
    // behind.
    CCMediaText* media = CCMediaText::create(Size(200, 100), 0);
    media->pareseScript("");
    EXPECT_TRUE(media->getParagraphs().empty());
}

TEST_F(RichTextTest, LongRunsWrapAtCharacterBoundaries) {
    const auto cuts = boundaries();
    // Without the table, cuts.at below would throw for the first line; this gives a readable
    // reason instead.
    ASSERT_EQ(cuts.size(), kLines.size()) << "utf8_boundaries.py did not run";
    for (float width : {100.0f, 57.0f, 163.0f}) {
        for (const auto& [name, line] : kLines) {
            SCOPED_TRACE(name + " in " + std::to_string(width));
            CCMediaText* media = CCMediaText::create(Size(width, 400), 0);
            media->pareseScript("<text>" + line + "</text>");
            const std::vector<CCLabelTTFExtend*> labels = labelsOf(media->getParagraphs()[0]);
            ASSERT_FALSE(labels.empty());
            // A line is split exactly when it is wider than the box on a single row, so text that
            // fits must stay in one label.
            EXPECT_EQ(labels.size() > 1, widthOf(line) > width);
            std::string joined;
            // Rows start at 0 and go down into negative values, so 1 lets the first row pass the
            // comparison.
            float lastY = 1;
            for (size_t i = 0; i < labels.size(); ++i) {
                const std::string& piece = labels[i]->getString();
                joined += piece;
                // The length joined so far is the byte offset of the cut. After "Hello" the
                // character 世 takes bytes 5 to 7, so 5 and 8 are good cuts while 6 and 7 would
                // split it.
                EXPECT_TRUE(cuts.at(name).count(joined.size()))
                    << "cut inside a character: " << piece;
                EXPECT_LE(labels[i]->getContentSize().width, width) << piece;
                EXPECT_LT(labels[i]->getPositionY(), lastY);  // one label per row, going down
                lastY = labels[i]->getPositionY();
                // The last row is left out because no character follows it. For the others, next
                // moves on to the following boundary: from offset 1 in the four_byte line it
                // passes 2, 3 and 4 and stops at 5, after the whole emoji. The row's text plus
                // that character must be too wide for the box.
                if (i + 1 < labels.size()) {
                    // The row took as much as fits: one more character would not.
                    size_t next = joined.size() + 1;
                    while (!cuts.at(name).count(next)) ++next;
                    EXPECT_GT(widthOf(line.substr(joined.size() - piece.size(),
                                                  next - (joined.size() - piece.size()))),
                              width)
                        << piece;
                }
            }
            // The pieces put together give the line back, so wrapping neither drops nor repeats a
            // character at a cut.
            EXPECT_EQ(joined, line);
        }
    }
}

TEST_F(RichTextTest, ACharacterWiderThanTheBoxTakesARowOfItsOwn) {
    // A box 4 wide has no room for even one character at the default size. A row must still take
    // one, or the wrapping could not move forward.
    CCMediaText* media = CCMediaText::create(Size(4, 100), 0);
    media->pareseScript("<text>中文a</text>");
    const std::vector<CCLabelTTFExtend*> labels = labelsOf(media->getParagraphs()[0]);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0]->getString(), "中");
    EXPECT_EQ(labels[1]->getString(), "文");
    EXPECT_EQ(labels[2]->getString(), "a");
}

TEST_F(RichTextTest, ARowLimitEndsEachTextRunOnItsOwn) {
    CCMediaText* media = CCMediaText::create(Size(100, 400), 0);
    // The limit belongs to the paragraph, which has to exist before the markup is parsed. Markup
    // without a paragraph tag is then added to it, so the paragraph count stays at 1.
    CCMediaParagraph* limited = media->addParagraph(2);
    EXPECT_EQ(limited->getMaxRow(), 2);
    const std::string run = "<text>" + kLines.at("cjk") + "</text>";
    media->pareseScript(run);
    ASSERT_EQ(media->getParagraphs().size(), 1u);
    EXPECT_EQ(labelsOf(limited).size(), 2u);
    // The limit of 2 applies to each run and not to the paragraph: the 2 labels already there and
    // 2 for each of the two new runs make 6.
    media->pareseScript(run + run);  // the count starts again with each run
    EXPECT_EQ(labelsOf(limited).size(), 6u);
}

// The empty line between the two breaks creates no label, yet it takes up height. If row a and the
// default line height were both 24, b would stand at -48, and with a row b of 24 the paragraph
// would be 72 high.
TEST_F(RichTextTest, AnEmptyLineAdvancesByTheDefaultLineHeight) {
    CCMediaText* media = CCMediaText::create(Size(200, 100), 0);
    EXPECT_EQ(media->getDefaultLineHeight(),
              static_cast<int>(engine::LabelTTF::create("新", CCMediaText::kDefaultFont, 20)
                                   ->getContentSize()
                                   .height));
    media->pareseScript("<text>a\n\nb</text>");
    const std::vector<CCLabelTTFExtend*> labels = labelsOf(media->getParagraphs()[0]);
    ASSERT_EQ(labels.size(), 2u);
    // Rows advance by whole units, so the label height is cut to an int here as well; comparing
    // with the fractional height could fail.
    const int rowA = static_cast<int>(labels[0]->getContentSize().height);
    EXPECT_FLOAT_EQ(labels[0]->getPositionY(), 0);
    EXPECT_FLOAT_EQ(labels[1]->getPositionY(),
                    static_cast<float>(-(rowA + media->getDefaultLineHeight())));
    const int rowB = static_cast<int>(labels[1]->getContentSize().height);
    EXPECT_FLOAT_EQ(media->getParagraphs()[0]->getContentSize().height,
                    static_cast<float>(rowA + media->getDefaultLineHeight() + rowB));
}

TEST_F(RichTextTest, ABreakAndTheLineOffsetStartRowsLower) {
    CCMediaText* media = CCMediaText::create(Size(200, 100), 0);
    media->setLineOffset(5);
    media->pareseScript("<text>a</text><br/><text>b</text>");
    const std::vector<CCLabelTTFExtend*> labels = labelsOf(media->getParagraphs()[0]);
    ASSERT_EQ(labels.size(), 2u);
    // The next row lies lower by the height of the first plus the line offset of 5. The break adds
    // no empty row of its own, and x starts again at 0.
    EXPECT_FLOAT_EQ(labels[1]->getPositionY(),
                    -(static_cast<int>(labels[0]->getContentSize().height) + 5.0f));
    EXPECT_FLOAT_EQ(labels[1]->getPositionX(), 0);
}

TEST_F(RichTextTest, TextRunsTakeTheirColourAndOpacity) {
    CCMediaText* media = CCMediaText::create(Size(200, 100), 0);
    // The colour is written as opacity, red, green, blue: 128 becomes the opacity and 255, 200, 0
    // the colour. The second run uses the short tag and names no colour, so it must not inherit
    // that of the first.
    media->pareseScript("<text color='128,255,200,0'>a</text><n>b</n>");
    const std::vector<CCLabelTTFExtend*> labels = labelsOf(media->getParagraphs()[0]);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->getColor().r, 255);
    EXPECT_EQ(labels[0]->getColor().g, 200);
    EXPECT_EQ(labels[0]->getColor().b, 0);
    EXPECT_EQ(labels[0]->getOpacity(), 128);
    EXPECT_EQ(labels[1]->getColor().g, 255);  // the default white
    EXPECT_EQ(labels[1]->getOpacity(), 255);
    EXPECT_GT(labels[1]->getPositionX(), labels[0]->getPositionX());  // same row
}

TEST_F(RichTextTest, CentredRowsAreCentredAlsoWhenWrapped) {
    // The last argument of create is the alignment: 0 is left, 1 centred and 2 right.
    CCMediaText* media = CCMediaText::create(Size(100, 400), 1);
    media->pareseScript("<text>" + kLines.at("cjk") + "</text>");
    const std::vector<CCLabelTTFExtend*> labels = labelsOf(media->getParagraphs()[0]);
    ASSERT_GT(labels.size(), 2u);
    for (CCLabelTTFExtend* label : labels) {
        const int width = static_cast<int>(label->getContentSize().width);
        // Both the label width and the offset are cut to whole units. A label 85 wide in the box
        // of 100 leaves 15, half of that is 7.5, and the label stands at 7.
        EXPECT_FLOAT_EQ(label->getPositionX(),
                        static_cast<float>(static_cast<int>((100 - width) * 0.5f)))
            << label->getString();
    }
    CCMediaText* right = CCMediaText::create(Size(100, 400), 2);
    right->pareseScript("<text>ab</text>");
    CCLabelTTFExtend* label = labelsOf(right->getParagraphs()[0])[0];
    // For right alignment the whole remainder goes to the left: a label 23 wide starts at 77.
    EXPECT_FLOAT_EQ(label->getPositionX(),
                    static_cast<float>(100 - static_cast<int>(label->getContentSize().width)));
}

// The tag name decides the type reported: a button gives 2 although its markup says 7, a shell
// gives the 7 from its markup, and a linkLabel gives 1. Data that is not given reads as 0.
TEST_F(RichTextTest, LinksReportTheirTypeTagAndData) {
    cacheFrame("JH_empty.png");
    CCMediaText* media = CCMediaText::create(Size(400, 100), 0);
    Clicks clicks;
    media->setListener(&clicks);
    media->pareseScript(
        "<button type='7' tag='hero' data='-2' text='go'/>"
        "<shell type='7' tag='bag' data='9' text='open'/>"
        "<linkLabel tag='map' text='here'/>");
    std::vector<engine::ControlButton*> buttons;
    for (engine::Node* child : media->getParagraphs()[0]->getChildren()) {
        if (auto* button = dynamic_cast<engine::ControlButton*>(child)) buttons.push_back(button);
    }
    ASSERT_EQ(buttons.size(), 3u);
    for (engine::ControlButton* button : buttons) {
        EXPECT_FALSE(button->getZoomOnTouchDown());
        // Sends the event straight to the button, so the test needs no touch position and no
        // scene.
        button->sendActionsForControlEvents(engine::ControlEvents::kTouchUpInside);
    }
    // Data is unsigned with 64 bits, so -2 arrives as 18446744073709551614. Listeners that expect
    // negative values have to convert it back.
    EXPECT_EQ(clicks.seen,
              (std::vector<std::string>{"2 hero " + std::to_string(static_cast<uint64_t>(-2)),
                                        "7 bag 9", "1 map 0"}));
    // Buttons of one paragraph get consecutive tags in the order of the markup.
    EXPECT_EQ(buttons[1]->getTag(), buttons[0]->getTag() + 1);
    EXPECT_EQ(buttons[0]->getTitleForState(engine::ControlState::Normal), "go");
    EXPECT_EQ(buttons[0]->getTitleColorForState(engine::ControlState::Highlighted).g, 255);
}

TEST_F(RichTextTest, AnUnderlinedLinkTakesItsColour) {
    CCMediaText* media = CCMediaText::create(Size(400, 100), 0);
    media->pareseScript("<button color='255,255,200,0' underline='1' text='link'/>");
    engine::ControlButton* button = nullptr;
    // Stops looking at the first button; later children are not cast again once it is found.
    for (engine::Node* child : media->getParagraphs()[0]->getChildren()) {
        if (!button) button = dynamic_cast<engine::ControlButton*>(child);
    }
    ASSERT_NE(button, nullptr);
    auto* title = dynamic_cast<CCLabelTTFExtend*>(button->getTitleLabel());
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(title->isUnderlined());
    EXPECT_FLOAT_EQ(title->getUnderlineColor().r, 1.0f);
    // Underline colours use fractions while titles use bytes: the green of 200 becomes 200 / 255,
    // about 0.784, and the title colour below still reads 200.
    EXPECT_NEAR(title->getUnderlineColor().g, 0.784f, 0.001f);
    EXPECT_FLOAT_EQ(title->getUnderlineColor().b, 0.0f);
    EXPECT_FLOAT_EQ(title->getUnderlineColor().a, 1.0f);
    EXPECT_EQ(button->getTitleColorForState(engine::ControlState::Normal).g, 200);
}

// The cached frame is 16 x 8, so the first picture is 32 x 16 at scale 2. The unknown one is
// skipped and takes no room, which is why the next picture starts at 32.
TEST_F(RichTextTest, PicturesComeFromTheFrameCache) {
    cacheFrame("icon.png");
    CCMediaText* media = CCMediaText::create(Size(400, 100), 0);
    media->pareseScript(
        "<image src='icon.png' scale='2'/><image src='missing.png'/><image src='icon.png'/>");
    std::vector<engine::Sprite*> sprites;
    for (engine::Node* child : media->getParagraphs()[0]->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) sprites.push_back(sprite);
    }
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_FLOAT_EQ(sprites[0]->getScaleX(), 2);
    EXPECT_FLOAT_EQ(sprites[1]->getScaleX(), 1);
    EXPECT_FLOAT_EQ(sprites[1]->getPositionX(), 32);  // after the scaled one
    // The row is as high as the scaled picture; the other is centred in it.
    EXPECT_FLOAT_EQ(sprites[1]->getPositionY(), -4);
    EXPECT_FLOAT_EQ(media->getParagraphs()[0]->getContentSize().height, 16);
}

TEST_F(RichTextTest, TheOldestParagraphGoesBeyondTheMaximum) {
    CCMediaText* media = CCMediaText::create(Size(200, 100), 0);
    // One paragraph more than the default maximum of 20, so the first is dropped and "2" becomes
    // the oldest.
    for (int i = 1; i <= 21; ++i)
        media->pareseScript("<p><text>" + std::to_string(i) + "</text></p>");
    std::vector<CCMediaParagraph*> paragraphs = media->getParagraphs();
    ASSERT_EQ(paragraphs.size(), 20u);
    EXPECT_EQ(labelsOf(paragraphs.front())[0]->getString(), "2");
    EXPECT_EQ(labelsOf(paragraphs.back())[0]->getString(), "21");
    // Lowering the maximum trims at once, without waiting for the next paragraph: of 2 to 21 the
    // last five stay, 17 to 21.
    media->setMaxParagraphs(5);
    paragraphs = media->getParagraphs();
    ASSERT_EQ(paragraphs.size(), 5u);
    EXPECT_EQ(labelsOf(paragraphs.front())[0]->getString(), "17");
    // The sizes must be emptied together with the paragraphs, as the two lists belong together.
    media->removeAllParagraph();
    EXPECT_TRUE(media->getParagraphs().empty());
    EXPECT_TRUE(media->getTextSizeOfParagraphs().empty());
}

// A paragraph's position is its top edge, because its rows run downwards from it. With both
// paragraphs 24 high the newest would stand at 24 and the older one at 24 + 3 + 24 = 51.
TEST_F(RichTextTest, BottomUpPutsTheNewestParagraphAtTheBottom) {
    CCMediaText* media = CCMediaText::create(Size(200, 300), 0);
    media->setStyle(CCMediaText::kBottomUp);
    media->setLineOffset(3);
    media->pareseScript("<p><text>old</text></p><p><text>new</text></p>");
    const std::vector<CCMediaParagraph*> paragraphs = media->getParagraphs();
    const float newest = paragraphs[1]->getContentSize().height;
    EXPECT_FLOAT_EQ(paragraphs[1]->getPositionY(), newest);
    EXPECT_FLOAT_EQ(paragraphs[0]->getPositionY(),
                    newest + 3 + paragraphs[0]->getContentSize().height);
}

// Four rows exceed the box height of 30, so the content takes their sum as its height and the
// first paragraph starts at that top edge. Once grown, the height stays when fewer paragraphs
// follow, until fitMinSize is called.
TEST_F(RichTextTest, TopDownInAScrollViewGrowsButNeverShrinks) {
    CCMediaText* media = CCMediaText::create(Size(200, 30), 0);
    media->setInScrollView(true);
    std::string markup;
    for (int i = 0; i < 4; ++i) markup += "<p><text>row</text></p>";
    media->pareseScript(markup);
    float sum = 0;
    for (CCMediaParagraph* paragraph : media->getParagraphs())
        sum += paragraph->getContentSize().height;
    // If the rows fitted into the box, the checks on growing below would prove nothing.
    ASSERT_GT(sum, 30);
    EXPECT_FLOAT_EQ(media->getContentSize().height, sum);
    EXPECT_FLOAT_EQ(media->getParagraphs()[0]->getPositionY(), sum);
    media->removeAllParagraph();
    media->pareseScript("<p><text>one</text></p>");
    EXPECT_FLOAT_EQ(media->getContentSize().height, sum);
    media->fitMinSize();  // fitting does shrink
    EXPECT_FLOAT_EQ(media->getContentSize().height,
                    media->getParagraphs()[0]->getContentSize().height);
}

TEST_F(RichTextTest, AClickLayerReportsItsParagraph) {
    cacheFrame("JH_empty.png");
    CCMediaText* media = CCMediaText::create(Size(200, 100), 0);
    Clicks clicks;
    media->setListener(&clicks);
    media->pareseScript("<p><text>first</text></p>");
    // The layer is added after the markup is parsed, when the paragraph and its size exist; its
    // width is taken as 0.9 of the paragraph's.
    media->addClickLayer();
    CCMediaParagraph* paragraph = media->getParagraphs()[0];
    engine::ControlButton* layer =
        dynamic_cast<engine::ControlButton*>(paragraph->getChildByTag(1));
    ASSERT_NE(layer, nullptr);
    // With order 1 the layer lies above children of the default order 0.
    EXPECT_EQ(layer->getZOrder(), 1);
    EXPECT_FLOAT_EQ(layer->getPreferredSize().width, paragraph->getContentSize().width * 0.9f);
    layer->sendActionsForControlEvents(engine::ControlEvents::kTouchUpInside);
    // A click on the layer reports type 5, the tag "1" for this paragraph and no data, so a
    // listener can tell it from the link types.
    EXPECT_EQ(clicks.seen, std::vector<std::string>{"5 1 0"});
}

TEST_F(RichTextTest, OpacityReachesEveryNode) {
    CCMediaText* media = CCMediaText::create(Size(200, 100), 0);
    media->pareseScript("<p><text>a</text></p><p><text>b</text></p>");
    // Opacity is set after parsing, so it has to be passed down to paragraphs and labels that
    // already exist.
    media->setOpacity(90);
    for (CCMediaParagraph* paragraph : media->getParagraphs()) {
        EXPECT_EQ(paragraph->getOpacity(), 90);
        EXPECT_EQ(labelsOf(paragraph)[0]->getOpacity(), 90);
    }
}

TEST_F(RichTextTest, AnUnderlineSpansTheCurrentText) {
    CCLabelTTFExtend* label = CCLabelTTFExtend::create("ab", CCMediaText::kDefaultFont, 20);
    ASSERT_NE(label, nullptr);
    // The underline is switched on before the text changes, to show that a new string does not
    // switch it off.
    label->enableUnderline(engine::Color4F(1, 0, 0, 1));
    label->setString("a much longer text");
    EXPECT_TRUE(label->isUnderlined());
    label->disableUnderline();
    EXPECT_FALSE(label->isUnderlined());
    // The flag chooses between shadow (true) and outline (false). The two exclude each other:
    // turning one on turns the other off, and a single call disables both.
    label->enableStrokeColor(engine::Color3B(0, 0, 0), true);
    EXPECT_TRUE(label->isShadow());
    EXPECT_FALSE(label->isOutline());
    label->enableStrokeColor(engine::Color3B(0, 0, 0), false);
    EXPECT_TRUE(label->isOutline());
    EXPECT_FALSE(label->isShadow());
    label->disableStorkeColor();
    EXPECT_FALSE(label->isOutline() || label->isShadow());
}

TEST_F(RichTextTest, AScrollingTextShowsItsTopWhenTallerThanTheView) {
    CCScrollMediaText* text = CCScrollMediaText::create(Size(120, 40), 0, false);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getMediaText()->getContentSize().width, 120);
    // The wrapper switches its text to scroll view mode itself, so the text grows past the 40 high
    // view as in the test of the growing height above.
    EXPECT_TRUE(text->getMediaText()->isInScrollView());
    std::string markup;
    for (int i = 0; i < 6; ++i) markup += "<p><text>line</text></p>";
    text->pareseScript(markup);
    EXPECT_GT(text->getMediaText()->getContentSize().height, 40);
    EXPECT_FLOAT_EQ(text->getScrollView()->getContentOffset().y, 0);
    EXPECT_EQ(text->getScrollView()->getContainer(), text->getMediaText());
}

// --- Drawn ---

class RichTextDrawingTest : public enginetest::DrawingTest {
protected:
    // The base fixture is set up first and taken down last, so the font and the sprite frames are
    // cleared before the base TearDown runs.
    void SetUp() override {
        DrawingTest::SetUp();
        useCJKFont();
        // The frame is 200 x 120, the range that the pixel loops in the test below go through.
        useFrame(200, 120, 200, 120);
    }
    void TearDown() override {
        engine::LabelTTF::setDefaultFontFile("");
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        DrawingTest::TearDown();
    }
};

TEST_F(RichTextDrawingTest, RichTextDrawsClippedToItsBox) {
    cacheFrame("icon.png");
    engine::Scene* scene = engine::Scene::create();
    // A white backdrop outside the box shows whether anything is drawn past it.
    CCMediaText* media = CCMediaText::create(Size(120, 60), 0);
    media->setPosition(40, 30);
    media->pareseScript(
        "<p><text color='255,255,80,80'>红色 red text that runs long</text>"
        "<image src='icon.png'/><button text='链接' underline='1' color='255,80,255,80'/></p>"
        "<p><text>第二段 second paragraph 很长很长很长很长</text></p>");
    scene->addChild(media);
    drawFrame(scene);
    const std::string path = enginetest::programFolder() + "nak2000_richtext.png";
    // The screenshot is saved before the pixels are checked, so there is a picture to look at when
    // those checks fail.
    ASSERT_TRUE(renderer()->saveScreenshot(path));
    std::cout << "screenshot written to " << path << std::endl;
    RecordProperty("screenshot", path);

    // The text overflows the box downwards, but nothing is drawn below or right of it.
    bool drawnOutside = false;
    bool drawnInside = false;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 200; ++x) {
            const enginetest::Pixel pixel = pixelAt(x, y);
            // A pixel counts as drawn when any channel is above 20, so that a nearly black
            // background is not taken for text.
            const bool lit = pixel.r > 20 || pixel.g > 20 || pixel.b > 20;
            // The upper limits are exclusive: 40 + 120 = 160 and 30 + 60 = 90 are the first column
            // and row outside the box.
            const bool inside = x >= 40 && x < 160 && y >= 30 && y < 90;
            if (lit && !inside) drawnOutside = true;
            if (lit && inside) drawnInside = true;
        }
    }
    // An empty frame would pass the check for drawing outside, so something must also be seen
    // inside.
    EXPECT_TRUE(drawnInside);
    EXPECT_FALSE(drawnOutside);
    EXPECT_FALSE(renderer()->isScissorEnabled());  // switched off again after the node
}

}  // namespace
