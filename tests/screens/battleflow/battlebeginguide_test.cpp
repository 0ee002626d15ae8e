// The battle-start guide "ui_battle_firstguide" on the fixture world's effect files (the
// starting effect of class BattleBeginGuideFrontNode, the looping one a lit sprite): what a
// showing adds, a touch that sends the marker to (58, 61) shrinking to 0.66 in 1.0 s, the
// notice "onStartBattle" posted only once the marker has arrived (and only once for a second
// touch during the flight), and the battle scene started by it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/flow/battlescene.h"
#include "ccbext/animateactionmanager.h"
#include "ccbext/ccspriteextend.h"
#include "ccbext/effectnodes.h"
#include "engine/scene/notificationcenter.h"
#include "layouts/UI_battle_firstguide.h"
#include "screens/battleflow/battlebeginguidecomponent.h"
#include "support/world.h"
#include "ui/uimanager.h"

namespace battleguidetest {
namespace {

constexpr const char* kGuide = "ui_battle_firstguide";

// Counts the notices "onStartBattle" and the marker's place at each.
class StartListener : public engine::Ref {
public:
    const char* getClassName() const override { return "StartListener"; }
    void onStart(engine::Ref* object) {
        objects.push_back(object);
        if (marker) places.push_back(marker->getPosition());
    }
    std::vector<engine::Ref*> objects;
    std::vector<engine::Point> places;
    engine::Node* marker = nullptr;
};

class BattleGuideTest : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        if (!AnimateActionManager::getInstance()->isReady()) {
            ASSERT_TRUE(AnimateActionManager::getInstance()->init());
        }
        takeWorld();
        engine::NotificationCenter::getInstance()->addObserver(
            &listener, static_cast<engine::SelCallFuncO>(&StartListener::onStart),
            BattleBeginGuideComponent::kStartNotice);
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(&listener);
        UIManager::sharedDirector()->remove(kGuide);
        runFrames(10);
        WorldRig::TearDown();
    }

    void showGuide() {
        showScreen(kGuide, 0);
        listener.marker = layout() ? layout()->getMc_move() : nullptr;
    }
    BattleBeginGuideComponent* guide() { return screenOf<BattleBeginGuideComponent>(kGuide); }
    UI_battle_firstguide* layout() { return guide() ? guide()->getLayout() : nullptr; }
    template <class T>
    int childrenOf() {
        int count = 0;
        for (engine::Node* child : layout()->getChildren())
            if (dynamic_cast<T*>(child)) ++count;
        return count;
    }

    StartListener listener;
};

TEST_F(BattleGuideTest, AShowingPlaysTheStartingAndTheLoopingEffect) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(testing::Message() << "640x" << height);
        UIManager::sharedDirector()->remove(kGuide);
        runFrames(10);
        useHeight(height);
        showGuide();
        ASSERT_NE(layout(), nullptr);
        EXPECT_EQ(layout()->getMc_back()->getZOrder(), -2);
        const engine::Point centre = layout()->getMc_gravityPoint()->getPosition();
        engine::Node* loop = guide()->getLoopNode();
        ASSERT_NE(loop, nullptr);
        // Read with the game's own sprite loader under "CCSpriteExtend".
        EXPECT_NE(dynamic_cast<CCSpriteExtend*>(loop), nullptr);
        EXPECT_EQ(loop->getParent(), layout());
        EXPECT_EQ(loop->getZOrder(), -1);
        EXPECT_EQ(loop->getPosition(), centre);
        EXPECT_FLOAT_EQ(loop->getAnchorPoint().x, 0.5f);
        screenshot("battleflow_firstguide_640x" + std::to_string(height) + ".png");
        // The starting effect stands on the same point above the layout's elements; its
        // timeline (0.5 s, no "loop" in its name) has ended within the rig's second, so it
        // left: a showing leaves the looping effect alone.
        EXPECT_EQ(childrenOf<BattleBeginGuideFrontNode>(), 0);
        EXPECT_EQ(childrenOf<CCSpriteExtend>(), 1);
    }
    // A second showing without a touch keeps one looping effect.
    UIManager::sharedDirector()->hide(kGuide);
    runFrames(10);
    showGuide();
    EXPECT_EQ(childrenOf<CCSpriteExtend>(), 1);
}

TEST_F(BattleGuideTest, TheStartingEffectStandsOnTheGravityPointAboveTheElements) {
    UIManager::sharedDirector()->show(kGuide, 0, nullptr, false);
    runFrames(1);
    ASSERT_NE(layout(), nullptr);
    std::vector<engine::Node*> starts;
    for (engine::Node* child : layout()->getChildren())
        if (dynamic_cast<BattleBeginGuideFrontNode*>(child)) starts.push_back(child);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]->getZOrder(), 3);
    EXPECT_EQ(starts[0]->getPosition(), layout()->getMc_gravityPoint()->getPosition());
    EXPECT_FLOAT_EQ(starts[0]->getAnchorPoint().y, 0.5f);
}

TEST_F(BattleGuideTest, TheNoticeComesOnlyWhenTheMarkerHasArrived) {
    showGuide();
    ASSERT_NE(layout(), nullptr);
    EXPECT_TRUE(tap(std::string(kGuide) + "/mc_touch"));
    // The looping effect is gone and forgotten, the backdrop and the texts hidden.
    EXPECT_EQ(guide()->getLoopNode(), nullptr);
    EXPECT_EQ(childrenOf<CCSpriteExtend>(), 0);
    for (engine::Node* hidden :
         std::vector<engine::Node*>{layout()->getMc_back(), layout()->getMc_txt_0(),
                                    layout()->getMc_txt_1(), layout()->getMc_txt_2()})
        EXPECT_FALSE(hidden->isVisible());
    engine::Node* marker = layout()->getMc_move();
    EXPECT_TRUE(marker->isVisible());
    // Under way for 1.0 s: nothing is posted while the marker flies.
    runFrames(30);
    EXPECT_TRUE(listener.objects.empty());
    EXPECT_LT(marker->getScale(), 1.0f);
    EXPECT_GT(marker->getScale(), 0.66f);
    runFrames(28);
    EXPECT_TRUE(listener.objects.empty());
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kGuide));
    runFrames(4);
    ASSERT_EQ(listener.objects.size(), 1u);
    EXPECT_EQ(listener.objects[0], nullptr);
    // Posted with the marker at (58, 61), at 0.66 of its size.
    EXPECT_FLOAT_EQ(listener.places[0].x, 58);
    EXPECT_FLOAT_EQ(listener.places[0].y, 61);
    EXPECT_FLOAT_EQ(marker->getScale(), 0.66f);
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kGuide));
    EXPECT_EQ(listener.objects.size(), 1u);
}

TEST_F(BattleGuideTest, ASecondTouchStartsTheFlightAgainAndTheNoticeComesOnce) {
    showGuide();
    ASSERT_NE(layout(), nullptr);
    EXPECT_TRUE(tap(std::string(kGuide) + "/mc_touch"));
    runFrames(30);
    EXPECT_TRUE(tap(std::string(kGuide) + "/mc_touch"));
    // 1.0 s after the second touch, not after the first.
    runFrames(40);
    EXPECT_TRUE(listener.objects.empty());
    runFrames(30);
    ASSERT_EQ(listener.objects.size(), 1u);
    EXPECT_FLOAT_EQ(listener.places[0].x, 58);
    EXPECT_FLOAT_EQ(listener.places[0].y, 61);
    runSeconds(1);
    EXPECT_EQ(listener.objects.size(), 1u);
}

TEST_F(BattleGuideTest, ATouchElsewhereStartsNothing) {
    showGuide();
    ASSERT_NE(layout(), nullptr);
    EXPECT_TRUE(tap(std::string(kGuide) + "/mc_move"));
    runSeconds(2);
    EXPECT_TRUE(listener.objects.empty());
    EXPECT_NE(guide()->getLoopNode(), nullptr);
}

TEST_F(BattleGuideTest, TheNoticeStartsTheBattleSceneWaitingForIt) {
    BattleScene* scene = BattleScene::create();
    scene->retain();
    ASSERT_EQ(scene->battleState, BattleScene::kStateReady);
    showGuide();
    EXPECT_TRUE(tap(std::string(kGuide) + "/mc_touch"));
    runFrames(30);
    EXPECT_EQ(scene->battleState, BattleScene::kStateReady);
    runFrames(35);
    EXPECT_EQ(scene->battleState, BattleScene::kStateFighting);
    scene->stopBattle();
    scene->release();
}

}  // namespace
}  // namespace battleguidetest
