// What buffs do to a monster: stun, speed, damage taken (with the 32-bit clamp), damage over
// time dealt by its caster, repulsion and the changed skin, each while the buff lasts.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "battle/battlefield.h"
#include "battle/map/grid.h"
#include "battle/skills/buffmanager.h"
#include "battle/units/attacker.h"
#include "battle/units/monster.h"
#include "battle/units/monstermanager.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/animation/nak_compositeanimation.h"

namespace {

using battletest::BattleField;

// A hero that only records the hits it is asked to deal.
class Caster : public Attacker {
public:
    void addHP(int) override {}
    engine::Point getPositionPoint() override { return engine::Point(); }
    engine::Point getHurtPoint() override { return engine::Point(); }
    // Replaces the dealing of damage with a record of the arguments, so the monster's HP stays
    // untouched and a test can check what the buff asked for.
    void hurt(uint64_t targetID, int baseDamage, int percentOfAttack) override {
        hits.push_back({targetID, baseDamage, percentOfAttack});
    }
    struct Hit {
        uint64_t target;
        int base;
        int percent;
    };
    std::vector<Hit> hits;
};

class MonsterBuffTest : public BattleField {
protected:
    void SetUp() override {
        BattleField::SetUp();
        // The manager is shared by the whole program, so monsters left over from elsewhere are
        // removed before a test makes its own.
        MonsterManager::sharedDirector()->removeAllMonster();
    }
    void TearDown() override {
        // Removals still waiting are carried out before the monsters and the field are taken down;
        // the assets go last, once the units that draw from them have been removed.
        AttackTarget::flushPendingRemovals();
        MonsterManager::sharedDirector()->removeAllMonster();
        BattleField::TearDown();
        MonsterManager::sharedDirector()->removeAllMonsterAssets();
    }
    // A monster with 100000 HP in cell (2, 1). The speed is a parameter because the walking and
    // speed tests depend on it.
    Monster* monster(int speed = 60) {
        Monster* unit = MonsterManager::sharedDirector()->createMonster(
            100000, speed, 1, "warrior_" + std::to_string(battletest::kMonsterPlain) + ".xml",
            false);
        unit->setAssetsID(battletest::kMonsterPlain);
        scene()->addChild(unit);
        unit->locateToGrid(GridManager::sharedDirector()->getGridAt(2, 1));
        return unit;
    }
    // A buff of a caster whose assets id is 7 (key = 7 x 100 + type).
    static void buff(Monster* unit, int type, int value, int ticks, bool dot = false,
                     uint64_t caster = 0) {
        // The assets id is fixed at 7, so repeated buffs of one type on a unit meet under the same
        // key, 702 for type 2.
        BuffManager::sharedDirector()->addBuff(caster, unit->getAttackTargetID(), ticks, 7, dot,
                                               type, value, false);
    }
};

TEST_F(MonsterBuffTest, AStunHoldsTheWalkWhileItLasts) {
    Monster* unit = monster(600);
    unit->startMove({ASPoint(2, 1), ASPoint(2, 2), ASPoint(2, 3), ASPoint(2, 4)});
    // The monster must already be walking, so that the stun interrupts a move and does not merely
    // delay its start.
    ticks(2);
    buff(unit, 1, 1, 100);
    EXPECT_TRUE(unit->isPauseMove());
    const float y = unit->getPositionY();
    ticks(100);  // the buff's timer ends on its 101st run
    EXPECT_FLOAT_EQ(y, unit->getPositionY());
    // With the 100 ticks before, this makes 102: the stun ends on the 101st and the walk gets time
    // to go on along its old path.
    ticks(2);
    EXPECT_FALSE(unit->isPauseMove());
    EXPECT_GT(unit->getPositionY(), y);
}

TEST_F(MonsterBuffTest, SpeedBuffsScaleTheBaseSpeedWithAFloorOfTen) {
    Monster* unit = monster(20);
    buff(unit, 2, -60, 50);  // 20 x 40 / 100 = 8, raised to 10
    EXPECT_EQ(10, unit->getMoveSpeed());
    buff(unit, 2, 30, 50);  // the same key again: the first record decides
    EXPECT_EQ(10, unit->getMoveSpeed());
    // Longer than the 50 ticks of either buff, so the base speed must be back.
    ticks(60);
    EXPECT_EQ(20, unit->getMoveSpeed());  // both ended: (0 + 100) %
    Monster* fast = monster(50);
    buff(fast, 2, 30, 50);  // 50 x 130 / 100
    EXPECT_EQ(65, fast->getMoveSpeed());
}

TEST_F(MonsterBuffTest, DamageTakenScalesEveryHitAndIsClampedTo32Bits) {
    Monster* unit = monster();
    buff(unit, 3, 20, 600);
    EXPECT_EQ(20, unit->getDamageTakenPercent());
    unit->onHurt(0, 1, false);  // 0 x 120 / 100 = 0: still costs 1
    EXPECT_EQ(99999u, unit->getHP());
    unit->onHurt(100, 1, false);  // 120
    EXPECT_EQ(99879u, unit->getHP());
    // 2 to the power of 40 HP is far more than a 32-bit hit can take, so the monster survives and
    // the exact loss can be read.
    Monster* big = MonsterManager::sharedDirector()->createMonster(uint64_t(1) << 40, 60, 1,
                                                                   "warrior_9201.xml", false);
    scene()->addChild(big);
    buff(big, 3, 50, 600);
    // 2147483647 x 150 / 100 is about 3.2 billion; the hit must stop at 2147483647 and not wrap to
    // a negative damage.
    big->onHurt(std::numeric_limits<int>::max(), 1, false);  // x 1.5 would pass 32 bits
    EXPECT_EQ((uint64_t(1) << 40) - std::numeric_limits<int32_t>::max(), big->getHP());
    ticks(601);
    EXPECT_EQ(0, unit->getDamageTakenPercent());
}

TEST_F(MonsterBuffTest, DamageOverTimeIsDealtByItsCasterEverySecond) {
    Caster caster;
    Monster* unit = monster();
    const uint64_t id = unit->getAttackTargetID();
    // Whole seconds count: 150 / 60 is 2 in integers, and the remaining 30 ticks bring no hit.
    buff(unit, 5, 30, 150, true, caster.getAttackTargetID());  // 150 / 60: two seconds
    ticks(60);
    EXPECT_TRUE(caster.hits.empty());  // the first comes after a whole second
    ticks(1);
    ASSERT_EQ(1u, caster.hits.size());
    EXPECT_EQ(id, caster.hits[0].target);
    // The buff's value travels as the percentage of the caster's attack, with no base damage
    // beside it.
    EXPECT_EQ(0, caster.hits[0].base);
    EXPECT_EQ(30, caster.hits[0].percent);
    // This makes 181 ticks. Hits fall on ticks 61 and 121, so a wrong third one on tick 181 would
    // just be seen.
    ticks(120);
    EXPECT_EQ(2u, caster.hits.size());
}

TEST_F(MonsterBuffTest, RepulsionAndTheChangedSkinLastAsLongAsTheirBuffs) {
    Monster* unit = monster();
    // The map is remembered before the skin changes, so the end of the test can tell that the very
    // same one is back.
    nak2000::NAK_AnimationAssetsMap* own = unit->getObjectAnimation()->getAssetsMap();
    buff(unit, 7, 1, 30);
    buff(unit, 8, 1, 60);
    EXPECT_TRUE(unit->hasRepulsion());
    EXPECT_TRUE(unit->isChangedSkin());
    EXPECT_EQ(nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssetsMap(
                  "warrior_" + std::to_string(battletest::kSkinAssets) + ".xml"),
              unit->getObjectAnimation()->getAssetsMap());
    // Repulsion was given 30 ticks and ends on the 31st, while the skin with 60 has to outlast it.
    ticks(31);
    EXPECT_FALSE(unit->hasRepulsion());
    EXPECT_TRUE(unit->isChangedSkin());
    // 31 + 30 = 61, the tick on which the 60-tick skin buff ends.
    ticks(30);
    EXPECT_FALSE(unit->isChangedSkin());
    EXPECT_EQ(own, unit->getObjectAnimation()->getAssetsMap());
}

}  // namespace
