// The battle itself: the node that the battle module builds once the preload has ended. It sets
// the battle up for its quest and type, waits for the player's start, runs the fight on battle
// timers of the widget library, and ends it with a win or a loss handed to the result screen.
// The class is large, so its definition is split by duty: battlescene.cpp (set-up, start,
// pause, speed, end), battlescene_mapview.cpp, battlescene_deployment.cpp,
// battlescene_waves.cpp, battlescene_pk.cpp and battlescene_firstbattle.cpp. Game thread
// only; timer handlers look their units up by id at every call.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/battletype.h"
#include "battle/map/aspoint.h"
#include "battle/units/attacktarget.h"
#include "ccbext/animatecompleteddelegate.h"
#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "manager/social/baseuser.h"
#include "ui/uicomponentpara.h"

class BattleDataReport;
class BattleDialogNotifyData;
class BattleUI;
class Grid;
class MonsterRoads;
class MonsterWaveCreater;
class RewardDrops;
class SceneAnimation;
class Table_bornMonsterWaveInfo;
class Table_monsterInfo;
class Table_tollgateWaveInfo;
class Warrior;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine
namespace nak2000 {
class NAK_ScrollView;
}  // namespace nak2000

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
    int robotId = 0;             // type 2: the opponent's robot id, 0 for a real player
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
    // The scroll view, its content node and the battle's layers and mark holders on it (in
    // battlescene_mapview.cpp).
    void initScene();
    bool isFuWenType() const { return battleType == kRuneDungeonBattle; }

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
    void excuteWarriorAuraSkill();
    void stopAllWarriorAttack();
    void stopAllMonsterMove();

    void modifyNewFuWenData();
    void setExtrBattleProperty();
    void failReduceMonsterDef();
    // Places the line-up: tower defence on its edit cells, close combat on both sides.
    void addWarrior();
    // A touch's scene point: the location with the scroll view's vertical offset taken off
    // (the view scrolls vertically only), and the cell under it (null: none).
    engine::Point toScenePoint(const engine::Point& location) const;
    Grid* gridAtTouch(const engine::Point& location) const;

    // --- Map view and camera (battlescene_mapview.cpp) ---
    // What follows the running shake: the first battle opens a dialogue after each of its two.
    enum BattleSceneShakeType { kShakeNone = 0, kShakeHeroEntrance = 1, kShakeBossEntrance = 2 };
    void initSceneContentSize();
    void addMapBG();
    void addMapImage();
    void addGridTypeDisplayObject();
    void addStartPoint(Grid* grid);
    void addEndPoint(Grid* grid);
    void playLoseLifeAnim(int lives);
    void modifyBattleMap(const std::string& mapName);
    void onModifyBattleMap(engine::Ref* data);
    void onModifyBattleMapSecond(float dt = 0);
    void playModifyBattleMapParticle();
    void shakeBattleScene(float duration, float strengthX, float strengthY, int count,
                          BattleSceneShakeType type);
    void shakeBattleSceneEnd();
    void changeCamera(engine::Ref* data);
    engine::Point getMoveToPosition(float scale) const;
    void addBossBaoBeiJiBaiEffect();
    // The camera's death step: the boss of the running request dies.
    void onCameraBossDead();
    // Drops the map view's own references (the map nodes, a waiting map change).
    void releaseMapView();

    // --- Deployment and hero moves in tower defence (battlescene_deployment.cpp) ---
    void addTDBattleWarrior();
    bool isShowQualityCircle(int cellCount) const;
    std::vector<Grid*> getWarriorEditGridList() const;
    void showWarriorDefaultStandGrid();
    void hideWarriorDefaultStandGrid();
    void editBattle();
    void prepareEditMoveWarrior(Grid* grid);
    void addEditMoveWarriorAnim(uint64_t warriorID);
    void removeEditMoveWarriorAnim();
    void editMoveWarrior(Grid* grid);
    // The touch handlers (the module routes the scene's touches here): editing, hero moves and
    // the drops on the ground.
    void onTouchBeganBattleScene(const engine::Point& location);
    void onTouchMoveBattleScene(const engine::Point& location);
    void onTouchEndBattleScene(const engine::Point& location);
    void prepareMoveWarrior(Grid* grid);
    void getWarriorMoveGridList(uint64_t warriorID);
    std::vector<Grid*> getInWarriorMoveStepGridList(uint64_t warriorID) const;
    std::vector<Grid*> findCanAccessGridList(Grid* start, std::vector<Grid*> candidates) const;
    void checkRoadGrid(Grid* grid, std::vector<Grid*>& candidates,
                       std::vector<Grid*>& reached) const;
    bool hasInWarriorMoveGridList(Grid* grid) const;
    void showWarriorMoveGridMark();
    void hideWarriorMoveGridMark();
    void moveWarrior(Grid* grid);
    void startMoveWarrior(Grid* grid);
    bool isWarriorMoveBlock(int column, int row);
    void modifyWarriorLocateGridMap(uint64_t warriorID, Grid* from, Grid* to);
    void onWarriorMoveEnd(uint64_t warriorID);
    void showWarriorAttackRange(uint64_t warriorID);
    void hideWarriorAttackRange();
    void startMoveStepAddTimer();
    void stopMoveStepAddTimer();
    void onMoveStepAdd(uint64_t timerID);
    void initAutoBattleGridList();
    void autoBattle();
    void onConfirmAutoBattle();
    void confirmShowAutoBattleGrid();
    void showAutoBattleGrid();
    void moveWarriorToAutoBattleGrid();

    // --- Waves and monsters (battlescene_waves.cpp) ---
    void startBornMonster();
    void startBornPVEMonster(int firstWave);
    void stopBornMonster();
    void onBornMonster(const Table_bornMonsterWaveInfo* group, const Table_monsterInfo* monster);
    void onNextWave(const Table_tollgateWaveInfo* wave, int waveNumber, int waveCount);
    void onBornMonsterComplete();
    void checkSurplusMonster();
    void onCheckSurplusMonsterTimer(uint64_t timerID);
    // A monster has reached the goal.
    void onMonsterMoveEnd(uint64_t monsterID);
    void onMonsterDead(uint64_t monsterID, uint64_t attackerID);
    // A living hero of that id counts a kill (a monster's or an enemy hero's death).
    void countKill(uint64_t attackerID);
    void onBossMonsterDead(uint64_t monsterID);
    void onMonsterDisappear(uint64_t monsterID);
    void focusBornNextWaveMonster();
    void playMonsterDeadAnim(const engine::Point& point, bool boss);
    void addBossBaoZhaEffect();
    void showBattleRound(int waveNumber, int waveCount);
    void showBattleDialog(int dialogId);
    void onBattleDialogEnd(engine::Ref* data);
    // The type-8 monster level: player level, bonus level, floor, difficulty (0 none,
    // 1 normal, 2 hard, 3 hell).
    static int newTowerMonsterLevel(int playerLevel, int bonusLevel, int floor, int difficulty);

    // --- Close combat (battlescene_pk.cpp) ---
    // A cell a close-combat hero may walk to, and its distance from the hero.
    struct PKMoveGridData {
        Grid* grid = nullptr;
        float distance = 0;
    };
    static bool sortPKMoveGridDataList(const PKMoveGridData& a, const PKMoveGridData& b) {
        return a.distance < b.distance;
    }
    void createPVPPKEnemyData();
    void addPKMyBattleWarrior();
    void addPVEPKEnemyBattleWarrior();
    void addPVPPKEnemyBattleWarrior();
    void setUIData();
    void onPKWarriorDead(uint64_t warriorID, uint64_t attackerID);
    void startPKBattle();
    void onDelayStartPKBattle(uint64_t timerID);
    void movePKWarriorToNearestGrid();
    void checkPKWarriorMoveToNearestGridOK();
    void onCheckPKWarriorMoveToNearestGridOK(uint64_t timerID);
    void startFindWarriorAttackTarget();
    void onFindWarriorAttackTarget(uint64_t timerID);
    void onFindWarriorMoveToTarget(uint64_t timerID);
    std::vector<PKMoveGridData> getCanAttackGridList(Warrior* hero) const;
    std::vector<ASPoint> getPKMoveRoadList(Grid* from, const std::vector<PKMoveGridData>& cells);
    void checkSurplusPKWarrior();
    void onCheckSurplusPKWarriorTimer(uint64_t timerID);
    void onAddNPCWarrior(engine::Ref* data);
    void addNPCWarrior(int heroId);
    Grid* getNPCWarriorGrid();
    void onNPCWarriorMoveEnd(uint64_t warriorID);

    // --- The first battle, quest 9999 (battlescene_firstbattle.cpp) ---
    void addFirstBattleMonster();
    void addFirstBattleMonsterOK();
    void moveFirstBattleMonsterToWarrior();
    void onFirstBattleMonsterMoveToWarrior();
    void addFirstBattleWarrior();
    void onFlashFirstBattleWarriorEnd(uint64_t warriorID);
    void wakeUpFirstBattle();
    void firstBattleWarriorDelayCallSkill();
    void firstBattleWarriorDelayCallSkillComplete(uint64_t timerID);
    void firstBattleWarriorCallSkill();
    void firstBattleDelayAddBossMonster();
    void firstBattleDelayAddBossMonsterComplete(uint64_t timerID);
    void addFirstBattleBossMonster();
    void onAddFirstBattleBossMonsterOK();
    std::vector<ASPoint> getFirstBattleBossMonsterRoadList() const;
    void moveFirstBattleBossMonster();
    void startCheckMonsterBackWarriorTimer();
    void onCheckMonsterBackWarriorTimer(uint64_t timerID);
    bool hasMonsterBackWarrior(int distance) const;
    void firstBattleGuideWarriorMove();
    // The script step that follows the end of a first-battle dialogue.
    void onFirstBattleDialogEnd(int dialogId);

    // The data model.
    int battleState = kStateReady;
    std::vector<std::string> animAssetNames;
    MonsterWaveCreater* waveCreater = nullptr;      // owned reference
    engine::Node* sceneRoot = nullptr;              // the scroll view's container
    nak2000::NAK_ScrollView* scrollView = nullptr;  // child; shows sceneRoot
    engine::LabelTTF* lifeLabel = nullptr;          // retained; in the layer above the objects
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

    // Cell key -> the hero standing there (written by placement, edits and moves).
    std::map<std::string, uint64_t> warriorGridMap;

    // Map view and camera. The mark holders hang in the layer below the units; mapNodes are
    // the current map's backgrounds and image objects (children of their layers, each also
    // retained by the list).
    engine::Node* moveMarkNode = nullptr;
    engine::Node* roadMarkNode = nullptr;
    std::vector<engine::Node*> mapNodes;
    BattleDialogNotifyData* pendingMapChange = nullptr;  // owned reference while it waits
    bool shaking = false;
    BattleSceneShakeType shakeType = kShakeNone;
    engine::Point cameraFocus;
    uint64_t cameraMonsterId = 0;  // the boss of the running camera request

    // Deployment and hero moves.
    engine::Node* standGridNode = nullptr;
    engine::Node* autoGridNode = nullptr;
    engine::Sprite* attackRangeSprite = nullptr;
    uint64_t selectedWarriorId = 0;
    uint64_t editWarriorId = 0;
    SceneAnimation* editGhost = nullptr;
    std::vector<Grid*> moveGridList;
    std::vector<Grid*> blockingGridList;
    std::vector<Grid*> autoBattleGrids;
    bool autoBattleOn = false;
    bool firstMoveUnpauses = false;
    int autoBattlePrice = -1;  // the global set's price, read on the first purchase

    // Close combat.
    std::deque<uint64_t> moveToTargetQueue;
    uint64_t pkStartTimerId = 0;
    uint64_t pkStepCheckTimerId = 0;

    // The first battle.
    std::vector<uint64_t> tutorialMonsterIds;
    int tutorialMonsterCount = 0;
    int tutorialMonstersArrived = 0;
    int tutorialMonstersAtHero = 0;
    uint64_t tutorialBossId = 0;
    uint64_t tutorialTimerId = 0;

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
