// What the sound engine plays through: the platform's audio on the phone, a recorder on this
// machine. Paths are resolved files; handles are chosen by the sound engine. Game thread
// only.
#pragma once

#include <string>

namespace engine {

class SoundBackend {
public:
    virtual ~SoundBackend();
    // Each answers false when the backend could not do it.
    virtual bool preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    virtual bool playEffect(unsigned int handle, const std::string& path, bool loop) = 0;
    virtual void stopEffect(unsigned int handle) = 0;
    virtual void stopAllEffects() = 0;
    virtual bool playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
};

}  // namespace engine
