// The game's sound: short effects played once or looping, each with a handle to stop it,
// and one background music track. It is created on first use over the backend the host's
// factory makes (on this machine, by default, the recording backend, which outputs nothing).
// `end` shuts it down (everything stops, the backend goes); the next use brings it back with a
// new backend. File names are resolved through the search paths; a file that is not found is
// not played. Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace engine {

class SoundBackend;

class SoundEngine {
public:
    using BackendFactory = std::function<std::unique_ptr<SoundBackend>()>;

    // The engine, created (again, after `end`) on first use.
    static SoundEngine* getInstance();
    // Stops every effect and the music and destroys the engine and its backend.
    static void end();
    // The factory of the backends made from now on; an empty one restores the recording
    // backend.
    static void setBackendFactory(BackendFactory factory);

    SoundEngine(const SoundEngine&) = delete;
    SoundEngine& operator=(const SoundEngine&) = delete;
    ~SoundEngine();

    // Loads an effect ahead of its first play; false when the file is missing or the backend
    // refused.
    bool preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    // Plays an effect; answers its handle, or 0 when it was not played (empty name, missing
    // file, backend refused). Handles are never reused within the process.
    unsigned int playEffect(const std::string& file, bool loop = false);
    // Stops one effect; an unknown or finished handle changes nothing.
    void stopEffect(unsigned int handle);
    void stopAllEffects();

    // Replaces the music; false when it was not played.
    bool playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return musicPlaying_; }

private:
    SoundEngine();
    // The resolved path of a sound file, or empty text with a log line.
    static std::string resolve(const std::string& file, const char* who);

    std::unique_ptr<SoundBackend> backend_;
    // Effects started and not stopped through the engine.
    std::set<unsigned int> playing_;
    bool musicPlaying_ = false;
};

}  // namespace engine
