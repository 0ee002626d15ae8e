/*
 * Checks the table of battlefield cells, the ways to reach a cell (by column and row, by key, by
 * point), the order in which cells are sorted, and the strict reading of integers. The grid tests
 * share one GridManager and the static cell size of Grid, so the fixture resets both and builds
 * the default table of 5 columns and 9 rows before each test. Lookups return pointers into that
 * table, and most checks compare those pointers to show that different routes lead to the same
 * cell.
 */
#include "battle/map/grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Zero selects the default size. The reset is needed because static values outlast a test:
        // the cell size test, for one, ends with a height of 60.
        Grid::setGridWidth(0);
        Grid::setGridHeight(0);
        GridManager::sharedDirector()->setGridOffestY(0);
        GridManager::sharedDirector()->init(0, 0);
    }
    GridManager* grids = GridManager::sharedDirector();
};

TEST_F(GridTest, InitWithZeroCountsBuildsTheDefaultFieldInStorageOrder) {
    struct Case {
        int columns, rows, wantColumns, wantRows;
    };
    // Each zero is replaced on its own, so 6 and 0 give 6 columns with the default 9 rows.
    for (const Case& c : {Case{0, 0, 5, 9}, Case{6, 0, 6, 9}, Case{0, 3, 5, 3}, Case{2, 2, 2, 2}}) {
        grids->init(c.columns, c.rows);
        EXPECT_EQ(grids->getColNum(), c.wantColumns);
        EXPECT_EQ(grids->getRowNum(), c.wantRows);
        const std::vector<Grid*>& list = grids->getGridList();
        ASSERT_EQ(list.size(), static_cast<size_t>(c.wantColumns * c.wantRows));
        for (size_t i = 0; i < list.size(); ++i) {
            // Cells are stored row by row. With 5 columns, index 7 is column 2 of row 1.
            EXPECT_EQ(list[i]->getColIndex(), static_cast<int>(i) % c.wantColumns);
            EXPECT_EQ(list[i]->getRowIndex(), static_cast<int>(i) / c.wantColumns);
            EXPECT_EQ(list[i]->getWarriorID(), 0u);
            EXPECT_EQ(grids->getGridAt(list[i]->getColIndex(), list[i]->getRowIndex()), list[i]);
        }
    }
}

TEST_F(GridTest, CountsThatAreNegativeOrTooLargeLeaveTheTableEmpty) {
    // The fixture has just built 45 cells, so an empty list shows that refused counts also clear
    // the old table. 100000 x 100000 does not fit in a 32-bit int, so the sides have to be checked
    // before they are multiplied.
    for (const auto& counts : std::vector<std::pair<int, int>>{
             {5, -1}, {-1, 5}, {kMaxGridSide + 1, 3}, {3, kMaxGridSide + 1}, {100000, 100000}}) {
        grids->init(counts.first, counts.second);
        EXPECT_TRUE(grids->getGridList().empty());
        EXPECT_EQ(grids->getGridAt(0, 0), nullptr);
    }
    grids->init(kMaxGridSide, kMaxGridSide);
    EXPECT_EQ(grids->getGridList().size(), static_cast<size_t>(kMaxGridSide * kMaxGridSide));
}

TEST_F(GridTest, CellsOutsideTheTableAreNull) {
    // Column 5 of row 0 would be index 5 in storage, which is the real cell (0, 1), so the column
    // needs its own check.
    EXPECT_EQ(grids->getGridAt(5, 0), nullptr);
    EXPECT_EQ(grids->getGridAt(0, -1), nullptr);
    EXPECT_EQ(grids->getGridAt(-1, 0), nullptr);
    EXPECT_EQ(grids->getGridAt(0, 9), nullptr);
    EXPECT_NE(grids->getGridAt(4, 8), nullptr);
}

TEST_F(GridTest, KeysNameCellsOnlyWhenBothPartsAreWholeIntegers) {
    // Parts after the second are ignored, as in "2_3_x". "5_0" and "-1_0" are made of whole
    // integers but name cells outside the table, so they give null too.
    struct Case {
        const char* key;
        int column, row;  // -1: no cell
    };
    const Case cases[] = {
        {"", -1, -1},
        {"7", -1, -1},
        {"2_3", 2, 3},
        {"2_3_x", 2, 3},
        {"4_8", 4, 8},
        {"5_0", -1, -1},
        {"2_-3", -1, -1},
        {"-1_0", -1, -1},
        {"2a_3", -1, -1},
        {"2_ 3", -1, -1},
        {"_3", -1, -1},
        {"2_", -1, -1},
        {"99999999999_0", -1, -1},
    };
    for (const Case& c : cases) {
        const Grid* grid = grids->getGridByKey(c.key);
        if (c.column < 0) {
            EXPECT_EQ(grid, nullptr) << c.key;
        } else {
            ASSERT_NE(grid, nullptr) << c.key;
            EXPECT_EQ(grid->getColIndex(), c.column) << c.key;
            EXPECT_EQ(grid->getRowIndex(), c.row) << c.key;
            EXPECT_EQ(grid->getKey(), Grid::makeGridKey(c.column, c.row));
        }
    }
    EXPECT_EQ(Grid::makeGridKey(3, 7), "3_7");
}

TEST_F(GridTest, PositionsAndLookupsFollowTheOriginAndCellSize) {
    EXPECT_EQ(Grid::getGridWidth(), 106);
    EXPECT_EQ(grids->getGridOffestX(), 55);
    // The offset moves the field in y only. The first centre is x = 55 + 53 = 108 and y = 53 or
    // 193.
    for (int offsetY : {0, 140}) {
        grids->setGridOffestY(offsetY);
        const engine::Point centre = grids->getGridPosition(0, 0);
        EXPECT_FLOAT_EQ(centre.x, 108);
        EXPECT_FLOAT_EQ(centre.y, 53 + offsetY);
        EXPECT_EQ(grids->getGrid(55, offsetY), grids->getGridAt(0, 0));
        // A tenth left of the field, the column works out just below zero. Cutting that off
        // towards zero would wrongly give column 0, so it has to be rounded down.
        EXPECT_EQ(grids->getGrid(54.9f, offsetY), nullptr);
        // A boundary point belongs to the higher cell.
        EXPECT_EQ(grids->getGrid(55 + 106, offsetY + 106), grids->getGridAt(1, 1));
        for (const Grid* grid : grids->getGridList()) {
            const engine::Point at =
                grids->getGridPosition(grid->getColIndex(), grid->getRowIndex());
            EXPECT_EQ(grids->getGrid(at.x, at.y), grid);
            const engine::Rect bound =
                grids->getGridBound(grid->getColIndex(), grid->getRowIndex());
            EXPECT_FLOAT_EQ(bound.origin.x, at.x - 53);
            EXPECT_FLOAT_EQ(bound.size.height, 106);
        }
    }
    // Far off the field, or not a number: no cell.
    EXPECT_EQ(grids->getGrid(1e30f, 10), nullptr);
    // Floats this large do not fit an int, and converting them is undefined in C++, so the range
    // has to be checked before the conversion.
    EXPECT_EQ(grids->getGrid(10, -1e30f), nullptr);
    EXPECT_EQ(grids->getGrid(std::nanf(""), 10), nullptr);
}

TEST_F(GridTest, CellSizeZeroMeansTheDefault) {
    Grid::setGridWidth(80);
    Grid::setGridHeight(60);
    EXPECT_EQ(Grid::getGridWidth(), 80);
    EXPECT_EQ(Grid::getGridHeight(), 60);
    // Row 1 is centred at one and a half cells: 1.5 x 60 = 90, with the y offset at 0.
    EXPECT_FLOAT_EQ(grids->getGridPosition(1, 1).y, 90);
    Grid::setGridWidth(0);
    EXPECT_EQ(Grid::getGridWidth(), 106);
}

TEST_F(GridTest, SortingRunsFromTheHighestColumnAndRowDown) {
    // The column decides first and the row only breaks ties, so (1, 0) comes before (0, 5) despite
    // its lower row.
    std::vector<Grid*> list{grids->getGridAt(1, 0), grids->getGridAt(0, 5), grids->getGridAt(1, 3)};
    GridManager::sortGridList(list);
    EXPECT_EQ(list, (std::vector<Grid*>{grids->getGridAt(1, 3), grids->getGridAt(1, 0),
                                        grids->getGridAt(0, 5)}));
    // Missing cells cannot be ordered; they end up last and the cells stay sorted.
    std::vector<Grid*> withGaps{nullptr, grids->getGridAt(0, 1), nullptr, grids->getGridAt(4, 2),
                                grids->getGridAt(2, 8)};
    GridManager::sortGridList(withGaps);
    EXPECT_EQ(withGaps, (std::vector<Grid*>{grids->getGridAt(4, 2), grids->getGridAt(2, 8),
                                            grids->getGridAt(0, 1), nullptr, nullptr}));
    EXPECT_FALSE(sortGrid(nullptr, grids->getGridAt(0, 0)));
}

TEST(StrictIntTest, OnlyWholeDecimalIntegersRead) {
    int value = 0;
    EXPECT_TRUE(readStrictInt("-12", value));
    EXPECT_EQ(value, -12);
    EXPECT_TRUE(readStrictInt("2147483647", value));
    EXPECT_EQ(value, 2147483647);
    EXPECT_TRUE(readStrictInt("-2147483648", value));
    // Written as a subtraction because 2147483648 is too large for an int literal.
    EXPECT_EQ(value, -2147483647 - 1);
    for (const char* bad : {"", "-", "+1", " 1", "1 ", "1a", "2147483648", "-2147483649", "0x1"})
        EXPECT_FALSE(readStrictInt(bad, value)) << bad;
}

}  // namespace
