// The battle scene's waves: the wave controller's three handlers, monsters born on their roads,
// the banners and dialogues, and a monster's death or arrival at the goal.

#include "app/bgmmanager.h"
#include "battle/battlescene.h"
#include "battle/battlescenetimers.h"
#include "battle/battleui.h"
#include "battle/monster.h"
#include "battle/monstermanager.h"
#include "battle/monsterwavecreater.h"

using battlescene::startBattleTimer;

// Builds the wave controller once: while one exists, further calls do nothing. The scene holds the
// reference from new until stopBornMonster releases it.
void BattleScene::startBornMonster() {
    if (waveCreater != nullptr) return;
    waveCreater = new MonsterWaveCreater();
    // The three handlers are set before the start, so that no birth, wave or end notice from the
    // controller can come too early to be received.
    waveCreater->setOnBornMonsterHandler(
        this, static_cast<SEL_BornMonsterHandler>(&BattleScene::onBornMonster));
    waveCreater->setOnNextWaveHandler(this,
                                      static_cast<SEL_NextWaveHandler>(&BattleScene::onNextWave));
    waveCreater->setOnBornMonsterEndHandler(
        this, static_cast<SEL_BornMonsterEndHandler>(&BattleScene::onBornMonsterComplete));
    // Waves follow one another on their own only in wave mode 0.
    waveCreater->setAutoNextWave(waveMode == 0);
    waveCreater->startBornMonster(questId, 1, 0);
}

void BattleScene::stopBornMonster() {
    if (waveCreater == nullptr) return;
    MonsterWaveCreater* creater = waveCreater;
    // The member is cleared before the controller is stopped, so a nested call during the stop
    // returns at the check above and the reference is released once. A later startBornMonster can
    // then build a new controller.
    waveCreater = nullptr;
    creater->stopBornMonster();
    creater->release();
}

void BattleScene::onBornMonster(const Table_bornMonsterWaveInfo*, const Table_monsterInfo*) {
    // The monster on its road comes with the waves' piece of the scene.
}

void BattleScene::onNextWave(const Table_tollgateWaveInfo*, int waveNumber, int waveCount) {
    currentWave = waveNumber;
    if (battleUI != nullptr) battleUI->updateWaveInfo(waveNumber, waveCount);
}

// The check for remaining monsters starts only after the last birth. Started earlier, it would
// take an empty field between two waves for a win.
void BattleScene::onBornMonsterComplete() {
    allWavesBorn = true;
    startBattleTimer(surplusMonsterTimerId, kCheckInterval, this,
                     &BattleScene::onCheckSurplusMonsterTimer);
}

void BattleScene::onCheckSurplusMonsterTimer(uint64_t) {
    // The monster manager's id list is the measure: the battle is won at the first tick that finds
    // it empty.
    if (MonsterManager::sharedDirector()->getMonsterIDList().empty()) onBattleEnd(true, false);
}

void BattleScene::onMonsterMoveEnd(uint64_t monsterID) {
    Monster* monster = Monster::getMonsterByAttackTargetID(monsterID);
    // An id whose monster is already gone costs no life.
    if (monster == nullptr) return;
    // Each monster takes its own damage: with 10 lives, one of damage 3 leaves 7.
    lifeCount -= monster->getLifeDamage();
    playLoseLifeAnim(monster->getLifeDamage());
    BGMManager::getInstance()->playEffectMusicBySoundID(kLifeLostSound);
    updateBattleLife(lifeCount);
    // Damage can pass zero in one step, from 1 to -2 for instance, so the test is for zero or
    // less. The display is updated first and shows the final count before the loss.
    if (lifeCount <= 0) onBattleEnd(false, false);
    onMonsterDisappear(monsterID);
}

void BattleScene::startBornPVEMonster(int) {}

void BattleScene::checkSurplusMonster() {}

void BattleScene::onMonsterDead(uint64_t, uint64_t) {}

void BattleScene::onBossMonsterDead(uint64_t) {}

void BattleScene::onMonsterDisappear(uint64_t) {}

void BattleScene::focusBornNextWaveMonster() {}

void BattleScene::playMonsterDeadAnim(const engine::Point&, bool) {}

void BattleScene::addBossBaoZhaEffect() {}

void BattleScene::showBattleRound(int, int) {}

void BattleScene::showBattleDialog(int) {}

void BattleScene::onBattleDialogEnd(engine::Ref*) {}

int BattleScene::newTowerMonsterLevel(int, int, int, int) {
    return 0;
}
