// The music and sound-effect player against the engine's recording sound backend, with a
// small sound table and sound files in a temporary resource folder.
#include "app/bgmmanager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/table_manager.h"
#include "engine/audio/recordingsoundbackend.h"
#include "engine/audio/soundengine.h"
#include "engine/io/userdefault.h"
#include "engine/scene/director.h"
#include "support/sound_folder.h"

namespace {

using Kind = engine::RecordingSoundBackend::Kind;

// The manager, the tables, the settings and the journal are shared by the whole process, so each
// test loads its rows and clears the journal first, and undoes its sound setting and timers
// afterwards.
class BGMManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.ok());
        // Three header lines, then id, value, file name, note.
        Table_Manager::sharedDirector()->parseTXTData(
            "sound.txt",
            "h\nh\nh\n1\t0\tlogin.mp3\tx\n12\t0\tbeep12.mp3\tx\n14\t0\tbeep14.mp3\tx\n"
            "50\t0\tvoice.mp3\tx\n51\t0\thit.mp3\tx\n60\t0\thero.mp3\tx\n");
        // Skill 700 names effect 51 (hit.mp3) and voice 50 (voice.mp3). Skill 701 has the same
        // voice but effect 99, which has no row in the sound table, so it drives the
        // missing-effect case.
        Table_Manager::sharedDirector()->parseTXTData(
            "skillData.txt",
            "h\nh\nh\n700\tcut\timg\t51\t50\t0\t0\t0\t\t\t\n"
            "701\tcut2\timg\t99\t50\t0\t0\t0\t\t\t\n");
        // Heroes 5 and 6 with the battle-entry voices 60 and 12 (column 8 of 41).
        std::string heroes = "h\nh\nh\n";
        for (const char* hero : {"5", "6"}) {
            heroes +=
                std::string(hero) + "\tname\t0\t0\t0\t0\t0\t" + (hero[0] == '5' ? "60" : "12");
            for (int column = 9; column <= 41; ++column) heroes += "\t0";
            heroes += "\n";
        }
        Table_Manager::sharedDirector()->parseTXTData("heroInfo.txt", heroes);
        setSound(true);
        manager = BGMManager::getInstance();
        engine::RecordingSoundBackend::clearJournal();
    }
    void TearDown() override {
        setSound(true);
        // The manager outlives the test, so a countdown or voice timer still pending would
        // otherwise fire during a later test's frames.
        manager->unscheduleAllSelectors();
        manager->setDubPlayDone();
        // No sound engine may outlive the test: its backend records into the journal when it
        // is destroyed, which must not happen after the journal itself at process exit.
        engine::SoundEngine::end();
    }
    static void setSound(bool on) {
        engine::UserDefault::getInstance()->setBool("sound_off_on", on);
    }
    // The files of the effects played since the journal was cleared.
    static std::vector<std::string> effectsPlayed() {
        std::vector<std::string> files;
        for (const auto& entry : engine::RecordingSoundBackend::journal()) {
            // A path without a slash is kept whole: rfind gives npos, and npos + 1 wraps to 0.
            if (entry.kind == Kind::PlayEffect)
                files.push_back(entry.path.substr(entry.path.rfind('/') + 1));
        }
        return files;
    }
    static void runSeconds(float seconds) {
        // Time passes in fixed steps of 0.1 s handed to the main loop, not by the wall clock, so
        // four seconds of timers run at once.
        for (float t = 0; t < seconds; t += 0.1f) engine::Director::getInstance()->mainLoop(0.1f);
    }

    testsupport::SoundFolder folder{"login.mp3", "beep12.mp3", "beep14.mp3",
                                    "voice.mp3", "hit.mp3",    "hero.mp3"};
    BGMManager* manager = nullptr;
};

TEST_F(BGMManagerTest, SoundPathAndMissingRows) {
    EXPECT_EQ(BGMManager::soundPath(12), "sound/beep12.mp3");
    EXPECT_EQ(BGMManager::soundPath(999), "");
    // The return value tells the cases apart: kMissing for an id without a row, a positive handle
    // for an effect played. An unknown hero gives 0 instead of kMissing.
    EXPECT_EQ(manager->playEffectMusicBySoundID(999), BGMManager::kMissing);
    EXPECT_GT(manager->playEffectMusicBySoundID(12), 0);
    EXPECT_EQ(manager->playSkillSoundBySkillID(123456), BGMManager::kMissing);
    EXPECT_EQ(manager->playGoToBattleEffect(123456), 0);
}

TEST_F(BGMManagerTest, CountDownPlaysThreeBeepsThenTheLastAndStops) {
    manager->setMemberSoundID(12);
    manager->setCountDown(3);
    // The direct call is the first beep, at 0 s; the timer adds the others about every 0.5 s. With
    // a count of 3, calls one to three play beep12 and the fourth plays beep14 and ends the
    // schedule. The 4 s run leaves room for more calls, which would show up as extra files.
    manager->playEffectMusicByMemberSoundID();
    manager->schedule(static_cast<engine::SelSchedule>(&BGMManager::playEffectMusicByMemberSoundID),
                      0.5f);
    runSeconds(4.0f);
    std::vector<std::string> expected = {"beep12.mp3", "beep12.mp3", "beep12.mp3", "beep14.mp3"};
    EXPECT_EQ(effectsPlayed(), expected);
    EXPECT_FALSE(manager->isScheduled(
        static_cast<engine::SelSchedule>(&BGMManager::playEffectMusicByMemberSoundID)));
}

TEST_F(BGMManagerTest, SoundOffKeepsTheSceneButPlaysNothing) {
    setSound(false);
    manager->playBackgroundMusicInScence(1);
    EXPECT_EQ(manager->getSceneId(), 1);
    EXPECT_FALSE(engine::SoundEngine::getInstance()->isBackgroundMusicPlaying());
    // Sound 12 and skill 700 both have rows, so the 0 comes from the setting and not from a failed
    // lookup.
    EXPECT_EQ(manager->playEffectMusicBySoundID(12), 0);
    EXPECT_EQ(manager->playSkillSoundBySkillID(700), 0);
    EXPECT_TRUE(effectsPlayed().empty());
}

TEST_F(BGMManagerTest, OneSkillVoiceWithinFiveSeconds) {
    EXPECT_GT(manager->playSkillSoundBySkillID(700), 0);
    EXPECT_TRUE(manager->isSkillVoiceLocked());
    // The second skill plays no voice, and its effect row is missing.
    EXPECT_EQ(manager->playSkillSoundBySkillID(701), BGMManager::kMissing);
    std::vector<std::string> expected = {"voice.mp3", "hit.mp3"};
    EXPECT_EQ(effectsPlayed(), expected);
    // The voice lock lasts five seconds of game time; 0.3 s more keeps the check clear of the step
    // rounding.
    runSeconds(5.3f);
    EXPECT_FALSE(manager->isSkillVoiceLocked());
    engine::RecordingSoundBackend::clearJournal();
    manager->playSkillSoundBySkillID(700);
    expected = {"voice.mp3", "hit.mp3"};
    EXPECT_EQ(effectsPlayed(), expected);
}

TEST_F(BGMManagerTest, ANewEntryVoiceCutsThePreviousOneOff) {
    int first = manager->playGoToBattleEffect(5);
    ASSERT_GT(first, 0);
    int second = manager->playGoToBattleEffect(6);
    EXPECT_GT(second, 0);
    bool stopped = false;
    for (const auto& entry : engine::RecordingSoundBackend::journal()) {
        if (entry.kind == Kind::StopEffect && entry.handle == static_cast<unsigned int>(first)) {
            stopped = true;
        }
    }
    EXPECT_TRUE(stopped);
    // Hero 5 has voice 60 (hero.mp3) and hero 6 voice 12 (beep12.mp3).
    std::vector<std::string> expected = {"hero.mp3", "beep12.mp3"};
    EXPECT_EQ(effectsPlayed(), expected);
}

}  // namespace
