// The battle itself: the node that the battle module builds once the preload has ended. It sets
// the battle up for its quest and type, waits for the player's start, runs the fight on battle
// timers of the widget library, and ends it with a win or a loss handed to the result screen.
// The map view and camera, the deployment of heroes, close combat and the first battle hang on
// the operations marked "not yet" below, which do nothing until those pieces come. Game thread
// only; timer handlers look their units up by id at every call.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/attacktarget.h"
#include "battle/battletype.h"
#include "ccbext/animatecompleteddelegate.h"
#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "manager/baseuser.h"
#include "ui/uicomponentpara.h"

class BattleDataReport;
class BattleUI;
class MonsterRoads;
class MonsterWaveCreater;
class RewardDrops;
class Table_bornMonsterWaveInfo;
class Table_monsterInfo;
class Table_tollgateWaveInfo;
namespace engine {
class LabelTTF;
}

// The parameter block of the result screen "ui_battleResult".
class BattleResultComponentParam : public UIComponentPara {
public:
    const char* getClassName() const override { return "BattleResultComponentParam"; }

    int questId = 0;
    int win = 0;
    int battleType = 0;
    int skipped = 0;
    int starLevel = 0;
    int levelResult = 0;      // 1 on a win, passed on with the level's result
    int killMostHeroId = 0;   // table id of the hero that killed most; 0 none
    uint64_t opponentId = 0;  // player battles
    uint32_t opponentCharId = 0;
    int lifeCount = 0;
    uint32_t opponentValue = 0;  // type 2: the opponent's rank
    int wave = 0;                // type 5: the wave reached
};

class BattleScene : public engine::Node, public AnimateCompletedDelegate {
public:
    enum BattleState { kStateReady = 0, kStateEditing = 1, kStateFighting = 2, kStateEnded = 3 };
    // Why the battle is paused: it resumes only when no reason is left.
    enum PauseReason {
        kPausePlayer = 1,
        kPauseDialogue = 2,
        kPauseCamera = 4,
        kPauseTutorial = 8,
    };
    static constexpr int kTimerTypeBattle = 2;
    static constexpr int kTimerTypeBullet = 3;
    static constexpr int kCheckInterval = 60;
    static constexpr int kDefaultLifeCount = 10;
    static constexpr int kSpeedReminder = 22;
    static constexpr int kLifeLostSound = 26;
    static constexpr int kCountDownAnimateId = 1;
    static constexpr const char* kCountDownFile = "ccb/zhandoudaoshu.ccbi";

    // Autoreleased.
    static BattleScene* create();
    ~BattleScene() override;
    const char* getClassName() const override { return "BattleScene"; }
    bool init() override;

    // Set-up for the quest and type. False (log line, nothing built) when the quest has no
    // questMapConfig row: the module then ends the battle.
    bool initBattle(int questId, BattleType type, int passedStars, BaseUserPtr opponent);
    void readyToBattle();
    // Starts the fight; refused (log line) once the fight has started or ended.
    void startBattle();
    void startTDBattle();
    void hideBattleBeginUI();
    void onStartBattleNotice(engine::Ref*) { startBattle(); }
    void onHideBattleBeginUINotice(engine::Ref*) { hideBattleBeginUI(); }

    // The player's pause (with the display told).
    void setBattlePause(bool pause);
    // Pauses or resumes the battle and bullet timers and the monsters' walking for a reason.
    void setBattlePauseStatus(bool pause, int reason = kPausePlayer);
    bool isBattlePaused() const { return pauseReasons_ != 0; }
    int getPauseReasons() const { return pauseReasons_; }
    void setBattleSpeed(float level);
    void setLogicBattleSpeed(float factor);
    void lowBattleSpeed();
    void reStoreBattleSpeed();

    void stopBattle();
    bool isBattleEnd() const { return battleState == kStateEnded; }
    void onBattleEnd(bool win, bool skipped);
    void onWinBattle(bool skipped);
    void onLostBattle();
    int getBattleWinStarLevel() const;
    int getTDBattleWinStarLevel() const;
    int getPKBattleWinStarLevel() const;

    void updateBattleLife(int count);
    void setLifeLablePosition(float x, float y);
    void setUIRaceTimeDown();
    void updateRaceTime(uint64_t timerID);
    void addBattleAnimAssetsName(const std::string& name);
    void removeAllBattleAnimAssets();
    // The content node and the battle's layers on it; the map view will show it in its scroll
    // view.
    void initScene();
    bool isFuWenType() const { return battleType == kRuneDungeonBattle; }

    // The waves' handlers and the end checks.
    void startBornMonster();
    void stopBornMonster();
    void onBornMonster(const Table_bornMonsterWaveInfo* group, const Table_monsterInfo* monster);
    void onNextWave(const Table_tollgateWaveInfo* wave, int waveNumber, int waveCount);
    void onBornMonsterEnd();
    void onCheckSurplusMonsterTimer(uint64_t timerID);
    void onCheckSurplusPKWarriorTimer(uint64_t timerID);
    void startSurplusPKTimer();
    // A monster has reached the goal.
    void onMonsterMoveEnd(uint64_t monsterID);

    void completedAnimationSequenceNamed(AnimateNode* node, const char* name, bool hasList,
                                         bool hasLoop) override;
    // The count-down effect above the objects and its beeps; its end runs the auras.
    void playBattleStartAnim();
    // One beep of the count-down, on the engine's scheduler; the last one unschedules it.
    void onCountDownBeep(float dt);
    // The drop budget of the battle (set-up), every drop on the ground flying to the display,
    // the full counters after a win, the road marks hidden at the stop.
    void initRewardData();
    void pickupReward(float dt = 0);
    void setFinalRewardData(float dt = 0);
    void hideRoadMarks();
    // A touch on a drop on the ground picks every drop up (the camera's and the deployment's
    // handling of the touch is not yet there).
    void onTouchBeganBattleScene(const engine::Point& point);
    void excuteWarriorAuraSkill();
    void stopAllWarriorAttack();
    void stopAllMonsterMove();

    // --- Not yet: each does nothing until the piece named comes ---
    void initSceneContentSize() {}         // map view: the scene's size from the map
    void initAutoBattleGridList() {}       // deployment: the bought line-up's cells
    void addWarrior() {}                   // deployment / close combat: the heroes on their cells
    void addMapImage() {}                  // map view: the map's image objects
    void addGridTypeDisplayObject() {}     // map view: start and end marks
    void addMapBG() {}                     // map view: the backgrounds
    void setUIData() {}                    // close combat: the head count
    void createPVPPKEnemyData() {}         // close combat: the opponent's line-up and quest
    void startPKBattle() {}                // close combat: the walk to the first cells
    void startMoveStepTimer() {}           // deployment: the move-step regeneration
    void removeMoveStepTimer() {}          // deployment: its end
    void hideWarriorDefaultStandGrid() {}  // deployment: the edit marks
    void removeEditMoveWarriorAnim() {}    // deployment: the edit ghost
    void modifyNewFuWenData();
    void setExtrBattleProperty();
    void failReduceMonsterDef();
    void editBattle() {}                  // deployment: the line-up editor
    void autoBattle() {}                  // deployment: the bought line-up
    void addFirstBattleMonster() {}       // first battle: its monsters
    void onMonsterDisappear(uint64_t) {}  // waves: the monster leaves the field
    void playLostLifeAnim() {}            // map view: the loss animation at the goal
    void onTouchEndBattleScene(const engine::Point&) {}
    void onTouchMoveBattleScene(const engine::Point&) {}

    // The data model.
    int battleState = kStateReady;
    std::vector<std::string> animAssetNames;
    MonsterWaveCreater* waveCreater = nullptr;  // owned reference
    engine::Node* sceneRoot = nullptr;          // child; the battle's layers hang below it
    engine::LabelTTF* lifeLabel = nullptr;      // retained; in the layer above the objects
    uint64_t moveStepTimerId = 0;
    uint64_t surplusMonsterTimerId = 0;
    uint64_t surplusPKTimerId = 0;
    uint64_t monsterBackTimerId = 0;
    uint64_t attackTargetTimerId = 0;
    uint64_t moveToTargetTimerId = 0;
    CarmpType ownCamp = kCarmpTypePlayer;
    int ownDeadCount = 0;
    int ownPlacedCount = 0;
    int enemyDeadCount = 0;
    bool movesEnabled = false;
    bool pkStartDone = false;
    int waveMode = 0;
    BattleType battleType = kDungeonBattle;
    BattleUI* battleUI = nullptr;  // child
    BaseUserPtr opponent;
    int moveSteps = 0;
    int moveStepPeriod = 900;
    int moveStepTicks = 0;
    int raceTicks = 0;
    uint64_t raceTimerId = 0;
    int questId = 0;
    int passedStars = 0;
    int lifeCount = 0;
    bool allWavesBorn = false;
    int speedLevel = 1;
    int currentWave = 0;

    // Cell key -> the hero standing there (filled by the deployment).
    std::map<std::string, uint64_t> warriorGridMap;

    BattleDataReport* getDataReport() const { return report_; }
    RewardDrops* getRewardDrops() const { return rewards_; }
    MonsterRoads* getMonsterRoads() const { return roads_; }

private:
    BattleScene() = default;
    void initData();
    void initUI();
    void applyTypeRules();
    void addAboveObject(engine::Node* node);

    BattleDataReport* report_ = nullptr;  // owned reference
    RewardDrops* rewards_ = nullptr;      // owned reference
    MonsterRoads* roads_ = nullptr;       // owned reference
    int pauseReasons_ = 0;
};
