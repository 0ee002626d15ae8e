// The buff store: combined values, records of one key, buff timers (stuns shortened on
// heroes, damage over time once a second), targets that are not or no longer in the battle.
// Expected values come from buffmanager_expect.py beside this file.
#include "battle/skills/buffmanager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/skills/battlebuff.h"
#include "battle/units/attacktarget.h"
#include "battle/units/monster.h"
#include "battlefield.h"
#include "nak2000/timers/nak_timer.h"
#include "nak2000/timers/nak_timermanager.h"

namespace {

using battletest::BattleField;

// A target that notes every buff change it is told of, with the update it came in and the
// combined value of the type at that moment.
class BuffTarget : public AttackTarget {
public:
    // One notification, with fields in the order onBuffEffect fills them by brace initialisation;
    // reordering them here would shift the recorded values.
    struct Call {
        uint64_t tick;
        uint64_t casterID;
        int key;
        int type;
        int value;
    };
    void addHP(int) override {}
    engine::Point getPositionPoint() override { return engine::Point(); }
    engine::Point getHurtPoint() override { return engine::Point(); }
    // Reading the combined value from inside the callback shows which state the store is in when
    // it tells the target. When an ordinary buff ends, its record is already gone and a lone buff
    // reads 0. On the last tick of damage over time the record is still there, so its value can be
    // used for the damage.
    void onBuffEffect(uint64_t casterID, int key, int type) override {
        calls.push_back(
            {nak2000::NAK_TimerManager::getGlobleTick(), casterID, key, type,
             BuffManager::sharedDirector()->getBuffEffectValue(getAttackTargetID(), type)});
    }
    std::vector<Call> calls;
};

// The base set-up runs first because the override replaces it. Each test then drives time itself
// with ticks(), so the expected update numbers can be exact.
class BuffManagerTest : public BattleField {
protected:
    void SetUp() override {
        BattleField::SetUp();
        // Another test of the program may have put its own buff handlers in.
        BuffManager::installBuffHandlers();
    }
    BuffManager* buffs() { return BuffManager::sharedDirector(); }
    static uint64_t now() { return nak2000::NAK_TimerManager::getGlobleTick(); }
    // The timer made last (the buff just added).
    static nak2000::NAK_Timer* lastTimer() {
        // Relies on the timer list being in order of creation. The result is null when no timer
        // exists, and the pointer must not be used after its timer has ended, so tests that need
        // it later keep the timer's id instead.
        const std::vector<nak2000::NAK_Timer*> timers = nak2000::NAK_Timer::getTimerList();
        return timers.empty() ? nullptr : timers.back();
    }
    // Counts the whole timer list, not the timers of one target, so a comparison with 0 also fails
    // on a timer left over from an earlier step of the same test.
    static int timerCount() { return static_cast<int>(nak2000::NAK_Timer::getTimerList().size()); }
};

constexpr uint64_t kCaster = 424242;  // casters need not be in the battle for most buffs

// One buff of a combining case. Caster, target and type are the same for all of a case's records,
// so equal `assets` means an equal key.
struct Record {
    int assets;
    int value;
    bool noStacking;
};
// Records are added in the order listed, and that order matters: the first record of a key is the
// one that counts, and a no-stacking value is compared with the result so far.
struct CombineCase {
    const char* name;
    std::vector<Record> records;
    int expected;
};

// The expected values follow a + b - a × b ÷ 100 for stacking records, with the whole result cut
// towards zero at each step: 30 and 20 give 50 - 6 = 44, and adding 10 gives 54 - 4.4 = 49.6, so
// 49. Cutting the product alone would give 50. A no-stacking record is not added but replaces a
// smaller result: after 65, a 40 changes nothing and an 80 gives 80. A final value outside 32 bits
// is held at the limit, not wrapped.
TEST_F(BuffManagerTest, RecordsOfOneTypeCombineByKeyStackingAndLargerNoStacking) {
    // buffmanager_expect.py, COMBINE_CASES.
    const std::vector<CombineCase> cases = {
        {"two stacking", {{1, 30, false}, {2, 20, false}}, 44},
        {"two stacking reversed", {{1, 20, false}, {2, 30, false}}, 44},
        {"stacking after no-stacking", {{1, 30, true}, {2, 50, false}}, 65},
        {"smaller no-stacking leaves", {{1, 30, true}, {2, 50, false}, {3, 40, true}}, 65},
        {"larger no-stacking replaces", {{1, 30, true}, {2, 50, false}, {3, 80, true}}, 80},
        {"two slowings", {{1, -30, false}, {2, -20, false}}, -56},
        {"same key counts once", {{1, 30, false}, {1, 50, false}}, 30},
        {"three stacking", {{1, 30, false}, {2, 20, false}, {3, 10, false}}, 49},
        {"same key between others",
         {{1, 40, false}, {2, 10, false}, {1, 90, false}, {3, 25, false}},
         59},
        {"slow then haste", {{1, -50, false}, {2, 40, false}}, 10},
        {"one record", {{7, 15, true}}, 15},
        // Table values far from percents: worked in 64 bits, kept to 32.
        {"a product past 32 bits", {{1, 60, false}, {2, 100000000, false}}, 40000060},
        {"a sum past 32 bits", {{1, 2000000000, false}, {2, 2000000000, false}}, INT32_MIN},
    };
    for (const CombineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new target for each case has its own id and no records, so the buffs of the case
        // before cannot enter the sums.
        BuffTarget target;
        const uint64_t id = target.getAttackTargetID();
        for (const Record& r : c.records) {
            buffs()->addBuff(kCaster, id, 600, r.assets, false, BattleBuff::kBuffSpeed, r.value,
                             r.noStacking);
        }
        // Another type of the same target stays apart.
        buffs()->addBuff(kCaster, id, 600, 1, false, BattleBuff::kBuffAttack, 99, false);
        EXPECT_EQ(buffs()->getBuffEffectValue(id, BattleBuff::kBuffSpeed), c.expected);
        EXPECT_EQ(buffs()->getBuffEffectValue(id, BattleBuff::kBuffAttack), 99);
        EXPECT_EQ(buffs()->getBuffEffectValue(id, BattleBuff::kBuffDamageTaken), 0);
        // Records that do not affect the combined value, such as a repeated key or an outweighed
        // no-stacking one, are still stored. The extra one is the attack buff.
        EXPECT_EQ(buffs()->getBuffCount(id), c.records.size() + 1);
    }
}

// The key is assets × 100 + type, here 10004 × 100 + 3 = 1000403. Two records may share a key;
// look-up and removal by key both act on the one added first.
TEST_F(BuffManagerTest, ARecordIsKeyedByCasterAssetsAndTypeAndFoundFirstByKey) {
    BuffTarget target;
    const uint64_t id = target.getAttackTargetID();
    buffs()->addBuff(kCaster, id, 600, 10004, false, BattleBuff::kBuffDamageTaken, 25, false);
    buffs()->addBuff(kCaster, id, 600, 10004, false, BattleBuff::kBuffDamageTaken, 60, true);
    const int key = 10004 * 100 + BattleBuff::kBuffDamageTaken;
    BattleBuff* first = buffs()->getBuff(id, key);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getKey(), 1000403);
    EXPECT_EQ(first->getType(), BattleBuff::kBuffDamageTaken);
    EXPECT_EQ(first->getValue(), 25);
    EXPECT_FALSE(first->isNoStacking());
    // A neighbouring key and another target's id both give null, so callers of getBuff have to
    // check the result.
    EXPECT_EQ(buffs()->getBuff(id, key + 1), nullptr);
    EXPECT_EQ(buffs()->getBuff(id + 1000, key), nullptr);

    // Removal takes the first of the key; the other keeps its place and takes over.
    buffs()->removeBuff(id, key);
    ASSERT_NE(buffs()->getBuff(id, key), nullptr);
    EXPECT_EQ(buffs()->getBuff(id, key)->getValue(), 60);
    EXPECT_EQ(buffs()->getBuffEffectValue(id, BattleBuff::kBuffDamageTaken), 60);
    buffs()->removeBuff(id, key);
    buffs()->removeBuff(id, key);  // none left: nothing
    EXPECT_EQ(buffs()->getBuffCount(id), 0u);
    EXPECT_EQ(buffs()->getBuffEffectValue(id, BattleBuff::kBuffDamageTaken), 0);
}

// Follows one ordinary buff from start to end: addBuff notifies the target before it returns, the
// timer runs once, and its end removes the record and notifies the target a second time.
TEST_F(BuffManagerTest, ATimedBuffTellsItsTargetAtOnceAndWhenItsTimerEnds) {
    BuffTarget target;
    const uint64_t id = target.getAttackTargetID();
    const uint64_t start = now();
    buffs()->addBuff(kCaster, id, 100, 10001, false, BattleBuff::kBuffSpeed, 30, false);
    ASSERT_EQ(target.calls.size(), 1u);
    EXPECT_EQ(target.calls[0].tick, start);
    EXPECT_EQ(target.calls[0].casterID, kCaster);
    EXPECT_EQ(target.calls[0].key, 1000102);
    EXPECT_EQ(target.calls[0].type, BattleBuff::kBuffSpeed);
    EXPECT_EQ(target.calls[0].value, 30);

    nak2000::NAK_Timer* timer = lastTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->getType(), nak2000::NAK_Timer::kBattleTimer);
    EXPECT_EQ(timer->getInterval(), 100);
    EXPECT_EQ(timer->getRepeatCount(), 1);
    // The timer carries its buff as text: target id, key, type and caster id, joined by
    // underscores. This is all the completion handler gets to find the record again, so the order
    // of the fields must match what it parses.
    EXPECT_EQ(timer->getStringParam(), std::to_string(id) + "_1000102_2_424242");
    const uint64_t timerID = timer->getTimerID();  // the timer is freed when it ends

    // A timer's first update only starts its clock: it fires on update interval + 1.
    ticks(100);
    EXPECT_EQ(target.calls.size(), 1u);
    EXPECT_EQ(buffs()->getBuffCount(id), 1u);
    ticks(1);
    ASSERT_EQ(target.calls.size(), 2u);
    EXPECT_EQ(target.calls[1].tick, start + 101);
    EXPECT_EQ(target.calls[1].value, 0);  // the target reads the value without the record
    EXPECT_EQ(buffs()->getBuffCount(id), 0u);
    EXPECT_FALSE(nak2000::NAK_Timer::checkTimer(timerID));
}

// Records of a key wait behind the first. The 60-tick record is added before the 120-tick one, so
// the record at the front is also the one whose timer ends first, on update 61. Then 50 and 20
// combine to 70 - 10 = 60. The other two timers both end on update 121, which the second wait of
// 60 reaches exactly.
TEST_F(BuffManagerTest, TheSecondRecordOfAKeyTakesOverWhenTheFirstEnds) {
    BuffTarget target;
    const uint64_t id = target.getAttackTargetID();
    buffs()->addBuff(kCaster, id, 60, 10001, false, BattleBuff::kBuffSpeed, 30, false);
    buffs()->addBuff(kCaster, id, 120, 10001, false, BattleBuff::kBuffSpeed, 50, false);
    buffs()->addBuff(kCaster, id, 120, 10002, false, BattleBuff::kBuffSpeed, 20, false);
    EXPECT_EQ(buffs()->getBuffEffectValue(id, BattleBuff::kBuffSpeed), 44);  // 30 and 20
    ticks(61);
    EXPECT_EQ(buffs()->getBuffEffectValue(id, BattleBuff::kBuffSpeed), 60);  // 50 and 20
    ticks(60);
    EXPECT_EQ(buffs()->getBuffEffectValue(id, BattleBuff::kBuffSpeed), 0);
    EXPECT_EQ(buffs()->getBuffCount(id), 0u);
}

// Each earlier stun takes a fifth off the duration, cut to whole ticks at every step: 7 goes to 5,
// 4, 3, and 1000 comes down to 105 after ten steps, where a single rounding at the end would give
// 107. The result does not fall below one tick, as 1 with count 5 shows.
TEST_F(BuffManagerTest, AStunOnAHeroIsShortenedByItsStunCountAndOnOthersIsNot) {
    // buffmanager_expect.py, STUN_CASES: duration, stun count, ticks.
    struct StunCase {
        int duration;
        int count;
        int expected;
    };
    const std::vector<StunCase> cases = {{100, 0, 100}, {100, 1, 80},    {100, 2, 64}, {1, 5, 1},
                                         {7, 3, 3},     {1000, 10, 105}, {3, 1, 2}};
    for (const StunCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.duration) + " ticks, count " + std::to_string(c.count));
        const uint64_t heroID = addHero(battletest::kHeroPlain, kCarmpTypeEnemyHero, 1, 1);
        Warrior* warrior = hero(heroID);
        ASSERT_NE(warrior, nullptr);
        // Earlier long stuns bring the hero's stun count up.
        for (int guard = 0; warrior->getHaloBuffCount() < c.count && guard < 50; ++guard) {
            buffs()->addBuff(kCaster, heroID, 100000, 20000 + guard, false, BattleBuff::kBuffStun,
                             1, false);
        }
        ASSERT_EQ(warrior->getHaloBuffCount(), c.count);
        buffs()->addBuff(kCaster, heroID, c.duration, 10001, false, BattleBuff::kBuffStun, 1,
                         false);
        ASSERT_NE(lastTimer(), nullptr);
        EXPECT_EQ(lastTimer()->getInterval(), c.expected);

        // A target that is no hero keeps the full duration, whatever the hero's count is.
        BuffTarget monsterLike;
        buffs()->addBuff(kCaster, monsterLike.getAttackTargetID(), c.duration, 10001, false,
                         BattleBuff::kBuffStun, 1, false);
        EXPECT_EQ(lastTimer()->getInterval(), c.duration);
        // The next case puts a new hero on the same cell with a count of its own, so this one has
        // to be removed and the pending removal carried out first.
        WarriorManager::sharedDirector()->removeWarrior(heroID);
        AttackTarget::flushPendingRemovals();
    }
}

// With a count of 2, 100 ticks become 80 and then 64. The filler stuns last long enough to stay in
// place, but they have other keys, so the look-up below sees just the short one.
TEST_F(BuffManagerTest, AShortenedStunEndsOnItsTick) {
    const uint64_t heroID = addHero(battletest::kHeroPlain, kCarmpTypeEnemyHero, 1, 1);
    Warrior* warrior = hero(heroID);
    ASSERT_NE(warrior, nullptr);
    for (int i = 0; warrior->getHaloBuffCount() < 2 && i < 50; ++i) {
        buffs()->addBuff(kCaster, heroID, 1000, 20000 + i, false, BattleBuff::kBuffStun, 1, false);
    }
    ASSERT_EQ(warrior->getHaloBuffCount(), 2);
    buffs()->addBuff(kCaster, heroID, 100, 10001, false, BattleBuff::kBuffStun, 1, false);
    const int key = 10001 * 100 + BattleBuff::kBuffStun;
    ticks(64);
    EXPECT_NE(buffs()->getBuff(heroID, key), nullptr);
    ticks(1);  // update 65: 64 ticks after the update that started the clock
    EXPECT_EQ(buffs()->getBuff(heroID, key), nullptr);
}

// The number of ticks is the duration divided by 60 and cut, with at least one: 150 gives 2, 181
// gives 3, and both 0 and 30 give 1. The first update starts the clock, so damage falls on updates
// 61, 121 and 181.
TEST_F(BuffManagerTest, DamageOverTimeTicksOnceASecondForWholeSecondsOfItsDuration) {
    // buffmanager_expect.py, DOT_CASES: duration, ticks.
    const std::vector<std::pair<int, int>> cases = {{150, 2}, {30, 1}, {60, 1}, {0, 1}, {181, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " ticks");
        BuffTarget target;
        const uint64_t id = target.getAttackTargetID();
        const uint64_t start = now();
        buffs()->addBuff(kCaster, id, c.first, 10001, true, BattleBuff::kBuffDamageOverTime, 40,
                         false);
        EXPECT_TRUE(target.calls.empty());  // the first damage comes after one second
        ASSERT_NE(lastTimer(), nullptr);
        EXPECT_EQ(lastTimer()->getInterval(), 60);
        EXPECT_EQ(lastTimer()->getRepeatCount(), c.second);
        // Runs half a second past the last expected tick, so an extra one due soon after is not
        // mistaken for the end, and the timer has time to go.
        ticks(60 * c.second + 30);
        ASSERT_EQ(static_cast<int>(target.calls.size()), c.second);
        for (int i = 0; i < c.second; ++i) {
            EXPECT_EQ(target.calls[static_cast<size_t>(i)].tick,
                      start + 1 + 60 * static_cast<uint64_t>(i + 1));
            EXPECT_EQ(target.calls[static_cast<size_t>(i)].type, BattleBuff::kBuffDamageOverTime);
            EXPECT_EQ(target.calls[static_cast<size_t>(i)].key, 1000105);
        }
        // The record is there for every tick's damage and gone with the last one.
        EXPECT_EQ(target.calls.back().value, 40);
        EXPECT_EQ(buffs()->getBuffCount(id), 0u);
        EXPECT_EQ(timerCount(), 0);
    }
}

TEST_F(BuffManagerTest, DamageOverTimeFromAHeroHurtsAMonsterEverySecond) {
    // The hero's attack is 100 and no battle property is set: a record of 40 deals
    // 100 × 40 ÷ 100 = 40 a second, 60 while the monster takes 50 % more damage.
    const uint64_t heroID = addHero(battletest::kHeroPlain, kCarmpTypePlayer, 0, 0);
    const uint64_t monsterID = addMonster(battletest::kMonsterStill, 4, 8);
    ASSERT_NE(Monster::getMonsterByAttackTargetID(monsterID), nullptr);
    ASSERT_EQ(Monster::getMonsterByAttackTargetID(monsterID)->getHP(), 500u);
    buffs()->addBuff(heroID, monsterID, 150, battletest::kHeroPlain, true,
                     BattleBuff::kBuffDamageOverTime, 40, false);
    // Nothing is lost through update 60; the first 40 comes on update 61.
    ticks(60);
    EXPECT_EQ(Monster::getMonsterByAttackTargetID(monsterID)->getHP(), 500u);
    ticks(1);
    EXPECT_EQ(Monster::getMonsterByAttackTargetID(monsterID)->getHP(), 460u);
    // Added between the two ticks, this raises the second one, which shows that damage is worked
    // out when each tick lands and not when the buff is put on. Health goes from 460 to 400 on
    // update 121.
    buffs()->addBuff(heroID, monsterID, 6000, battletest::kHeroPlain, false,
                     BattleBuff::kBuffDamageTaken, 50, false);
    ticks(60);
    EXPECT_EQ(Monster::getMonsterByAttackTargetID(monsterID)->getHP(), 400u);
    ticks(120);  // two ticks in all
    EXPECT_EQ(Monster::getMonsterByAttackTargetID(monsterID)->getHP(), 400u);
    EXPECT_EQ(buffs()->getBuff(monsterID, BattleBuff::makeKey(battletest::kHeroPlain,
                                                              BattleBuff::kBuffDamageOverTime)),
              nullptr);
}

// Covers an ordinary buff, damage over time and target id 0. The target is checked before anything
// is stored, so no timer is left to fire for a unit that is not there.
TEST_F(BuffManagerTest, ABuffOnATargetNotInTheBattleLeavesNoRecordAndNoTimer) {
    const uint64_t unknown = 987654321;
    ASSERT_FALSE(AttackTarget::checkAttackTarget(unknown));
    buffs()->addBuff(kCaster, unknown, 100, 1, false, BattleBuff::kBuffStun, 1, false);
    buffs()->addBuff(kCaster, unknown, 100, 1, true, BattleBuff::kBuffDamageOverTime, 1, false);
    buffs()->addBuff(kCaster, 0, 100, 1, false, BattleBuff::kBuffStun, 1, false);
    EXPECT_EQ(buffs()->getBuffCount(unknown), 0u);
    EXPECT_EQ(timerCount(), 0);
}

// The unit's addBuff takes no target id, since it passes its own. The remaining arguments keep the
// store's order, and the target is notified in the same way.
TEST_F(BuffManagerTest, AUnitsOwnAddBuffReachesTheStore) {
    BuffTarget target;
    target.addBuff(kCaster, 100, 10001, false, BattleBuff::kBuffAttack, 12, false);
    EXPECT_EQ(buffs()->getBuffEffectValue(target.getAttackTargetID(), BattleBuff::kBuffAttack), 12);
    ASSERT_EQ(target.calls.size(), 1u);
}

// Deleting the target drops its records at once but leaves its timers running. They must cope with
// an id that no longer resolves when they fire, on updates 31 and 61, and then go away; 200
// updates outlast both.
TEST_F(BuffManagerTest, TimersOfATargetThatLeftChangeNothing) {
    uint64_t id = 0;
    {
        auto* target = new BuffTarget();
        id = target->getAttackTargetID();
        buffs()->addBuff(kCaster, id, 30, 10001, false, BattleBuff::kBuffStun, 1, false);
        buffs()->addBuff(kCaster, id, 100, 10001, true, BattleBuff::kBuffDamageOverTime, 5, false);
        EXPECT_EQ(buffs()->getBuffCount(id), 2u);
        delete target;  // leaves the registry, its records are dropped
    }
    EXPECT_EQ(buffs()->getBuffCount(id), 0u);
    EXPECT_EQ(timerCount(), 2);
    ticks(200);
    EXPECT_EQ(timerCount(), 0);
    EXPECT_EQ(buffs()->getBuffCount(id), 0u);
}

TEST_F(BuffManagerTest, AMalformedTimerParameterIsRefusedAndItsTimerRemoved) {
    BuffTarget target;
    buffs()->addBuff(kCaster, target.getAttackTargetID(), 600, 1, false, BattleBuff::kBuffSpeed, 10,
                     false);
    // The buff just added has already notified the target, so the list is emptied to let the check
    // after the loop catch calls made by the refused timers.
    target.calls.clear();
    // The texts include too few and too many fields, a letter for a number, a negative caster, an
    // empty field in the middle and a key too large for 32 bits.
    for (const char* text :
         {"", "1_2_3", "1_2_3_4_5", "x_2_3_4", "1_2_3_-4", "1__3_4", "1_99999999999_3_4"}) {
        SCOPED_TRACE(text);
        nak2000::NAK_Timer* timer = nak2000::NAK_Timer::createBattleTimer(1, 1);
        timer->setStringParam(text);
        // The id is read before the handler runs, because the handler removes the timer and the
        // pointer is then no longer valid.
        const uint64_t timerID = timer->getTimerID();
        buffs()->onBuffTimerComplete(timerID);
        EXPECT_FALSE(nak2000::NAK_Timer::checkTimer(timerID));
    }
    EXPECT_TRUE(target.calls.empty());
    EXPECT_EQ(buffs()->getBuffCount(target.getAttackTargetID()), 1u);
    // A parameter the store made itself reads back, negative key and type included.
    nak2000::NAK_Timer* timer = nak2000::NAK_Timer::createBattleTimer(1, 1);
    timer->setStringParam(
        BuffManager::makeTimerParam(target.getAttackTargetID(), -7, -3, 18446744073709551615ull));
    // No record has this key, yet the target is still told, with the numbers as parsed. The caster
    // is the largest unsigned 64-bit value, which a signed parse could not hold.
    buffs()->onDotBuffTimer(timer->getTimerID());
    ASSERT_EQ(target.calls.size(), 1u);
    EXPECT_EQ(target.calls[0].key, -7);
    EXPECT_EQ(target.calls[0].type, -3);
    EXPECT_EQ(target.calls[0].casterID, 18446744073709551615ull);
}

}  // namespace
