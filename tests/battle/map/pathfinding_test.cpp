// The path finders against a breadth-first search written here, on random fields, plus the
// fixed cases whose exact cells the finders' ordering decides.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "battle/map/astarpathfinder.h"
#include "battle/map/grid.h"
#include "battle/map/nak_roadgridfinder.h"

namespace {

// A field of closed and open cells.
struct Cells {
    // Every cell starts open, since the vector fills with zeros. Cells are stored row by row at c
    // + r * columns, so (2, 1) in a field 5 columns wide is entry 7.
    Cells(int columns_, int rows_) : columns(columns_), rows(rows_), closed(columns_ * rows_) {}
    bool inside(int c, int r) const { return c >= 0 && r >= 0 && c < columns && r < rows; }
    // A cell outside the field counts as not closed here, so a caller that must stay inside has to
    // ask inside() as well, as bfs does.
    bool isClosed(int c, int r) const { return inside(c, r) && closed[c + r * columns]; }

    int columns;
    int rows;
    // char and not bool, because a vector<bool> has no real elements to bind the char& in
    // randomCells to.
    std::vector<char> closed;
};

// Answers the finders' block questions about its cells. It closes nothing outside the field
// unless asked to, so that the finders' own bound is what keeps them inside.
class Field : public engine::Ref {
public:
    Field(int columns_, int rows_) : cells(columns_, rows_) {}
    explicit Field(const Cells& cells_) : cells(cells_) {}

    // Counts each question, those about cells outside included, so a test can put a ceiling on how
    // much a search asks.
    bool blocks(int c, int r) {
        ++questions;
        if (!cells.inside(c, r)) return closeOutside;
        return cells.closed[c + r * cells.columns];
    }

    Cells cells;
    bool closeOutside = false;
    long questions = 0;
};

// The cast turns a member of Field into the finders' handler type. The result may only be called
// on a Field, so each setBlockHandler call here passes one along with it.
SEL_GridBlockHandler fieldHandler() {
    return static_cast<SEL_GridBlockHandler>(&Field::blocks);
}

// Shortest step counts from `from` over open cells; -1 where unreachable.
std::vector<int> bfs(const Cells& field, int fromC, int fromR) {
    // -1 has two uses: during the search it marks a cell not yet visited, and afterwards one that
    // cannot be reached.
    std::vector<int> distance(field.columns * field.rows, -1);
    std::deque<std::pair<int, int>> queue{{fromC, fromR}};
    // The start is entered without asking whether it is closed, so the caller must give an open
    // cell inside the field.
    distance[fromC + fromR * field.columns] = 0;
    while (!queue.empty()) {
        // The pair is copied out, because pop_front destroys the element that a reference would
        // point to.
        const auto [c, r] = queue.front();
        queue.pop_front();
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& step : steps) {
            const int nc = c + step[0];
            const int nr = r + step[1];
            if (!field.inside(nc, nr) || field.isClosed(nc, nr)) continue;
            int& d = distance[nc + nr * field.columns];
            // The queue hands out cells in order of distance, so the first visit to a cell already
            // has its smallest count and later ones are dropped.
            if (d >= 0) continue;
            d = distance[c + r * field.columns] + 1;
            queue.push_back({nc, nr});
        }
    }
    return distance;
}

// Sides run from 1 to 12, so single cells and one-cell-wide strips occur too. About three cells in
// ten are closed, which leaves both reachable and walled-off goals.
Cells randomCells(std::mt19937& random) {
    std::uniform_int_distribution<int> side(1, 12);
    Cells field(side(random), side(random));
    std::bernoulli_distribution closedCell(0.3);
    for (char& cell : field.closed) cell = closedCell(random);
    return field;
}

// A random field with a random open start cell and a random goal cell.
struct RandomCase {
    // The field has to be drawn first, since the ranges for the start and goal come from its size.
    explicit RandomCase(std::mt19937& random) : cells(randomCells(random)) {
        std::uniform_int_distribution<int> column(0, cells.columns - 1);
        std::uniform_int_distribution<int> row(0, cells.rows - 1);
        sc = column(random);
        sr = row(random);
        dc = column(random);
        dr = row(random);
        // Only the start is forced open. The goal may be closed or be the start itself, and the
        // tests rely on meeting both cases.
        cells.closed[sc + sr * cells.columns] = 0;
    }
    Cells cells;
    int sc, sr, dc, dr;
};

// The breadth-first distance decides what each round expects: whether there is a road at all and
// how many cells it has. Several roads can be equally short, so the cells are checked for being a
// legal walk and not against one fixed road. The seed is fixed, so a failing round number can be
// run again.
TEST(AStarPathFinderTest, RoadsOnRandomFieldsAreShortestValidAndExistExactlyWhenReachable) {
    std::mt19937 random(20261227);
    for (int round = 0; round < 400; ++round) {
        const RandomCase drawn(random);
        const Cells& cells = drawn.cells;
        const int sc = drawn.sc, sr = drawn.sr, dc = drawn.dc, dr = drawn.dr;
        const std::vector<int> distance = bfs(cells, sc, sr);
        Field field(cells);
        // In odd rounds the handler calls everything outside open, so only the size given to
        // setGridSize holds the search in. In even rounds the handler closes the outside as well.
        field.closeOutside = round % 2 == 0;
        // -1 for a closed or cut-off goal, 0 when the goal is the start, otherwise the number of
        // steps.
        const int want = distance[dc + dr * cells.columns];

        AStarPathFinder finder;
        finder.setGridSize(cells.columns, cells.rows);
        finder.setBlockHandler(&field, fieldHandler());
        const bool found = finder.find(sc, sr, dc, dr);
        // The list begins with a stray cell, so the checks below also show that getPathList
        // replaces what was there, even when there is no road.
        std::vector<ASPoint> path{ASPoint(9, 9)};
        finder.getPathList(path);
        const bool reachable = want > 0;  // the start itself gives no road
        ASSERT_EQ(found, reachable) << "round " << round;
        if (!reachable) {
            EXPECT_TRUE(path.empty());
            continue;
        }
        // The path holds both end cells, so 3 steps make 4 cells. This has to be an ASSERT,
        // because front() and back() below need a path that is not empty.
        ASSERT_EQ(path.size(), static_cast<size_t>(want + 1)) << "round " << round;
        EXPECT_EQ(path.front(), ASPoint(sc, sr));
        EXPECT_EQ(path.back(), ASPoint(dc, dr));
        for (size_t i = 1; i < path.size(); ++i) {
            // The sum of both differences is 1 only for a step to a side neighbour; a diagonal
            // gives 2 and a repeated cell gives 0.
            EXPECT_EQ(std::abs(path[i].x - path[i - 1].x) + std::abs(path[i].y - path[i - 1].y), 1);
            EXPECT_TRUE(cells.inside(path[i].x, path[i].y));
            EXPECT_FALSE(cells.isClosed(path[i].x, path[i].y));
        }
        EXPECT_EQ(finder.PopNextNode(), ASPoint(-1, -1));  // getPathList took the whole path
    }
}

TEST(AStarPathFinderTest, OnAnOpenThreeByThreeFieldTheRoadHasFiveCells) {
    Field field(3, 3);
    field.closeOutside = true;
    AStarPathFinder finder;
    finder.setGridSize(3, 3);
    finder.setBlockHandler(&field, fieldHandler());
    ASSERT_TRUE(finder.find(0, 0, 2, 2));
    EXPECT_EQ(finder.GetDestPosition(), ASPoint(2, 2));
    // GetNextNode only looks: the PopNextNode after it still returns the same cell.
    EXPECT_EQ(finder.GetNextNode(), ASPoint(0, 0));
    EXPECT_EQ(finder.PopNextNode(), ASPoint(0, 0));
    std::vector<ASPoint> path;
    finder.getPathList(path);
    // The shortest road takes 4 steps and so has 5 cells. The start was popped above, which leaves
    // 4 for getPathList.
    ASSERT_EQ(path.size(), 4u);
    EXPECT_EQ(path.back(), ASPoint(2, 2));
    // Once the path has been taken there is no last cell to report, and the destination reads as
    // (0, 0).
    EXPECT_EQ(finder.GetDestPosition(), ASPoint(0, 0));
}

TEST(AStarPathFinderTest, ClosedDestinationOrTheStartItselfGivesNoRoad) {
    AStarPathFinder finder;
    finder.setGridSize(5, 9);
    // The finder has no handler here, so this key, column first and then row, is all that closes
    // the goal.
    finder.addBlackGridKey("2_2");
    EXPECT_FALSE(finder.find(0, 0, 2, 2));
    EXPECT_FALSE(finder.find(1, 1, 1, 1));
    std::vector<ASPoint> path;
    finder.getPathList(path);
    EXPECT_TRUE(path.empty());
    EXPECT_EQ(finder.PopNextNode(), ASPoint(-1, -1));
    // An empty path answers differently by method: (0, 0) for the destination but (-1, -1) for the
    // next node. (0, 0) is also a real cell, so it cannot serve as a sign that there is no road.
    EXPECT_EQ(finder.GetDestPosition(), ASPoint(0, 0));
}

TEST(AStarPathFinderTest, KeyListsComeBeforeTheHandlerAndTheBlackListWins) {
    Field field(4, 4);
    // Entry 1 + 1 * 4 = 5 is cell (1, 1), the one cell that the handler calls closed.
    field.cells.closed[1 + 1 * 4] = 1;
    AStarPathFinder finder;
    finder.setBlockHandler(&field, fieldHandler());
    EXPECT_TRUE(finder.isBlock(1, 1));
    finder.addNotBlackGridKey("1_1");
    // The handler still calls (1, 1) closed, but the key in the open list is looked at first and
    // settles it.
    EXPECT_FALSE(finder.isBlock(1, 1));
    finder.addBlackGridKey("2_2");
    finder.addNotBlackGridKey("2_2");
    EXPECT_TRUE(finder.isBlock(2, 2));
    // In neither list, so the handler's answer counts.
    EXPECT_FALSE(finder.isBlock(3, 3));
    AStarPathFinder bare;
    // With no keys and no handler nothing is blocked, not even a negative column. isBlock does not
    // keep the bound, so the search has to.
    EXPECT_FALSE(bare.isBlock(-5, 100));
}

TEST(AStarPathFinderTest, AWalledGoalEndsTheSearchWithoutAHandler) {
    // Nothing but black keys around the goal: the search must stop at the field's edge.
    AStarPathFinder finder;
    finder.setGridSize(6, 6);
    // These are the four side neighbours of (3, 3). The goal itself stays open, so the search
    // cannot refuse it at once and has to run out of cells first.
    for (const char* key : {"3_2", "3_4", "2_3", "4_3"}) finder.addBlackGridKey(key);
    EXPECT_FALSE(finder.find(0, 0, 3, 3));
    // A destination outside the field is refused at once.
    EXPECT_FALSE(finder.find(0, 0, 6, 0));
    EXPECT_FALSE(finder.find(0, 0, 0, 1000000));
    // The same finder succeeds after three failures, so a failed search leaves nothing behind that
    // spoils the next one.
    EXPECT_TRUE(finder.find(0, 0, 5, 5));
}

TEST(AStarPathFinderTest, TheBoundComesFromTheCurrentGrid) {
    // No setGridSize here, so the bound is the shared grid's 3 columns by 2 rows: (2, 1) is its
    // last cell and column 3 is just past it.
    GridManager::sharedDirector()->init(3, 2);
    AStarPathFinder finder;
    EXPECT_TRUE(finder.find(0, 0, 2, 1));
    EXPECT_FALSE(finder.find(0, 0, 3, 0));
    // The grid is shared by the whole process, so it is emptied again before other tests use it.
    GridManager::sharedDirector()->init(0, 0);
}

TEST(AStarPathFinderTest, TheHandlerIsNeverAskedAboutCellsOutsideTheField) {
    Field field(5, 9);
    field.closeOutside = false;
    AStarPathFinder finder;
    finder.setGridSize(5, 9);
    finder.setBlockHandler(&field, fieldHandler());
    // Column 2 is closed in all 9 rows, so the goal in column 4 could only be reached by going
    // round outside the field.
    for (int r = 0; r < 9; ++r) field.cells.closed[2 + r * 5] = 1;  // a wall across the field
    EXPECT_FALSE(finder.find(0, 0, 4, 0));
    // One question for each of the four sides of 45 cells, and one more, makes 181. A search that
    // wandered over the open outside would ask far more.
    EXPECT_LE(field.questions, 5 * 9 * 4 + 1);
}

TEST(ASListTest, EqualKeysComeOutLastPushedFirst) {
    ASList list;
    const double keys[] = {3, 1, 2, 1, 3, 1};
    std::vector<ASNode*> nodes;
    for (int i = 0; i < 6; ++i) {
        nodes.push_back(new ASNode);
        nodes.back()->x = i;
        nodes.back()->f = keys[i];
        list.Push(nodes.back());
    }
    // f 1: pushed as 1, 3, 5, so out 5, 3, 1; then f 2: 2; then f 3: 4, 0.
    std::vector<int> order;
    // Pop returns null once the list is empty, which ends the loop. The popped node belongs to the
    // caller, who deletes it.
    while (ASNode* node = list.Pop()) {
        order.push_back(node->x);
        delete node;
    }
    EXPECT_EQ(order, (std::vector<int>{5, 3, 1, 2, 4, 0}));
    EXPECT_TRUE(list.IsEmpty());
}

TEST(ASListTest, ResortMovesANodeAheadOfItsNewEquals) {
    ASList list;
    for (int i = 0; i < 3; ++i) {
        auto* node = new ASNode;
        node->x = i;
        node->f = 5;
        list.Push(node);
    }
    // Order 2, 1, 0; 0 re-sorted with the same key goes first.
    list.Resort(0, 0);
    ASNode* first = list.Pop();
    EXPECT_EQ(first->x, 0);
    delete first;
    EXPECT_NE(list.Exists(1, 0), nullptr);
    EXPECT_EQ(list.Exists(7, 0), nullptr);
    // Remove hands the node over just as Pop does, so it is deleted here; a cell that is not in
    // the list gives null.
    ASNode* removed = list.Remove(1, 0);
    ASSERT_NE(removed, nullptr);
    delete removed;
    EXPECT_EQ(list.Remove(1, 0), nullptr);
    // Node 2 is still in the list at this point, so Clear has something to empty.
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.Pop(), nullptr);
}

// The open list's rule spelt out on a plain vector: a push goes before the first entry whose
// f is equal or greater; the first entry pops.
struct SortedReference {
    // The comparison is strict, so the new entry stops ahead of its equals: pushing 3 into 1, 3, 3
    // puts it second.
    void push(int id, double f) {
        auto at = entries.begin();
        while (at != entries.end() && at->second < f) ++at;
        entries.insert(at, {id, f});
    }
    std::vector<std::pair<int, double>> entries;
};

// The list and the plain vector get the same operations, and each pop compares the two. Half of
// the draws push, two in ten pop, two in ten re-sort and one in ten removes; an empty list always
// gets a push.
TEST(ASListTest, RandomPushesPopsResortsAndRemovalsKeepTheOrderOfThePlainRule) {
    std::mt19937 random(1228);
    // Only eight different keys, so equal ones are frequent and the order among them is tested
    // again and again.
    std::uniform_int_distribution<int> key(0, 7);
    std::uniform_int_distribution<int> action(0, 9);
    for (int round = 0; round < 200; ++round) {
        ASList list;
        SortedReference reference;
        // Each node gets its own number within a round, so x alone tells which node came out.
        int nextID = 0;
        for (int step = 0; step < 120; ++step) {
            const int what = action(random);
            if (what < 5 || reference.entries.empty()) {
                auto* node = new ASNode;
                node->x = nextID++;
                node->f = key(random);
                reference.push(node->x, node->f);
                list.Push(node);
            } else if (what < 7) {
                ASNode* node = list.Pop();
                ASSERT_NE(node, nullptr);
                EXPECT_EQ(node->x, reference.entries.front().first) << "round " << round;
                reference.entries.erase(reference.entries.begin());
                delete node;
            } else {
                // An entry anywhere in the list: its f changes, then it is re-sorted or taken.
                std::uniform_int_distribution<size_t> pick(0, reference.entries.size() - 1);
                const size_t at = pick(random);
                const int id = reference.entries[at].first;
                // The entry leaves the reference in both cases. For a re-sort it is pushed again
                // with its new key, because Resort must act like a removal followed by a push.
                reference.entries.erase(reference.entries.begin() + at);
                ASList::Element* element = list.Exists(id, 0);
                ASSERT_NE(element, nullptr);
                if (what < 9) {
                    // The key changes while the node is still linked in its old place; the list is
                    // in order again only after Resort.
                    element->node->f = key(random);
                    reference.push(id, element->node->f);
                    list.Resort(id, 0);
                } else {
                    delete list.Remove(id, 0);
                }
            }
        }
        // Whatever is left must come out in the reference's order, which also frees the remaining
        // nodes.
        for (const auto& [id, f] : reference.entries) {
            ASNode* node = list.Pop();
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->x, id) << "round " << round;
            EXPECT_EQ(node->f, f);
            delete node;
        }
        EXPECT_TRUE(list.IsEmpty());
    }
}

TEST(AStarPathFinderTest, KeysNameACellOnlyByItsExactText) {
    struct Case {
        const char* key;
        int column, row;
        bool blocked;
    };
    // Only the plain text of a column and row names a cell. A leading zero, a plus sign, a space
    // or a third part makes a key that matches nothing, although a lenient number reader would
    // take "01_2" for (1, 2).
    const Case cases[] = {
        {"1_2", 1, 2, true},   {"-1_2", -1, 2, true}, {"3_-4", 3, -4, true},
        {"01_2", 1, 2, false}, {"1_02", 1, 2, false}, {"+1_2", 1, 2, false},
        {" 1_2", 1, 2, false}, {"1_2 ", 1, 2, false}, {"1_2_3", 1, 2, false},
        {"1__2", 1, 2, false}, {"1", 1, 0, false},    {"_2", 0, 2, false},
        {"", 0, 0, false},     {"-0_0", 0, 0, false}, {"99999999999_0", -1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        AStarPathFinder finder;
        finder.addBlackGridKey(c.key);
        EXPECT_EQ(finder.isBlock(c.column, c.row), c.blocked);
        AStarPathFinder opened;
        // makeGridKey writes the exact text, so this key does close the cell. The odd key in the
        // open list then either names the same cell and loses, or names none.
        opened.addBlackGridKey(Grid::makeGridKey(c.column, c.row));
        opened.addNotBlackGridKey(c.key);
        EXPECT_EQ(opened.isBlock(c.column, c.row), true);  // the black list still wins
    }
}

TEST(AStarPathFinderTest, AFieldTooLargeForTheCellIndexGivesTheSameRoads) {
    // The handler closes everything past a small field; the bound alone differs, so the
    // search over the huge bound (walked without the per-cell index) must find the same
    // roads, from a start outside the small bound too (never in the index).
    std::mt19937 random(1229);
    for (int round = 0; round < 60; ++round) {
        RandomCase drawn(random);
        Field field(drawn.cells);
        field.closeOutside = true;
        // Every tenth round starts one column past the right edge, which the small bound leaves
        // out and the huge one takes in.
        const ASPoint start =
            round % 10 == 0 ? ASPoint(drawn.cells.columns, drawn.sr) : ASPoint(drawn.sc, drawn.sr);
        std::vector<ASPoint> indexed, walked;
        AStarPathFinder small;
        small.setGridSize(drawn.cells.columns, drawn.cells.rows);
        small.setBlockHandler(&field, fieldHandler());
        const bool foundSmall = small.FindPath(start, ASPoint(drawn.dc, drawn.dr));
        small.getPathList(indexed);
        AStarPathFinder huge;
        // The product is about twice kMaxIndexedCells, which puts this field over the limit for
        // the index.
        huge.setGridSize(2048, AStarPathFinder::kMaxIndexedCells / 1024);
        huge.setBlockHandler(&field, fieldHandler());
        const bool foundHuge = huge.FindPath(start, ASPoint(drawn.dc, drawn.dr));
        huge.getPathList(walked);
        EXPECT_EQ(foundSmall, foundHuge) << "round " << round;
        // The cells are compared, not just the lengths, so both ways of searching must also choose
        // alike among equally short roads.
        EXPECT_EQ(indexed, walked) << "round " << round;
    }
}

TEST(ASFinderFuncTest, IsTheManhattanDistance) {
    // |0 - 3| + |0 + 4| = 7. The second check has its goal to the left of the start, so the sign
    // of the difference must not matter.
    EXPECT_DOUBLE_EQ(ASFinderFunc(0, 0, 3, -4), 7);
    EXPECT_DOUBLE_EQ(ASFinderFunc(5, 2, 1, 2), 4);
}

TEST(RoadGridFinderTest, CollectsTheReachableSetOfABreadthFirstSearch) {
    std::mt19937 random(1227);
    for (int round = 0; round < 300; ++round) {
        const RandomCase drawn(random);
        const Cells& cells = drawn.cells;
        const int sc = drawn.sc, sr = drawn.sr, tc = drawn.dc, tr = drawn.dr;
        // The target is never entered: the reference treats it as closed.
        Cells reference = cells;
        if (tc != sc || tr != sr) reference.closed[tc + tr * cells.columns] = 1;
        Field field(cells);
        field.closeOutside = round % 2 == 0;
        std::set<std::pair<int, int>> want;
        // When the target is the start nothing is to be collected, so want stays empty.
        if (tc != sc || tr != sr) {
            const std::vector<int> distance = bfs(reference, sc, sr);
            // The start has distance 0 and therefore belongs to the expected set.
            for (int c = 0; c < cells.columns; ++c)
                for (int r = 0; r < cells.rows; ++r)
                    if (distance[c + r * cells.columns] >= 0) want.insert({c, r});
        }

        nak2000::NAK_RoadGridFinder finder;
        finder.setGridSize(cells.columns, cells.rows);
        finder.setBlockHandler(&field, fieldHandler());
        finder.findRoadGrid(sc, sr, tc, tr);
        const std::vector<nak2000::NAK_GridPoint> found = finder.getRoadGridList();
        std::set<std::pair<int, int>> got;
        for (const auto& cell : found) got.insert({cell.x, cell.y});
        // The set drops repeats, so only its size against the list's shows a cell that was
        // collected twice.
        EXPECT_EQ(got.size(), found.size()) << "a cell collected twice, round " << round;
        EXPECT_EQ(got, want) << "round " << round;
    }
}

TEST(RoadGridFinderTest, CollectsDepthFirstBelowAboveLeftRight) {
    Field field(2, 2);
    field.closeOutside = true;
    nak2000::NAK_RoadGridFinder finder;
    finder.setGridSize(2, 2);
    finder.findRoadGrid(0, 0, 1, 1);
    EXPECT_TRUE(finder.getRoadGridList().empty());  // no handler: everything closed
    finder.setBlockHandler(&field, fieldHandler());
    finder.findRoadGrid(0, 0, 1, 1);
    // Below means the row one lower. From (0, 0) that is outside, so the walk goes above to (0,
    // 1), whose right neighbour is the target, then backs up and takes (1, 0) on the right.
    EXPECT_EQ(finder.getRoadGridList(),
              (std::vector<nak2000::NAK_GridPoint>{{0, 0}, {0, 1}, {1, 0}}));

    // A longer case worked out by hand on an open 3 x 3 field, target in a corner.
    Field open(3, 3);
    nak2000::NAK_RoadGridFinder wide;
    wide.setGridSize(3, 3);
    wide.setBlockHandler(&open, fieldHandler());
    wide.findRoadGrid(1, 1, 2, 2);
    // From (1, 1) the walk goes below to (1, 0), left to (0, 0), up column 0 to (0, 2) and right
    // to (1, 2), where it is stuck. It backs up as far as (1, 0), whose right neighbour (2, 0) is
    // still new, and ends at (2, 1).
    EXPECT_EQ(wide.getRoadGridList(),
              (std::vector<nak2000::NAK_GridPoint>{
                  {1, 1}, {1, 0}, {0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 0}, {2, 1}}));
    EXPECT_TRUE(wide.gridPointHasInList(2, 1));
    EXPECT_FALSE(wide.gridPointHasInList(2, 2));
}

TEST(RoadGridFinderTest, StaysInsideTheFieldWhenTheHandlerClosesNothing) {
    Field open(kMaxGridSide, kMaxGridSide);
    nak2000::NAK_RoadGridFinder finder;
    finder.setGridSize(kMaxGridSide, kMaxGridSide);
    finder.setBlockHandler(&open, fieldHandler());
    // The target lies outside the field and is never met, so it takes no cell away and the whole
    // field must be collected.
    finder.findRoadGrid(0, 0, -1, -1);
    EXPECT_EQ(finder.getRoadGridList().size(), static_cast<size_t>(kMaxGridSide * kMaxGridSide));
}

}  // namespace
