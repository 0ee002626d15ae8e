// The battle scene's deployment of heroes in tower defence: placement, the line-up editor, the
// hero moves during the fight with their steps, and the bought automatic line-up.

#include "battle/battlescene.h"
#include "battle/battlescenetimers.h"
#include "battle/rewarddrops.h"

// Needs rewards_ to be set. The touch is converted into the scene root's coordinates, so that it
// still matches the drops when the root is moved or scaled; without a root the point is used as it
// came.
void BattleScene::onTouchBeganBattleScene(const engine::Point& point) {
    engine::Point scenePoint = sceneRoot != nullptr ? sceneRoot->convertToNodeSpace(point) : point;
    // The hit test only decides whether to collect: touching one drop collects the others too.
    if (rewards_->isIncludedBySprite(scenePoint)) rewards_->pickupReward();
}

void BattleScene::addTDBattleWarrior() {}

bool BattleScene::isShowQualityCircle(int) const {
    return false;
}

// The list is empty in every state, so a loop over it runs zero times.
std::vector<Grid*> BattleScene::getWarriorEditGridList() const {
    return {};
}

void BattleScene::showWarriorDefaultStandGrid() {}

void BattleScene::hideWarriorDefaultStandGrid() {}

void BattleScene::editBattle() {}

void BattleScene::prepareEditMoveWarrior(Grid*) {}

void BattleScene::addEditMoveWarriorAnim(uint64_t) {}

void BattleScene::removeEditMoveWarriorAnim() {}

void BattleScene::editMoveWarrior(Grid*) {}

void BattleScene::onTouchMoveBattleScene(const engine::Point&) {}

void BattleScene::onTouchEndBattleScene(const engine::Point&) {}

void BattleScene::prepareMoveWarrior(Grid*) {}

void BattleScene::getWarriorMoveGridList(uint64_t) {}

// Gives an empty list for any hero id.
std::vector<Grid*> BattleScene::getInWarriorMoveStepGridList(uint64_t) const {
    return {};
}

// The second list is taken by value, so the caller's copy is unaffected; the result is empty.
std::vector<Grid*> BattleScene::findCanAccessGridList(Grid*, std::vector<Grid*>) const {
    return {};
}

// Both lists are passed by reference and come back as they were handed in.
void BattleScene::checkRoadGrid(Grid*, std::vector<Grid*>&, std::vector<Grid*>&) const {}

bool BattleScene::hasInWarriorMoveGridList(Grid*) const {
    return false;
}

void BattleScene::showWarriorMoveGridMark() {}

void BattleScene::hideWarriorMoveGridMark() {}

void BattleScene::moveWarrior(Grid*) {}

void BattleScene::startMoveWarrior(Grid*) {}

// Answers false for every cell, so it blocks no move.
bool BattleScene::isWarriorMoveBlock(int, int) {
    return false;
}

void BattleScene::modifyWarriorLocateGridMap(uint64_t, Grid*, Grid*) {}

void BattleScene::onWarriorMoveEnd(uint64_t) {}

void BattleScene::showWarriorAttackRange(uint64_t) {}

void BattleScene::hideWarriorAttackRange() {}

void BattleScene::startMoveStepAddTimer() {}

void BattleScene::stopMoveStepAddTimer() {}

void BattleScene::onMoveStepAdd(uint64_t) {}

void BattleScene::initAutoBattleGridList() {}

void BattleScene::autoBattle() {}

void BattleScene::onConfirmAutoBattle() {}

void BattleScene::confirmShowAutoBattleGrid() {}

void BattleScene::showAutoBattleGrid() {}

void BattleScene::moveWarriorToAutoBattleGrid() {}
