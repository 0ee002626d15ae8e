// The battle scene's close combat: both line-ups on their cells, the step towards each other,
// the range and move-to-target timers, the side check, and heroes added by a dialogue.

#include <algorithm>
#include <string>
#include <vector>

#include "battle/flow/battledialognotifydata.h"
#include "battle/flow/battlescene.h"
#include "battle/flow/battlescenetimers.h"
#include "battle/flow/battleui.h"
#include "battle/flow/headcount.h"
#include "battle/flow/monsterroads.h"
#include "battle/flow/rewarddrops.h"
#include "battle/map/astarpathfinder.h"
#include "battle/map/grid.h"
#include "battle/map/tdmapdata.h"
#include "battle/units/movedriver.h"
#include "battle/units/scenespritemanager.h"
#include "battle/units/warrior.h"
#include "battle/units/warriormanager.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "layouts/UI_battle.h"
#include "manager/cards/cardbase.h"
#include "manager/cards/propertymanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "ui/uiutils.h"

using battlescene::removeBattleTimer;
using battlescene::startBattleTimer;

namespace {

// Runs close combat on the grid as a chain of timers: after a delay both line-ups step one row
// towards each other, a check waits until everyone stands, and then the range, move and side
// checks start. Heroes are placed unable to fight; the range timer switches that flag, and the
// move timer leaves alone those who have it. Heroes are remembered by id and looked up again at
// each tick, so one that has gone is simply passed over. warriorGridMap records which cells were
// given out, for line-ups and dialogue heroes alike.
constexpr int kPKStartDelay = 180;
constexpr int kPKStepCheckInterval = 4;
constexpr int kMoveToTargetInterval = 4;
constexpr int kNPCWalkInZOrder = 100;

bool isConfiguredEnemyType(BattleType type) {
    // These two types take their enemies from the quest's row rather than from an opponent's
    // line-up.
    return type == kConfiguredPKBattle || type == kGuildBossBattle;
}

// The pkmonsterInfo ids of the quest's enemy line-up ("_"-joined, column 15); none without a
// questMapConfig row.
std::vector<int> configuredEnemyIds(int questId) {
    std::vector<int> ids;
    const Table_questMapConfig* row =
        Table_Manager::getInstance()->getTable_questMapConfig(questId);
    // A column of "101_102_103" gives the ids 101, 102 and 103. Their order matters, because the
    // id at index i goes to the enemy cell at index i.
    if (row != nullptr) splitStr(row->waves, "_", ids);
    return ids;
}

// A unit that is not put in a layer would be freed with the pool while still registered: the
// scene object layer, or the scene itself when there is none.
void addToSceneObjects(BattleScene* scene, Warrior* hero) {
    SceneSpriteManager* layers = SceneSpriteManager::sharedDirector();
    if (layers->getSceneObjectContainer() != nullptr) {
        layers->addSceneObject(hero);
    } else {
        engine::log("BattleScene: no scene object layer; the hero stays on the scene");
        scene->addChild(hero);
    }
}

// A line-up hero on its cell: recorded under the cell, in the scene, its attack timer
// running, facing the other side and standing, not fighting before the start, its death
// counted by the scene.
void placePKHero(BattleScene* scene, Warrior* hero, Grid* cell, MoveDirection facing) {
    // The value stored is the hero's id; getNPCWarriorGrid reads a non-zero value as a taken cell.
    scene->warriorGridMap[cell->getKey()] = hero->getAttackTargetID();
    addToSceneObjects(scene, hero);
    hero->startAttack();
    hero->setWarriorDirection(facing);
    hero->playStandAnimation();
    hero->locateToGrid(cell);
    // The attack timer already runs, so this flag is what holds the hero back until
    // onFindWarriorAttackTarget finds an enemy within range.
    hero->setCanFight(false);
    hero->setOnWarriorDead(
        scene, static_cast<Warrior::SEL_WarriorDeadHandler>(&BattleScene::onPKWarriorDead));
}

}  // namespace

// --- Set-up ---

void BattleScene::createPVPPKEnemyData() {
    if (opponent == nullptr) return;
    const uint32_t level = MainCharacter::getInstance()->getlevel();
    const Table_roleExp* row =
        Table_Manager::getInstance()->getTable_roleExp(static_cast<int>(level));
    if (row == nullptr) {
        engine::log("BattleScene: no roleExp row for level %u; quest %d kept", level, questId);
        return;
    }
    // From here on questId names the level's close-combat quest, and what reads questId later
    // works with that one. Without an opponent or a row the old id stays.
    questId = row->pkQuestId;
}

void BattleScene::addPKMyBattleWarrior() {
    // Reset before the map check, so a failed set-up leaves 0 and not the count of an earlier one.
    ownPlacedCount = 0;
    TDMapData* map = MapDataManager::sharedDirector()->getCurrentMapData();
    if (map == nullptr) {
        engine::log("BattleScene: no map data; no own hero placed");
        return;
    }
    const std::vector<Grid*> cells = map->getPKMyHeroGridList();
    const std::vector<HeroCard*> lineUp = MainCharacter::getInstance()->getBattleCardsData();
    // The choice depends on the number of cells the map offers, not on the number of heroes in the
    // line-up.
    const bool circle = isShowQualityCircle(static_cast<int>(cells.size()));
    // Hero and cell share the index, and the loop ends at the shorter list or at the first null
    // cell. With 5 heroes and 4 cells the first 4 are tried; if one of them cannot be created, its
    // cell stays empty and ownPlacedCount is 3.
    for (size_t i = 0; i < lineUp.size() && i < cells.size() && cells[i] != nullptr; ++i) {
        Warrior* hero = WarriorManager::sharedDirector()->createWarrior(lineUp[i], battleType,
                                                                        kCarmpTypePlayer, circle);
        if (hero == nullptr) continue;
        placePKHero(this, hero, cells[i], kMoveUp);
        if (const Table_heroInfo* row =
                Table_Manager::getInstance()->getTable_heroInfo(hero->getHeroID())) {
            // The card's hero gets its close-combat range here, after creation; enemy heroes are
            // given theirs by createEnemyHero.
            hero->setAttackArea(row->pkAttackRange);
        } else {
            engine::log("BattleScene: hero %d has no heroInfo row; its range is kept",
                        hero->getHeroID());
        }
        ++ownPlacedCount;
    }
}

namespace {

// An enemy hero from the six numbers: the hero row's interval and close-combat range, the given
// attack and defence, the row's move area. Null (log line) without a hero row.
Warrior* createEnemyHero(int heroId, int attack, int defence, int battleType) {
    const Table_heroInfo* row = Table_Manager::getInstance()->getTable_heroInfo(heroId);
    if (row == nullptr) {
        engine::log("BattleScene: enemy hero %d has no heroInfo row; not placed", heroId);
        return nullptr;
    }
    return WarriorManager::sharedDirector()->createWarrior(row->speed, row->pkAttackRange, attack,
                                                           defence, row->moveArea, heroId,
                                                           battleType, kCarmpTypeEnemyHero, false);
}

}  // namespace

void BattleScene::addPVEPKEnemyBattleWarrior() {
    TDMapData* map = MapDataManager::sharedDirector()->getCurrentMapData();
    if (map == nullptr) {
        engine::log("BattleScene: no map data; no enemy hero placed");
        return;
    }
    // configuredEnemyIds returns an empty list both for a missing row and for a row without ids,
    // so the missing row is tested here to be logged.
    if (Table_Manager::getInstance()->getTable_questMapConfig(questId) == nullptr) {
        engine::log("BattleScene: quest %d has no questMapConfig row; no enemy hero", questId);
        return;
    }
    const std::vector<int> ids = configuredEnemyIds(questId);
    const std::vector<Grid*> cells = map->getPKEnemyHeroGridList();
    for (size_t i = 0; i < ids.size() && i < cells.size() && cells[i] != nullptr; ++i) {
        const Table_pkmonsterInfo* enemy =
            Table_Manager::getInstance()->getTable_pkmonsterInfo(ids[i]);
        if (enemy == nullptr) {
            engine::log("BattleScene: pkmonsterInfo %d has no row; not placed", ids[i]);
            // The index moves on with the loop, so the cell of an id without a row stays empty and
            // later enemies keep their own cells.
            continue;
        }
        Warrior* hero = createEnemyHero(enemy->heroId, enemy->attack, enemy->defence, battleType);
        if (hero == nullptr) continue;
        placePKHero(this, hero, cells[i], kMoveDown);
    }
}

void BattleScene::addPVPPKEnemyBattleWarrior() {
    if (opponent == nullptr) {
        engine::log("BattleScene: no opponent; no enemy hero placed");
        return;
    }
    TDMapData* map = MapDataManager::sharedDirector()->getCurrentMapData();
    if (map == nullptr) {
        engine::log("BattleScene: no map data; no enemy hero placed");
        return;
    }
    const std::vector<const msg::pvp_hero_info*> lineUp = opponent->getBattleCardsData();
    const std::vector<Grid*> cells = map->getPKEnemyHeroGridList();
    for (size_t i = 0; i < lineUp.size() && i < cells.size() && cells[i] != nullptr; ++i) {
        // For example, an id of 4294967301, which is 2^32 + 5, becomes hero id 5.
        const msg::pvp_hero_info& record = *lineUp[i];
        // The record's numbers are 64 bits wide; the hero takes their low 32 bits.
        Warrior* hero =
            createEnemyHero(static_cast<int>(static_cast<uint32_t>(record.dwbaseid())),
                            static_cast<int>(static_cast<uint32_t>(record.attack())),
                            static_cast<int>(static_cast<uint32_t>(record.defence())), battleType);
        if (hero == nullptr) continue;
        placePKHero(this, hero, cells[i], kMoveDown);
    }
}

void BattleScene::setUIData() {
    size_t enemies = 0;
    // Tested before the opponent, so a battle with configured enemies shows its count even when
    // there is no opponent.
    if (isConfiguredEnemyType(battleType)) {
        enemies = configuredEnemyIds(questId).size();
    } else if (isPKBattle(battleType) && opponent != nullptr) {
        enemies = opponent->getBattleCardsData().size();
    } else {
        return;
    }
    // Both totals are line-up sizes, so heroes that found no cell are included in them.
    const size_t own = MainCharacter::getInstance()->getBattleCardsData().size();
    UI_battle* layout = battleUI != nullptr ? battleUI->getBattleLayout() : nullptr;
    if (layout == nullptr || layout->getTxt_waveInfo() == nullptr) return;
    layout->getTxt_waveInfo()->setString(headCountText(own, ownDeadCount, enemies, enemyDeadCount));
}

void BattleScene::onPKWarriorDead(uint64_t warriorID, uint64_t attackerID) {
    // The dead hero must still be registered here, since its camp decides which count goes up; an
    // unknown id changes nothing.
    Warrior* hero = Warrior::getWarriorByAttackTargetID(warriorID);
    if (hero == nullptr) return;
    countKill(attackerID);
    if (hero->getCarmpType() == ownCamp) {
        ++ownDeadCount;
    } else if (hero->getCarmpType() == kCarmpTypeEnemyHero) {
        // The count goes up before setUIData, which reads it for the text.
        ++enemyDeadCount;
        if (isPKBattle(battleType)) {
            setUIData();
            rewards_->goodSpater(warriorID);
        }
    }
}

// --- Start and the step towards each other ---

void BattleScene::startPKBattle() {
    startBattleTimer(pkStartTimerId, kPKStartDelay, this, &BattleScene::onDelayStartPKBattle, 1);
}

void BattleScene::onDelayStartPKBattle(uint64_t) {
    removeBattleTimer(pkStartTimerId);
    // The steps must begin before the check is started; otherwise its first tick could find
    // everyone standing and open the fight too early.
    movePKWarriorToNearestGrid();
    checkPKWarriorMoveToNearestGridOK();
}

void BattleScene::movePKWarriorToNearestGrid() {
    const std::vector<uint64_t> friends = AttackTarget::getFriendlyAttackTargetIDList(ownCamp);
    const std::vector<uint64_t> enemies = AttackTarget::getHostileAttackTargetIDList(ownCamp);
    // With one side missing nobody steps. The check that follows then finds no one moving and goes
    // on to the side check, which ends the battle.
    if (friends.empty() || enemies.empty()) return;
    // Own heroes one row up, enemy heroes one row down; a hero whose next cell lies off the
    // field stays, since a hero off the field would have no cell to fight from.
    auto stepOf = [](const std::vector<uint64_t>& ids, int rowStep) {
        for (uint64_t id : ids) {
            Warrior* hero = Warrior::getWarriorByAttackTargetID(id);
            Grid* cell = hero != nullptr ? hero->getCurrentGrid() : nullptr;
            if (cell == nullptr) continue;
            const int column = cell->getColIndex();
            const int row = cell->getRowIndex();
            if (GridManager::sharedDirector()->getGridAt(column, row + rowStep) == nullptr) {
                engine::log("BattleScene: hero on %s has no cell to step to",
                            cell->getKey().c_str());
                continue;
            }
            // A road includes the cell the hero stands on: an own hero on column 2, row 3 gets
            // (2,3), (2,4), and an enemy on row 8 gets (2,8), (2,7).
            hero->startMove({ASPoint(column, row), ASPoint(column, row + rowStep)}, true);
        }
    };
    stepOf(friends, 1);
    stepOf(enemies, -1);
}

void BattleScene::checkPKWarriorMoveToNearestGridOK() {
    pkStartDone = false;
    startBattleTimer(pkStepCheckTimerId, kPKStepCheckInterval, this,
                     &BattleScene::onCheckPKWarriorMoveToNearestGridOK);
}

void BattleScene::onCheckPKWarriorMoveToNearestGridOK(uint64_t) {
    for (uint64_t id : WarriorManager::sharedDirector()->getWarriorIDList()) {
        Warrior* hero = Warrior::getWarriorByAttackTargetID(id);
        // One hero still moving, on either side, puts the start off until the next tick.
        if (hero != nullptr && hero->isMoving()) return;
    }
    removeBattleTimer(pkStepCheckTimerId);
    // The flag makes sure that a further call after the timer's removal cannot start the fight
    // timers again; checkPKWarriorMoveToNearestGridOK resets it for a new start.
    if (pkStartDone) return;
    pkStartDone = true;
    startFindWarriorAttackTarget();
    checkSurplusPKWarrior();
}

// --- The fight ---

void BattleScene::startFindWarriorAttackTarget() {
    // Range is checked at an interval of 1 and movement at 4, so a hero that comes within range
    // stops soon, while the costlier route search runs less often.
    startBattleTimer(attackTargetTimerId, 1, this, &BattleScene::onFindWarriorAttackTarget);
    startBattleTimer(moveToTargetTimerId, kMoveToTargetInterval, this,
                     &BattleScene::onFindWarriorMoveToTarget);
}

void BattleScene::onFindWarriorAttackTarget(uint64_t) {
    for (uint64_t id : WarriorManager::sharedDirector()->getWarriorIDList()) {
        Warrior* hero = Warrior::getWarriorByAttackTargetID(id);
        // Heroes in one of these two states keep their fight flag as it is, and so does a hero
        // without a target.
        if (hero == nullptr || hero->isFling() || hero->isFlash()) continue;
        AttackTarget* target = hero->getNearestHostileTarget();
        if (target == nullptr) continue;
        const float distance =
            getTowPointDistance(hero->getPositionPoint(), target->getPositionPoint());
        // A distance equal to the range counts as within range. getCanAttackGridList uses the same
        // limit, and the two must agree, or heroes would walk to cells from which they may not
        // fight.
        if (distance > static_cast<float>(hero->getAttackRange())) {
            hero->setCanFight(false);
        } else if (!hero->canFight()) {
            // This runs only on the change from not fighting to fighting; repeated at every tick,
            // it would restart the stand animation in the middle of a fight.
            hero->playStandAnimation();
            hero->stopMove();
            hero->setCanFight(true);
        }
    }
}

void BattleScene::onFindWarriorMoveToTarget(uint64_t) {
    // One hero is handled per tick, and the queue is refilled only when empty, so the route
    // searches are spread out. With 6 heroes and an interval of 4, each gets its turn about every
    // 24; a hero who joins in between waits for the next round.
    if (moveToTargetQueue.empty()) {
        for (uint64_t id : WarriorManager::sharedDirector()->getWarriorIDList())
            moveToTargetQueue.push_back(id);
    }
    if (moveToTargetQueue.empty()) return;
    const uint64_t id = moveToTargetQueue.front();
    moveToTargetQueue.pop_front();
    Warrior* hero = Warrior::getWarriorByAttackTargetID(id);
    // A hero that may fight is already within range and must not be sent off. An id that is gone
    // or busy still uses up this tick.
    if (hero == nullptr || hero->isFling() || hero->isFlash() || hero->canFight()) return;
    Grid* cell = hero->getCurrentGrid();
    if (cell == nullptr) return;
    const std::vector<ASPoint> road = getPKMoveRoadList(cell, getCanAttackGridList(hero));
    if (road.empty()) {
        // No cell can be reached, so a hero still walking an earlier road is stopped; one already
        // standing is left alone, without restarting its animation.
        if (hero->isMoving()) {
            hero->stopMove();
            hero->playStandAnimation();
        }
        return;
    }
    // The flag is cleared before the walk begins; the range timer sets it again once an enemy is
    // near enough.
    hero->setCanFight(false);
    hero->startMove(road, true);
    hero->setPauseMove(false);
}

std::vector<BattleScene::PKMoveGridData> BattleScene::getCanAttackGridList(Warrior* hero) const {
    std::vector<PKMoveGridData> candidates;
    if (hero == nullptr) return candidates;
    const CarmpType camp = hero->getCarmpType();
    const float range = static_cast<float>(hero->getAttackRange());
    const engine::Point own = hero->getPositionPoint();
    // The hostile heroes still fighting, in the hostile list's order.
    std::vector<Warrior*> enemies;
    for (uint64_t id : AttackTarget::getHostileAttackTargetIDList(camp)) {
        Warrior* enemy = Warrior::getWarriorByAttackTargetID(id);
        // Dead enemies may still be in the list and are left out, so that nobody walks towards
        // them.
        if (enemy != nullptr && !enemy->isDead()) enemies.push_back(enemy);
    }
    GridManager* grids = GridManager::sharedDirector();
    for (Grid* cell : grids->getGridList()) {
        if (cell == nullptr) continue;
        const engine::Point centre =
            grids->getGridPosition(cell->getColIndex(), cell->getRowIndex());
        for (Warrior* enemy : enemies) {
            // The distance runs in a straight line from the cell's centre to the enemy. One enemy
            // within range is enough, and the break keeps a cell from being listed twice.
            if (getTowPointDistance(centre, enemy->getPositionPoint()) <= range) {
                // The stored distance is from the cell to the hero itself, so the sort puts the
                // cells nearest to the hero first, whichever enemy they reach.
                candidates.push_back({cell, getTowPointDistance(centre, own)});
                break;
            }
        }
    }
    // Equal distances keep the table's order.
    std::stable_sort(candidates.begin(), candidates.end(), sortPKMoveGridDataList);
    // The hero's own cell is among these, so it is never offered as a target. Companions count
    // with the cell they are on now, not with the one they are walking to.
    std::vector<Grid*> ownCells;
    for (uint64_t id : WarriorManager::sharedDirector()->getWarriorIDList()) {
        Warrior* other = Warrior::getWarriorByAttackTargetID(id);
        if (other != nullptr && other->getCarmpType() == camp)
            ownCells.push_back(other->getCurrentGrid());
    }
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [&ownCells](const PKMoveGridData& candidate) {
                                        return std::find(ownCells.begin(), ownCells.end(),
                                                         candidate.grid) != ownCells.end();
                                    }),
                     candidates.end());
    return candidates;
}

std::vector<ASPoint> BattleScene::getPKMoveRoadList(Grid* from,
                                                    const std::vector<PKMoveGridData>& cells) {
    std::vector<ASPoint> road;
    if (from == nullptr) return road;
    // The cells come sorted, so the first one with a road wins: nearest in a straight line, which
    // need not mean the shortest road.
    for (const PKMoveGridData& candidate : cells) {
        if (candidate.grid == nullptr) continue;
        // A new finder for each candidate keeps the exempted cells of one attempt out of the next.
        AStarPathFinder finder;
        finder.setBlockHandler(
            roads_, static_cast<SEL_GridBlockHandler>(&MonsterRoads::isPKWarriorMoveBlock));
        // Start and goal are exempted from the block test; the hero itself stands on the start and
        // could otherwise block its own road.
        finder.addNotBlackGridKey(from->getKey());
        finder.addNotBlackGridKey(candidate.grid->getKey());
        if (!finder.find(from->getColIndex(), from->getRowIndex(), candidate.grid->getColIndex(),
                         candidate.grid->getRowIndex()))
            continue;
        finder.getPathList(road);
        // A walk needs at least the start and one further cell; a shorter road counts as a failure
        // and the next cell is tried.
        if (road.size() >= 2) return road;
    }
    // A road too short to walk may be left from the last attempt; callers take an empty list to
    // mean that there is no way.
    road.clear();
    return road;
}

// --- Heroes added by a dialogue ---

void BattleScene::onAddNPCWarrior(engine::Ref* data) {
    auto* payload = dynamic_cast<BattleDialogNotifyData*>(data);
    if (payload == nullptr) {
        engine::log("BattleScene: \"onAddNPCWarrior\" without a dialogue payload; ignored");
        return;
    }
    // The id is copied out before the release, which may free the payload. This handler owns the
    // reference that came with the call.
    const int heroId = payload->warriorId;
    payload->release();
    addNPCWarrior(heroId);
}

void BattleScene::addNPCWarrior(int heroId) {
    Grid* target = getNPCWarriorGrid();
    if (target == nullptr) {
        engine::log("BattleScene: no free cell for dialogue hero %d", heroId);
        return;
    }
    const int column = target->getColIndex();
    std::vector<ASPoint> road;
    // The road runs straight up the column from the bottom row, without a search: a target on
    // column 3, row 2 gives (3,0), (3,1), (3,2).
    for (int row = 0; row <= target->getRowIndex(); ++row) road.emplace_back(column, row);
    Grid* entry = GridManager::sharedDirector()->getGridAt(column, 0);
    if (road.size() < 2 || entry == nullptr) return;
    const Table_heroInfo* row = Table_Manager::getInstance()->getTable_heroInfo(heroId);
    if (row == nullptr) {
        engine::log("BattleScene: dialogue hero %d has no heroInfo row; not added", heroId);
        return;
    }
    // The value is unsigned and is capped before the cast, as a large one would turn negative:
    // 3000000000 becomes 2147483647.
    const int attack = static_cast<int>(std::min<uint32_t>(
        propertymanager::getInstance()->getAttByBaseid(static_cast<uint32_t>(heroId), 1),
        INT32_MAX));
    // Unlike the line-up heroes, this one keeps the row's ordinary attackRange, and its defence is
    // 0.
    Warrior* hero = WarriorManager::sharedDirector()->createWarrior(
        row->speed, row->attackRange, attack, 0, row->moveArea, heroId, battleType,
        kCarmpTypePlayer, true);
    if (hero == nullptr) return;
    addToSceneObjects(this, hero);
    hero->startAttack();
    // The handler is set before the walk starts, so the end of the walk cannot be missed.
    hero->setOnWarriorMoveEnd(
        this, static_cast<Warrior::SEL_WarriorHandler>(&BattleScene::onNPCWarriorMoveEnd));
    hero->locateToGrid(entry);
    hero->setWarriorDirection(kMoveUp);
    hero->playMoveAnimation();
    hero->startMove(road, true);
    // During the walk the hero keeps the fixed z order set on the next line; onNPCWarriorMoveEnd
    // turns sorting on again.
    hero->setCanSort(false);
    hero->setZOrder(kNPCWalkInZOrder);
    // The target is recorded at once, not on arrival, so a second hero added during the walk is
    // given another cell.
    warriorGridMap[target->getKey()] = hero->getAttackTargetID();
}

Grid* BattleScene::getNPCWarriorGrid() {
    GridManager* grids = GridManager::sharedDirector();
    const MonsterRoads::GridMap roads = roads_->getAllRoadGridMap();
    const MonsterRoads::GridMap heroes = roads_->getAllWarriorGridMap();
    const MonsterRoads::GridMap obstacles = roads_->getAllObstaclesGridMap();
    const int middle = grids->getColNum() / 2;
    // Row 0 is left out because the hero enters there, which also gives every road at least two
    // cells. With 7 columns the order within a row is 3, 2, 4, and the whole row is tried before
    // the next one.
    for (int row = 1; row < grids->getRowNum(); ++row) {
        for (int column : {middle, middle - 1, middle + 1}) {
            Grid* cell = grids->getGridAt(column, row);
            if (cell == nullptr) continue;
            const std::string key = cell->getKey();
            if (roads.count(key) != 0 || heroes.count(key) != 0 || obstacles.count(key) != 0)
                continue;
            // This catches cells promised to heroes still on their way, who do not stand there
            // yet. A recorded id of 0 counts as free.
            auto recorded = warriorGridMap.find(key);
            if (recorded != warriorGridMap.end() && recorded->second != 0) continue;
            return cell;
        }
    }
    return nullptr;
}

void BattleScene::onNPCWarriorMoveEnd(uint64_t warriorID) {
    // The hero may be gone by the time the walk ends, so the lookup can fail and nothing is done.
    if (Warrior* hero = Warrior::getWarriorByAttackTargetID(warriorID)) hero->setCanSort(true);
}

// --- The side check ---

void BattleScene::checkSurplusPKWarrior() {
    startBattleTimer(surplusPKTimerId, kCheckInterval, this,
                     &BattleScene::onCheckSurplusPKWarriorTimer);
}

void BattleScene::onCheckSurplusPKWarriorTimer(uint64_t) {
    // The hostile side is tested first, so if both sides are empty at the same tick the battle
    // counts as won.
    if (AttackTarget::getHostileAttackTargetIDList(ownCamp).empty()) {
        onBattleEnd(true, false);
    } else if (AttackTarget::getFriendlyAttackTargetIDList(ownCamp).empty()) {
        onBattleEnd(false, false);
    }
}
