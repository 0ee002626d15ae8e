// The "QarMemoryPack" archive kind: a "QarPack" archive over a copy of a pack held in
// memory, given by load(data, size). The copy is the archive's own; the caller's buffer may
// be freed afterwards.
#pragma once

#include "qar/base/qarpackarchive.h"

namespace Qar {

class QarPackMemoryArchive : public QarPackArchive {
public:
    QarPackMemoryArchive(const std::string& name, const std::string& type)
        : QarPackArchive(name, type) {}

    // Nothing to read: the pack arrives through load(data, size).
    bool load() override { return true; }
    // Copies the bytes (once per archive) and reads the header from the copy.
    bool load(const void* data, uint32_t size);
    void beginOpen() override {}
    void endOpen() override {}
};

class QarPackMemoryArchiveFactory : public ArchiveKindFactory<QarPackMemoryArchive> {
public:
    QarPackMemoryArchiveFactory() : ArchiveKindFactory("QarMemoryPack") {}
};

}  // namespace Qar
