// The battle scene's waves: the wave controller's three handlers, monsters born on their roads,
// the banners and dialogues, and a monster's death or arrival at the goal.

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "app/bgmmanager.h"
#include "app/gameutil.h"
#include "app/soundids.h"
#include "battle/flow/battledialognotifydata.h"
#include "battle/flow/battlescene.h"
#include "battle/flow/battlescenetimers.h"
#include "battle/flow/battleui.h"
#include "battle/flow/monsterroads.h"
#include "battle/flow/monsterwavecreater.h"
#include "battle/flow/rewarddrops.h"
#include "battle/map/grid.h"
#include "battle/map/tdmapdata.h"
#include "battle/units/monster.h"
#include "battle/units/monstermanager.h"
#include "battle/units/scenespritemanager.h"
#include "battle/units/warrior.h"
#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

using battlescene::startBattleTimer;

namespace {

constexpr const char* kRoundScreen = "ui_battle_round";
constexpr int kRoundZOrder = 9;
constexpr const char* kDialogScreen = "ui_battleDialog";
constexpr int kDialogZOrder = 299;
constexpr const char* kBossExplodeFile = "ccb/BOSSbaozha.ccbi";
constexpr const char* kDeathAnimFolder = "sceneObject";

}  // namespace

// Calling this twice builds no second wave controller, but modifyStartPointRoadPath still runs on
// the second call.
void BattleScene::startBornMonster() {
    startBornPVEMonster(1);
    roads_->modifyStartPointRoadPath();
}

// The base is the player's level plus the bonus; the difficulty then picks an offset and a step
// per floor. With level 30, bonus 2 and floor 3, difficulties 0 and 1 give 32 - 8 + 9 = 33,
// difficulty 2 gives 32 + 8 + 14 = 54 (4.5 * 3 = 13.5, rounded up), and difficulty 3 gives 32 + 24
// + 18 = 74.
int BattleScene::newTowerMonsterLevel(int playerLevel, int bonusLevel, int floor, int difficulty) {
    // The sum is done in double because two large ints could overflow before the limits below are
    // applied.
    const double level = static_cast<double>(playerLevel) + bonusLevel;
    double computed = 0;
    switch (difficulty) {
        case 0:
        case 1:
            computed = level - 8 + 3.0 * floor;
            break;
        case 2:
            computed = level + 8 + std::ceil(4.5 * floor);
            break;
        case 3:
            computed = level + 24 + 6.0 * floor;
            break;
        default:
            return 0;
    }
    // A level of 0 or less would read as "no level" to the wave controller: the floor's
    // monsters then come at their base strength. The lowest level is 1.
    if (computed < 1) return 1;
    // Converting a double beyond the int range is undefined, so the cap must come before the cast.
    if (computed > INT_MAX) return INT_MAX;
    // The cast cuts nothing off, since the terms of each formula are whole numbers.
    return static_cast<int>(computed);
}

void BattleScene::startBornPVEMonster(int firstWave) {
    // An existing controller means the waves are already under way. stopBornMonster clears the
    // pointer, and only then can a new start take effect.
    if (waveCreater != nullptr) return;
    // The scene owns this creation reference until stopBornMonster releases it.
    waveCreater = new MonsterWaveCreater();
    // The three handlers are set before startBornMonster, so whichever event the controller raises
    // first finds its receiver.
    waveCreater->setOnBornMonsterHandler(
        this, static_cast<SEL_BornMonsterHandler>(&BattleScene::onBornMonster));
    waveCreater->setOnNextWaveHandler(this,
                                      static_cast<SEL_NextWaveHandler>(&BattleScene::onNextWave));
    waveCreater->setOnBornMonsterEndHandler(
        this, static_cast<SEL_BornMonsterEndHandler>(&BattleScene::onBornMonsterComplete));
    // Battles other than the new tower pass 0, which the controller reads as no level.
    int level = 0;
    if (battleType == kNewTowerBattle) {
        FubenManager* dungeons = FubenManager::getInstance();
        const uint32_t playerLevel = MainCharacter::getInstance()->getlevel();
        const uint32_t floor = dungeons->getNewFuWenData().curlevel();
        // Both values are unsigned; one above INT_MAX could turn negative in the cast, so each is
        // capped first.
        level = newTowerMonsterLevel(static_cast<int>(std::min<uint32_t>(playerLevel, INT_MAX)),
                                     dungeons->towerAttributeBonus,
                                     static_cast<int>(std::min<uint32_t>(floor, INT_MAX)),
                                     dungeons->newTowerDifficulty);
    }
    waveCreater->startBornMonster(questId, firstWave, level);
    // With a non-zero waveMode the controller does not advance by itself: focusBornNextWaveMonster
    // asks for the next wave when the field is empty.
    if (waveMode != 0) waveCreater->setAutoNextWave(false);
    if (battleUI != nullptr) battleUI->updateWaveInfo(firstWave, waveCreater->getWaveNum());
}

void BattleScene::stopBornMonster() {
    if (waveCreater == nullptr) return;
    MonsterWaveCreater* creater = waveCreater;
    // The member is cleared before the controller is stopped, so a call back into the scene during
    // the stop finds no controller and cannot release it a second time.
    waveCreater = nullptr;
    creater->stopBornMonster();
    creater->release();
}

void BattleScene::onBornMonster(const Table_bornMonsterWaveInfo* group,
                                const Table_monsterInfo* row) {
    TDMapData* mapData = MapDataManager::sharedDirector()->getCurrentMapData();
    if (group == nullptr || row == nullptr || mapData == nullptr) return;
    Monster* monster = MonsterManager::sharedDirector()->createMonster(row);
    if (monster == nullptr) return;
    SceneSpriteManager::sharedDirector()->addSceneObject(monster);
    // The table names the start cell with rows from the top; the grid counts from the bottom.
    std::string cellKey = group->bornGrid;
    // The conversion rewrites the local copy of the key. If it fails, or the grid has no such
    // cell, the monster is not placed here but still goes on to the road look-up.
    if (transformGridType(cellKey, GridManager::sharedDirector()->getRowNum())) {
        if (Grid* cell = GridManager::sharedDirector()->getGridByKey(cellKey))
            monster->locateToGrid(cell);
    }
    // Roads are looked up by the table's own key, not by the converted one.
    TDRoadPath* road = mapData->getRoadPath(group->bornGrid);
    if (road == nullptr) return;  // it stands where it was born
    // Both handlers go in before the move starts, so an arrival or a death on the road reaches the
    // scene.
    monster->setOnMonsterMoveEndHandler(
        this, static_cast<SEL_MonsterMoveEndHandler>(&BattleScene::onMonsterMoveEnd));
    monster->setOnMonsterDeadHandler(
        this, static_cast<SEL_MonsterDeadHandler>(&BattleScene::onMonsterDead));
    monster->startMove(road->getList());
    // The road is marked only for monsters born while currentWave, which onNextWave sets, is 1.
    if (currentWave == 1) roads_->showMonsterMoveGridMark(road->getList());
}

void BattleScene::onNextWave(const Table_tollgateWaveInfo* wave, int waveNumber, int waveCount) {
    if (questId != kFirstBattleQuestId) {
        // In a rune dungeon each wave with a positive number gets the banner, in other battles
        // only the last. With five waves that is 1 to 5 against 5 alone. The first battle quest
        // shows none.
        const bool banner =
            battleType == kRuneDungeonBattle ? waveNumber > 0 : waveNumber == waveCount;
        if (banner) showBattleRound(waveNumber, waveCount);
    }
    if (battleUI != nullptr) battleUI->updateWaveInfo(waveNumber, waveCount);
    // A dialogId of 0 means the wave has no dialogue.
    if (wave != nullptr && wave->dialogId != 0) showBattleDialog(wave->dialogId);
    currentWave = waveNumber;
}

void BattleScene::showBattleRound(int waveNumber, int waveCount) {
    // The creation reference goes to the screen manager with the showing.
    auto* block = new UIComponentPara();
    block->setIntParam(waveNumber);
    // A negative count would wrap to a huge unsigned number, so it is raised to 0 before the cast.
    block->setUInt64Param(static_cast<uint64_t>(std::max(0, waveCount)));
    UIManager::sharedDirector()->show(kRoundScreen, kRoundZOrder, block, false);
}

void BattleScene::showBattleDialog(int dialogId) {
    // The pause is set under kPauseDialogue, and onBattleDialogEnd lifts it under the same reason.
    setBattlePauseStatus(true, kPauseDialogue);
    auto* block = new UIComponentPara();
    block->setIntParam(dialogId);
    UIManager::sharedDirector()->show(kDialogScreen, kDialogZOrder, block, false);
}

void BattleScene::onBattleDialogEnd(engine::Ref* data) {
    // The cast gives null both for no data and for data of another type, so one test covers the
    // two.
    auto* payload = dynamic_cast<BattleDialogNotifyData*>(data);
    if (payload == nullptr) {
        engine::log("BattleScene: \"onBattleDialogEnd\" without a dialogue payload (%s); ignored",
                    data != nullptr ? data->getClassName() : "none");
        return;
    }
    // The id is copied out first because the release may destroy the payload.
    const int dialogId = payload->dialogId;
    payload->release();
    setBattlePauseStatus(false, kPauseDialogue);
    UIManager::sharedDirector()->hide(kDialogScreen);
    if (questId == kFirstBattleQuestId) onFirstBattleDialogEnd(dialogId);
}

// Once the controller is gone, later monster deaths ask for no further wave; from here the surplus
// check decides when the battle is won.
void BattleScene::onBornMonsterComplete() {
    allWavesBorn = true;
    checkSurplusMonster();
    // Inside the controller's own handler: the controller holds itself until it returns.
    stopBornMonster();
}

// The timer repeats endlessly, and a call while it still runs starts no second one.
void BattleScene::checkSurplusMonster() {
    startBattleTimer(surplusMonsterTimerId, kCheckInterval, this,
                     &BattleScene::onCheckSurplusMonsterTimer);
}

void BattleScene::onCheckSurplusMonsterTimer(uint64_t) {
    // The battle is won at the first check that finds no monster left on the field.
    if (MonsterManager::sharedDirector()->getMonsterIDList().empty()) onBattleEnd(true, false);
}

void BattleScene::onMonsterMoveEnd(uint64_t monsterID) {
    // The look-up gives null for a monster that is already gone, so a late call costs no lives.
    Monster* monster = Monster::getMonsterByAttackTargetID(monsterID);
    if (monster == nullptr) return;
    const int lives = monster->getLifeDamage();
    lifeCount -= lives;
    playLoseLifeAnim(lives);
    BGMManager::getInstance()->playEffectMusicBySoundID(soundid::kLifeLost);
    updateBattleLife(lifeCount);
    // One arrival can cost more than the lives left: 2 lives less 3 gives -1, which is why the
    // test is not for exactly 0.
    if (lifeCount <= 0) onBattleEnd(false, false);
    // Removal comes last: the monster is read above, and emptying the field may bring on the next
    // wave, which should follow the life count and a possible defeat.
    onMonsterDisappear(monsterID);
}

void BattleScene::onMonsterDead(uint64_t monsterID, uint64_t attackerID) {
    Monster* monster = Monster::getMonsterByAttackTargetID(monsterID);
    if (monster == nullptr) return;
    countKill(attackerID);
    // The position and the boss flag are read, and the rewards handled by id, while the monster is
    // still registered; onMonsterDisappear must stay the final step.
    playMonsterDeadAnim(monster->getCenterPoint(true), monster->isBoss());
    rewards_->goodSpater(monsterID);
    onMonsterDisappear(monsterID);
}

void BattleScene::countKill(uint64_t attackerID) {
    // The hero that dealt the last blow counts the kill: the count names the result's best
    // hero and brings the kill banners. Death handlers run once per death (the scene removes
    // the unit at once), so no kill counts twice.
    if (Warrior* killer = Warrior::getWarriorByAttackTargetID(attackerID)) killer->onKill();
}

// Takes the same closing steps as onMonsterDead, but counts no kill and can put an explosion in
// front.
void BattleScene::onBossMonsterDead(uint64_t monsterID) {
    Monster* monster = Monster::getMonsterByAttackTargetID(monsterID);
    if (monster == nullptr) return;
    if (monster->canAddBossExplode()) addBossBaoZhaEffect();
    playMonsterDeadAnim(monster->getCenterPoint(true), monster->isBoss());
    rewards_->goodSpater(monsterID);
    onMonsterDisappear(monsterID);
}

void BattleScene::addBossBaoZhaEffect() {
    // The sound does not depend on the effect, so it plays even when the explosion fails to load.
    BGMManager::getInstance()->playEffectMusicBySoundID(soundid::kBossExplode);
    auto* effect = AnimateActionManager::getInstance()->createAniNode<BOSSBaoZha>(kBossExplodeFile);
    if (effect == nullptr) {
        engine::log("BattleScene: no boss explosion (\"%s\" did not load)", kBossExplodeFile);
        return;
    }
    effect->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // The explosion sits at the camera's focus, not at the boss's own position.
    effect->setPosition(cameraFocus);
    effect->setZOrder(100);
    addAboveObject(effect);
}

void BattleScene::playMonsterDeadAnim(const engine::Point& point, bool boss) {
    const std::string file = boss ? "boss_die.xml" : "monster_die.xml";
    const std::string name = boss ? "boss_die" : "monster_die";
    nak2000::NAK_AnimationAssets* assets =
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(kDeathAnimFolder,
                                                                                file, name);
    if (assets == nullptr) {
        engine::log("BattleScene: no death animation \"%s\" in \"%s\"", name.c_str(), file.c_str());
        return;
    }
    // Only a file whose animation was found is recorded.
    addBattleAnimAssetsName(file);
    SceneSpriteManager::sharedDirector()->playAnimationAboveObject(assets, 1, point, 0);
}

// Deaths, boss deaths and arrivals all end here. The monster must leave the manager first, or the
// empty-field test would still count it.
void BattleScene::onMonsterDisappear(uint64_t monsterID) {
    MonsterManager::sharedDirector()->removeMonster(monsterID);
    focusBornNextWaveMonster();
}

void BattleScene::focusBornNextWaveMonster() {
    if (waveMode == 0 || waveCreater == nullptr) return;
    // Of two monsters left, the first removal stops here and the second lets the next wave
    // through.
    if (!MonsterManager::sharedDirector()->getMonsterIDList().empty()) return;
    if (waveMode == 1) {
        waveCreater->focusNextWaveImmediately();
    } else if (waveMode == 2) {
        waveCreater->focusNextWave();
    }
}
