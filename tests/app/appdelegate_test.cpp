// The application object: the design resolution chosen for a window, and which of the
// background and foreground steps run for the flags of the global session.
#include "app/appdelegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/appstartup.h"
#include "app/bgmmanager.h"
#include "app/globlesession.h"
#include "ccbext/animateactionmanager.h"
#include "engine/audio/recordingsoundbackend.h"
#include "engine/audio/soundengine.h"
#include "engine/io/fileutils.h"
#include "engine/io/userdefault.h"
#include "engine/scene/director.h"
#include "handler/cmdhandlermgr.h"
#include "handler/logincalls.h"
#include "manager/maincharacter.h"
#include "manager/paycalls.h"
#include "manager/shellcalls.h"
#include "nak2000/nak_soundhooks.h"
#include "net/gamestate.h"
#include "net/updatenode.h"
#include "qar/base/trace.h"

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
// eight feature handlers are enlisted before the connection is built.
TEST_F(Lifecycle, CreateManagersWiresTheShell) {
    EXPECT_EQ(CmdHandlerMgr::getInstance()->handlers().size(), 8u);
    app()->createManagers();
    EXPECT_NE(app()->getUpdateNode(), nullptr);
    EXPECT_TRUE(AnimateActionManager::getInstance()->isReady());
    std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths.front(),
              engine::FileUtils::getInstance()->getWritablePath() + "KESRA_resources/");

    // The lower layers now reach the session and the sound player.
    PayCalls::get().set_openPayViewLock(true);
    EXPECT_TRUE(GlobleSession::instance()->get_openPayViewLock());
    ShellCalls::get().setHaveLogined(true);
    EXPECT_TRUE(GlobleSession::instance()->get_isHaveLogined());
    ShellCalls::get().setHaveLogined(false);
    LoginCalls::get().setRoleJustCreated(true);
    EXPECT_TRUE(GlobleSession::instance()->isRoleJustCreated);
    LoginCalls::get().setRoleJustCreated(false);
    EXPECT_EQ(nak2000::NAK_SoundHooks::get().playEffectMusicBySoundID(424242),
              BGMManager::kMissing);

    // A second call changes nothing.
    UpdateNode* node = app()->getUpdateNode();
    app()->createManagers();
    EXPECT_EQ(app()->getUpdateNode(), node);
}

TEST(FrameCounter, AdvancesEveryFrame) {
    installApplicationHooks();
    uint32_t before = Qar::gFrameID;
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_EQ(Qar::gFrameID, before + 2);
}

}  // namespace
