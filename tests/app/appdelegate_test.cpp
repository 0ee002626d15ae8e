// The application object: the design resolution chosen for a window, and which of the
// background and foreground steps run for the flags of the global session.
#include "app/appdelegate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/appstartup.h"
#include "app/bgmmanager.h"
#include "app/globlesession.h"
#include "app/preloaderhooks.h"
#include "app/singletonprobe.h"
#include "ccbext/animateactionmanager.h"
#include "engine/audio/recordingsoundbackend.h"
#include "engine/audio/soundengine.h"
#include "engine/io/fileutils.h"
#include "engine/io/userdefault.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "handler/cmdhandlermgr.h"
#include "handler/loginhooks.h"
#include "layouts/UI_alert.h"
#include "layouts/UI_systemannounce_cell1.h"
#include "layouts/UI_systemannounce_cell2.h"
#include "manager/features/payhooks.h"
#include "manager/player/maincharacter.h"
#include "manager/player/shellhooks.h"
#include "nak2000/widgets/nak_soundhooks.h"
#include "net/clientsettings.h"
#include "net/cmdhandler.h"
#include "net/gamestate.h"
#include "net/updatenode.h"
#include "platform/desktop/calllog.h"
#include "platform/mobclickframedelegate.h"
#include "qar/base/trace.h"
#include "support/temp_folder.h"
#include "ui/overlaylayouthooks.h"
#include "ui/scrollmessagemanager.h"

namespace {

TEST(DesignResolution, ByWindowSize) {
    struct Row {
        float width, height;
        int kind;
        float designWidth, designHeight;
    };
    // The exact sizes keep their own size; other windows go by the ratio h / w, nearer 1.5
    // (640x960) or 1.775 (640x1136).
    const Row rows[] = {
        {640, 960, 1, 640, 960},    {640, 1136, 2, 640, 1136}, {720, 1280, 2, 640, 1136},
        {768, 1024, 1, 640, 960},   {800, 1280, 1, 640, 960},  {480, 800, 2, 640, 1136},
        {1080, 2160, 2, 640, 1136}, {1536, 2048, 1, 640, 960}, {1080, 1920, 2, 640, 1136},
        {320, 480, 1, 640, 960},
    };
    for (const Row& r : rows) {
        DesignResolution d = chooseDesignResolution(r.width, r.height);
        EXPECT_EQ(d.resolutionType, r.kind) << r.width << "x" << r.height;
        EXPECT_EQ(d.width, r.designWidth) << r.width << "x" << r.height;
        EXPECT_EQ(d.height, r.designHeight) << r.width << "x" << r.height;
    }
}

TEST(DesignResolution, StoredInTheSessionAndTheDirector) {
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(720, 1280);
    AppDelegate::applyDesignResolution(director);
    EXPECT_EQ(GlobleSession::instance()->resolutionType, 2);
    EXPECT_EQ(director->getWinSize().width, 640);
    EXPECT_EQ(director->getWinSize().height, 1136);
    director->setFrameSize(640, 960);
    AppDelegate::applyDesignResolution(director);
    EXPECT_EQ(GlobleSession::instance()->resolutionType, 1);
    director->end();
}

class Lifecycle : public ::testing::Test {
protected:
    static AppDelegate* app() {
        // Made once and kept: destroying the application object ends the process's services.
        static AppDelegate* app = new AppDelegate();
        return app;
    }
    void SetUp() override {
        reset();
        BGMManager::getInstance();
        engine::RecordingSoundBackend::clearJournal();
    }
    void TearDown() override {
        reset();
        // See BGMManagerTest: no sound engine outlives the test.
        engine::SoundEngine::end();
        // What the test autoreleased (layouts, loaders) goes now: no frame drains the pool.
        engine::AutoreleasePool::shared().drain();
    }
    static void reset() {
        GlobleSession* s = GlobleSession::instance();
        s->isForceUpdate = false;
        s->isOpenPlatformLoginView = false;
        s->isPlayingVideo = false;
        s->canAutoLogin = false;
        s->openPayViewLock = false;
        GameState::getInstance()->setState(GameState::Idle);
        GameState::getInstance()->setInGameDrop(false);
        engine::UserDefault::getInstance()->setBool("sound_off_on", true);
        engine::Director* d = engine::Director::getInstance();
        d->setGamePaused(false);
        d->startAnimation();
    }
    static bool shutDownSound() {
        for (const auto& e : engine::RecordingSoundBackend::journal()) {
            if (e.kind == engine::RecordingSoundBackend::Kind::ShutDown) return true;
        }
        return false;
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
};

TEST_F(Lifecycle, ForcedUpdateFreezesBothSteps) {
    GlobleSession::instance()->isForceUpdate = true;
    GlobleSession::instance()->openPayViewLock = true;
    app()->pauseGame();
    EXPECT_FALSE(director()->isGamePaused());
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_FALSE(shutDownSound());
    app()->resumeGame();
    EXPECT_TRUE(GlobleSession::instance()->openPayViewLock);
}

TEST_F(Lifecycle, BackgroundOnTheLoginScreenStopsSoundAndDrawing) {
    app()->pauseGame();
    EXPECT_TRUE(shutDownSound());
    EXPECT_TRUE(director()->isGamePaused());
    EXPECT_FALSE(director()->isAnimating());
    EXPECT_EQ(GameState::getInstance()->getState(), GameState::Idle);
    // A second notice of the pair repeats the same steps harmlessly.
    app()->pauseGame();
    EXPECT_TRUE(director()->isGamePaused());
    app()->resumeGame();
    EXPECT_FALSE(director()->isGamePaused());
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_FALSE(GameState::getInstance()->getInGameDrop());
}

TEST_F(Lifecycle, PlatformLoginViewKeepsTheDrawingLoop) {
    GlobleSession::instance()->isOpenPlatformLoginView = true;
    app()->pauseGame();
    EXPECT_TRUE(director()->isGamePaused());
    EXPECT_TRUE(director()->isAnimating());
    director()->stopAnimation();
    GlobleSession::instance()->canAutoLogin = true;
    GlobleSession::instance()->openPayViewLock = true;
    app()->resumeGame();
    EXPECT_FALSE(director()->isGamePaused());
    EXPECT_FALSE(director()->isAnimating());  // not restarted
    EXPECT_FALSE(GlobleSession::instance()->openPayViewLock);
    EXPECT_FALSE(GameState::getInstance()->getInGameDrop());
}

TEST_F(Lifecycle, VideoPlayingStopsBeforeTheConnection) {
    GlobleSession::instance()->isPlayingVideo = true;
    GlobleSession::instance()->canAutoLogin = true;
    GameState::getInstance()->setState(GameState::FlServer);
    app()->pauseGame();
    EXPECT_FALSE(director()->isAnimating());
    app()->resumeGame();
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_FALSE(GameState::getInstance()->getInGameDrop());
    EXPECT_EQ(GameState::getInstance()->getState(), GameState::FlServer);
}

TEST_F(Lifecycle, ForegroundInGameLeavesTheConnection) {
    GlobleSession::instance()->canAutoLogin = true;
    GameState::getInstance()->setState(GameState::InGame);
    app()->resumeGame();
    EXPECT_FALSE(GameState::getInstance()->getInGameDrop());
    EXPECT_EQ(GameState::getInstance()->getState(), GameState::InGame);
}

TEST_F(Lifecycle, SoundSwitchedOffPlaysNoMusic) {
    engine::UserDefault::getInstance()->setBool("sound_off_on", false);
    app()->resumeGame();
    for (const auto& e : engine::RecordingSoundBackend::journal()) {
        EXPECT_NE(e.kind, engine::RecordingSoundBackend::Kind::PlayMusic);
    }
}

}  // namespace

namespace {

// The managers' creation step installs every upward interface and creates the managers; the
// eight feature handlers are enlisted, and their list installed, before the connection is
// built.
TEST_F(Lifecycle, CreateManagersWiresTheShell) {
    app()->createManagers();
    EXPECT_EQ(CmdHandlerMgr::getInstance()->handlers().size(), 8u);
    EXPECT_EQ(&FeatureHandlerHooks::get(), CmdHandlerMgr::getInstance());
    EXPECT_NE(app()->getUpdateNode(), nullptr);
    EXPECT_TRUE(AnimateActionManager::getInstance()->isReady());
    std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths.front(),
              engine::FileUtils::getInstance()->getWritablePath() + "KESRA_resources/");

    // The lower layers now reach the session and the sound player.
    PayHooks::get().set_openPayViewLock(true);
    EXPECT_TRUE(GlobleSession::instance()->get_openPayViewLock());
    ShellHooks::get().setHaveLogined(true);
    EXPECT_TRUE(GlobleSession::instance()->get_isHaveLogined());
    ShellHooks::get().setHaveLogined(false);
    LoginHooks::get().setRoleJustCreated(true);
    EXPECT_TRUE(GlobleSession::instance()->isRoleJustCreated);
    LoginHooks::get().setRoleJustCreated(false);
    EXPECT_EQ(nak2000::NAK_SoundHooks::get().playEffectMusicBySoundID(424242),
              BGMManager::kMissing);
    // The toasts and the notice bars draw on their layouts.
    EXPECT_NE(dynamic_cast<UI_alert*>(OverlayLayoutHooks::get().createAlert()), nullptr);
    EXPECT_NE(
        dynamic_cast<UI_systemannounce_cell1*>(OverlayLayoutHooks::get().createAnnounceCell1()),
        nullptr);
    EXPECT_NE(
        dynamic_cast<UI_systemannounce_cell2*>(OverlayLayoutHooks::get().createAnnounceCell2()),
        nullptr);

    // A second call changes nothing.
    UpdateNode* node = app()->getUpdateNode();
    app()->createManagers();
    EXPECT_EQ(app()->getUpdateNode(), node);
}

// The connection's settings come from "settings/client.cfg" among the resources; without the
// file the documented defaults stay (the shipped file holds those same values, so the test
// writes values of its own).
TEST(ClientSettingsFile, ReadFromTheResourcesOrLeftAtTheDefaults) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::vector<std::string> searchPaths = files->getSearchPaths();
    testsupport::TempFolder folder;
    ASSERT_TRUE(folder.ok());
    files->setSearchPaths({folder.path()});

    const ClientSettings defaults;
    EXPECT_EQ(AppDelegate::loadClientSettings().protocol_version(), defaults.protocol_version());

    ASSERT_TRUE(engine::FileUtils::createDirectories(folder.path() + "settings"));
    std::ofstream(folder.path() + "settings/client.cfg")
        << "protocol_version = 20991231\nno_such_key = 1\nplaceholder_password = 654321\n";
    const ClientSettings read = AppDelegate::loadClientSettings();
    EXPECT_EQ(read.protocol_version(), 20991231u);
    EXPECT_EQ(read.placeholder_password(), "654321");
    files->setSearchPaths(searchPaths);
}

// The scheduler keeps no reference of its targets: the application holds the analytics
// delegate it schedules, which steps the service once a frame for as long as it runs.
TEST_F(Lifecycle, TheAnalyticsStepIsHeldByTheApplicationWhileScheduled) {
    app()->scheduleAnalyticsStep();
    umeng::MobClickFrameDelegate* delegate = app()->getAnalyticsDelegate();
    ASSERT_NE(delegate, nullptr);
    const auto step = static_cast<engine::SelSchedule>(&umeng::MobClickFrameDelegate::update);
    const std::size_t before = platform::desktop::CallLog::analytics().ticks();
    for (int i = 0; i < 3; ++i) director()->mainLoop(1.0f / 60);
    EXPECT_EQ(platform::desktop::CallLog::analytics().ticks(), before + 3);
    EXPECT_TRUE(director()->getScheduler()->isScheduled(delegate, step));
    EXPECT_EQ(delegate->getReferenceCount(), 1u);
    // A second launch keeps the one delegate.
    app()->scheduleAnalyticsStep();
    EXPECT_EQ(app()->getAnalyticsDelegate(), delegate);
    director()->getScheduler()->unscheduleAllForTarget(delegate);
}

TEST(FrameCounter, AdvancesEveryFrame) {
    installApplicationHooks();
    uint32_t before = Qar::gFrameID;
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_EQ(Qar::gFrameID, before + 2);
}

}  // namespace

namespace {

// The preloader's retry prompt and its sounds reach the toasts and the sound engine.
TEST(PreloaderHooks, RetryPromptAndSoundsReachTheirOperations) {
    installApplicationHooks();
    ASSERT_TRUE(PreloaderHooks::isInstalled());
    PreloaderHooks& hooks = PreloaderHooks::get();

    testsupport::TempFolder folder;
    ASSERT_TRUE(folder.ok());
    const std::string sound = folder.path() + "sound_loadingbegin.mp3";
    std::ofstream(sound) << "ID3";
    engine::RecordingSoundBackend::clearJournal();
    hooks.playEffect(sound);
    bool played = false;
    for (const auto& e : engine::RecordingSoundBackend::journal())
        if (e.kind == engine::RecordingSoundBackend::Kind::PlayEffect && e.path == sound)
            played = true;
    EXPECT_TRUE(played);
    engine::SoundEngine::end();

    engine::Scene* root = engine::Scene::create();
    root->retain();
    ScrollMessageManager* toasts = ScrollMessageManager::sharedDirector();
    toasts->init(root);
    ASSERT_NE(toasts->getToastNode(), nullptr);
    const int before = toasts->getToastNode()->getChildrenCount();
    hooks.showRetryPrompt();
    EXPECT_EQ(toasts->getToastNode()->getChildrenCount(), before + 1);
    toasts->detach();
    root->release();
    engine::AutoreleasePool::shared().drain();
}

}  // namespace

namespace {

// A connection that records the jobs it would hand to the worker thread.
class RecordingConnection : public CmdHandler {
public:
    std::vector<std::string> posted;

protected:
    void post_job(const std::string& name, std::function<bool()>) override {
        posted.push_back(name);
    }
};

// The login server's success reply (104/4, 95 bytes): session 4242, gateway 127.0.0.1:9000,
// the session key at 36 + 10.
std::vector<uint8_t> loginReply() {
    std::vector<uint8_t> reply(95, 0);
    reply[0] = 104;
    reply[1] = 4;
    reply[6] = 1;  // account id 1
    reply[14] = 4242 & 0xFF;
    reply[15] = 4242 >> 8;
    const char address[] = "127.0.0.1";
    std::copy(address, address + sizeof address - 1, reply.begin() + 18);
    reply[34] = 9000 & 0xFF;
    reply[35] = 9000 >> 8;
    for (int i = 0; i < 8; ++i) reply[46 + i] = static_cast<uint8_t>(0x11 * (i + 1));
    reply[94] = 10;
    return reply;
}

// Coming back with automatic login allowed after the link dropped: with no gateway session the
// phase goes back to 0 and the login server is asked again; once a login server has handed out a
// session, the gateway is.
TEST_F(Lifecycle, ForegroundAfterADropQueuesTheReconnectJob) {
    if (SingletonProbe<CmdHandler>::peek()) {
        GTEST_SKIP() << "needs a process without a connection (ctest runs each test alone)";
    }
    auto* connection = new RecordingConnection();
    ASSERT_EQ(CmdHandler::getInstance(), connection);
    GlobleSession::instance()->canAutoLogin = true;

    GameState::getInstance()->setState(GameState::GatewayKnown);
    app()->resumeGame();
    EXPECT_EQ(connection->posted, std::vector<std::string>{"connect_to_flserver"});
    EXPECT_EQ(GameState::getInstance()->getState(), GameState::Idle);
    EXPECT_TRUE(GameState::getInstance()->getInGameDrop());

    const std::vector<uint8_t> reply = loginReply();
    connection->FlCmdHandler::cmd_msg_parse(reply.data(), static_cast<uint32_t>(reply.size()));
    ASSERT_EQ(connection->getSessionId(), 4242u);
    GameState::getInstance()->setState(GameState::GatewayLogin);
    GameState::getInstance()->setInGameDrop(false);
    app()->resumeGame();
    EXPECT_EQ(connection->posted,
              (std::vector<std::string>{"connect_to_flserver", "connect_to_gateway"}));
    EXPECT_EQ(GameState::getInstance()->getState(), GameState::GatewayLogin);
    EXPECT_TRUE(GameState::getInstance()->getInGameDrop());

    connection->stop_threads();
    connection->release();
}

}  // namespace
