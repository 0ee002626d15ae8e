// The draw-order predicate against an equivalent key sort on random objects, its cases on one
// row and across rows, and the monster order by road distance.
#include "battle/units/battlesortobject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

#include "battle/map/grid.h"

namespace {

// The draw order written another way: an object of type 0 or above 4 sorts as if it stood
// half a cell higher, and wins ties against the units there; then higher y, then larger x is
// further back. (From the rule: a plain object is behind a unit exactly when its y plus half
// a cell is at least the unit's y.)
std::tuple<double, int, double> drawKey(const BattleSortObject& o, double halfCell) {
    const bool unit = o.objectType >= 1 && o.objectType <= 4;
    return {o.y + (unit ? 0.0 : halfCell), unit ? 0 : 1, o.x};
}

bool behindByKey(const BattleSortObject& a, const BattleSortObject& b, double halfCell) {
    return drawKey(a, halfCell) > drawKey(b, halfCell);
}

class BattleSortObjectTest : public ::testing::Test {
protected:
    void SetUp() override { Grid::setGridHeight(106); }
    void TearDown() override { Grid::setGridHeight(0); }
};

TEST_F(BattleSortObjectTest, ThePredicateAgreesWithTheKeySortOnRandomObjects) {
    std::mt19937 random(20261227);
    // Halves of points on a small field, so that equal rows, equal points and distances of
    // exactly half a cell (53) all occur and every value is exact in single precision.
    std::uniform_int_distribution<int> halfPoints(0, 2 * 400);
    std::uniform_int_distribution<int> column(0, 6);
    std::uniform_int_distribution<int> type(0, 6);
    for (int round = 0; round < 20; ++round) {
        std::vector<BattleSortObject> objects;
        for (int i = 0; i < 120; ++i) {
            objects.push_back(BattleSortObject{type(random), i + 1, 20.0f * column(random),
                                               halfPoints(random) / 2.0f});
        }
        for (const BattleSortObject& a : objects) {
            for (const BattleSortObject& b : objects) {
                ASSERT_EQ(sortBaseObjectLess(a, b), behindByKey(a, b, 53))
                    << "types " << a.objectType << "/" << b.objectType << " at (" << a.x << ", "
                    << a.y << ") and (" << b.x << ", " << b.y << ")";
            }
        }
        std::vector<BattleSortObject> sorted = objects;
        std::sort(sorted.begin(), sorted.end(), sortBaseObjectLess);
        for (size_t i = 1; i < sorted.size(); ++i) {
            EXPECT_GE(drawKey(sorted[i - 1], 53), drawKey(sorted[i], 53));
        }
    }
}

TEST_F(BattleSortObjectTest, RowsAndTiesFollowTheDrawOrderRules) {
    struct Case {
        const char* name;
        BattleSortObject a;
        BattleSortObject b;
        bool aBehind;
        bool bBehind;
    };
    const std::vector<Case> cases = {
        {"a decoration on a hero's row is behind although lower",
         {0, 1, 0, 60},
         {1, 2, 0, 100},
         true,
         false},
        {"the same for a type above 4", {5, 1, 0, 60}, {2, 2, 0, 100}, true, false},
        {"the row reaches exactly half a cell", {0, 1, 0, 47}, {4, 2, 0, 100}, true, false},
        {"beyond half a cell the lower decoration is in front",
         {0, 1, 0, 46.5f},
         {4, 2, 0, 100},
         false,
         true},
        {"type 3 counts as a unit", {0, 1, 0, 60}, {3, 2, 0, 100}, true, false},
        {"two heroes less than half a cell apart: the higher is behind",
         {1, 1, 0, 120},
         {1, 2, 0, 100},
         true,
         false},
        {"two decorations on one row: the higher is behind",
         {0, 1, 0, 120},
         {6, 2, 0, 100},
         true,
         false},
        {"equal y: further right is behind", {2, 1, 30, 100}, {2, 2, 10, 100}, true, false},
        {"equal points are equivalent", {1, 1, 10, 100}, {2, 2, 10, 100}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sortBaseObjectLess(c.a, c.b), c.aBehind);
        EXPECT_EQ(sortBaseObjectLess(c.b, c.a), c.bBehind);
    }
}

TEST_F(BattleSortObjectTest, TheRowFollowsTheCellHeight) {
    Grid::setGridHeight(200);
    EXPECT_TRUE(sortBaseObjectLess({0, 1, 0, 10}, {1, 2, 0, 100}));
    Grid::setGridHeight(106);
    EXPECT_FALSE(sortBaseObjectLess({0, 1, 0, 10}, {1, 2, 0, 100}));
}

TEST(MonsterSortObjectTest, MonstersSortByRoadDistanceToTheEnd) {
    std::vector<MonsterSortObject> monsters = {{1, 300.5f}, {2, 12}, {3, 99}, {4, 0}};
    std::sort(monsters.begin(), monsters.end(), sortMonsterByRaodDistanceToEnd);
    std::vector<int32_t> keys;
    for (const MonsterSortObject& m : monsters) keys.push_back(m.key);
    EXPECT_EQ(keys, (std::vector<int32_t>{4, 2, 3, 1}));
    EXPECT_FALSE(sortMonsterByRaodDistanceToEnd({1, 5}, {2, 5}));
}

}  // namespace
