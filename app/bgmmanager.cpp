/*
 * Sound ids are turned into file paths through the sound table and played by the sound engine,
 * with the stored switch read afresh for each decision. The singleton is created with its node
 * already entered, so the timed callbacks for the count-down and the skill voice can run. Those
 * callbacks unschedule themselves when their work is done.
 */
#include "app/bgmmanager.h"

#include <cstdio>

#include "config/table_manager.h"
#include "engine/audio/soundengine.h"
#include "engine/base/log.h"
#include "engine/io/userdefault.h"

namespace {
const int kPreloadedEffects[] = {14, 12, 4, 19};
}

BGMManager* Qar::SingletonFactory<BGMManager>::create() {
    auto* manager = new BGMManager();
    manager->init();
    manager->onEnter();
    for (int id : kPreloadedEffects) {
        std::string path = BGMManager::soundPath(id);
        if (!path.empty()) engine::SoundEngine::getInstance()->preloadEffect(path);
    }
    return manager;
}

BGMManager::BGMManager() = default;

BGMManager::~BGMManager() {
    // Pending callbacks are removed first, so that the scheduler cannot call into a destroyed
    // manager.
    unscheduleAllSelectors();
    if (isRunning()) onExit();
}

std::string BGMManager::soundPath(int soundId) {
    const Table_sound* row = Table_Manager::sharedDirector()->getTable_sound(soundId);
    if (!row) return std::string();
    char path[64];
    // The buffer holds 63 characters and the final zero. "sound/" takes 6, which leaves 57 for the
    // file name; snprintf cuts off the rest.
    snprintf(path, sizeof path, "%s/%s", "sound", row->fileName.c_str());
    return path;
}

bool BGMManager::isSoundOn() {
    return engine::UserDefault::getInstance()->getBool("sound_off_on", true);
}

void BGMManager::silenceAll() {
    engine::SoundEngine* sound = engine::SoundEngine::getInstance();
    sound->stopAllEffects();
    sound->stopBackgroundMusic();
    engine::SoundEngine::end();
}

void BGMManager::playBackgroundMusicInScence(int sceneId) {
    std::string path = soundPath(sceneId);
    // An unknown id changes nothing: the current music plays on and the remembered scene stays.
    if (path.empty()) return;
    engine::SoundEngine* sound = engine::SoundEngine::getInstance();
    sound->stopBackgroundMusic();
    sceneId_ = sceneId;
    sound->playBackgroundMusic(path, true);
    if (!isSoundOn()) silenceAll();
}

int BGMManager::playEffectMusicBySoundID(int soundId) {
    // The switch is tested before the row, so with sound off even a missing row gives 0.
    if (!isSoundOn()) return 0;
    std::string path = soundPath(soundId);
    if (path.empty()) return kMissing;
    return static_cast<int>(engine::SoundEngine::getInstance()->playEffect(path, false));
}

// With sound 12 and a count of 3, successive calls play 12, 12, 12 and 14. The third call, at
// count 1, switches to 14; the fourth, at count 0, sets the id to -1 and unschedules. The count
// moves on even with sound off, so the sequence still ends.
void BGMManager::playEffectMusicByMemberSoundID(float) {
    if (isSoundOn()) playEffectMusicBySoundID(memberSoundId_);
    if (countDown_ == 1) {
        memberSoundId_ = 14;
    } else if (countDown_ == 0) {
        memberSoundId_ = -1;
        unschedule(static_cast<engine::SelSchedule>(&BGMManager::playEffectMusicByMemberSoundID));
    }
    --countDown_;
}

int BGMManager::playGoToBattleEffect(int heroId) {
    const Table_heroInfo* hero = Table_Manager::sharedDirector()->getTable_heroInfo(heroId);
    if (!hero) return 0;
    engine::SoundEngine::getInstance()->stopEffect(static_cast<unsigned int>(entryVoice_));
    entryVoice_ = isSoundOn() ? playEffectMusicBySoundID(hero->battleSoundId) : 0;
    return entryVoice_;
}

int BGMManager::playSkillSoundBySkillID(int skillId) {
    const Table_skillData* skill = Table_Manager::sharedDirector()->getTable_skillData(skillId);
    if (!skill) return kMissing;
    if (!skillVoiceLock_ && isSoundOn()) {
        std::string voice = soundPath(skill->voiceSoundId);
        // A skill without a voice file counts as played and takes the lock too. Only a voice that
        // the engine fails to start, with handle 0, leaves the lock open for the next skill.
        bool played = true;
        if (!voice.empty()) {
            played = engine::SoundEngine::getInstance()->playEffect(voice, false) != 0;
        }
        if (played) {
            skillVoiceLock_ = true;
            auto done = static_cast<engine::SelSchedule>(&BGMManager::setDubPlayDone);
            // Any older timer is dropped first, so the 5 s run from this voice.
            unschedule(done);
            scheduleOnce(done, kSkillVoiceLockSeconds);
        }
    }
    // Reached whether or not the voice was locked: the lock holds back voices only, never the
    // effect sound.
    if (!isSoundOn()) return 0;
    std::string effect = soundPath(skill->soundId);
    if (effect.empty()) return kMissing;
    return static_cast<int>(engine::SoundEngine::getInstance()->playEffect(effect, false));
}

void BGMManager::setDubPlayDone(float) {
    unschedule(static_cast<engine::SelSchedule>(&BGMManager::setDubPlayDone));
    skillVoiceLock_ = false;
}
