// The layouts of the guild information, hero, login, player bar and arena screens:
// hand-written files whose positions tell which set built each element (a container inside a
// container of the same name, the two anchor points of the login screen, the login screen's
// twin on its own file and count, the reward slots of a row in file order, two buttons of one
// name), containers named like common pieces, and the login and guild information layouts
// drawn, with their screenshots beside the test program.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "engine/drawing_fixture.h"
#include "engine/scene/scene.h"
#include "layouts/UI_commonUI_960.h"
#include "layouts/UI_gang_information.h"
#include "layouts/UI_info.h"
#include "layouts/UI_jjc.h"
#include "layouts/UI_jjc_cell_2.h"
#include "layouts/UI_jjcgift_cell.h"
#include "layouts/UI_login.h"
#include "layouts/UI_login_back.h"
#include "layouts_fixture.h"

namespace {

using namespace layoutstest;
using nak2000::NAK_UISprite;

TEST_F(KeyedLayoutsTest, TheOuterBadgeOfOneNameHasThePlainClassAndTheInnerOneTheSecond) {
    UI_info* bar = nullptr;
    logOf([&] { bar = UI_info::create(); });  // the other sets are missing
    UI_info_mc_othersnum1* outer = bar->getMc_othersnum1();
    ASSERT_NE(outer, nullptr);
    expectSet(outer, 71);
    UI_info_mc_othersnum1_2* inner = outer->getMc_othersnum1();
    ASSERT_NE(inner, nullptr);
    expectSet(inner, 70);
    EXPECT_EQ(inner->getParent(), outer);
    expectSet(NAK_UISprite::nodeOf(inner->getMc_othersnum1_defaultName_0()), 69);
    EXPECT_EQ(outer->getChildrenCount(), 1);
    EXPECT_EQ(inner->getChildrenCount(), 1);
}

TEST_F(KeyedLayoutsTest, TheLoginScreensTwoAnchorPointsAreTwoClassesWithTheirOwnBlocks) {
    UI_login* login = nullptr;
    logOf([&] { login = UI_login::create(); });
    UI_login_mc_gravityPoint* top = login->getMc_gravityPoint();
    ASSERT_NE(top, nullptr);
    expectSet(top, 4);
    expectSet(NAK_UISprite::nodeOf(top->getMc_gravityPoint_defaultName_0()), 3);
    UI_login_mc_loginbar* loginbar = login->getMc_loginbar();
    ASSERT_NE(loginbar, nullptr);
    expectSet(loginbar, 24);
    UI_login_mc_gravityPoint_2* inBar = loginbar->getMc_gravityPoint();
    ASSERT_NE(inBar, nullptr);
    expectSet(inBar, 22);
    expectSet(NAK_UISprite::nodeOf(inBar->getMc_gravityPoint_defaultName_0()), 21);
    EXPECT_EQ(inBar->getParent(), loginbar);
    EXPECT_EQ(top->getUIName(), "set_4");
}

TEST_F(KeyedLayoutsTest, TheLoginTwinBuildsTheSameTreeFromItsOwnFileAndCountsItsOwnBuilds) {
    UI_login* first = nullptr;
    UI_login* second = nullptr;
    UI_login_back* twin = nullptr;
    logOf([&] {
        first = UI_login::create();
        twin = UI_login_back::create();
        second = UI_login::create();
    });
    EXPECT_EQ(twin->getUIFileName(), "UI_login_back_640x960.xml");
    // Each class counts its own builds, whatever other tests built before.
    const std::string firstName = first->getUIName();
    const std::string prefix = "UI_login_";
    ASSERT_EQ(firstName.rfind(prefix, 0), 0u) << firstName;
    const int count = std::stoi(firstName.substr(prefix.size()));
    EXPECT_EQ(second->getUIName(), prefix + std::to_string(count + 1));
    EXPECT_EQ(twin->getUIName().rfind("UI_login_back_", 0), 0u) << twin->getUIName();

    UI_login_back_mc_gravityPoint* top = twin->getMc_gravityPoint();
    ASSERT_NE(top, nullptr);
    expectSet(top, 4);
    EXPECT_EQ(top->getUIName(), "back_4");
    ASSERT_NE(twin->getMc_loginbar(), nullptr);
    UI_login_back_mc_gravityPoint_2* inBar = twin->getMc_loginbar()->getMc_gravityPoint();
    ASSERT_NE(inBar, nullptr);
    expectSet(inBar, 22);
    EXPECT_EQ(inBar->getUIName(), "back_22");
    expectSet(NAK_UISprite::nodeOf(inBar->getMc_gravityPoint_defaultName_0()), 21);
}

TEST_F(KeyedLayoutsTest, TheRewardSlotsOfAnArenaRewardRowFollowTheFileOrder) {
    UI_jjcgift_cell* row = nullptr;
    logOf([&] { row = UI_jjcgift_cell::create(); });
    UI_jjcgift_cell_mc_itemlabel* slots = row->getMc_itemlabel();
    ASSERT_NE(slots, nullptr);
    expectSet(slots, 24);
    const struct {
        engine::Node* slot;
        int set;
    } inFileOrder[] = {{slots->getMc_item_2(), 8},
                       {slots->getMc_item_1(), 13},
                       {slots->getMc_item_0(), 18},
                       {slots->getMc_item_3(), 23}};
    ASSERT_EQ(slots->getChildrenCount(), 4);
    for (int i = 0; i < 4; ++i) {
        expectSet(inFileOrder[i].slot, inFileOrder[i].set);
        EXPECT_EQ(slots->getChildAt(i), inFileOrder[i].slot) << i;
    }
}

TEST_F(KeyedLayoutsTest, TheArenaRefreshAndBuyButtonsShareANameButNotAWidget) {
    UI_jjc* arena = nullptr;
    logOf([&] { arena = UI_jjc::create(); });
    UI_jjc_mc_refresh* refresh = arena->getMc_refresh();
    UI_jjc_mc_buy* buy = arena->getMc_buy();
    ASSERT_NE(refresh, nullptr);
    ASSERT_NE(buy, nullptr);
    expectSet(refresh, 21);
    expectSet(buy, 24);
    ASSERT_NE(refresh->getBtn_refresh(), nullptr);
    ASSERT_NE(buy->getBtn_refresh(), nullptr);
    EXPECT_NE(refresh->getBtn_refresh(), buy->getBtn_refresh());
    EXPECT_EQ(refresh->getBtn_refresh()->getUIName(), "btn_refresh");
    EXPECT_EQ(buy->getBtn_refresh()->getUIName(), "btn_refresh");
    EXPECT_EQ(NAK_UISprite::nodeOf(refresh->getBtn_refresh())->getParent(), refresh);
    EXPECT_EQ(NAK_UISprite::nodeOf(buy->getBtn_refresh())->getParent(), buy);
    // Their labels are missing from the file.
    EXPECT_EQ(refresh->getTxt_button(), nullptr);
    EXPECT_EQ(buy->getTxt_button(), nullptr);
}

TEST_F(LayoutsTest, AnOpponentRowsItemFrameIsItsOwnContainerNotTheCommonPiece) {
    UI_jjc_cell_2* row = UI_jjc_cell_2::create();
    ASSERT_NE(row->getMc_hero_head(), nullptr);
    UI_jjc_cell_2_mc_img_itembottom1* frame = row->getMc_hero_head()->getMc_img_itembottom1();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(dynamic_cast<UI_commonUI_960_mc_img_itembottom1*>(
                  static_cast<nak2000::NAK_UIObject*>(frame)),
              nullptr);
    EXPECT_NE(frame->getMc_img_itembottom1_defaultName_0(), nullptr);
    EXPECT_TRUE(frame->isTouchable());  // a common piece would be made untouchable
}

class HeroLoginArenaDrawingTest : public enginetest::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        useSampleFiles();
        useFrame(320, 480, 640, 960);
    }
    void TearDown() override {
        leaveSampleFiles();
        DrawingTest::TearDown();
    }
    // Draws the node alone and writes the frame beside the test program.
    void drawAndSave(engine::Node* layout, const std::string& name) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(layout);
        drawFrame(scene);
        const std::string path = enginetest::programFolder() + name;
        ASSERT_TRUE(renderer()->saveScreenshot(path));
        std::cout << "screenshot written to " << path << std::endl;
        RecordProperty("screenshot", path);
        int lit = 0;
        for (int y = 0; y < 480; y += 4)
            for (int x = 0; x < 320; x += 4) {
                const enginetest::Pixel p = pixelAt(x, y);
                if (p.r + p.g + p.b > 0) ++lit;
            }
        EXPECT_GT(lit, 100) << name << " drew almost nothing";
    }
};

TEST_F(HeroLoginArenaDrawingTest, TheLoginSampleDraws) {
    drawAndSave(UI_login::create(), "layouts_UI_login_640x960.png");
}

TEST_F(HeroLoginArenaDrawingTest, TheGuildInformationSampleDrawsWithItsSharedPieces) {
    drawAndSave(UI_gang_information::create(), "layouts_UI_gang_information_640x960.png");
}

}  // namespace
