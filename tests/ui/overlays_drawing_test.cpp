// A test screen drawn with a toast over it and the lower notice bar at the top edge, through
// the offscreen GL view; the frame is written as a screenshot beside the test program and
// probed where the screen, the toast band and the notice band lie.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "engine/drawing_fixture.h"
#include "engine/font_fixture.h"
#include "nak2000/timers/nak_timermanager.h"
#include "nak2000/widgets/nak_colorimage.h"
#include "overlay_fixture.h"
#include "ui/uicompoment.h"
#include "ui/uicompomentcreater.h"
#include "ui/uimanager.h"

namespace {

// A screen of one grey panel.
class PanelScreen : public UICompoment {
public:
    void initUI() override {
        auto* panel = nak2000::NAK_ColorImage::create(0xFF707070, 600, 300);
        panel->setUIName("mc_panel");
        panel->setPosition(20, 100);
        addChild(panel);
    }
};

class OverlayDrawingTest : public enginetest::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        useFrame(320, 480, 640, 960);
        nak2000::NAK_TimerManager::initTimer(60);
        nak2000::NAK_TimerManager::getInstance()->startTimer();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        UIManager::sharedDirector()->init(scene);
        uitest::overlaysOn(scene, &layouts);
        UICompomentCreater::registerController("BagComponent", [] { return new PanelScreen; });
    }
    void TearDown() override {
        UICompomentCreater::unregisterController("BagComponent");
        uitest::overlaysOff();
        UIManager::sharedDirector()->detach();
        DrawingTest::TearDown();
    }
    engine::Scene* scene = nullptr;
    uitest::TestLayouts layouts;
};

TEST_F(OverlayDrawingTest, ScreenWithAToastAndTheLowerNoticeBar) {
    ASSERT_TRUE(enginetest::haveCJKFont());
    UIManager::sharedDirector()->show("ui_bag", 0, nullptr, true);
    ScrollNotifyManager::sharedDirector()->addNotifyToQueue(101, "服务器维护 <tonight> & tomorrow");
    // The bar's poll comes after 2 s; its text rises for 1 s.
    runFrames(120 + 60);
    ScrollMessageManager::sharedDirector()->show("获得 100 金币");
    runFrames(1);
    drawFrame(scene);
    const std::string path = enginetest::programFolder() + "ui_overlays_640x960.png";
    ASSERT_TRUE(renderer()->saveScreenshot(path));
    std::cout << "screenshot written to " << path << std::endl;
    RecordProperty("screenshot", path);

    // The frame is half the design size: design point (x, y) is pixel (x / 2, y / 2).
    auto at = [this](float x, float y) { return pixelAt(int(x / 2), int(y / 2)); };
    EXPECT_TRUE(enginetest::looksLike(at(40, 120), 0x70, 0x70, 0x70)) << at(40, 120);
    // The toast's band, 400 x 60 around the centre (risen a little), away from its text.
    EXPECT_TRUE(enginetest::looksLike(at(130, 482), 0x30, 0x30, 0x30)) << at(130, 482);
    // The notice band at (5, 925) of 630 x 34, left of where its text starts.
    EXPECT_TRUE(enginetest::looksLike(at(630, 940), 0x00, 0x00, 0x80)) << at(630, 940);
    // Nothing of the bar is drawn outside its band.
    EXPECT_TRUE(enginetest::looksLike(at(600, 915), 0, 0, 0)) << at(600, 915);
}

}  // namespace
