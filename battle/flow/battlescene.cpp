/*
 * Runs one battle from its quest row to its result. initBattle fills the data, the map, the units
 * and the display, readyToBattle and startBattle set it going, and onBattleEnd reports, shows the
 * result and stops everything. battleState guards the start and the end, so each takes effect
 * once. Timers, the property store and the unit managers are singletons shared with the rest of
 * the program, which is why stopBattle and the destructor put back what the battle changed. Many
 * steps depend on the battle type, through isPKBattle, isPVPBattle or a switch.
 */
#include "battle/flow/battlescene.h"

#include <algorithm>

#include "app/bgmmanager.h"
#include "app/globlesession.h"
#include "battle/flow/battledatareport.h"
#include "battle/flow/battlemodule.h"
#include "battle/flow/battlescenetimers.h"
#include "battle/flow/battleui.h"
#include "battle/flow/monsterroads.h"
#include "battle/flow/monsterwavecreater.h"
#include "battle/flow/rewarddrops.h"
#include "battle/map/grid.h"
#include "battle/map/tdmapdata.h"
#include "battle/skills/skillmanager.h"
#include "battle/units/battleproperty.h"
#include "battle/units/monster.h"
#include "battle/units/monstermanager.h"
#include "battle/units/scenespritemanager.h"
#include "battle/units/warrior.h"
#include "battle/units/warriormanager.h"
#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/notificationcenter.h"
#include "engine/text/labelttf.h"
#include "handler/msgsender.h"
#include "layouts/UI_battle.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/timers/nak_timer.h"
#include "nak2000/timers/nak_timermanager.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "platform/mobclickcpp.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

using battlescene::removeBattleTimer;
using battlescene::startBattleTimer;

namespace {

bool isPlayerType(BattleType type) {
    return isPVPBattle(type);
}

}  // namespace

BattleScene* BattleScene::create() {
    auto* scene = new BattleScene();
    scene->init();
    scene->autorelease();
    return scene;
}

bool BattleScene::init() {
    if (!Node::init()) return false;
    auto* center = engine::NotificationCenter::getInstance();
    // Earlier registrations are dropped first, so that running init again cannot make a
    // notification arrive twice. The null tests on the helpers below serve the same end.
    center->removeAllObservers(this);
    center->addObserver(this, static_cast<engine::SelCallFuncO>(&BattleScene::onStartBattleNotice),
                        "onStartBattle");
    center->addObserver(this,
                        static_cast<engine::SelCallFuncO>(&BattleScene::onHideBattleBeginUINotice),
                        "hideBattleBeginUI");
    // The story-dialogue screen's three and the dying boss's camera request.
    center->addObserver(this, static_cast<engine::SelCallFuncO>(&BattleScene::onBattleDialogEnd),
                        "onBattleDialogEnd");
    center->addObserver(this, static_cast<engine::SelCallFuncO>(&BattleScene::onModifyBattleMap),
                        "onModifyBattleMap");
    center->addObserver(this, static_cast<engine::SelCallFuncO>(&BattleScene::onAddNPCWarrior),
                        "onAddNPCWarrior");
    center->addObserver(this, static_cast<engine::SelCallFuncO>(&BattleScene::changeCamera),
                        Monster::kCamerNotification);
    // Both calls capture the scene, so the report must not fire once the scene is gone. stopBattle
    // removes its timer, and the report's own destructor does so again.
    BattleReportCalls calls;
    calls.speedLevel = [this] { return speedLevel; };
    calls.ownHeroes = [this] {
        std::vector<BattleReportHero> heroes;
        for (uint64_t id : AttackTarget::getFriendlyAttackTargetIDList(ownCamp)) {
            Warrior* hero = Warrior::getWarriorByAttackTargetID(id);
            if (hero == nullptr) continue;
            BattleReportHero entry;
            entry.heroCardThisId = hero->getHeroCardThisID();
            // Negative figures are raised to 0 before the cast, since -1 would otherwise be
            // reported as 4294967295.
            entry.maxBaseAttack = static_cast<uint32_t>(std::max(0, hero->getMaxBaseAttackValue()));
            entry.attackTimes = static_cast<uint32_t>(std::max(0, hero->getAttackTimes()));
            heroes.push_back(entry);
        }
        return heroes;
    };
    if (report_ == nullptr) report_ = new BattleDataReport(std::move(calls));
    if (rewards_ == nullptr) rewards_ = new RewardDrops();
    if (roads_ == nullptr) {
        roads_ = new MonsterRoads();
        // The roads get the address of the scene's own map, not a copy, so both work on the same
        // entries and the map must outlive that use.
        roads_->setWarriorGridMap(&warriorGridMap);
    }
    return true;
}

BattleScene::~BattleScene() {
    stopMoveStepAddTimer();
    releaseMapView();
    if (report_ != nullptr) report_->release();
    if (rewards_ != nullptr) rewards_->release();
    if (roads_ != nullptr) roads_->release();
    if (waveCreater != nullptr) waveCreater->release();
    // The store is a singleton that outlives the scene. Without the reset, the tower bonuses and
    // the monster reduction of this battle would carry over into the next.
    BattleProperty::getInstance()->reset();
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    removeAllBattleAnimAssets();
    // The display is a child and goes with the node, so its pointer is just cleared. The label was
    // retained in initUI and needs the release below.
    battleUI = nullptr;
    if (lifeLabel != nullptr) lifeLabel->release();
    lifeLabel = nullptr;
}

// The order matters. The type, stars and opponent are set before initData, which picks rewards and
// bonuses by them; initData fills the property store before the step and life counts are read from
// it; and the display must exist before applyTypeRules, which uses it unchecked. A quest without a
// row returns before any member is changed.
bool BattleScene::initBattle(int quest, BattleType type, int stars, BaseUserPtr enemy) {
    const Table_questMapConfig* row = Table_Manager::getInstance()->getTable_questMapConfig(quest);
    if (row == nullptr) {
        engine::log("BattleScene: quest %d has no questMapConfig row; no battle", quest);
        return false;
    }
    questId = quest;
    battleType = type;
    passedStars = stars;
    opponent = std::move(enemy);
    waveMode = row->nextWaveMode;
    if (isPlayerType(battleType)) createPVPPKEnemyData();
    initData();
    initScene();
    initUI();
    rewards_->setBattleUI(battleUI);
    roads_->setMapData(MapDataManager::sharedDirector()->getCurrentMapData());
    roads_->setLastLostQuest(MainCharacter::getInstance()->lastBattleMark ==
                             static_cast<uint32_t>(questId));
    // The first battle gets no warriors here; readyToBattle starts it without waiting for the
    // player.
    if (questId != kFirstBattleQuestId) addWarrior();
    addMapImage();
    addGridTypeDisplayObject();
    addMapBG();
    setUIData();
    battleUI->showBattleBegin();
    // This is the value for types that applyTypeRules leaves alone, such as kDungeonBattle, which
    // hides the display but keeps the 1000 steps. The display is refreshed after the rules have
    // run.
    moveSteps = 1000;
    battleState = kStateReady;
    battleUI->hideMoveCDUI();
    applyTypeRules();
    // A bonus replaces the default count and is not added to it: a stored 12 gives 12 lives, and a
    // stored 0 gives kDefaultLifeCount.
    int bonusLives =
        BattleProperty::getInstance()->getPropert(kCarmpTypePlayer, BattleProperty::kLifeAdd);
    lifeCount = bonusLives != 0 ? bonusLives : kDefaultLifeCount;
    updateBattleLife(lifeCount);
    battleUI->updateMoveStep(moveSteps);
    return true;
}

// Sets the move steps and shows or hides the name, step and skip parts of the layout. The checks
// by quest and stars come first and the switch on the type last, so the type wins: a
// kRuneDungeonBattle with three passed stars has its skip button shown and then hidden again. Each
// layout part may be null and is tested before use.
void BattleScene::applyTypeRules() {
    UI_battle* layout = battleUI->getBattleLayout();
    auto* names = layout ? layout->getMc_name() : nullptr;
    if (names != nullptr) {
        bool shown = battleType == kCampWarBattle || battleType == kArenaBattle;
        names->setVisible(shown);
        if (shown && opponent != nullptr) {
            if (auto* label = names->getTxt_name_0()) label->setString(opponent->name);
            if (auto* label = names->getTxt_name_1()) label->setString(opponent->name);
        }
    }
    engine::Node* stepDisplay = layout ? static_cast<engine::Node*>(layout->getMc_move()) : nullptr;
    auto showSteps = [stepDisplay](bool shown) {
        if (stepDisplay != nullptr) stepDisplay->setVisible(shown);
    };
    if (questId == kFirstBattleQuestId || questId == 1001 || questId == 1002) {
        moveSteps = 1000;
        showSteps(false);
    }
    engine::Node* skip = layout ? static_cast<engine::Node*>(layout->getBtn_skip()) : nullptr;
    if (skip != nullptr) {
        skip->setVisible(passedStars >= 3);
        if (passedStars >= 3) skip->setPosition(engine::Point(45, 28));
    }
    auto hideSkip = [skip] {
        if (skip != nullptr) skip->setVisible(false);
    };
    switch (battleType) {
        case kPlayerDuelBattle:
        case kCampWarBattle:
        case kArenaBattle:
        case kGuildRobberyBattle:
            moveSteps = 0;
            showSteps(false);
            hideSkip();
            break;
        case kRuneDungeonBattle:
            moveSteps = 30;
            showSteps(true);
            hideSkip();
            break;
        case kNewTowerBattle:
            // Reads the number that setExtrBattleProperty stored during initData, so this must run
            // after it. Unlike the lives, the steps have no default here: a stored 0 means no
            // steps.
            moveSteps = BattleProperty::getInstance()->getPropert(kCarmpTypePlayer,
                                                                  BattleProperty::kMoveNumAdd);
            showSteps(true);
            hideSkip();
            break;
        case kMoveStepBattle:
            moveSteps = 3;
            showSteps(true);
            if (skip != nullptr) skip->setPosition(engine::Point(50, 143));
            break;
        case kConfiguredPKBattle:
        case kGuildBossBattle:
            moveSteps = 0;
            showSteps(false);
            break;
        case kDungeonBattle:
            showSteps(false);
            break;
    }
}

void BattleScene::initData() {
    initSceneContentSize();
    initAutoBattleGridList();
    initRewardData();
    setExtrBattleProperty();
    failReduceMonsterDef();
}

void BattleScene::initUI() {
    BattleUICalls calls;
    calls.addAboveObject = [this](engine::Node* node) { addAboveObject(node); };
    battleUI = BattleUI::create(std::move(calls));
    addChild(battleUI);
    battleUI->initUI();
    battleUI->updateMoveStep(moveSteps);
    battleUI->updatePickUpTreasureBox(0);
    battleUI->updatePickUpGold(0);
    battleUI->updateBattlePlayStatus(false);
    battleUI->updateBattleSpeed(speedLevel);
    // PK battles leave here without a life label. It stays null for them, which is why
    // updateBattleLife and setLifeLablePosition test it.
    if (isPKBattle(battleType)) {
        battleUI->hideAutoBattleUI();
        return;
    }
    battleUI->showAutoBattleUI();
    lifeLabel = engine::LabelTTF::create("", "", 32);
    if (lifeLabel == nullptr) {
        engine::log("BattleScene: no life label (its font did not load)");
        return;
    }
    lifeLabel->setColor(engine::Color3B(255, 255, 204));
    // The label's parent is usually a layer outside the scene, which may go first. The scene's own
    // reference keeps the pointer valid until the destructor releases it.
    lifeLabel->retain();
    addAboveObject(lifeLabel);
}

void BattleScene::addWarrior() {
    if (!isPKBattle(battleType)) {
        addTDBattleWarrior();
        return;
    }
    addPKMyBattleWarrior();
    // These two PK types take their enemies from a different source than the rest, which face a
    // player's warriors.
    if (battleType == kConfiguredPKBattle || battleType == kGuildBossBattle) {
        addPVEPKEnemyBattleWarrior();
    } else {
        addPVPPKEnemyBattleWarrior();
    }
}

engine::Point BattleScene::toScenePoint(const engine::Point& location) const {
    if (scrollView == nullptr) return location;
    // Touches arrive in window coordinates while the grid scrolls with the map. With a content
    // offset of -200, a touch at y 300 lies at 300 + 200 = 500 on the map.
    return engine::Point(location.x, location.y - scrollView->getContentOffset().y);
}

Grid* BattleScene::gridAtTouch(const engine::Point& location) const {
    engine::Point point = toScenePoint(location);
    return GridManager::sharedDirector()->getGrid(point.x, point.y);
}

void BattleScene::initRewardData() {
    rewards_->setBattleType(battleType);
    // An opponent id of 0 stands for a battle without an opponent.
    rewards_->initRewardData(opponent != nullptr ? opponent->charId : 0);
}

void BattleScene::pickupReward(float) {
    rewards_->pickupReward();
}

void BattleScene::setFinalRewardData(float) {
    rewards_->setFinalRewardData();
}

void BattleScene::hideRoadMarks() {
    roads_->hideMonsterMoveGridMark();
}

void BattleScene::addAboveObject(engine::Node* node) {
    SceneSpriteManager* layers = SceneSpriteManager::sharedDirector();
    if (layers->getAboveObjectContainer() != nullptr) {
        layers->addAboveObject(node);
    } else {
        engine::log("BattleScene: no layer above the objects; the node stays on the scene");
        addChild(node);
    }
}

void BattleScene::setExtrBattleProperty() {
    if (battleType != kNewTowerBattle) return;
    const msg::tower_add_cell& bonus = FubenManager::getInstance()->getNewFuWenData().addattr();
    BattleProperty* store = BattleProperty::getInstance();
    store->addPropert(kCarmpTypePlayer, BattleProperty::kAttackAdd,
                      static_cast<int32_t>(bonus.attadd()));
    store->addPropert(kCarmpTypePlayer, BattleProperty::kSkillRateAdd,
                      static_cast<int32_t>(bonus.skillrate()));
    store->addPropert(kCarmpTypePlayer, BattleProperty::kMoveNumAdd,
                      static_cast<int32_t>(bonus.movenum()));
    store->addPropert(kCarmpTypePlayer, BattleProperty::kLifeAdd,
                      static_cast<int32_t>(bonus.hpnum()));
    // Turns the bonus into a percentage that grows ever more slowly and stays below 100: 25 gives
    // 2500 / 125 = 20, 100 gives 10000 / 200 = 50 and 300 gives 30000 / 400 = 75. The division
    // drops fractions.
    uint64_t defsub = bonus.defsub();
    store->reducePropert(kCarmpTypeMonster, BattleProperty::kMonsterHPRate,
                         static_cast<int32_t>(defsub * 100 / (defsub + 100)));
}

// When the character's last battle mark equals this quest, the monsters' rate is lowered by 10. In
// a tower battle this comes on top of the reduction made from the bonus.
void BattleScene::failReduceMonsterDef() {
    if (MainCharacter::getInstance()->lastBattleMark != static_cast<uint32_t>(questId)) return;
    BattleProperty::getInstance()->reducePropert(kCarmpTypeMonster, BattleProperty::kMonsterHPRate,
                                                 10);
}

void BattleScene::readyToBattle() {
    if (questId == kFirstBattleQuestId) {
        startBattle();
        // Switched off after startBattle, so nothing done during the start can leave moves enabled
        // in the first battle.
        movesEnabled = false;
    } else {
        movesEnabled = true;
    }
    if (battleUI != nullptr) battleUI->playBattleTouchBeginEffect();
}

void BattleScene::startBattle() {
    // A start is accepted once, from the ready or the editing state. A second press of a start
    // button finds the fighting state and must not create the monsters and timers again.
    if (battleState != kStateReady && battleState != kStateEditing) {
        engine::log("BattleScene: start refused in state %d", battleState);
        return;
    }
    setBattlePauseStatus(false, kPausePlayer);
    if (isPKBattle(battleType)) {
        startPKBattle();
        playBattleStartAnim();
    } else {
        startTDBattle();
    }
    if (questId != kFirstBattleQuestId) report_->startCheckBattleInfoTimer();
    // The report's hero list is looked up by this camp.
    ownCamp = kCarmpTypePlayer;
    battleState = kStateFighting;
    // Applies the level kept in the session from an earlier battle. It goes through the same
    // checks as a button press, so a stored level 2 is refused without a VIP level and the scene
    // keeps its current one.
    setBattleSpeed(static_cast<float>(GlobleSession::instance()->battleSpeedLevel.load()));
    hideWarriorDefaultStandGrid();
    removeEditMoveWarriorAnim();
    if (battleUI != nullptr) {
        battleUI->showBattleUI();
        battleUI->hideBattleBeginUI();
    }
    if (battleType == kDungeonBattle || battleType == kMoveStepBattle) setUIRaceTimeDown();
    // Scheduled after the speed has been applied, because the interval is computed from the level:
    // 16 at level 1 and 32 at level 2. A later change of speed does not alter it.
    schedule(static_cast<engine::SelSchedule>(&BattleScene::pickupReward),
             static_cast<float>(speedLevel) * 16.0f);
}

void BattleScene::startTDBattle() {
    if (FubenManager::getInstance()->getFubenInfo(questId) == nullptr) return;
    if (questId == kFirstBattleQuestId) {
        if (battleUI != nullptr) battleUI->updateWaveInfo(1, 1);
    } else {
        startBornMonster();
    }
    // The listed types start no move step timer and keep to the steps applyTypeRules gave them.
    // Other types that reach this point, such as kDungeonBattle and kMoveStepBattle, do start it.
    switch (battleType) {
        case kPlayerDuelBattle:
        case kRuneDungeonBattle:
        case kCampWarBattle:
        case kNewTowerBattle:
        case kArenaBattle:
            break;
        default:
            startMoveStepAddTimer();
    }
    if (questId == kFirstBattleQuestId) {
        addFirstBattleMonster();
    } else {
        playBattleStartAnim();
    }
}

void BattleScene::hideBattleBeginUI() {
    if (battleUI != nullptr) battleUI->hideBattleBeginUI();
}

// Each reason to pause is a bit of its own in one mask, and the battle runs when the mask is 0. If
// the player pauses while the camera also holds the battle, releasing kPauseCamera leaves
// kPausePlayer set and everything stays still. Setting a reason twice has no further effect on the
// mask, so one release is enough.
void BattleScene::setBattlePauseStatus(bool pause, int reason) {
    if (pause) {
        pauseReasons_ |= reason;
    } else {
        pauseReasons_ &= ~reason;
    }
    bool paused = pauseReasons_ != 0;
    if (pause) {
        for (uint64_t id : WarriorManager::sharedDirector()->getWarriorIDList()) {
            if (Warrior* hero = Warrior::getWarriorByAttackTargetID(id)) hero->playStandAnimation();
        }
    }
    // Resuming one reason while another still holds keeps everything paused.
    nak2000::NAK_TimerManager::setPause(kTimerTypeBattle, paused);
    nak2000::NAK_TimerManager::setPause(kTimerTypeBullet, paused);
    // Monsters are told one by one, besides the pause of the two timer types, and get the combined
    // state, not the caller's argument.
    for (uint64_t id : MonsterManager::sharedDirector()->getMonsterIDList()) {
        if (Monster* monster = Monster::getMonsterByAttackTargetID(id))
            monster->setSystemPauseMove(paused);
    }
}

void BattleScene::setBattlePause(bool pause) {
    setBattlePauseStatus(pause, kPausePlayer);
    if (battleUI == nullptr) return;
    // The display follows the player's own choice, not the mask, so it may show a running battle
    // while the camera still holds it.
    battleUI->updateBattlePlayStatus(pause);
    if (pause) {
        battleUI->showBattlePause();
    } else {
        battleUI->hideBattlePause();
    }
}

// Level 1 multiplies the timers' speed by 2 and level 2 by 3, while level 0 is stored and shown
// without touching the multiplier. Above 1 a VIP level is needed, and that test comes first, so a
// level of 5 brings the reminder to a player without one and is silently ignored for the others.
// The accepted level is kept in the session for the next battle.
void BattleScene::setBattleSpeed(float level) {
    if (level > 1 && MainCharacter::getInstance()->getCurrentVipLevel() <= 0) {
        ScrollMessageManager::sharedDirector()->showReminder(kSpeedReminder);
        return;
    }
    if (level > 2 || level < 0) return;
    speedLevel = static_cast<int>(level);
    if (speedLevel == 1) nak2000::NAK_TimerManager::setSpeedTimes(2);
    if (speedLevel == 2) nak2000::NAK_TimerManager::setSpeedTimes(3);
    if (battleUI != nullptr) battleUI->updateBattleSpeed(speedLevel);
    GlobleSession::instance()->battleSpeedLevel = speedLevel;
}

void BattleScene::setLogicBattleSpeed(float factor) {
    // This factor is separate from the multiplier set by the speed level, so slow motion and the
    // player's choice do not overwrite each other. Zero and negative factors are ignored.
    if (factor > 0) nak2000::NAK_TimerManager::setLogicSpeedTimes(factor);
}

void BattleScene::lowBattleSpeed() {
    if (BattleModule::getBattleModule() == nullptr) return;
    // The camera's hold is released first, so that the battle moves on at 0.3 of its speed. A
    // pause by the player stays in force. reStoreBattleSpeed is the counterpart and brings the
    // factor back to 1.
    setBattlePauseStatus(false, kPauseCamera);
    setLogicBattleSpeed(0.3f);
}

void BattleScene::reStoreBattleSpeed() {
    if (BattleModule::getBattleModule() == nullptr) return;
    setBattlePauseStatus(false, kPauseCamera);
    setLogicBattleSpeed(1.0f);
}

void BattleScene::setUIRaceTimeDown() {
    int left = FubenManager::getInstance()->raceTimeLeft;
    // No time left to count, or a countdown that is still running, starts nothing; a second timer
    // would make the time run down too fast.
    if (left == 0 || (raceTimerId != 0 && nak2000::NAK_Timer::checkTimer(raceTimerId))) return;
    startBattleTimer(raceTimerId, 1, this, &BattleScene::updateRaceTime);
    if (battleUI != nullptr) battleUI->updateRaceTimeDown(static_cast<unsigned>(std::max(0, left)));
}

void BattleScene::updateRaceTime(uint64_t) {
    ++raceTicks;
    // The timer is started with interval 1, and the time is reduced once in twice the system frame
    // rate: at 60, on every 120th firing.
    if (raceTicks != 2 * nak2000::NAK_TimerManager::getSystemFrameRate()) return;
    raceTicks = 0;
    FubenManager* dungeons = FubenManager::getInstance();
    dungeons->reduceRaceTime();
    if (battleUI != nullptr)
        battleUI->updateRaceTimeDown(static_cast<unsigned>(std::max(0, dungeons->raceTimeLeft)));
}

void BattleScene::updateBattleLife(int count) {
    if (lifeLabel != nullptr && count >= 0) lifeLabel->setString(std::to_string(count));
}

void BattleScene::setLifeLablePosition(float x, float y) {
    if (lifeLabel != nullptr) lifeLabel->setPosition(engine::Point(x - 2, y - 18));
}

int BattleScene::getBattleWinStarLevel() const {
    return isPKBattle(battleType) ? getPKBattleWinStarLevel() : getTDBattleWinStarLevel();
}

// Lives left decide the stars: 3 give one, 7 give two, 9 give three and 10 give four. More than 10
// lives count as four stars in kNewTowerBattle, where the starting number comes from the bonus;
// any other count yields 0.
int BattleScene::getTDBattleWinStarLevel() const {
    if (lifeCount >= 1 && lifeCount <= 3) return 1;
    if (lifeCount >= 4 && lifeCount <= 7) return 2;
    if (lifeCount == 8 || lifeCount == 9) return 3;
    if (lifeCount == 10) return 4;
    if (battleType == kNewTowerBattle && lifeCount > 10) return 4;
    return 0;
}

// Judged by the share of placed warriors that died. With 5 placed, 2 dead make 0.4 and two stars,
// while 3 dead make 0.6, which is not below the limit, and one star. No loss gives four, and three
// is not awarded. The test for 0 placed comes first and keeps the division valid.
int BattleScene::getPKBattleWinStarLevel() const {
    if (ownPlacedCount == 0) return 1;
    if (ownDeadCount == 0) return 4;
    if (static_cast<double>(ownDeadCount) / ownPlacedCount < 0.6) return 2;
    return 1;
}

void BattleScene::onBattleEnd(bool win, bool skipped) {
    // The state changes to ended in stopBattle, at the bottom of this method, so a later call from
    // any source does nothing.
    if (battleState == kStateEnded) return;
    MainCharacter::getInstance()->setUserStatus(USER_STATUS_NORMAL);
    // Must come before stopBattle, which removes the warriors the report reads its figures from.
    // The first battle is left out here as it is in startBattle.
    if (questId != kFirstBattleQuestId) report_->checkBattleInfo(BattleDataReport::kFinalFightTime);
    if (battleType == kGuildRobberyBattle) {
        // A lost robbery is reported with 0 stars, whatever the star rules would give.
        uint32_t stars = win ? static_cast<uint32_t>(getBattleWinStarLevel()) : 0;
        MsgSender::getInstance()->sendReqSendFightResult(stars, opponent ? opponent->targetId : 0);
    }
    if (win) {
        onWinBattle(skipped);
        modifyNewFuWenData();
    } else {
        onLostBattle();
    }
    // Runs after the result has been built, because the best hero and the stars are read from
    // units and counts that belong to the running battle.
    stopBattle();
    unschedule(static_cast<engine::SelSchedule>(&BattleScene::pickupReward));
}

namespace {

BattleResultComponentParam* makeResult(const BattleScene& scene, bool win) {
    // The creation reference goes to the screen manager with the showing.
    auto* result = new BattleResultComponentParam();
    result->questId = scene.questId;
    result->win = win ? 1 : 0;
    result->battleType = scene.battleType;
    // The opponent's data is passed on for battles between players only; otherwise these fields
    // keep their initial values.
    if (isPVPBattle(scene.battleType) && scene.opponent != nullptr) {
        result->opponentId = scene.opponent->targetId;
        result->opponentCharId = scene.opponent->charId;
        result->lifeCount = scene.lifeCount;
        if (scene.battleType == kPlayerDuelBattle) {
            result->opponentValue = scene.opponent->rank;
            result->robotId = scene.opponent->robotId;
        }
    }
    return result;
}

}  // namespace

void BattleScene::onWinBattle(bool skipped) {
    // Collects what is still lying about before the result is shown; the final reward data follows
    // two seconds later through the scene's scheduler.
    pickupReward();
    scheduleOnce(static_cast<engine::SelSchedule>(&BattleScene::setFinalRewardData), 2.0f);
    BattleResultComponentParam* result = makeResult(*this, true);
    // The id is resolved to a warrior while the warriors still exist. If none is found, the field
    // keeps its initial value.
    uint64_t killer = WarriorManager::sharedDirector()->getKillMostWarriorID();
    if (Warrior* hero = Warrior::getWarriorByAttackTargetID(killer))
        result->killMostHeroId = hero->getHeroID();
    result->skipped = skipped ? 1 : 0;
    result->starLevel = getBattleWinStarLevel();
    result->levelResult = 1;
    if (battleType == kRuneDungeonBattle) result->wave = currentWave;
    UIManager::sharedDirector()->show("ui_battleResult", 0, result, false);
    umeng::MobClickCpp::finishLevel(std::to_string(questId).c_str());
}

void BattleScene::onLostBattle() {
    BattleResultComponentParam* result = makeResult(*this, false);
    // The wave in which the battle was lost does not count: a defeat in wave 5 reports 4, whereas
    // a win reports the current wave.
    if (battleType == kRuneDungeonBattle) result->wave = currentWave - 1;
    UIManager::sharedDirector()->show("ui_battleResult", 0, result, false);
    umeng::MobClickCpp::failLevel(std::to_string(questId).c_str());
}

// Writes the steps and lives left over back into the bonus data, from which setExtrBattleProperty
// fills the next tower battle. It runs after a win alone, so a defeat leaves the data as it was.
// Negative counts become 0, as the fields are unsigned.
void BattleScene::modifyNewFuWenData() {
    if (battleType != kNewTowerBattle) return;
    msg::tower_add_cell* bonus = FubenManager::getInstance()->getNewFuWenData().mutable_addattr();
    bonus->set_movenum(static_cast<uint32_t>(std::max(0, moveSteps)));
    bonus->set_hpnum(static_cast<uint32_t>(std::max(0, lifeCount)));
}

// Reached from onBattleEnd and from the module's delayEndBattle, so the second of the two finds
// the ended state and returns. Units are halted before they are removed, and the scene's timers
// are removed by id.
void BattleScene::stopBattle() {
    if (battleState == kStateEnded) return;
    stopAllWarriorAttack();
    stopBornMonster();
    stopAllMonsterMove();
    stopMoveStepAddTimer();
    hideRoadMarks();
    removeBattleTimer(surplusMonsterTimerId);
    removeBattleTimer(monsterBackTimerId);
    removeBattleTimer(surplusPKTimerId);
    removeBattleTimer(attackTargetTimerId);
    removeBattleTimer(moveToTargetTimerId);
    removeBattleTimer(pkStartTimerId);
    removeBattleTimer(pkStepCheckTimerId);
    removeBattleTimer(raceTimerId);
    report_->stopCheckBattleInfoTimer();
    // The multiplier belongs to the timer manager, not to this scene, and would otherwise speed up
    // whatever runs after the battle.
    nak2000::NAK_TimerManager::setSpeedTimes(1);
    MonsterManager::sharedDirector()->removeAllMonster();
    WarriorManager::sharedDirector()->removeAllWarrior();
    SkillManager::sharedDirector()->removeAllSkillScript();
    battleState = kStateEnded;
    // Clears the battle timers that have no id kept above, so that none of them fires on units
    // already removed.
    nak2000::NAK_TimerManager::removeTimers(kTimerTypeBattle);
}

void BattleScene::stopAllWarriorAttack() {
    for (uint64_t id : WarriorManager::sharedDirector()->getWarriorIDList()) {
        if (Warrior* hero = Warrior::getWarriorByAttackTargetID(id)) {
            hero->stopAttack();
            hero->playStandAnimation();
        }
    }
}

void BattleScene::stopAllMonsterMove() {
    // Works on a copy of the ids, so the loop stays valid even if stopping a monster changes the
    // manager's list.
    std::vector<uint64_t> ids = MonsterManager::sharedDirector()->getMonsterIDList();
    for (uint64_t id : ids) {
        if (Monster* monster = Monster::getMonsterByAttackTargetID(id)) monster->stopMove();
    }
}

void BattleScene::excuteWarriorAuraSkill() {
    for (uint64_t id : WarriorManager::sharedDirector()->getWarriorIDList()) {
        if (Warrior* hero = Warrior::getWarriorByAttackTargetID(id)) hero->excuteAuraskill();
    }
}

void BattleScene::playBattleStartAnim() {
    auto* countDown =
        AnimateActionManager::getInstance()->createAniNode<FightCountDownNode>(kCountDownFile);
    if (countDown != nullptr) {
        engine::Size window = engine::Director::getInstance()->getWinSize();
        countDown->setPosition(engine::Point(window.width / 2, window.height / 2));
        countDown->setZOrder(100);
        countDown->setAniDelegate(this);
        countDown->setAnimateID(kCountDownAnimateId);
        addAboveObject(countDown);
    }
    // Three beeps of sound 12 and one of 14, one interval apart, at the level held before the
    // start applies the stored one; level 0 (normal speed) beeps once a second.
    BGMManager* music = BGMManager::getInstance();
    music->setMemberSoundID(12);
    music->setCountDown(3);
    music->playEffectMusicByMemberSoundID();
    // Level 2 gives 0.5 s between beeps and level 1 gives 1 s. The test for level 0 also keeps the
    // division from being by zero.
    float interval = speedLevel > 0 ? 1.0f / static_cast<float>(speedLevel) : 1.0f;
    schedule(static_cast<engine::SelSchedule>(&BattleScene::onCountDownBeep), interval);
}

void BattleScene::onCountDownBeep(float) {
    BGMManager* music = BGMManager::getInstance();
    music->playEffectMusicByMemberSoundID();
    // The music manager does the counting: once it reports the sound id -1 there is nothing left
    // to play, and the schedule is dropped.
    if (music->getMemberSoundID() == -1)
        unschedule(static_cast<engine::SelSchedule>(&BattleScene::onCountDownBeep));
}

void BattleScene::completedAnimationSequenceNamed(AnimateNode* node, const char*, bool, bool) {
    // The aura skills wait for the end of the countdown. The id is compared so that the end of
    // another animation with this delegate does not set them off.
    if (node != nullptr && node->getAnimateID() == kCountDownAnimateId) excuteWarriorAuraSkill();
}

void BattleScene::addBattleAnimAssetsName(const std::string& name) {
    // Each name is kept once, so removeAllBattleAnimAssets asks the cache to drop a file a single
    // time however often it was added.
    if (std::find(animAssetNames.begin(), animAssetNames.end(), name) == animAssetNames.end())
        animAssetNames.push_back(name);
}

void BattleScene::removeAllBattleAnimAssets() {
    auto* cache = nak2000::NAK_AnimationAssetsCache::sharedDirector();
    for (const std::string& name : animAssetNames) cache->removeAssets(name);
    animAssetNames.clear();
}
