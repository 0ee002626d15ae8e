// The "QarPack" archive kind: files served out of a pack file (Qar::FilePack) named after
// the archive, in the folder given by setPath. load, both opens, create and getAllfiles may
// be called from several threads; they take the archive's mutex, and so do the other
// operations that reach the pack.
#pragma once

#include <memory>
#include <mutex>

#include "qar/base/archivefactory.h"
#include "qar/base/filepack.h"

namespace Qar {

class QarPackArchive : public Archive {
public:
    QarPackArchive(const std::string& name, const std::string& type) : Archive(name, type) {}
    ~QarPackArchive() override;

    bool isCaseSensitive() const override { return true; }
    // Makes the pack on path + "/" + name (once) and reads its header; false when the
    // header cannot be read yet (later opens read it again).
    bool load() override;
    void unload() override {}
    // A zlib entry always comes back unpacked; `raw` is not passed on.
    Stream* open(const std::string& name, bool raw) override;
    Stream* open(const std::string& name, uint32_t start, uint32_t length) override;
    void beginOpen() override;
    void endOpen() override;
    // The entry's stored size (packed size for a zlib entry); 0 when missing.
    uint32_t getSize(const std::string& name) override;
    bool exists(const std::string& name) override;
    bool create(const std::string&) override { return false; }
    bool create(const std::string& name, const void* data, uint32_t size, ObjHead& head);
    void remove(const std::string&) override {}
    void setPath(const std::string& path) override { _path = path; }
    // Names that would leave the archive's folder are left out with a log line.
    void getAllfiles(std::vector<std::string>& list) override;

protected:
    std::unique_ptr<FilePack> _pack;  // guarded by _mutex
    std::mutex _mutex;
    std::string _path;
};

class QarPackArchiveFactory : public ArchiveKindFactory<QarPackArchive> {
public:
    QarPackArchiveFactory() : ArchiveKindFactory("QarPack") {}
};

}  // namespace Qar
