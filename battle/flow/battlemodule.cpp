/*
 * Takes a battle from the start call to its teardown, with one file-wide pointer marking that a
 * battle exists. A start creates the module and runs the preload; the preload's first notification
 * builds a hidden scene, and its second shows that scene and makes it ready. From then on touches
 * and button names are passed to the scene. Every end goes through endBattle, which stops the
 * scene at once and leaves the removal of the module to a callback 0.1 s later.
 */
#include "battle/flow/battlemodule.h"

#include "app/bgmmanager.h"
#include "battle/flow/battlepreload.h"
#include "battle/flow/battlescene.h"
#include "battle/units/monstermanager.h"
#include "battle/units/scenespritemanager.h"
#include "battle/units/warriormanager.h"
#include "engine/audio/soundengine.h"
#include "engine/base/log.h"
#include "engine/render/texturecache.h"
#include "engine/scene/director.h"
#include "engine/scene/notificationcenter.h"
#include "engine/scene/touch.h"
#include "manager/player/maincharacter.h"
#include "manager/social/pvpusermanager.h"
#include "nak2000/widgets/nak_uisprite.h"
#include "ui/scrollmessagemanager.h"
#include "ui/scrollnotifymanager.h"
#include "ui/uimanager.h"

namespace {

// Holds no reference. It is set in begin and cleared in onDelayEndBattle or, at the latest, in the
// destructor, so a new battle is refused during the delay after endBattle too.
BattleModule* currentModule = nullptr;

constexpr int kBattleMusicScene = 3;
constexpr int kMainMusicScene = 2;

}  // namespace

bool BattleModule::canBattle() {
    return currentModule == nullptr;
}

BattleModule* BattleModule::getBattleModule() {
    return currentModule;
}

BattleModule::BattleModule() {
    engine::Director::getInstance()->setOptimisedRendering(false);
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, static_cast<engine::SelCallFuncO>(&BattleModule::onPreloadEnd),
                        "onBattlePreloadEnd");
    center->addObserver(this, static_cast<engine::SelCallFuncO>(&BattleModule::onPreloadUIRemoved),
                        "onBattlePreloadUIRemoved");
}

// The scene and the preload are children of this node, so their pointers are cleared without a
// release. The observers go first, because a notification must not reach a module that is half
// destroyed. The rendering setting the constructor switched off is switched on again here.
BattleModule::~BattleModule() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    scene_ = nullptr;
    preload_ = nullptr;
    if (currentModule == this) currentModule = nullptr;
    engine::Director::getInstance()->setOptimisedRendering(true);
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

void BattleModule::startBattle(int questId) {
    QuestBattle quest;
    if (!lookUpQuestBattle(questId, quest)) {
        engine::log("BattleModule: quest %d has no level record or questMapConfig row", questId);
        return;
    }
    // The test comes before the creation because the constructor already changes the director's
    // rendering setting and adds observers. A refused start must leave the running battle
    // untouched.
    if (currentModule != nullptr) return;
    auto* module = new BattleModule();
    module->battleType_ = quest.type;
    module->passedStars_ = quest.passedStars;
    begin(module, questId);
}

void BattleModule::startBattle(int questId, BaseUserPtr opponent, BattleType type) {
    if (opponent == nullptr) {
        engine::log("BattleModule: a battle against nobody is refused");
        return;
    }
    if (currentModule != nullptr) return;
    auto* module = new BattleModule();
    module->battleType_ = type;
    module->opponent_ = std::move(opponent);
    begin(module, questId);
}

// The pointer is set before the preload because a failed preload calls endBattle, which works on
// currentModule and would do nothing without it. The type, stars or opponent must be filled in by
// the caller beforehand, since the scene takes them from the module.
void BattleModule::begin(BattleModule* module, int questId) {
    currentModule = module;
    module->autorelease();
    module->questId_ = questId;
    module->init();
    module->preload();
    UIManager::sharedDirector()->showModule(module, 0);
    // A quest without a map has ended the battle inside the preload: the end's music and
    // notice bars stay.
    if (module->ending_) return;
    BGMManager::getInstance()->playBackgroundMusicInScence(kBattleMusicScene);
    ScrollNotifyManager::sharedDirector()->stop();
    engine::NotificationCenter::getInstance()->postNotification("onStopTipTimer");
}

void BattleModule::preload() {
    engine::TextureCache::getInstance()->removeUnusedTextures();
    preload_ = BattlePreload::create();
    // The failure call has to be in place before preLoad, which uses it before it returns.
    preload_->setCalls({[this](int questId) { onPreloadFailed(questId); }});
    addChild(preload_);
    preload_->preLoad(questId_);
}

void BattleModule::onPreloadEnd(engine::Ref*) {
    enterBattleScene();
}

void BattleModule::enterBattleScene() {
    // One scene is built per module: a repeated notification, or one that comes after the battle
    // has ended, does nothing.
    if (scene_ != nullptr || ending_) return;
    BattleScene* scene = BattleScene::create();
    scene->setVisible(false);
    // The member is set and the child added before initBattle, so that a failure there finds the
    // scene and delayEndBattle can stop it.
    scene_ = scene;
    addChild(scene);
    // The opponent is passed as a copy of the shared pointer, so the module keeps its own share
    // while the scene holds another.
    if (!scene->initBattle(questId_, battleType_, passedStars_, opponent_)) {
        // The scene has logged why; no battle is fought without its quest's data.
        onPreloadFailed(questId_);
        return;
    }
    MainCharacter::getInstance()->setUserStatus(USER_STATUS_BATTLE);
    UIManager* screens = UIManager::sharedDirector();
    screens->hide("ui_messagebox2");
    screens->hide("ui_mainUI");
}

void BattleModule::onPreloadUIRemoved(engine::Ref*) {
    if (preload_ != nullptr) {
        preload_->removeFromParent();
        preload_ = nullptr;
    }
    // The preload node goes in any case, but a battle that has ended meanwhile must not be shown
    // or made ready.
    if (scene_ != nullptr && !ending_) {
        scene_->setVisible(true);
        scene_->readyToBattle();
    }
}

// Serves both a preload without a map and a scene that refused its quest. endBattle only schedules
// the removal, so the module still exists when this returns to its caller.
void BattleModule::onPreloadFailed(int questId) {
    engine::log("BattleModule: quest %d cannot be fought without its map; back to the screens",
                questId);
    endBattle();
    showMainScreens();
    ScrollMessageManager::sharedDirector()->showReminder(kNoMapReminder);
}

bool BattleModule::playerLevelAllows() {
    if (MainCharacter::getInstance()->getlevel() >= 2) return true;
    ScrollMessageManager::sharedDirector()->showReminder(kLowLevelReminder);
    return false;
}

void BattleModule::showMainScreens() {
    UIManager* screens = UIManager::sharedDirector();
    screens->show("ui_mainUI", -100, nullptr, false);
    screens->show("ui_mainbutton", 99, nullptr, false);
    screens->show("ui_playerInfo", 0, nullptr, false);
}

void BattleModule::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                       engine::Event*) {
    if (widget != nullptr) onWidgetTouchEnd(widget->getUIName());
}

void BattleModule::onWidgetTouchEnd(const std::string& name) {
    // Each name is tested on its own: the scene may go away inside one of the actions.
    if (name == "btn_go" && scene_) scene_->setBattlePause(false);
    if (name == "btn_stop" && playerLevelAllows() && scene_) scene_->setBattlePause(true);
    // The button names the speed being shown, not the one asked for: btn_x1 requests level 2,
    // while btn_x2 and btn_x3 request level 1. The scene may still refuse level 2 to a player
    // without a VIP level.
    if (name == "btn_x1" && scene_) scene_->setBattleSpeed(2);
    if ((name == "btn_x2" || name == "btn_x3") && scene_) scene_->setBattleSpeed(1);
    if (name == "mc_return" && scene_) scene_->setBattlePause(false);
    if ((name == "btn_start" || name == "btn_start2") && scene_) scene_->startBattle();
    if (name == "btn_tiaozheng" && scene_) scene_->editBattle();
    // Skipping is passed on as a win with the skipped mark, so it takes the same path as a battle
    // that was fought out, including the result screen.
    if (name == "btn_skip" && scene_) scene_->onBattleEnd(true, true);
    if (name == "btn_auto" && scene_) scene_->autoBattle();
    // Leaving this way stops the scene without onBattleEnd, so no result screen and no final data
    // report follow.
    if (name == "mc_exit" && playerLevelAllows()) {
        endBattle();
        showMainScreens();
    }
}

void BattleModule::onTouchBeginCompoment(engine::Touch* touch, engine::Event*) {
    if (scene_ != nullptr && touch != nullptr)
        scene_->onTouchBeganBattleScene(touch->getLocation());
}

void BattleModule::onTouchEndCompoment(engine::Touch* touch, engine::Event*) {
    if (scene_ != nullptr && touch != nullptr) scene_->onTouchEndBattleScene(touch->getLocation());
}

void BattleModule::onTouchMovedCompoment(engine::Touch* touch, engine::Event*) {
    if (scene_ != nullptr && touch != nullptr) scene_->onTouchMoveBattleScene(touch->getLocation());
}

void BattleModule::setBattleSpeed(float level) {
    if (scene_ != nullptr) scene_->setBattleSpeed(level);
}

void BattleModule::setLogicBattleSpeed(float factor) {
    if (scene_ != nullptr) scene_->setLogicBattleSpeed(factor);
}

// May be called more than once: delayEndBattle acts on the first call alone, while the sound,
// notice bar and tip timer steps are repeated.
void BattleModule::endBattle() {
    if (currentModule == nullptr) return;
    currentModule->delayEndBattle();
    engine::SoundEngine* sound = engine::SoundEngine::getInstance();
    sound->stopAllEffects();
    sound->stopBackgroundMusic();
    BGMManager::getInstance()->playBackgroundMusicInScence(kMainMusicScene);
    ScrollNotifyManager::sharedDirector()->replay();
    engine::NotificationCenter::getInstance()->postNotification("onStartTipTimer");
}

void BattleModule::delayEndBattle() {
    if (ending_) return;
    ending_ = true;
    if (scene_ != nullptr) scene_->stopBattle();
    // A player battle's end drops the hold its opponent's handler took; the module's own
    // share keeps the user alive until the module goes.
    PVPUserManager* opponents = PVPUserManager::sharedDirector();
    // The manager is told only if its battle user is this very opponent, so a user it has taken
    // for something else is not dropped.
    if (opponent_ != nullptr && opponents->getBattleUser() == opponent_.get())
        opponents->onBattleEnd();
    scheduleOnce(static_cast<engine::SelSchedule>(&BattleModule::onDelayEndBattle),
                 kDelayEndSeconds);
}

void BattleModule::onDelayEndBattle(float) {
    unschedule(static_cast<engine::SelSchedule>(&BattleModule::onDelayEndBattle));
    // Nobody may reach the module or the battle's registries while it goes: the pointer and the
    // singletons are cleared first and the module, which the module layer releases, last.
    if (currentModule == this) currentModule = nullptr;
    MonsterManager::sharedDirector()->removeAllMonsterAssets();
    WarriorManager::sharedDirector()->removeAllWarriorAssets();
    SceneSpriteManager::sharedDirector()->dispose();
    // Taking the module off the screen manager or its parent may drop the last reference. The
    // extra one keeps the object alive until both calls are done, and no member may be touched
    // after the release.
    retain();
    UIManager::sharedDirector()->removeModule(this);
    if (getParent() != nullptr) removeFromParent();
    release();
}
