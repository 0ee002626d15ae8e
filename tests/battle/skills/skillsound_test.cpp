// The skill's hit sound against the engine's recording sound backend, with the sound file in
// a temporary resource folder.
#include "battle/skills/skillsound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/recordingsoundbackend.h"
#include "engine/audio/soundengine.h"
#include "engine/io/userdefault.h"
#include "support/sound_folder.h"

namespace {

using Kind = engine::RecordingSoundBackend::Kind;

class SkillSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.ok());
        savedSound = engine::UserDefault::getInstance()->getBool("sound_off_on", true);
        engine::RecordingSoundBackend::clearJournal();
    }
    void TearDown() override {
        engine::UserDefault::getInstance()->setBool("sound_off_on", savedSound);
        // The backend records its end into the journal: it must go before the journal does.
        engine::SoundEngine::end();
    }
    static std::vector<std::string> played() {
        std::vector<std::string> paths;
        for (const auto& entry : engine::RecordingSoundBackend::journal()) {
            if (entry.kind == Kind::PlayEffect) paths.push_back(entry.path);
        }
        return paths;
    }

    testsupport::SoundFolder folder{"attack_firebolt.mp3"};
    bool savedSound = true;
};

TEST_F(SkillSoundTest, PlaysTheFileInTheSoundFolderOnce) {
    engine::UserDefault::getInstance()->setBool("sound_off_on", true);
    EXPECT_NE(playSkillSound(), 0u);
    EXPECT_EQ(played(), std::vector<std::string>{folder.path() + "sound/attack_firebolt.mp3"});
}

TEST_F(SkillSoundTest, SilentWhenSoundIsOff) {
    engine::UserDefault::getInstance()->setBool("sound_off_on", false);
    EXPECT_EQ(playSkillSound(), 0u);
    EXPECT_TRUE(played().empty());
}

}  // namespace
