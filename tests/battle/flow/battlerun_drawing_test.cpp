// Screenshots of a whole battle, drawn offscreen from the layouts' sample files and the
// fixture bodies: the display over the field in the middle of a tower-defence battle, and
// the result layout as the battle's end leaves it to the result screen (won: the win panels,
// not the loss ones). Both are written beside the test program.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "battle/flow/battlescene.h"
#include "battle/flow/battleui.h"
#include "battlerun_fixture.h"
#include "engine/drawing_fixture.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "layouts/UI_battle.h"
#include "layouts/UI_battle_result.h"

namespace {

class BattleRunDrawingTest : public enginetest::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // The 640 x 960 screen in 320 x 480 pixels.
        useFrame(320, 480, 640, 960);
        run.setUp(true);
    }
    void TearDown() override {
        run.tearDown(true);
        DrawingTest::TearDown();
    }
    // Writes the frame last drawn; the share of the probed pixels that are not black.
    double save(const std::string& name) {
        const std::string path = enginetest::programFolder() + name;
        EXPECT_TRUE(renderer()->saveScreenshot(path));
        std::cout << "screenshot written to " << path << std::endl;
        RecordProperty("screenshot", path);
        int lit = 0, probed = 0;
        for (int y = 0; y < 480; y += 4)
            for (int x = 0; x < 320; x += 4, ++probed) {
                const enginetest::Pixel p = pixelAt(x, y);
                if (p.r + p.g + p.b > 0) ++lit;
            }
        return static_cast<double>(lit) / probed;
    }

    battlerun::BattleRun run;
};

TEST_F(BattleRunDrawingTest, TheDisplayInTheMiddleOfATowerDefenceBattle) {
    ASSERT_TRUE(run.startQuest(battlerun::kTDQuest));
    run.pressStart();
    // Wave 2's tough monsters walk down the field under the heroes' hits; a hero is selected
    // with its move marks.
    run.frames(1000);
    run.tapCell(0, 8);
    run.frames(2);
    ASSERT_EQ(run.endFrame(), 0);
    int walking = 0;
    for (const battlerun::BattleRun::Unit& unit : run.units())
        walking += unit.monster && !unit.gone ? 1 : 0;
    EXPECT_GT(walking, 0);
    EXPECT_EQ(run.scene()->battleState, BattleScene::kStateFighting);
    EXPECT_GT(save("battlerun_hud_td_640x960.png"), 0.05);
    UI_battle* layout = run.scene()->battleUI->getBattleLayout();
    ASSERT_NE(layout, nullptr);
    EXPECT_TRUE(layout->isVisible());
}

TEST_F(BattleRunDrawingTest, TheResultLayoutAfterAWin) {
    ASSERT_TRUE(run.startQuest(battlerun::kTDQuest));
    run.pressStart();
    ASSERT_TRUE(run.runToEnd(60 * 120)) << run.log();
    run.writeLog("battlerun_result_win.log");
    const battlerun::Result& result = run.result();
    ASSERT_TRUE(result.shown);
    ASSERT_EQ(result.win, 1);

    // The layout on top of the running scene, as the result screen lays it over the stopped
    // battle.
    UI_battle_result* layout = UI_battle_result::create();
    ASSERT_NE(layout, nullptr);
    const bool win = result.win == 1;
    for (engine::Node* node : {static_cast<engine::Node*>(layout->getMc_win()),
                               static_cast<engine::Node*>(layout->getMc_win_light())})
        if (node != nullptr) node->setVisible(win);
    for (engine::Node* node : {static_cast<engine::Node*>(layout->getMc_lost()),
                               static_cast<engine::Node*>(layout->getMc_lost_light()),
                               static_cast<engine::Node*>(layout->getMc_fail())})
        if (node != nullptr) node->setVisible(!win);
    run.root()->addChild(layout, 1000);
    run.frame();
    EXPECT_GT(save("battlerun_result_win_640x960.png"), 0.05);
}

}  // namespace
