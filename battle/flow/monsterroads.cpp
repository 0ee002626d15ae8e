/*
 * Answers which cells are closed to a walker and searches roads to the map's end point.
 * findMonsterRoad is the centre: it hands isMonsterMoveBlock to an A* search, the two refusal
 * tests call it with a hero's move applied in advance, and the two update methods call it for the
 * board as recorded. The updates therefore belong after the move has been written to the recorded
 * hero map, the refusal tests before it.
 */
#include "battle/flow/monsterroads.h"

#include "battle/map/astarpathfinder.h"
#include "battle/map/grid.h"
#include "battle/map/tdmapdata.h"
#include "battle/map/tdroadpath.h"
#include "battle/units/attacktarget.h"
#include "battle/units/monster.h"
#include "battle/units/monstermanager.h"
#include "battle/units/sceneobject.h"
#include "battle/units/warrior.h"
#include "battle/units/warriormanager.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

bool MonsterRoads::isRecordedWarriorAlive(const std::string& key) const {
    if (!warriorGridMap_) return false;
    auto it = warriorGridMap_->find(key);
    // A recorded hero that has died leaves its cell open.
    return it != warriorGridMap_->end() && AttackTarget::checkAttackTarget(it->second);
}

bool MonsterRoads::isMonsterMoveBlock(int column, int row) {
    if (!GridManager::sharedDirector()->getGridAt(column, row) || !mapData_) return true;
    const std::string key = Grid::makeGridKey(column, row);
    return mapData_->isBolckGrid(key) || isRecordedWarriorAlive(key);
}

bool MonsterRoads::isClosedToWarrior(int column, int row) const {
    if (!GridManager::sharedDirector()->getGridAt(column, row) || !mapData_) return true;
    const int kind = mapData_->getGridType(Grid::makeGridKey(column, row));
    // Monsters are tested with isBolckGrid instead, so a cell closed to heroes by its kind is not
    // thereby closed to monsters.
    return kind == 1 || kind == 2 || kind == 3;
}

bool MonsterRoads::isWarriorMoveBlock(int column, int row) {
    return isClosedToWarrior(column, row) || isRecordedWarriorAlive(Grid::makeGridKey(column, row));
}

// Looks up who stands on the cell now instead of reading the recorded hero map, so it works when
// that map is not set. An id of 0 means nobody, and a dead hero does not close the cell.
bool MonsterRoads::isPKWarriorMoveBlock(int column, int row) {
    if (isClosedToWarrior(column, row)) return true;
    Grid* cell = GridManager::sharedDirector()->getGridAt(column, row);
    const uint64_t id = WarriorManager::sharedDirector()->findWarriorIDByGrid(cell);
    return id != 0 && AttackTarget::checkAttackTarget(id);
}

// Can try out a move that has not happened: for a hero going from (3,4) to (5,4), `free` opens
// (3,4) although he is still recorded there, and `closed` shuts (5,4) although it is still empty.
// With both null the search sees only the recorded state.
std::vector<ASPoint> MonsterRoads::findMonsterRoad(const ASPoint& start, const ASPoint* free,
                                                   const ASPoint* closed) {
    std::vector<ASPoint> road;
    if (!mapData_) return road;
    AStarPathFinder finder;
    finder.setBlockHandler(this,
                           static_cast<SEL_GridBlockHandler>(&MonsterRoads::isMonsterMoveBlock));
    if (free) finder.addNotBlackGridKey(Grid::makeGridKey(free->x, free->y));
    if (closed) finder.addBlackGridKey(Grid::makeGridKey(closed->x, closed->y));
    const ASPoint& end = mapData_->getEndPoint();
    if (finder.find(start.x, start.y, end.x, end.y)) finder.getPathList(road);
    return road;
}

// Runs one search per monster from the cell it is on now and stops at the first that finds no
// road. Monsters without a cell are passed over, and one already on the end point needs no road.
// With no monsters the answer is false.
bool MonsterRoads::isWarriorBlockMonsterRoad(const ASPoint& from, const ASPoint& to) {
    const std::vector<uint64_t> ids = MonsterManager::sharedDirector()->getMonsterIDList();
    for (uint64_t id : ids) {
        Monster* monster = Monster::getMonsterByAttackTargetID(id);
        Grid* cell = monster ? monster->getCurrentGrid() : nullptr;
        if (!cell) continue;
        const ASPoint at(cell->getColIndex(), cell->getRowIndex());
        // Without map data there is no end point, and no road for any monster.
        if (mapData_ && at == mapData_->getEndPoint()) continue;
        if (findMonsterRoad(at, &from, &to).empty()) return true;
    }
    return false;
}

// Covers the start points, which the test above leaves out, as it looks only at monsters already
// on the board.
bool MonsterRoads::isWarriorBlockMonsterBornRoad(const ASPoint& from, const ASPoint& to) {
    if (!mapData_) return true;
    const std::vector<ASPoint> starts = mapData_->getStartPointList();
    for (const ASPoint& start : starts) {
        if (findMonsterRoad(start, &from, &to).empty()) return true;
    }
    return false;
}

void MonsterRoads::modifyStartPointRoadPath() {
    if (!mapData_) return;
    const std::vector<ASPoint> starts = mapData_->getStartPointList();
    for (const ASPoint& start : starts) {
        std::vector<ASPoint> road = findMonsterRoad(start, nullptr, nullptr);
        if (!road.empty()) mapData_->modifyRoadPath(Grid::makeGridKey(start.x, start.y), road);
    }
}

void MonsterRoads::modifyMonsterRoadPath() {
    std::vector<ASPoint> lastRoad;
    if (mapData_) {
        const ASPoint end = mapData_->getEndPoint();
        const std::vector<uint64_t> ids = MonsterManager::sharedDirector()->getMonsterIDList();
        for (uint64_t id : ids) {
            Monster* monster = Monster::getMonsterByAttackTargetID(id);
            Grid* cell = monster ? monster->getCurrentGrid() : nullptr;
            if (!cell) continue;
            const ASPoint at(cell->getColIndex(), cell->getRowIndex());
            if (at == end) continue;
            std::vector<ASPoint> road = findMonsterRoad(at, nullptr, nullptr);
            // The move tests keep every monster a road; should one have none, the rest keep
            // the roads they walk.
            if (road.empty()) break;
            // Overwritten on each pass, so after the loop it holds the road of the last monster
            // turned, and stays empty when none was.
            lastRoad = road;
            monster->stopMove();
            monster->startMove(road);
        }
    }
    showMonsterMoveGridMark(lastRoad);
}

void MonsterRoads::showMonsterMoveGridMark(const std::vector<ASPoint>& road) {
    // An empty road leaves the marks already shown in place; hideMonsterMoveGridMark takes them
    // away.
    if (road.empty() || !roadMarkNode_ || !lastLostQuest_) return;
    roadMarkNode_->removeAllChildren();
    for (const ASPoint& point : road)
        playDituTishiDianEffect(GridManager::sharedDirector()->getGridPosition(point.x, point.y));
}

void MonsterRoads::hideMonsterMoveGridMark() {
    if (roadMarkNode_) roadMarkNode_->removeAllChildren();
}

void MonsterRoads::playDituTishiDianEffect(const engine::Point& point) {
    if (!roadMarkNode_) return;
    engine::Sprite* mark = engine::Sprite::create(kRoadPointImage);
    if (!mark) return;
    mark->setPosition(point);
    roadMarkNode_->addChild(mark);
}

// The keys make the result a set: a cell shared by several roads or monsters is entered once.
// Without map data only the monsters' cells are returned.
MonsterRoads::GridMap MonsterRoads::getAllRoadGridMap() const {
    GridMap cells;
    for (uint64_t id : MonsterManager::sharedDirector()->getMonsterIDList()) {
        Monster* monster = Monster::getMonsterByAttackTargetID(id);
        if (!monster) continue;
        for (Grid* cell : monster->getMonsterNotMoveGridList())
            if (cell) cells[cell->getKey()] = cell;
    }
    if (!mapData_) return cells;
    for (const auto& road : mapData_->getAllRoadPath()) {
        if (!road.second) continue;
        for (const ASPoint& point : road.second->getList()) {
            Grid* cell = GridManager::sharedDirector()->getGridAt(point.x, point.y);
            if (cell) cells[cell->getKey()] = cell;
        }
    }
    return cells;
}

// Built from the cells the heroes themselves report, not from the recorded hero map; a hero
// without a cell is left out.
MonsterRoads::GridMap MonsterRoads::getAllWarriorGridMap() const {
    GridMap cells;
    for (uint64_t id : WarriorManager::sharedDirector()->getWarriorIDList()) {
        Warrior* hero = Warrior::getWarriorByAttackTargetID(id);
        Grid* cell = hero ? hero->getCurrentGrid() : nullptr;
        if (cell) cells[cell->getKey()] = cell;
    }
    return cells;
}

MonsterRoads::GridMap MonsterRoads::getAllObstaclesGridMap() const {
    GridMap cells;
    if (!mapData_) return cells;
    for (const auto& kind : mapData_->getGridTypeMap()) {
        // Kinds 2 and 3 also stop heroes but are not collected as obstacles here.
        if (kind.second != 1) continue;
        Grid* cell = GridManager::sharedDirector()->getGridByKey(kind.first);
        if (cell) cells[kind.first] = cell;
    }
    return cells;
}
