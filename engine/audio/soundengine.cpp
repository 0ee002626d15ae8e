/*
 * Keeps one engine, made on demand, and passes its requests to a backend once the file name has
 * been resolved to a path. The engine tracks which handles it started and whether music is on,
 * while the backend does the playing. The factory and the handle counter live outside the engine
 * and so survive end.
 */
#include "engine/audio/soundengine.h"

#include "engine/audio/recordingsoundbackend.h"
#include "engine/base/log.h"
#include "engine/io/fileutils.h"

namespace engine {

namespace {

std::unique_ptr<SoundEngine>& instance() {
    static std::unique_ptr<SoundEngine> engine;
    return engine;
}

SoundEngine::BackendFactory& factory() {
    static SoundEngine::BackendFactory made;
    return made;
}

// One counter for the process, so that a handle from before a shut-down never names an
// effect played after it.
unsigned int gLastHandle = 0;

}  // namespace

SoundEngine* SoundEngine::getInstance() {
    if (!instance()) instance().reset(new SoundEngine);
    return instance().get();
}

void SoundEngine::end() {
    if (!instance()) return;
    // Stopping comes before the reset so that the backend still exists to receive both stop calls.
    instance()->stopAllEffects();
    instance()->stopBackgroundMusic();
    instance().reset();
}

void SoundEngine::setBackendFactory(BackendFactory made) {
    // A running engine keeps its backend; the new factory is used when the next engine is
    // constructed.
    factory() = std::move(made);
}

SoundEngine::SoundEngine() {
    if (factory()) backend_ = factory()();
    // Covers both an unset factory and one that returned null, so backend_ is never null in the
    // other methods.
    if (!backend_) backend_ = std::make_unique<RecordingSoundBackend>();
}

// Defined here because the header only declares SoundBackend, and unique_ptr needs the complete
// type to delete it.
SoundEngine::~SoundEngine() = default;

std::string SoundEngine::resolve(const std::string& file, const char* who) {
    if (file.empty()) {
        log("[SoundEngine::%s] no file name", who);
        return std::string();
    }
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) log("[SoundEngine::%s] sound file \"%s\" not found", who, file.c_str());
    return path;
}

bool SoundEngine::preloadEffect(const std::string& file) {
    std::string path = resolve(file, "preloadEffect");
    return !path.empty() && backend_->preloadEffect(path);
}

void SoundEngine::unloadEffect(const std::string& file) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (!path.empty()) backend_->unloadEffect(path);
}

unsigned int SoundEngine::playEffect(const std::string& file, bool loop) {
    std::string path = resolve(file, "playEffect");
    if (path.empty()) return 0;
    unsigned int handle = ++gLastHandle;
    // 0 means "not played" to callers, so when the counter wraps round to 0 it moves on to 1.
    if (handle == 0) handle = ++gLastHandle;
    if (!backend_->playEffect(handle, path, loop)) {
        log("[SoundEngine::playEffect] the backend did not play \"%s\"", path.c_str());
        return 0;
    }
    // Recorded only after the backend accepted, so stopEffect does not forward a refused handle.
    playing_.insert(handle);
    return handle;
}

void SoundEngine::stopEffect(unsigned int handle) {
    if (playing_.erase(handle) == 0) return;
    backend_->stopEffect(handle);
}

void SoundEngine::stopAllEffects() {
    playing_.clear();
    backend_->stopAllEffects();
}

bool SoundEngine::playBackgroundMusic(const std::string& file, bool loop) {
    std::string path = resolve(file, "playBackgroundMusic");
    if (path.empty()) return false;
    // The old track is stopped only after the new name resolved, so a missing file leaves the
    // current music playing.
    if (musicPlaying_) stopBackgroundMusic();
    musicPlaying_ = backend_->playBackgroundMusic(path, loop);
    if (!musicPlaying_)
        log("[SoundEngine::playBackgroundMusic] the backend did not play \"%s\"", path.c_str());
    return musicPlaying_;
}

void SoundEngine::stopBackgroundMusic() {
    musicPlaying_ = false;
    backend_->stopBackgroundMusic();
}

}  // namespace engine
