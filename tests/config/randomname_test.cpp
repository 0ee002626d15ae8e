#include "config/randomname.h"

#include <gtest/gtest.h>

#include "config/table_manager.h"

TEST(RandomName, NoRowsOfAKindAddNothingAndDivideByNothing) {
    Table_Manager tables;
    RandomName names(tables);
    EXPECT_EQ(names.pick(7, 9), "");
    tables.parseTable_playername("1\t张\t");
    tables.parseTable_playername("2\t李\t");
    // Only first parts: the second random number chooses nothing.
    EXPECT_EQ(names.pick(0, 123), "张");
    EXPECT_EQ(names.pick(3, 0), "李");
}

TEST(RandomName, FirstPartOfOneRowAndSecondPartOfAnother) {
    Table_Manager tables;
    tables.parseTable_playername("1\t张\t飞");
    tables.parseTable_playername("2\t李\t白");
    tables.parseTable_playername("3\t王\t");
    RandomName names(tables);
    // A = 3, B = 2.
    EXPECT_EQ(names.pick(0, 0), "张飞");
    EXPECT_EQ(names.pick(2, 1), "王白");
    EXPECT_EQ(names.pick(4, 3), "李白");
    EXPECT_EQ(names.pick(4294967295u, 4294967295u), "张白");
}

TEST(RandomName, AMissingRowAddsNothing) {
    Table_Manager tables;
    // Two rows with a first part, but not with the ids 1 and 2.
    tables.parseTable_playername("1\t\t飞");
    tables.parseTable_playername("5\t张\t");
    tables.parseTable_playername("6\t李\t");
    RandomName names(tables);
    EXPECT_EQ(names.pick(0, 0), "飞");
    EXPECT_EQ(names.pick(1, 0), "飞");
}
