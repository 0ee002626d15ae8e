// The "FileSystem" archive kind: a shell that holds no file. Not registered by
// Qar::ArchiveManager::init.
#pragma once

#include <string>
#include <vector>

#include "qar/base/archivefactory.h"

namespace Qar {

class FileSystemArchive : public Archive {
public:
    FileSystemArchive(const std::string& name, const std::string& type) : Archive(name, type) {}

    using Archive::open;
    bool isCaseSensitive() const override { return true; }
    bool load() override { return true; }
    void unload() override {}
    Stream* open(const std::string&, bool) override { return nullptr; }
    bool create(const std::string&) override { return false; }
    void remove(const std::string&) override {}
    bool exists(const std::string&) override { return false; }
    // Finds no file: `found` is left as it is.
    void findFiles(const std::string& /*pattern*/, std::vector<std::string>& /*found*/) {}
};

class FileSystemArchiveFactory : public ArchiveKindFactory<FileSystemArchive> {
public:
    FileSystemArchiveFactory() : ArchiveKindFactory("FileSystem") {}
};

}  // namespace Qar
