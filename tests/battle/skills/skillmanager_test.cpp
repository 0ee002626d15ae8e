// The skill manager: the script class a skill key runs, starting a script, aura and released
// skills applied at once, scripts let go once nothing of theirs runs (so that a long battle
// does not pile them up) and all of them at the battle's stop. Expected ticks from
// skill_timing.py.
#include "battle/skills/skillmanager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "battle/skills/skillscript.h"
#include "battle/skills/skillscriptfactory.h"
#include "battle/skills/warriorskillscript.h"
#include "battlefield.h"
#include "config/tablerows.h"
#include "skillscript_fixture.h"

namespace {

using battletest::FakeTarget;
using battletest::FakeUnit;
using engine::Point;

// Reads the shared table that SetUp fills through loadSkillTables, so it belongs inside test
// bodies and not in static initialisers.
const Table_skillData* skillRow(int id) {
    return Table_Manager::sharedDirector()->getTable_skillData(id);
}

// A script that runs for `duration` twenty-fifths of a second and tells when it is freed.
class TimedScript : public SkillScript {
public:
    // The script only borrows `freed`, so the bool must outlive it; null means that nobody wants
    // to be told.
    TimedScript(int duration, bool* freed) : duration_(duration), freed_(freed) {}
    ~TimedScript() override {
        // Set in the destructor, so the flag turns true when the last reference goes, not when the
        // manager drops the script from its list.
        if (freed_) *freed_ = true;
    }
    // The continuation timer starts before the answer is given, so a script that answers false
    // still has a timer running.
    bool onExcute() override {
        startSkill(duration_);
        return answer;
    }
    // Read while excuteSkill runs, so a test has to change it before handing the script over.
    bool answer = true;

private:
    int duration_;
    bool* freed_;
};

// The manager is one shared object that outlives each test, so the fixture empties it both before
// and after a test.
class SkillManagerTest : public battletest::BattleField {
protected:
    void SetUp() override {
        BattleField::SetUp();
        battletest::loadSkillTables();
        SkillManager::registerSkillScriptCreators();
        manager = SkillManager::sharedDirector();
        manager->removeAllSkillScript();
        // Removing a script may leave a reference in the autorelease pool; draining drops it here,
        // before this test counts scripts or makes units.
        engine::AutoreleasePool::shared().drain();
        caster = std::make_unique<FakeUnit>(Point(100, 100), kCarmpTypePlayer);
        target = std::make_unique<FakeUnit>(Point(200, 100), kCarmpTypeMonster);
    }
    void TearDown() override {
        // Scripts go first and the pool is drained while both units and the battlefield still
        // exist, so no script is destroyed after the things it was started with.
        manager->removeAllSkillScript();
        engine::AutoreleasePool::shared().drain();
        caster.reset();
        target.reset();
        BattleField::TearDown();
    }
    uint64_t casterID() const { return caster->getAttackTargetID(); }
    uint64_t targetID() const { return target->getAttackTargetID(); }
    const char* lastClass() const {
        // New scripts are appended, so the last element is the one just started. The empty case is
        // handled apart because back() on an empty vector is undefined.
        return manager->getSkillScriptList().empty()
                   ? ""
                   : manager->getSkillScriptList().back()->getClassName();
    }

    SkillManager* manager = nullptr;
    std::unique_ptr<FakeUnit> caster, target;
};

// The key is the assets id together with the slot. The class name need not repeat the assets id:
// 10011 in slot 1 runs WarriorSkill_10002_2, while 10012 in slot 3 is not listed and falls back to
// the normal attack.
TEST_F(SkillManagerTest, TheKeyPicksTheScriptClassAndUnlistedKeysRunTheNormalAttack) {
    const struct {
        int assets;
        int slot;
        const char* className;
    } cases[] = {
        {10011, 0, "WarriorNormalAttackSkill"},
        {10011, 1, "WarriorSkill_10002_2"},
        {10037, 1, "WarriorSkill_10027_2"},
        {10046, 10, "WarriorSkill_10046_1"},
        {10019, 2, "WarriorSkill_10003_2"},
        {10001, 0, "WarriorNormalBulletSkill"},
        {10040, 3, "WarriorNormalBulletSkill"},
        {10012, 3, "WarriorNormalAttackSkill"},
        {10011, 100, "WarriorNormalAttackSkill"},  // no key has the death slot
        {10017, 100, "WarriorNormalAttackSkill"},
        {77777, 0, "WarriorNormalAttackSkill"},  // an assets id without keys
        {77777, 1, "WarriorNormalAttackSkill"},
        {77777, 2, "WarriorNormalAttackSkill"},
    };
    for (const auto& c : cases) {
        // Each case uses the same row, so a different class can only come from the assets id and
        // slot. The scripts pile up in the list during the loop, and lastClass looks at the
        // newest.
        manager->excuteSkill(c.assets, skillRow(battletest::kSkillNormal), c.slot, casterID(),
                             targetID(), false);
        EXPECT_STREQ(lastClass(), c.className) << c.assets << "_" << c.slot;
    }
}

TEST_F(SkillManagerTest, ANullRowMakesNoScript) {
    // Other holders may have scripts alive, so the count is compared with this starting value
    // rather than with 0.
    const size_t scripts = SkillScript::getSkillScriptCount();
    EXPECT_FALSE(manager->excuteSkill(10011, nullptr, 0, casterID(), targetID(), false));
    EXPECT_FALSE(manager->excuteAuraSkill(nullptr, 10011, casterID(), casterID()));
    EXPECT_FALSE(manager->excuteReleaseSkill(nullptr, 10011, casterID(), targetID()));
    EXPECT_TRUE(manager->getSkillScriptList().empty());
    EXPECT_EQ(SkillScript::getSkillScriptCount(), scripts);
    // A literal nullptr does not convert to int, so this picks the overload taking a ready script;
    // here the row is valid and the script is what is missing.
    EXPECT_FALSE(manager->excuteSkill(nullptr, skillRow(battletest::kSkillNormal), 1, casterID(),
                                      targetID(), false));
}

TEST_F(SkillManagerTest, AStartedScriptIsSetUpExcutedAndKeptWhateverItAnswers) {
    // The test never releases its scripts: the manager takes them over, and the raw pointers stay
    // valid below because its list holds them.
    auto* script = new TimedScript(10, nullptr);
    EXPECT_TRUE(manager->excuteSkill(script, skillRow(battletest::kSkillTwoEntries), 10005,
                                     casterID(), targetID(), true));
    EXPECT_TRUE(script->getIsDeadSkill());
    EXPECT_EQ(script->getSkillID(), battletest::kSkillTwoEntries);
    EXPECT_EQ(script->getCasterAssetsID(), 10005);
    EXPECT_EQ(script->getAttackerID(), casterID());
    EXPECT_EQ(script->getTargetID(), targetID());
    // The row's text has two entries separated by a full stop, so a size of 2 shows that the
    // manager initialised the script from the row before running it.
    EXPECT_EQ(script->getSkillEffectDataList().size(), 2u);

    auto* refusing = new TimedScript(10, nullptr);
    refusing->answer = false;
    EXPECT_FALSE(manager->excuteSkill(refusing, skillRow(battletest::kSkillNormal), 1, casterID(),
                                      targetID(), false));
    // A target that is gone: excute refuses before onExcute.
    auto* late = new TimedScript(10, nullptr);
    EXPECT_FALSE(manager->excuteSkill(late, skillRow(battletest::kSkillNormal), 1, casterID(),
                                      targetID() + 1000, false));
    // Both refused scripts are in the list too, so a false answer does not hand ownership back and
    // the caller must not release them.
    ASSERT_EQ(manager->getSkillScriptList().size(), 3u);
    EXPECT_EQ(manager->getSkillScriptList()[0], script);
    EXPECT_EQ(manager->getSkillScriptList()[1], refusing);
    EXPECT_EQ(manager->getSkillScriptList()[2], late);
    // The list's reference alone keeps them once the pool has drained.
    engine::AutoreleasePool::shared().drain();
    EXPECT_EQ(script->getReferenceCount(), 1u);
}

TEST_F(SkillManagerTest, AnAuraAppliesItsEffectsOnceAndAtOnce) {
    // "0-2-3-0:2-10-0-0": attack +10 % for the caster's camp round the caster, duration 0.
    auto ally = std::make_unique<FakeUnit>(Point(150, 150), kCarmpTypePlayer);
    EXPECT_TRUE(
        manager->excuteAuraSkill(skillRow(battletest::kSkillAura), 10011, casterID(), casterID()));
    ASSERT_EQ(manager->getSkillScriptList().size(), 1u);
    EXPECT_STREQ(lastClass(), "WarriorSkillScript");
    // Caster and ally are compared with the same value, since the buff names the caster as its
    // source whoever receives it. The second 10 is the value field of 2-10-0-0, and 10011 is the
    // assets id passed in.
    const battletest::BuffCall expected{casterID(), 0, 10011, false, 4, 10, false};
    ASSERT_EQ(caster->buffs.size(), 1u);
    EXPECT_EQ(caster->buffs[0], expected);
    ASSERT_EQ(ally->buffs.size(), 1u);
    EXPECT_EQ(ally->buffs[0], expected);
    // The target stands only 100 from the caster; it is left out because relation 3 selects the
    // caster's own camp.
    EXPECT_TRUE(target->buffs.empty());
    ticks(120);
    EXPECT_EQ(caster->buffs.size(), 1u);
}

TEST_F(SkillManagerTest, AReleasedSkillWhoseTargetIsGoneStillAppliesEntriesCentredOnTheCaster) {
    // "1-1-4-1:31-0-9521-1;2-7-0-1.0-1-1-1:2-8-0-1": the first entry needs the target.
    const uint64_t gone = targetID() + 1000;
    // The answer is false because the target is missing, yet an effect was applied, so false must
    // not be read as nothing having happened.
    EXPECT_FALSE(manager->excuteReleaseSkill(skillRow(battletest::kSkillReleaseThenBuff), 10011,
                                             casterID(), gone));
    EXPECT_EQ(manager->getSkillScriptList().size(), 1u);
    ASSERT_EQ(caster->buffs.size(), 1u);
    // Value 8 belongs to the second entry, 2-8-0-1; the first entry would have given 7. Its
    // duration of 1 becomes 60 ticks, one second.
    EXPECT_EQ(caster->buffs[0].value, 8);
    EXPECT_EQ(caster->buffs[0].durationTicks, 60);
}

TEST_F(SkillManagerTest, RemoveAllSkillScriptFreesEveryScriptNobodyElseHolds) {
    // Declared before the scripts are made, because their destructors write to these flags.
    bool freedA = false, freedB = false;
    manager->excuteSkill(new TimedScript(100, &freedA), skillRow(battletest::kSkillNormal), 1,
                         casterID(), targetID(), false);
    auto* held = new TimedScript(100, &freedB);
    manager->excuteSkill(held, skillRow(battletest::kSkillNormal), 1, casterID(), targetID(),
                         false);
    held->retain();
    // Until the pool is drained its references would keep both scripts alive. Afterwards the first
    // has only the list's reference, and the held one has the list's and the test's.
    engine::AutoreleasePool::shared().drain();
    // The id is copied now because `held` dangles after the release below, while the timer still
    // has to be looked up.
    const uint64_t continuation = held->getContinueTimerID();
    manager->removeAllSkillScript();
    EXPECT_TRUE(manager->getSkillScriptList().empty());
    EXPECT_TRUE(freedA);
    EXPECT_FALSE(freedB);
    // Leaving the manager does not stop a script: its continuation timer runs on until the script
    // itself is destroyed.
    EXPECT_TRUE(nak2000::NAK_Timer::checkTimer(continuation));
    held->release();
    EXPECT_TRUE(freedB);
    EXPECT_FALSE(nak2000::NAK_Timer::checkTimer(continuation));
}

TEST_F(SkillManagerTest, AScriptIsLetGoOnceItsTimersHaveEnded) {
    bool freed = false;
    auto* script = new TimedScript(3, &freed);
    manager->excuteSkill(script, skillRow(battletest::kSkillNormal), 1, casterID(), targetID(),
                         false);
    const uint64_t id = script->getSkillScriptID();
    frames(1);
    manager->releaseEndedSkillScripts();
    // A script let go too early would die only when a frame ends, so `freed` means something only
    // after one more frame.
    frames(1);
    EXPECT_FALSE(freed);  // still running
    // skill_timing.py: a continuation of 3 ends on its ninth update.
    frames(7);
    // Updates so far are 1 + 1 + 7 = 9, so the timer has ended, but the script stays registered
    // until the manager is asked to let it go.
    EXPECT_TRUE(SkillScript::checkSkillScript(id));
    manager->releaseEndedSkillScripts();
    EXPECT_TRUE(manager->getSkillScriptList().empty());
    // Through the pool: alive until the frame ends.
    EXPECT_TRUE(SkillScript::checkSkillScript(id));
    frames(1);
    EXPECT_TRUE(freed);
    EXPECT_FALSE(SkillScript::checkSkillScript(id));
}

TEST_F(SkillManagerTest, TenMinutesOfAttacksKeepOnlyTheRunningScripts) {
    // Five casters attacking once a second with a one-second skill, for ten minutes at 60 ticks
    // a second: at most the scripts of the last two seconds are ever held.
    std::vector<std::unique_ptr<FakeUnit>> casters;
    for (int i = 0; i < 5; ++i)
        casters.push_back(std::make_unique<FakeUnit>(Point(100, 100 * i), kCarmpTypePlayer));
    const size_t before = SkillScript::getSkillScriptCount();
    size_t most = 0;
    for (int second = 0; second < 600; ++second) {
        for (auto& unit : casters) {
            // A duration of 25 twenty-fifths is one second, and 5 casters over 600 rounds start
            // 3000 scripts. The loop never calls releaseEndedSkillScripts itself, so the starts or
            // the frames have to let the ended ones go.
            manager->excuteSkill(new TimedScript(25, nullptr), skillRow(battletest::kSkillNormal),
                                 1, unit->getAttackTargetID(), targetID(), false);
        }
        // Measured right after the five starts of a round, when the list is at its longest.
        most = std::max(most, manager->getSkillScriptList().size());
        frames(60);
    }
    // Five casters times two seconds of scripts gives 10. The registry is checked as well, since a
    // script could leave the list and still be kept alive by a stray reference.
    EXPECT_LE(most, 10u);
    EXPECT_LE(SkillScript::getSkillScriptCount() - before, 10u);
}

}  // namespace
