/*
 * Stands in for real audio by turning each call into an Entry and reporting success where an
 * answer is due. All instances write through record into one shared list, so the entries of
 * successive backends follow one another, separated by their Started and ShutDown entries.
 */
#include "engine/audio/recordingsoundbackend.h"

namespace engine {

namespace {

// Never destroyed: the sound engine, a function-local static made before the first backend
// (and so destroyed after this journal would be), records the backend's shut-down at exit.
std::vector<RecordingSoundBackend::Entry>& entries() {
    static auto* recorded = new std::vector<RecordingSoundBackend::Entry>;
    return *recorded;
}

}  // namespace

RecordingSoundBackend::RecordingSoundBackend() {
    record(Kind::Started);
}

RecordingSoundBackend::~RecordingSoundBackend() {
    record(Kind::ShutDown);
}

// Always true, and the path is not opened, so the caller's failure branches are not exercised with
// this backend.
bool RecordingSoundBackend::preloadEffect(const std::string& path) {
    record(Kind::PreloadEffect, path);
    return true;
}

void RecordingSoundBackend::unloadEffect(const std::string& path) {
    record(Kind::UnloadEffect, path);
}

bool RecordingSoundBackend::playEffect(unsigned int handle, const std::string& path, bool loop) {
    record(Kind::PlayEffect, path, handle, loop);
    return true;
}

void RecordingSoundBackend::stopEffect(unsigned int handle) {
    // The path is left empty; a stop is matched to its PlayEffect entry by the handle.
    record(Kind::StopEffect, std::string(), handle);
}

void RecordingSoundBackend::stopAllEffects() {
    record(Kind::StopAllEffects);
}

bool RecordingSoundBackend::playBackgroundMusic(const std::string& path, bool loop) {
    record(Kind::PlayMusic, path, 0, loop);
    return true;
}

void RecordingSoundBackend::stopBackgroundMusic() {
    record(Kind::StopMusic);
}

// This is the live list, not a copy: later calls append to it, which can invalidate references and
// iterators to its entries, and clearJournal empties it.
const std::vector<RecordingSoundBackend::Entry>& RecordingSoundBackend::journal() {
    return entries();
}

void RecordingSoundBackend::clearJournal() {
    entries().clear();
}

void RecordingSoundBackend::record(Kind kind, const std::string& path, unsigned int handle,
                                   bool loop) {
    entries().push_back(Entry{kind, path, handle, loop});
}

}  // namespace engine
