// The screen rig itself: a screen built from a generated layout over the sample files, found,
// touched and read by widget path, and drawn at both heights.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "layouts/UI_messagebox.h"
#include "screens/startup/screensstartup.h"
#include "support/screen_rig.h"
#include "ui/uicompomentcreater.h"

namespace {

// A screen over the message-box layout that writes the names of the widgets it is touched on.
class ProbeScreen : public UICompoment {
public:
    explicit ProbeScreen(std::vector<std::string>* touched) : touched_(touched) {}
    void onCreationComplete() override {
        layout_ = UI_messagebox::create();
        addChild(layout_);
    }
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                             engine::Event*) override {
        if (widget != nullptr) touched_->push_back(widget->getUIName());
    }
    KESRA_UI_OVERLOADS(UICompoment);
    UI_messagebox* layout_ = nullptr;

private:
    std::vector<std::string>* touched_;
};

class RigTest : public screenstest::ScreenRig {
protected:
    void SetUp() override {
        ScreenRig::SetUp();
        // The star gift list's row, lent to the probe screen for this test; the table's own
        // makers come back after.
        UICompomentCreater::registerController("StarGiftComponent",
                                               [this] { return new ProbeScreen(&touched); });
    }
    void TearDown() override {
        UICompomentCreater::unregisterController("StarGiftComponent");
        registerScreenControllers(true);
        ScreenRig::TearDown();
    }
    std::vector<std::string> touched;
};

TEST_F(RigTest, WidgetsByPathTouchAndDump) {
    showScreen("ui_stargift", 0);
    auto* screen = screenOf<ProbeScreen>("ui_stargift");
    ASSERT_NE(screen, nullptr);
    // The layout node is looked through; containers and their widgets are steps.
    EXPECT_EQ(widget("ui_stargift/mc_ok"), screen->layout_->getMc_ok());
    EXPECT_EQ(widget("ui_stargift/mc_ok/txt_ok"), screen->layout_->getMc_ok()->getTxt_ok());
    EXPECT_EQ(widget("ui_stargift/mc_ok[0]"), screen->layout_->getMc_ok());
    for (const char* missing : {"ui_stargift/mc_none", "ui_stargift/mc_ok[1]", "ui_stargift/",
                                "ui_stargift/mc_ok[x]", "ui_nosuchscreen/mc_ok"})
        EXPECT_EQ(widget(missing), nullptr) << missing;

    EXPECT_TRUE(tap("ui_stargift/mc_ok"));
    // The container is the topmost widget under the finger (the layout node behind it may
    // report the touch too).
    ASSERT_FALSE(touched.empty());
    EXPECT_EQ(touched.front(), "mc_ok");
    screen->layout_->getMc_ok()->setVisible(false);
    EXPECT_FALSE(tap("ui_stargift/mc_ok"));
    screen->layout_->getMc_ok()->setVisible(true);

    // The sample labels show their own names; a break is written as "\n"; a hidden label
    // and what lies below a hidden container or a hidden looked-through node are left out.
    screen->layout_->getTxt_detail()->setString("第一行\n第二行");
    EXPECT_EQ(textAt("ui_stargift/txt_title"), "txt_title");
    EXPECT_EQ(textAt("ui_stargift/mc_ok/txt_ok"), "txt_ok");
    const std::string all = dump();
    EXPECT_NE(all.find("ui_stargift/txt_detail\t第一行\\n第二行\n"), std::string::npos) << all;
    screen->layout_->getTxt_title()->setVisible(false);
    screen->layout_->getMc_ok()->setVisible(false);
    EXPECT_EQ(dump("ui_stargift"), "ui_stargift/txt_detail\t第一行\\n第二行\n");
    // A hidden node that the path looks through (here the layout node) hides its widgets.
    screen->layout_->setVisible(false);
    EXPECT_EQ(dump("ui_stargift"), "");
    screen->layout_->setVisible(true);
    UIManager::sharedDirector()->hide("ui_stargift");
    runSeconds(1);
    EXPECT_EQ(dump(), "");
}

TEST_F(RigTest, ScreenshotsAtBothHeights) {
    for (int height : {960, 1136}) {
        useHeight(height);
        showScreen("ui_stargift", 0);
        const std::string name = "rig_ui_stargift_640x" + std::to_string(height) + ".png";
        screenshot(name);
        int width = 0, rows = 0;
        std::vector<uint8_t> rgba;
        ASSERT_TRUE(enginetest::readPNG(enginetest::programFolder() + name, &width, &rows, &rgba));
        EXPECT_EQ(width, 640);
        EXPECT_EQ(rows, height);
        // The placeholder layout draws several colours, never one flat picture.
        std::set<uint32_t> colours;
        for (size_t i = 0; i + 3 < rgba.size(); i += 4 * 97)
            colours.insert(rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2]);
        EXPECT_GT(colours.size(), 3u) << name;
        UIManager::sharedDirector()->remove("ui_stargift");
        runFrames(10);
    }
}

}  // namespace
