// The battle scene's deployment of heroes in tower defence: placement, the line-up editor, the
// hero moves during the fight with their steps, and the bought automatic line-up.

#include <algorithm>
#include <cstdlib>
#include <set>

#include "app/gameutil.h"
#include "battle/flow/battlescene.h"
#include "battle/flow/battlescenetimers.h"
#include "battle/flow/battleui.h"
#include "battle/flow/monsterroads.h"
#include "battle/flow/rewarddrops.h"
#include "battle/map/astarpathfinder.h"
#include "battle/map/grid.h"
#include "battle/map/tdmapdata.h"
#include "battle/units/sceneanimation.h"
#include "battle/units/scenespritemanager.h"
#include "battle/units/warrior.h"
#include "battle/units/warriormanager.h"
#include "config/configrecords.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "handler/msgsender.h"
#include "manager/cards/cardbase.h"
#include "manager/features/guidemanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

using battlescene::removeBattleTimer;
using battlescene::startBattleTimer;

namespace {

constexpr const char* kMoveImage = "sceneAssets/img_move.rgba.jpg";
constexpr const char* kBlockingMoveImage = "sceneAssets/img_move2.rgba.jpg";
constexpr const char* kAttackRangeImage = "sceneAssets/img_attackrange.rgba.jpg";
constexpr const char* kConfirmBox = "ui_choisebox";
constexpr int kConfirmBoxZOrder = 1000;
constexpr int kAutoBattleConfirmMode = 13;
constexpr int kMaxMoveSteps = 99;
constexpr int kReminderNoGold = 1;
constexpr int kReminderCannotMove = 132;
constexpr int kReminderNoStepsPlayer = 133;
constexpr int kReminderNoSteps = 134;
constexpr int kReminderClosesRoad = 135;
constexpr int kReminderAutoBattleBought = 136;
// Line-ups of this many heroes on as many cells show the quality circles unless this many of
// them are of the top quality.
constexpr int kQualityCircleCount = 4;
constexpr int kTopQuality = 5;

// The hero of the id while it lives, else null.
Warrior* livingWarrior(uint64_t id) {
    // An id of 0 stands for "no hero" throughout this file, so it is rejected before the lookup.
    // Callers can pass the result of findWarriorIDByGrid or a stored id straight in and test only
    // for null. Ids are kept between touches instead of pointers, because a hero can die while it
    // is selected or being dragged.
    if (id == 0 || !AttackTarget::checkAttackTarget(id)) return nullptr;
    return Warrior::getWarriorByAttackTargetID(id);
}

// A null cell counts as not contained, so a touch outside the grid needs no extra test in the
// callers.
bool contains(const std::vector<Grid*>& cells, const Grid* cell) {
    return cell && std::find(cells.begin(), cells.end(), cell) != cells.end();
}

ASPoint pointOf(const Grid* cell) {
    return ASPoint(cell->getColIndex(), cell->getRowIndex());
}

// A holder below the scene objects (on the scene itself when the layers are not made).
engine::Node* newUnderObjectHolder(engine::Node* scene) {
    engine::Node* holder = engine::Node::create();
    SceneSpriteManager* layers = SceneSpriteManager::sharedDirector();
    if (layers->getUnderObjectContainer()) {
        layers->addUnderObject(holder);
    } else {
        engine::log("BattleScene: no layer below the objects; the marks stay on the scene");
        scene->addChild(holder);
    }
    return holder;
}

// One mark sprite on the centre of each cell.
void addCellMarks(engine::Node* holder, const std::vector<Grid*>& cells, const char* image) {
    GridManager* grid = GridManager::sharedDirector();
    for (Grid* cell : cells) {
        if (!cell) continue;
        engine::Sprite* mark = engine::Sprite::create(image);
        if (!mark) {
            engine::log("BattleScene: no mark image %s", image);
            return;
        }
        mark->setPosition(grid->getGridPosition(cell->getColIndex(), cell->getRowIndex()));
        holder->addChild(mark);
    }
}

TDMapData* currentMapData() {
    return MapDataManager::sharedDirector()->getCurrentMapData();
}

}  // namespace

// --- Placement -------------------------------------------------------------------------------

void BattleScene::addTDBattleWarrior() {
    // Pairs cards with cells by index: after the sort, card 0 goes to the first cell, card 1 to
    // the second, and so on. With 5 cards and 3 cells the last two cards get no hero. A null cell
    // ends the placement, while a hero that cannot be created only leaves its own cell empty,
    // since the index still advances for both lists.
    std::vector<Grid*> cells = getWarriorEditGridList();
    GridManager::sortGridList(cells);
    const std::vector<HeroCard*> cards = MainCharacter::getInstance()->getBattleCardsData();
    const bool qualityCircle = isShowQualityCircle(static_cast<int>(cells.size()));
    WarriorManager* heroes = WarriorManager::sharedDirector();
    for (size_t i = 0; i < cards.size() && i < cells.size() && cells[i]; ++i) {
        Warrior* hero =
            heroes->createWarrior(cards[i], battleType, kCarmpTypePlayer, qualityCircle);
        if (!hero) continue;
        // Records the hero under its cell's key. The move code reads this map to see which cells
        // are spoken for, so each change of cell has to be written here as well as to the hero.
        warriorGridMap[cells[i]->getKey()] = hero->getAttackTargetID();
        SceneSpriteManager* layers = SceneSpriteManager::sharedDirector();
        if (layers->getSceneObjectContainer()) {
            layers->addSceneObject(hero);
        } else {
            engine::log("BattleScene: no layer of scene objects; the hero stays on the scene");
            addChild(hero);
        }
        hero->startAttack();
        hero->locateToGrid(cells[i]);
    }
}

// Only the cards that will get a cell are counted. With 5 cards and 4 cells the first four are
// looked at: if all four have quality 5 the result is false, if three do it is true. With 3 cards
// or 3 cells the answer is true without looking at quality. A card without a table row counts as
// not being of top quality.
bool BattleScene::isShowQualityCircle(int cellCount) const {
    const std::vector<HeroCard*> cards = MainCharacter::getInstance()->getBattleCardsData();
    if (static_cast<int>(cards.size()) < kQualityCircleCount || cellCount < kQualityCircleCount)
        return true;
    const size_t counted = std::min(cards.size(), static_cast<size_t>(cellCount));
    int topQuality = 0;
    for (size_t i = 0; i < counted; ++i) {
        const Table_heroInfo* row = Table_Manager::getInstance()->getTable_heroInfo(
            static_cast<int>(cards[i]->info.dwbaseid()));
        if (row && row->quality == kTopQuality) ++topQuality;
    }
    return topQuality < kQualityCircleCount;
}

// The single source of the cells used for placement, for the marks and for checking a drop in the
// editor, so the three agree. The order of the tests matters: a PK battle uses its own cells even
// if autoBattleOn is set, and the bought cells replace the map's cells in the other battles.
std::vector<Grid*> BattleScene::getWarriorEditGridList() const {
    TDMapData* map = currentMapData();
    if (isPKBattle(battleType)) return map ? map->getPKMyHeroGridList() : std::vector<Grid*>();
    if (autoBattleOn) return autoBattleGrids;
    return map ? map->getWarriorGridList() : std::vector<Grid*>();
}

void BattleScene::showWarriorDefaultStandGrid() {
    const std::vector<Grid*> cells = getWarriorEditGridList();
    if (cells.empty()) return;
    // An existing holder is only made visible again and its marks are not rebuilt. When the set of
    // cells changes, the holder has to be removed first, as showAutoBattleGrid does.
    if (standGridNode) {
        standGridNode->setVisible(true);
        return;
    }
    standGridNode = newUnderObjectHolder(this);
    addCellMarks(standGridNode, cells, kMoveImage);
}

void BattleScene::hideWarriorDefaultStandGrid() {
    if (!standGridNode) return;
    standGridNode->removeFromParent();
    standGridNode = nullptr;
}

// --- Editing ---------------------------------------------------------------------------------

void BattleScene::editBattle() {
    if (battleUI) battleUI->showBattleEdit();
    battleState = kStateEditing;
    showWarriorDefaultStandGrid();
    if (battleUI) battleUI->removeBattleStarEffect();
}

// Starts a drag on touch down. Only a living hero of the player's own camp can be picked up, and
// its id is kept in editWarriorId until editMoveWarrior consumes it on touch up. The hero itself
// stays on its cell meanwhile; only the ghost follows the finger.
void BattleScene::prepareEditMoveWarrior(Grid* grid) {
    const uint64_t id = WarriorManager::sharedDirector()->findWarriorIDByGrid(grid);
    Warrior* hero = livingWarrior(id);
    if (!hero || hero->getCarmpType() != ownCamp || id == editWarriorId) return;
    editWarriorId = id;
    addEditMoveWarriorAnim(id);
}

void BattleScene::addEditMoveWarriorAnim(uint64_t warriorID) {
    // Removes an earlier ghost before any check, so at most one exists, and none is left over when
    // the new one cannot be made.
    removeEditMoveWarriorAnim();
    Warrior* hero = livingWarrior(warriorID);
    if (!hero) return;
    nak2000::NAK_AnimationAssets* assets =
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(
            "warriors", hero->getAssetsName(), "stand_b");
    SceneAnimation* ghost = assets ? SceneAnimation::createWithAnimationAssets(assets) : nullptr;
    if (!ghost) {
        engine::log("BattleScene: no standing animation of %s to edit with",
                    hero->getAssetsName().c_str());
        // Without a ghost the drag still works: editWarriorId is already set, and editMoveWarrior
        // does not depend on the ghost.
        return;
    }
    addAboveObject(ghost);
    ghost->play(0);
    if (Grid* cell = hero->getCurrentGrid()) {
        ghost->locatePosition(GridManager::sharedDirector()->getGridPosition(cell->getColIndex(),
                                                                             cell->getRowIndex()));
    }
    editGhost = ghost;
}

void BattleScene::removeEditMoveWarriorAnim() {
    if (!editGhost) return;
    editGhost->removeFromParent();
    editGhost = nullptr;
}

// Ends a drag. The ghost and editWarriorId are cleared before any check, so a refused drop also
// ends the drag and the hero simply remains where it was. A drop is refused outside the grid, on
// the hero's own cell and on a cell that is not in the editable list. Dropping on another living
// hero swaps the two.
void BattleScene::editMoveWarrior(Grid* grid) {
    removeEditMoveWarriorAnim();
    const uint64_t id = editWarriorId;
    editWarriorId = 0;
    Warrior* hero = livingWarrior(id);
    if (!hero || hero->getCarmpType() != ownCamp) return;
    Grid* from = hero->getCurrentGrid();
    if (!grid || grid == from || !contains(getWarriorEditGridList(), grid)) return;
    // Must be read before the dragged hero is relocated, while the lookup by cell can still tell
    // who stood there.
    const uint64_t otherId = WarriorManager::sharedDirector()->findWarriorIDByGrid(grid);
    Warrior* other = otherId != id ? livingWarrior(otherId) : nullptr;
    // For a swap the map is written in two steps. With hero 7 on A dropped on hero 9 on B, this
    // call erases A and sets B to 7, overwriting 9's record; the block below then sets A to 9.
    // Doing the second step first would let the erase of A delete hero 9's new record.
    modifyWarriorLocateGridMap(id, from, grid);
    hero->locateToGrid(grid);
    if (other && from) {
        warriorGridMap[from->getKey()] = otherId;
        other->locateToGrid(from);
    }
}

// --- Touches ---------------------------------------------------------------------------------

void BattleScene::onTouchBeganBattleScene(const engine::Point& point) {
    // Rewards are hit-tested in the coordinates of the scene root, so the touch is converted
    // first; without a root the raw point is used. Rewards can be picked up in any battle state,
    // while dragging needs the editing state.
    engine::Point scenePoint = sceneRoot != nullptr ? sceneRoot->convertToNodeSpace(point) : point;
    if (rewards_->isIncludedBySprite(scenePoint)) rewards_->pickupReward();
    if (battleState == kStateEditing) prepareEditMoveWarrior(gridAtTouch(point));
}

void BattleScene::onTouchMoveBattleScene(const engine::Point& point) {
    if (battleState != kStateEditing || !editGhost) return;
    editGhost->locatePosition(toScenePoint(point));
}

void BattleScene::onTouchEndBattleScene(const engine::Point& point) {
    // The touch up drives both modes: in the editor it drops the dragged hero, in a fight it
    // selects or moves one. In a fight the choice depends on the selection. With none, the touched
    // hero is offered for selection; with one, an empty cell or the selected hero's own cell goes
    // to moveWarrior, and another hero's cell changes the selection.
    Grid* grid = gridAtTouch(point);
    if (battleState == kStateEditing) {
        editMoveWarrior(grid);
        return;
    }
    if (battleState != kStateFighting || isPKBattle(battleType)) return;
    const uint64_t id = WarriorManager::sharedDirector()->findWarriorIDByGrid(grid);
    if (selectedWarriorId == 0) {
        prepareMoveWarrior(grid);
    } else if (id == 0 || id == selectedWarriorId) {
        moveWarrior(grid);
    } else {
        // The old selection is dropped first, because prepareMoveWarrior has several early returns
        // that do not touch it. If the newly touched hero cannot move, the former hero would
        // otherwise stay selected with its marks already hidden.
        selectedWarriorId = 0;
        prepareMoveWarrior(grid);
    }
}

// --- Hero moves ------------------------------------------------------------------------------

void BattleScene::prepareMoveWarrior(Grid* grid) {
    if (battleState != kStateFighting || isPKBattle(battleType)) return;
    if (battleUI) battleUI->hideWarriorHeadCD();
    hideWarriorMoveGridMark();
    hideWarriorAttackRange();
    const uint64_t id = WarriorManager::sharedDirector()->findWarriorIDByGrid(grid);
    // With nothing selected both ids are 0 on an empty cell, so touching bare ground ends here
    // after the marks have been cleared.
    if (id == selectedWarriorId) {
        selectedWarriorId = 0;
        return;
    }
    Warrior* hero = livingWarrior(id);
    if (!hero || hero->isMoving()) return;
    if (!hero->canMove()) {
        ScrollMessageManager::sharedDirector()->showReminder(kReminderCannotMove);
        showWarriorAttackRange(id);
        return;
    }
    if (!movesEnabled) {
        showWarriorAttackRange(id);
        return;
    }
    if (moveSteps > 0) {
        selectedWarriorId = id;
        getWarriorMoveGridList(id);
        showWarriorMoveGridMark();
        // Armed when the hero is selected, used later in onWarriorMoveEnd: the pause of the guided
        // move lasts until the hero has arrived. Selecting several times before moving just sets
        // it again.
        if (questId == kFirstBattleQuestId) firstMoveUnpauses = true;
        GuideManager::getInstance()->triggerBattleHeroTouch(questId);
        return;
    }
    showWarriorAttackRange(id);
    ScrollMessageManager::sharedDirector()->showReminder(
        isPVPBattle(battleType) ? kReminderNoStepsPlayer : kReminderNoSteps);
    if (battleUI) battleUI->showWarriorHeadCD(hero->getCenterPoint(true));
    selectedWarriorId = 0;
}

// Splits the cells the hero can reach into two lists: moveGridList holds those it may move to,
// blockingGridList those where it would close a monster road. Both are shown, with different
// marks, but moveWarrior starts a move only to the first and answers the second with a reminder.
// The lists are a snapshot of the moment of selection, so startMoveWarrior tests the road again.
void BattleScene::getWarriorMoveGridList(uint64_t warriorID) {
    moveGridList.clear();
    blockingGridList.clear();
    Warrior* hero = livingWarrior(warriorID);
    if (!hero) return;
    Grid* from = hero->getCurrentGrid();
    const std::vector<Grid*> reached =
        findCanAccessGridList(from, getInWarriorMoveStepGridList(warriorID));
    for (Grid* cell : reached) {
        // warriorGridMap is checked in addition to the standing heroes, because startMoveWarrior
        // records the target cell when a move begins. A cell that another hero is still walking to
        // is therefore already taken. A record left by a dead hero does not count.
        auto recorded = warriorGridMap.find(cell->getKey());
        if (recorded != warriorGridMap.end() && livingWarrior(recorded->second)) continue;
        bool closesRoad = true;
        if (from) {
            const ASPoint a = pointOf(from);
            const ASPoint b = pointOf(cell);
            closesRoad = roads_->isWarriorBlockMonsterBornRoad(a, b) ||
                         roads_->isWarriorBlockMonsterRoad(a, b);
        }
        (closesRoad ? blockingGridList : moveGridList).push_back(cell);
    }
}

// Collects candidates by distance alone, counted in columns plus rows: from (3,3) with an area of
// 2, (4,4) is in at distance 2 and (5,4) is out at 3. Cells of grid types 1, 2 and 3 and cells
// with a living hero are dropped. Whether a way leads to a candidate is left to
// findCanAccessGridList.
std::vector<Grid*> BattleScene::getInWarriorMoveStepGridList(uint64_t warriorID) const {
    std::vector<Grid*> cells;
    Warrior* hero = livingWarrior(warriorID);
    TDMapData* map = currentMapData();
    Grid* at = hero ? hero->getCurrentGrid() : nullptr;
    if (!at || !map) return cells;
    const int area = hero->getMoveArea();
    WarriorManager* heroes = WarriorManager::sharedDirector();
    for (Grid* cell : GridManager::sharedDirector()->getGridList()) {
        const int distance = std::abs(cell->getColIndex() - at->getColIndex()) +
                             std::abs(cell->getRowIndex() - at->getRowIndex());
        if (distance > area) continue;
        const int kind = map->getGridType(cell->getKey());
        if (kind == 1 || kind == 2 || kind == 3) continue;
        if (livingWarrior(heroes->findWarriorIDByGrid(cell))) continue;
        cells.push_back(cell);
    }
    return cells;
}

// Keeps the candidates connected to the start through other candidates. For a hero on (3,3) with
// an area of 2 and (3,4) occupied, (3,5) is within range but dropped: the detour through (2,5) has
// distance 3 and is no candidate.
std::vector<Grid*> BattleScene::findCanAccessGridList(Grid* start,
                                                      std::vector<Grid*> candidates) const {
    if (!start) return candidates;
    // The fill has to begin on a candidate, and the hero's own cell is not one since the hero
    // stands on it. It is added here and removed from the result afterwards, so it is not offered
    // as a target.
    candidates.push_back(start);
    std::vector<Grid*> reached;
    checkRoadGrid(start, candidates, reached);
    reached.erase(std::remove(reached.begin(), reached.end(), start), reached.end());
    return reached;
}

// A recursive flood fill over the four direct neighbours; diagonals do not connect.
void BattleScene::checkRoadGrid(Grid* grid, std::vector<Grid*>& candidates,
                                std::vector<Grid*>& reached) const {
    if (!grid) return;
    auto found = std::find(candidates.begin(), candidates.end(), grid);
    if (found == candidates.end()) return;
    // Erasing the cell before visiting its neighbours is what ends the recursion: a visited cell
    // is no longer found among the candidates. Each call that goes further removes one entry, so
    // the depth cannot exceed the number of candidates. The list is passed by reference for this
    // reason.
    candidates.erase(found);
    reached.push_back(grid);
    GridManager* table = GridManager::sharedDirector();
    const int column = grid->getColIndex();
    const int row = grid->getRowIndex();
    checkRoadGrid(table->getGridAt(column, row - 1), candidates, reached);
    checkRoadGrid(table->getGridAt(column, row + 1), candidates, reached);
    checkRoadGrid(table->getGridAt(column - 1, row), candidates, reached);
    checkRoadGrid(table->getGridAt(column + 1, row), candidates, reached);
}

bool BattleScene::hasInWarriorMoveGridList(Grid* grid) const {
    return contains(moveGridList, grid);
}

void BattleScene::showWarriorMoveGridMark() {
    if (moveGridList.empty()) return;
    if (!moveMarkNode) moveMarkNode = newUnderObjectHolder(this);
    moveMarkNode->removeAllChildren();
    addCellMarks(moveMarkNode, moveGridList, kMoveImage);
    addCellMarks(moveMarkNode, blockingGridList, kBlockingMoveImage);
}

void BattleScene::hideWarriorMoveGridMark() {
    if (moveMarkNode) moveMarkNode->removeAllChildren();
}

// The second touch of a move. Whatever comes of it, a started move, a refusal or a touch on a cell
// out of reach, the selection and its marks end here, except when the hero's own cell is touched.
void BattleScene::moveWarrior(Grid* grid) {
    if (battleState != kStateFighting || isPKBattle(battleType) || !grid) return;
    Warrior* hero = livingWarrior(selectedWarriorId);
    // Touching the selected hero's own cell keeps the selection and its marks.
    if (hero && hero->getCurrentGrid() == grid) return;
    if (hero && !hero->isMoving()) {
        if (hasInWarriorMoveGridList(grid)) {
            startMoveWarrior(grid);
        } else if (contains(blockingGridList, grid)) {
            ScrollMessageManager::sharedDirector()->showReminder(kReminderClosesRoad);
        }
    }
    // Cleared only after startMoveWarrior, which reads the selected hero from this field.
    selectedWarriorId = 0;
    hideWarriorMoveGridMark();
    hideWarriorAttackRange();
}

// Checks everything again, finds the path and only then changes any state. Each early return comes
// before the map, the hero and the step count are touched, so a dropped move costs the player
// nothing.
void BattleScene::startMoveWarrior(Grid* grid) {
    if (battleState == kStateEnded || moveSteps <= 0) return;
    const uint64_t id = selectedWarriorId;
    Warrior* hero = livingWarrior(id);
    if (!hero || !hero->canMove() || hero->isMoving()) return;
    Grid* from = hero->getCurrentGrid();
    if (!from || !grid || grid == from || !hasInWarriorMoveGridList(grid)) return;
    // The field may have changed since the cells were offered: such a move is dropped quietly.
    if (roads_->isWarriorBlockMonsterRoad(pointOf(from), pointOf(grid))) return;
    AStarPathFinder finder;
    finder.setBlockHandler(this,
                           static_cast<SEL_GridBlockHandler>(&BattleScene::isWarriorMoveBlock));
    std::vector<ASPoint> path;
    if (finder.find(from->getColIndex(), from->getRowIndex(), grid->getColIndex(),
                    grid->getRowIndex()))
        finder.getPathList(path);
    // Covers both a failed search and a search that yields no points.
    if (path.empty()) return;
    // The target is recorded at the start of the move, not at its end, so other heroes are not
    // offered the cell while this one is on its way. The cell left behind becomes free in the map
    // at the same moment.
    modifyWarriorLocateGridMap(id, from, grid);
    hero->setOnWarriorMoveEnd(
        this, static_cast<Warrior::SEL_WarriorHandler>(&BattleScene::onWarriorMoveEnd));
    hero->startMove(path, false);
    --moveSteps;
    if (battleUI) battleUI->updateMoveStep(moveSteps);
}

bool BattleScene::isWarriorMoveBlock(int column, int row) {
    return roads_->isWarriorMoveBlock(column, row);
}

// Erases before it writes, so the hero ends with one record even if both cells are the same.
// Either cell may be null, which skips that half. An existing record on the target cell is
// overwritten; a caller that swaps heroes has to record the other one again afterwards.
void BattleScene::modifyWarriorLocateGridMap(uint64_t warriorID, Grid* from, Grid* to) {
    if (from) warriorGridMap.erase(from->getKey());
    if (to) warriorGridMap[to->getKey()] = warriorID;
}

void BattleScene::onWarriorMoveEnd(uint64_t) {
    // The roads are worked out again once the hero stands on its new cell, so the monsters take
    // the changed field into account.
    roads_->modifyStartPointRoadPath();
    roads_->modifyMonsterRoadPath();
    if (firstMoveUnpauses) {
        // The first battle's guided move: its pause ends with the move, once.
        firstMoveUnpauses = false;
        setBattlePauseStatus(false, kPauseTutorial);
    }
}

void BattleScene::showWarriorAttackRange(uint64_t warriorID) {
    // A range already on show is kept, even if it belongs to another hero. Callers that switch
    // heroes hide the old one first, as prepareMoveWarrior does.
    if (attackRangeSprite) return;
    Warrior* hero = livingWarrior(warriorID);
    if (!hero) return;
    engine::Sprite* range = engine::Sprite::create(kAttackRangeImage);
    if (!range) {
        engine::log("BattleScene: no attack range image %s", kAttackRangeImage);
        return;
    }
    const engine::Size size = range->getContentSize();
    // The range is a radius, so the picture is stretched to twice its value on each axis. With a
    // range of 150 and a picture 200 wide and 100 high, the scales are 1.5 and 3. A side of zero
    // length is left unscaled to avoid dividing by zero.
    const float diameter = 2.0f * static_cast<float>(hero->getAttackRange());
    if (size.width > 0) range->setScaleX(diameter / size.width);
    if (size.height > 0) range->setScaleY(diameter / size.height);
    range->setPosition(hero->getGravityPoint(true));
    SceneSpriteManager* layers = SceneSpriteManager::sharedDirector();
    if (layers->getUnderObjectContainer()) {
        layers->addUnderObject(range);
    } else {
        addChild(range);
    }
    attackRangeSprite = range;
}

void BattleScene::hideWarriorAttackRange() {
    if (!attackRangeSprite) return;
    attackRangeSprite->removeFromParent();
    attackRangeSprite = nullptr;
}

// --- Move steps ------------------------------------------------------------------------------

void BattleScene::startMoveStepAddTimer() {
    startBattleTimer(moveStepTimerId, 1, this, &BattleScene::onMoveStepAdd);
}

void BattleScene::stopMoveStepAddTimer() {
    removeBattleTimer(moveStepTimerId);
}

// Runs on each tick of the timer and gives one step per moveStepPeriod ticks. With a period of 10,
// the fourth tick shows 40 percent; the tenth adds a step, resets the counter and shows 0 percent.
// At 99 steps the counter keeps cycling but the number no longer grows.
void BattleScene::onMoveStepAdd(uint64_t) {
    if (moveStepPeriod <= 0) return;  // no regeneration without a period
    ++moveStepTicks;
    if (moveStepTicks >= moveStepPeriod) {
        moveStepTicks = 0;
        moveSteps = std::min(moveSteps + 1, kMaxMoveSteps);
        if (battleUI) {
            battleUI->updateMoveStep(moveSteps);
            battleUI->hideWarriorHeadCD();
        }
    }
    const float progress =
        static_cast<float>(moveStepTicks) / static_cast<float>(moveStepPeriod) * 100.0f;
    if (battleUI) {
        battleUI->updateMoveStepAddCD(progress);
        battleUI->updateWarriorHeadCD(progress);
    }
}

// --- The automatic line-up -------------------------------------------------------------------

void BattleScene::initAutoBattleGridList() {
    autoBattleGrids.clear();
    const Table_questMapConfig* row =
        Table_Manager::getInstance()->getTable_questMapConfig(questId);
    if (!row) return;
    GridManager* table = GridManager::sharedDirector();
    const std::string& text = row->autoBattleGrids;
    size_t begin = 0;
    // The comparison includes the text's length so that the last part is read too. For a text of
    // length 7 with a colon at 3, the parts begin at 0 and 4; begin then becomes 8 and the loop
    // ends.
    while (begin <= text.size()) {
        size_t end = text.find(':', begin);
        if (end == std::string::npos) end = text.size();
        std::string key = text.substr(begin, end - begin);
        begin = end + 1;
        if (key.empty() || !transformGridType(key, table->getRowNum())) continue;
        if (Grid* cell = table->getGridByKey(key)) autoBattleGrids.push_back(cell);
    }
}

// Only asks for confirmation; the purchase happens in onConfirmAutoBattle. Once the line-up is on,
// a second request gets a reminder instead of the box, so it cannot be confirmed twice through
// here.
void BattleScene::autoBattle() {
    if (autoBattleOn) {
        ScrollMessageManager::sharedDirector()->showReminder(kReminderAutoBattleBought);
        return;
    }
    auto* block = new UIComponentPara();  // its reference goes to the screen
    block->setIntParam(kAutoBattleConfirmMode);
    block->setMessageBoxOnOkHandler(
        this, static_cast<engine::SelCallFunc>(&BattleScene::onConfirmAutoBattle));
    UIManager::sharedDirector()->showAlert(kConfirmBox, kConfirmBoxZOrder, block, nullptr);
}

void BattleScene::onConfirmAutoBattle() {
    // A negative price means it has not been read yet. It is parsed on the first confirmation and
    // kept afterwards. Text that is no valid price leaves the field negative, so the next
    // confirmation tries again.
    if (autoBattlePrice < 0) {
        int price = 0;
        const std::string text = config::globalset().autoBattlePrice.str();
        if (!readStrictInt(text, price) || price < 0) {
            engine::log(
                "BattleScene: the automatic line-up's price \"%s\" is not a price; "
                "nothing bought",
                text.c_str());
            return;
        }
        autoBattlePrice = price;
    }
    // Gold equal to the price is enough: with a price of 50, 50 passes and 49 is refused. The cast
    // to unsigned relies on the price being non-negative, which the block above ensures.
    if (MainCharacter::getInstance()->getPlayerBaseInfo().getGold() <
        static_cast<uint32_t>(autoBattlePrice)) {
        ScrollMessageManager::sharedDirector()->showReminder(kReminderNoGold);
        return;
    }
    confirmShowAutoBattleGrid();
    MsgSender::getInstance()->sendAutoBattleCost(static_cast<uint32_t>(autoBattlePrice));
}

void BattleScene::confirmShowAutoBattleGrid() {
    // Set first, because getWarriorEditGridList returns the bought cells only while this is on,
    // and both the new marks and the editor depend on that list.
    autoBattleOn = true;
    if (!autoGridNode) autoGridNode = newUnderObjectHolder(this);
    moveWarriorToAutoBattleGrid();
    showAutoBattleGrid();
    editBattle();
}

void BattleScene::showAutoBattleGrid() {
    // The placement marks, now over the bought cells.
    hideWarriorDefaultStandGrid();
    showWarriorDefaultStandGrid();
}

// Rebuilds warriorGridMap from nothing in two passes: living heroes fill the bought cells in
// order, then the rest are settled around them. Example with bought cells A and B: hero 1 on B
// goes to A, hero 2 on C goes to B, hero 3 stands on A. A is taken, so hero 3 looks through the
// vacated cells B and C; B is taken as well, and it goes to C.
void BattleScene::moveWarriorToAutoBattleGrid() {
    warriorGridMap.clear();
    std::vector<uint64_t> left;  // living heroes beyond the bought cells
    std::vector<Grid*> vacated;  // cells the placed heroes left
    std::set<const Grid*> taken;
    size_t i = 0;
    for (uint64_t id : WarriorManager::sharedDirector()->getWarriorIDList()) {
        Warrior* hero = livingWarrior(id);
        if (!hero) continue;
        if (i >= autoBattleGrids.size() || !autoBattleGrids[i]) {
            left.push_back(id);
            continue;
        }
        Grid* cell = autoBattleGrids[i++];
        // The old cell has to be noted before locateToGrid changes it.
        if (Grid* from = hero->getCurrentGrid()) vacated.push_back(from);
        warriorGridMap[cell->getKey()] = id;
        hero->locateToGrid(cell);
        taken.insert(cell);
    }
    // The heroes beyond the cells stay where they stand and stay recorded there; one whose
    // cell a placed hero has taken goes to a cell a placed hero has left.
    for (uint64_t id : left) {
        Warrior* hero = livingWarrior(id);
        Grid* cell = hero->getCurrentGrid();
        if (!cell || taken.count(cell)) {
            cell = nullptr;
            for (Grid* free : vacated) {
                // A vacated cell may since have been given to another placed hero, or to an
                // earlier one of the remaining heroes, hence the test against taken.
                if (!taken.count(free)) {
                    cell = free;
                    break;
                }
            }
            if (!cell) {
                engine::log("BattleScene: no free cell for hero %llu after the line-up",
                            static_cast<unsigned long long>(id));
                continue;
            }
            hero->locateToGrid(cell);
        }
        warriorGridMap[cell->getKey()] = id;
        taken.insert(cell);
    }
}
