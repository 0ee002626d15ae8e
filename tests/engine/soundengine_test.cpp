/*
 * Plays effects and music through the sound engine and checks what reaches its backend, by reading
 * the journal that the recording backend keeps. The journal is static and so outlives each engine,
 * which lets a test look at the entries written while the engine shuts down. Each test starts with
 * no engine and an empty journal, and the first getInstance() then brings up a backend that
 * records Started. The sound files exist on disk but hold plain text, as only their presence
 * matters here.
 */
#include "engine/audio/soundengine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/recordingsoundbackend.h"

namespace {

using engine::RecordingSoundBackend;
using engine::SoundEngine;
using Kind = RecordingSoundBackend::Kind;

class SoundEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name into this buffer, so it has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/soundengine_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        for (const char* name : {"/beep.mp3", "/boom.ogg", "/music.mp3", "/other.mp3"}) {
            std::ofstream(dir + name) << "sound";
        }
        // The engine ends before the journal is cleared, because ending a running engine writes
        // entries of its own.
        SoundEngine::end();
        RecordingSoundBackend::clearJournal();
    }
    void TearDown() override {
        SoundEngine::end();
        // Drops the factory that a test may have set, so the next test does not get its backend.
        SoundEngine::setBackendFactory(nullptr);
        RecordingSoundBackend::clearJournal();
        ASSERT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0);
    }
    std::string file(const char* name) const { return dir + "/" + name; }
    // Reduces the journal to the order of its entries, for comparing a whole run at once; paths,
    // handles and loop flags are checked by index.
    static std::vector<Kind> kinds() {
        std::vector<Kind> seen;
        for (const auto& entry : RecordingSoundBackend::journal()) seen.push_back(entry.kind);
        return seen;
    }
    std::string dir;
};

TEST_F(SoundEngineTest, EffectsGetHandlesAndStopByHandle) {
    SoundEngine* sound = SoundEngine::getInstance();
    EXPECT_TRUE(sound->preloadEffect(file("beep.mp3")));
    unsigned int beep = sound->playEffect(file("beep.mp3"));
    unsigned int boom = sound->playEffect(file("boom.ogg"), true);
    EXPECT_NE(beep, 0u);
    EXPECT_NE(boom, 0u);
    EXPECT_NE(beep, boom);
    sound->stopEffect(beep);
    // Stopping a handle twice, or one that was never given out, is harmless and does not reach the
    // backend: the journal shows one StopEffect for three calls.
    sound->stopEffect(beep);
    sound->stopEffect(12345);
    const auto& journal = RecordingSoundBackend::journal();
    ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::Started, Kind::PreloadEffect, Kind::PlayEffect,
                                          Kind::PlayEffect, Kind::StopEffect}));
    EXPECT_EQ(journal[2].path, file("beep.mp3"));
    EXPECT_FALSE(journal[2].loop);
    EXPECT_EQ(journal[3].handle, boom);
    EXPECT_TRUE(journal[3].loop);
    EXPECT_EQ(journal[4].handle, beep);
}

TEST_F(SoundEngineTest, AMissingFileIsNotPlayed) {
    SoundEngine* sound = SoundEngine::getInstance();
    EXPECT_EQ(sound->playEffect(file("none.mp3")), 0u);
    EXPECT_EQ(sound->playEffect(""), 0u);
    EXPECT_FALSE(sound->preloadEffect(file("none.mp3")));
    EXPECT_FALSE(sound->playBackgroundMusic(file("none.mp3")));
    EXPECT_FALSE(sound->isBackgroundMusicPlaying());
    // The engine came up, but none of the refused requests was passed on to the backend.
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Started}));
}

TEST_F(SoundEngineTest, NewMusicReplacesTheOld) {
    SoundEngine* sound = SoundEngine::getInstance();
    EXPECT_TRUE(sound->playBackgroundMusic(file("music.mp3")));
    EXPECT_TRUE(sound->playBackgroundMusic(file("other.mp3"), false));
    EXPECT_TRUE(sound->isBackgroundMusicPlaying());
    sound->stopBackgroundMusic();
    EXPECT_FALSE(sound->isBackgroundMusicPlaying());
    const auto& journal = RecordingSoundBackend::journal();
    // The engine stops the old music before it starts the new one, hence the StopMusic between the
    // two PlayMusic entries.
    ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::Started, Kind::PlayMusic, Kind::StopMusic,
                                          Kind::PlayMusic, Kind::StopMusic}));
    // The first call gave no loop argument, so music loops by default.
    EXPECT_TRUE(journal[1].loop);
    EXPECT_EQ(journal[3].path, file("other.mp3"));
    EXPECT_FALSE(journal[3].loop);
}

TEST_F(SoundEngineTest, ShutDownStopsEverythingAndTheNextPlayBringsItBack) {
    SoundEngine* sound = SoundEngine::getInstance();
    unsigned int before = sound->playEffect(file("beep.mp3"), true);
    sound->playBackgroundMusic(file("music.mp3"));
    SoundEngine::end();
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Started, Kind::PlayEffect, Kind::PlayMusic,
                                          Kind::StopAllEffects, Kind::StopMusic, Kind::ShutDown}));
    // Ending an engine that is already down adds nothing, so the count stays at 6.
    SoundEngine::end();
    EXPECT_EQ(kinds().size(), 6u);

    RecordingSoundBackend::clearJournal();
    // The instance is fetched again, as the old pointer is not to be used after end().
    sound = SoundEngine::getInstance();
    unsigned int after = sound->playEffect(file("beep.mp3"));
    // Handles go on counting across a shut-down. If they started over, the old handle could stop
    // the new effect below.
    EXPECT_GT(after, before);
    EXPECT_FALSE(sound->isBackgroundMusicPlaying());
    // A handle from before the shut-down names nothing now.
    sound->stopEffect(before);
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Started, Kind::PlayEffect}));
}

TEST_F(SoundEngineTest, ABackendThatRefusesGivesHandleZero) {
    // Overrides only the start of an effect; the rest still records as usual.
    class Refusing : public RecordingSoundBackend {
    public:
        bool playEffect(unsigned int, const std::string&, bool) override { return false; }
    };
    SoundEngine::setBackendFactory([] { return std::make_unique<Refusing>(); });
    EXPECT_EQ(SoundEngine::getInstance()->playEffect(file("beep.mp3")), 0u);
    SoundEngine::getInstance()->stopAllEffects();
}

// The engine outlives the statics made after it: a program that ends with a sound engine
// still up shuts its backend down at exit without writing into a destroyed journal.
TEST_F(SoundEngineTest, AProgramEndsCleanlyWithTheEngineStillUp) {
    // The statement runs in a child process, so std::exit ends only that one, and this process
    // goes on to TearDown and removes the folder.
    EXPECT_EXIT(
        {
            SoundEngine::getInstance()->playEffect(file("beep.mp3"));
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
