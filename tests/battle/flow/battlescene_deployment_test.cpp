// The heroes' deployment in tower defence on the shared field: placement on the sorted hero
// cells, the quality-circle rule, the line-up editor, the cells a hero may move to (checked
// against a breadth-first search of the test's own), the cells that would close a road, the
// touch rules of a selection, a move and its step, a move without a path, the step
// regeneration, the first battle's guided move and the bought automatic line-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/flow/battlescene.h"
#include "battle/flow/battleui.h"
#include "battle/map/grid.h"
#include "battle/map/tdmapdata.h"
#include "battle/units/sceneanimation.h"
#include "battle/units/scenespritemanager.h"
#include "battle/units/warrior.h"
#include "battle/units/warriormanager.h"
#include "battlefield.h"
#include "config/configrecords.h"
#include "config/table_manager.h"
#include "engine/font_fixture.h"
#include "engine/render/progresstimer.h"
#include "engine/render/sprite.h"
#include "engine/text/labelttf.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "net/recordingsender.h"
#include "scene_fixture.h"
#include "ui/scrollmessage.h"
#include "ui/scrollmessagemanager.h"

namespace {

using battletest::kHeroCharged;
using battletest::kHeroDeathSkill;
using battletest::kHeroHalfCharged;
using battletest::kHeroMoveArea;
using battletest::kHeroPlain;
using battletest::kHeroQualitySix;
using battletest::tableRow;
using battletest::tableText;
using Cell = std::pair<int, int>;  // column, row of the table
using Picture = std::vector<std::string>;

constexpr int kQuest = 7301;
constexpr int kColumns = 5;
constexpr int kRows = 9;

// The bought cells of the quest as the configuration writes them (rows counted from the
// top); "9_9" names no cell. In table rows (8 - row): (0, 7), (1, 7), (3, 7).
constexpr const char* kAutoCells = "0_1:1_1:9_9:3_1";
const std::vector<Cell> kAutoCellsInTable = {{0, 7}, {1, 7}, {3, 7}};

std::string questRow(int id) {
    return tableRow(27, {{0, std::to_string(id)}, {1, "q"}, {2, "1"}, {18, kAutoCells}});
}

// A field drawn as the map file counts rows: the first line is the top row (row 8 of the
// table). '.' free, '#' obstacle, 'S' start point, 'E' end point, 'H' a hero cell; 'W' (the
// hero that moves) and 'O' (another hero) are free cells the test puts heroes on.
char at(const Picture& picture, int column, int row) {
    return picture[static_cast<size_t>(kRows - 1 - row)][static_cast<size_t>(column)];
}

std::string mapFile(const Picture& picture) {
    std::string kinds;
    std::string heroes;
    for (int line = 0; line < kRows; ++line) {
        for (int column = 0; column < kColumns; ++column) {
            const char c = picture[static_cast<size_t>(line)][static_cast<size_t>(column)];
            const std::string key = std::to_string(column) + "_" + std::to_string(line);
            const int kind = c == '#' ? 1 : c == 'S' ? 2 : c == 'E' ? 3 : 0;
            if (kind != 0) kinds += (kinds.empty() ? "" : ":") + key + "=" + std::to_string(kind);
            if (c == 'H') heroes += (heroes.empty() ? "" : ":") + key + "=1";
        }
    }
    return "<mapData><gridNum>5,9</gridNum><GridType>" + kinds + "</GridType><sceneObject>" +
           heroes + "</sceneObject></mapData>";
}

std::vector<Cell> cellsOf(const Picture& picture, char c) {
    std::vector<Cell> cells;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            if (at(picture, column, row) == c) cells.push_back({column, row});
    return cells;
}

// The reference for the cells a hero may be offered: breadth-first from its cell over the
// cells within its move area (Manhattan) that are neither obstacle, start, goal nor taken by
// another hero.
std::set<Cell> reachableByBfs(const Picture& picture, Cell from, int area) {
    auto open = [&](Cell c) {
        if (c.first < 0 || c.second < 0 || c.first >= kColumns || c.second >= kRows) return false;
        if (std::abs(c.first - from.first) + std::abs(c.second - from.second) > area) return false;
        const char kind = at(picture, c.first, c.second);
        return kind != '#' && kind != 'S' && kind != 'E' && kind != 'O';
    };
    std::set<Cell> seen{from};
    std::deque<Cell> queue{from};
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        for (Cell next : {Cell{c.first, c.second - 1}, Cell{c.first, c.second + 1},
                          Cell{c.first - 1, c.second}, Cell{c.first + 1, c.second}}) {
            if (!open(next) || seen.count(next)) continue;
            seen.insert(next);
            queue.push_back(next);
        }
    }
    seen.erase(from);
    return seen;
}

// Whether the goal can be reached from `start` when `closed` is closed too (monsters walk
// over everything but obstacles and heroes).
bool roadLeft(const Picture& picture, const std::set<Cell>& closed, Cell start) {
    const Cell goal = cellsOf(picture, 'E').at(0);
    std::set<Cell> seen{start};
    std::deque<Cell> queue{start};
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        if (c == goal) return true;
        for (Cell next : {Cell{c.first, c.second - 1}, Cell{c.first, c.second + 1},
                          Cell{c.first - 1, c.second}, Cell{c.first + 1, c.second}}) {
            if (next.first < 0 || next.second < 0 || next.first >= kColumns || next.second >= kRows)
                continue;
            if (at(picture, next.first, next.second) == '#' || closed.count(next) ||
                seen.count(next))
                continue;
            seen.insert(next);
            queue.push_back(next);
        }
    }
    return false;
}

std::set<Cell> asCells(const std::vector<Grid*>& grids) {
    std::set<Cell> cells;
    for (const Grid* g : grids) cells.insert({g->getColIndex(), g->getRowIndex()});
    return cells;
}

Grid* grid(Cell c) {
    return GridManager::sharedDirector()->getGridAt(c.first, c.second);
}

std::string key(Cell c) {
    return Grid::makeGridKey(c.first, c.second);
}

class DeploymentTest : public battletest::BattleField {
protected:
    void SetUp() override {
        BattleField::SetUp();
        engine::LabelTTF::setDefaultFontFile(enginetest::kCJKFont);
        Table_Manager* tables = Table_Manager::getInstance();
        tables->parseTXTData("questMapConfig.txt", tableText({questRow(kQuest)}));
        tables->parseTXTData(
            "questSectionConfig.txt",
            tableText({tableRow(
                7, {{0, "73"}, {1, "s"}, {2, "1"}, {3, "0"}, {4, "0"}, {5, "0"}, {6, "7301"}})}));
        FubenManager::getInstance()->clearMemData();
        FubenManager::getInstance()->loadData();
        FubenManager::getInstance()->raceTimeLeft = 0;
        MainCharacter::getInstance()->lastBattleMark = 0;
        toastRoot_ = engine::Node::create();
        toastRoot_->retain();
        ScrollMessageManager::sharedDirector()->init(toastRoot_);
        for (int n : {1, 132, 133, 134, 135, 136})
            config::remindstring().string[Qar::VarType(n)].detail =
                Qar::VarType("r" + std::to_string(n));
    }
    void TearDown() override {
        dropScene();
        MainCharacter* player = MainCharacter::getInstance();
        player->remove_card(cards_);
        player->set_battlecards({});
        player->set_gold(0);
        config::remindstring() = config::remindstring_t();
        config::globalset() = config::globalset_t();
        ScrollMessageManager::sharedDirector()->detach();
        toastRoot_->release();
        MapDataManager::sharedDirector()->clearMapData();
        FubenManager::getInstance()->clearMemData();
        BattleField::TearDown();
        engine::LabelTTF::setDefaultFontFile("");
    }

    void useMap(const Picture& picture) {
        const std::string file = mapFile(picture);
        ASSERT_TRUE(MapDataManager::sharedDirector()->loadMapDataFromBuffer(
            file.data(), file.size(), "dep_field.mt"));
    }
    // The player's line-up: one card per hero id, in this order.
    void lineUp(const std::vector<int>& heroIds) { battletest::setLineUp(cards_, heroIds, 7000); }
    BattleScene* setUpScene(BattleType type = kDungeonBattle) {
        return battletest::holdScene(scene_, scene(), kQuest, type, 0, nullptr);
    }
    void dropScene() { battletest::dropScene(scene_); }
    // The map, a scene in the fight, and heroes on the 'W' and 'O' cells recorded there; the
    // id of the 'W' hero.
    uint64_t fightOn(const Picture& picture, BattleType type = kDungeonBattle) {
        useMap(picture);
        setUpScene(type);
        uint64_t mover = 0;
        for (char c : {'W', 'O'}) {
            for (Cell cell : cellsOf(picture, c)) {
                const uint64_t id = addHero(kHeroPlain, kCarmpTypePlayer, cell.first, cell.second);
                scene_->warriorGridMap[key(cell)] = id;
                if (c == 'W') mover = id;
            }
        }
        scene_->readyToBattle();
        scene_->startBattle();
        clearReminders();
        return mover;
    }
    void touch(Cell c) {
        const engine::Point point = cellCentre(c.first, c.second);
        scene_->onTouchBeganBattleScene(point);
        scene_->onTouchEndBattleScene(point);
    }
    std::vector<std::string> reminders() const {
        std::vector<std::string> texts;
        for (engine::Node* child :
             ScrollMessageManager::sharedDirector()->getToastNode()->getChildren())
            if (auto* toast = dynamic_cast<ScrollMessage*>(child))
                texts.push_back(toast->getText());
        return texts;
    }
    void clearReminders() {
        ScrollMessageManager::sharedDirector()->getToastNode()->removeAllChildren();
    }
    // The marks of a holder by their picture's size: 80 the free cells, 70 the road-closing ones.
    static int marksOfSize(engine::Node* holder, float side) {
        if (!holder) return 0;
        int count = 0;
        for (engine::Node* child : holder->getChildren())
            count += child->getContentSize().width == side ? 1 : 0;
        return count;
    }
    static Cell cellOf(uint64_t id) {
        Grid* g = hero(id)->getCurrentGrid();
        return {g->getColIndex(), g->getRowIndex()};
    }
    // Updates until the hero stops walking (at most ten seconds).
    static void walkToTheEnd(uint64_t id) {
        for (int i = 0; i < 600 && hero(id)->isMoving(); ++i) ticks(1);
    }

    BattleScene* scene_ = nullptr;
    engine::Node* toastRoot_ = nullptr;
    std::vector<uint64_t> cards_;
};

// The open field: the start at the bottom left, the goal at the top right.
const Picture kOpenField = {
    "....E",  // row 8
    ".....",  // row 7
    ".....",  // row 6
    ".....",  // row 5
    ".W...",  // row 4
    ".....",  // row 3
    ".....",  // row 2
    ".....",  // row 1
    "S....",  // row 0
};

TEST_F(DeploymentTest, FiveHeroesOnThreeCellsTakeTheCellsInSortedOrder) {
    useMap({
        "....E",
        ".....",
        ".....",
        "....H",  // (4, 5)
        ".....",
        "H....",  // (0, 3)
        "....H",  // (4, 2)
        ".....",
        "S....",
    });
    const std::vector<int> heroes = {kHeroPlain, kHeroCharged, kHeroDeathSkill, kHeroQualitySix,
                                     kHeroHalfCharged};
    lineUp(heroes);
    BattleScene* scene = setUpScene();
    // The highest column first, within a column the highest row first.
    const std::vector<Cell> expected = {{4, 5}, {4, 2}, {0, 3}};
    const std::vector<uint64_t> ids = WarriorManager::sharedDirector()->getWarriorIDList();
    ASSERT_EQ(ids.size(), 3u);
    ASSERT_EQ(scene->warriorGridMap.size(), 3u);
    for (size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(hero(ids[i])->getHeroID(), heroes[i]);
        EXPECT_EQ(hero(ids[i])->getCarmpType(), kCarmpTypePlayer);
        EXPECT_EQ(cellOf(ids[i]), expected[i]);
        EXPECT_EQ(scene->warriorGridMap[key(expected[i])], ids[i]);
        EXPECT_TRUE(SceneSpriteManager::sharedDirector()->isInSceneObject(hero(ids[i])));
        EXPECT_NE(hero(ids[i])->getAttackTimerID(), 0u);  // attacking
    }
}

// The quality-circle rule: true with fewer than 4 heroes or cells; otherwise true while fewer
// than 4 of the first min(heroes, cells) heroes are of quality 5 (only kHeroDeathSkill is).
TEST_F(DeploymentTest, TheQualityCircleRule) {
    const int five = kHeroDeathSkill;
    struct Case {
        std::vector<int> heroes;
        int cells;
        bool shown;
    };
    const Case cases[] = {
        {{five, five, five}, 5, true},
        {{five, five, five, five}, 3, true},
        {{five, five, five, five}, 4, false},
        {{kHeroPlain, five, five, five, five}, 4, true},
        {{kHeroPlain, five, five, five, five}, 5, false},
        {{five, five, five, kHeroQualitySix}, 6, true},
        {{kHeroPlain, kHeroCharged, kHeroQualitySix, kHeroHalfCharged}, 4, true},
    };
    BattleScene* scene = BattleScene::create();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells);
        lineUp(c.heroes);
        EXPECT_EQ(scene->isShowQualityCircle(c.cells), c.shown);
    }
}

TEST_F(DeploymentTest, EditingMovesAHeroToAFreeCellOrSwapsTwo) {
    useMap({
        "....E",
        ".....",
        ".....",
        "....H",  // c0 (4, 5)
        ".....",
        "H....",  // c3 (0, 3)
        "...HH",  // c2 (3, 2), c1 (4, 2)
        ".....",
        "S....",
    });
    lineUp({kHeroPlain, kHeroCharged, kHeroDeathSkill});
    BattleScene* scene = setUpScene();
    const std::vector<uint64_t> ids = WarriorManager::sharedDirector()->getWarriorIDList();
    ASSERT_EQ(ids.size(), 3u);
    const uint64_t a = ids[0], b = ids[1];
    scene->editBattle();
    EXPECT_EQ(scene->battleState, BattleScene::kStateEditing);
    EXPECT_EQ(marksOfSize(scene->standGridNode, 80), 4);  // one mark on every hero cell

    // A onto B: they swap.
    scene->onTouchBeganBattleScene(cellCentre(4, 5));
    EXPECT_EQ(scene->editWarriorId, a);
    ASSERT_NE(scene->editGhost, nullptr);
    scene->onTouchMoveBattleScene(engine::Point(300, 400));
    EXPECT_EQ(scene->editGhost->getSortPoint(), engine::Point(300, 400));  // the feet follow
    scene->onTouchEndBattleScene(cellCentre(4, 2));
    EXPECT_EQ(scene->editGhost, nullptr);
    EXPECT_EQ(scene->editWarriorId, 0u);
    EXPECT_EQ(cellOf(a), Cell(4, 2));
    EXPECT_EQ(cellOf(b), Cell(4, 5));
    EXPECT_EQ(scene->warriorGridMap[key({4, 2})], a);
    EXPECT_EQ(scene->warriorGridMap[key({4, 5})], b);

    // A to the free hero cell: its old cell is no longer recorded.
    scene->onTouchBeganBattleScene(cellCentre(4, 2));
    scene->onTouchEndBattleScene(cellCentre(0, 3));
    EXPECT_EQ(cellOf(a), Cell(0, 3));
    EXPECT_EQ(scene->warriorGridMap.count(key({4, 2})), 0u);
    EXPECT_EQ(scene->warriorGridMap[key({0, 3})], a);
    EXPECT_EQ(scene->warriorGridMap.size(), 3u);

    // Onto a cell that is no hero cell, and from an empty cell: nothing moves.
    scene->onTouchBeganBattleScene(cellCentre(0, 3));
    scene->onTouchEndBattleScene(cellCentre(2, 4));
    EXPECT_EQ(cellOf(a), Cell(0, 3));
    scene->onTouchBeganBattleScene(cellCentre(4, 2));
    EXPECT_EQ(scene->editWarriorId, 0u);
    EXPECT_EQ(scene->editGhost, nullptr);

    // The start takes the marks and the ghost away.
    scene->onTouchBeganBattleScene(cellCentre(0, 3));
    ASSERT_NE(scene->editGhost, nullptr);
    scene->startBattle();
    EXPECT_EQ(scene->standGridNode, nullptr);
    EXPECT_EQ(scene->editGhost, nullptr);
}

// The offered cells (free and road-closing together) against the breadth-first reference.
TEST_F(DeploymentTest, TheOfferedCellsAreThoseReachableWithinTheMoveArea) {
    struct Case {
        const char* name;
        Picture picture;
        std::vector<Cell> absent;  // within the area, but only reachable through a closed cell
    };
    const std::vector<Case> cases = {
        {"open", kOpenField, {}},
        {"obstacle",
         {"....E", ".....", ".....", ".#...", ".W...", ".....", ".....", ".....", "S...."},
         {{1, 6}}},
        {"another hero",
         {"....E", ".....", ".....", ".....", "OW...", ".....", ".....", ".....", "S...."},
         {}},
        {"hero in the way",
         {"....E", ".....", ".....", ".....", ".WO..", ".....", ".....", ".....", "S...."},
         {{3, 4}}},
        {"start in the way",
         {".....", ".....", ".....", "..E..", ".WS..", ".....", ".....", ".....", "....."},
         {{3, 4}}},
        {"goal in the way",
         {".....", ".....", ".....", ".....", ".W...", ".E...", ".....", ".....", "....S"},
         {{1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const uint64_t mover = fightOn(c.picture);
        const Cell from = cellOf(mover);
        touch(from);
        ASSERT_EQ(scene_->selectedWarriorId, mover);
        std::set<Cell> offered = asCells(scene_->moveGridList);
        const std::set<Cell> closing = asCells(scene_->blockingGridList);
        offered.insert(closing.begin(), closing.end());
        EXPECT_EQ(offered, reachableByBfs(c.picture, from, kHeroMoveArea));
        for (Cell absent : c.absent) EXPECT_EQ(offered.count(absent), 0u);
        // A cell at exactly the move area is offered when the way is open.
        if (std::string(c.name) == "open") {
            // The 12 cells at distances 1 and 2, but (-1, 4) lies outside the table.
            EXPECT_EQ(offered.size(), 11u);
            EXPECT_EQ(offered.count({1, 6}), 1u);
            EXPECT_EQ(offered.count({3, 4}), 1u);
        }
        dropScene();
        WarriorManager::sharedDirector()->removeAllWarrior();
    }
}

// A corridor is the only road: every cell on it would close the road.
TEST_F(DeploymentTest, ACellThatClosesTheRoadIsMarkedAndRefused) {
    const Picture corridor = {
        "##E##",  // row 8
        "##.##",  // row 7
        "##.##",  // row 6
        "#..##",  // row 5
        "#W.##",  // row 4
        "##.##",  // row 3
        "##.##",  // row 2
        "##.##",  // row 1
        "##S##",  // row 0
    };
    const uint64_t mover = fightOn(corridor);
    touch({1, 4});
    ASSERT_EQ(scene_->selectedWarriorId, mover);
    // Expected: each reachable cell, taken by the hero (its own cell left), closes the road or not.
    std::set<Cell> free, closing;
    for (Cell c : reachableByBfs(corridor, {1, 4}, kHeroMoveArea))
        (roadLeft(corridor, {c}, {2, 0}) ? free : closing).insert(c);
    ASSERT_FALSE(closing.empty());
    EXPECT_EQ(asCells(scene_->moveGridList), free);
    EXPECT_EQ(asCells(scene_->blockingGridList), closing);
    EXPECT_EQ(marksOfSize(scene_->moveMarkNode, 80), static_cast<int>(free.size()));
    EXPECT_EQ(marksOfSize(scene_->moveMarkNode, 70), static_cast<int>(closing.size()));

    const int steps = scene_->moveSteps;
    touch(*closing.begin());
    EXPECT_EQ(reminders(), std::vector<std::string>{"r135"});
    EXPECT_EQ(scene_->moveSteps, steps);
    EXPECT_FALSE(hero(mover)->isMoving());
    EXPECT_EQ(scene_->selectedWarriorId, 0u);
    EXPECT_EQ(marksOfSize(scene_->moveMarkNode, 80) + marksOfSize(scene_->moveMarkNode, 70), 0);
    EXPECT_EQ(scene_->warriorGridMap[key({1, 4})], mover);
}

// A monster in a pocket whose only way out is (0, 5): taking that cell would leave it
// without a road although the start point keeps one.
const Picture kPocket = {
    "....E",  // row 8
    "#....",  // row 7
    ".#...",  // row 6: the monster stands on (0, 6)
    ".....",  // row 5
    ".W...",  // row 4
    ".....",  // row 3
    ".....",  // row 2
    ".....",  // row 1
    "S....",  // row 0
};

TEST_F(DeploymentTest, ACellThatTrapsAWalkingMonsterIsRefused) {
    const uint64_t mover = fightOn(kPocket);
    addMonster(battletest::kMonsterPlain, 0, 6);
    touch({1, 4});
    ASSERT_EQ(scene_->selectedWarriorId, mover);
    std::set<Cell> free, closing;
    for (Cell c : reachableByBfs(kPocket, {1, 4}, kHeroMoveArea)) {
        const bool open = roadLeft(kPocket, {c}, {0, 0}) && roadLeft(kPocket, {c}, {0, 6});
        (open ? free : closing).insert(c);
    }
    EXPECT_EQ(closing, (std::set<Cell>{{0, 5}}));
    EXPECT_EQ(asCells(scene_->moveGridList), free);
    EXPECT_EQ(asCells(scene_->blockingGridList), closing);
    touch({0, 5});
    EXPECT_EQ(reminders(), std::vector<std::string>{"r135"});
    EXPECT_EQ(scene_->moveSteps, 1000);
}

// The monster comes after the cells were offered: the move is dropped without a word or a step.
TEST_F(DeploymentTest, AMoveTheFieldNoLongerAllowsIsDroppedQuietly) {
    const uint64_t mover = fightOn(kPocket);
    touch({1, 4});
    ASSERT_TRUE(scene_->hasInWarriorMoveGridList(grid({0, 5})));
    addMonster(battletest::kMonsterPlain, 0, 6);
    touch({0, 5});
    EXPECT_TRUE(reminders().empty());
    EXPECT_EQ(scene_->moveSteps, 1000);
    EXPECT_FALSE(hero(mover)->isMoving());
    EXPECT_EQ(scene_->warriorGridMap[key({1, 4})], mover);
    EXPECT_EQ(scene_->selectedWarriorId, 0u);
}

TEST_F(DeploymentTest, SelectionFollowsTheTouches) {
    const uint64_t w =
        fightOn({"....E", ".....", ".....", ".....", ".W.O.", ".....", ".....", ".....", "S...."});
    const uint64_t o = scene_->warriorGridMap[key({3, 4})];
    touch({1, 4});
    EXPECT_EQ(scene_->selectedWarriorId, w);
    EXPECT_GT(marksOfSize(scene_->moveMarkNode, 80), 0);
    touch({1, 4});  // the selected hero again: kept
    EXPECT_EQ(scene_->selectedWarriorId, w);
    EXPECT_GT(marksOfSize(scene_->moveMarkNode, 80), 0);
    touch({3, 4});  // another hero: that one
    EXPECT_EQ(scene_->selectedWarriorId, o);
    touch({0, 8});  // empty and out of its reach: deselected, nothing spent
    EXPECT_EQ(scene_->selectedWarriorId, 0u);
    EXPECT_EQ(marksOfSize(scene_->moveMarkNode, 80), 0);
    EXPECT_EQ(scene_->moveSteps, 1000);
    EXPECT_FALSE(hero(o)->isMoving());
    EXPECT_FALSE(hero(w)->isMoving());
    EXPECT_TRUE(reminders().empty());
}

// A touch on a hero that may not move now: no selection, its range shown, a reminder.
TEST_F(DeploymentTest, AHeroThatMayNotMoveShowsItsRange) {
    struct Case {
        const char* name;
        BattleType type;
        int steps;
        bool canMove;
        bool movesEnabled;
        std::vector<std::string> reminders;
    };
    const Case cases[] = {
        {"cannot move", kDungeonBattle, 5, false, true, {"r132"}},
        {"moves off", kDungeonBattle, 5, true, false, {}},
        {"no steps", kDungeonBattle, 0, true, true, {"r134"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const uint64_t w = fightOn(kOpenField, c.type);
        scene_->moveSteps = c.steps;
        scene_->movesEnabled = c.movesEnabled;
        hero(w)->setCanMove(c.canMove);
        touch({1, 4});
        EXPECT_EQ(scene_->selectedWarriorId, 0u);
        EXPECT_EQ(reminders(), c.reminders);
        ASSERT_NE(scene_->attackRangeSprite, nullptr);
        // Twice the range across: 2 x 300 over the 100-point picture.
        EXPECT_FLOAT_EQ(scene_->attackRangeSprite->getScaleX(), 6.0f);
        EXPECT_FLOAT_EQ(scene_->attackRangeSprite->getScaleY(), 6.0f);
        EXPECT_EQ(scene_->attackRangeSprite->getPosition(), hero(w)->getGravityPoint(true));
        dropScene();
        WarriorManager::sharedDirector()->removeAllWarrior();
    }
}

TEST_F(DeploymentTest, AMoveSpendsAStepAndRecordsTheCellBeforeTheWalk) {
    const uint64_t w = fightOn(kOpenField);
    touch({1, 4});
    touch({1, 6});
    EXPECT_EQ(scene_->moveSteps, 999);
    EXPECT_TRUE(hero(w)->isMoving());
    EXPECT_EQ(scene_->warriorGridMap.count(key({1, 4})), 0u);
    EXPECT_EQ(scene_->warriorGridMap[key({1, 6})], w);
    EXPECT_EQ(scene_->selectedWarriorId, 0u);
    // While it walks, the target is taken: a monster may not pass there.
    EXPECT_TRUE(scene_->isWarriorMoveBlock(1, 6));
    EXPECT_FALSE(scene_->isWarriorMoveBlock(1, 4));
    walkToTheEnd(w);
    EXPECT_FALSE(hero(w)->isMoving());
    EXPECT_EQ(cellOf(w), Cell(1, 6));
}

// The only way to (1, 6) runs through (1, 5); a hero recorded there after the selection leaves
// no path: nothing moves and no step is spent.
TEST_F(DeploymentTest, AMoveWithoutAPathSpendsNoStep) {
    const uint64_t w =
        fightOn({"....E", ".#...", "#.#..", ".....", ".W...", ".....", ".....", ".....", "S...."});
    touch({1, 4});
    ASSERT_TRUE(scene_->hasInWarriorMoveGridList(grid({1, 6})));
    const uint64_t other = addHero(kHeroPlain, kCarmpTypePlayer, 4, 0);
    scene_->warriorGridMap[key({1, 5})] = other;
    touch({1, 6});
    EXPECT_EQ(scene_->moveSteps, 1000);
    EXPECT_FALSE(hero(w)->isMoving());
    EXPECT_EQ(scene_->warriorGridMap[key({1, 4})], w);
    EXPECT_EQ(scene_->warriorGridMap.count(key({1, 6})), 0u);
}

TEST_F(DeploymentTest, StepsRegenerateUpTo99) {
    useMap(kOpenField);
    BattleScene* scene = setUpScene();
    ASSERT_EQ(scene->moveSteps, 1000);
    for (int i = 0; i < 899; ++i) scene->onMoveStepAdd(0);
    EXPECT_EQ(scene->moveSteps, 1000);
    scene->onMoveStepAdd(0);  // the 900th tick: a step, capped at 99
    EXPECT_EQ(scene->moveSteps, 99);
    EXPECT_EQ(scene->moveStepTicks, 0);

    scene->moveSteps = 5;
    for (int i = 0; i < 450; ++i) scene->onMoveStepAdd(0);
    EXPECT_EQ(scene->moveSteps, 5);
    EXPECT_FLOAT_EQ(scene->battleUI->getMoveBar()->getPercentage(), 50.0f);  // 450 / 900
    for (int i = 0; i < 450; ++i) scene->onMoveStepAdd(0);
    EXPECT_EQ(scene->moveSteps, 6);
    EXPECT_FLOAT_EQ(scene->battleUI->getMoveBar()->getPercentage(), 0.0f);

    scene->moveSteps = 99;
    for (int i = 0; i < 900; ++i) scene->onMoveStepAdd(0);
    EXPECT_EQ(scene->moveSteps, 99);
}

TEST_F(DeploymentTest, TheStepTimerRunsFromTheStartUntilTheStop) {
    useMap(kOpenField);
    BattleScene* scene = setUpScene();
    scene->readyToBattle();
    scene->startBattle();
    ASSERT_NE(scene->moveStepTimerId, 0u);
    ticks(1000);
    EXPECT_EQ(scene->moveSteps, 99);
    scene->stopBattle();
    EXPECT_EQ(scene->moveStepTimerId, 0u);
}

TEST_F(DeploymentTest, TheFirstBattleStaysPausedUntilTheGuidedMoveEnds) {
    const uint64_t w = fightOn(kOpenField);
    scene_->questId = kFirstBattleQuestId;
    scene_->setBattlePauseStatus(true, BattleScene::kPauseTutorial);
    touch({1, 4});
    EXPECT_TRUE(scene_->firstMoveUnpauses);
    touch({2, 5});
    ASSERT_TRUE(hero(w)->isMoving());
    ticks(5);
    EXPECT_TRUE(scene_->isBattlePaused());
    walkToTheEnd(w);
    EXPECT_EQ(cellOf(w), Cell(2, 5));
    EXPECT_FALSE(scene_->isBattlePaused());
    EXPECT_FALSE(scene_->firstMoveUnpauses);
}

TEST_F(DeploymentTest, TheBoughtLineUpCostsItsPrice) {
    testsupport::RecordingSender sender;
    GatewaySender::install(&sender);
    config::globalset().autoBattlePrice = Qar::VarType("300");
    useMap({"....E", ".....", ".....", "....H", ".....", "H....", "....H", ".....", "S...."});
    lineUp({kHeroPlain, kHeroCharged, kHeroDeathSkill});
    BattleScene* scene = setUpScene();
    std::vector<Cell> bought;
    for (Grid* g : scene->autoBattleGrids) bought.push_back({g->getColIndex(), g->getRowIndex()});
    EXPECT_EQ(bought, kAutoCellsInTable);

    MainCharacter::getInstance()->set_gold(299);
    scene->onConfirmAutoBattle();
    EXPECT_EQ(reminders(), std::vector<std::string>{"r1"});
    EXPECT_FALSE(scene->autoBattleOn);
    EXPECT_TRUE(sender.sent.empty());

    clearReminders();
    MainCharacter::getInstance()->set_gold(300);
    scene->onConfirmAutoBattle();
    EXPECT_TRUE(scene->autoBattleOn);
    EXPECT_EQ(scene->battleState, BattleScene::kStateEditing);
    EXPECT_NE(scene->autoGridNode, nullptr);
    // The gold command of the gateway: id 10152 (u16 at 0), the constants 2 and 1 at 6 and 7,
    // the gold 300 (u16 at 8), all little-endian.
    ASSERT_EQ(sender.sent.size(), 1u);
    const std::vector<uint8_t>& command = sender.sent[0];
    ASSERT_EQ(command.size(), 10u);
    EXPECT_EQ(command[0], 0xa8);
    EXPECT_EQ(command[1], 0x27);
    EXPECT_EQ(std::vector<uint8_t>(command.begin() + 6, command.end()),
              (std::vector<uint8_t>{0x02, 0x01, 0x2c, 0x01}));
    // The heroes in list order on the bought cells; the marks over those cells.
    const std::vector<uint64_t> ids = WarriorManager::sharedDirector()->getWarriorIDList();
    ASSERT_EQ(ids.size(), 3u);
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(cellOf(ids[i]), kAutoCellsInTable[i]);
        EXPECT_EQ(scene->warriorGridMap[key(kAutoCellsInTable[i])], ids[i]);
    }
    EXPECT_EQ(scene->warriorGridMap.size(), 3u);
    EXPECT_EQ(marksOfSize(scene->standGridNode, 80), 3);
    EXPECT_EQ(asCells(scene->getWarriorEditGridList()),
              std::set<Cell>(kAutoCellsInTable.begin(), kAutoCellsInTable.end()));

    scene->autoBattle();  // bought already
    EXPECT_EQ(reminders(), std::vector<std::string>{"r136"});
    GatewaySender::install(nullptr);
}

// More heroes than bought cells, one of them dead, one standing on a bought cell: every living
// hero ends recorded once, under the cell it stands on, and no two share a cell.
TEST_F(DeploymentTest, TheBoughtLineUpRecordsEveryLivingHeroWhereItStands) {
    useMap({
        "....E",
        "H...H",  // (0, 7) is bought; (4, 7) is not
        ".....",
        ".....",
        "..HHH",  // (2, 4), (3, 4), (4, 4)
        ".....",
        ".....",
        ".....",
        "S....",
    });
    lineUp({kHeroPlain, kHeroCharged, kHeroDeathSkill, kHeroQualitySix, kHeroHalfCharged});
    BattleScene* scene = setUpScene();
    std::vector<uint64_t> ids = WarriorManager::sharedDirector()->getWarriorIDList();
    ASSERT_EQ(ids.size(), 5u);
    // Sorted cells: (4, 7), (4, 4), (3, 4), (2, 4), (0, 7); the last hero stands on a bought cell.
    ASSERT_EQ(cellOf(ids[4]), Cell(0, 7));
    const uint64_t dead = ids[1];
    WarriorManager::sharedDirector()->removeWarrior(dead);
    AttackTarget::flushPendingRemovals();
    ASSERT_FALSE(AttackTarget::checkAttackTarget(dead));

    scene->confirmShowAutoBattleGrid();
    const std::vector<uint64_t> living = WarriorManager::sharedDirector()->getWarriorIDList();
    ASSERT_EQ(living.size(), 4u);
    // The first three living heroes on the bought cells in order.
    for (size_t i = 0; i < kAutoCellsInTable.size(); ++i)
        EXPECT_EQ(scene->warriorGridMap[key(kAutoCellsInTable[i])], living[i]);
    std::set<Cell> standing;
    std::set<uint64_t> recorded;
    for (const auto& entry : scene->warriorGridMap) {
        ASSERT_TRUE(AttackTarget::checkAttackTarget(entry.second)) << entry.first;
        EXPECT_EQ(hero(entry.second)->getCurrentGrid()->getKey(), entry.first);
        recorded.insert(entry.second);
    }
    EXPECT_EQ(recorded, std::set<uint64_t>(living.begin(), living.end()));
    for (uint64_t id : living) standing.insert(cellOf(id));
    EXPECT_EQ(standing.size(), living.size());
}

}  // namespace
