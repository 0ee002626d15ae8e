// The hero skill scripts run on the test field: a fixture hero (attack 100) casts the field's
// big skill (20 + 150 % of attack on every monster within 150 of the target) on a monster of
// 1000 health, and the test records,
// update by update, when the monster loses health, when the hero's skill ends and what is
// drawn above and under the units. The expected numbers come from heroskillscripts_timing.py.
#include "battle/skills/heroskillscripts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/map/aspoint.h"
#include "battle/skills/buffmanager.h"
#include "battle/skills/skillmanager.h"
#include "battle/skills/skillscriptfactory.h"
#include "battle/units/bullet.h"
#include "battle/units/monster.h"
#include "battle/units/monstermanager.h"
#include "battle/units/scenespritemanager.h"
#include "battle/units/warrior.h"
#include "battle/units/warriormanager.h"
#include "battlefield.h"
#include "config/table_manager.h"
#include "engine/scene/node.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassets.h"
#include "skillscript_fixture.h"

namespace {

using battletest::kHeroAttack;

// The monster's health before and the cost of one landing of kSkillBig
// ("1-2-4-0:1-150-20-0": 20 and 150 % of the hero's attack). Its circle also gives the straight
// bullets their range of 150.
constexpr uint64_t kMonsterHealth = 1000;
constexpr uint64_t kHitCost = 20 + kHeroAttack * 150 / 100;

// Something drawn above ('A') or under ('U') the units, or a straight ('L') or tracking ('T')
// bullet added above them, on an update (0: while the skill starts).
struct LayerEvent {
    int update;
    char layer;
    std::string name;
    float rotation = 0;
    bool operator==(const LayerEvent& other) const {
        return update == other.update && layer == other.layer && name == other.name;
    }
};

std::ostream& operator<<(std::ostream& out, const LayerEvent& event) {
    return out << "{" << event.update << ", '" << event.layer << "', " << event.name << "}";
}

struct Expected {
    const char* name;
    std::vector<int> hits;  // empty: the bullet's flight decides (checked on its own)
    int endUpdate;
    std::vector<LayerEvent> events;
};

// Printed by heroskillscripts_timing.py.
const std::vector<Expected> kExpected = {
    {"10001_2", {35}, 26, {{14, 'A', "skill_bullet"}, {35, 'A', "explode"}}},
    {"10002_2", {0}, 126, {{0, 'A', "skill_explode"}}},
    {"10003_2", {}, 26, {{14, 'T', "skill_bullet"}}},
    {"10004_2", {30}, 26, {{14, 'A', "skill_bullet"}, {30, 'A', "skill_explode"}}},
    {"10005_2", {19}, 61, {}},
    {"10006_2", {28}, 26, {{14, 'A', "skill_bullet"}, {28, 'A', "skill_explode"}}},
    {"10007_2", {19}, 31, {{19, 'L', "skill_bullet"}, {19, 'A', "skill_explode"}}},
    {"10010_2", {33}, 11, {}},
    {"10015_2", {19}, 31, {{19, 'A', "skill_explode"}}},
    {"10017_1", {0}, 64, {{0, 'A', "skill_explode"}}},
    {"10027_2", {30}, 26, {{14, 'U', "skill_bullet"}, {30, 'A', "skill_explode"}}},
    {"10029_2", {26}, 39, {{26, 'A', "explode"}}},
    {"10033_1", {19}, 31, {{19, 'A', "explode"}}},
    {"10036_1", {0}, 376, {{0, 'A', "skill_explode"}}},
    {"10038_0", {14}, 26, {{14, 'L', "bullet"}, {14, 'A', "explode"}}},
    {"10042_1",
     {14},
     76,
     {{14, 'A', "skill_bullet"},
      {14, 'A', "skill_explode"},
      {75, 'A', "skill_bullet"},
      {135, 'A', "skill_bullet"}}},
    {"10046_1", {30}, 26, {{14, 'A', "skill_bullet"}, {30, 'A', "skill_explode"}}},
    {"10046_2", {35}, 31, {{19, 'A', "skill2_bullet"}, {35, 'A', "skill_explode"}}},
    {"10056_1", {0}, 189, {{0, 'A', "skill_explode"}}},
};

SkillScriptKind kindOf(const std::string& name) {
    static const std::vector<std::pair<std::string, SkillScriptKind>> kKinds = {
        {"10001_2", kSkillScript_WarriorSkill_10001_2},
        {"10002_2", kSkillScript_WarriorSkill_10002_2},
        {"10003_2", kSkillScript_WarriorSkill_10003_2},
        {"10004_2", kSkillScript_WarriorSkill_10004_2},
        {"10005_2", kSkillScript_WarriorSkill_10005_2},
        {"10006_2", kSkillScript_WarriorSkill_10006_2},
        {"10007_2", kSkillScript_WarriorSkill_10007_2},
        {"10010_2", kSkillScript_WarriorSkill_10010_2},
        {"10015_2", kSkillScript_WarriorSkill_10015_2},
        {"10017_1", kSkillScript_WarriorSkill_10017_1},
        {"10027_2", kSkillScript_WarriorSkill_10027_2},
        {"10029_2", kSkillScript_WarriorSkill_10029_2},
        {"10033_1", kSkillScript_WarriorSkill_10033_1},
        {"10036_1", kSkillScript_WarriorSkill_10036_1},
        {"10038_0", kSkillScript_WarriorSkill_10038_0},
        {"10042_1", kSkillScript_WarriorSkill_10042_1},
        {"10046_1", kSkillScript_WarriorSkill_10046_1},
        {"10046_2", kSkillScript_WarriorSkill_10046_2},
        {"10056_1", kSkillScript_WarriorSkill_10056_1},
    };
    for (const auto& kind : kKinds)
        if (kind.first == name) return kind.second;
    ADD_FAILURE() << "no kind " << name;
    return kSkillScriptKindCount;
}

// The angle of a projectile from `origin` to `target`, worked out in doubles: 180 less the
// direction from the target to the origin, in degrees, brought into [0, 360).
double referenceAngle(const engine::Point& origin, const engine::Point& target) {
    double angle =
        180.0 - std::atan2(double(origin.y) - target.y, double(origin.x) - target.x) * 180.0 / M_PI;
    return angle < 0 ? angle + 360 : angle;
}

class HeroSkillScriptTest : public battletest::BattleField {
protected:
    void SetUp() override {
        BattleField::SetUp();
        battletest::loadSkillTables();
        SceneSpriteManager::sharedDirector()->init(scene());
        registerHeroSkillScripts();
        hits_.clear();
        events_.clear();
        endUpdate_ = -1;
        script_ = nullptr;
        heroID_ = addHero(battletest::kHeroPlain, kCarmpTypePlayer, 2, 1);
        monsterID_ = addMonster(battletest::kMonsterPlain, 2, 3);
        ASSERT_NE(heroID_, 0u);
        ASSERT_NE(monsterID_, 0u);
    }

    void TearDown() override {
        for (engine::Ref* seen : seen_) seen->release();
        seen_.clear();
        SkillManager::sharedDirector()->removeAllSkillScript();
        SceneSpriteManager::sharedDirector()->dispose();
        BattleField::TearDown();
    }

    static const Table_skillData* row(int id) {
        return Table_Manager::getInstance()->getTable_skillData(id);
    }

    // Starts a script of `kind` through the skill manager with the hero as caster.
    bool cast(SkillScriptKind kind, int skillID = battletest::kSkillBig, uint64_t target = 0) {
        SkillScript* script = SkillScriptFactory::createSkillScript(kind);
        if (!script) return false;
        script_ = script;
        return SkillManager::sharedDirector()->excuteSkill(script, row(skillID),
                                                           hero(heroID_)->getAssetsID(), heroID_,
                                                           target ? target : monsterID_, false);
    }

    uint64_t monsterHealth(uint64_t id) const {
        Monster* monster = Monster::getMonsterByAttackTargetID(id);
        return monster ? monster->getHP() : 0;
    }

    // What appeared on the two layers since the last look.
    void look(int update) {
        scan(SceneSpriteManager::sharedDirector()->getAboveObjectContainer(), 'A', update);
        scan(SceneSpriteManager::sharedDirector()->getUnderObjectContainer(), 'U', update);
    }

    void scan(engine::Node* layer, char kind, int update) {
        if (!layer) return;
        for (engine::Node* child : layer->getChildren()) {
            if (seen_.count(child)) continue;
            child->retain();
            seen_.insert(child);
            char tag = kind;
            nak2000::NAK_Animation* animation = dynamic_cast<nak2000::NAK_Animation*>(child);
            if (auto* bullet = dynamic_cast<Bullet*>(child)) {
                tag = dynamic_cast<TrackingBullet*>(bullet) ? 'T' : 'L';
                for (engine::Node* part : bullet->getChildren())
                    if (auto* a = dynamic_cast<nak2000::NAK_Animation*>(part)) animation = a;
            }
            // Other nodes (the floating damage numbers) are not the skill's drawing.
            if (!animation && tag == kind) continue;
            std::string name = animation && animation->getAnimationAssets()
                                   ? animation->getAnimationAssets()->getName()
                                   : "?";
            events_.push_back({update, tag, name, child->getRotation()});
        }
    }

    // Runs `updates` timer updates, recording hits on the monster, the end of the hero's skill
    // and the layers after each.
    void run(int updates) {
        uint64_t health = monsterHealth(monsterID_);
        bool inSkill = hero(heroID_) && hero(heroID_)->isInSkill();
        for (int update = 1; update <= updates; ++update) {
            ticks(1);
            look(update);
            const uint64_t now = monsterHealth(monsterID_);
            if (now != health) hits_.push_back(update);
            health = now;
            const bool stillInSkill = hero(heroID_) && hero(heroID_)->isInSkill();
            if (inSkill && !stillInSkill) endUpdate_ = update;
            inSkill = stillInSkill;
        }
    }

    uint64_t heroID_ = 0;
    uint64_t monsterID_ = 0;
    SkillScript* script_ = nullptr;
    std::set<engine::Ref*> seen_;
    std::vector<LayerEvent> events_;
    std::vector<int> hits_;
    int endUpdate_ = -1;
};

TEST_F(HeroSkillScriptTest, RegistrationMakesEveryClassOfItsKind) {
    for (const Expected& expected : kExpected) {
        SkillScript* script = SkillScriptFactory::createSkillScript(kindOf(expected.name));
        ASSERT_NE(script, nullptr) << expected.name;
        EXPECT_EQ(std::string(script->getClassName()),
                  std::string("WarriorSkill_") + expected.name);
        EXPECT_NE(dynamic_cast<WarriorSkillScript*>(script), nullptr);
        script->release();
    }
    // A second registration changes nothing; keys of the table reach the classes.
    registerHeroSkillScripts();
    SkillScript* byKey = SkillScriptFactory::createSkillScript(10011, 1);
    ASSERT_NE(byKey, nullptr);
    EXPECT_STREQ(byKey->getClassName(), "WarriorSkill_10002_2");
    byKey->release();
    SkillScript* derived = SkillScriptFactory::createSkillScript(10037, 1);
    ASSERT_NE(derived, nullptr);
    EXPECT_STREQ(derived->getClassName(), "WarriorSkill_10027_2");
    EXPECT_NE(dynamic_cast<WarriorSkill_10004_2*>(derived), nullptr);
    derived->release();
}

TEST_F(HeroSkillScriptTest, EveryClassLandsItsEffectsAndDrawsOnItsOwnTiming) {
    for (const Expected& expected : kExpected) {
        SCOPED_TRACE(expected.name);
        TearDown();
        SetUp();
        ASSERT_TRUE(cast(kindOf(expected.name)));
        look(0);
        if (monsterHealth(monsterID_) != kMonsterHealth) hits_.push_back(0);
        EXPECT_TRUE(hero(heroID_)->isInSkill());
        run(400);
        EXPECT_EQ(endUpdate_, expected.endUpdate);
        if (!expected.hits.empty()) {
            EXPECT_EQ(hits_, expected.hits);
            EXPECT_EQ(events_, expected.events);
        } else {
            // The tracking bullet: shot at the attack frame, one hit after it, with
            // "skill_explode" on the target at that hit.
            ASSERT_EQ(hits_.size(), 1u);
            ASSERT_EQ(events_.size(), 2u);
            EXPECT_EQ(events_[0], expected.events[0]);
            EXPECT_GT(hits_[0], events_[0].update);
            EXPECT_EQ(events_[1], (LayerEvent{hits_[0], 'A', "skill_explode", 0}));
        }
        EXPECT_EQ(monsterHealth(monsterID_), kMonsterHealth - kHitCost * hits_.size());
    }
}

TEST_F(HeroSkillScriptTest, TheAttackFrameTimerOf10006ComesBeforeTheSkillsDuration) {
    // The timers a script made, in the order it made them: the skill's duration first, then the
    // attack frame; 10006_2 the other way round.
    for (SkillScriptKind kind :
         {kSkillScript_WarriorSkill_10004_2, kSkillScript_WarriorSkill_10006_2,
          kSkillScript_WarriorSkill_10010_2, kSkillScript_WarriorSkill_10015_2}) {
        ASSERT_TRUE(cast(kind));
        const std::vector<uint64_t>& timers = script_->getTimerIDList();
        ASSERT_EQ(timers.size(), 2u) << kind;
        EXPECT_EQ(timers[kind == kSkillScript_WarriorSkill_10006_2 ? 1 : 0],
                  script_->getContinueTimerID())
            << kind;
    }
}

TEST_F(HeroSkillScriptTest, ProjectilesTurnTowardsTheTarget) {
    for (SkillScriptKind kind :
         {kSkillScript_WarriorSkill_10001_2, kSkillScript_WarriorSkill_10006_2}) {
        TearDown();
        SetUp();
        ASSERT_TRUE(cast(kind));
        run(14);
        ASSERT_EQ(events_.size(), 1u);
        Warrior* hero = this->hero(heroID_);
        const engine::Point target =
            AttackTarget::getAttackTargetByID(monsterID_)->getPositionPoint();
        const double expected = kind == kSkillScript_WarriorSkill_10001_2
                                    ? referenceAngle(hero->getShootPoint(true), target)
                                    : referenceAngle(hero->getGravityPoint(true), target) - 90;
        EXPECT_NEAR(events_[0].rotation, expected, 1e-3);
    }
}

TEST(HeroSkillProjectileAngle, TheFourDirections) {
    struct Case {
        engine::Point target;
        float angle;
    };
    // From the origin: a target above gives 270, to the left 180, below 90. To the right the
    // direction is pi, which in single precision lies a little above the divisor 3.141592653:
    // 180 less the quotient falls just below 0 and is brought up to 360 (the same turn as 0).
    const Case cases[] = {
        {{10, 0}, 360}, {{0, 10}, 270}, {{-10, 0}, 180}, {{0, -10}, 90}, {{10, 10}, 315}};
    for (const Case& c : cases)
        EXPECT_NEAR(getHeroSkillProjectileAngle(engine::Point(0, 0), c.target), c.angle, 1e-3)
            << c.target.x << ", " << c.target.y;
}

TEST_F(HeroSkillScriptTest, AWalkingHeroAtTheAttackFrameDrawsAndAppliesNothing) {
    for (SkillScriptKind kind :
         {kSkillScript_WarriorSkill_10001_2, kSkillScript_WarriorSkill_10003_2,
          kSkillScript_WarriorSkill_10005_2, kSkillScript_WarriorSkill_10006_2,
          kSkillScript_WarriorSkill_10007_2, kSkillScript_WarriorSkill_10010_2,
          kSkillScript_WarriorSkill_10038_0}) {
        TearDown();
        SetUp();
        ASSERT_TRUE(cast(kind));
        hero(heroID_)->startMove({ASPoint(2, 1), ASPoint(1, 1)}, true);
        run(20);
        ASSERT_TRUE(hero(heroID_)->isMoving()) << kind;
        run(60);
        EXPECT_TRUE(hits_.empty()) << kind;
        EXPECT_TRUE(events_.empty()) << kind;
        EXPECT_EQ(monsterHealth(monsterID_), kMonsterHealth);
    }
}

TEST_F(HeroSkillScriptTest, StraightBulletsFlyTheSkillsReachFromTheShootingPoint) {
    for (SkillScriptKind kind :
         {kSkillScript_WarriorSkill_10007_2, kSkillScript_WarriorSkill_10038_0}) {
        TearDown();
        SetUp();
        ASSERT_TRUE(cast(kind));
        const engine::Point muzzle = hero(heroID_)->getShootPoint(true);
        LineBullet* bullet = nullptr;
        for (int update = 1; update <= 30 && !bullet; ++update) {
            ticks(1);
            for (engine::Node* node :
                 SceneSpriteManager::sharedDirector()->getAboveObjectContainer()->getChildren())
                if (auto* line = dynamic_cast<LineBullet*>(node)) bullet = line;
        }
        ASSERT_NE(bullet, nullptr) << kind;
        // Skill 9102's circle has radius 150, the reach of the skill.
        EXPECT_EQ(bullet->getRange(), float(battletest::kRangeCircleRadius)) << kind;
        EXPECT_EQ(bullet->getStartPoint().x, muzzle.x) << kind;
        EXPECT_EQ(bullet->getStartPoint().y, muzzle.y) << kind;
    }
}

TEST_F(HeroSkillScriptTest, ScriptsWithADirectTimerAreKeptUntilItFiresThenLetGo) {
    // 10010_2's skill ends on update 11 but its hit comes on update 33 from a timer it made
    // directly; 10006_2 likewise (end 26, hit 28). Other skills started meanwhile make the
    // manager let go of the scripts that have ended; these two must stay until their hits.
    for (const char* name : {"10010_2", "10006_2"}) {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        const Expected* expected = nullptr;
        for (const Expected& e : kExpected)
            if (std::string(e.name) == name) expected = &e;
        ASSERT_NE(expected, nullptr);
        const size_t before = SkillScript::getSkillScriptCount();
        ASSERT_TRUE(cast(kindOf(name)));
        const uint64_t scriptID = script_->getSkillScriptID();
        for (int update = 1; update <= 60; ++update) {
            frames(1);
            if (monsterHealth(monsterID_) != kMonsterHealth && hits_.empty())
                hits_.push_back(update);
            if (update > expected->endUpdate) {
                // A skill of the hero started now (slot 0 of the fixture hero: a normal
                // attack, no key of the table) lets go of what has ended.
                SkillManager::sharedDirector()->excuteSkill(hero(heroID_)->getAssetsID(),
                                                            row(battletest::kSkillNormal), 0,
                                                            heroID_, heroID_, false);
            }
        }
        EXPECT_EQ(hits_, expected->hits);
        // Once its timer has fired the script goes with the next start.
        EXPECT_FALSE(SkillScript::checkSkillScript(scriptID));
        SkillManager::sharedDirector()->removeAllSkillScript();
        frames(1);
        EXPECT_EQ(SkillScript::getSkillScriptCount(), before);
    }
}

TEST_F(HeroSkillScriptTest, BuffsLandWithTheHits) {
    // Skill 9510 puts every kind of buff on the units round the target, a stun (code 17) among
    // them: the monster is stunned from the update the class lands its effects on.
    for (const char* name : {"10001_2", "10002_2", "10004_2", "10010_2", "10042_1"}) {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        const Expected* expected = nullptr;
        for (const Expected& e : kExpected)
            if (std::string(e.name) == name) expected = &e;
        ASSERT_NE(expected, nullptr);
        ASSERT_TRUE(cast(kindOf(name), battletest::kSkillCodes));
        std::vector<int> stunned;
        if (BuffManager::sharedDirector()->getBuffEffectValue(monsterID_, 1) > 0)
            stunned.push_back(0);
        for (int update = 1; update <= 60 && stunned.empty(); ++update) {
            ticks(1);
            if (BuffManager::sharedDirector()->getBuffEffectValue(monsterID_, 1) > 0)
                stunned.push_back(update);
        }
        EXPECT_EQ(stunned, expected->hits);
    }
}

TEST_F(HeroSkillScriptTest, AHeroGoneBeforeTheAttackFrameLandsNothing) {
    for (const Expected& expected : kExpected) {
        if (expected.hits == std::vector<int>{0}) continue;  // immediate: landed at the start
        SCOPED_TRACE(expected.name);
        TearDown();
        SetUp();
        ASSERT_TRUE(cast(kindOf(expected.name)));
        WarriorManager::sharedDirector()->removeWarrior(heroID_);
        run(200);
        EXPECT_TRUE(hits_.empty());
        EXPECT_EQ(monsterHealth(monsterID_), kMonsterHealth);
    }
}

TEST_F(HeroSkillScriptTest, ATargetGoneBeforeTheAttackFrameGetsNoProjectile) {
    // Nothing is drawn at or towards a target that has gone, and the skill's circle round it
    // reaches nobody; only 10046_1 still makes its call, on the hero itself.
    for (const Expected& expected : kExpected) {
        if (expected.hits == std::vector<int>{0}) continue;
        SCOPED_TRACE(expected.name);
        TearDown();
        SetUp();
        ASSERT_TRUE(cast(kindOf(expected.name)));
        MonsterManager::sharedDirector()->removeMonster(monsterID_);
        run(200);
        const std::vector<LayerEvent> drawn = std::string(expected.name) == "10046_1"
                                                  ? std::vector<LayerEvent>{expected.events.front()}
                                                  : std::vector<LayerEvent>{};
        EXPECT_EQ(events_, drawn);
    }
}

TEST_F(HeroSkillScriptTest, TheTrackingBulletsHitAppliesEvenWithTheTargetGone) {
    // Skill 9105 hits every other unit within 150 of the caster for 200 % of attack; a second
    // monster stands next to the hero, the target two cells away.
    const uint64_t near = addMonster(battletest::kMonsterPlain, 2, 2);
    ASSERT_TRUE(cast(kSkillScript_WarriorSkill_10003_2, battletest::kSkillDeath));
    auto* script = dynamic_cast<WarriorSkill_10003_2*>(script_);
    ASSERT_NE(script, nullptr);
    MonsterManager::sharedDirector()->removeMonster(monsterID_);
    AttackTarget::flushPendingRemovals();
    look(0);
    script->onBulletToObject();
    look(0);
    EXPECT_EQ(monsterHealth(near), kMonsterHealth - kHeroAttack * 200 / 100);
    EXPECT_TRUE(events_.empty());  // no "skill_explode" on a target that is gone
}

TEST_F(HeroSkillScriptTest, ThreeProjectilesOneLanding) {
    ASSERT_TRUE(cast(kSkillScript_WarriorSkill_10042_1));
    run(200);
    int projectiles = 0;
    for (const LayerEvent& event : events_) projectiles += event.name == "skill_bullet";
    EXPECT_EQ(projectiles, 3);
    EXPECT_EQ(hits_.size(), 1u);
}

TEST_F(HeroSkillScriptTest, AnAttackerThatIsNoHeroStartsOnlyTheImmediateSkills) {
    // A unit that attacks but is no hero: the attack and skill starts refuse; the immediate
    // starts need no hero and apply their effects through the attacker's hurt.
    auto* caster = new battletest::FakeUnit(cellCentre(2, 1));
    const uint64_t casterID = caster->getAttackTargetID();
    for (const Expected& expected : kExpected) {
        SkillScript* script = SkillScriptFactory::createSkillScript(kindOf(expected.name));
        ASSERT_NE(script, nullptr);
        const bool immediate = expected.hits == std::vector<int>{0};
        const size_t before = caster->hurts.size();
        EXPECT_EQ(SkillManager::sharedDirector()->excuteSkill(script, row(battletest::kSkillNormal),
                                                              9001, casterID, monsterID_, false),
                  immediate)
            << expected.name;
        EXPECT_EQ(caster->hurts.size() - before, immediate ? 1u : 0u) << expected.name;
    }
    ticks(400);
    SkillManager::sharedDirector()->removeAllSkillScript();
    delete caster;
}

}  // namespace
