// The card grid's geometry, typed from its rule: cards / 4 + 1 rows (a full last row is
// followed by an empty one), row 0 145 x 165 points and the others 145 x 145, slot k of row r
// showing card r * 4 + k.
#include "screens/common/cardgrid.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace cardgridtest {
namespace {

TEST(CardGrid, RowsSizesAndPositions) {
    struct Case {
        size_t cards;
        unsigned int rows;
    } cases[] = {{0, 1}, {1, 1}, {3, 1}, {4, 2}, {7, 2}, {8, 3}, {500, 126}};
    for (const Case& c : cases) EXPECT_EQ(CardGridComponent::rowCount(c.cards), c.rows) << c.cards;
    EXPECT_EQ(CardGridComponent::rowSize(0), engine::Size(145, 165));
    EXPECT_EQ(CardGridComponent::rowSize(1), engine::Size(145, 145));
    EXPECT_EQ(CardGridComponent::rowSize(125), engine::Size(145, 145));
    EXPECT_EQ(CardGridComponent::cardIndex(0, 0), 0u);
    EXPECT_EQ(CardGridComponent::cardIndex(0, 3), 3u);
    EXPECT_EQ(CardGridComponent::cardIndex(2, 1), 9u);
    EXPECT_EQ(CardGridComponent::slotOf(nullptr, 0), nullptr);
}

}  // namespace
}  // namespace cardgridtest
