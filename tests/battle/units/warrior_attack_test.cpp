// The hero's attack timer with the real skill manager: the first attack on the first free
// tick at least one interval in, the next one interval past the end of the skill, waiting
// while paused, walking or without a target, and the death and aura skills. The timer fires
// every tick and its n-th update counts n ticks (the first only starts its clock), so a hero
// with interval 60 and a target in reach from the start attacks on update 60.
#include <vector>

#include "battle/skills/skillmanager.h"
#include "battle/units/scenespritemanager.h"
#include "battle/units/warrior.h"
#include "battlefield.h"

namespace {

using namespace battletest;

class WarriorAttackTest : public BattleField {
protected:
    void SetUp() override {
        BattleField::SetUp();
        SkillManager::registerSkillScriptCreators();
    }
    void TearDown() override {
        SkillManager::sharedDirector()->removeAllSkillScript();
        BattleField::TearDown();
    }
    // Updates until the hero enters a skill; the count, or -1 after `limit`.
    static int ticksUntilSkill(Warrior* warrior, int limit) {
        for (int n = 1; n <= limit; ++n) {
            ticks(1);
            if (warrior->isInSkill()) return n;
        }
        return -1;
    }
    static int ticksUntilSkillEnds(Warrior* warrior, int limit) {
        for (int n = 1; n <= limit; ++n) {
            ticks(1);
            if (!warrior->isInSkill()) return n;
        }
        return -1;
    }
};

TEST_F(WarriorAttackTest, AHeroAttacksAfterOneIntervalThenOneIntervalAfterEachSkill) {
    Warrior* warrior = hero(addHero(kHeroPlain, kCarmpTypePlayer, 2, 0));
    warrior->setCanSkill(false);  // the normal attack every time
    addMonster(kMonsterStill, 2, 2);
    warrior->startAttack();
    EXPECT_EQ(ticksUntilSkill(warrior, 200), kHeroInterval);
    const int skillTicks = ticksUntilSkillEnds(warrior, 200);
    ASSERT_GT(skillTicks, 0);
    // The skill's ticks count as busy: the next attack comes a whole interval after its end.
    EXPECT_EQ(ticksUntilSkill(warrior, 200), kHeroInterval);
}

TEST_F(WarriorAttackTest, WithoutATargetTheHeroWaitsAndAttacksAsSoonAsOneComes) {
    Warrior* warrior = hero(addHero(kHeroPlain, kCarmpTypePlayer, 2, 0));
    warrior->setCanSkill(false);
    warrior->startAttack();
    warrior->startAttack();  // a second start keeps the running timer
    ticks(150);
    EXPECT_FALSE(warrior->isInSkill());
    addMonster(kMonsterStill, 2, 2);
    EXPECT_EQ(ticksUntilSkill(warrior, 200), 1);
}

TEST_F(WarriorAttackTest, APausedOrStoppedHeroDoesNotAttack) {
    Warrior* warrior = hero(addHero(kHeroPlain, kCarmpTypePlayer, 2, 0));
    warrior->setCanSkill(false);
    addMonster(kMonsterStill, 2, 2);
    warrior->startAttack();
    warrior->setPauseFight(true);
    ticks(200);
    EXPECT_FALSE(warrior->isInSkill());
    warrior->setPauseFight(false);  // the pause pushed the attack one interval past its end
    EXPECT_EQ(ticksUntilSkill(warrior, 200), kHeroInterval);
    ticksUntilSkillEnds(warrior, 200);
    warrior->stopAttack();
    ticks(300);
    EXPECT_FALSE(warrior->isInSkill());
    EXPECT_EQ(warrior->getAttackTimerID(), 0u);
}

TEST_F(WarriorAttackTest, AHeroWithoutAnAttackIntervalNeverAttacks) {
    Warrior* warrior = WarriorManager::sharedDirector()->createWarrior(
        0, kHeroRange, kHeroAttack, kHeroDefence, kHeroMoveArea, kHeroPlain, 4, kCarmpTypePlayer,
        false);
    warrior->locateToGrid(GridManager::sharedDirector()->getGridAt(2, 0));
    scene()->addChild(warrior);
    addMonster(kMonsterStill, 2, 2);
    warrior->startAttack();
    EXPECT_EQ(ticksUntilSkill(warrior, 300), -1);
}

TEST_F(WarriorAttackTest, AHeroWhoseSkillRowsAreMissingKeepsTryingWithoutAttacking) {
    Warrior* warrior = hero(addHero(kHeroNoSkillRows, kCarmpTypePlayer, 2, 0));
    const uint64_t monsterID = addMonster(kMonsterStill, 2, 2);
    warrior->startAttack();
    EXPECT_EQ(ticksUntilSkill(warrior, 300), -1);
    EXPECT_TRUE(AttackTarget::checkAttackTarget(monsterID));
}

TEST_F(WarriorAttackTest, ADeathSkillRunsAndTheHeroLeavesWhenItEnds) {
    const uint64_t id = addHero(kHeroDeathSkill, kCarmpTypePlayer, 2, 2, 3);
    Warrior* warrior = hero(id);
    warrior->onHurt(100000, 0, false);
    EXPECT_TRUE(warrior->isDead());
    ASSERT_TRUE(warrior->isRemovedAfterDeathSkill());
    EXPECT_TRUE(AttackTarget::checkAttackTarget(id));
    EXPECT_TRUE(warrior->isShowDeadSkillEffect());
    EXPECT_TRUE(warrior->isInSkill());
    EXPECT_GT(ticksUntilSkillEnds(warrior, 300), 0);
    EXPECT_FALSE(AttackTarget::checkAttackTarget(id));
    EXPECT_TRUE(WarriorManager::sharedDirector()->getWarriorIDList().empty());
}

TEST_F(WarriorAttackTest, TheAuraRaisesTheAttackOfTheOwnCampAround) {
    // Skill 9106: +10 % attack to the caster's camp within 150 of the caster, itself included.
    Warrior* caster = hero(addHero(kHeroDeathSkill, kCarmpTypePlayer, 2, 2, 3));
    Warrior* near = hero(addHero(kHeroPlain, kCarmpTypePlayer, 3, 2, 3));      // 106 away
    Warrior* far = hero(addHero(kHeroPlain, kCarmpTypePlayer, 4, 2, 3));       // 212 away
    Warrior* enemy = hero(addHero(kHeroPlain, kCarmpTypeEnemyHero, 2, 3, 3));  // 106 away
    caster->excuteAuraskill();
    EXPECT_EQ(caster->getAttackValue(), 110);
    EXPECT_EQ(near->getAttackValue(), 110);
    EXPECT_EQ(far->getAttackValue(), kHeroAttack);
    EXPECT_EQ(enemy->getAttackValue(), kHeroAttack);
    hero(addHero(kHeroPlain, kCarmpTypePlayer, 0, 0))->excuteAuraskill();  // no aura: nothing
}

// Every fifth kill up to thirty shows a banner over the head, above the scene's objects; the
// big skill shows its announcement there too.
TEST_F(WarriorAttackTest, KillStreaksAndBigSkillsShowBannersAboveTheObjects) {
    SceneSpriteManager* layers = SceneSpriteManager::sharedDirector();
    layers->init(scene());
    Warrior* warrior = hero(addHero(kHeroPlain, kCarmpTypePlayer, 2, 2));
    engine::Node* above = layers->getAboveObjectContainer();
    ASSERT_NE(above, nullptr);
    std::vector<int> banners;
    for (int kill = 1; kill <= 35; ++kill) {
        const int before = above->getChildrenCount();
        warrior->onKill();
        if (above->getChildrenCount() > before) banners.push_back(kill);
    }
    EXPECT_EQ(banners, (std::vector<int>{5, 10, 15, 20, 25, 30}));
    const int before = above->getChildrenCount();
    warrior->showBigSkillSpeakImage(warrior->getSkill(1));
    EXPECT_GT(above->getChildrenCount(), before);
    const int after = above->getChildrenCount();
    warrior->showBigSkillSpeakImage(warrior->getSkill(2));  // no announcement image: nothing
    EXPECT_EQ(above->getChildrenCount(), after);
    warrior->showSkillSpeakImage(3);
    EXPECT_EQ(above->getChildrenCount(), after + 1);
    // The speech banners rise and leave after 1.5 s, the big-skill banner after 1.8 s, the
    // charge effect when it has played.
    frames(95);
    EXPECT_GT(above->getChildrenCount(), 0);
    frames(15);
    EXPECT_EQ(above->getChildrenCount(), 0);
    layers->dispose();
}

}  // namespace
