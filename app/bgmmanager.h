// The game's player of music and sound effects, addressed by sound ids (rows of the "sound"
// table, files under "sound/"). It honours the player's sound switch (the stored setting
// "sound_off_on", default on) on every call and keeps the scene whose music plays, the
// battle count-down beeps, the last battle-entry voice and a 5 s lock so that one skill voice
// plays at a time. It is a node only to schedule its own timed callbacks; it is never added to
// the scene graph. Game thread only.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "qar/base/singleton.h"

class BGMManager;

namespace Qar {
// Creates the manager on first use: entered by hand so that its scheduler works, with the
// effects 14, 12, 4 and 19 preloaded.
template <>
class SingletonFactory<BGMManager> {
public:
    static BGMManager* create();
};
}  // namespace Qar

// The node comes first, so that the scheduler's calls through the engine's base reach the
// manager without a base-pointer adjustment.
class BGMManager : public engine::Node, public Qar::Singleton<BGMManager> {
public:
    static constexpr int kMissing = -100;
    static constexpr int kInitialSceneId = 2;
    static constexpr float kSkillVoiceLockSeconds = 5.0f;

    BGMManager();
    ~BGMManager() override;
    const char* getClassName() const override { return "BGMManager"; }

    // "sound/<file>" of the sound row, or empty when there is no such row.
    static std::string soundPath(int soundId);
    // The stored sound switch.
    static bool isSoundOn();

    // Plays a scene's music, looping, and remembers the scene; with sound off the music is
    // stopped again at once (the scene is still remembered).
    void playBackgroundMusicInScence(int sceneId);
    int getSceneId() const { return sceneId_; }
    // Plays one effect: its handle, -100 for a missing row, 0 with sound off.
    int playEffectMusicBySoundID(int soundId);
    // The count-down player: set the member sound id and the count first, call once, then
    // schedule it on this node; it unschedules itself after the last beep (12 is followed by 14).
    void setMemberSoundID(int soundId) { memberSoundId_ = soundId; }
    void setCountDown(int count) { countDown_ = count; }
    int getMemberSoundID() const { return memberSoundId_; }
    int getCountDown() const { return countDown_; }
    void playEffectMusicByMemberSoundID(float dt = 0);
    // A hero's battle-entry voice, cutting off the previous one: its handle (-100 for a
    // missing sound row), 0 for a missing hero or with sound off.
    int playGoToBattleEffect(int heroId);
    // A skill's voice (unless one played in the last 5 s) and its effect sound: the effect's
    // handle, -100 for a missing skill or effect row, 0 with sound off.
    int playSkillSoundBySkillID(int skillId);
    bool isSkillVoiceLocked() const { return skillVoiceLock_; }
    // Releases the skill-voice lock.
    void setDubPlayDone(float dt = 0);

    // Stops effects and music and shuts the sound engine down (background, sound off).
    static void silenceAll();

private:
    int memberSoundId_ = 0;
    int countDown_ = 0;
    int entryVoice_ = 0;
    bool skillVoiceLock_ = false;
    int sceneId_ = kInitialSceneId;
};
