/*
 * Runs a table of line-up sizes and dead counts through headCountText and compares the text, each
 * side's size less its dead, held between 0 and INT_MAX.
 */
#include "battle/flow/headcount.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(HeadCountTest, BothSidesLeftNeverBelowZero) {
    struct Case {
        size_t own;
        int ownDead;
        size_t enemies;
        int enemyDead;
        const char* text;
    };
    // A negative dead count raises its side, so 3 with -1 gives 4; 1 less INT_MIN would be
    // 2147483649, so the expected text stops at 2147483647.
    const Case cases[] = {
        {5, 0, 5, 0, "5 /5"},  {5, 2, 3, 1, "3 /2"},
        {5, 5, 3, 3, "0 /0"},  {2, 4, 0, 1, "0 /0"},  // more dead than the line-up holds
        {3, -1, 4, 0, "4 /4"}, {size_t(1) << 40, 0, 1, INT_MIN, "2147483647 /2147483647"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(headCountText(c.own, c.ownDead, c.enemies, c.enemyDead), c.text)
            << c.own << " " << c.ownDead << " " << c.enemies << " " << c.enemyDead;
}

}  // namespace
