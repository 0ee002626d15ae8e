/*
 * Installs a pack built from bytes in memory; once one is installed, later calls ignore their
 * arguments and only read the header again.
 */
#include "qar/base/qarpackmemoryarchive.h"

#include <utility>

namespace Qar {

bool QarPackMemoryArchive::load(const void* data, uint32_t size) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_pack != nullptr) return _pack->loadHeader(false);
    if (data == nullptr) return false;
    auto pack = std::make_unique<FilePack>(_path + "/" + _name, false);
    if (!pack->cache(data, size)) return false;
    // Installed only after cache succeeded, so a failed copy leaves the archive empty and load can
    // be tried again.
    _pack = std::move(pack);
    return _pack->loadHeader(false);
}

}  // namespace Qar
