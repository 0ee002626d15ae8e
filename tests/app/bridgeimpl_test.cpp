// The calls to the Android side through the desktop stand-in, whose call log shows what the
// game asked: the installation id, the platform reports, the exit, the video player.
#include "app/bridgeimpl.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "app/globlesession.h"
#include "app/videoplayer.h"
#include "engine/base/ref.h"
#include "engine/io/userdefault.h"
#include "manager/player/maincharacter.h"
#include "platform/desktop/calllog.h"
#include "platform/desktop/desktopandroidbridge.h"

namespace {

using platform::desktop::CallLog;
using platform::desktop::CallRecord;
using platform::desktop::DesktopAndroidBridge;

// The bridge, its log and the session belong to the process, so each test starts with the default
// methods, an empty log and no login report sent. A test may remove or redefine methods freely, as
// both ends restore them.
class Bridge : public ::testing::Test {
protected:
    void SetUp() override {
        DesktopAndroidBridge::shared().restoreDefaultMethods();
        CallLog::bridge().clear();
        GlobleSession::instance()->isLoginGameOKSent = false;
    }
    void TearDown() override {
        DesktopAndroidBridge::shared().restoreDefaultMethods();
        GlobleSession::instance()->isLoginGameOKSent = false;
        // Players made by create() are left to the autorelease pool, and no game frame runs here
        // to drain it.
        engine::AutoreleasePool::shared().drain();
    }
    // Copies the matching records in call order, so a result taken earlier does not grow when the
    // game asks again.
    static std::vector<CallRecord> calls(const std::string& operation) {
        std::vector<CallRecord> found;
        for (const CallRecord& r : CallLog::bridge().records()) {
            if (r.operation == operation) found.push_back(r);
        }
        return found;
    }
};

TEST_F(Bridge, UuidFromTheSettingOrTheInstallationClass) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setString("ios_uuidKey", "stored-id");
    EXPECT_EQ(getUUID(), "stored-id");
    EXPECT_TRUE(calls("id").empty());

    // An empty setting counts as no id, so the bridge is asked once and its answer is written back
    // to the setting.
    settings->setString("ios_uuidKey", "");
    DesktopAndroidBridge::shared().defineMethod(
        "com/vandor/kesra/Installation", "id", "()Ljava/lang/String;",
        [](const std::vector<platform::JniValue>&) { return platform::JniValue("from-android"); });
    EXPECT_EQ(getUUID(), "from-android");
    EXPECT_EQ(settings->getString("ios_uuidKey"), "from-android");
    EXPECT_EQ(calls("id").size(), 1u);
    settings->setString("ios_uuidKey", "");
}

TEST_F(Bridge, UuidWithoutTheInstallationClassStaysEmptyAndIsAskedAgain) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setString("ios_uuidKey", "");
    DesktopAndroidBridge::shared().removeMethod("com/vandor/kesra/Installation", "id");
    EXPECT_EQ(getUUID(), "");
    EXPECT_EQ(getUUID(), "");
    // An empty answer is not kept, so both calls reach the bridge. The log also records a lookup
    // that failed, with found false.
    std::vector<CallRecord> asked = calls("id");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_FALSE(asked[0].found);
}

TEST_F(Bridge, LoginReportOnceUntilClearedAndLevelAsInteger) {
    PlayerBaseInfo& info = MainCharacter::getInstance()->getPlayerBaseInfo();
    info.setName("hero");
    sendLoginGameOKToPlantform();
    // The second call is stopped by isLoginGameOKSent, which the first one set; clearing the flag
    // below lets a further report through.
    sendLoginGameOKToPlantform();
    std::vector<CallRecord> logins = calls("loginGameOK");
    ASSERT_EQ(logins.size(), 1u);
    ASSERT_EQ(logins[0].arguments.size(), 5u);
    EXPECT_EQ(logins[0].arguments[1], "hero");
    GlobleSession::instance()->isLoginGameOKSent = false;
    sendLoginGameOKToPlantform();
    EXPECT_EQ(calls("loginGameOK").size(), 2u);

    sendRoleLevelUpVandorToPlantform();
    std::vector<CallRecord> levels = calls("roleLevelUpVandor");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].signature,
              "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
    info.setName("");
}

// The flag means the report was attempted, not that Android received it, so a missing method is
// not tried again until the flag is cleared.
TEST_F(Bridge, FailedLookupStillMarksTheLoginReportSent) {
    DesktopAndroidBridge::shared().removeMethod("com/vandor/kesra/MainActivity", "loginGameOK");
    sendLoginGameOKToPlantform();
    EXPECT_TRUE(GlobleSession::instance()->isLoginGameOKSent);
}

TEST_F(Bridge, ExitAnswersWhetherTheMethodExists) {
    EXPECT_TRUE(exitKESRAGame());
    DesktopAndroidBridge::shared().removeMethod("com/vandor/kesra/MainActivity", "exitGame");
    EXPECT_FALSE(exitKESRAGame());
}

TEST_F(Bridge, FixedAnswersOfTheBridge) {
    EXPECT_TRUE(core::switchToAnotherApp("x"));
    EXPECT_EQ(core::get_localize_language(), 0);
    EXPECT_FALSE(core::loadGameCenter());
    core::showSystemAlert("alert text");
    std::vector<CallRecord> alerts = calls("showSystemAlert");
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].arguments, std::vector<std::string>{"alert text"});
}

// Keeps the players in the order their ends arrive, without owning them.
class RecordingDelegate : public VideoPlayerDelegate {
public:
    void onPlayVideoEnd(VideoPlayer* player) override { ended.push_back(player); }
    std::vector<VideoPlayer*> ended;
};

TEST_F(Bridge, VideoPlayersAreNumberedAndFoundWhileAlive) {
    VideoPlayer* first = VideoPlayer::create();
    // create() hands over an autoreleased player; the test's own reference keeps it alive through
    // the checks until release() below.
    first->retain();
    int number = first->getNumber();
    EXPECT_EQ(VideoPlayer::getVideoByID(number), first);
    EXPECT_TRUE(first->play("intro.mp4"));
    EXPECT_TRUE(GlobleSession::instance()->isPlayingVideo);
    std::vector<CallRecord> plays = calls("playVideo");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].arguments, (std::vector<std::string>{"intro.mp4", std::to_string(number)}));

    // Without a delegate the end only clears the flag.
    first->onPlayEnd();
    EXPECT_FALSE(GlobleSession::instance()->isPlayingVideo);
    RecordingDelegate delegate;
    first->setDelegate(&delegate);
    first->onPlayEnd();
    EXPECT_EQ(delegate.ended, std::vector<VideoPlayer*>{first});

    first->release();
    // The release drops the test's reference and the drain the pool's; with both gone the player
    // is freed. The lookup by number gives null then, so it holds no reference of its own, and the
    // number is not handed out again: the next player gets number + 1.
    engine::AutoreleasePool::shared().drain();
    EXPECT_EQ(VideoPlayer::getVideoByID(number), nullptr);
    VideoPlayer* second = VideoPlayer::create();
    EXPECT_EQ(second->getNumber(), number + 1);
}

TEST_F(Bridge, PlayWithoutTheMethodKeepsTheFlag) {
    DesktopAndroidBridge::shared().removeMethod("com/vandor/kesra/MainActivity", "playVideo");
    VideoPlayer* player = VideoPlayer::create();
    EXPECT_FALSE(player->play("intro.mp4"));
    // The flag is set even though play() answered false, so the caller has to end the playing
    // state; onPlayEnd() clears it here for the tests that follow.
    EXPECT_TRUE(GlobleSession::instance()->isPlayingVideo);
    player->onPlayEnd();
}

TEST(GlobleSessionTest, PlayerFlagsClearedTogether) {
    GlobleSession* s = GlobleSession::instance();
    s->canAutoLogin = true;
    s->isTablesLoaded = true;
    s->isLoginGameOKSent = true;
    s->set_isHaveLogined(true);
    s->set_openPayViewLock(true);
    s->isRoleJustCreated = true;
    s->clearPlayerFlags();
    EXPECT_FALSE(s->canAutoLogin);
    EXPECT_FALSE(s->isTablesLoaded);
    EXPECT_FALSE(s->isLoginGameOKSent);
    EXPECT_FALSE(s->get_isHaveLogined());
    EXPECT_FALSE(s->get_openPayViewLock());
    EXPECT_TRUE(s->isRoleJustCreated);  // not a field of the logged-in player
    s->isRoleJustCreated = false;
    EXPECT_EQ(s->bigMapScaleX, 1.0f);
    EXPECT_EQ(s->battleSpeedLevel, 1);
}

// Two Android threads each report one text of the system information (the others null):
// neither undoes the other's, and a text not given keeps its value.
TEST(GlobleSessionTest, SystemInfoTextsSetFromTwoThreadsAreAllKept) {
    GlobleSession* s = GlobleSession::instance();
    // Known starting texts; neither thread passes a version, so "version" must still be there at
    // the end.
    s->setSystemInfo("fw", "model", "version");
    constexpr int kRounds = 2000;
    std::thread firmware([s] {
        for (int i = 0; i < kRounds; ++i) {
            std::string text = "fw" + std::to_string(i);
            s->setSystemInfo(&text, nullptr, nullptr);
        }
    });
    std::thread model([s] {
        for (int i = 0; i < kRounds; ++i) {
            std::string text = "model" + std::to_string(i);
            s->setSystemInfo(nullptr, &text, nullptr);
        }
    });
    firmware.join();
    model.join();
    // Read only after both joins, so the last round counts: i = 1999 gives "fw1999" and
    // "model1999". A write that put back an old copy of the other text could leave an earlier
    // round's value here.
    EXPECT_EQ(s->getFirmwareVersion(), "fw" + std::to_string(kRounds - 1));
    EXPECT_EQ(s->getSystemModel(), "model" + std::to_string(kRounds - 1));
    EXPECT_EQ(s->getSystemVersion(), "version");
    s->setSystemInfo("", "", "");
}

}  // namespace
