// A temporary resource folder for tests of the sound: while it lives the file search paths
// point to it (they are restored after), and it holds one-byte files of the given names in
// its "sound/" folder.
#pragma once

#include <sys/stat.h>

#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/io/fileutils.h"
#include "support/temp_folder.h"

namespace testsupport {

class SoundFolder {
public:
    explicit SoundFolder(std::initializer_list<const char*> names)
        : savedPaths_(engine::FileUtils::getInstance()->getSearchPaths()) {
        if (!folder_.ok()) return;
        engine::FileUtils::getInstance()->setSearchPaths({folder_.path()});
        mkdir((folder_.path() + "sound").c_str(), 0755);
        for (const char* name : names) std::ofstream(folder_.path() + "sound/" + name) << "x";
    }
    ~SoundFolder() { engine::FileUtils::getInstance()->setSearchPaths(savedPaths_); }
    SoundFolder(const SoundFolder&) = delete;
    SoundFolder& operator=(const SoundFolder&) = delete;

    bool ok() const { return folder_.ok(); }
    // The folder, ending in '/'.
    const std::string& path() const { return folder_.path(); }

private:
    TempFolder folder_;
    std::vector<std::string> savedPaths_;
};

}  // namespace testsupport
