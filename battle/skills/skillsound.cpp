#include "battle/skills/skillsound.h"

#include <string>

#include "engine/audio/soundengine.h"
#include "engine/io/userdefault.h"

namespace {

constexpr const char* kSoundFolder = "sound";
constexpr const char* kSkillSoundFile = "attack_firebolt.mp3";

}  // namespace

unsigned int playSkillSound() {
    if (!engine::UserDefault::getInstance()->getBool("sound_off_on", true)) return 0;
    // The folder once: the file's own name must not carry it a second time.
    const std::string path = std::string(kSoundFolder) + "/" + kSkillSoundFile;
    return engine::SoundEngine::getInstance()->playEffect(path);
}
