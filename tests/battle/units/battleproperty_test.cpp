// The battle property store: sums per camp and property, absent keys reading 0, reset.
#include "battle/units/battleproperty.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Every test here works on the one shared instance, so the fixture empties it on both sides: sums
// left by an earlier test do not reach the expectations, and none are left for a later one.
class BattlePropertyTest : public ::testing::Test {
protected:
    void SetUp() override { store()->reset(); }
    void TearDown() override { store()->reset(); }
    static BattleProperty* store() { return BattleProperty::getInstance(); }
};

TEST_F(BattlePropertyTest, TheKeyIsCampUnderscoreProperty) {
    // The key carries the camp as a number, so these two strings also pin the enum values: 2 for
    // the player, 3 for the monster.
    EXPECT_EQ(BattleProperty::makeKey(kCarmpTypePlayer, 1001), "2_1001");
    EXPECT_EQ(BattleProperty::makeKey(kCarmpTypeMonster, 1003), "3_1003");
}

TEST_F(BattlePropertyTest, AbsentKeysReadZeroAndSumsRunFromZero) {
    EXPECT_EQ(store()->getPropert(kCarmpTypeMonster, 1003), 0);
    // Reducing a key that was not written before starts from 0: 0 - 10 = -10, and the 4 added next
    // gives -6.
    store()->reducePropert(kCarmpTypeMonster, 1003, 10);
    EXPECT_EQ(store()->getPropert(kCarmpTypeMonster, 1003), -10);
    store()->addPropert(kCarmpTypeMonster, 1003, 4);
    EXPECT_EQ(store()->getPropert(kCarmpTypeMonster, 1003), -6);
    // Same property number, other camp: another key.
    EXPECT_EQ(store()->getPropert(kCarmpTypePlayer, 1003), 0);
}

TEST_F(BattlePropertyTest, EveryPropertyOfTheRuneTowerKeepsItsOwnSum) {
    const struct {
        CarmpType camp;
        int property;
        int32_t first;
        int32_t second;
    } rows[] = {
        {kCarmpTypePlayer, BattleProperty::kAttackAdd, 15, 5},
        {kCarmpTypePlayer, BattleProperty::kSkillRateAdd, 3, 2},
        {kCarmpTypeMonster, BattleProperty::kMonsterHPRate, -20, -10},
        {kCarmpTypePlayer, BattleProperty::kMoveNumAdd, 2, 1},
        {kCarmpTypePlayer, BattleProperty::kLifeAdd, 1, 1},
    };
    // Both amounts of every row go in before anything is read, so two properties that shared a key
    // would spoil each other's sum; attack must read 15 + 5 = 20, the monster rate -20 - 10 = -30.
    for (const auto& row : rows) {
        store()->addPropert(row.camp, row.property, row.first);
        store()->addPropert(row.camp, row.property, row.second);
    }
    for (const auto& row : rows) {
        EXPECT_EQ(store()->getPropert(row.camp, row.property), row.first + row.second)
            << row.property;
    }
    store()->reset();
    for (const auto& row : rows) EXPECT_EQ(store()->getPropert(row.camp, row.property), 0);
}

TEST_F(BattlePropertyTest, ASumStopsAtTheEndsOfThe32BitRangeInsteadOfWrapping) {
    const int32_t max = std::numeric_limits<int32_t>::max();
    const int32_t min = std::numeric_limits<int32_t>::min();
    store()->addPropert(kCarmpTypePlayer, 1001, max);
    store()->addPropert(kCarmpTypePlayer, 1001, 1);
    EXPECT_EQ(store()->getPropert(kCarmpTypePlayer, 1001), max);
    // 0 - min is 2147483648, one more than max, so the stored sum must be max and not wrap back to
    // min.
    store()->reducePropert(kCarmpTypeMonster, 1003, min);  // - min does not fit either
    EXPECT_EQ(store()->getPropert(kCarmpTypeMonster, 1003), max);
    // 0 + min still fits exactly; only the reduction by 1 that follows would leave the range.
    store()->addPropert(kCarmpTypePlayer, 1004, min);
    store()->reducePropert(kCarmpTypePlayer, 1004, 1);
    EXPECT_EQ(store()->getPropert(kCarmpTypePlayer, 1004), min);
}

}  // namespace
