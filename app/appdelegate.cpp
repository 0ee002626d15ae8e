/*
 * Launch runs once from top to bottom: display settings, hooks and managers, the root scene, then
 * the outside services. Later events all end in pauseGame or resumeGame, which walk through
 * similar lists of checks on the GlobleSession flags and GameState; each check that returns early
 * leaves the remaining steps undone. The connection is dropped at the end of one list and
 * re-established at the end of the other. The destructor takes the managers down one by one and
 * finishes with shutdownApplication.
 */
#include "app/appdelegate.h"

#include <cmath>

#include "app/appstartup.h"
#include "app/bgmmanager.h"
#include "app/bridgeimpl.h"
#include "app/globlesession.h"
#include "app/mainmodule.h"
#include "app/singletonprobe.h"
#include "app/statistics.h"
#include "ccbext/animateactionmanager.h"
#include "config/orvconfig.h"
#include "engine/base/log.h"
#include "engine/io/fileutils.h"
#include "engine/io/userdefault.h"
#include "engine/render/image.h"
#include "engine/render/spriteframecache.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "manager/cards/heromanager.h"
#include "manager/cards/propertymanager.h"
#include "manager/dungeon/fubenenduimanager.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/features/guidemanager.h"
#include "manager/player/basedatamanager.h"
#include "manager/player/gamedata.h"
#include "manager/player/maincharacter.h"
#include "manager/social/mailmanager.h"
#include "manager/social/newfriendmanager.h"
#include "net/clientsettings.h"
#include "net/cmdhandler.h"
#include "net/gamestate.h"
#include "net/updatenode.h"
#include "platform/c2dxsharesdk.h"
#include "platform/mobclickcpp.h"
#include "platform/mobclickframedelegate.h"
#include "qar/base/workerthread.h"

// The two exact sizes are taken as they are; any other window gets the design whose height to
// width ratio is nearer. 720x1280 has ratio 1.778, which is 0.278 from 1.5 and 0.003 from 1.775,
// so it gets 640x1136. 768x1024 has ratio 1.333 and gets 640x960, as does a tie.
DesignResolution chooseDesignResolution(float width, float height) {
    if (width == 640.0f && height == 960.0f) return {1, width, height};
    if (width == 640.0f && height == 1136.0f) return {2, width, height};
    float ratio = height / width;
    if (std::fabs(ratio - 1.5f) > std::fabs(ratio - 1.775f)) return {2, 640.0f, 1136.0f};
    return {1, 640.0f, 960.0f};
}

AppDelegate::AppDelegate() = default;

AppDelegate::AppDelegate(Keys keys) : keys_(std::move(keys)) {}

AppDelegate::~AppDelegate() {
    if (analytics_) {
        // The scheduler must forget the delegate before its reference is dropped, or the next
        // frame could call a deleted object.
        engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(analytics_);
        analytics_->release();
        analytics_ = nullptr;
    }
    deleteSingletonIfAny<Qar::WorkerThread>();
    deleteSingletonIfAny<gamedata>();
    deleteSingletonIfAny<MainCharacter>();
    if (updateNode_) {
        // This node stays outside the scene, so no parent ends its life cycle. Exit and cleanup
        // are therefore called by hand while the reference still keeps the node alive.
        updateNode_->onExit();
        updateNode_->cleanup();
        updateNode_->release();
        updateNode_ = nullptr;
    }
    deleteSingletonIfAny<heromanager>();
    if (CmdHandler* connection = SingletonProbe<CmdHandler>::peek()) connection->release();
    deleteSingletonIfAny<GameState>();
    deleteSingletonIfAny<basedatamanager>();
    deleteSingletonIfAny<propertymanager>();
    deleteSingletonIfAny<FubenManager>();
    deleteSingletonIfAny<NewFriendManager>();
    deleteSingletonIfAny<MailManager>();
    deleteSingletonIfAny<FubenEndUIManager>();
    deleteSingletonIfAny<AnimateActionManager>();
    shutdownApplication();
}

void AppDelegate::applyDesignResolution(engine::Director* director) {
    engine::Size frame = director->getFrameSize();
    DesignResolution design = chooseDesignResolution(frame.width, frame.height);
    GlobleSession::instance()->resolutionType = design.resolutionType;
    director->setDesignResolutionSize(design.width, design.height,
                                      engine::ResolutionPolicy::ShowAll);
}

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    director->setOptimisedRendering(true);
    engine::Image::setPVRImagesHavePremultipliedAlpha(true);
    director->setProjection(engine::Projection::TwoD);
    applyDesignResolution(director);
    director->setAnimationInterval(1.0 / 60);

    // The hooks, search paths and managers must stand before the root scene is created, because
    // scene code may reach for them from its init onwards.
    createManagers();

    MainModule* scene = MainModule::create();
    scene->init();
    director->runWithScene(scene);

    scheduleAnalyticsStep();
    umeng::MobClickCpp::start(keys_.analyticsKey.c_str(),
                              ORVConfig::instance()->getChannelId().c_str());
    cn::sharesdk::C2DXShareSDK::open(keys_.sharingKey.c_str(), false);
    return true;
}

void AppDelegate::scheduleAnalyticsStep() {
    // A second call keeps the existing delegate, so there is one object for the destructor to
    // unschedule and release.
    if (!analytics_) analytics_ = new umeng::MobClickFrameDelegate();
    engine::Director::getInstance()->getScheduler()->schedule(
        analytics_, static_cast<engine::SelSchedule>(&umeng::MobClickFrameDelegate::update), 0,
        false);
}

// A file that exists but cannot be read yields the same defaults as a missing one, only without
// the log line.
ClientSettings AppDelegate::loadClientSettings() {
    ClientSettings settings;
    std::vector<uint8_t> data;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(ClientSettings::kFileName)) {
        engine::log("AppDelegate: %s is not among the resources; the connection keeps its defaults",
                    ClientSettings::kFileName);
        return settings;
    }
    // A faulty line is logged and skipped; the good lines still apply.
    if (files->getFileData(ClientSettings::kFileName, data)) {
        settings.loadText(std::string(data.begin(), data.end()), ClientSettings::kFileName);
    }
    return settings;
}

void AppDelegate::createManagers() {
    // The flag also protects updateNode_: a second pass would overwrite the pointer and lose the
    // reference it owns.
    if (managersCreated_) return;
    managersCreated_ = true;
    // Comes before CmdHandler::getInstance() because the connection asks for its login servers and
    // reconnect values through the hooks installed here.
    installApplicationHooks();

    AnimateActionManager::getInstance()->init();
    // The search paths are set before the first resource lookups below, the client settings and
    // the sprite sheet.
    setGameResSearchPath();
    updateNode_ = new UpdateNode();
    CmdHandler::getInstance()->set_client_settings(loadClientSettings());
    basedatamanager::getInstance();
    Qar::WorkerThread::getInstance();
    MainCharacter::getInstance();
    heromanager::getInstance();
    gamedata::getInstance();
    propertymanager::getInstance();
    FubenManager::getInstance();
    GuideManager::getInstance();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("others/others.plist");
}

void AppDelegate::applicationDidEnterBackground() {
    umeng::MobClickCpp::enterBackground();
    pauseGame();
}

// Losing the focus pauses the game just as going to the background does, but the analytics service
// is not told.
void AppDelegate::applicationWillResignActive() {
    pauseGame();
}

void AppDelegate::applicationWillEnterForeground() {
    umeng::MobClickCpp::enterForeground();
    resumeGame();
}

void AppDelegate::applicationDidBecomeActive() {
    resumeGame();
}

void AppDelegate::applicationWillTerminate() {}

void AppDelegate::applicationDidReceiveMemoryWarning() {
    engine::log("系统内存不足");
}

// The checks go from the broadest to the narrowest. A forced update leaves everything running. An
// open platform login view still gets silence and the paused flag, but keeps its animation and
// connection. A playing video also stops the animation and keeps the connection. The connection is
// dropped only if the state is not Idle and no finished payment is flagged.
void AppDelegate::pauseGame() {
    engine::log("休眠");
    GlobleSession* session = GlobleSession::instance();
    if (session->isForceUpdate) return;
    BGMManager::getInstance();
    BGMManager::silenceAll();
    engine::Director* director = engine::Director::getInstance();
    director->setGamePaused(true);
    if (session->isOpenPlatformLoginView) return;
    director->stopAnimation();
    if (session->isPlayingVideo) return;
    if (GameState::getInstance()->getState() == GameState::Idle) return;
    if (MainCharacter::getInstance()->getPayFinishFlag()) return;
    engine::log("进入后台，断开连接");
    CmdHandler::getInstance()->disconnect();
}

// Repeats the forced update, login view and video checks of pauseGame in the same order, so a step
// skipped on the way out is matched by one skipped on the way back.
void AppDelegate::resumeGame() {
    engine::log("唤醒");
    GlobleSession* session = GlobleSession::instance();
    if (session->isForceUpdate) return;
    session->set_openPayViewLock(false);
    if (engine::UserDefault::getInstance()->getBool("sound_off_on", true)) {
        BGMManager* music = BGMManager::getInstance();
        // silenceAll has shut the sound engine down, so the music is started anew from the
        // remembered scene id, which is 2 until a scene has played its music.
        music->playBackgroundMusicInScence(music->getSceneId());
    }
    engine::Director* director = engine::Director::getInstance();
    director->setGamePaused(false);
    if (session->isOpenPlatformLoginView) return;
    director->startAnimation();
    if (session->isPlayingVideo) return;
    // From here on the code only restores the connection, and it does so only for a session that
    // may log in by itself and is not already in the game.
    if (!session->canAutoLogin) return;
    GameState* state = GameState::getInstance();
    if (state->getState() == GameState::InGame) return;
    engine::log("进入前台，恢复连接");
    state->setInGameDrop(true);
    CmdHandler* connection = CmdHandler::getInstance();
    // A nonzero session id leads straight to the gateway. With 0 there is no session to take up
    // again, so the state goes back to Idle and the connect goes to the flserver instead.
    if (connection->getSessionId() != 0) {
        connection->post_connect_to_gateway();
    } else {
        state->setState(GameState::Idle);
        connection->post_connect_to_flserver();
    }
}
