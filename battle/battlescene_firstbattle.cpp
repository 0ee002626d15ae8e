// The battle scene's first battle, quest 9999: the script of its five dialogues.

#include "battle/battlescene.h"
#include "battle/battlescenetimers.h"

void BattleScene::addFirstBattleMonster() {}

void BattleScene::addFirstBattleMonsterOK() {}

void BattleScene::moveFirstBattleMonsterToWarrior() {}

void BattleScene::onFirstBattleMonsterMoveToWarrior() {}

void BattleScene::addFirstBattleWarrior() {}

void BattleScene::onFlashFirstBattleWarriorEnd(uint64_t) {}

void BattleScene::wakeUpFirstBattle() {}

void BattleScene::firstBattleWarriorDelayCallSkill() {}

void BattleScene::firstBattleWarriorDelayCallSkillComplete(uint64_t) {}

void BattleScene::firstBattleWarriorCallSkill() {}

void BattleScene::firstBattleDelayAddBossMonster() {}

void BattleScene::firstBattleDelayAddBossMonsterComplete(uint64_t) {}

void BattleScene::addFirstBattleBossMonster() {}

void BattleScene::onAddFirstBattleBossMonsterOK() {}

// An empty road: a caller must check for that before taking a first or last point.
std::vector<ASPoint> BattleScene::getFirstBattleBossMonsterRoadList() const {
    return {};
}

void BattleScene::moveFirstBattleBossMonster() {}

void BattleScene::startCheckMonsterBackWarriorTimer() {}

void BattleScene::onCheckMonsterBackWarriorTimer(uint64_t) {}

// Answers false whatever the argument.
bool BattleScene::hasMonsterBackWarrior(int) const {
    return false;
}

void BattleScene::firstBattleGuideWarriorMove() {}

void BattleScene::onFirstBattleDialogEnd(int) {}
