// Heroes: creation, the skill choice in both forms, damage dealt and taken, counter hits,
// death and removal inside the hero's own callback, healing, walking, dashing, the knock-up,
// facings and their timelines, and the attack-frame timing.
#include "battle/units/warrior.h"

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/units/battleproperty.h"
#include "battle/units/monster.h"
#include "battlefield.h"
#include "config/tablerows.h"
#include "engine/text/labelbmfont.h"
#include "nak2000/animation/nak_compositeanimation.h"

namespace {

using namespace battletest;

// Records the hero handlers it receives.
class Scene : public engine::Ref {
public:
    void onMove(uint64_t id) { events.push_back("move " + std::to_string(id)); }
    void onMoveEnd(uint64_t id) { events.push_back("end " + std::to_string(id)); }
    void onFlashEnd(uint64_t id) { events.push_back("flash " + std::to_string(id)); }
    // The text holds both ids, so a test can check who was credited with the kill as well as who
    // died.
    void onDead(uint64_t id, uint64_t killer) {
        events.push_back("dead " + std::to_string(id) + " by " + std::to_string(killer));
        // This runs while the hero's own onHurt is still on the stack, so the removal must not
        // free the hero at once.
        if (removeOnDeath) WarriorManager::sharedDirector()->removeWarrior(id);
    }
    std::vector<std::string> events;
    bool removeOnDeath = false;
};

class WarriorTest : public BattleField {
protected:
    // The casts turn members of Scene into the handler types of the base class, which is valid
    // only because the receiver is a Scene. It is a member of the fixture, so it is still there
    // while TearDown takes the field apart.
    void listen(Warrior* warrior) {
        warrior->setOnWarriorMove(&scene_,
                                  static_cast<Warrior::SEL_WarriorHandler>(&Scene::onMove));
        warrior->setOnWarriorMoveEnd(&scene_,
                                     static_cast<Warrior::SEL_WarriorHandler>(&Scene::onMoveEnd));
        warrior->setOnWarriorFlashEnd(&scene_,
                                      static_cast<Warrior::SEL_WarriorHandler>(&Scene::onFlashEnd));
        warrior->setOnWarriorDead(&scene_,
                                  static_cast<Warrior::SEL_WarriorDeadHandler>(&Scene::onDead));
    }
    static std::string idText(uint64_t id) { return std::to_string(id); }
    Scene scene_;
};

TEST_F(WarriorTest, AHeroStartsWithThirtyTimesItsDefenceAndTheSkillsOfItsRow) {
    // The bonus is set before the hero is created; the test does not show whether a later change
    // would reach a hero that already exists.
    BattleProperty::getInstance()->addPropert(kCarmpTypePlayer, BattleProperty::kSkillRateAdd, 3);
    Warrior* warrior = hero(addHero(kHeroPlain, kCarmpTypePlayer, 1, 1));
    ASSERT_NE(warrior, nullptr);
    // 30 x a defence of 200 = 6000, the full health that the damage tests below subtract from.
    EXPECT_EQ(warrior->getm_maxHP(), 6000u);
    EXPECT_EQ(warrior->getm_currentHP(), 6000u);
    EXPECT_EQ(warrior->getObjectType(), 1);
    EXPECT_EQ(warrior->getSceneObjectType(), 1);
    EXPECT_EQ(warrior->getAssetsID(), kHeroPlain);
    EXPECT_EQ(warrior->getAssetsName(), "warrior_9001.xml");
    EXPECT_EQ(warrior->getAttackInterval(), kHeroInterval);
    EXPECT_EQ(warrior->getMaxBaseAttackValue(), kHeroAttack);
    EXPECT_EQ(warrior->getWalkSpeed(), 100);
    EXPECT_EQ(warrior->getWarriorDirection(), kMoveDown);
    // Rates 0, 5, 10, 20 of the row; the camp's bonus of 3 goes to the rates above 0 only.
    EXPECT_EQ(warrior->getSkillRate(0), 0);
    EXPECT_EQ(warrior->getSkillRate(1), 8);
    EXPECT_EQ(warrior->getSkillRate(2), 13);
    EXPECT_EQ(warrior->getSkillRate(3), 23);
    // The index is the skill number that hitSkill returns: 0 is the normal attack, 1 the big
    // skill, then the second and the third.
    const int skills[4] = {kSkillNormal, kSkillBig, kSkillSecond, kSkillThird};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(warrior->getSkill(i), nullptr);
        EXPECT_EQ(warrior->getSkill(i)->skillId, skills[i]);
    }
}

TEST_F(WarriorTest, AHeroWithoutARowHasNoSkills) {
    Warrior* warrior =
        Warrior::createWarrior(60, 300, 100, 10, 2, kHeroWithoutRow, 4, kCarmpTypePlayer, false);
    EXPECT_EQ(warrior->getTableInfo(), nullptr);
    int number = -1;
    // The row goes in as a valid pointer, so a null afterwards shows that hitSkill cleared it and
    // did not just leave it alone.
    const Table_skillData* row = Table_Manager::getInstance()->getTable_skillData(kSkillNormal);
    warrior->hitSkill(number, row);
    EXPECT_EQ(row, nullptr);
    EXPECT_FALSE(warrior->excuteDieSkill());
}

// In close combat the target is the nearest living hero of another camp within the range
// (250); a repelling one only when nobody else is in reach.
TEST_F(WarriorTest, CloseCombatHeroesTargetTheNearestHostileHero) {
    // The last argument, 3, makes this a close combat battle. Heroes added without it in the later
    // tests follow the tower defence rules.
    Warrior* warrior = hero(addHero(kHeroPlain, kCarmpTypePlayer, 0, 0, 3));
    addHero(kHeroPlain, kCarmpTypePlayer, 0, 1, 3);  // a friend 106 away is no target
    const uint64_t nearID = addHero(kHeroPlain, kCarmpTypeEnemyHero, 1, 0, 3);  // 106 away
    const uint64_t farID = addHero(kHeroPlain, kCarmpTypeEnemyHero, 2, 0, 3);   // 212 away
    addHero(kHeroPlain, kCarmpTypeEnemyHero, 3, 0, 3);                          // 318 away
    // The range in this battle is kHeroPKRange, so the enemy 212 away is in reach and the one 318
    // away is not.
    EXPECT_EQ(warrior->getAttackRange(), kHeroPKRange);
    EXPECT_EQ(warrior->getCanAttackTargetID(), nearID);
    // The nearer enemy now repels, so the farther one is taken although it is twice as far away.
    hero(nearID)->setRepulsion(true);
    EXPECT_EQ(warrior->getCanAttackTargetID(), farID);
    hero(farID)->setDead(true);
    // With the far enemy dead, the repelling one is the only living enemy in reach and is chosen
    // after all.
    EXPECT_EQ(warrior->getCanAttackTargetID(), nearID);
    warrior->setAttackArea(100);
    // Even the nearest enemy, at 106, is outside a range of 100. An id of 0 means no target.
    EXPECT_EQ(warrior->getCanAttackTargetID(), 0u);
}

// Elsewhere the target is a monster in range (300); a repelling one only when no other is.
TEST_F(WarriorTest, TowerDefenceHeroesTargetAMonsterInRange) {
    Warrior* warrior = hero(addHero(kHeroPlain, kCarmpTypePlayer, 2, 0));
    EXPECT_EQ(warrior->getCanAttackTargetID(), 0u);
    const uint64_t farID = addMonster(kMonsterPlain, 2, 4);  // 424 away
    EXPECT_EQ(warrior->getCanAttackTargetID(), 0u);
    const uint64_t nearID = addMonster(kMonsterPlain, 2, 2);  // 212 away
    EXPECT_EQ(warrior->getCanAttackTargetID(), nearID);
    // The other monster is 424 away and so out of range, which leaves the repelling one as the
    // only choice.
    Monster::getMonsterByAttackTargetID(nearID)->setRepulsion(true);
    EXPECT_EQ(warrior->getCanAttackTargetID(), nearID);
    // A range of 500 brings the far monster in, and it wins over the nearer one because it does
    // not repel.
    warrior->setAttackArea(500);
    EXPECT_EQ(warrior->getCanAttackTargetID(), farID);
}

// The random form's boundaries with rates 5, 10, 20 for skills 1, 2, 3 (a rate 3 of 0 still
// gives skill 3 for a roll of 0).
TEST_F(WarriorTest, TheRandomFormSplitsTheRollByTheRates) {
    // The roll is compared with running sums from skill 3 down: up to 20 is skill 3, up to 20 + 10
    // = 30 skill 2, up to 30 + 5 = 35 skill 1, and the rest up to 99 the normal attack. The bounds
    // are inclusive and rolls start at 0, so skill 3 gets 21 of the 100 rolls and not 20.
    const std::array<int, 4> rates = {0, 5, 10, 20};
    const struct {
        int roll;
        int skill;
    } cases[] = {{0, 3}, {20, 3}, {21, 2}, {30, 2}, {31, 1}, {35, 1}, {36, 0}, {99, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Warrior::chooseSkillByRoll(c.roll, rates), c.skill) << "roll " << c.roll;
    EXPECT_EQ(Warrior::chooseSkillByRoll(0, {0, 0, 0, 0}), 3);
    // All the sums are 0 here, so a roll of 1 is already past them and gives the normal attack.
    EXPECT_EQ(Warrior::chooseSkillByRoll(1, {0, 0, 0, 0}), 0);
}

// Outside player-against-player battles every attack takes one roll of lrand48 % 100: the
// same seed gives the rolls, and the table above the skill of each.
TEST_F(WarriorTest, TowerDefenceHeroesRollForEverySkill) {
    Warrior* warrior = hero(addHero(kHeroPlain, kCarmpTypePlayer, 1, 1));
    srand48(77);
    std::vector<int> rolls;
    for (int i = 0; i < 200; ++i) rolls.push_back(static_cast<int>(lrand48() % 100));
    // Seeding again rewinds the generator. If hitSkill drew twice, or something else drew between
    // the calls, the skills would slip against the recorded rolls and the test would fail.
    srand48(77);
    for (int roll : rolls) {
        // These are the bounds of the hero's plain rates 5, 10 and 20; a camp bonus on the skill
        // rate would move them.
        const int expected = roll <= 20 ? 3 : roll <= 30 ? 2 : roll <= 35 ? 1 : 0;
        int number = -1;
        const Table_skillData* row = nullptr;
        warrior->hitSkill(number, row);
        ASSERT_EQ(number, expected) << "roll " << roll;
        // The row has to belong to the same skill as the number, since the caller gets both from
        // one call.
        ASSERT_EQ(row, warrior->getSkill(expected));
    }
}

TEST_F(WarriorTest, PlayerAgainstPlayerHeroesChargeTheirSkills) {
    // Rates 10, 20, 30 and accumulators at 0: after the first attack A3 = 30, A2 = 50, A1 = 60.
    Warrior* warrior = hero(addHero(kHeroCharged, kCarmpTypePlayer, 1, 1, 2));
    std::vector<int> numbers;
    for (int i = 0; i < 5; ++i) {
        int number = -1;
        const Table_skillData* row = nullptr;
        warrior->hitSkill(number, row);
        numbers.push_back(number);
        EXPECT_EQ(row, warrior->getSkill(number));
    }
    // The order fits sums that grow by 30, 50 and 60 an attack and fire at 100, with skill 3
    // looked at first and a fired sum starting again. The second attack has 60, 100, 120 and gives
    // skill 2; the third 90, 50, 180 gives skill 1; the fourth 120, 100, 60 gives skill 3; the
    // fifth 30, 150, 120 gives skill 2.
    EXPECT_EQ(numbers, (std::vector<int>{0, 2, 1, 3, 2}));
}

TEST_F(WarriorTest, AlwaysSkillTurnsTheNormalAttackIntoTheBigSkillUnlessSkillsAreOff) {
    Warrior* warrior = hero(addHero(kHeroPlain, kCarmpTypePlayer, 1, 1));
    warrior->setAllwaysFightSkill(true);
    // A roll of 36 or more is the normal attack: seed until the first roll is one.
    long seed = 1;
    for (;; ++seed) {
        srand48(seed);
        // 36 is the first roll past the sum of the rates, 20 + 10 + 5 = 35. Well over half of all
        // rolls qualify, so the search ends after a few seeds.
        if (lrand48() % 100 >= 36) break;
    }
    // The check above used up the roll, so the seed is set again to let hitSkill draw that same
    // one.
    srand48(seed);
    int number = -1;
    const Table_skillData* row = nullptr;
    warrior->hitSkill(number, row);
    EXPECT_EQ(number, 1);
    EXPECT_EQ(row, warrior->getSkill(1));

    // The always-skill flag is still on, so this also shows which of the two settings wins. The
    // rolls are not seeded, because with skills off every roll has to end in the normal attack.
    warrior->setCanSkill(false);
    for (int i = 0; i < 20; ++i) {
        warrior->hitSkill(number, row);
        ASSERT_EQ(number, 0);
        ASSERT_EQ(row, warrior->getSkill(0));
    }
}

TEST_F(WarriorTest, ADealtHitAddsThePercentOfAttackAndTheCampBonus) {
    // The bonus belongs to the camp and not to a hero, so it raises the attacker's hits without
    // touching its attack value.
    BattleProperty::getInstance()->addPropert(kCarmpTypePlayer, BattleProperty::kAttackAdd, 10);
    Warrior* attacker = hero(addHero(kHeroPlain, kCarmpTypePlayer, 1, 1, 3));
    Warrior* target = hero(addHero(kHeroPlain, kCarmpTypeEnemyHero, 2, 1, 3));
    // 20 + 100 x 150 / 100 = 170, then 170 x 110 / 100 = 187.
    attacker->hurt(target->getAttackTargetID(), 20, 150);
    EXPECT_EQ(target->getm_currentHP(), 6000u - 187);
    EXPECT_EQ(attacker->getAttackTimes(), 1);
    // A percent that is not whole truncates toward zero: 100 x 33 / 100 = 33, x 110 / 100 = 36.
    attacker->hurt(target->getAttackTargetID(), 0, 33);
    // The second step truncates as well: 33 x 110 / 100 = 36.3, which costs 36.
    EXPECT_EQ(target->getm_currentHP(), 6000u - 187 - 36);
    // A target that is gone takes nothing and the hit does not count.
    attacker->hurt(987654321, 20, 150);
    // Only the two hits that found their target are counted.
    EXPECT_EQ(attacker->getAttackTimes(), 2);
    attacker->resetAttackTimes();
    EXPECT_EQ(attacker->getAttackTimes(), 0);
}

TEST_F(WarriorTest, HugeAttacksAndPercentsStayInTheThirtyTwoBitRange) {
    // These two are created directly, because they need an attack and a defence that addHero does
    // not take.
    Warrior* attacker =
        Warrior::createWarrior(60, 300, 2000000000, 10, 2, kHeroPlain, 3, kCarmpTypePlayer, false);
    Warrior* target = Warrior::createWarrior(60, 300, 100, 2000000000, 2, kHeroPlain, 3,
                                             kCarmpTypeEnemyHero, false);
    BattleProperty::getInstance()->addPropert(kCarmpTypePlayer, BattleProperty::kAttackAdd, 900);
    // 30 x 2000000000 is far beyond 32 bits, so health has to be kept in a 64-bit number.
    EXPECT_EQ(target->getm_maxHP(), 60000000000u);
    // 2e9 x 2e9 / 100 overflows 32 bits; the hit is the largest 32-bit number.
    attacker->hurt(target->getAttackTargetID(), 2000000000, 2000000000);
    EXPECT_EQ(target->getm_currentHP(), 60000000000u - 2147483647u);
}

TEST_F(WarriorTest, ACounterHitNeverKillsANormalHitDoes) {
    Warrior* first = hero(addHero(kHeroPlain, kCarmpTypePlayer, 1, 1, 3));
    Warrior* second = hero(addHero(kHeroPlain, kCarmpTypePlayer, 2, 1, 3));
    first->setm_currentHP(300);
    // The third argument marks a counter hit. 300 - 500 would be below zero, so the health stops
    // at 1 and the hero lives.
    first->onHurt(500, 0, true);
    EXPECT_EQ(first->getm_currentHP(), 1u);
    EXPECT_FALSE(first->isDead());
    second->setm_currentHP(300);
    second->onHurt(500, 0, false);
    // The same hit without the mark stops at 0. The subtraction must not go below that, since the
    // health is unsigned and would wrap round to a huge value.
    EXPECT_EQ(second->getm_currentHP(), 0u);
    EXPECT_TRUE(second->isDead());
}

TEST_F(WarriorTest, AHitOfZeroStillCostsOneAndShowsMinusOne) {
    std::vector<engine::Node*> numbers;
    AttackTarget::setHPNumLayerHandler([&numbers](engine::Node* node) {
        // The numbers are looked at only after both hits, so each node is retained here and
        // released once in the loop below.
        node->retain();
        numbers.push_back(node);
    });
    Warrior* warrior = hero(addHero(kHeroPlain, kCarmpTypePlayer, 1, 1, 3));
    warrior->onHurt(0, 0, false);
    EXPECT_EQ(warrior->getm_currentHP(), 5999u);
    // A negative hit is raised to 1 in the same way as a hit of 0, so it can never heal.
    warrior->onHurt(-40, 0, false);
    EXPECT_EQ(warrior->getm_currentHP(), 5998u);
    ASSERT_EQ(numbers.size(), 2u);
    for (engine::Node* number : numbers) {
        ASSERT_EQ(number->getChildren().size(), 1u);
        auto* label = dynamic_cast<engine::LabelBMFont*>(number->getChildren()[0]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "-1");
        number->release();
    }
}

// A hero killed by a hit inside a timer update leaves the registry and its parent at once and
// is freed only when the update has ended, so that the hit's caller can still read it.
TEST_F(WarriorTest, AHeroKilledInsideATimerIsFreedAfterTheUpdate) {
    const uint64_t victimID = addHero(kHeroPlain, kCarmpTypePlayer, 1, 1, 3);
    const uint64_t killerID = addHero(kHeroPlain, kCarmpTypeEnemyHero, 2, 1, 3);
    // This pointer is used only before the ticks below. After them the hero is freed, and the
    // checks go by its id.
    Warrior* victim = hero(victimID);
    listen(victim);
    victim->setm_currentHP(50);

    struct Killer : engine::Ref {
        uint64_t victim = 0, killer = 0;
        bool victimStillReadable = false;
        size_t pending = 0;
        void onTimer(uint64_t) {
            Warrior* target = Warrior::getWarriorByAttackTargetID(victim);
            // Once the victim has left the registry the lookup gives null, so a further run of the
            // timer would do nothing and keep the recorded values.
            if (!target) return;
            Warrior::getWarriorByAttackTargetID(killer)->hurt(victim, 500, 0);
            // Freed on the spot, this read would touch released memory.
            victimStillReadable = target->isDead() && target->getm_currentHP() == 0;
            // Read while the update is still running: the dead hero is queued but not yet freed.
            pending = AttackTarget::getPendingRemovalCount();
        }
    } timerOwner;
    timerOwner.victim = victimID;
    timerOwner.killer = killerID;
    nak2000::NAK_Timer* timer = nak2000::NAK_Timer::createBattleTimer(1, 1);
    timer->setOnTimerHandle(&timerOwner, static_cast<nak2000::SEL_TimerHandler>(&Killer::onTimer));
    timer->start();
    // The first update only starts the timer's clock; the second one runs the handler.
    ticks(2);
    EXPECT_TRUE(timerOwner.victimStillReadable);
    EXPECT_EQ(timerOwner.pending, 1u);
    // The end of the update has emptied the queue, with no flush by the test.
    EXPECT_EQ(AttackTarget::getPendingRemovalCount(), 0u);
    EXPECT_EQ(scene_.events,
              (std::vector<std::string>{"dead " + idText(victimID) + " by " + idText(killerID)}));
    EXPECT_FALSE(AttackTarget::checkAttackTarget(victimID));
    EXPECT_EQ(WarriorManager::sharedDirector()->getWarriorIDList(),
              (std::vector<uint64_t>{killerID}));
    // Of the two heroes added to the scene only the killer is left as a child.
    EXPECT_EQ(scene()->getChildren().size(), 1u);
}

TEST_F(WarriorTest, ASceneThatRemovesTheDeadHeroInItsHandlerIsNotUndone) {
    const uint64_t id = addHero(kHeroPlain, kCarmpTypePlayer, 1, 1, 3);
    listen(hero(id));
    scene_.removeOnDeath = true;
    // 7000 is more than the full health of 6000, so this one hit kills and calls the handler,
    // which removes the hero before onHurt returns.
    hero(id)->onHurt(7000, 0, false);
    EXPECT_FALSE(AttackTarget::checkAttackTarget(id));
    // One entry and not two: the removal in the handler and the hero's own leaving must not queue
    // it twice, or it would be let go twice.
    EXPECT_EQ(AttackTarget::getPendingRemovalCount(), 1u);
    // The hit came from the test and not from a timer, so no update ends here and the queue is
    // flushed by hand.
    AttackTarget::flushPendingRemovals();
    EXPECT_TRUE(WarriorManager::sharedDirector()->getWarriorIDList().empty());
}

TEST_F(WarriorTest, HealingIsCappedAndDoesNothingInTowerDefence) {
    // The last argument, 4, is tower defence, where addHP leaves the health at 1000.
    Warrior* defender = hero(addHero(kHeroPlain, kCarmpTypePlayer, 1, 1, 4));
    defender->setm_currentHP(1000);
    defender->addHP(500);
    EXPECT_EQ(defender->getm_currentHP(), 1000u);

    Warrior* fighter = hero(addHero(kHeroPlain, kCarmpTypePlayer, 2, 1, 3));
    fighter->setm_currentHP(1000);
    fighter->addHP(500);
    EXPECT_EQ(fighter->getm_currentHP(), 1500u);
    fighter->addHP(0);
    // A negative amount is ignored like 0, so addHP cannot be used to take health away.
    fighter->addHP(-20);
    EXPECT_EQ(fighter->getm_currentHP(), 1500u);
    fighter->addHP(100000);
    // 1500 + 100000 is cut to the maximum of 6000.
    EXPECT_EQ(fighter->getm_currentHP(), 6000u);
}

TEST_F(WarriorTest, AWalkMovesTheHeroCellByCellAndEndsOnTheLastCell) {
    const uint64_t id = addHero(kHeroPlain, kCarmpTypePlayer, 0, 0);
    Warrior* warrior = hero(id);
    listen(warrior);
    warrior->startMove({{0, 0}}, true);  // a single point is no walk
    EXPECT_FALSE(warrior->isMoving());
    warrior->startMove({{0, 0}, {1, 0}}, true);
    EXPECT_TRUE(warrior->isMoving());
    // The driver reports its first point at once: the hero faces right and walks sideways.
    EXPECT_EQ(warrior->getWarriorDirection(), kMoveRight);
    EXPECT_EQ(warrior->getObjectAnimation()->getCurrentAnimationName(), "move_br");
    EXPECT_EQ(warrior->getObjectAnimation()->getFlipType(), 0);
    // 106 points at 100 a second (100 / 60 a tick): 64 steps after the timer's first run.
    ticks(64);
    // 64 updates make only 63 steps, or 105 points, one short of the next cell.
    EXPECT_TRUE(warrior->isMoving());
    ticks(1);
    EXPECT_FALSE(warrior->isMoving());
    // The hero drops its driver when the walk ends, and an id of 0 means it has none.
    EXPECT_EQ(warrior->getMoveDriverID(), 0u);
    EXPECT_EQ(warrior->getCurrentGrid(), GridManager::sharedDirector()->getGridAt(1, 0));
    EXPECT_EQ(warrior->getLocateGrid(), GridManager::sharedDirector()->getGridAt(1, 0));
    EXPECT_EQ(warrior->getWarriorDirection(), kMoveRight);
    EXPECT_EQ(warrior->getObjectAnimation()->getCurrentAnimationName(), "stand_b");
    // front and back of an empty vector are undefined, so the test has to stop here if nothing was
    // recorded.
    ASSERT_GE(scene_.events.size(), 2u);
    EXPECT_EQ(scene_.events.back(), "end " + idText(id));
    EXPECT_EQ(scene_.events.front(), "move " + idText(id));
}

TEST_F(WarriorTest, APausedWalkStandsStillAndDoesNotCountAsMoving) {
    Warrior* warrior = hero(addHero(kHeroPlain, kCarmpTypePlayer, 0, 0));
    warrior->startMove({{0, 0}, {1, 0}}, true);
    ticks(10);
    warrior->setPauseMove(true);
    // isMoving is false although the walk still exists and goes on later, so it can't be used to
    // tell whether a hero has a walk left.
    EXPECT_FALSE(warrior->isMoving());
    const float x = warrior->getPositionX();
    ticks(30);
    EXPECT_FLOAT_EQ(warrior->getPositionX(), x);
    warrior->setPauseMove(false);
    ticks(5);
    // The walk picks up where it stopped, without a new call to startMove.
    EXPECT_GT(warrior->getPositionX(), x);
}

TEST_F(WarriorTest, ANewWalkTakesTheSameDriverAndAHeroThatLeavesTakesItsDriverAlong) {
    const uint64_t id = addHero(kHeroPlain, kCarmpTypePlayer, 0, 0);
    Warrior* warrior = hero(id);
    warrior->startMove({{0, 0}, {1, 0}}, true);
    const uint64_t driverID = warrior->getMoveDriverID();
    ticks(20);
    // After 20 updates the hero is about 32 points along the way, between two cells, when it gets
    // a path that starts on the cell behind it.
    warrior->startMove({{0, 0}, {0, 1}}, true);  // turned round on the way
    // The walk under way is given the new path; a second driver would pull the hero two ways at
    // once.
    EXPECT_EQ(warrior->getMoveDriverID(), driverID);
    EXPECT_TRUE(warrior->isMoving());
    WarriorManager::sharedDirector()->removeWarrior(id);
    EXPECT_TRUE(MoveDriver::checkMoveDriver(driverID));  // until the hero is freed
    frames(1);  // the update ends, then the frame's pool lets the new hero go
    EXPECT_FALSE(MoveDriver::checkMoveDriver(driverID));
    // No check follows: the field runs on without the hero, so that a timer or driver still
    // holding it would show up as a crash.
    frames(200);
}

TEST_F(WarriorTest, ASpeedOfUnderTenWalksAtTen) {
    Warrior* warrior = hero(addHero(kHeroPlain, kCarmpTypePlayer, 0, 0));
    warrior->setPKMoveSpeed(3);
    // The setter takes 3, but the speed used is raised to the lower limit of 10.
    EXPECT_EQ(warrior->getWalkSpeed(), 10);
    EXPECT_EQ(warrior->getObjectAnimation()->getFrameRate(), 2);  // 10 x 25 / 100
    warrior->setPKMoveSpeed(144);
    // The timeline keeps step with the walk: 144 x 25 / 100 = 36.
    EXPECT_EQ(warrior->getObjectAnimation()->getFrameRate(), 36);
}

TEST_F(WarriorTest, ADashPausesTheHeroUntilItArrives) {
    const uint64_t id = addHero(kHeroPlain, kCarmpTypePlayer, 0, 0);
    Warrior* warrior = hero(id);
    listen(warrior);
    Grid* destination = GridManager::sharedDirector()->getGridAt(2, 0);
    warrior->flash(cellCentre(2, 0), 0.5f);
    EXPECT_TRUE(warrior->isFlash());
    EXPECT_TRUE(warrior->isPauseFight());
    EXPECT_TRUE(warrior->isPauseMove());
    EXPECT_TRUE(warrior->isVisitAfterimage());
    // The destination carries the hero's id from the start of the dash, before the hero has
    // arrived. At the end of the test it is expected to be 0 again.
    EXPECT_EQ(destination->getWarriorID(), id);
    EXPECT_EQ(warrior->getWarriorDirection(), kMoveRight);
    // If this call were taken, the hero would end on the cell at 4, 0, or a second event would be
    // recorded.
    warrior->flash(cellCentre(4, 0), 0.5f);  // one dash at a time
    // Half a second is 30 frames at 60 a second, and one more lets the arrival be handled.
    frames(31);
    EXPECT_FALSE(warrior->isFlash());
    EXPECT_FALSE(warrior->isPauseFight());
    EXPECT_FALSE(warrior->isVisitAfterimage());
    EXPECT_EQ(warrior->getCurrentGrid(), destination);
    EXPECT_EQ(destination->getWarriorID(), 0u);
    // One event for the whole dash: the refused call reports nothing.
    EXPECT_EQ(scene_.events, (std::vector<std::string>{"flash " + idText(id)}));
}

TEST_F(WarriorTest, ADashOntoTheOwnCellOrOffTheFieldDoesNothing) {
    const uint64_t id = addHero(kHeroPlain, kCarmpTypePlayer, 1, 1);
    Warrior* warrior = hero(id);
    // No cell lies under this point, so there is nothing to dash to and the hero is not paused.
    warrior->flash(engine::Point(-500, -500), 0.5f);
    EXPECT_FALSE(warrior->isFlash());
    warrior->flash(cellCentre(1, 1), 0.5f);
    EXPECT_FALSE(warrior->isFlash());
    // The refused dash must leave the hero's hold on its own cell as it was.
    EXPECT_EQ(GridManager::sharedDirector()->getGridAt(1, 1)->getWarriorID(), id);
}

TEST_F(WarriorTest, AKnockUpPausesTheHeroAndFreezesItsTimeline) {
    Warrior* warrior = hero(addHero(kHeroPlain, kCarmpTypePlayer, 1, 1));
    // The knock-up lifts the body inside the hero, not the hero itself, so the height is measured
    // on the animation node.
    const float ground = warrior->getObjectAnimation()->getPositionY();
    warrior->fightFly();
    EXPECT_TRUE(warrior->isFling());
    EXPECT_TRUE(warrior->isPauseFight());
    warrior->playNormalAttackAnim(cellCentre(1, 3));
    // The attack animation asked for in the air is dropped and the standing timeline stays, while
    // the same call on the ground would show an attack.
    EXPECT_EQ(warrior->getObjectAnimation()->getCurrentAnimationName(), "stand_b");
    frames(30);  // half a second up: 100 points
    EXPECT_NEAR(warrior->getObjectAnimation()->getPositionY(), ground + 100, 1);
    EXPECT_TRUE(warrior->isFling());
    // The way down takes another 30 frames; the two extra ones let the landing be handled and the
    // pauses end.
    frames(32);  // and back down
    EXPECT_NEAR(warrior->getObjectAnimation()->getPositionY(), ground, 1e-3);
    EXPECT_FALSE(warrior->isFling());
    EXPECT_FALSE(warrior->isPauseFight());
    EXPECT_FALSE(warrior->isPauseMove());
}

// The facing from the feet to a point, and the timelines of each facing.
TEST_F(WarriorTest, FacingsAndTheirTimelines) {
    Warrior* warrior = hero(addHero(kHeroPlain, kCarmpTypePlayer, 2, 4));
    const engine::Point feet = warrior->getPositionPoint();
    // A timeline of a facing: its name and the flip it is played with.
    struct Timeline {
        const char* name;
        int flip;
    };
    // A flip of 1 mirrors the timeline, so one drawing serves two facings.
    auto flipped = [](const char* name) { return Timeline{name, 1}; };
    auto unflipped = [](const char* name) { return Timeline{name, 0}; };
    // A case, built as `toward(dx, dy).faces(f).stands(timeline).walks(timeline)`.
    struct Case {
        float dx = 0, dy = 0;
        MoveDirection facing = kMoveUp;
        const char* stand = "";
        int flip = 0;
        const char* walk = "";
        int walkFlip = 0;

        // Each of these setters returns the case itself, which is what lets a row of the table be
        // written as one chain.
        Case& faces(MoveDirection f) {
            facing = f;
            return *this;
        }
        Case& stands(Timeline t) {
            stand = t.name;
            flip = t.flip;
            return *this;
        }
        Case& walks(Timeline t) {
            walk = t.name;
            walkFlip = t.flip;
            return *this;
        }
    };
    auto toward = [](float dx, float dy) {
        Case c;
        c.dx = dx;
        c.dy = dy;
        return c;
    };
    // The table is not symmetrical. Left stands with the mirrored stand_t but right with stand_b,
    // and all six facings with a sideways part walk with move_br, even the two that go up. Only
    // straight up and straight down have a walk of their own, and down is mirrored.
    const Case cases[] = {
        toward(-1, 1).faces(kMoveLeftUp).stands(flipped("stand_t")).walks(flipped("move_br")),
        toward(0, 1).faces(kMoveUp).stands(unflipped("stand_t")).walks(unflipped("move_t")),
        toward(1, 1).faces(kMoveRightUp).stands(unflipped("stand_t")).walks(unflipped("move_br")),
        toward(1, 0).faces(kMoveRight).stands(unflipped("stand_b")).walks(unflipped("move_br")),
        toward(1, -1)
            .faces(kMoveRightDown)
            .stands(unflipped("stand_b"))
            .walks(unflipped("move_br")),
        toward(0, -1).faces(kMoveDown).stands(flipped("stand_b")).walks(flipped("move_b")),
        toward(-1, -1).faces(kMoveLeftDown).stands(flipped("stand_b")).walks(flipped("move_br")),
        toward(-1, 0).faces(kMoveLeft).stands(flipped("stand_t")).walks(flipped("move_br")),
    };
    for (const auto& c : cases) {
        // y grows upwards here, so a dy of 1 is a point above the feet. 30 points along each axis
        // give the exact diagonals.
        warrior->modifyWarriorDirection(engine::Point(feet.x + 30 * c.dx, feet.y + 30 * c.dy));
        EXPECT_EQ(warrior->getWarriorDirection(), c.facing);
        // From the feet to the feet there is no direction to work out, so the last facing has to
        // stay.
        warrior->modifyWarriorDirection(feet);  // the same point keeps the facing
        EXPECT_EQ(warrior->getWarriorDirection(), c.facing);
        std::string name;
        // -1 is no valid flip, so a call that did not set it would fail the check.
        int flip = -1;
        Warrior::getTimelineByDirection("stand", c.facing, name, flip);
        EXPECT_EQ(name, c.stand);
        EXPECT_EQ(flip, c.flip);
        Warrior::getTimelineByDirection("move", c.facing, name, flip);
        EXPECT_EQ(name, c.walk);
        EXPECT_EQ(flip, c.walkFlip);
        // The hero itself has to show the same timeline as the static lookup, so the two can't
        // drift apart.
        warrior->playStandAnimation();
        EXPECT_EQ(warrior->getObjectAnimation()->getCurrentAnimationName(), c.stand);
        EXPECT_EQ(warrior->getObjectAnimation()->getFlipType(), c.flip);
    }
}

TEST_F(WarriorTest, SkillAnimationsFallBackToTheAttack) {
    Warrior* warrior = hero(addHero(kHeroPlain, kCarmpTypePlayer, 2, 4));
    // A point straight below turns the hero down, which is why all the names here end in _b.
    const engine::Point below(warrior->getPositionPoint().x, warrior->getPositionPoint().y - 50);
    warrior->playSkillAnim(below, 1);
    EXPECT_EQ(warrior->getObjectAnimation()->getCurrentAnimationName(), "skill_b");
    // Skill 3 has a timeline of its own, skill2, while skill 1 plays skill.
    warrior->playSkillAnim(below, 3);
    EXPECT_EQ(warrior->getObjectAnimation()->getCurrentAnimationName(), "skill2_b");
    warrior->playNormalAttackAnim(below);
    EXPECT_EQ(warrior->getObjectAnimation()->getCurrentAnimationName(), "attack_b");
}

TEST_F(WarriorTest, TheAttackFrameIsScaledByTheAttackSpeed) {
    Warrior* warrior = hero(addHero(kHeroPlain, kCarmpTypePlayer, 2, 4));
    warrior->playAttackAnimation();
    // At the hero's own interval the scale is 1, so the ticks equal the frame numbers of the
    // timeline.
    EXPECT_EQ(warrior->getAttackFrameTick(), kAttackFrameNumber);
    EXPECT_EQ(warrior->getAnimTotalFrameTick(), kAttackFrames);
    warrior->setAttackSpeed(30);  // twice as fast: half the ticks, the body at 50 a second
    // The frame number is multiplied before it is divided; 30 / 60 taken first would be 0 in whole
    // numbers.
    EXPECT_EQ(warrior->getAttackFrameTick(), kAttackFrameNumber * 30 / kHeroInterval);
    EXPECT_EQ(warrior->getAnimTotalFrameTick(), kAttackFrames * 30 / kHeroInterval);
    EXPECT_EQ(warrior->getObjectAnimation()->getFrameRate(), 50);
    warrior->playSkillAnim(engine::Point(0, 0), 1);
    // The new timeline is scaled by the speed set earlier, so the speed need not be set again
    // after a change of animation.
    EXPECT_EQ(warrior->getAttackFrameTick(), kSkillFrameNumber * 30 / kHeroInterval);
    warrior->setAttackSpeed(0);  // no attack: no timing and the frame rate is kept
    // An interval of 0 would mean dividing by zero for the frame rate, so 0 stands for no timing
    // at all.
    EXPECT_EQ(warrior->getAttackFrameTick(), 0);
    EXPECT_EQ(warrior->getObjectAnimation()->getFrameRate(), 50);
}

// Each buff type re-reads the combined value v and applies it.
TEST_F(WarriorTest, AStunPausesWalkAndFightAndCountsEveryStunnedRecomputation) {
    Warrior* warrior = hero(addHero(kHeroPlain, kCarmpTypePlayer, 1, 1));
    warrior->applyBuffValue(0, 101, BattleBuff::kBuffStun, 1);
    EXPECT_TRUE(warrior->isPauseMove());
    EXPECT_TRUE(warrior->isPauseFight());
    EXPECT_EQ(warrior->getHaloBuffCount(), 1);
    warrior->applyBuffValue(0, 101, BattleBuff::kBuffStun, 1);  // one of two stuns ended
    // The combined value is still 1, so the hero stays stunned and the recomputation counts as one
    // more stun.
    EXPECT_EQ(warrior->getHaloBuffCount(), 2);
    warrior->applyBuffValue(0, 101, BattleBuff::kBuffStun, 0);
    EXPECT_FALSE(warrior->isPauseMove());
    EXPECT_FALSE(warrior->isPauseFight());
    // The count outlives the stun, because it is what shortens the next one.
    EXPECT_EQ(warrior->getHaloBuffCount(), 2);
}

// Walk speed = (int)(100 x (v + 100) x 0.01); type 2: interval = (int)(1000 / ((1000 / base)
// x (v + 100) x 0.01)); type 101: interval = 1000 / (((v + 100) x (1000 / base)) / 100), all
// integer. With base 60, 1000 / base = 16.
TEST_F(WarriorTest, SpeedBuffsChangeTheWalkAndTheAttackInterval) {
    const struct {
        int type, value, walk, interval;
    } cases[] = {
        {BattleBuff::kBuffSpeed, 44, 144, 43},         // 16 x 1.44 = 23.04
        {BattleBuff::kBuffSpeed, 50, 150, 41},         // 24 -> 41.67
        {BattleBuff::kBuffSpeed, -30, 70, 89},         // 11.2 -> 89.29
        {BattleBuff::kBuffSpeed, 0, 100, 62},          // 16 -> 62.5: not back to 60
        {BattleBuff::kBuffSpeed, -95, 10, 1250},       // walk at least 10; 0.8 -> 1250
        {BattleBuff::kBuffAttackSpeed, 44, 100, 43},   // 144 x 16 / 100 = 23
        {BattleBuff::kBuffAttackSpeed, -30, 100, 90},  // 70 x 16 / 100 = 11
        {BattleBuff::kBuffAttackSpeed, 0, 100, 62},    // 16
    };
    // Every case gets a new hero, so the buff of one row can't carry over into the next.
    for (const auto& c : cases) {
        Warrior* warrior = hero(addHero(kHeroPlain, kCarmpTypePlayer, 1, 1));
        warrior->applyBuffValue(0, 100 * kHeroPlain + c.type, c.type, c.value);
        EXPECT_EQ(warrior->getWalkSpeed(), c.walk) << c.type << " " << c.value;
        // The two types round at different places. At -30 the speed buff keeps 11.2 and gives 1000
        // / 11.2 = 89, while the attack speed buff cuts the rate to 11 first and gives 1000 / 11 =
        // 90.
        EXPECT_EQ(warrior->getAttackInterval(), c.interval) << c.type << " " << c.value;
    }
}

TEST_F(WarriorTest, SpeedBuffsNeverDivideByZero) {
    // A hero without an attack interval does not attack, whatever its speed.
    Warrior* still =
        Warrior::createWarrior(0, 300, 100, 10, 2, kHeroPlain, 4, kCarmpTypePlayer, false);
    still->applyBuffValue(0, 0, BattleBuff::kBuffSpeed, 50);
    still->applyBuffValue(0, 0, BattleBuff::kBuffAttackSpeed, 50);
    // 1000 / base can't be worked out for a base of 0, so the interval is left at 0.
    EXPECT_EQ(still->getAttackInterval(), 0);
    // The walk does not depend on the interval, so the speed buff still applies to it.
    EXPECT_EQ(still->getWalkSpeed(), 150);
    // A slow of 100 % or more, or a base interval above 1000 ticks, brings the rate to 0: the
    // interval stays as it was.
    Warrior* slowed = hero(addHero(kHeroPlain, kCarmpTypePlayer, 1, 1));
    slowed->applyBuffValue(0, 0, BattleBuff::kBuffSpeed, -100);
    // (-150 + 100) x 16 / 100 = -8. A rate below zero is refused like a rate of 0, as it would
    // give a negative interval.
    slowed->applyBuffValue(0, 0, BattleBuff::kBuffAttackSpeed, -150);
    EXPECT_EQ(slowed->getAttackInterval(), kHeroInterval);
    // 100 x 0 x 0.01 = 0, raised to the lower limit of 10. The attack speed buff does not touch
    // the walk.
    EXPECT_EQ(slowed->getWalkSpeed(), 10);
    Warrior* slow =
        Warrior::createWarrior(1200, 300, 100, 10, 2, kHeroPlain, 4, kCarmpTypePlayer, false);
    slow->applyBuffValue(0, 0, BattleBuff::kBuffSpeed, 20);
    slow->applyBuffValue(0, 0, BattleBuff::kBuffAttackSpeed, 20);
    // In whole numbers 1000 / 1200 is 0, so even a buff that speeds the hero up has no rate to
    // work on.
    EXPECT_EQ(slow->getAttackInterval(), 1200);
}

TEST_F(WarriorTest, DamageTakenAttackAndCounterDamageBuffs) {
    Warrior* defender = hero(addHero(kHeroPlain, kCarmpTypePlayer, 1, 1, 3));
    Warrior* attacker = hero(addHero(kHeroPlain, kCarmpTypeEnemyHero, 2, 1, 3));
    // Damage taken 50: a hit of 100 costs 150.
    defender->applyBuffValue(0, 0, BattleBuff::kBuffDamageTaken, 50);
    defender->onHurt(100, 0, false);
    EXPECT_EQ(defender->getm_currentHP(), 6000u - 150);
    // Attack 20: 100 becomes 120, and a hit of 100 % deals 120 (x 1.5 taken = 180).
    attacker->applyBuffValue(0, 0, BattleBuff::kBuffAttack, 20);
    // The buff shows in the attack value itself, unlike the camp bonus, which is added only when a
    // hit is dealt.
    EXPECT_EQ(attacker->getAttackValue(), 120);
    attacker->hurt(defender->getAttackTargetID(), 0, 100);
    EXPECT_EQ(defender->getm_currentHP(), 6000u - 150 - 180);
    // Counter damage 50: the attacker takes (int)(180 x 1.5) = 270 back, unchanged by its own
    // damage-taken percent, and no counter of the counter.
    defender->applyBuffValue(0, 0, BattleBuff::kBuffCounterDamage, 50);
    attacker->applyBuffValue(0, 0, BattleBuff::kBuffDamageTaken, 50);
    // Both heroes now return damage, so a counter that set off another would go back and forth
    // between them.
    attacker->applyBuffValue(0, 0, BattleBuff::kBuffCounterDamage, 50);
    attacker->hurt(defender->getAttackTargetID(), 0, 100);
    // Only the 180 of the hit itself is lost. A counter of the counter would cost the defender
    // more.
    EXPECT_EQ(defender->getm_currentHP(), 6000u - 150 - 180 - 180);
    // With the attacker's own damage-taken percent the counter would be 270 x 1.5 = 405.
    EXPECT_EQ(attacker->getm_currentHP(), 6000u - 270);
}

TEST_F(WarriorTest, RepulsionAndTheChangedSkin) {
    Warrior* warrior = hero(addHero(kHeroPlain, kCarmpTypePlayer, 1, 1));
    // Kept before the change, to check at the end that the hero gets this same map back and not
    // another one.
    nak2000::NAK_AnimationAssetsMap* own = warrior->getObjectAnimation()->getAssetsMap();
    warrior->applyBuffValue(0, 0, BattleBuff::kBuffRepulsion, 1);
    EXPECT_TRUE(warrior->hasRepulsion());
    warrior->applyBuffValue(0, 0, BattleBuff::kBuffRepulsion, 0);
    EXPECT_FALSE(warrior->hasRepulsion());
    warrior->applyBuffValue(0, 0, BattleBuff::kBuffSkin, 1);
    EXPECT_TRUE(warrior->isChangedSkin());
    // The skin swaps the map under the same animation node, so the lookup by file name must give
    // the pointer the body now uses.
    EXPECT_EQ(warrior->getObjectAnimation()->getAssetsMap(),
              nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssetsMap(
                  "warrior_20018.xml"));
    warrior->applyBuffValue(0, 0, BattleBuff::kBuffSkin, 0);
    EXPECT_FALSE(warrior->isChangedSkin());
    EXPECT_EQ(warrior->getObjectAnimation()->getAssetsMap(), own);
}

TEST_F(WarriorTest, KillsAreCounted) {
    Warrior* warrior = hero(addHero(kHeroPlain, kCarmpTypePlayer, 2, 4));
    for (int i = 0; i < 7; ++i) warrior->onKill();
    // The count runs on past the fifth kill, where a banner is due, and is not reset by it.
    EXPECT_EQ(warrior->getKillNum(), 7);
}

}  // namespace
