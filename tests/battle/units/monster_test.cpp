// Monsters: health from the table and the battle property, damage, the dead and goal
// handlers (also when the scene removes the monster from inside them), the boss's camera
// requests, walking and its facings, speed, pauses and the knock-up.
#include "battle/units/monster.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "battle/battlefield.h"
#include "battle/map/grid.h"
#include "battle/units/battleproperty.h"
#include "battle/units/monstermanager.h"
#include "battle/units/movedriver.h"
#include "config/table_manager.h"
#include "config/tablerows.h"
#include "engine/io/fileutils.h"
#include "engine/scene/notificationcenter.h"
#include "engine/text/labelbmfont.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_compositeanimation.h"

namespace {

using battletest::BattleField;

// What the battle scene would be: it records the handler calls and the camera requests and
// may take the monster off the field from inside a handler.
class SceneDouble : public engine::Ref {
public:
    // One camera request copied out of the notification's parameter, so that a test can compare
    // the values long after the notification was sent.
    struct Camer {
        float zoom;
        float duration;
        uint64_t monsterID;
    };

    // Registering here and unregistering in the destructor ties the observer to the object's life.
    // The centre is shared by all tests, so an observer left behind would still be listed when the
    // next test's boss asks for the camera.
    SceneDouble() {
        engine::NotificationCenter::getInstance()->addObserver(
            this, static_cast<engine::SelCallFuncO>(&SceneDouble::onMonsterHurt),
            Monster::kCamerNotification);
    }
    ~SceneDouble() override { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

    // Both fixture factories call this, so each monster they make reports its death and its
    // arrival here without further wiring. Monsters that a test makes directly are not watched.
    void watch(Monster* monster) {
        monster->setOnMonsterDeadHandler(
            this, static_cast<SEL_MonsterDeadHandler>(&SceneDouble::onMonsterDead));
        monster->setOnMonsterMoveEndHandler(
            this, static_cast<SEL_MonsterMoveEndHandler>(&SceneDouble::onMonsterMoveEnd));
    }
    // The death is recorded before the optional removal, so the entry is there however the removal
    // turns out. With removeOnHandler left false the dead monster stays on the field and can be
    // hit again.
    void onMonsterDead(uint64_t monsterID, uint64_t killerID) {
        deaths.emplace_back(monsterID, killerID);
        if (removeOnHandler) remove(monsterID);
    }
    void onMonsterMoveEnd(uint64_t monsterID) {
        goals.push_back(monsterID);
        if (removeOnHandler) remove(monsterID);
    }
    // The cast checks the parameter's type. On a mismatch ASSERT_NE fails the test and returns
    // from this handler, so nothing is dereferenced or recorded.
    void onMonsterHurt(engine::Ref* object) {
        auto* parameter = dynamic_cast<camerParameter*>(object);
        ASSERT_NE(nullptr, parameter);
        camers.push_back(
            {parameter->getZoom(), parameter->getDuration(), parameter->getMonsterID()});
    }
    // Runs while the monster's own method is still on the call stack. It stores what it sees
    // instead of checking it, because only the test knows which outcome it expects.
    void remove(uint64_t monsterID) {
        MonsterManager::sharedDirector()->removeMonster(monsterID);
        // Gone from the registry at once, freed only after this handler has returned.
        removedAtOnce = !AttackTarget::checkAttackTarget(monsterID);
        // This has to be read inside the handler: the end of the timer update frees the waiting
        // monsters, and afterwards the count is 0 again.
        pendingInHandler = AttackTarget::getPendingRemovalCount();
    }

    // Off by default. Set it before the hit or the walk whose handler should take the monster
    // away.
    bool removeOnHandler = false;
    bool removedAtOnce = false;
    size_t pendingInHandler = 0;
    std::vector<std::pair<uint64_t, uint64_t>> deaths;
    std::vector<uint64_t> goals;
    std::vector<Camer> camers;
};

// The query function takes no arguments, so its answer lives in a global. SetUp puts it back to
// false, which keeps one test's dungeon from leaking into the next.
bool gRuneDungeon = false;
bool runeDungeon() {
    return gRuneDungeon;
}

class MonsterTest : public BattleField {
protected:
    // The battle property, the rune dungeon query and the monster list belong to shared objects
    // that outlive a test. They are reset here as well as in TearDown, because the tests compare
    // whole id lists and exact health values.
    void SetUp() override {
        BattleField::SetUp();
        BattleProperty::getInstance()->reset();
        gRuneDungeon = false;
        Monster::setRuneDungeonQuery(&runeDungeon);
        MonsterManager::sharedDirector()->removeAllMonster();
        sceneDouble_ = new SceneDouble();
    }
    // Monsters still waiting for removal are freed before the list is emptied and the base fixture
    // goes. The loaded body files are dropped last, once the field has been torn down.
    void TearDown() override {
        sceneDouble_->release();
        AttackTarget::flushPendingRemovals();
        MonsterManager::sharedDirector()->removeAllMonster();
        Monster::setRuneDungeonQuery(nullptr);
        BattleProperty::getInstance()->reset();
        BattleField::TearDown();
        MonsterManager::sharedDirector()->removeAllMonsterAssets();
    }

    // A monster of the fixture table on the field, standing on the cell.
    Monster* monsterOf(int monsterID, int column = 2, int row = 4) {
        const Table_monsterInfo* row_ =
            Table_Manager::getInstance()->getTable_monsterInfo(monsterID);
        Monster* monster = MonsterManager::sharedDirector()->createMonster(row_);
        // A missing row ends up here as null and is handed back before the scene or the handlers
        // are touched. AMissingRowMakesNoMonster depends on that when it asks for 9299.
        if (!monster) return nullptr;
        scene()->addChild(monster);
        monster->locateToGrid(GridManager::sharedDirector()->getGridAt(column, row));
        sceneDouble_->watch(monster);
        return monster;
    }
    // For tests that choose health, speed and boss flag themselves instead of taking a table row.
    // The body file is the plain monster's even for a boss, and the monster stands on cell (2, 4),
    // where the roads in these tests begin.
    Monster* plain(uint64_t health, int speed = 60, bool boss = false) {
        Monster* monster = MonsterManager::sharedDirector()->createMonster(
            health, speed, 1, "warrior_" + std::to_string(battletest::kMonsterPlain) + ".xml",
            boss);
        scene()->addChild(monster);
        monster->locateToGrid(GridManager::sharedDirector()->getGridAt(2, 4));
        sceneDouble_->watch(monster);
        return monster;
    }
    // Together with bodyFlip this gives the facing: walking left and walking right play the same
    // timeline and differ only in the mirroring.
    static std::string bodyName(Monster* monster) {
        return monster->getObjectAnimation()->getCurrentAnimationName();
    }
    static int bodyFlip(Monster* monster) { return monster->getObjectAnimation()->getFlipType(); }

    SceneDouble* sceneDouble_ = nullptr;
};

TEST_F(MonsterTest, IsMadeFromItsTableRow) {
    Monster* monster = monsterOf(battletest::kMonsterPlain);
    ASSERT_NE(nullptr, monster);
    // monsterInfo 9201: speed 60, health 1000, 1 life, assets 9201, kind 1.
    EXPECT_EQ(1000u, monster->getMaxHP());
    EXPECT_EQ(1000u, monster->getHP());
    EXPECT_EQ(60, monster->getMoveSpeed());
    EXPECT_EQ(60, monster->getBaseMoveSpeed());
    EXPECT_EQ(1, monster->getLifeDamage());
    EXPECT_FALSE(monster->isBoss());
    EXPECT_EQ("warrior_9201.xml", monster->getAssetsName());
    EXPECT_EQ(9201, monster->getAssetsID());
    EXPECT_EQ(kCarmpTypeMonster, monster->getCarmpType());
    EXPECT_EQ(2, monster->getObjectType());
    EXPECT_EQ(2, monster->getSceneObjectType());
    // Before any walk the body already shows the downward timeline, unmirrored.
    EXPECT_EQ("move_b", bodyName(monster));
    EXPECT_EQ(nak2000::NAK_Animation::kFlipNone, bodyFlip(monster));
    EXPECT_EQ(monster, Monster::getMonsterByAttackTargetID(monster->getAttackTargetID()));
    // The whole list is compared, which works because SetUp emptied it: the new monster must be
    // its only entry.
    EXPECT_EQ(std::vector<uint64_t>{monster->getAttackTargetID()},
              MonsterManager::sharedDirector()->getMonsterIDList());

    // monsterInfo 9202: speed 30, health 5000, 3 lives, kind 2 (a boss).
    Monster* boss = monsterOf(battletest::kMonsterBoss);
    ASSERT_NE(nullptr, boss);
    EXPECT_TRUE(boss->isBoss());
    EXPECT_TRUE(boss->canAddBossExplode());
    EXPECT_EQ(3, boss->getLifeDamage());
    EXPECT_EQ(5000u, boss->getMaxHP());
}

// Neither a null row nor an unknown id may leave a trace, so the list has to stay empty after both
// attempts.
TEST_F(MonsterTest, AMissingRowMakesNoMonster) {
    EXPECT_EQ(nullptr, MonsterManager::sharedDirector()->createMonster(nullptr));
    EXPECT_EQ(nullptr, monsterOf(9299));  // no such row in the fixture table
    EXPECT_TRUE(MonsterManager::sharedDirector()->getMonsterIDList().empty());
}

TEST_F(MonsterTest, HealthFollowsTheBattlesMonsterHealthPercent) {
    struct Case {
        int32_t percent;
        uint64_t health;
        uint64_t expected;
    };
    // The expected value is health x (100 + percent) / 100, rounded down and held within the
    // 64-bit range. The last case would double the largest value, so it has to stay at the
    // maximum.
    const Case cases[] = {
        {0, 1000, 1000},
        {50, 1000, 1500},  // 1000 x 150 / 100
        {-30, 1000, 700},
        {7, 333, 356},  // 333 x 107 / 100 = 356.31
        {-100, 1000, 0},
        {-150, 1000, 0},  // a cut past 100 % leaves nothing rather than wrapping round
        {100, std::numeric_limits<uint64_t>::max(), std::numeric_limits<uint64_t>::max()},
    };
    for (const Case& c : cases) {
        // Each case starts from cleared properties, so only its own percent counts towards the
        // result.
        BattleProperty::getInstance()->reset();
        BattleProperty::getInstance()->addPropert(kCarmpTypeMonster, BattleProperty::kMonsterHPRate,
                                                  c.percent);
        // Made directly through Monster, with no scene, cell or handlers, since only the starting
        // health is read.
        Monster* monster = Monster::createMonster(c.health, 60, 1, false);
        EXPECT_EQ(c.expected, monster->getMaxHP()) << c.percent << " " << c.health;
        EXPECT_EQ(c.expected, monster->getHP()) << c.percent << " " << c.health;
    }
}

TEST_F(MonsterTest, HitsCostHealthAndEveryHitCostsAtLeastOne) {
    Monster* monster = plain(1000);
    // Each pair is the damage and the health left after it, on one monster hit four times in a
    // row: 1000 - 300 = 700, then 0 and -50 cost 1 each (699, 698), and 698 - 98 = 600.
    const std::pair<int, uint64_t> hits[] = {{300, 700}, {0, 699}, {-50, 698}, {98, 600}};
    for (const auto& hit : hits) {
        monster->onHurt(hit.first, 77, false);
        EXPECT_EQ(hit.second, monster->getHP()) << hit.first;
    }
    monster->addHP(500);  // monsters are never healed
    EXPECT_EQ(600u, monster->getHP());
    EXPECT_TRUE(sceneDouble_->deaths.empty());
}

TEST_F(MonsterTest, EveryHitFloatsItsCostAboveTheHead) {
    engine::FileUtils::getInstance()->setSearchPaths(
        {KESRA_TEST_DATA_DIR "/", KESRA_TEST_DATA_DIR "/anim/"});  // the number fonts
    engine::Node* layer = engine::Node::create();
    AttackTarget::setHPNumLayerHandler([layer](engine::Node* number) { layer->addChild(number); });
    Monster* monster = plain(1000);
    monster->onHurt(0, 1, false);
    monster->onHurt(250, 1, false);
    // The handler is static and holds a bare pointer to this test's layer. It is taken off at once
    // so that hits in later tests don't add numbers to a layer that may be gone.
    AttackTarget::setHPNumLayerHandler(nullptr);
    // The hit of 0 shows -1: the number is the health really taken, after the minimum of one, and
    // not the damage passed in.
    const char* texts[] = {"-1", "-250"};
    ASSERT_EQ(2, layer->getChildrenCount());
    // No frame has run since the hits, so both numbers are still at their starting place, ten
    // points above the head.
    const engine::Point head = monster->getHeadPoint(true);
    for (int i = 0; i < 2; ++i) {
        engine::Node* number = layer->getChildAt(i);
        EXPECT_FLOAT_EQ(head.x, number->getPositionX());
        EXPECT_FLOAT_EQ(head.y + 10, number->getPositionY());
        ASSERT_EQ(1, number->getChildrenCount());
        auto* label = dynamic_cast<engine::LabelBMFont*>(number->getChildAt(0));
        ASSERT_NE(nullptr, label);
        EXPECT_EQ(texts[i], label->getString());
        EXPECT_EQ(std::string(AttackTarget::kDamageFont), label->getFntFile());
    }
}

// The handler is not limited to the first death. The blow of 250 on 100 health stops at 0 instead
// of wrapping, and the hit of 10 that follows reports the same monster again with its own killer.
// A scene that counts kills has to allow for this or remove the monster at the first call.
TEST_F(MonsterTest, EveryHitOnAMonsterAtZeroCallsTheDeadHandler) {
    Monster* monster = plain(100);
    const uint64_t id = monster->getAttackTargetID();
    monster->onHurt(250, 41, false);
    EXPECT_EQ(0u, monster->getHP());
    monster->onHurt(10, 42, false);
    const std::vector<std::pair<uint64_t, uint64_t>> expected = {{id, 41}, {id, 42}};
    EXPECT_EQ(expected, sceneDouble_->deaths);
    EXPECT_TRUE(sceneDouble_->camers.empty());
}

TEST_F(MonsterTest, TheSceneMayRemoveAMonsterFromInsideItsDeadHandler) {
    sceneDouble_->removeOnHandler = true;
    Monster* monster = plain(100);
    const uint64_t id = monster->getAttackTargetID();
    // The damage equals the health exactly, which is enough to kill. The monster is removed during
    // this call, so the test goes on with the id alone and doesn't touch the pointer again.
    monster->onHurt(100, 5, false);
    ASSERT_EQ(1u, sceneDouble_->deaths.size());
    EXPECT_TRUE(sceneDouble_->removedAtOnce);
    // Inside the handler the monster is unlisted but still waiting to be freed. It has to be,
    // because onHurt is still running on it and would otherwise return into a destroyed object.
    EXPECT_EQ(1u, sceneDouble_->pendingInHandler);
    EXPECT_EQ(nullptr, Monster::getMonsterByAttackTargetID(id));
    EXPECT_EQ(0, scene()->getChildrenCount());
    EXPECT_TRUE(MonsterManager::sharedDirector()->getMonsterIDList().empty());
    ticks(1);  // the end of the timer update frees it
    EXPECT_EQ(0u, AttackTarget::getPendingRemovalCount());
}

// A boss's killing blow zooms in and reports no death. The next hit sends the zoom back to 1.0,
// and later hits ask for nothing more. The dead handler is not called at any point here.
TEST_F(MonsterTest, ABossKillingBlowAsksForTheCameraAndTheNextHitSendsItBack) {
    Monster* boss = plain(500, 30, true);
    const uint64_t id = boss->getAttackTargetID();
    boss->onHurt(500, 9, false);
    ASSERT_EQ(1u, sceneDouble_->camers.size());
    EXPECT_FLOAT_EQ(1.15f, sceneDouble_->camers[0].zoom);
    EXPECT_FLOAT_EQ(0.6f, sceneDouble_->camers[0].duration);
    EXPECT_EQ(id, sceneDouble_->camers[0].monsterID);
    EXPECT_TRUE(sceneDouble_->deaths.empty());
    frames(60);  // a second later
    boss->onHurt(10, 9, false);
    ASSERT_EQ(2u, sceneDouble_->camers.size());
    EXPECT_FLOAT_EQ(1.0f, sceneDouble_->camers[1].zoom);
    EXPECT_FLOAT_EQ(0.6f, sceneDouble_->camers[1].duration);
    EXPECT_EQ(id, sceneDouble_->camers[1].monsterID);
    // Five seconds is longer than the four after which the camera returns by itself, so a timer
    // that was still running would show up as a third request.
    frames(5 * 60);  // the timed request was cancelled
    boss->onHurt(10, 9, false);
    EXPECT_EQ(2u, sceneDouble_->camers.size());
    EXPECT_EQ(2, boss->getCamerCount());
    EXPECT_TRUE(sceneDouble_->deaths.empty());
}

TEST_F(MonsterTest, ABossCameraComesBackByItselfFourSecondsAfterTheKillingBlow) {
    Monster* boss = plain(500, 30, true);
    boss->onHurt(900, 9, false);
    // At 60 frames a second this is frame 235, just short of the four seconds. The ten frames that
    // follow reach 245, so the request has to come within that narrow window.
    frames(4 * 60 - 5);
    EXPECT_EQ(1u, sceneDouble_->camers.size());
    frames(10);
    ASSERT_EQ(2u, sceneDouble_->camers.size());
    EXPECT_FLOAT_EQ(1.0f, sceneDouble_->camers[1].zoom);
    EXPECT_FLOAT_EQ(0.6f, sceneDouble_->camers[1].duration);
    // The timed return counts as the second request, so a hit after it sends no further one.
    boss->onHurt(10, 9, false);
    EXPECT_EQ(2u, sceneDouble_->camers.size());
    EXPECT_TRUE(sceneDouble_->deaths.empty());
}

TEST_F(MonsterTest, ABossKillingBlowStopsItsWalk) {
    Monster* boss = plain(500, 600, true);
    boss->startMove({ASPoint(2, 4), ASPoint(2, 3), ASPoint(2, 2)});
    ASSERT_TRUE(boss->isMoving());
    // Checked straight after the hit with no tick in between: the blow itself stops the walk, not
    // a later timer step.
    boss->onHurt(500, 9, false);
    EXPECT_FALSE(boss->isMoving());
}

TEST_F(MonsterTest, ABossInARuneDungeonDiesLikeAnyMonster) {
    // With the query answering true, canAddBossExplode turns false. The killing blow then skips
    // the camera requests and goes straight to the dead handler with its killer's id.
    gRuneDungeon = true;
    Monster* boss = plain(500, 30, true);
    EXPECT_FALSE(boss->canAddBossExplode());
    boss->onHurt(600, 3, false);
    EXPECT_TRUE(sceneDouble_->camers.empty());
    ASSERT_EQ(1u, sceneDouble_->deaths.size());
    EXPECT_EQ(boss->getAttackTargetID(), sceneDouble_->deaths[0].first);
    EXPECT_EQ(3u, sceneDouble_->deaths[0].second);
}

TEST_F(MonsterTest, FacesTheWayItWalks) {
    // From the middle cell to each neighbour: the walk timeline and whether it is mirrored.
    struct Case {
        int column;
        int row;
        const char* timeline;
        int flip;
    };
    const int kMirrored = nak2000::NAK_Animation::kFlipMirrored;
    const int kPlain = nak2000::NAK_Animation::kFlipNone;
    // Only a walk straight up or down uses move_t or move_b. Any change of column plays move_br,
    // mirrored when the column gets smaller, whatever the row does.
    const Case cases[] = {
        {1, 5, "move_br", kMirrored},  // left and up
        {2, 5, "move_t", kPlain},      // up
        {3, 5, "move_br", kPlain},     // right and up
        {3, 4, "move_br", kPlain},     // right
        {3, 3, "move_br", kPlain},     // right and down
        {2, 3, "move_b", kPlain},      // down
        {1, 3, "move_br", kMirrored},  // left and down
        {1, 4, "move_br", kMirrored},  // left
    };
    for (const Case& c : cases) {
        // Each case gets a fresh monster, so its facing can't be left over from the case before.
        Monster* monster = plain(1000);
        monster->startMove({ASPoint(2, 4), ASPoint(c.column, c.row)});
        // Speed 60 covers one point a tick, so the monster has set off but is only about three
        // points from the middle of its cell.
        ticks(3);
        EXPECT_EQ(c.timeline, bodyName(monster)) << c.column << "_" << c.row;
        EXPECT_EQ(c.flip, bodyFlip(monster)) << c.column << "_" << c.row;
        MonsterManager::sharedDirector()->removeMonster(monster->getAttackTargetID());
    }
}

TEST_F(MonsterTest, WalksItsRoadAndCallsTheGoalHandlerOnce) {
    Monster* monster = plain(1000, 600);  // 10 points a tick
    const uint64_t id = monster->getAttackTargetID();
    monster->startMove({ASPoint(2, 4), ASPoint(2, 3), ASPoint(2, 2)});
    const uint64_t driver = monster->getMoveDriverID();
    ASSERT_NE(0u, driver);
    // If this second road were taken, the monster would end on (3, 4), and the position check at
    // (2, 2) below would fail along with the driver id.
    monster->startMove({ASPoint(2, 4), ASPoint(3, 4)});  // already walking: nothing changes
    EXPECT_EQ(driver, monster->getMoveDriverID());
    ticks(60);
    ASSERT_EQ(std::vector<uint64_t>{id}, sceneDouble_->goals);
    const engine::Point goal = battletest::BattleField::cellCentre(2, 2);
    // The monster ends exactly on the centre of the last cell. Its steps of 10 points must not
    // carry it past the goal.
    EXPECT_FLOAT_EQ(goal.x, monster->getPositionX());
    EXPECT_FLOAT_EQ(goal.y, monster->getPositionY());
    // These extra ticks would catch a driver that goes on reporting the arrival while the monster
    // stands at its goal.
    ticks(30);
    EXPECT_EQ(1u, sceneDouble_->goals.size());
}

// The goal handler is called from within the walk's own timer step, so the monster has to outlive
// the handler here too. By the end of the thirty ticks it has been freed and nothing is pending.
TEST_F(MonsterTest, TheSceneMayRemoveAMonsterFromInsideItsGoalHandler) {
    sceneDouble_->removeOnHandler = true;
    Monster* monster = plain(1000, 600);
    const uint64_t id = monster->getAttackTargetID();
    monster->startMove({ASPoint(2, 4), ASPoint(2, 3)});
    ticks(30);
    ASSERT_EQ(std::vector<uint64_t>{id}, sceneDouble_->goals);
    EXPECT_TRUE(sceneDouble_->removedAtOnce);
    EXPECT_EQ(0u, AttackTarget::getPendingRemovalCount());
    EXPECT_EQ(0, scene()->getChildrenCount());
    frames(2);  // the silenced driver goes with the frame's pool
    ticks(30);
    EXPECT_EQ(1u, sceneDouble_->goals.size());
}

TEST_F(MonsterTest, AMonsterThatLeavesTakesItsDriverWithItWithinTwoFrames) {
    // Frame 1 frees the monster, frame 2 the driver it handed to the pool.
    struct Case {
        int ticksWalked;
        bool arrived;
    };
    const Case cases[] = {
        {3, false},  // still on its way
        {60, true},  // at the goal, left standing by the scene
    };
    for (const Case& c : cases) {
        Monster* monster = plain(1000, 600);
        monster->startMove({ASPoint(2, 4), ASPoint(2, 3)});
        const uint64_t driver = monster->getMoveDriverID();
        ASSERT_TRUE(MoveDriver::checkMoveDriver(driver));
        ticks(c.ticksWalked);
        EXPECT_EQ(c.arrived ? 1u : 0u, sceneDouble_->goals.size()) << c.ticksWalked;
        // The driver still exists after the arrival. It goes when its monster goes, not when the
        // walk ends.
        EXPECT_TRUE(MoveDriver::checkMoveDriver(driver)) << c.ticksWalked;
        MonsterManager::sharedDirector()->removeMonster(monster->getAttackTargetID());
        frames(2);
        EXPECT_FALSE(MoveDriver::checkMoveDriver(driver)) << c.ticksWalked;
        // The recorded goals are counted per case, so the arrival of one case must not reach the
        // next.
        sceneDouble_->goals.clear();
    }
}

TEST_F(MonsterTest, AnUnlistedMonsterDoesNotStartWalking) {
    Monster* monster = plain(1000);
    const uint64_t id = monster->getAttackTargetID();
    // This extra reference keeps the object alive after its removal, so that startMove can be
    // called on a monster that is no longer listed.
    monster->retain();
    MonsterManager::sharedDirector()->removeMonster(id);
    monster->startMove({ASPoint(2, 4), ASPoint(2, 3)});
    EXPECT_EQ(0u, monster->getMoveDriverID());
    EXPECT_FALSE(monster->isMoving());
    // The flush drops the reference held for the pending removal, and only then does the test give
    // up its own.
    AttackTarget::flushPendingRemovals();
    monster->release();
}

TEST_F(MonsterTest, PausesHoldTheWalkOnlyWhileItWalks) {
    Monster* monster = plain(1000, 600);
    // A pause asked for before the walk is dropped, not stored, so the startMove below sets off
    // freely.
    monster->setPauseMove(true);  // no walk yet: not kept
    EXPECT_FALSE(monster->isPauseMove());
    monster->startMove({ASPoint(2, 4), ASPoint(2, 5), ASPoint(2, 6)});
    ticks(3);
    monster->setPauseMove(true);
    const float y = monster->getPositionY();
    ticks(10);
    EXPECT_FLOAT_EQ(y, monster->getPositionY());
    // One pause is lifted and the other set with no tick between them, so the monster must not
    // move at all. This shows that the system pause holds the walk by itself.
    monster->setPauseMove(false);
    monster->setSystemPauseMove(true);
    ticks(10);
    EXPECT_FLOAT_EQ(y, monster->getPositionY());
    monster->setSystemPauseMove(false);
    ticks(2);
    EXPECT_GT(monster->getPositionY(), y);
}

TEST_F(MonsterTest, WalkSpeedHasAFloorAndSetsTheBodysPace) {
    struct Case {
        int base;
        int requested;
        int speed;
        int frameRate;  // speed x 25 / base
    };
    // The speed is the larger of 10 and the request, and the frame rate is a whole-number
    // division. For the first row 10 x 25 / 20 = 12.5 gives 12; for the last 10 x 25 / 60 gives 4.
    const Case cases[] = {
        {20, 8, 10, 12},  // a slow of -60 % on speed 20: max(10, 8)
        {20, 40, 40, 50},
        {60, 60, 60, 25},
        {60, -5, 10, 4},
    };
    for (const Case& c : cases) {
        Monster* monster = plain(1000, c.base);
        monster->setMoveSpeed(c.requested);
        EXPECT_EQ(c.speed, monster->getMoveSpeed()) << c.base << " " << c.requested;
        EXPECT_EQ(c.frameRate, monster->getObjectAnimation()->getFrameRate())
            << c.base << " " << c.requested;
    }
    // A monster made without a walk speed stands: no division by its base speed either.
    Monster* still = monsterOf(battletest::kMonsterStill);
    const int rate = still->getObjectAnimation()->getFrameRate();
    still->setMoveSpeed(40);
    // The floor of 10 doesn't apply to it either: with a base speed of 0, the request for 40
    // leaves the speed at 0.
    EXPECT_EQ(0, still->getMoveSpeed());
    EXPECT_EQ(rate, still->getObjectAnimation()->getFrameRate());
}

TEST_F(MonsterTest, KnockUpLiftsTheBodyAndHoldsTheWalkUntilItLands) {
    Monster* monster = plain(1000, 600);
    monster->startMove({ASPoint(2, 4), ASPoint(2, 5), ASPoint(2, 6)});
    ticks(2);
    // The body's height and the monster's own position are followed separately. The knock-up moves
    // only the body, so the place used for range and road stays on the ground.
    const float bodyY = monster->getObjectAnimation()->getPositionY();
    const float feetY = monster->getPositionY();
    monster->fightFly();
    EXPECT_TRUE(monster->isFling());
    EXPECT_TRUE(monster->isSystemPauseMove());
    frames(30);  // half a second up
    // Near the top of the flight the height depends on the exact frame, hence the tolerance of 5
    // points around the 100.
    EXPECT_NEAR(bodyY + 100, monster->getObjectAnimation()->getPositionY(), 5);
    EXPECT_FLOAT_EQ(feetY, monster->getPositionY());
    // If this call started a new flight, the monster would still be in the air after the 32 frames
    // below, and isFling would be true.
    monster->fightFly();  // while in the air: nothing
    frames(32);           // and down again
    EXPECT_FALSE(monster->isFling());
    EXPECT_FALSE(monster->isSystemPauseMove());
    EXPECT_NEAR(bodyY, monster->getObjectAnimation()->getPositionY(), 0.01);
    // The walk was held, not ended: two frames after landing the monster is moving up its old road
    // again without a new startMove.
    frames(2);
    EXPECT_GT(monster->getPositionY(), feetY);
}

// The road queries and stopMove have to work with no driver present. The distance of 0 then means
// that there is no road, not that the monster has reached its goal.
TEST_F(MonsterTest, WithoutAWalkThereIsNoRoad) {
    Monster* monster = plain(1000);
    EXPECT_FLOAT_EQ(0, monster->getRoadDistanceFromEnd());
    EXPECT_TRUE(monster->getMonsterNotMoveGridList().empty());
    monster->stopMove();
    EXPECT_FALSE(monster->isMoving());
}

}  // namespace
