// The battle's heads-up display built from the placeholder layout files: the start and edit
// banners, the speed buttons (level 0 shown as 1), the counters, the pause box reused, the
// small bar above a point, the start effect added once; and a screenshot of the display with
// its banner.
#include "battle/flow/battleui.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "battleflow_fixture.h"
#include "ccbext/animateactionmanager.h"
#include "ccbext/animatenode.h"
#include "ccbext/effectnodes.h"
#include "engine/render/progresstimer.h"
#include "engine/scene/scene.h"
#include "engine/text/labelbmfont.h"
#include "layouts/UI_battle.h"
#include "layouts/UI_battle_begin.h"
#include "layouts/UI_battle_pause.h"
#include "layouts/UI_battle_small.h"
#include "layouts/layouts_drawing.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"

namespace {

// What an image label shows ("(no font)" when its font did not load).
std::string text(nak2000::NAK_ImageLabel* label) {
    // The three outcomes stay apart on purpose: an absent label and a label whose font failed give
    // visible marker strings, so a test that expects "" passes only when the label exists, has its
    // font and really shows nothing.
    if (label == nullptr) return "(no label)";
    return label->getLabel() ? label->getLabel()->getString() : "(no font)";
}

// Writes data/ccb/<name>.json as <folder>ccb/<name>.ccbi (tests/support/make_ccbi.py).
bool makeCcbi(const std::string& folder, const std::string& name) {
    // KESRA_SOURCE_DIR has to be a string literal, since it is joined to its neighbours at compile
    // time. The single quotes keep a path with spaces as one argument to the shell.
    const std::string command = "python3 '" KESRA_SOURCE_DIR "/tests/support/make_ccbi.py' '" +
                                std::string(KESRA_TEST_DATA_DIR) + "/ccb/" + name + ".json' '" +
                                folder + "ccb/" + name + ".ccbi'";
    // Zero means that the shell ran and the script ended with success; a missing interpreter or an
    // error in the script gives another value and so false.
    return std::system(command.c_str()) == 0;
}

// Gives each test a display that is already built by initUI, in a temporary folder that holds two
// generated effect files. The fixture owns one reference to the display and one to the layer above
// it, and TearDown gives both back.
class BattleUITest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(folder.ok());
        // makeCcbi writes into this subfolder, so it is made before the first call.
        mkdir((folder.path() + "ccb").c_str(), 0755);
        ASSERT_TRUE(makeCcbi(folder.path(), "xingdongli005"));
        ASSERT_TRUE(makeCcbi(folder.path(), "kaizhantexiao"));
        // The manager is a shared instance that outlives a single test, so only a test that finds
        // it not ready initialises it.
        if (!AnimateActionManager::getInstance()->isReady()) {
            ASSERT_TRUE(AnimateActionManager::getInstance()->init());
        }
        // The files and the screen height are set before initUI builds the layouts; the
        // destruction test below relies on the 640x960 variants having been loaded.
        battletest::useFiles(folder.path());
        battletest::useHeight(960);
        // This layer must exist before initUI runs, because the display's callback reads the
        // member at the moment it hands over a node.
        above = engine::Node::create();
        above->retain();
        display = BattleUI::create({[this](engine::Node* node) { above->addChild(node); }});
        display->retain();
        display->initUI();
    }
    void TearDown() override {
        // The display goes before the layer that holds its small bar. Draining the pool then drops
        // the references still waiting there, while the test files and the engine set up by the
        // base class are still in place.
        display->release();
        above->release();
        engine::AutoreleasePool::shared().drain();
        battletest::leaveFiles();
        EngineTest::TearDown();
    }
    testsupport::TempFolder folder;
    engine::Node* above = nullptr;
    // A test that replaces this pointer must retain the new display, because TearDown releases
    // whatever it finds here exactly once.
    BattleUI* display = nullptr;
};

TEST_F(BattleUITest, AfterInitTheThreeLayoutsExistHiddenWithTheirBars) {
    UI_battle* battle = display->getBattleLayout();
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(display->getSmallLayout(), nullptr);
    ASSERT_NE(display->getBeginLayout(), nullptr);
    // The pause box is the one layout that initUI leaves out; the first showBattlePause builds it.
    EXPECT_EQ(display->getPauseLayout(), nullptr);
    EXPECT_FALSE(battle->isVisible());
    EXPECT_FALSE(display->getSmallLayout()->isVisible());
    EXPECT_FALSE(display->getBeginLayout()->isVisible());
    EXPECT_FALSE(battle->getBtn_closeauto()->isVisible());
    EXPECT_EQ(battle->getParent(), display);
    // The small bar lives in the layer above the scene objects.
    EXPECT_EQ(display->getSmallLayout()->getParent(), above);
    // Each bar has taken its picture's place inside mc_movebar.
    ASSERT_NE(display->getMoveBar(), nullptr);
    ASSERT_NE(display->getSmallBar(), nullptr);
    EXPECT_EQ(display->getMoveBar()->getParent(), battle->getMc_move()->getMc_movebar());
    EXPECT_EQ(display->getSmallBar()->getParent(),
              display->getSmallLayout()->getMc_move()->getMc_movebar());
    // A count of one shows that the bar replaced the picture; a bar merely added beside it would
    // give two.
    EXPECT_EQ(battle->getMc_move()->getMc_movebar()->getChildren().size(), 1u);
    // The bar draws with the layout's own sprite, the same object and not a copy, and the layout's
    // getter still returns it.
    EXPECT_EQ(display->getMoveBar()->getSprite(),
              battle->getMc_move()->getMc_movebar()->getMc_movebar_defaultName_0());
    EXPECT_EQ(text(battle->getTxt_time()), "");
}

TEST_F(BattleUITest, TheMoveEffectStaysBehindTheCounter) {
    engine::Node* effect =
        display->getBattleLayout()->getMc_move()->getChildByTag(BattleUI::kMoveEffectTag);
    ASSERT_NE(effect, nullptr);
    auto* node = dynamic_cast<SoulLevelUp*>(effect);
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(node->isAutoRemove());
    EXPECT_NE(node->getAniManager(), nullptr);
    EXPECT_EQ(node->getZOrder(), -1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
    EXPECT_FLOAT_EQ(node->getPositionY(), 60);
}

TEST_F(BattleUITest, TheStartEffectIsAddedOnceOnTheBannersAnchorUntilRemoved) {
    UI_battle_begin* begin = display->getBeginLayout();
    // Counted before the effect is added, so that the later checks can tell one added child from
    // two, and see that removal restores the old number.
    const size_t children = begin->getChildren().size();
    display->playBattleTouchBeginEffect();
    AnimateNode* effect = display->getTouchBeginEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_NE(dynamic_cast<BattleTouchBeginNode*>(effect), nullptr);
    // A second call while the effect is present must change nothing: same node, same number of
    // children.
    display->playBattleTouchBeginEffect();
    EXPECT_EQ(display->getTouchBeginEffect(), effect);
    EXPECT_EQ(begin->getChildren().size(), children + 1);
    EXPECT_EQ(effect->getParent(), begin);
    EXPECT_EQ(effect->getZOrder(), 100);
    EXPECT_FALSE(effect->isAutoRemove());
    EXPECT_EQ(effect->getPosition(), begin->getMc_gravityPoint()->getPosition());
    // Removal must clear the stored pointer as well as detach the node, since a new effect has to
    // be possible afterwards.
    display->removeBattleStarEffect();
    EXPECT_EQ(display->getTouchBeginEffect(), nullptr);
    EXPECT_EQ(begin->getChildren().size(), children);
    // Shown again after a removal.
    display->playBattleTouchBeginEffect();
    EXPECT_NE(display->getTouchBeginEffect(), nullptr);
}

TEST_F(BattleUITest, TheBannerHasAStartModeAndAnEditMode) {
    UI_battle_begin* begin = display->getBeginLayout();
    struct Shown {
        bool black, tips, adjust, start2, start;
    };
    // These two calls leave the banner in edit mode. Pass 0 of the loop therefore has to undo edit
    // mode and pass 1 has to undo start mode, so a part that is shown but never hidden again is
    // noticed in either direction.
    display->showBattleBegin();
    const Shown startMode{true, false, true, false, true};
    display->showBattleEdit();
    const Shown editMode{false, true, false, true, false};
    for (int mode = 0; mode < 2; ++mode) {
        if (mode == 0)
            display->showBattleBegin();
        else
            display->showBattleEdit();
        const Shown& s = mode == 0 ? startMode : editMode;
        EXPECT_TRUE(begin->isVisible());
        EXPECT_EQ(begin->getMc_img_black20()->isVisible(), s.black) << mode;
        EXPECT_EQ(begin->getMc_tips()->isVisible(), s.tips) << mode;
        EXPECT_EQ(begin->getBtn_tiaozheng()->isVisible(), s.adjust) << mode;
        EXPECT_EQ(begin->getBtn_start2()->isVisible(), s.start2) << mode;
        EXPECT_EQ(begin->getBtn_start()->isVisible(), s.start) << mode;
    }
    display->hideAutoBattleUI();
    EXPECT_FALSE(begin->getBtn_auto()->isVisible());
    EXPECT_FALSE(begin->getMc_stone()->isVisible());
    display->showAutoBattleUI();
    EXPECT_TRUE(begin->getBtn_auto()->isVisible());
    EXPECT_TRUE(begin->getMc_stone()->isVisible());
    display->hideBattleBeginUI();
    EXPECT_FALSE(begin->isVisible());
    display->showBattleUI();
    EXPECT_TRUE(display->getBattleLayout()->isVisible());
}

TEST_F(BattleUITest, OneSpeedButtonShowsForEachLevelAndLevelZeroShowsAsOne) {
    UI_battle* battle = display->getBattleLayout();
    // level, x1, x2, x3
    const int rows[][4] = {{0, 1, 0, 0}, {1, 1, 0, 0}, {2, 0, 1, 0}, {3, 0, 0, 1}, {4, 0, 0, 0}};
    // The rows run on one display, so each level must also hide the button of the level before:
    // going from 1 to 2 hides x1 and shows x2. Level 4 has no button, and x3 from the row before
    // must vanish.
    for (const auto& r : rows) {
        display->updateBattleSpeed(r[0]);
        EXPECT_EQ(battle->getBtn_x1()->isVisible(), r[1] == 1) << r[0];
        EXPECT_EQ(battle->getBtn_x2()->isVisible(), r[2] == 1) << r[0];
        EXPECT_EQ(battle->getBtn_x3()->isVisible(), r[3] == 1) << r[0];
    }
    display->updateBattlePlayStatus(true);
    EXPECT_TRUE(battle->getBtn_go()->isVisible());
    EXPECT_FALSE(battle->getBtn_stop()->isVisible());
    display->updateBattlePlayStatus(false);
    EXPECT_FALSE(battle->getBtn_go()->isVisible());
    EXPECT_TRUE(battle->getBtn_stop()->isVisible());
}

TEST_F(BattleUITest, TheCountersShowTheirNumbers) {
    UI_battle* battle = display->getBattleLayout();
    display->updateWaveInfo(3, 10);
    EXPECT_EQ(text(battle->getTxt_waveInfo()), "3/10");
    display->updateRaceTimeDown(45);
    EXPECT_EQ(text(battle->getTxt_time()), "45");
    // Zero seconds clears the text instead of showing "0"; the 45 set just before makes sure that
    // there is something to clear.
    display->updateRaceTimeDown(0);
    EXPECT_EQ(text(battle->getTxt_time()), "");
    display->updatePickUpTreasureBox(4);
    display->updatePickUpGold(1250);
    EXPECT_EQ(text(battle->getTxt_drop_item()), "4");
    EXPECT_EQ(text(battle->getTxt_drop_gold()), "1250");
    display->updateMoveStep(1000);
    EXPECT_EQ(battle->getMc_move()->getTxt_movetimes()->getString(), "1000");
    display->updateMoveStepAddCD(37.5f);
    EXPECT_FLOAT_EQ(display->getMoveBar()->getPercentage(), 37.5f);
    display->hideMoveCDUI();
    EXPECT_FALSE(battle->getMc_move()->isVisible());
    display->showMoveCDUI();
    EXPECT_TRUE(battle->getMc_move()->isVisible());
}

TEST_F(BattleUITest, TheSmallBarStandsCentredOneHeightAboveThePoint) {
    UI_battle_small* small = display->getSmallLayout();
    // The expected place is worked out from the layout's own size. A bar 100 wide and 20 high, for
    // example, would stand at x = 300 - 50 = 250 and y = 200 + 20 = 220.
    const engine::Size size = small->getContentSize();
    display->updateWarriorHeadCD(40);  // hidden: not changed
    EXPECT_FLOAT_EQ(display->getSmallBar()->getPercentage(), 0.0f);
    display->showWarriorHeadCD(engine::Point(300, 200));
    EXPECT_TRUE(small->isVisible());
    EXPECT_FLOAT_EQ(small->getPositionX(), 300 - size.width / 2);
    EXPECT_FLOAT_EQ(small->getPositionY(), 200 + size.height);
    // The same value that was ignored while the bar was hidden is now taken, so visibility alone
    // decides whether an update counts.
    display->updateWarriorHeadCD(40);
    EXPECT_FLOAT_EQ(display->getSmallBar()->getPercentage(), 40.0f);
    display->hideWarriorHeadCD();
    EXPECT_FALSE(small->isVisible());
}

TEST_F(BattleUITest, ThePauseBoxIsBuiltOnceAndReusedWithItsFigure) {
    display->showBattlePause();
    UI_battle_pause* pause = display->getPauseLayout();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->isVisible());
    nak2000::NAK_Animation* figure = display->getPauseFigure();
    ASSERT_NE(figure, nullptr);
    // The figure's gravity point lies on the layout's mc_gravityPoint. The file gives it as
    // (8, 2) from the top-left of the 16 x 16 frame; seen from the figure's origin (the
    // frame's centre, y up) that is (8 - 8, 8 - 2) = (0, 6).
    const engine::Point mark = pause->getMc_gravityPoint()->getPosition();
    EXPECT_FLOAT_EQ(figure->getPositionX(), mark.x - 0);
    EXPECT_FLOAT_EQ(figure->getPositionY(), mark.y - 6);
    display->hideBattlePause();
    EXPECT_FALSE(pause->isVisible());
    // Hiding keeps both objects, so the pointers saved after the first call must come back
    // unchanged.
    display->showBattlePause();
    EXPECT_EQ(display->getPauseLayout(), pause);
    EXPECT_EQ(display->getPauseFigure(), figure);
    EXPECT_TRUE(pause->isVisible());
}

// The layouts are loaded by initUI while their files can still be found; only then is the figure
// taken away. This second display is not retained, so it lives until TearDown drains the pool.
TEST_F(BattleUITest, WithoutTheFiguresAssetsThePauseBoxIsNotShown) {
    BattleUI* bare = BattleUI::create({[this](engine::Node* node) { above->addChild(node); }});
    bare->initUI();
    // Both steps are needed: the cache is shared and may hold the figure from an earlier test, and
    // with the cache empty the search path must not lead to the animation file.
    nak2000::NAK_AnimationAssetsCache::sharedDirector()->removeAllAssets();
    engine::FileUtils::getInstance()->setSearchPaths({battletest::kSamples});
    const std::string log = battletest::logOf([&] { bare->showBattlePause(); });
    EXPECT_NE(log.find("the pause box is not shown"), std::string::npos) << log;
    // The failure comes after the layout is built, so the layout exists but stays hidden.
    ASSERT_NE(bare->getPauseLayout(), nullptr);
    EXPECT_FALSE(bare->getPauseLayout()->isVisible());
}

TEST_F(BattleUITest, DestructionDisposesOfAllFourLayoutFiles) {
    // Without this call the pause layout's file would never be loaded, and its check after the
    // destruction would prove nothing.
    display->showBattlePause();
    EXPECT_TRUE(battletest::cachedLayout("UI_battle_640x960.xml"));
    EXPECT_TRUE(battletest::cachedLayout("UI_battle_small.xml"));
    EXPECT_TRUE(battletest::cachedLayout("UI_battle_begin_640x960.xml"));
    EXPECT_TRUE(battletest::cachedLayout("UI_battle_pause_640x960.xml"));
    display->release();
    // The release gives back the fixture's reference and the drain any that the pool still holds;
    // only then is the display destroyed.
    engine::AutoreleasePool::shared().drain();
    // The new display is there for TearDown to release. It is not given initUI, which would load
    // three of the files again and spoil the checks below.
    display = BattleUI::create();
    display->retain();
    EXPECT_FALSE(battletest::cachedLayout("UI_battle_640x960.xml"));
    // The layer that holds the small bar is still alive here, so this file is disposed of by the
    // display's end and not by that of its parent.
    EXPECT_FALSE(battletest::cachedLayout("UI_battle_small.xml"));
    EXPECT_FALSE(battletest::cachedLayout("UI_battle_begin_640x960.xml"));
    EXPECT_FALSE(battletest::cachedLayout("UI_battle_pause_640x960.xml"));
}

// --- drawing ---

using BattleUIDrawingTest = layoutstest::SampleDrawingTest;

TEST_F(BattleUIDrawingTest, TheDisplayWithItsStartBannerIsDrawn) {
    // The display and, above it, the layer that holds the small bar.
    engine::Node* field = engine::Node::create();
    engine::Node* above = engine::Node::create();
    // The pointer is captured by value, because the layer is a local variable here and not a
    // fixture member.
    BattleUI* display = BattleUI::create({[above](engine::Node* node) { above->addChild(node); }});
    field->addChild(display);
    // Added after the display, so that the small bar is drawn over it.
    field->addChild(above);
    display->initUI();
    display->showBattleUI();
    display->showBattleBegin();
    display->updateBattleSpeed(1);
    display->updateBattlePlayStatus(false);
    display->updateWaveInfo(2, 5);
    display->updateMoveStepAddCD(60);
    // The bar has to be shown before its value is set, since an update to a hidden bar is ignored.
    display->showWarriorHeadCD(engine::Point(320, 300));
    display->updateWarriorHeadCD(75);
    drawAndSave(field, "battle_hud_begin_640x960.png");
}

TEST_F(BattleUIDrawingTest, TheDisplayPausedIsDrawnWithThePauseBox) {
    // The pause figure's animation file as well as the layouts.
    engine::FileUtils::getInstance()->setSearchPaths(
        {battletest::kAnimations, battletest::kSamples});
    BattleUI* display = BattleUI::create({});
    display->initUI();
    display->showBattleUI();
    display->updateBattleSpeed(0);
    display->updateBattlePlayStatus(true);
    display->showBattlePause();
    // Without its figure the pause box stays hidden, and the picture would be saved without it.
    ASSERT_NE(display->getPauseFigure(), nullptr);
    drawAndSave(display, "battle_hud_pause_640x960.png");
    // The cache outlives this test, so the figure is dropped to keep later tests from finding it
    // there.
    nak2000::NAK_AnimationAssetsCache::sharedDirector()->removeAllAssets();
}

}  // namespace
