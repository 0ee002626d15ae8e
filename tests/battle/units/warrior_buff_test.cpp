// Heroes under buffs from the buff store: the values they re-read when a buff starts, ticks
// and ends. Expected values from the combination rule and the hero's formulas (the first run
// of a timer only starts its clock, so a buff of n ticks ends on the (n + 1)-th update).
#include <vector>

#include "battle/skills/buffmanager.h"
#include "battle/units/warrior.h"
#include "battlefield.h"

namespace {

using namespace battletest;

class WarriorBuffTest : public BattleField {};

TEST_F(WarriorBuffTest, TwoStackingSpeedBuffsCombineAndWearOff) {
    Warrior* warrior = hero(addHero(kHeroPlain, kCarmpTypePlayer, 1, 1));
    // Casters of two assets ids: 30 and 20 stack to 30 + 20 x 70 / 100 = 44.
    warrior->addBuff(0, 100, 10001, false, BattleBuff::kBuffSpeed, 30, false);
    EXPECT_EQ(warrior->getWalkSpeed(), 130);
    warrior->addBuff(0, 200, 10002, false, BattleBuff::kBuffSpeed, 20, false);
    EXPECT_EQ(warrior->getWalkSpeed(), 144);
    EXPECT_EQ(warrior->getAttackInterval(), 43);  // 1000 / (16 x 1.44 = 23.04)
    ticks(101);                                   // the first ends: 20 alone
    EXPECT_EQ(warrior->getWalkSpeed(), 120);
    EXPECT_EQ(warrior->getAttackInterval(), 52);  // 1000 / 19.2
    ticks(100);
    EXPECT_EQ(warrior->getWalkSpeed(), 100);
    EXPECT_EQ(warrior->getAttackInterval(), 62);  // 1000 / 16
}

TEST_F(WarriorBuffTest, EveryStunLeavesTheNextOneShorter) {
    Warrior* warrior = hero(addHero(kHeroPlain, kCarmpTypePlayer, 1, 1));
    warrior->addBuff(0, 100, 10001, false, BattleBuff::kBuffStun, 1, false);
    EXPECT_TRUE(warrior->isPauseFight());
    EXPECT_EQ(warrior->getHaloBuffCount(), 1);
    ticks(101);
    EXPECT_FALSE(warrior->isPauseFight());
    // With a count of 1 a stun of 100 ticks lasts 80.
    warrior->addBuff(0, 100, 10001, false, BattleBuff::kBuffStun, 1, false);
    EXPECT_EQ(warrior->getHaloBuffCount(), 2);
    ticks(80);
    EXPECT_TRUE(warrior->isPauseFight());
    EXPECT_TRUE(warrior->isPauseMove());
    ticks(1);
    EXPECT_FALSE(warrior->isPauseFight());
    EXPECT_FALSE(warrior->isPauseMove());
}

TEST_F(WarriorBuffTest, DamageOverTimeIsTheCastersHitOncePerSecond) {
    const uint64_t casterID = addHero(kHeroPlain, kCarmpTypeEnemyHero, 3, 3, 3);
    Warrior* warrior = hero(addHero(kHeroPlain, kCarmpTypePlayer, 1, 1, 3));
    // 50 % of the caster's attack of 100 each second; 150 ticks make two seconds.
    warrior->addBuff(casterID, 150, kHeroPlain, true, BattleBuff::kBuffDamageOverTime, 50, false);
    ticks(60);
    EXPECT_EQ(warrior->getm_currentHP(), 6000u);
    ticks(1);
    EXPECT_EQ(warrior->getm_currentHP(), 5950u);
    ticks(60);
    EXPECT_EQ(warrior->getm_currentHP(), 5900u);
    ticks(200);
    EXPECT_EQ(warrior->getm_currentHP(), 5900u);
    EXPECT_EQ(hero(casterID)->getAttackTimes(), 2);
}

TEST_F(WarriorBuffTest, AChangedSkinStopsTheAttackUntilItEnds) {
    Warrior* warrior = hero(addHero(kHeroPlain, kCarmpTypePlayer, 1, 1));
    warrior->addBuff(0, 30, 10001, false, BattleBuff::kBuffSkin, 1, false);
    EXPECT_TRUE(warrior->isChangedSkin());
    ticks(31);
    EXPECT_FALSE(warrior->isChangedSkin());
}

}  // namespace
