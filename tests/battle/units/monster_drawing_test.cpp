// Monsters, a bullet and a drop on the screen: one frame of a small field drawn offscreen and
// written as a screenshot beside the test program. Every fixture picture is red, so the probes
// look for red near each object and for none far from all of them.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "battle/battlefield.h"
#include "battle/flow/npcdeathreward.h"
#include "battle/map/grid.h"
#include "battle/units/attacktarget.h"
#include "battle/units/bullet.h"
#include "battle/units/monster.h"
#include "battle/units/monstermanager.h"
#include "engine/drawing_fixture.h"
#include "engine/io/fileutils.h"
#include "engine/scene/scene.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/timers/nak_timermanager.h"

namespace {

// Sets up a field of 5 by 9 cells with timers, tables and fixture assets on top of the offscreen
// drawing test. Timers, monsters, search paths and asset caches are shared by the whole program,
// so whatever is set up or loaded here is cleared or put back afterwards.
class MonsterDrawingTest : public enginetest::DrawingTest {
protected:
    void SetUp() override {
        enginetest::DrawingTest::SetUp();
        battletest::loadBattleTables();
        // The old search paths must be saved before the next line replaces them, or TearDown would
        // have nothing to restore.
        savedPaths_ = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({KESRA_TEST_DATA_DIR "/"});
        nak2000::NAK_TimerManager::initTimer(60);
        nak2000::NAK_TimerManager::getInstance()->startTimer();
        nak2000::NAK_TimerManager::removeAllTimer();
        Grid::setGridWidth(0);
        Grid::setGridHeight(0);
        GridManager::sharedDirector()->setGridOffestY(0);
        GridManager::sharedDirector()->init(5, 9);
        // The unit's assets have to be provided before a test creates a monster that draws with
        // them.
        battletest::provideUnitAssets(battletest::kMonsterPlain);
        MonsterManager::sharedDirector()->removeAllMonster();
        // Half size: the 640 x 960 field in 320 x 480 pixels.
        useFrame(320, 480, 640, 960);
    }
    void TearDown() override {
        MonsterManager::sharedDirector()->removeAllMonster();
        nak2000::NAK_TimerManager::removeAllTimer();
        enginetest::DrawingTest::TearDown();
        // Units that went with the scene may still wait for removal, so this runs after the base
        // teardown and before their assets are dropped.
        AttackTarget::flushPendingRemovals();
        MonsterManager::sharedDirector()->removeAllMonsterAssets();
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->removeAllAssets();
        engine::FileUtils::getInstance()->setSearchPaths(savedPaths_);
    }

    // Red pixels in the square of `half` design points around the design point.
    int redAround(const engine::Point& point, float half) const {
        int count = 0;
        // The frame is half the design size, so design coordinates are divided by 2: the point
        // (480, 200) with half 30 covers pixels 225 to 255 across and 85 to 115 down.
        for (int y = static_cast<int>((point.y - half) / 2); y <= (point.y + half) / 2; ++y) {
            for (int x = static_cast<int>((point.x - half) / 2); x <= (point.x + half) / 2; ++x) {
                // A square that reaches over the frame's edge is cut there, because pixels outside
                // the 320 x 480 picture cannot be read.
                if (x < 0 || y < 0 || x >= 320 || y >= 480) continue;
                if (enginetest::looksLike(pixelAt(x, y), 255, 0, 0, 40)) ++count;
            }
        }
        return count;
    }

    std::vector<std::string> savedPaths_;
};

TEST_F(MonsterDrawingTest, MonstersABulletAndACoinDrawOnTheField) {
    engine::Scene* scene = engine::Scene::create();
    MonsterManager* manager = MonsterManager::sharedDirector();
    const Table_monsterInfo* row =
        Table_Manager::getInstance()->getTable_monsterInfo(battletest::kMonsterPlain);
    // Both monsters come from the same table row; one walks and the other stands still as the
    // bullet's target.
    Monster* walker = manager->createMonster(row);
    ASSERT_NE(nullptr, walker);
    scene->addChild(walker);
    walker->locateToGrid(GridManager::sharedDirector()->getGridAt(1, 2));
    walker->startMove({ASPoint(1, 2), ASPoint(1, 3), ASPoint(1, 4)});
    Monster* target = manager->createMonster(row);
    scene->addChild(target);
    target->locateToGrid(GridManager::sharedDirector()->getGridAt(3, 6));

    TrackingBullet* bullet = TrackingBullet::create();
    bullet->createAnimation(nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(
        "warriors", "warrior_9201.xml", "bullet"));
    scene->addChild(bullet);
    // The shot takes the target's id, so the target must exist by now, and the bullet already has
    // its picture and its place in the scene.
    bullet->shootObject(engine::Point(100, 150), target->getAttackTargetID());

    NpcDeathReward* coin = NpcDeathReward::createNpcDeathReward(NpcDeathReward::kGold, 10);
    coin->setPosition(480, 200);
    scene->addChild(coin);

    drawFrame(scene);
    for (int i = 0; i < 30; ++i) drawFrame(scene);  // half a second: walked, flown, fallen

    const std::string path = enginetest::programFolder() + "battle_monsters_bullet_drop.png";
    // The picture is written before the probes run, so it is there to look at when one of them
    // fails.
    ASSERT_TRUE(renderer()->saveScreenshot(path));
    std::cout << "screenshot written to " << path << std::endl;
    RecordProperty("screenshot", path);

    // The walk leads from row 2 towards row 4 and y grows with the row, so any progress shows as a
    // larger y than the starting cell's.
    EXPECT_GT(walker->getPositionY(), GridManager::sharedDirector()->getGridPosition(1, 2).y);
    EXPECT_GT(redAround(walker->getCenterPoint(true), 60), 0);
    EXPECT_GT(redAround(target->getCenterPoint(true), 60), 0);
    EXPECT_GT(redAround(bullet->getPosition(), 60), 0);
    // The coin's picture moves while it drops, so the probe asks where the sprite is now and does
    // not use the position set above.
    EXPECT_GT(redAround(coin->getRewardSpritePosition(), 30), 0);
    // The counter-check: a frame that was red all over would pass the four probes above, so a
    // corner far from every object must hold no red.
    EXPECT_EQ(0, redAround(engine::Point(600, 900), 30));
}

}  // namespace
