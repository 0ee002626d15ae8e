// The settings panel "ui_settings" on the sample layout with the fixture world's reminder
// markers (556 "%d", 557 "%d", 558 "%lld %lld", 559 and 560 "%d %d", 561 "%s";
// world.d/main/daily-a.json): the player's values, the client-side regeneration of stamina and
// energy (one point each 300 s of server time, the server clock frozen by the test), the sound
// switch, the entries and the account switch through the confirm box's mode 17.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/bgmmanager.h"
#include "app/globlesession.h"
#include "config/orvconfig.h"
#include "config/table_manager.h"
#include "engine/audio/recordingsoundbackend.h"
#include "engine/audio/soundengine.h"
#include "engine/io/userdefault.h"
#include "layouts/UI_settings.h"
#include "manager/player/maincharacter.h"
#include "nak2000/timers/nak_timer.h"
#include "net/gametime.h"
#include "platform/desktop/calllog.h"
#include "screens/main/settingcomponent.h"
#include "support/borrowed_rows.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace settingstest {
namespace {

// Drives the settings panel through real taps and frames, then reads back its texts, its visible
// buttons and the player's values. Time has two independent sources here: the tests assign gClock
// to move the server clock, while run frames make the panel's timer fire, and a regenerated point
// needs both. The fixture puts shared singletons into a known state before each test and puts them
// back afterwards, because they outlive the fixture object.
constexpr const char* kPanel = "ui_settings";
constexpr uint32_t kNow = 1800000000;
uint32_t gClock = kNow;

using Kind = engine::RecordingSoundBackend::Kind;

// Starts each test with both points at their maximum and the optional entries switched off, so a
// test changes only the values it is about, and does so before open(), whose first count-down step
// already reads them.
class SettingsTest : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        gClock = kNow;
        // The lambda reads gClock at each call, so a later assignment to gClock takes effect
        // without installing the clock again.
        GameTime::setDeviceClock([] { return gClock; });
        PlayerBaseInfo& info = MainCharacter::getInstance()->getBaseInfo();
        info.name = "Kestrel";
        info.level = 12;
        info.exp = 340;
        info.strength = 60;
        info.maxStrength = 60;
        info.energy = 30;
        info.maxEnergy = 30;
        // Seconds already counted before the stamp; they are added to the time since the stamp
        // when the next point is worked out.
        info.elapse = 0;
        info.deergyElapse = 0;
        info.updateStamp1 = kNow;
        info.updateStamp2 = kNow;
        engine::UserDefault::getInstance()->setBool("sound_off_on", true);
        GlobleSession::instance()->hasSwitchAccountVandor = false;
        ORVConfig::instance()->getQarConfigData().pcard = 0;
        platform::desktop::CallLog::bridge().clear();
    }
    // The screens go first and get some frames to finish, while the borrowed rows and the test's
    // clock are still in place; only then are those and the singletons' switches put back.
    void TearDown() override {
        for (const char* name :
             {kPanel, "ui_choisebox", "ui_giftexchange", "ui_announcement_net_version"})
            UIManager::sharedDirector()->remove(name);
        runFrames(10);
        rows_.restore();
        GameTime::setDeviceClock(nullptr);
        engine::UserDefault::getInstance()->setBool("sound_off_on", true);
        GlobleSession::instance()->hasSwitchAccountVandor = false;
        ORVConfig::instance()->getQarConfigData().pcard = 0;
        engine::SoundEngine::end();
        WorldRig::TearDown();
    }

    // A fresh panel (its timer and its first count-down step come with the screen object).
    void open(int height = 960) {
        // Removing rather than hiding makes the next show build a new screen object, so pointers
        // taken from an earlier panel or its layout must not be used after open().
        UIManager::sharedDirector()->remove(kPanel);
        runFrames(10);
        if (height != this->height()) useHeight(height);
        showScreen(kPanel, 0, nullptr, UIManager::kComponentLayer, true);
        // ASSERT macros need a function returning void, so open() hands nothing back and the tests
        // fetch the object through panel().
        ASSERT_NE(panel(), nullptr);
    }
    SettingComponent* panel() { return screenOf<SettingComponent>(kPanel); }
    // Frames until the panel's once-a-second timer has fired once more.
    bool runUntilTick() {
        // Gives up after 70 frames. The result is true only if the count rose by exactly one, so
        // the checks that follow see the effect of a single count-down step at the present gClock.
        nak2000::NAK_Timer* timer =
            nak2000::NAK_Timer::getTimerByID(panel()->getCountDownTimerId());
        if (!timer) return false;
        const int fired = timer->getFireCount();
        for (int frame = 0; frame < 70 && timer->getFireCount() == fired; ++frame) runFrames(1);
        return timer->getFireCount() == fired + 1;
    }
    // A null node counts as hidden.
    bool shown(engine::Node* node) { return node && node->isVisible(); }
    static PlayerBaseInfo& info() { return MainCharacter::getInstance()->getBaseInfo(); }

    // Must stay declared before rows_, which keeps its address: members are built in this order
    // and destroyed in reverse, so the journal outlives its user.
    std::vector<std::string> journal;
    screenstest::BorrowedRows rows_{&journal};
};

// The marker texts put the reminder's number in front of its arguments, so "R559 40 60" checks the
// chosen row, the values and their order at once.
TEST_F(SettingsTest, ThePanelShowsThePlayersValues) {
    info().strength = 40;
    info().energy = 20;
    open();
    EXPECT_EQ(textAt("ui_settings/txt_name"), "Kestrel");
    EXPECT_EQ(textAt("ui_settings/txt_level"), "R556 12");
    // Level 12's roleExp row asks 1200.
    EXPECT_EQ(textAt("ui_settings/txt_experence"), "R558 340 1200");
    EXPECT_EQ(textAt("ui_settings/txt_strength"), "R559 40 60");
    EXPECT_EQ(textAt("ui_settings/txt_energy"), "R560 20 30");
    // rfind with position 0 can match only at the start, which makes this a prefix test; the
    // force's value itself is left open.
    EXPECT_EQ(textAt("ui_settings/txt_force").rfind("R557 ", 0), 0u);
}

TEST_F(SettingsTest, AtTheMaximumNothingCountsDown) {
    // 10000 s would be worth 33 points at 300 s each, yet a full value must not grow past its
    // maximum.
    info().updateStamp1 = kNow - 10000;
    open();
    runSeconds(2);
    EXPECT_EQ(info().strength, 60u);
    EXPECT_EQ(info().energy, 30u);
    EXPECT_FALSE(shown(panel()->getLayout()->getTxt_strengthtime()));
    EXPECT_FALSE(shown(panel()->getLayout()->getTxt_energytime()));
}

TEST_F(SettingsTest, TheLastPointCameSecondsAgo) {
    info().strength = 40;
    info().updateStamp1 = kNow - 299;
    info().energy = 20;
    info().updateStamp2 = kNow - 100;
    info().deergyElapse = 50;
    open();
    UI_settings* layout = panel()->getLayout();
    EXPECT_TRUE(shown(layout->getTxt_strengthtime()));
    // 299 of the 300 s are gone, and the text is there before any timer tick because opening the
    // panel runs the first step.
    EXPECT_EQ(textAt("ui_settings/txt_strengthtime"), "R561 00:00:01");
    // 100 s ago, 50 s counted before it: 300 - 100 - 50 = 150 s left.
    EXPECT_EQ(textAt("ui_settings/txt_energytime"), "R561 00:02:30");

    gClock = kNow + 1;
    ASSERT_TRUE(runUntilTick());
    EXPECT_EQ(info().strength, 41u);
    // The gained point moves the stamp to the present and clears the carried seconds, so the next
    // 300 s start from here. The time text is hidden for this one step.
    EXPECT_EQ(info().updateStamp1, kNow + 1);
    EXPECT_EQ(info().elapse, 0u);
    EXPECT_FALSE(shown(layout->getTxt_strengthtime()));
    EXPECT_EQ(textAt("ui_settings/txt_strength"), "R559 41 60");
    // Energy has 101 + 50 = 151 s counted, still short of 300.
    EXPECT_EQ(info().energy, 20u);
    // A second later the next point counts down from its 300 s.
    gClock = kNow + 2;
    ASSERT_TRUE(runUntilTick());
    // One second since the new stamp at kNow + 1 leaves 299 s.
    EXPECT_EQ(textAt("ui_settings/txt_strengthtime"), "R561 00:04:59");

    // The energy's point comes first.
    gClock = kNow + 150;
    ASSERT_TRUE(runUntilTick());
    // 250 s since the stamp plus the carried 50 make exactly 300, which is enough for the point.
    // Stamina has counted 149 s since kNow + 1, so 151 s are left.
    EXPECT_EQ(info().energy, 21u);
    EXPECT_EQ(info().strength, 41u);
    EXPECT_FALSE(shown(layout->getTxt_energytime()));
    EXPECT_EQ(textAt("ui_settings/txt_energy"), "R560 21 30");
    EXPECT_EQ(textAt("ui_settings/txt_strengthtime"), "R561 00:02:31");
}

TEST_F(SettingsTest, TheTimerKeepsCountingWhileThePanelIsHidden) {
    info().strength = 59;
    info().updateStamp1 = kNow - 290;
    open();
    // Hiding keeps the screen object and its timer alive, unlike remove(). With 290 + 10 = 300 s
    // counted, the last missing point arrives unseen.
    UIManager::sharedDirector()->hide(kPanel);
    gClock = kNow + 10;
    runSeconds(1.1f);
    EXPECT_EQ(info().strength, 60u);
}

TEST_F(SettingsTest, LongResultsAreCutAtACharactersStart) {
    const std::string han = "\xe5\x90\x8d";
    std::string fourteen, sixteen;
    for (int i = 0; i < 14; ++i) fourteen += han;
    sixteen = fourteen + han + han;
    // "R561 a" and 16 three-byte characters: 54 bytes; 50 cut back to 48.
    EXPECT_EQ(SettingComponent::panelText(561, {"a" + sixteen}), "R561 a" + fourteen);
    // 5 + 45 = 50 bytes just fit and stay whole; one more x below makes 51 and loses its last
    // byte.
    EXPECT_EQ(SettingComponent::panelText(561, {std::string(45, 'x')}),
              "R561 " + std::string(45, 'x'));
    EXPECT_EQ(SettingComponent::panelText(561, {std::string(46, 'x')}),
              "R561 " + std::string(45, 'x'));
}

TEST_F(SettingsTest, TheSoundSwitchTwiceReplaysTheSceneMusic) {
    // The scene's music: sound row 2, a file in a folder of the test's own.
    testsupport::TempFolder folder;
    ASSERT_TRUE(folder.ok());
    mkdir((folder.path() + "sound").c_str(), 0755);
    std::ofstream(folder.path() + "sound/scene.mp3") << "x";
    // Put first so that the test's own file is found ahead of any other of the same name.
    addSearchPathFirst(folder.path());
    Table_Manager::getInstance()->parseTXTData("sound.txt", "h\nh\nh\n2\t0\tscene.mp3\t\n");
    BGMManager::getInstance()->playBackgroundMusicInScence(2);
    engine::RecordingSoundBackend::clearJournal();

    open();
    // btn_voiceopen is the button seen while the sound is on, and tapping it turns the sound off;
    // btn_voiceclose is its counterpart.
    EXPECT_TRUE(shown(panel()->getLayout()->getBtn_voiceopen()));
    EXPECT_FALSE(shown(panel()->getLayout()->getBtn_voiceclose()));
    ASSERT_TRUE(tap("ui_settings/btn_voiceopen"));
    // The default passed is the opposite of the expected value, here and after the second tap, so
    // a setting that was never stored fails the check.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBool("sound_off_on", true));
    EXPECT_FALSE(shown(panel()->getLayout()->getBtn_voiceopen()));
    EXPECT_TRUE(shown(panel()->getLayout()->getBtn_voiceclose()));
    std::vector<Kind> kinds;
    for (const auto& entry : engine::RecordingSoundBackend::journal()) kinds.push_back(entry.kind);
    // Effects and music stopped, then the engine shut down.
    ASSERT_GE(kinds.size(), 3u);
    EXPECT_EQ(std::vector<Kind>(kinds.end() - 3, kinds.end()),
              (std::vector<Kind>{Kind::StopAllEffects, Kind::StopMusic, Kind::ShutDown}));

    // Cleared again so that a PlayMusic entry found below can only come from the second tap.
    engine::RecordingSoundBackend::clearJournal();
    ASSERT_TRUE(tap("ui_settings/btn_voiceclose"));
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBool("sound_off_on", false));
    EXPECT_TRUE(shown(panel()->getLayout()->getBtn_voiceopen()));
    bool replayed = false;
    for (const auto& entry : engine::RecordingSoundBackend::journal())
        if (entry.kind == Kind::PlayMusic &&
            entry.path.find("sound/scene.mp3") != std::string::npos)
            replayed = true;
    EXPECT_TRUE(replayed);
    EXPECT_TRUE(engine::SoundEngine::getInstance()->isBackgroundMusicPlaying());
    // The engine brought up again plays effects.
    Table_Manager::getInstance()->parseTXTData("sound.txt",
                                               "h\nh\nh\n2\t0\tscene.mp3\t\n23\t0\tscene.mp3\t\n");
    EXPECT_GT(BGMManager::getInstance()->playEffectMusicBySoundID(23), 0);
}

TEST_F(SettingsTest, EntriesFollowTheSwitches) {
    open();
    UI_settings* layout = panel()->getLayout();
    EXPECT_FALSE(shown(layout->getMc_user()));
    EXPECT_FALSE(shown(layout->getMc_quitgame()));
    EXPECT_FALSE(shown(layout->getMc_giftbagexchange2()));
    EXPECT_TRUE(shown(layout->getMc_announcement()));

    GlobleSession::instance()->hasSwitchAccountVandor = true;
    ORVConfig::instance()->getQarConfigData().pcard = 1;
    // Hidden and shown again instead of calling open(): the same object stays, so layout remains
    // valid, and the check shows that the switches are read at each showing.
    UIManager::sharedDirector()->hide(kPanel);
    runFrames(10);
    showScreen(kPanel, 0, nullptr, UIManager::kComponentLayer, true);
    EXPECT_TRUE(shown(layout->getMc_quitgame()));
    EXPECT_TRUE(shown(layout->getMc_giftbagexchange2()));
}

TEST_F(SettingsTest, TheEntriesCloseThePanelAndOpenTheirScreens) {
    rows_.journalRow("ui_giftexchange", "gift");
    rows_.journalRow("ui_announcement_net_version", "notice");
    // Without this the gift entry is hidden and could not be tapped.
    ORVConfig::instance()->getQarConfigData().pcard = 1;
    struct Case {
        const char* entry;
        const char* screen;
    };
    for (const Case& c : {Case{"mc_giftbagexchange2", "ui_giftexchange"},
                          Case{"mc_announcement", "ui_announcement_net_version"}}) {
        // Each round needs a new panel, because tapping an entry closes it.
        open();
        ASSERT_TRUE(tap(std::string("ui_settings/") + c.entry)) << c.entry;
        runFrames(30);
        EXPECT_FALSE(UIManager::sharedDirector()->isShow(kPanel)) << c.entry;
        EXPECT_TRUE(UIManager::sharedDirector()->isShow(c.screen)) << c.entry;
        EXPECT_EQ(UIManager::sharedDirector()->getCurrentComponentName(), c.screen);
        UIManager::sharedDirector()->hide(c.screen);
        runFrames(10);
    }
    open();
    ASSERT_TRUE(tap("ui_settings/btn_close"));
    runFrames(30);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kPanel));
}

TEST_F(SettingsTest, TheAccountSwitchAsksAndCallsTheAndroidSideLater) {
    GlobleSession::instance()->hasSwitchAccountVandor = true;
    open();
    ASSERT_TRUE(tap("ui_settings/mc_quitgame"));
    runSeconds(1);
    ASSERT_TRUE(UIManager::sharedDirector()->isShow("ui_choisebox"));
    // The block's integer carries the mode by which the shared confirm box is told what it is
    // asking about.
    EXPECT_EQ(UIManager::sharedDirector()
                  ->getUICompomentPtrByName("ui_choisebox")
                  ->getComponentParam()
                  ->getIntParam(),
              17);
    EXPECT_EQ(textAt("ui_choisebox/txt_title"), "R372:");
    // Emptied just before the OK, so that whatever the log holds afterwards was caused by it.
    platform::desktop::CallLog::bridge().clear();
    ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    // Five widget-timer ticks after the OK.
    runFrames(3);
    EXPECT_TRUE(platform::desktop::CallLog::bridge().operations().empty());
    runFrames(10);
    // Comparing the whole list also catches a second call, not just a missing one.
    EXPECT_EQ(platform::desktop::CallLog::bridge().operations(),
              std::vector<std::string>{"switchAccountVandor"});
}

// Compares nothing by itself; it saves a picture at each of the two heights with all switchable
// entries on and both count-downs running. Stamina has 300 - 120 = 180 s left.
TEST_F(SettingsTest, Screenshots) {
    info().strength = 40;
    info().updateStamp1 = kNow - 120;
    info().energy = 20;
    GlobleSession::instance()->hasSwitchAccountVandor = true;
    ORVConfig::instance()->getQarConfigData().pcard = 1;
    for (int height : {960, 1136}) {
        open(height);
        screenshot("settings_640x" + std::to_string(height) + ".png");
    }
}

}  // namespace
}  // namespace settingstest
