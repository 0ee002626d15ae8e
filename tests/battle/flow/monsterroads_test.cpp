#include "battle/flow/monsterroads.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "battle/map/grid.h"
#include "battle/map/tdmapdata.h"
#include "battle/units/monster.h"
#include "battlefield.h"
#include "engine/scene/node.h"

namespace {

using battletest::kHeroPlain;
using battletest::kMonsterPlain;
using Road = std::vector<ASPoint>;

constexpr int kColumns = 5;
constexpr int kRows = 9;

// A field drawn as the map file counts rows: the first line is the top row (row 8 of the
// table). '.' free, '#' obstacle, 'S' start point, 'E' end point.
std::string gridTypeText(const std::vector<std::string>& picture) {
    std::string text;
    for (size_t line = 0; line < picture.size(); ++line) {
        for (size_t column = 0; column < picture[line].size(); ++column) {
            const char c = picture[line][column];
            const int kind = c == '#' ? 1 : c == 'S' ? 2 : c == 'E' ? 3 : 0;
            if (kind == 0) continue;
            if (!text.empty()) text += ':';
            text +=
                std::to_string(column) + "_" + std::to_string(line) + "=" + std::to_string(kind);
        }
    }
    return text;
}

// The table row of a picture line.
int rowOf(int line) {
    return kRows - 1 - line;
}

// The reference: breadth-first search over the table with the walker's closed cells; the
// number of steps of a shortest road, -1 when there is none.
int bfsSteps(const std::set<std::pair<int, int>>& closed, ASPoint from, ASPoint to) {
    std::vector<int> dist(kColumns * kRows, -1);
    std::deque<ASPoint> queue{from};
    dist[from.x + from.y * kColumns] = 0;
    while (!queue.empty()) {
        const ASPoint at = queue.front();
        queue.pop_front();
        if (at == to) return dist[at.x + at.y * kColumns];
        const int dx[] = {1, -1, 0, 0};
        const int dy[] = {0, 0, 1, -1};
        for (int i = 0; i < 4; ++i) {
            const ASPoint next(at.x + dx[i], at.y + dy[i]);
            if (next.x < 0 || next.y < 0 || next.x >= kColumns || next.y >= kRows) continue;
            if (closed.count({next.x, next.y}) || dist[next.x + next.y * kColumns] >= 0) continue;
            dist[next.x + next.y * kColumns] = dist[at.x + at.y * kColumns] + 1;
            queue.push_back(next);
        }
    }
    return -1;
}

// A road that starts at `from`, ends at `to`, steps one cell at a time and enters no closed cell.
void expectWalkable(const Road& road, const std::set<std::pair<int, int>>& closed, ASPoint from,
                    ASPoint to) {
    ASSERT_FALSE(road.empty());
    EXPECT_EQ(road.front(), from);
    EXPECT_EQ(road.back(), to);
    for (size_t i = 1; i < road.size(); ++i) {
        EXPECT_EQ(std::abs(road[i].x - road[i - 1].x) + std::abs(road[i].y - road[i - 1].y), 1);
        EXPECT_EQ(closed.count({road[i].x, road[i].y}), 0u) << road[i].x << "_" << road[i].y;
    }
}

class MonsterRoadsTest : public battletest::BattleField {
protected:
    void SetUp() override {
        BattleField::SetUp();
        roads = new MonsterRoads();
        roads->setWarriorGridMap(&warriors);
        marks = new engine::Node();
        marks->init();
        scene()->addChild(marks);
        marks->release();  // the scene holds it until the field is taken down
        roads->setRoadMarkNode(marks);
    }
    void TearDown() override {
        roads->release();
        BattleField::TearDown();
    }
    void useMap(const std::vector<std::string>& picture) {
        ASSERT_TRUE(map.parse(gridTypeText(picture), "", "", "", "", "", "", "", ""));
        roads->setMapData(&map);
    }
    // A living hero standing on the cell and recorded there.
    uint64_t stand(int column, int row) {
        const uint64_t id = addHero(kHeroPlain, kCarmpTypePlayer, column, row);
        warriors[Grid::makeGridKey(column, row)] = id;
        return id;
    }
    // The monsters' closed cells for the reference: obstacles and the recorded heroes.
    std::set<std::pair<int, int>> monsterClosed(const std::vector<std::string>& picture) const {
        std::set<std::pair<int, int>> closed;
        for (int line = 0; line < kRows; ++line)
            for (int column = 0; column < kColumns; ++column)
                if (picture[line][column] == '#') closed.insert({column, rowOf(line)});
        for (const auto& entry : warriors) {
            const Grid* cell = GridManager::sharedDirector()->getGridByKey(entry.first);
            closed.insert({cell->getColIndex(), cell->getRowIndex()});
        }
        return closed;
    }

    MonsterRoads* roads = nullptr;
    MonsterRoads::WarriorGridMap warriors;
    TDMapData map;
    engine::Node* marks = nullptr;
};

const std::vector<std::string> kOpenField = {
    "..E..",  // row 8
    ".....", ".....", ".....", ".....", ".....", ".....", ".....",
    "..S..",  // row 0
};

TEST_F(MonsterRoadsTest, BlockTestsFollowTheirTable) {
    useMap({
        "..E..",  // row 8
        ".....", ".....", ".....", ".....", ".....", ".....",
        ".#...",  // row 1: an obstacle at (1, 1)
        "..S..",  // row 0
    });
    ASSERT_EQ(map.getEndPoint(), ASPoint(2, 8));
    const uint64_t living = stand(3, 4);
    const uint64_t dead = stand(4, 4);
    // A hero that died and was removed; its record stays.
    WarriorManager::sharedDirector()->removeWarrior(dead);
    AttackTarget::flushPendingRemovals();
    ASSERT_FALSE(AttackTarget::checkAttackTarget(dead));
    // A hero standing on a cell without being recorded there.
    addHero(kHeroPlain, kCarmpTypePlayer, 0, 5);
    ASSERT_NE(living, 0u);

    struct Case {
        int column, row;
        bool monster, warrior, pkWarrior;
    };
    const Case cases[] = {
        {0, 3, false, false, false},  // free
        {1, 1, true, true, true},     // obstacle
        {2, 0, false, true, true},    // start point
        {2, 8, false, true, true},    // end point
        {3, 4, true, true, true},     // a living recorded hero
        {4, 4, false, false, false},  // a dead recorded hero
        {0, 5, false, false, true},   // a hero on the cell, not recorded
        {-1, 0, true, true, true},    // outside the table
        {5, 0, true, true, true},    {0, 9, true, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roads->isMonsterMoveBlock(c.column, c.row), c.monster)
            << c.column << "_" << c.row;
        EXPECT_EQ(roads->isWarriorMoveBlock(c.column, c.row), c.warrior)
            << c.column << "_" << c.row;
        EXPECT_EQ(roads->isPKWarriorMoveBlock(c.column, c.row), c.pkWarrior)
            << c.column << "_" << c.row;
    }
}

TEST_F(MonsterRoadsTest, WithoutMapDataEverythingIsClosed) {
    EXPECT_TRUE(roads->isMonsterMoveBlock(0, 3));
    EXPECT_TRUE(roads->isWarriorMoveBlock(0, 3));
    EXPECT_TRUE(roads->isPKWarriorMoveBlock(0, 3));
    EXPECT_TRUE(roads->findMonsterRoad(ASPoint(2, 0), nullptr, nullptr).empty());
    EXPECT_TRUE(roads->isWarriorBlockMonsterBornRoad(ASPoint(0, 3), ASPoint(1, 3)));
    // No monster, none left without a road; a monster has none.
    EXPECT_FALSE(roads->isWarriorBlockMonsterRoad(ASPoint(0, 3), ASPoint(1, 3)));
    ASSERT_NE(addMonster(kMonsterPlain, 2, 2), 0u);
    EXPECT_TRUE(roads->isWarriorBlockMonsterRoad(ASPoint(0, 3), ASPoint(1, 3)));
    roads->modifyStartPointRoadPath();
    roads->modifyMonsterRoadPath();
    EXPECT_TRUE(roads->getAllObstaclesGridMap().empty());
}

// Random fields of obstacles and heroes, with and without the free and closed cells, against
// the breadth-first reference: a road exactly when the reference finds one, and a shortest one.
TEST_F(MonsterRoadsTest, RoadSearchAgreesWithBreadthFirstSearch) {
    std::mt19937 random(1227);
    // How often each verdict came up: the fields must show both.
    int bornCut = 0, bornKept = 0, monsterCut = 0, monsterKept = 0;
    for (int round = 0; round < 60; ++round) {
        std::vector<std::string> picture(kRows, ".....");
        picture[0][2] = 'E';
        picture[kRows - 1][1] = 'S';
        for (int line = 1; line < kRows - 1; ++line)
            for (int column = 0; column < kColumns; ++column)
                if (random() % 4 == 0) picture[line][column] = '#';
        map.parse(gridTypeText(picture), "", "", "", "", "", "", "", "");
        roads->setMapData(&map);
        WarriorManager::sharedDirector()->removeAllWarrior();
        warriors.clear();
        for (int i = 0; i < 3; ++i) {
            const int line = 1 + static_cast<int>(random() % (kRows - 2));
            const int column = static_cast<int>(random() % kColumns);
            if (picture[line][column] == '.') stand(column, rowOf(line));
        }
        MonsterManager::sharedDirector()->removeAllMonster();
        std::vector<ASPoint> monsters;
        for (int i = 0; i < 2; ++i) {
            const int line = 1 + static_cast<int>(random() % (kRows - 2));
            const int column = static_cast<int>(random() % kColumns);
            if (picture[line][column] != '.' ||
                warriors.count(Grid::makeGridKey(column, rowOf(line))))
                continue;
            ASSERT_NE(addMonster(kMonsterPlain, column, rowOf(line)), 0u);
            monsters.push_back(ASPoint(column, rowOf(line)));
        }
        const ASPoint start(1, 0);
        const ASPoint end(2, 8);
        std::set<std::pair<int, int>> closed = monsterClosed(picture);
        const int steps = bfsSteps(closed, start, end);
        const Road road = roads->findMonsterRoad(start, nullptr, nullptr);
        if (steps < 0) {
            EXPECT_TRUE(road.empty()) << round;
        } else {
            expectWalkable(road, closed, start, end);
            EXPECT_EQ(static_cast<int>(road.size()), steps + 1) << round;
        }
        // A hero of the field leaving its cell for a free one.
        if (warriors.empty()) continue;
        const Grid* from = GridManager::sharedDirector()->getGridByKey(warriors.begin()->first);
        const ASPoint free(from->getColIndex(), from->getRowIndex());
        const ASPoint to(static_cast<int>(random() % kColumns), 1 + static_cast<int>(random() % 7));
        std::set<std::pair<int, int>> moved = closed;
        moved.erase({free.x, free.y});
        moved.insert({to.x, to.y});
        const int movedSteps = bfsSteps(moved, start, end);
        const Road movedRoad = roads->findMonsterRoad(start, &free, &to);
        if (movedSteps < 0) {
            EXPECT_TRUE(movedRoad.empty()) << round;
        } else {
            expectWalkable(movedRoad, moved, start, end);
            EXPECT_EQ(static_cast<int>(movedRoad.size()), movedSteps + 1) << round;
        }
        EXPECT_EQ(roads->isWarriorBlockMonsterBornRoad(free, to), movedSteps < 0) << round;
        ++(movedSteps < 0 ? bornCut : bornKept);
        // The walking monsters' verdict: some monster would have no road left.
        bool trapped = false;
        bool onMonster = false;
        for (const ASPoint& monster : monsters) {
            onMonster = onMonster || monster == to;
            trapped = trapped || bfsSteps(moved, monster, end) < 0;
        }
        if (!onMonster) {
            EXPECT_EQ(roads->isWarriorBlockMonsterRoad(free, to), trapped) << round;
            ++(trapped ? monsterCut : monsterKept);
        }
    }
    EXPECT_GT(bornCut, 0);
    EXPECT_GT(bornKept, 0);
    EXPECT_GT(monsterCut, 0);
    EXPECT_GT(monsterKept, 0);
}

TEST_F(MonsterRoadsTest, AMoveThatTrapsAMonsterIsRefusedThoughStartPointsKeepTheirRoads) {
    useMap({
        "..E..",  // row 8
        ".....", ".....", ".....", ".....",
        ".....",  // row 3: (0, 3) is the only way out of the pocket below
        ".#...",  // row 2
        ".#...",  // row 1
        ".#.S.",  // row 0
    });
    ASSERT_NE(addMonster(kMonsterPlain, 0, 0), 0u);
    const ASPoint from(4, 8);
    stand(from.x, from.y);
    EXPECT_TRUE(roads->isWarriorBlockMonsterRoad(from, ASPoint(0, 3)));
    EXPECT_FALSE(roads->isWarriorBlockMonsterBornRoad(from, ASPoint(0, 3)));
    // One cell higher the pocket stays open.
    EXPECT_FALSE(roads->isWarriorBlockMonsterRoad(from, ASPoint(0, 4)));
}

TEST_F(MonsterRoadsTest, AMoveThatCutsAStartPointIsRefusedThoughMonstersKeepTheirRoads) {
    useMap({
        "..E..",  // row 8
        ".....", ".....", ".....", ".....",
        "#.###",  // row 3: a wall with a gap at (1, 3)
        ".....",  // row 2
        "##.##",  // row 1: the start's only way up is (2, 1)
        "#.S.#",  // row 0
    });
    ASSERT_NE(addMonster(kMonsterPlain, 4, 5), 0u);  // above the wall
    const ASPoint from(0, 7);
    stand(from.x, from.y);
    EXPECT_TRUE(roads->isWarriorBlockMonsterBornRoad(from, ASPoint(2, 1)));
    EXPECT_FALSE(roads->isWarriorBlockMonsterRoad(from, ASPoint(2, 1)));
    // A hero in the gap closes the start's road; the same hero leaving it opens it again.
    const ASPoint gap(1, 3);
    stand(gap.x, gap.y);
    EXPECT_TRUE(roads->findMonsterRoad(ASPoint(2, 0), nullptr, nullptr).empty());
    EXPECT_FALSE(roads->isWarriorBlockMonsterBornRoad(gap, ASPoint(4, 7)));
    EXPECT_TRUE(roads->isWarriorBlockMonsterBornRoad(from, ASPoint(4, 7)));
}

TEST_F(MonsterRoadsTest, AMonsterOnTheEndPointIsIgnored) {
    useMap({
        ".#E#.",  // row 8: the goal's only neighbour is (2, 7)
        ".....", ".....", ".....", ".....", ".....", ".....", ".....",
        "..S..",  // row 0
    });
    const uint64_t onGoal = addMonster(kMonsterPlain, 2, 8);
    stand(0, 0);
    // Closing (2, 7) would trap every walker but the one on the goal.
    EXPECT_FALSE(roads->isWarriorBlockMonsterRoad(ASPoint(0, 0), ASPoint(2, 7)));
    EXPECT_TRUE(roads->isWarriorBlockMonsterBornRoad(ASPoint(0, 0), ASPoint(2, 7)));
    // The road update passes over it and goes on to the next monster.
    const uint64_t walker = addMonster(kMonsterPlain, 4, 3);
    roads->modifyMonsterRoadPath();
    EXPECT_FALSE(Monster::getMonsterByAttackTargetID(onGoal)->isMoving());
    EXPECT_TRUE(Monster::getMonsterByAttackTargetID(walker)->isMoving());
}

TEST_F(MonsterRoadsTest, AMonsterWithoutARoadEndsTheUpdateAndTheRestKeepTheirRoads) {
    useMap({
        "..E..",  // row 8
        ".....", ".....", ".....", ".....", ".....", ".....",
        "#....",  // row 1
        ".#S..",  // row 0: (0, 0) is walled in
    });
    const uint64_t walledIn = addMonster(kMonsterPlain, 0, 0);
    const uint64_t walker = addMonster(kMonsterPlain, 4, 3);
    roads->setLastLostQuest(true);
    roads->modifyMonsterRoadPath();
    EXPECT_FALSE(Monster::getMonsterByAttackTargetID(walledIn)->isMoving());
    EXPECT_FALSE(Monster::getMonsterByAttackTargetID(walker)->isMoving());
    EXPECT_EQ(marks->getChildrenCount(), 0);
}

TEST_F(MonsterRoadsTest, StartPointRoadsBecomeTheShortestCurrentRoad) {
    const std::vector<std::string> picture = {"..E..", ".....", ".....", ".....", ".....",
                                              ".....", ".....", ".....", "S...S"};
    ASSERT_TRUE(
        map.parse(gridTypeText(picture), "", "0_8=0_8,0_7:4_8=4_8", "", "", "", "", "", ""));
    roads->setMapData(&map);
    stand(0, 3);
    stand(1, 4);
    roads->modifyStartPointRoadPath();
    std::set<std::pair<int, int>> closed = monsterClosed(picture);
    for (const ASPoint& start : map.getStartPointList()) {
        // The map names its roads by the start's key as the file counts rows (from the top).
        TDRoadPath* road = map.getRoadPath(Grid::makeGridKey(start.x, kRows - 1 - start.y));
        ASSERT_NE(road, nullptr);
        expectWalkable(road->getList(), closed, start, ASPoint(2, 8));
        EXPECT_EQ(static_cast<int>(road->getList().size()), bfsSteps(closed, start, {2, 8}) + 1);
    }
}

TEST_F(MonsterRoadsTest, WalkingMonstersTurnOntoTheNewRoadAndTheMarksShowOnlyOnAReplay) {
    useMap(kOpenField);
    const uint64_t id = addMonster(kMonsterPlain, 2, 2);
    Monster* monster = Monster::getMonsterByAttackTargetID(id);
    monster->startMove({ASPoint(2, 2), ASPoint(2, 3), ASPoint(2, 4), ASPoint(2, 5), ASPoint(2, 6),
                        ASPoint(2, 7), ASPoint(2, 8)});
    // A hero steps onto the straight road.
    stand(2, 5);
    roads->modifyMonsterRoadPath();
    EXPECT_TRUE(monster->isMoving());
    std::set<std::pair<int, int>> closed = monsterClosed(kOpenField);
    std::set<std::pair<int, int>> left;
    for (Grid* cell : monster->getMonsterNotMoveGridList())
        left.insert({cell->getColIndex(), cell->getRowIndex()});
    EXPECT_EQ(left.count({2, 5}), 0u);
    EXPECT_EQ(left.count({2, 8}), 1u);
    // A level never lost shows no marks.
    EXPECT_EQ(marks->getChildrenCount(), 0);

    roads->setLastLostQuest(true);
    roads->modifyMonsterRoadPath();
    const Road road = roads->findMonsterRoad(ASPoint(2, 2), nullptr, nullptr);
    // One mark on the centre of each cell of the last monster's road.
    ASSERT_EQ(marks->getChildrenCount(), static_cast<int>(road.size()));
    EXPECT_EQ(static_cast<int>(road.size()), bfsSteps(closed, {2, 2}, {2, 8}) + 1);
    const engine::Point first = marks->getChildren().front()->getPosition();
    EXPECT_EQ(first, battletest::Field::cellCentre(2, 2));
    roads->hideMonsterMoveGridMark();
    EXPECT_EQ(marks->getChildrenCount(), 0);
    // An empty road leaves the marks as they are.
    roads->showMonsterMoveGridMark(road);
    roads->showMonsterMoveGridMark({});
    EXPECT_EQ(marks->getChildrenCount(), static_cast<int>(road.size()));
}

TEST_F(MonsterRoadsTest, CellMapsForHeroesJoiningLater) {
    const std::vector<std::string> picture = {"..E..", ".....", ".#...", ".....", ".....",
                                              ".....", ".....", "....#", "..S.."};
    ASSERT_TRUE(map.parse(gridTypeText(picture), "", "2_8=2_8,2_7", "", "", "", "", "", ""));
    roads->setMapData(&map);
    stand(0, 0);
    addHero(kHeroPlain, kCarmpTypePlayer, 3, 3);
    const auto keys = [](const MonsterRoads::GridMap& cells) {
        std::set<std::string> out;
        for (const auto& entry : cells) {
            EXPECT_EQ(entry.first, entry.second->getKey());
            out.insert(entry.first);
        }
        return out;
    };
    EXPECT_EQ(keys(roads->getAllObstaclesGridMap()), (std::set<std::string>{"1_6", "4_1"}));
    EXPECT_EQ(keys(roads->getAllWarriorGridMap()), (std::set<std::string>{"0_0", "3_3"}));
    // The map's road (file rows 8 and 7 are table rows 0 and 1).
    EXPECT_EQ(keys(roads->getAllRoadGridMap()), (std::set<std::string>{"2_0", "2_1"}));
    const uint64_t id = addMonster(kMonsterPlain, 4, 6);
    Monster::getMonsterByAttackTargetID(id)->startMove(
        {ASPoint(4, 6), ASPoint(4, 7), ASPoint(4, 8), ASPoint(3, 8), ASPoint(2, 8)});
    const std::set<std::string> withMonster = keys(roads->getAllRoadGridMap());
    EXPECT_EQ(withMonster.count("2_8"), 1u);
    EXPECT_EQ(withMonster.count("3_8"), 1u);
    EXPECT_EQ(withMonster.count("2_0"), 1u);
}

}  // namespace
