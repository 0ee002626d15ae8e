/*
 * Puts one mutex around a pack object that load creates. Until then opens return null, and queries
 * report nothing found. The pack's path is fixed at that first load, so setPath has to come before
 * it.
 */
#include "qar/base/qarpackarchive.h"

#include "qar/base/stream.h"

namespace Qar {

QarPackArchive::~QarPackArchive() = default;

bool QarPackArchive::load() {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_pack == nullptr) _pack = std::make_unique<FilePack>(_path + "/" + _name, false);
    return _pack->loadHeader(false);
}

Stream* QarPackArchive::open(const std::string& name, bool) {
    // Takes no lock here: the overload locks the mutex itself, and locking it twice in one thread
    // is undefined.
    return open(name, 0, FilePack::kToEntryEnd);
}

Stream* QarPackArchive::open(const std::string& name, uint32_t start, uint32_t length) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_pack == nullptr || !_pack->open(name, false, start, length)) return nullptr;
    // Opening and taking the stream happen under one lock, so another thread's open cannot come
    // between them and change the pack's current stream.
    return _pack->takeCurrent();
}

void QarPackArchive::beginOpen() {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_pack != nullptr) _pack->cache(nullptr, 0);
}

void QarPackArchive::endOpen() {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_pack != nullptr) _pack->unCache();
}

uint32_t QarPackArchive::getSize(const std::string& name) {
    std::lock_guard<std::mutex> lock(_mutex);
    return _pack == nullptr ? 0 : _pack->getFileHeader(name).size;
}

bool QarPackArchive::exists(const std::string& name) {
    std::lock_guard<std::mutex> lock(_mutex);
    return _pack != nullptr && _pack->exists(name);
}

bool QarPackArchive::create(const std::string& name, const void* data, uint32_t size,
                            ObjHead& head) {
    std::lock_guard<std::mutex> lock(_mutex);
    return _pack != nullptr && _pack->packFile(name, data, size, head);
}

void QarPackArchive::getAllfiles(std::vector<std::string>& list) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_pack == nullptr) return;
    std::vector<ObjHead> entries;
    _pack->getAllfiles(entries);
    for (const ObjHead& entry : entries) {
        std::string name;
        // Names are appended; what the caller's list already held stays.
        if (entry.safeName(name)) list.push_back(name);
    }
}

}  // namespace Qar
