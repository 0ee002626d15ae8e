// The sound backend of this machine: it outputs nothing and writes every call, with the
// backend's creation and destruction, into one process-wide journal that tests read back.
// Game thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/soundbackend.h"

namespace engine {

class RecordingSoundBackend : public SoundBackend {
public:
    enum class Kind {
        Started,
        PreloadEffect,
        UnloadEffect,
        PlayEffect,
        StopEffect,
        StopAllEffects,
        PlayMusic,
        StopMusic,
        ShutDown,
    };
    struct Entry {
        Kind kind;
        std::string path;
        unsigned int handle;
        bool loop;
    };

    RecordingSoundBackend();
    ~RecordingSoundBackend() override;

    bool preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    bool playEffect(unsigned int handle, const std::string& path, bool loop) override;
    void stopEffect(unsigned int handle) override;
    void stopAllEffects() override;
    bool playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;

    // Everything recorded since the last clear, oldest first.
    static const std::vector<Entry>& journal();
    static void clearJournal();

private:
    static void record(Kind kind, const std::string& path = std::string(), unsigned int handle = 0,
                       bool loop = false);
};

}  // namespace engine
