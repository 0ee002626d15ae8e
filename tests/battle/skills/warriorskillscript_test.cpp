// What the effect codes of a hero's skill do to the units they reach (the codes' table: the
// buff type, value and flags each gives), hits that kill, releases of follow-up skills once
// and repeated, and repeated calls. Units are stand-ins placed by hand; ticks from
// skill_timing.py.
#include "battle/skills/warriorskillscript.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/skills/skillmanager.h"
#include "battlefield.h"
#include "config/tablerows.h"
#include "nak2000/timers/nak_timer.h"
#include "skillscript_fixture.h"

namespace {

using battletest::BuffCall;
using battletest::FakeTarget;
using battletest::FakeUnit;
using battletest::HurtCall;
using engine::Point;

const Table_skillData* skillRow(int id) {
    return Table_Manager::sharedDirector()->getTable_skillData(id);
}

// Records the effect animations and the repeated calls.
class RecordingScript : public WarriorSkillScript {
public:
    void onPlaySkillEffectAnim(const Point& point) override { anims.push_back(point); }
    void onCallSkill(const Point& point) override { calls.push_back(point); }
    std::vector<Point> anims;
    std::vector<Point> calls;
};

class WarriorSkillScriptTest : public battletest::BattleField {
protected:
    void SetUp() override {
        BattleField::SetUp();
        battletest::loadSkillTables();
        SkillManager::registerSkillScriptCreators();
        caster = std::make_unique<FakeUnit>(Point(100, 100), kCarmpTypePlayer);
        target = std::make_unique<FakeUnit>(Point(400, 100), kCarmpTypeMonster);
        near = std::make_unique<FakeUnit>(Point(400, 200), kCarmpTypeMonster);
        far = std::make_unique<FakeTarget>(Point(800, 100), kCarmpTypeMonster);
    }
    void TearDown() override {
        if (script) script->release();
        script = nullptr;
        SkillManager::sharedDirector()->removeAllSkillScript();
        engine::AutoreleasePool::shared().drain();
        caster.reset();
        target.reset();
        near.reset();
        far.reset();
        BattleField::TearDown();
    }
    // A script of `skill` by the caster (assets 10011) against the target.
    RecordingScript* start(int skill) {
        if (script) script->release();
        script = new RecordingScript();
        script->initSkill(skillRow(skill), 10011);
        script->excute(caster->getAttackTargetID(), target->getAttackTargetID());
        return script;
    }

    RecordingScript* script = nullptr;
    std::unique_ptr<FakeUnit> caster, target, near;
    std::unique_ptr<FakeTarget> far;
};

TEST_F(WarriorSkillScriptTest, EveryBuffCodeGivesItsBuffToEveryUnitReached) {
    // kSkillCodes, round the target (circle of 150, everybody): the target and the unit 100
    // above it; the codes' table gives type, value and flags; durations 3 s at 60 ticks.
    start(battletest::kSkillCodes)->effect();
    const uint64_t by = caster->getAttackTargetID();
    const std::vector<BuffCall> expected = {
        {by, 180, 10011, false, 4, 11, false},   // 2: attack up
        {by, 180, 10011, false, 2, 12, false},   // 7: speed up
        {by, 180, 10011, false, 2, 13, false},   // 8: the same as 7
        {by, 180, 10011, false, 2, 14, true},    // 9: speed up, no stacking
        {by, 180, 10011, false, 1, 1, false},    // 17: stun
        {by, 180, 10011, false, 2, -16, false},  // 20: speed down
        {by, 180, 10011, false, 3, 17, false},   // 25: damage taken up
        {by, 180, 10011, false, 3, -18, false},  // 36: damage taken down
        {by, 180, 10011, false, 4, -19, false},  // 37: attack down
        {by, 180, 10011, true, 5, 20, false},    // 38: damage over time
        {by, 180, 10011, false, 6, 21, false},   // 39: counter damage
        {by, 180, 10011, false, 7, 1, false},    // 41: repulsion
        {by, 180, 10011, false, 8, 1, false},    // 400: skin
    };
    EXPECT_EQ(target->buffs, expected);
    EXPECT_EQ(near->buffs, expected);
    EXPECT_TRUE(caster->buffs.empty());  // 300 away
    EXPECT_TRUE(far->buffs.empty());
    // 16: the knock-up, once each; 99 does nothing.
    EXPECT_EQ(target->flights, 1);
    EXPECT_EQ(near->flights, 1);
    EXPECT_TRUE(target->hurts.empty());
}

TEST_F(WarriorSkillScriptTest, DamageHitsEveryUnitAndPlaysTheEffectAtItsHurtPoint) {
    // "1-2-4-0:1-100-20-0": base 20 and 100 % of attack to the caster's enemies round the target.
    start(battletest::kSkillDamage)->effect();
    const std::vector<HurtCall> expected = {{target->getAttackTargetID(), 20, 100},
                                            {near->getAttackTargetID(), 20, 100}};
    EXPECT_EQ(caster->hurts, expected);
    EXPECT_EQ(script->anims, (std::vector<Point>{Point(400, 140), Point(400, 240)}));
}

TEST_F(WarriorSkillScriptTest, AHitThatKillsStillPlaysItsEffectWhereTheUnitWasHit) {
    caster->killsOnHit = true;  // each hit takes the unit out and moves it away
    start(battletest::kSkillDamage)->effect();
    EXPECT_EQ(caster->hurts.size(), 2u);
    EXPECT_EQ(script->anims, (std::vector<Point>{Point(400, 140), Point(400, 240)}));
    EXPECT_FALSE(AttackTarget::checkAttackTarget(target->getAttackTargetID()));
    AttackTarget::flushPendingRemovals();
}

TEST_F(WarriorSkillScriptTest, UnitsGoneBeforeTheirTurnAreSkipped) {
    start(battletest::kSkillCodes);
    near.reset();
    script->effect();
    EXPECT_EQ(target->buffs.size(), 13u);
    EXPECT_EQ(target->flights, 1);
}

TEST_F(WarriorSkillScriptTest, HealAndFlashNeedAHeroAsAttacker) {
    start(battletest::kSkillHeal)->effect();
    start(battletest::kSkillFlash);
    script->effect();
    EXPECT_TRUE(caster->heals.empty());
}

TEST_F(WarriorSkillScriptTest, AReleaseOfDurationOneReleasesOnceWithoutATimer) {
    // "1-1-4-1:31-0-9521-1": skill 9521 ("1-1-4-1:2-5-0-2") on the target, once.
    start(battletest::kSkillReleaseOnce)->effect();
    EXPECT_EQ(script->getReleaseCount(), 0u);
    EXPECT_EQ(script->getTimerIDList().size(), 0u);
    EXPECT_EQ(script->getReleasePoint(), Point(400, 140));
    EXPECT_EQ(script->anims, (std::vector<Point>{Point(400, 140)}));
    const BuffCall expected{caster->getAttackTargetID(), 120, 10011, false, 4, 5, false};
    EXPECT_EQ(target->buffs, std::vector<BuffCall>{expected});
    ticks(200);
    EXPECT_EQ(target->buffs.size(), 1u);
}

TEST_F(WarriorSkillScriptTest, AReleaseOfDurationThreeRepeatsTwiceASecondApart) {
    start(battletest::kSkillReleaseThrice)->effect();
    EXPECT_EQ(script->getReleaseCount(), 1u);
    EXPECT_EQ(target->buffs.size(), 1u);
    EXPECT_TRUE(script->isSkillRunning());
    // skill_timing.py: interval 60 fires on updates 61 and 121.
    ticks(60);
    EXPECT_EQ(target->buffs.size(), 1u);
    ticks(1);
    EXPECT_EQ(target->buffs.size(), 2u);
    ticks(59);
    EXPECT_EQ(target->buffs.size(), 2u);
    ticks(1);
    EXPECT_EQ(target->buffs.size(), 3u);
    ticks(200);
    EXPECT_EQ(target->buffs.size(), 3u);
    EXPECT_FALSE(script->isSkillRunning());
    // The pair stays until the script goes.
    EXPECT_EQ(script->getReleaseCount(), 1u);
}

TEST_F(WarriorSkillScriptTest, AReleaseWhoseTargetIsGoneSkipsTheRestOfItsEntryOnly) {
    // "1-1-4-1:31-0-9521-1;2-7-0-1.0-1-1-1:2-8-0-1"
    start(battletest::kSkillReleaseThenBuff);
    target.reset();
    script->effect();
    ASSERT_EQ(caster->buffs.size(), 1u);
    EXPECT_EQ(caster->buffs[0].value, 8);
    EXPECT_TRUE(script->anims.empty());
}

TEST_F(WarriorSkillScriptTest, AReleaseOfAMissingSkillReleasesNothing) {
    const size_t scripts = SkillManager::sharedDirector()->getSkillScriptList().size();
    start(battletest::kSkillReleaseMissing)->effect();
    EXPECT_TRUE(target->buffs.empty());
    EXPECT_EQ(SkillManager::sharedDirector()->getSkillScriptList().size(), scripts);
}

TEST_F(WarriorSkillScriptTest, ASkillThatReleasesItselfStopsAtTheNestingLimit) {
    // "1-1-4-1:31-0-9525-1;2-1-0-1": every level releases the next, then buffs the target.
    // The script itself and 16 nested releases apply their buff; the 17th release is refused.
    start(battletest::kSkillReleasesItself)->effect();
    EXPECT_EQ(target->buffs.size(), 17u);
}

TEST_F(WarriorSkillScriptTest, RepeatedCallsAtOnceThenAtTheInterval) {
    start(battletest::kSkillNormal);
    // One call at once, no timer.
    script->cycleCallSkill(1, 20, Point(5, 6), false);
    EXPECT_EQ(script->calls, (std::vector<Point>{Point(5, 6)}));
    EXPECT_TRUE(script->getTimerIDList().empty());
    // Three: one at once, then (skill_timing.py) on updates 21 and 41.
    script->calls.clear();
    script->cycleCallSkill(3, 20, Point(7, 8), false);
    EXPECT_EQ(script->calls.size(), 1u);
    ticks(20);
    EXPECT_EQ(script->calls.size(), 1u);
    ticks(1);
    EXPECT_EQ(script->calls.size(), 2u);
    ticks(20);
    EXPECT_EQ(script->calls, (std::vector<Point>(3, Point(7, 8))));
    ticks(100);
    EXPECT_EQ(script->calls.size(), 3u);
    EXPECT_FALSE(script->isSkillRunning());
    // Skipping the first: all of them at the interval; a count below 1 does nothing.
    script->calls.clear();
    script->cycleCallSkill(0, 20, Point(1, 1), false);
    script->cycleCallSkill(2, 20, Point(9, 9), true);
    EXPECT_TRUE(script->calls.empty());
    ticks(41);
    EXPECT_EQ(script->calls, (std::vector<Point>(2, Point(9, 9))));
}

TEST_F(WarriorSkillScriptTest, CallsOnTheTargetOrTheAttackerUseTheirHurtPoints) {
    start(battletest::kSkillNormal);
    script->callSkillOnTarget(1, 60, false);
    script->callSkillOnAttacker(1, 60, false);
    EXPECT_EQ(script->calls, (std::vector<Point>{Point(400, 140), Point(100, 140)}));
    target.reset();
    script->callSkillOnTarget(1, 60, false);
    EXPECT_EQ(script->calls.size(), 2u);
    EXPECT_EQ(script->getCallPoint(), Point(100, 140));
}

TEST_F(WarriorSkillScriptTest, AScriptFreedWhileItsReleasesRunRemovesTheirTimer) {
    start(battletest::kSkillReleaseThrice)->effect();
    ASSERT_EQ(script->getTimerIDList().size(), 1u);
    const uint64_t timerID = script->getTimerIDList()[0];
    script->release();
    script = nullptr;
    EXPECT_FALSE(nak2000::NAK_Timer::checkTimer(timerID));
    ticks(200);
    EXPECT_EQ(target->buffs.size(), 1u);
}

}  // namespace
