// The battle scene's close combat: both line-ups on their cells, the step towards each other,
// the range and move-to-target timers, the side check, and heroes added by a dialogue.

#include "battle/battlescene.h"
#include "battle/battlescenetimers.h"

using battlescene::startBattleTimer;

// Starts the repeated side check, with its timer id kept in surplusPKTimerId.
void BattleScene::checkSurplusPKWarrior() {
    startBattleTimer(surplusPKTimerId, kCheckInterval, this,
                     &BattleScene::onCheckSurplusPKWarriorTimer);
}

// Ends the fight once a side has no targets left; while both have some, nothing happens and the
// next tick looks again. The sides are taken relative to ownCamp, so the result is from the
// player's view.
void BattleScene::onCheckSurplusPKWarriorTimer(uint64_t) {
    // The hostile side is tested first, so if both sides are empty at the same tick the battle
    // counts as won.
    if (AttackTarget::getHostileAttackTargetIDList(ownCamp).empty()) {
        onBattleEnd(true, false);
    } else if (AttackTarget::getFriendlyAttackTargetIDList(ownCamp).empty()) {
        onBattleEnd(false, false);
    }
}

void BattleScene::createPVPPKEnemyData() {}

void BattleScene::addPKMyBattleWarrior() {}

void BattleScene::addPVEPKEnemyBattleWarrior() {}

void BattleScene::addPVPPKEnemyBattleWarrior() {}

void BattleScene::setUIData() {}

void BattleScene::onPKWarriorDead(uint64_t, uint64_t) {}

void BattleScene::startPKBattle() {}

void BattleScene::onDelayStartPKBattle(uint64_t) {}

void BattleScene::movePKWarriorToNearestGrid() {}

void BattleScene::checkPKWarriorMoveToNearestGridOK() {}

void BattleScene::onCheckPKWarriorMoveToNearestGridOK(uint64_t) {}

void BattleScene::startFindWarriorAttackTarget() {}

void BattleScene::onFindWarriorAttackTarget(uint64_t) {}

void BattleScene::onFindWarriorMoveToTarget(uint64_t) {}

// The result is empty for any hero, so callers get no cell to attack from.
std::vector<BattleScene::PKMoveGridData> BattleScene::getCanAttackGridList(Warrior*) const {
    return {};
}

std::vector<ASPoint> BattleScene::getPKMoveRoadList(Grid*, const std::vector<PKMoveGridData>&) {
    return {};
}

void BattleScene::onAddNPCWarrior(engine::Ref*) {}

void BattleScene::addNPCWarrior(int) {}

// Returns null, so a caller must test the cell before using it.
Grid* BattleScene::getNPCWarriorGrid() {
    return nullptr;
}

void BattleScene::onNPCWarriorMoveEnd(uint64_t) {}
