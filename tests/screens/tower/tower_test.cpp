// The old tower "ui_tower" on the world's section 110 (tower_rig.h): the pages up to the first
// floor the player cannot reach, their pictures and wave texts, swipes of 40 and 60 points and
// past the last page, a tap that reaches its element and a swipe that does not, the fight
// button of a passed floor with and without entries (the finish reward 10133), both lock
// reasons joined by ",", the wave texts with and without challenges, a rebuild with fewer
// floors holding the page within them, the fight steps in their order, the ranking request,
// and the dungeon handler's refresh through ReplyScreenHooks.
#include <string>

#include "engine/scene/director.h"
#include "engine/scene/touchdispatcher.h"
#include "engine/text/labelbmfont.h"
#include "handler/replyscreenhooks.h"
#include "layouts/UI_tower.h"
#include "layouts/UI_tower_cell.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/tower/towercomponent.h"
#include "tower_rig.h"
#include "ui/uicomponentpara.h"

namespace towertest {
namespace {

constexpr const char* kTower = "ui_tower";

class TowerTest : public TowerRig {
protected:
    void open(int height = 960) {
        useHeight(height);
        showScreen(kTower, 0);
        ASSERT_NE(tower(), nullptr);
        runFrames(2);
    }
    TowerComponent* tower() { return screenOf<TowerComponent>(kTower); }
    UI_tower* layout() { return tower()->getLayout(); }
    std::string waves(int page) {
        UI_tower_cell* cell = tower()->pageAt(page);
        return cell && cell->getTxt_towerwaves() ? cell->getTxt_towerwaves()->getString() : "?";
    }
    std::string goText() {
        nak2000::NAK_ImageLabel* label = layout()->getMc_go()->getTxt_go();
        return label->getLabel() ? label->getLabel()->getString() : std::string();
    }
    bool goEnabled() { return layout()->getMc_go()->getBtn_go()->isEnabled(); }
    engine::Point centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
    // A finger down at `from`, moved by dx, up there.
    void swipe(const engine::Point& from, float dx) {
        engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
        touches->injectTouch(1, 96, from.x, from.y);
        touches->injectTouch(3, 96, from.x + dx / 2, from.y);
        touches->injectTouch(3, 96, from.x + dx, from.y);
        touches->injectTouch(2, 96, from.x + dx, from.y);
        runSeconds(0.5f);
    }
    engine::Point pageArea() { return centreOf(layout()->getMc_touch()); }
    float offsetX() { return tower()->getPager().getScrollView()->getContentOffset().x; }
    float pageWidth() { return tower()->getPager().getPageSize().width; }
    void showPage(int index) {
        for (int i = tower()->getPageIndex(); i < index; ++i) tower()->adjustScrollView(-1);
        runSeconds(0.5f);
    }
};

TEST_F(TowerTest, EveryReachableFloorAndTheFirstUnreachableOneGetAPage) {
    open();
    // 1104 is the first floor out of reach (1103 not passed): four pages, 1105 and 1106 none.
    EXPECT_EQ(tower()->getPageCount(), 4);
    EXPECT_EQ(tower()->pageAt(4), nullptr);
    const float width = pageWidth();
    for (int i = 0; i < 4; ++i) {
        UI_tower_cell* page = tower()->pageAt(i);
        ASSERT_NE(page, nullptr) << i;
        EXPECT_EQ(page->getPosition(), engine::Point(10 + width * i, 0));
        auto* floor = static_cast<FubenInfo*>(page->getUIData());
        ASSERT_NE(floor, nullptr);
        EXPECT_EQ(floor->levelId, 1101 + i);
    }
    EXPECT_EQ(tower()->getPager().getScrollView()->getContentSize().width, 4 * width);
    // R568:, then the waves cleared and the floor's waves.
    EXPECT_EQ(waves(0), "R568:20/20");
    EXPECT_EQ(waves(1), "R568:20/20");
    EXPECT_EQ(waves(2), "R568:7/20");
    EXPECT_EQ(tower()->getPageIndex(), 0);

    // The third floor the first out of reach: three pages.
    UIManager::sharedDirector()->remove(kTower);
    runFrames(10);
    setFloor(1102, 5, 3);
    open();
    EXPECT_EQ(tower()->getPageCount(), 3);
    EXPECT_EQ(tower()->pageAt(3), nullptr);
}

TEST_F(TowerTest, NoChallengesLeftStartEveryWaveTextWithReminder567) {
    FubenManager::getInstance()->towerTriesLeft = 0;
    open();
    EXPECT_EQ(waves(0), "R567:20/20");
    EXPECT_EQ(waves(2), "R567:7/20");
    FubenManager::getInstance()->towerTriesLeft = 1;
    tower()->update();
    EXPECT_EQ(waves(0), "R568:20/20");
}

TEST_F(TowerTest, ASwipeTurnsAPageOnlyPast50PointsAndNeverPastTheLast) {
    open();
    const engine::Point middle = pageArea();
    swipe(middle, -40);
    EXPECT_EQ(tower()->getPageIndex(), 0);
    EXPECT_FLOAT_EQ(offsetX(), 0);
    swipe(middle, -60);
    EXPECT_EQ(tower()->getPageIndex(), 1);
    EXPECT_FLOAT_EQ(offsetX(), -pageWidth());
    swipe(middle, 60);
    EXPECT_EQ(tower()->getPageIndex(), 0);
    swipe(middle, 60);
    EXPECT_EQ(tower()->getPageIndex(), 0);
    for (int i = 0; i < 5; ++i) swipe(middle, -60);
    EXPECT_EQ(tower()->getPageIndex(), 3);
    EXPECT_FLOAT_EQ(offsetX(), -3 * pageWidth());
}

TEST_F(TowerTest, ATapReachesTheElementAndASwipeOverItDoesNot) {
    open();
    // A swipe that begins on the close button turns the page and leaves the screen shown.
    swipe(centreOf(layout()->getMc_close()), -60);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kTower));
    EXPECT_EQ(tower()->getPageIndex(), 1);
    // A finger that moves 2 points is a tap: the pager stays, the button closes the screen.
    swipe(centreOf(layout()->getMc_close()), 2);
    EXPECT_EQ(tower()->getPageIndex(), 1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kTower));
}

TEST_F(TowerTest, APassedFloorWithoutEntriesDisablesTheButtonAndWithEntriesClaimsItsReward) {
    open();
    // 1101: passed, 2 entries: reminder 563 and the finish reward, no battle.
    EXPECT_EQ(goText(), "R563:");
    EXPECT_TRUE(goEnabled());
    EXPECT_TRUE(tap("ui_tower/mc_go"));
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("finish_1101")});
    // 1102: passed, no entries: reminder 563 on a disabled button; the fight sends nothing.
    showPage(1);
    EXPECT_EQ(goText(), "R563:");
    EXPECT_FALSE(goEnabled());
    tower()->onTouchEndCompoment(layout()->getMc_go(), nullptr, nullptr);
    EXPECT_TRUE(takeRequests().empty());
    // 1103: not passed: the challenges left, enabled.
    showPage(2);
    EXPECT_EQ(goText(), "R564 3");
    EXPECT_TRUE(goEnabled());
}

TEST_F(TowerTest, BothLockReasonsAreJoinedByAComma) {
    open();
    showPage(3);
    // 1104 needs level 30 and its previous floor 1103 is not passed.
    EXPECT_EQ(waves(3), "R565 30,R566:Floor Three");
    EXPECT_FALSE(goEnabled());
    // One reason alone: the level reached.
    setPlayer(30);
    tower()->updateFubenInfo();
    EXPECT_EQ(waves(3), "R566:Floor Three");
    // The fight of a floor above the player's level does nothing.
    setPlayer(12);
    tower()->onTouchEndCompoment(layout()->getMc_go(), nullptr, nullptr);
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_TRUE(toasts().empty());
}

TEST_F(TowerTest, TheFightStepsRunInTheirOrder) {
    open();
    showPage(2);
    // No challenges left: reminder 130.
    FubenManager::getInstance()->towerTriesLeft = 0;
    tower()->onTouchEndCompoment(layout()->getMc_go(), nullptr, nullptr);
    EXPECT_EQ(toasts(), std::vector<std::string>{"R130:"});
    EXPECT_TRUE(takeRequests().empty());
    // Three heroes of five allowed and six taken: the confirm box in mode 1 with the floor.
    FubenManager::getInstance()->towerTriesLeft = 3;
    setLineUp(3);
    tower()->onTouchEndCompoment(layout()->getMc_go(), nullptr, nullptr);
    runFrames(2);
    ASSERT_TRUE(UIManager::sharedDirector()->isShow("ui_choisebox"));
    UIComponentPara* block =
        UIManager::sharedDirector()->getUICompomentPtrByName("ui_choisebox")->getComponentParam();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getIntParam(), 1);
    EXPECT_EQ(block->getUInt64Param(), 1103u);
    EXPECT_TRUE(takeRequests().empty());
    UIManager::sharedDirector()->remove("ui_choisebox");
    runFrames(10);
    // A full line-up: the floor is entered.
    setLineUp(5);
    tower()->onTouchEndCompoment(layout()->getMc_go(), nullptr, nullptr);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("enter_1103")});
}

TEST_F(TowerTest, ARebuildWithFewerFloorsHoldsThePageWithinThem) {
    open();
    showPage(3);
    EXPECT_EQ(tower()->getPageIndex(), 3);
    // 1102 falls back: two pages now, the page shown is the last of them.
    setFloor(1102, 5, 3);
    tower()->update();
    EXPECT_EQ(tower()->getPageCount(), 3);
    EXPECT_EQ(tower()->getPageIndex(), 2);
    EXPECT_EQ(waves(2), "R566:Floor Two");
    // The floor fought is the one shown, 1103, never the fourth page's floor.
    tower()->onTouchEndCompoment(layout()->getMc_go(), nullptr, nullptr);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("enter_1103")});
}

TEST_F(TowerTest, TheRankButtonAsksForTheRankingAndShowsItAtOnce) {
    open();
    tower()->onTouchEndCompoment(layout()->getMc_rank(), nullptr, nullptr);
    runFrames(2);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("old_rank")});
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kTower));
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_tower_rank"));
}

TEST_F(TowerTest, TheShowcaseRewardFillsItsIconAndOpensItsTips) {
    open();
    // 1101 shows "3:2002", the Potion, without a count.
    EXPECT_EQ(textAt("ui_tower/mc_final/mc_item_0/txt_num"), "");
    tower()->onTouchEndCompoment(layout()->getMc_final(), nullptr, nullptr);
    runFrames(2);
    ASSERT_TRUE(UIManager::sharedDirector()->isShow("ui_itemtips"));
    UIComponentPara* block =
        UIManager::sharedDirector()->getUICompomentPtrByName("ui_itemtips")->getComponentParam();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getIntParam(), 3);
    EXPECT_EQ(block->getUInt64Param(), 2002u);
}

TEST_F(TowerTest, TheDungeonHandlersRefreshReachesTheFloorShown) {
    open();
    showPage(2);
    EXPECT_EQ(goText(), "R564 3");
    setFloor(1103, 20, 0);
    ReplyScreenHooks::get().updateFubenInfo();
    EXPECT_EQ(goText(), "R563:");
    EXPECT_FALSE(goEnabled());
}

TEST_F(TowerTest, Screenshots) {
    for (int height : {960, 1136}) {
        open(height);
        screenshot("tower_640x" + std::to_string(height) + ".png");
        UIManager::sharedDirector()->remove(kTower);
        runFrames(10);
    }
}

}  // namespace
}  // namespace towertest
