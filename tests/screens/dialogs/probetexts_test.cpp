// The probe's dump and text boxes hold every text a viewer sees, not only the named text
// widgets': a rich text's paragraphs (their rows as drawn), a label a screen's code makes
// without a name, a text input's placeholder; and each picture turned off the window's axes
// with its corners. Over the shown "ui_messagebox", whose layout lies at the window's origin,
// unscaled, so that the window points below are the nodes' own positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/labelttf.h"
#include "nak2000/richtext/ccmediatext.h"
#include "nak2000/widgets/nak_colorimage.h"
#include "nak2000/widgets/nak_textinput.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "support/screen_rig.h"
#include "ui/uicompomentcreater.h"
#include "ui/uiprobe.h"

namespace {

constexpr const char* kProbeFont = "fonts/FZDaHei-B02S.TTF";

class ProbeTextsTest : public screenstest::ScreenRig {
protected:
    void SetUp() override {
        screenstest::ScreenRig::SetUp();
        auto* block = new UIComponentPara;
        block->setStringparam("R101_R102");
        showScreen("ui_messagebox", 1000, block);
        screen_ = UIManager::sharedDirector()->getUICompomentPtrByName("ui_messagebox");
        ASSERT_NE(screen_, nullptr);
        const engine::Point origin = screen_->convertToWorldSpace(engine::Point(0, 0));
        ASSERT_EQ(origin.x, 0);
        ASSERT_EQ(origin.y, 0);
    }
    void TearDown() override {
        for (engine::Node* node : added_) node->removeFromParent();
        screenstest::ScreenRig::TearDown();
    }
    void add(engine::Node* node) {
        screen_->addChild(node, 100);
        added_.push_back(node);
    }

    static float leftOf(const std::string& box) { return std::stof(box.substr(0, box.find(' '))); }

    engine::Node* screen_ = nullptr;
    std::vector<engine::Node*> added_;
};

// Two paragraphs of a rich text 300 x 100 at (50, 600): the first two runs in one row and a
// line break before a third, the second one run. Each paragraph is one text, its rows its
// lines; the rich text clips to its own box, 50 600 350 700; the rows start at its left.
TEST_F(ProbeTextsTest, ARichTextsParagraphsAreTextsWithTheirRows) {
    CCMediaText* media = CCMediaText::create(engine::Size(300, 100), 0);
    ASSERT_NE(media, nullptr);
    media->setDefaultFont(kProbeFont, 16, 0xFFFFFFFFu);
    media->setPosition(50, 600);
    add(media);
    media->pareseScript(
        "<p><text>Iron </text><text color=\"255,255,0,0\">Wolves</text><br/><text>R298 "
        "3</text></p><p><text>Ember</text></p>");
    const std::string dump = uiprobe::dumpTexts("ui_messagebox");
    EXPECT_NE(dump.find("ui_messagebox/#text[0]\tIron Wolves\\nR298 3\n"), std::string::npos)
        << dump;
    EXPECT_NE(dump.find("ui_messagebox/#text[1]\tEmber\n"), std::string::npos) << dump;

    const std::vector<std::string> first = boxFields("ui_messagebox/#text[0]");
    ASSERT_EQ(first.size(), 7u);  // path, box, parent, clip, size, two lines
    EXPECT_FLOAT_EQ(leftOf(first[1]), 50);
    EXPECT_EQ(first[2], "50.0 600.0 350.0 700.0");  // the rich text is its sized parent
    EXPECT_EQ(first[3], "50.0 600.0 350.0 700.0");
    EXPECT_EQ(first[4], "16.0");
    EXPECT_EQ(first[5], "Iron Wolves");
    EXPECT_EQ(first[6], "R298 3");
    const std::vector<std::string> second = boxFields("ui_messagebox/#text[1]");
    ASSERT_EQ(second.size(), 6u);
    EXPECT_EQ(second[5], "Ember");
    // The second paragraph hangs below the first: its box's top no higher than the first's
    // bottom.
    float top = 0, bottom = 0, unused = 0;
    ASSERT_EQ(std::sscanf(second[1].c_str(), "%f %f %f %f", &unused, &unused, &unused, &top), 4);
    ASSERT_EQ(std::sscanf(first[1].c_str(), "%f %f %f", &unused, &bottom, &unused), 3);
    EXPECT_LE(top, bottom + 0.05f);
}

// A label made by a screen's code without a name, in a named container: the container's
// path, then "#text"; two such labels "#text[0]" and "#text[1]" in child order, a hidden one
// counted but neither dumped nor boxed.
TEST_F(ProbeTextsTest, ALabelWithoutANameIsALooseTextOfItsWidget) {
    nak2000::NAK_UIContainer* holder = nak2000::NAK_UIContainer::create();
    ASSERT_NE(holder, nullptr);
    holder->setUIName("mc_holder");
    holder->setPosition(20, 300);
    add(holder);
    engine::LabelTTF* hidden = engine::LabelTTF::create("R478", kProbeFont, 16);
    engine::LabelTTF* shown = engine::LabelTTF::create("R479", kProbeFont, 16);
    ASSERT_NE(hidden, nullptr);
    ASSERT_NE(shown, nullptr);
    hidden->setVisible(false);
    shown->setAnchorPoint(engine::Point(0, 0));
    shown->setPosition(10, 0);
    holder->addChild(hidden);
    holder->addChild(shown);
    const std::string dump = uiprobe::dumpTexts("ui_messagebox");
    EXPECT_NE(dump.find("ui_messagebox/mc_holder/#text[1]\tR479\n"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("#text[0]"), std::string::npos) << dump;
    const std::vector<std::string> fields = boxFields("ui_messagebox/mc_holder/#text[1]");
    ASSERT_EQ(fields.size(), 6u);
    EXPECT_FLOAT_EQ(leftOf(fields[1]), 30);  // 20 + 10, the text left-aligned in its label
    // Only the label's own box clips it, from its corner (30, 300).
    EXPECT_EQ(fields[3].substr(0, 11), "30.0 300.0 ");
    EXPECT_EQ(fields[5], "R479");
    EXPECT_TRUE(boxFields("ui_messagebox/mc_holder/#text[0]").empty());
}

// A text input shows its placeholder while empty and a password as masks: the dump and the
// boxes give what it shows, the box that of the shown label, 5 points in from the input's
// left (its padding): the input at (100, 400) gives 105.
TEST_F(ProbeTextsTest, ATextInputGivesItsPlaceholderOrItsMasks) {
    const struct {
        const char* text;
        bool password;
        const char* shown;
    } cases[] = {
        {"", false, "R514"},
        {"", true, "R514"},
        {"Kestrel", false, "Kestrel"},
        {"abc", true, "***"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        nak2000::NAK_TextInput* input =
            nak2000::NAK_TextInput::createWithSize(engine::Size(200, 30));
        ASSERT_NE(input, nullptr);
        input->setUIName("txt_id");
        input->setAnchorPoint(engine::Point(0, 0));
        input->setPosition(100, 400);
        input->setFont(kProbeFont, 16);
        input->setPlaceholderFont(kProbeFont, 16);
        input->setInputFlag(c.password ? engine::EditBox::InputFlag::Password
                                       : engine::EditBox::InputFlag::Sensitive);
        input->setPlaceHolder("R514");
        input->setText(c.text);
        add(input);
        const std::string dump = uiprobe::dumpTexts("ui_messagebox");
        EXPECT_NE(dump.find("ui_messagebox/txt_id\t" + std::string(c.shown) + "\n"),
                  std::string::npos)
            << dump;
        const std::vector<std::string> fields = boxFields("ui_messagebox/txt_id");
        ASSERT_EQ(fields.size(), 6u);
        EXPECT_FLOAT_EQ(leftOf(fields[1]), 105);
        EXPECT_EQ(fields[4], "16.0");
        EXPECT_EQ(fields[5], c.shown);
        input->removeFromParent();
        added_.pop_back();
    }
}

// A colour block 40 x 40 at (300, 300), anchored at its corner: turned 45 degrees clockwise
// its corners go to (300, 300), (300 + 40 cos 45, 300 - 40 sin 45) = (328.3, 271.7),
// (300 + 40 * 2 cos 45, 300) = (356.6, 300) and (328.3, 328.3), its bounds 300 271.7 356.6
// 328.3; turned 90 degrees it stands square again (300 260 340 300), without corners.
TEST_F(ProbeTextsTest, ATurnedPictureGivesItsCorners) {
    const struct {
        float degrees;
        const char* line;
    } cases[] = {
        {45,
         "picture\tui_messagebox/img_stamp\t300.0 271.7 356.6 328.3\t255\t300.0 300.0 "
         "328.3 271.7 356.6 300.0 328.3 328.3\n"},
        {90, "picture\tui_messagebox/img_stamp\t300.0 260.0 340.0 300.0\t255\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        nak2000::NAK_ColorImage* stamp = nak2000::NAK_ColorImage::create(0xFF803020, 40, 40);
        ASSERT_NE(stamp, nullptr);
        stamp->setUIName("img_stamp");
        stamp->setAnchorPoint(engine::Point(0, 0));
        stamp->setPosition(300, 300);
        stamp->setRotation(c.degrees);
        add(stamp);
        const std::string boxes = uiprobe::dumpTextBoxes();
        EXPECT_NE(boxes.find(c.line), std::string::npos) << boxes;
        stamp->removeFromParent();
        added_.pop_back();
    }
}

// Each shown screen's lines follow a line that names it and its layout file.
TEST_F(ProbeTextsTest, EachScreenIsNamedWithItsLayoutFile) {
    const std::string boxes = uiprobe::dumpTextBoxes();
    EXPECT_NE(boxes.find("\nscreen\tui_messagebox\tUI_messagebox_640x960.xml\n"), std::string::npos)
        << boxes;
}

}  // namespace
