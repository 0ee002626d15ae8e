// Hero skill scripts with real heroes on the battle field: the skill state of the caster, the
// normal melee attack landing at the attack frame, the ranged one through its bullet (and
// nothing shot while the hero walks), the heal and the dash. Expected numbers from the
// field's rows and the fixture body (attack frame 5 of 10 frames), ticks from
// skill_timing.py, dash cells from warriorskillscript_flash.py.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/map/grid.h"
#include "battle/skills/skillmanager.h"
#include "battle/skills/warriornormalattackskill.h"
#include "battle/skills/warriorskillscript.h"
#include "battle/units/bullet.h"
#include "battle/units/scenespritemanager.h"
#include "battle/units/warrior.h"
#include "battle/units/warriormanager.h"
#include "battlefield.h"
#include "config/tablerows.h"
#include "skillscript_fixture.h"

namespace {

using engine::Point;

constexpr int kAttack = 7;
constexpr int kDefence = 10;  // 300 health
constexpr int kPKBattle = 2;  // heals count only outside tower defence
constexpr int kTDBattle = 4;

const Table_skillData* skillRow(int id) {
    return Table_Manager::sharedDirector()->getTable_skillData(id);
}

// The bullets on the layer above the units (floating numbers go there too).
int bulletsAbove() {
    int count = 0;
    for (engine::Node* child :
         SceneSpriteManager::sharedDirector()->getAboveObjectContainer()->getChildren()) {
        if (dynamic_cast<Bullet*>(child)) ++count;
    }
    return count;
}

class WarriorSkillHeroTest : public battletest::BattleField {
protected:
    void SetUp() override {
        BattleField::SetUp();
        battletest::loadSkillTables();
        SkillManager::registerSkillScriptCreators();
    }
    void TearDown() override {
        SkillManager::sharedDirector()->removeAllSkillScript();
        WarriorManager::sharedDirector()->removeAllWarrior();
        AttackTarget::flushPendingRemovals();
        BattleField::TearDown();
    }
    Warrior* addHero(int column, int row, CarmpType camp, int battleType = kTDBattle) {
        Warrior* hero = WarriorManager::sharedDirector()->createWarrior(
            battletest::kHeroInterval, battletest::kHeroRange, kAttack, kDefence,
            battletest::kHeroMoveArea, battletest::kHeroPlain, battleType, camp, false);
        hero->locateToGrid(GridManager::sharedDirector()->getGridAt(column, row));
        scene()->addChild(hero);
        return hero;
    }
};

TEST_F(WarriorSkillHeroTest, TheNormalAttackHitsAtTheAttackFrameAndLastsTheAnimation) {
    Warrior* hero = addHero(0, 0, kCarmpTypePlayer);
    Warrior* enemy = addHero(1, 0, kCarmpTypeEnemyHero);
    const uint64_t heroID = hero->getAttackTargetID();
    const uint64_t enemyID = enemy->getAttackTargetID();
    // "10011_0" runs the melee attack; skill 9101 hits the target for 100 % of attack.
    ASSERT_TRUE(SkillManager::sharedDirector()->excuteSkill(
        10011, skillRow(battletest::kSkillNormal), 0, heroID, enemyID, false));
    EXPECT_TRUE(hero->isInSkill());
    // skill_timing.py: the attack frame (5) on update 14, the end of the 10 frames on 26.
    ticks(13);
    EXPECT_EQ(enemy->getm_currentHP(), 30u * kDefence);
    ticks(1);
    EXPECT_EQ(enemy->getm_currentHP(), 30u * kDefence - kAttack);
    ticks(11);
    EXPECT_TRUE(hero->isInSkill());
    ticks(1);
    EXPECT_FALSE(hero->isInSkill());
}

TEST_F(WarriorSkillHeroTest, ANormalAttackOfAnAttackerThatIsNoHeroStartsNothing) {
    battletest::FakeUnit stranger(Point(100, 100), kCarmpTypePlayer);
    Warrior* enemy = addHero(1, 0, kCarmpTypeEnemyHero);
    EXPECT_FALSE(SkillManager::sharedDirector()->excuteSkill(
        10011, skillRow(battletest::kSkillNormal), 0, stranger.getAttackTargetID(),
        enemy->getAttackTargetID(), false));
    ticks(40);
    EXPECT_EQ(enemy->getm_currentHP(), 30u * kDefence);
    EXPECT_TRUE(stranger.hurts.empty());
}

TEST_F(WarriorSkillHeroTest, TheBulletAttackHitsWhenItsBulletArrives) {
    engine::Node* layer = engine::Node::create();
    scene()->addChild(layer);
    SceneSpriteManager* layers = SceneSpriteManager::sharedDirector();
    layers->init(layer);
    Warrior* hero = addHero(0, 0, kCarmpTypePlayer);
    Warrior* enemy = addHero(2, 0, kCarmpTypeEnemyHero);
    // "10001_0" runs the ranged attack.
    ASSERT_TRUE(SkillManager::sharedDirector()->excuteSkill(
        10001, skillRow(battletest::kSkillNormal), 0, hero->getAttackTargetID(),
        enemy->getAttackTargetID(), false));
    ticks(13);
    EXPECT_EQ(bulletsAbove(), 0);
    ticks(1);  // the attack frame: the bullet leaves, nothing hit yet
    EXPECT_EQ(bulletsAbove(), 1);
    EXPECT_EQ(enemy->getm_currentHP(), 30u * kDefence);
    // Two cells (212 points) at 9 points a tick: well within 60 ticks.
    ticks(60);
    EXPECT_EQ(enemy->getm_currentHP(), 30u * kDefence - kAttack);
    EXPECT_EQ(bulletsAbove(), 0);
    layers->dispose();
}

TEST_F(WarriorSkillHeroTest, ATargetAtTheMuzzleIsHitByTheShotItself) {
    // The bullet reaches a target whose body centre is the hero's shooting point on the shot's
    // own first step: that hit must land at the attack frame, and the bullet leave the scene.
    engine::Node* layer = engine::Node::create();
    scene()->addChild(layer);
    SceneSpriteManager::sharedDirector()->init(layer);
    Warrior* hero = addHero(0, 0, kCarmpTypePlayer);
    Warrior* enemy = addHero(1, 0, kCarmpTypeEnemyHero);
    ASSERT_TRUE(SkillManager::sharedDirector()->excuteSkill(
        10001, skillRow(battletest::kSkillNormal), 0, hero->getAttackTargetID(),
        enemy->getAttackTargetID(), false));
    ticks(1);  // the attack timeline is playing: its points are the ones the shot uses
    enemy->setPosition(enemy->getPosition() +
                       (hero->getShootPoint(true) - enemy->getShootTargetPoint()));
    ASSERT_EQ(enemy->getShootTargetPoint(), hero->getShootPoint(true));
    ticks(12);
    EXPECT_EQ(enemy->getm_currentHP(), 30u * kDefence);
    ticks(1);  // update 14, the attack frame
    EXPECT_EQ(enemy->getm_currentHP(), 30u * kDefence - kAttack);
    ticks(1);
    SceneSpriteManager::sharedDirector()->dispose();
}

TEST_F(WarriorSkillHeroTest, ATargetGoneBeforeTheAttackFrameGetsNoBullet) {
    engine::Node* layer = engine::Node::create();
    scene()->addChild(layer);
    SceneSpriteManager::sharedDirector()->init(layer);
    Warrior* hero = addHero(0, 0, kCarmpTypePlayer);
    Warrior* enemy = addHero(2, 0, kCarmpTypeEnemyHero);
    Warrior* other = addHero(2, 1, kCarmpTypeEnemyHero);
    ASSERT_TRUE(SkillManager::sharedDirector()->excuteSkill(
        10001, skillRow(battletest::kSkillNormal), 0, hero->getAttackTargetID(),
        enemy->getAttackTargetID(), false));
    WarriorManager::sharedDirector()->removeWarrior(enemy->getAttackTargetID());
    ticks(14);  // the attack frame
    EXPECT_EQ(bulletsAbove(), 0);
    ticks(60);
    EXPECT_EQ(other->getm_currentHP(), 30u * kDefence);
    SceneSpriteManager::sharedDirector()->dispose();
}

TEST_F(WarriorSkillHeroTest, TheBulletAttackShootsNothingWhileTheHeroWalks) {
    Warrior* hero = addHero(0, 0, kCarmpTypePlayer);
    Warrior* enemy = addHero(2, 0, kCarmpTypeEnemyHero);
    ASSERT_TRUE(SkillManager::sharedDirector()->excuteSkill(
        10001, skillRow(battletest::kSkillNormal), 0, hero->getAttackTargetID(),
        enemy->getAttackTargetID(), false));
    hero->startMove({ASPoint(0, 0), ASPoint(0, 1), ASPoint(0, 2)}, true);
    ASSERT_TRUE(hero->isMoving());
    ticks(80);
    EXPECT_EQ(enemy->getm_currentHP(), 30u * kDefence);
}

TEST_F(WarriorSkillHeroTest, AHealGivesAttackTimesValuePercentToEveryUnitReached) {
    // "0-2-3-0:35-50-0-0": 7 x 50 x 0.01 = 3.5, truncated to 3, for the caster's camp round it.
    Warrior* hero = addHero(0, 0, kCarmpTypePlayer, kPKBattle);
    Warrior* ally = addHero(1, 0, kCarmpTypePlayer, kPKBattle);
    Warrior* enemy = addHero(0, 1, kCarmpTypeEnemyHero, kPKBattle);
    for (Warrior* unit : {hero, ally, enemy}) unit->setm_currentHP(100);
    SkillManager::sharedDirector()->excuteAuraSkill(skillRow(battletest::kSkillHeal), 10011,
                                                    hero->getAttackTargetID(),
                                                    hero->getAttackTargetID());
    EXPECT_EQ(hero->getm_currentHP(), 103u);
    EXPECT_EQ(ally->getm_currentHP(), 103u);
    EXPECT_EQ(enemy->getm_currentHP(), 100u);
}

// From warriorskillscript_flash.py.
struct FlashCase {
    const char* name;
    int columns, rows;
    ASPoint hero;
    std::vector<ASPoint> reached;
    std::vector<ASPoint> others;
    ASPoint expected;
};

TEST_F(WarriorSkillHeroTest, TheDashEndsOnTheFreeCellNearestTheFarthestHeroReached) {
    const FlashCase cases[] = {
        {"an ally two columns on and a row up", 5, 9, {0, 0}, {{2, 1}}, {{1, 0}}, {3, 1}},
        {"the farther of two allies", 5, 9, {2, 4}, {{2, 5}, {4, 7}}, {}, {4, 8}},
        {"the dashing hero alone", 5, 9, {1, 1}, {{1, 1}}, {}, {1, 0}},
        {"no free cell far enough", 2, 1, {0, 0}, {{1, 0}}, {}, {0, 0}},
    };
    for (const FlashCase& c : cases) {
        GridManager::sharedDirector()->init(c.columns, c.rows);
        Warrior* hero = addHero(c.hero.x, c.hero.y, kCarmpTypePlayer);
        std::vector<uint64_t> ids;
        for (const ASPoint& cell : c.reached) {
            Warrior* other = cell.x == c.hero.x && cell.y == c.hero.y
                                 ? hero
                                 : addHero(cell.x, cell.y, kCarmpTypePlayer);
            ids.push_back(other->getAttackTargetID());
        }
        for (const ASPoint& cell : c.others) addHero(cell.x, cell.y, kCarmpTypePlayer);
        auto* script = new WarriorSkillScript();
        const Point end = script->getFlashPosition(hero, ids);
        EXPECT_EQ(end, GridManager::sharedDirector()->getGridPosition(c.expected.x, c.expected.y))
            << c.name;
        // A monster or an empty list: the hero stays.
        EXPECT_EQ(script->getFlashPosition(hero, {}), hero->getPositionPoint()) << c.name;
        script->release();
        for (uint64_t id : WarriorManager::sharedDirector()->getWarriorIDList())
            WarriorManager::sharedDirector()->removeWarrior(id);
        AttackTarget::flushPendingRemovals();
    }
    GridManager::sharedDirector()->init(5, 9);
}

TEST_F(WarriorSkillHeroTest, ADashWithoutAHeroOnTheGridStaysPut) {
    Warrior* hero = addHero(0, 0, kCarmpTypePlayer);
    Warrior* ally = addHero(2, 1, kCarmpTypePlayer);
    auto* script = new WarriorSkillScript();
    // No hero among the units reached.
    battletest::FakeTarget monster(GridManager::sharedDirector()->getGridPosition(4, 4));
    EXPECT_EQ(script->getFlashPosition(hero, {monster.getAttackTargetID()}),
              hero->getPositionPoint());
    // The farthest hero stands on no cell: there is no distance to keep.
    ally->setPosition(Point(-5000, -5000));
    ASSERT_EQ(ally->getCurrentGrid(), nullptr);
    EXPECT_EQ(script->getFlashPosition(hero, {ally->getAttackTargetID()}),
              hero->getPositionPoint());
    // The dashing hero on no cell.
    EXPECT_EQ(script->getFlashPosition(ally, {hero->getAttackTargetID()}),
              ally->getPositionPoint());
    script->release();
}

TEST_F(WarriorSkillHeroTest, TheDashCodeMovesTheHeroThere) {
    // "1-2-7-0:40-0-0-0" round the target: the ally (2, 1) is the farthest hero, as in the
    // first dash case; the hero ends on (3, 1) after its half-second dash.
    Warrior* hero = addHero(0, 0, kCarmpTypePlayer);
    addHero(1, 0, kCarmpTypePlayer);
    Warrior* ally = addHero(2, 1, kCarmpTypePlayer);
    SkillManager::sharedDirector()->excuteReleaseSkill(skillRow(battletest::kSkillFlash), 10011,
                                                       hero->getAttackTargetID(),
                                                       ally->getAttackTargetID());
    frames(60);
    EXPECT_EQ(hero->getPositionPoint(), GridManager::sharedDirector()->getGridPosition(3, 1));
}

}  // namespace
