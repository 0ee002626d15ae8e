// The message boxes: "ui_messagebox" fills its labels from one "_"-joined string and calls
// its opener's handler after hiding; "ui_messagebox2" by mode; "ui_moveback" is a backdrop.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "config/configrecords.h"
#include "config/table_manager.h"
#include "engine/scene/director.h"
#include "engine/text/labelttf.h"
#include "manager/dungeon/fubenmanager.h"
#include "nak2000/widgets/nak_colorimage.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "screens/dialogs/messagebox2component.h"
#include "screens/dialogs/messageboxcomponent.h"
#include "screens/dialogs/movebackcomponent.h"
#include "screens/startup/screensstartup.h"
#include "support/screen_rig.h"
#include "ui/uicompomentcreater.h"
#include "ui/uiprobe.h"

namespace {

constexpr const char* kTitle = "ui_messagebox/txt_title";
constexpr const char* kDetail = "ui_messagebox/txt_detail";
constexpr const char* kCaption = "ui_messagebox/mc_ok/txt_ok";

UIComponentPara* textBlock(const std::string& text) {
    auto* block = new UIComponentPara;
    block->setStringparam(text);
    return block;
}

class MessageBoxTest : public screenstest::ScreenRig {
protected:
    void showBox(UIComponentPara* block) { showScreen("ui_messagebox", 1000, block); }
    static bool shown(const std::string& name) { return UIManager::sharedDirector()->isShow(name); }
};

TEST_F(MessageBoxTest, TheStringSplitsIntoTitleDetailAndCaption) {
    struct Case {
        const char* text;
        const char* title;
        const char* detail;
        const char* caption;
    } cases[] = {
        // The sample layout's labels show their own names until a showing sets them.
        {"网络异常_请检测网络是否正常！", "网络异常", "请检测网络是否正常！", "txt_ok"},
        {"注销_请重新登陆游戏_确定", "注销", "请重新登陆游戏", "确定"},
        {"只有一段", "txt_title", "txt_detail", "txt_ok"},
        {"一_二_三_四", "txt_title", "txt_detail", "txt_ok"},
        {"", "txt_title", "txt_detail", "txt_ok"},
        {"_", "", "", "txt_ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh box each time: a box kept between showings keeps the texts of the last.
        UIManager::sharedDirector()->remove("ui_messagebox");
        runFrames(6);
        showBox(textBlock(c.text));
        EXPECT_EQ(textAt(kTitle), c.title);
        EXPECT_EQ(textAt(kDetail), c.detail);
        EXPECT_EQ(textAt(kCaption), c.caption);
    }
}

// The probe's text boxes (the atlas's checks read them): per visible text its drawn box
// inside the label's own box, the font's drawn height and the lines as laid out; a label
// narrowed to three characters wraps its text into lines that join to the text again.
TEST_F(MessageBoxTest, TheProbeGivesWhereEachTextIsDrawnAndItsLines) {
    showBox(textBlock("网络异常_请检测网络是否正常！"));
    auto* detail = dynamic_cast<engine::LabelTTF*>(widget(kDetail));
    ASSERT_NE(detail, nullptr);
    detail->setDimensions(engine::Size(3 * detail->getFontSize(), 0));
    const std::string boxes = uiprobe::dumpTextBoxes();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    EXPECT_EQ(boxes.substr(0, boxes.find('\n')), "window\t" + std::to_string(int(window.width)) +
                                                     "\t" + std::to_string(int(window.height)));
    const std::vector<std::string> title = boxFields(kTitle);
    ASSERT_EQ(title.size(), 6u) << boxes;
    float left = 0, bottom = 0, right = 0, top = 0;
    ASSERT_EQ(std::sscanf(title[1].c_str(), "%f %f %f %f", &left, &bottom, &right, &top), 4);
    engine::Node* label = widget(kTitle);
    const engine::Point low = label->convertToWorldSpace(engine::Point(0, 0));
    const engine::Size size = label->getContentSize();
    EXPECT_GE(left, low.x - 0.05f);
    EXPECT_GE(bottom, low.y - 0.05f);
    EXPECT_LE(right, low.x + size.width + 0.05f);
    EXPECT_LE(top, low.y + size.height + 0.05f);
    EXPECT_GT(right, left);
    EXPECT_GT(top, bottom);
    // No clipping node above it: its own box, into which it draws its glyphs, clips it.
    char own[96];
    std::snprintf(own, sizeof own, "%.1f %.1f %.1f %.1f", low.x, low.y, low.x + size.width,
                  low.y + size.height);
    EXPECT_EQ(title[3], own);
    EXPECT_EQ(title[4], "16.0");
    EXPECT_EQ(title[5], "网络异常");
    const std::vector<std::string> lines = boxFields(kDetail);
    ASSERT_GE(lines.size(), 7u) << boxes;  // path, three boxes, size and at least two lines
    std::string joined;
    for (size_t i = 5; i < lines.size(); ++i) joined += lines[i];
    EXPECT_EQ(joined, "请检测网络是否正常！");
}

// A clipping scroll view's rows: the probe's text boxes hold the texts of which its view shows
// a part, each with what the view (200 x 60 at (100, 100): 100 100 300 160) and the label's
// own box (180 x 20 at the row's height) let through, so that a row cut at the view's edge is
// seen cut: the row at 20 keeps its own box, 100 120 280 140, the one at 50 the view's top,
// 100 150 280 160; those scrolled wholly out of it are left out; a picture likewise, its box
// the part shown (the cut row's picture at (285, 150), 10 x 20, shows 10 of its 20 points'
// height: 285 150 295 160); the dump keeps every visible text.
TEST_F(MessageBoxTest, TheProbesBoxesGiveTheViewThatClipsAText) {
    showBox(textBlock("网络异常_请检测网络是否正常！"));
    engine::Node* box = UIManager::sharedDirector()->getUICompomentPtrByName("ui_messagebox");
    ASSERT_NE(box, nullptr);
    nak2000::NAK_ScrollView* view = nak2000::NAK_ScrollView::create(engine::Size(200, 60));
    ASSERT_NE(view, nullptr);
    view->setClippingToBounds(true);
    view->setPosition(100, 100);
    box->addChild(view);
    const struct {
        const char* name;
        float y;
        const char* picture;  // the picture line's box and opacity, or null for none
        const char* clip;
    } rows[] = {
        {"row_inside", 20, "285.0 120.0 295.0 140.0\t255",
         "100.0 120.0 280.0 140.0"},  // 20 to 40 of the view's 0 to 60
        {"row_cut", 50, "285.0 150.0 295.0 160.0\t255",
         "100.0 150.0 280.0 160.0"},            // its top passes the view's
        {"row_outside", 90, nullptr, nullptr},  // wholly above the view
    };
    for (const auto& row : rows) {
        nak2000::NAK_Label* label =
            nak2000::NAK_Label::create(row.name, "fonts/FZDaHei-B02S.TTF", 16,
                                       engine::Size(180, 20), engine::TextAlignment::Left);
        ASSERT_NE(label, nullptr);
        label->setUIName(row.name);
        label->setAnchorPoint(engine::Point(0, 0));
        label->setPosition(0, row.y);
        view->getContainer()->addChild(label);
        // A picture beside it, at the same height: shown and cut alike.
        nak2000::NAK_ColorImage* picture = nak2000::NAK_ColorImage::create(0xFF808080, 10, 20);
        ASSERT_NE(picture, nullptr);
        picture->setUIName(std::string(row.name) + "_picture");
        picture->setAnchorPoint(engine::Point(0, 0));
        picture->setPosition(185, row.y);
        view->getContainer()->addChild(picture);
    }
    const std::string boxes = uiprobe::dumpTextBoxes();
    const std::string dump = uiprobe::dumpTexts("ui_messagebox");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = std::string("ui_messagebox/") + row.name;
        EXPECT_NE(dump.find(path + "\t" + row.name + "\n"), std::string::npos) << dump;
        const size_t at = boxes.find("\n" + path + "\t");
        EXPECT_EQ(at != std::string::npos, row.picture != nullptr) << boxes;
        if (at != std::string::npos) {
            // path, box, parent, then the clip
            std::string line = boxes.substr(at + 1, boxes.find('\n', at + 1) - at - 1);
            for (int field = 0; field < 3; ++field) line.erase(0, line.find('\t') + 1);
            EXPECT_EQ(line.substr(0, line.find('\t')), row.clip);
        }
        const std::string picture = "\npicture\t" + path + "_picture\t";
        if (row.picture != nullptr)
            EXPECT_NE(boxes.find(picture + row.picture + "\n"), std::string::npos) << boxes;
        else
            EXPECT_EQ(boxes.find(picture), std::string::npos) << boxes;
    }
    view->removeFromParent();
}

// The probe's lines in the order the engine draws: a negative-z child before its parent's own
// picture, the parent's picture before the label it holds, a later child after the label; a
// hidden child left out; each picture's opacity as drawn, the parent's 204 passed on to its
// children (128 x 204 / 255 = 102.4, drawn 102; 255 x 204 / 255 = 204). Boxes in window
// points: the parent at (100, 300), 200 x 100; the child below it at (10, 20) in it, 50 x 40;
// the one above at (150, 50), 100 x 60 at half scale, so 50 x 30.
TEST_F(MessageBoxTest, TheProbeWritesPicturesAndTextsInDrawingOrder) {
    showBox(textBlock("网络异常_请检测网络是否正常！"));
    engine::Node* box = UIManager::sharedDirector()->getUICompomentPtrByName("ui_messagebox");
    ASSERT_NE(box, nullptr);
    const engine::Point origin = box->convertToWorldSpace(engine::Point(0, 0));
    const engine::Point unit = box->convertToWorldSpace(engine::Point(1, 1));
    ASSERT_EQ(origin.x, 0);  // the screen lies at the window's origin, unscaled
    ASSERT_EQ(origin.y, 0);
    ASSERT_EQ(unit.x, 1);
    ASSERT_EQ(unit.y, 1);
    auto colour = [](const char* name, float width, float height, float x, float y) {
        nak2000::NAK_ColorImage* image = nak2000::NAK_ColorImage::create(0xFF406080, width, height);
        image->setUIName(name);
        image->setAnchorPoint(engine::Point(0, 0));
        image->setPosition(x, y);
        return image;
    };
    nak2000::NAK_ColorImage* back = colour("probe_back", 200, 100, 100, 300);
    ASSERT_NE(back, nullptr);
    back->setOpacity(204);
    back->setCascadeOpacityEnabled(true);
    box->addChild(back, 50);
    nak2000::NAK_Label* label = nak2000::NAK_Label::create(
        "R479:", "fonts/FZDaHei-B02S.TTF", 16, engine::Size(180, 20), engine::TextAlignment::Left);
    ASSERT_NE(label, nullptr);
    label->setUIName("txt_on");
    label->setAnchorPoint(engine::Point(0, 0));
    label->setPosition(10, 70);
    back->addChild(label, 0);
    nak2000::NAK_ColorImage* above = colour("img_above", 100, 60, 150, 50);
    above->setScale(0.5f);
    back->addChild(above, 1);
    nak2000::NAK_ColorImage* below = colour("img_below", 50, 40, 10, 20);
    below->setOpacity(128);
    back->addChild(below, -1);
    nak2000::NAK_ColorImage* hidden = colour("img_hidden", 50, 40, 10, 20);
    hidden->setVisible(false);
    back->addChild(hidden, 2);

    const std::string boxes = uiprobe::dumpTextBoxes();
    std::vector<std::string> mine;
    for (size_t from = 0; from < boxes.size();) {
        const size_t end = boxes.find('\n', from);
        const std::string line = boxes.substr(from, end - from);
        if (line.find("ui_messagebox/probe_back") != std::string::npos)
            mine.push_back(line.find("/txt_on\t") != std::string::npos
                               ? line.substr(0, line.find('\t'))  // the text's path
                               : line);
        from = end == std::string::npos ? end : end + 1;
    }
    const std::vector<std::string> expected = {
        "picture\tui_messagebox/probe_back/img_below\t110.0 320.0 160.0 360.0\t102",
        "picture\tui_messagebox/probe_back\t100.0 300.0 300.0 400.0\t204",
        "ui_messagebox/probe_back/txt_on",
        "picture\tui_messagebox/probe_back/img_above\t250.0 350.0 300.0 380.0\t204",
    };
    EXPECT_EQ(mine, expected) << boxes;
    back->removeFromParent();
}

TEST_F(MessageBoxTest, ASplitThatDoesNotFitKeepsThePreviousShowingsTexts) {
    showBox(textBlock("版本错误_是否下载最新版本?"));
    showBox(textBlock("一_二_三_四"));
    EXPECT_EQ(textAt(kTitle), "版本错误");
    EXPECT_EQ(textAt(kDetail), "是否下载最新版本?");
}

// An opener whose OK handler counts its calls and may show the box again.
class Opener : public engine::Ref {
public:
    const char* getClassName() const override { return "Opener"; }
    void onOk() {
        ++calls;
        sawBoxShown = UIManager::sharedDirector()->isShow("ui_messagebox");
        if (reopenWith.empty()) return;
        auto* block = textBlock(reopenWith);
        block->setMessageBoxOnOkHandler(this, static_cast<engine::SelCallFunc>(&Opener::onOk));
        reopenWith.clear();
        UIManager::sharedDirector()->show("ui_messagebox", 1000, block, false);
    }
    int calls = 0;
    bool sawBoxShown = true;
    std::string reopenWith;
};

TEST_F(MessageBoxTest, OkHidesTheBoxBeforeItsHandlerSoTheHandlerMayShowAnother) {
    Opener opener;
    opener.reopenWith = "第二个_新的内容";
    auto* block = textBlock("第一个_内容");
    block->setMessageBoxOnOkHandler(&opener, static_cast<engine::SelCallFunc>(&Opener::onOk));
    showBox(block);
    ASSERT_TRUE(tap("ui_messagebox/mc_ok"));
    EXPECT_EQ(opener.calls, 1);
    EXPECT_FALSE(opener.sawBoxShown);
    runSeconds(0.1f);
    EXPECT_TRUE(shown("ui_messagebox"));
    EXPECT_EQ(textAt(kTitle), "第二个");
    EXPECT_EQ(textAt(kDetail), "新的内容");

    // The second box's OK runs the handler of its own block.
    ASSERT_TRUE(tap("ui_messagebox/mc_ok"));
    EXPECT_EQ(opener.calls, 2);
    EXPECT_FALSE(shown("ui_messagebox"));
}

TEST_F(MessageBoxTest, WithoutABlockTheTextsStayAndOkOnlyHides) {
    showBox(nullptr);
    EXPECT_EQ(textAt(kTitle), "txt_title");
    ASSERT_TRUE(tap("ui_messagebox/mc_ok"));
    EXPECT_FALSE(shown("ui_messagebox"));
    showBox(textBlock("无人接收_确定"));
    ASSERT_TRUE(tap("ui_messagebox/mc_ok"));
    EXPECT_FALSE(shown("ui_messagebox"));
}

// The section screen is not built yet: a stand-in over its row records that it was shown.
class SectionScreen : public UICompoment {};

class MessageBox2Test : public MessageBoxTest {
protected:
    void SetUp() override {
        MessageBoxTest::SetUp();
        UICompomentCreater::registerController("FubenNormalComponent",
                                               [] { return new SectionScreen; });
        config::remindstring().string[Qar::VarType(521)].detail = Qar::VarType("R521:");
        // Tables and dungeons of the test's own, with one section (id 3).
        delete Table_Manager::getInstance();
        tables_.reset(new Table_Manager);
        delete FubenManager::getInstance();
        dungeons_.reset(new FubenManager);
        std::string row = "3";
        for (int column = 2; column <= 13; ++column) row += "\t" + std::to_string(column == 13);
        tables_->parseTXTData("questSectionConfig.txt", "h\nh\nh\n" + row + "\n");
        dungeons_->loadData();
        ASSERT_NE(dungeons_->getSectionInfo(3), nullptr);
    }
    void TearDown() override {
        UICompomentCreater::unregisterController("FubenNormalComponent");
        registerScreenControllers(true);
        MessageBoxTest::TearDown();
        dungeons_.reset();
        tables_.reset();
    }
    UIComponentPara* modeBlock(int mode, uint64_t section) {
        auto* block = new UIComponentPara;
        block->setIntParam(mode);
        block->setUInt64Param(section);
        return block;
    }
    std::unique_ptr<Table_Manager> tables_;
    std::unique_ptr<FubenManager> dungeons_;
};

TEST_F(MessageBox2Test, ModeZeroShowsTheLayoutsTextAndOkOnlyHides) {
    showScreen("ui_messagebox2", 1000, modeBlock(0, 3));
    EXPECT_EQ(screenOf<MessageBox2Component>("ui_messagebox2")->getMode(), 0);
    EXPECT_EQ(textAt("ui_messagebox2/txt_info"), "txt_info");
    ASSERT_TRUE(tap("ui_messagebox2/mc_ok"));
    EXPECT_FALSE(shown("ui_messagebox2"));
    EXPECT_FALSE(shown("ui_fuben_normal"));
    EXPECT_EQ(dungeons_->currentSection, nullptr);
}

TEST_F(MessageBox2Test, ModeOneGoesToTheSection) {
    showScreen("ui_messagebox2", 1000, modeBlock(1, 3));
    EXPECT_EQ(textAt("ui_messagebox2/txt_info"), "R521:");
    ASSERT_TRUE(tap("ui_messagebox2/mc_ok"));
    EXPECT_FALSE(shown("ui_messagebox2"));
    EXPECT_TRUE(shown("ui_fuben_normal"));
    EXPECT_EQ(dungeons_->currentSection, dungeons_->getSectionInfo(3));
}

TEST_F(MessageBox2Test, ModeOneWithoutSuchASectionStillOpensTheSectionScreen) {
    SectionInfo* before = dungeons_->getSectionInfo(3);
    dungeons_->currentSection = before;
    for (uint64_t id : {uint64_t{4}, uint64_t{0x100000003}}) {
        showScreen("ui_messagebox2", 1000, modeBlock(1, id));
        ASSERT_TRUE(tap("ui_messagebox2/mc_ok"));
        EXPECT_TRUE(shown("ui_fuben_normal")) << id;
        EXPECT_EQ(dungeons_->currentSection, before) << id;
        UIManager::sharedDirector()->hide("ui_fuben_normal");
        runSeconds(1);
    }
}

TEST_F(MessageBox2Test, CancelOnlyHides) {
    showScreen("ui_messagebox2", 1000, modeBlock(1, 3));
    ASSERT_TRUE(tap("ui_messagebox2/mc_cancel"));
    EXPECT_FALSE(shown("ui_messagebox2"));
    EXPECT_FALSE(shown("ui_fuben_normal"));
}

TEST_F(MessageBoxTest, TheBackdropHidesItsButton) {
    showScreen("ui_moveback", 1000);
    auto* backdrop = screenOf<MoveBackComponent>("ui_moveback");
    ASSERT_NE(backdrop, nullptr);
    ASSERT_NE(backdrop->getLayout(), nullptr);
    ASSERT_NE(widget("ui_moveback/mc_movieback"), nullptr);
    ASSERT_NE(widget("ui_moveback/mc_button"), nullptr);
    EXPECT_TRUE(widget("ui_moveback/mc_movieback")->isVisible());
    EXPECT_FALSE(widget("ui_moveback/mc_button")->isVisible());
}

TEST_F(MessageBoxTest, ScreenshotsAtBothHeights) {
    for (int height : {960, 1136}) {
        useHeight(height);
        for (const char* name : {"ui_messagebox", "ui_messagebox2", "ui_moveback"})
            UIManager::sharedDirector()->remove(name);
        runFrames(6);
        showBox(textBlock("网络异常_请检测网络是否正常！_确定"));
        screenshot("ui_messagebox_640x" + std::to_string(height) + ".png");
        UIManager::sharedDirector()->hide("ui_messagebox");
        auto* block = new UIComponentPara;
        block->setIntParam(0);
        showScreen("ui_messagebox2", 1000, block);
        screenshot("ui_messagebox2_640x" + std::to_string(height) + ".png");
        UIManager::sharedDirector()->hide("ui_messagebox2");
        showScreen("ui_moveback", 1000);
        screenshot("ui_moveback_640x" + std::to_string(height) + ".png");
        UIManager::sharedDirector()->hide("ui_moveback");
    }
}

}  // namespace
