// Skill scripts: the registry, reading a skill row's entries, the units an entry reaches (the
// single unit, a circle, the band in front of the caster), the reach of a skill, the
// continuation timer and the script's own timers. Units are small stand-ins placed by hand;
// expected ticks come from skill_timing.py, band ends from skillscript_rect.py.
#include "battle/skills/skillscript.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "battle/map/nak_rect.h"
#include "battle/units/attacker.h"
#include "battlefield.h"
#include "config/tablerows.h"
#include "nak2000/timers/nak_timer.h"
#include "skillscript_fixture.h"

namespace {

using battletest::FakeUnit;
using engine::Point;

// A script that records what the base class hands it.
class ProbeScript : public SkillScript {
public:
    // Counts before answering, so `excuted` stays 0 when excute refuses earlier and rises even
    // when the answer is false.
    bool onExcute() override {
        ++excuted;
        return answer;
    }
    void beginSkill() override { ++begun; }
    void endSkill() override { ++ended; }
    // Keeps addresses, not copies, so a test can check that it was handed the script's own
    // entries. They are valid only while the script keeps its entry list.
    void doEffect(const SkillEffectData& data) override { applied.push_back(&data); }

    bool answer = true;
    int excuted = 0;
    int begun = 0;
    int ended = 0;
    std::vector<const SkillEffectData*> applied;
};

using ScriptRef = std::unique_ptr<ProbeScript, void (*)(ProbeScript*)>;

// Scripts are reference counted, so the deleter gives up the one reference that new creates
// instead of calling delete. No pool is involved, so reset() destroys the script at once unless
// somebody else retained it.
ScriptRef makeScript() {
    return ScriptRef(new ProbeScript(), [](ProbeScript* script) { script->release(); });
}

const Table_skillData* skillRow(int id) {
    return Table_Manager::sharedDirector()->getTable_skillData(id);
}

// Loads the skill tables for each test; initSkill and the range lookups read their rows from
// there.
class SkillScriptTest : public battletest::BattleField {
protected:
    void SetUp() override {
        BattleField::SetUp();
        battletest::loadSkillTables();
    }
};

// Absolute ids can be checked only where no script has been made before, hence a child process.
// The exit status carries the result: 0 if the ids were 1 and 2, otherwise 1.
TEST(SkillScriptDeathTest, TheFirstScriptOfTheProcessHasIdOne) {
    // Has to be set before EXPECT_EXIT, which reads the style when it starts the child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style runs this test alone in a fresh process, where no script was made.
    EXPECT_EXIT(
        {
            ScriptRef first = makeScript();
            ScriptRef second = makeScript();
            std::exit(first->getSkillScriptID() == 1 && second->getSkillScriptID() == 2 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(SkillScriptTest, ScriptsTakeConsecutiveIdsAndLeaveTheRegistryWhenFreed) {
    ScriptRef first = makeScript();
    ScriptRef second = makeScript();
    // Only the difference is checked, because earlier tests in the same process have already used
    // up ids.
    EXPECT_EQ(second->getSkillScriptID(), first->getSkillScriptID() + 1);
    // Copied while the script is alive; after reset() the id can no longer be asked for.
    const uint64_t id = first->getSkillScriptID();
    EXPECT_TRUE(SkillScript::checkSkillScript(id));
    first.reset();
    EXPECT_FALSE(SkillScript::checkSkillScript(id));
    EXPECT_TRUE(SkillScript::checkSkillScript(second->getSkillScriptID()));
    // Ids begin at 1, so 0 can stand for no script.
    EXPECT_FALSE(SkillScript::checkSkillScript(0));
}

// The script needs no units for this: initSkill works from the row alone, and a fresh script per
// case keeps one row's entries from showing up in the next.
TEST_F(SkillScriptTest, InitSkillReadsTheEntriesOfTheRowFoundAgainByItsId) {
    struct Case {
        int skill;
        size_t entries;
        std::vector<size_t> effects;  // per entry
    };
    const Case cases[] = {
        {battletest::kSkillTwoEntries, 2, {1, 1}},
        {battletest::kSkillEmptyText, 0, {}},
        {battletest::kSkillEmptyPieces, 1, {0}},
        {battletest::kSkillCodes, 1, {15}},
    };
    for (const Case& c : cases) {
        ScriptRef script = makeScript();
        script->initSkill(skillRow(c.skill), 10011);
        EXPECT_EQ(script->getSkillID(), c.skill);
        EXPECT_EQ(script->getCasterAssetsID(), 10011);
        // Stops the test on a wrong size, because the loop below indexes both lists up to the
        // expected count.
        ASSERT_EQ(script->getSkillEffectDataList().size(), c.entries) << c.skill;
        for (size_t i = 0; i < c.entries; ++i) {
            EXPECT_EQ(script->getSkillEffectDataList()[i]->getSkillEffectList().size(),
                      c.effects[i])
                << c.skill << " entry " << i;
        }
    }
    // "1-1-4-1:1-100-0-0.0-2-3-0:2-10-0-0"
    ScriptRef script = makeScript();
    script->initSkill(skillRow(battletest::kSkillTwoEntries), 1);
    // Entries keep the order of the text, so index 1 is 0-2-3-0:2-10-0-0: centre 0, range 2,
    // relation 3, then code 2 with value 10.
    const SkillEffectData& second = *script->getSkillEffectDataList()[1];
    EXPECT_EQ(second.getSkillTarget().center, 0);
    EXPECT_EQ(second.getSkillTarget().rangeID, 2);
    EXPECT_EQ(second.getSkillTarget().relation, 3);
    EXPECT_EQ(second.getSkillEffectList()[0].code, 2);
    EXPECT_EQ(second.getSkillEffectList()[0].value, 10);
}

TEST_F(SkillScriptTest, ARowThatTheTableDoesNotHoldGivesNoEntries) {
    Table_skillData loose;
    loose.skillId = battletest::kSkillWithoutRow;
    // Well-formed text, which would give one entry if it were read. The empty list below therefore
    // shows that the script goes by the table's row for this id and not by the row passed in.
    loose.effects = "1-1-4-1:1-100-0-0";
    ScriptRef script = makeScript();
    script->initSkill(&loose, 1);
    EXPECT_EQ(script->getSkillID(), battletest::kSkillWithoutRow);
    EXPECT_EQ(script->getSkillTemplate(), nullptr);
    EXPECT_TRUE(script->getSkillEffectDataList().empty());
    script->initSkill(nullptr, 1);
    EXPECT_TRUE(script->getSkillEffectDataList().empty());
}

// Both ids must belong to living units before onExcute is asked; after that its answer is what
// excute returns.
TEST_F(SkillScriptTest, ExcuteNeedsBothUnitsAndAnswersWhatOnExcuteSays) {
    auto attacker = std::make_unique<FakeUnit>(Point(100, 100), kCarmpTypePlayer);
    auto target = std::make_unique<FakeUnit>(Point(200, 100), kCarmpTypeMonster);
    auto monsterOnly = std::make_unique<battletest::FakeTarget>(Point(0, 0));
    // An id that none of the units made here has.
    const uint64_t gone = target->getAttackTargetID() + 1000;

    ScriptRef script = makeScript();
    EXPECT_FALSE(script->excute(attacker->getAttackTargetID(), gone));
    EXPECT_FALSE(script->excute(gone, target->getAttackTargetID()));
    // A target that attacks nothing cannot be the attacker.
    EXPECT_FALSE(script->excute(monsterOnly->getAttackTargetID(), target->getAttackTargetID()));
    // Still 0 after three refusals, so each was decided before the script's own code ran.
    EXPECT_EQ(script->excuted, 0);
    EXPECT_TRUE(script->excute(attacker->getAttackTargetID(), target->getAttackTargetID()));
    script->answer = false;
    EXPECT_FALSE(script->excute(attacker->getAttackTargetID(), target->getAttackTargetID()));
    // The call answered with false counts too, since it got as far as onExcute.
    EXPECT_EQ(script->excuted, 2);
    EXPECT_EQ(script->getAttacker(), attacker.get());
    EXPECT_EQ(script->getAttackTarget(), target.get());
    // Centre 0 is the attacker and 1 the target, the same numbers as the first field of an entry's
    // text; other values have no unit.
    EXPECT_EQ(script->getSkillCenterTarget(0), attacker.get());
    EXPECT_EQ(script->getSkillCenterTarget(1), target.get());
    EXPECT_EQ(script->getSkillCenterTarget(2), nullptr);
    EXPECT_EQ(script->getSkillCenterTarget(-1), nullptr);
}

// A caster, its target and a few more units on a line, for the area tests.
class SkillAreaTest : public SkillScriptTest {
protected:
    // The order in which units are made is the order in which area searches return them, so the
    // expected lists below depend on it. Add new units at the end, or the lists and the tests with
    // a limit of 1 change.
    void SetUp() override {
        SkillScriptTest::SetUp();
        caster = std::make_unique<FakeUnit>(Point(100, 100), kCarmpTypePlayer);
        ally = std::make_unique<FakeUnit>(Point(100, 200), kCarmpTypePlayer);
        target = std::make_unique<FakeUnit>(Point(400, 100), kCarmpTypeMonster);
        near = std::make_unique<FakeUnit>(Point(400, 250), kCarmpTypeMonster);    // 150 away
        beyond = std::make_unique<FakeUnit>(Point(400, 251), kCarmpTypeMonster);  // 151 away
        // 40 off the line from caster to target, so inside the band. From the target it is 150
        // across and 40 up, about 155 away, so outside the circle of 150.
        inBand = std::make_unique<FakeUnit>(Point(250, 140), kCarmpTypeMonster);
        script = makeScript();
        // Run only so that the script stores the two ids the searches use. No row is initialised,
        // because reach() builds its own target part.
        script->excute(caster->getAttackTargetID(), target->getAttackTargetID());
    }
    void TearDown() override {
        // The script goes before the units it refers to.
        script.reset();
        caster.reset();
        ally.reset();
        target.reset();
        near.reset();
        beyond.reset();
        inBand.reset();
        SkillScriptTest::TearDown();
    }
    // Asks for the units of one target part, filled in directly with the four numbers in the order
    // of the effect text. A maxCount of 0 sets no limit.
    std::vector<uint64_t> reach(int center, int range, int relation, int maxCount) {
        SkillTarget part;
        part.center = center;
        part.rangeID = range;
        part.relation = relation;
        part.maxCount = maxCount;
        return script->getSkillTargetObjectIDList(part);
    }
    uint64_t id(const std::unique_ptr<FakeUnit>& unit) const { return unit->getAttackTargetID(); }

    std::unique_ptr<FakeUnit> caster, ally, target, near, beyond, inBand;
    // A unique_ptr with a function pointer as deleter cannot be default constructed, so it starts
    // null with a deleter that does nothing; assigning makeScript() brings in the one that
    // releases.
    ScriptRef script{nullptr, [](ProbeScript*) {}};
};

TEST_F(SkillAreaTest, TheSingleShapeNamesTheAttackerOrTheTargetByRelation) {
    const uint64_t attackerID = id(caster);
    const uint64_t targetID = id(target);
    const struct {
        int relation;
        std::vector<uint64_t> ids;
    } cases[] = {{0, {}},           {1, {attackerID}}, {2, {attackerID}},
                 {3, {attackerID}}, {4, {targetID}},   {5, {targetID}},
                 {6, {}},           {7, {}},           {8, {}}};
    // Both centres give the same ids, so relation alone decides here. It also works differently
    // from an area: 7 names nobody, while in a band it takes both camps, and 2 names the attacker,
    // whom a circle leaves out.
    for (const auto& c : cases) {
        EXPECT_EQ(reach(1, battletest::kRangeSingle, c.relation, 0), c.ids) << c.relation;
        EXPECT_EQ(reach(0, battletest::kRangeSingle, c.relation, 0), c.ids) << c.relation;
    }
}

TEST_F(SkillAreaTest, TheSingleShapeTakesTheStoredIdsEvenOnceTheTargetIsGone) {
    // Saved first, because the unit is about to be destroyed and can no longer tell its id.
    const uint64_t targetID = id(target);
    target.reset();
    // Centred on the attacker the entry still names the stored target id.
    EXPECT_EQ(reach(0, battletest::kRangeSingle, 4, 0), std::vector<uint64_t>{targetID});
    // Centred on the gone target it reaches nobody.
    EXPECT_TRUE(reach(1, battletest::kRangeSingle, 4, 0).empty());
}

TEST_F(SkillAreaTest, ACircleReachesUnitsUpToItsRadiusInRegistryOrder) {
    // Radius 150 round the target (400, 100): itself and the unit 150 away, not the one 151 away.
    EXPECT_EQ(reach(1, battletest::kRangeCircle, 4, 0),
              (std::vector<uint64_t>{id(target), id(near)}));
    // The limit cuts the list after the first match in registry order; the target was made before
    // `near`.
    EXPECT_EQ(reach(1, battletest::kRangeCircle, 4, 1), (std::vector<uint64_t>{id(target)}));
    // Round the caster (100, 100): its own camp with it (3) or without it (2).
    EXPECT_EQ(reach(0, battletest::kRangeCircle, 3, 0),
              (std::vector<uint64_t>{id(caster), id(ally)}));
    // Relation 2 drops the caster although it stands at the centre, at distance 0.
    EXPECT_EQ(reach(0, battletest::kRangeCircle, 2, 0), (std::vector<uint64_t>{id(ally)}));
}

TEST_F(SkillAreaTest, ABandRunsFromTheCentreTowardsTheTarget) {
    // Range 3: 300 long, 100 wide, from the caster (100, 100) towards the target (400, 100):
    // (250, 140) lies inside, the ally 100 above the caster does not.
    EXPECT_EQ(reach(0, battletest::kRangeRect, 4, 0),
              (std::vector<uint64_t>{id(target), id(inBand)}));
    // Relation 7 takes both camps, so the caster at the very start of the band counts, as does the
    // target at its far end, exactly 300 away. The ally is missing for its position, not its camp.
    EXPECT_EQ(reach(0, battletest::kRangeRect, 7, 0),
              (std::vector<uint64_t>{id(caster), id(target), id(inBand)}));
    // The target is kept although inBand stands nearer to the caster, so the limit follows
    // registry order and not distance.
    EXPECT_EQ(reach(0, battletest::kRangeRect, 4, 1), (std::vector<uint64_t>{id(target)}));
}

TEST_F(SkillAreaTest, MissingPiecesReachNobody) {
    EXPECT_TRUE(reach(2, battletest::kRangeCircle, 4, 0).empty());        // no such centre
    EXPECT_TRUE(reach(1, battletest::kRangeMissing, 4, 0).empty());       // no range row
    EXPECT_TRUE(reach(1, battletest::kRangeUnknownShape, 4, 0).empty());  // shape 5
    // The target is still there to serve as centre 1, yet nothing is reached: without the attacker
    // even the single shape gives an empty list, unlike the case where only the target is gone.
    caster.reset();
    EXPECT_TRUE(reach(1, battletest::kRangeCircle, 4, 0).empty());  // no attacker
    EXPECT_TRUE(reach(1, battletest::kRangeSingle, 4, 0).empty());
}

TEST_F(SkillAreaTest, AttackerAndTargetLessThanOneUnitApartMakeAnEmptyBand) {
    // Half a unit off on both axes is about 0.71 away, too close to give the band a direction.
    target->moveTo(Point(100.5f, 100.5f));
    // The arguments are start, width and length, in that order.
    const nak2000::NAK_Rect band = script->getSkillRectByTargetTop(Point(100, 100), 100, 300);
    EXPECT_EQ(band.getLeftTopPoint(), Point());
    EXPECT_EQ(band.getRightBottomPoint(), Point());
    EXPECT_TRUE(reach(0, battletest::kRangeRect, 4, 0).empty());
}

// From skillscript_rect.py.
struct BandCase {
    // Attacker and target give only the direction; the band itself begins at `start`, which may be
    // either unit's place. `end` is not used when `empty` is set.
    Point attacker, target, start;
    int length;
    bool empty;
    Point end;
};
// The first row traced: the way from (100, 100) to (400, 500) is 300 by 400, so 500 long. A band
// of 300 covers 180 by 240 of it and runs from (400, 500) to (580, 740). The next three rows take
// the other diagonals, then three follow an axis, and the last has units about 0.92 apart.
const BandCase kBandCases[] = {
    {{100.0f, 100.0f}, {400.0f, 500.0f}, {400.0f, 500.0f}, 300, false, {580.0f, 740.0f}},
    {{400.0f, 500.0f}, {100.0f, 100.0f}, {100.0f, 100.0f}, 300, false, {-80.0f, -140.0f}},
    {{400.0f, 100.0f}, {100.0f, 500.0f}, {100.0f, 500.0f}, 300, false, {-80.0f, 740.0f}},
    {{100.0f, 500.0f}, {400.0f, 100.0f}, {400.0f, 100.0f}, 300, false, {580.0f, -140.0f}},
    {{100.0f, 100.0f}, {400.0f, 100.0f}, {100.0f, 100.0f}, 200, false, {300.0f, 100.0f}},
    {{400.0f, 100.0f}, {100.0f, 100.0f}, {400.0f, 100.0f}, 200, false, {200.0f, 100.0f}},
    {{100.0f, 100.0f}, {100.0f, 400.0f}, {100.0f, 100.0f}, 200, false, {100.0f, 300.0f}},
    {{100.2f, 100.7f}, {100.9f, 100.1f}, {100.0f, 100.0f}, 200, true, {0.0f, 0.0f}},
};

TEST_F(SkillAreaTest, TheBandEndsLengthAwayInTheDirectionOfTheTarget) {
    for (const BandCase& c : kBandCases) {
        // The units move after excute was called, so the band has to come from where they stand
        // now and not from their places at the start.
        caster->moveTo(c.attacker);
        target->moveTo(c.target);
        const nak2000::NAK_Rect band = script->getSkillRectByTargetTop(c.start, 50, c.length);
        // The expected corners come from NAK_Rect::create with the known end, so what is tested is
        // the end point and the width, not how corners are worked out.
        const nak2000::NAK_Rect expected = c.empty ? nak2000::NAK_Rect::create(Point(), Point(), 0)
                                                   : nak2000::NAK_Rect::create(c.start, c.end, 50);
        EXPECT_EQ(band.getLeftTopPoint(), expected.getLeftTopPoint()) << c.end.x << "," << c.end.y;
        EXPECT_EQ(band.getLeftBottomPoint(), expected.getLeftBottomPoint());
        EXPECT_EQ(band.getRightTopPoint(), expected.getRightTopPoint());
        EXPECT_EQ(band.getRightBottomPoint(), expected.getRightBottomPoint());
    }
}

// A band counts with the larger of its length and width, here 300; the single shape counts 0, as
// does a skill without entries.
TEST_F(SkillScriptTest, TheReachIsTheLargestAreaOfTheEntries) {
    const struct {
        int skill;
        int reach;
    } cases[] = {
        {battletest::kSkillTwoEntries, battletest::kRangeCircleRadius},  // single and circle
        {battletest::kSkillRectAndCircle, 300},                          // 300 x 100 band
        {battletest::kSkillEmptyText, 0},
        {battletest::kSkillSingleOnly, 0},
    };
    for (const auto& c : cases) {
        ScriptRef script = makeScript();
        // The reach can be asked for without excute, so no attacker or target is needed.
        script->initSkill(skillRow(c.skill), 1);
        EXPECT_EQ(script->getSkillTargetMaxRange(), c.reach) << c.skill;
    }
}

TEST_F(SkillScriptTest, EffectHandsEveryEntryOverInOrder) {
    ScriptRef script = makeScript();
    script->initSkill(skillRow(battletest::kSkillTwoEntries), 1);
    script->effect();
    ASSERT_EQ(script->applied.size(), 2u);
    // Compares addresses: doEffect gets the script's own entries and not copies.
    EXPECT_EQ(script->applied[0], script->getSkillEffectDataList()[0].get());
    EXPECT_EQ(script->applied[1], script->getSkillEffectDataList()[1].get());
}

// Ten twenty-fifths are 0.4 seconds, or 24 ticks at 60 a second; the end comes on update 26, so
// the exact tick is checked from both sides.
TEST_F(SkillScriptTest, TheContinuationTimerEndsTheSkillAfterItsTwentyFifths) {
    ScriptRef script = makeScript();
    script->startSkill(10);
    // beginSkill runs inside startSkill, before any tick.
    EXPECT_EQ(script->begun, 1);
    const uint64_t timerID = script->getContinueTimerID();
    nak2000::NAK_Timer* timer = nak2000::NAK_Timer::getTimerByID(timerID);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->getType(), nak2000::NAK_Timer::kBattleTimer);
    EXPECT_EQ(timer->getFrameRate(), 25);
    // A second start while it runs changes nothing.
    script->startSkill(3);
    // Had the second start taken effect, the skill would have ended on the ninth update, well
    // within the 25 ticks below.
    EXPECT_EQ(script->begun, 1);
    EXPECT_EQ(script->getContinueTimerID(), timerID);
    EXPECT_TRUE(script->isSkillRunning());
    // skill_timing.py: a continuation of 10 ends on update 26.
    ticks(25);
    EXPECT_EQ(script->ended, 0);
    ticks(1);
    EXPECT_EQ(script->ended, 1);
    EXPECT_FALSE(nak2000::NAK_Timer::checkTimer(timerID));
    EXPECT_FALSE(script->isSkillRunning());
    // Once it has ended the skill can start again.
    script->startSkill(3);
    EXPECT_EQ(script->begun, 2);
    // A new start makes a new timer, so an id saved from the earlier run no longer refers to
    // anything.
    EXPECT_NE(script->getContinueTimerID(), timerID);
    ticks(9);
    EXPECT_EQ(script->ended, 2);
}

TEST_F(SkillScriptTest, TheScriptsTimersAreStoppedBattleTimersRemovedWithIt) {
    ScriptRef script = makeScript();
    nak2000::NAK_Timer* endless = script->createSkillTimer(5, 0);
    nak2000::NAK_Timer* once = script->createSkillTimer(1, 1);
    // Ids are saved because `once` is destroyed when it ends and `endless` goes with the script;
    // only the ids can be checked afterwards.
    const uint64_t endlessID = endless->getTimerID();
    const uint64_t onceID = once->getTimerID();
    // createSkillTimer hands out a stopped timer, which the caller has to start.
    EXPECT_FALSE(endless->isStarting());
    EXPECT_EQ(endless->getType(), nak2000::NAK_Timer::kBattleTimer);
    EXPECT_EQ(endless->getRepeatCount(), 0);
    EXPECT_EQ(script->getTimerIDList(), (std::vector<uint64_t>{endlessID, onceID}));
    once->start();
    ticks(2);  // the one-shot timer has ended by itself
    EXPECT_FALSE(nak2000::NAK_Timer::checkTimer(onceID));
    // The endless timer was never started, so it is enough that a listed timer exists for the
    // script to count as running. One that is created and forgotten would keep its script from
    // being let go.
    EXPECT_TRUE(script->isSkillRunning());  // the endless one is still there
    script.reset();
    EXPECT_FALSE(nak2000::NAK_Timer::checkTimer(endlessID));
}

TEST_F(SkillScriptTest, AWatchedTimerKeepsTheScriptRunningButIsNotRemovedWithIt) {
    ScriptRef script = makeScript();
    nak2000::NAK_Timer* direct = nak2000::NAK_Timer::createBattleTimer(5, 1);
    const uint64_t directID = direct->getTimerID();
    EXPECT_FALSE(script->isSkillRunning());
    // Watching stores the id without taking the timer over. The timer has not been started, yet
    // the script counts as running from here on.
    script->watchSkillTimer(directID);
    EXPECT_TRUE(script->isSkillRunning());
    script.reset();
    EXPECT_TRUE(nak2000::NAK_Timer::checkTimer(directID));
    // The script left the timer alone, so the test removes it itself to keep it out of later
    // tests.
    nak2000::NAK_Timer::removeTimerByID(directID);
}

}  // namespace
