// A folder of the fuzz target's own under /tmp (named after its process, removed at exit),
// and the writing of an input into a file there, for the readers that take a path.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/io/fileutils.h"

namespace fuzz {

// The folder, ending in '/', made on first use.
inline const std::string& scratchFolder() {
    // Kept for the whole process (never destroyed), so the removal at exit can still read it.
    static const std::string* folder = [] {
        auto* made = new std::string("/tmp/kesra-fuzz-" + std::to_string(getpid()) + "/");
        engine::FileUtils::createDirectories(*made, 0700);
        std::atexit([] { engine::FileUtils::removeDirectoryTree(scratchFolder()); });
        return made;
    }();
    return *folder;
}

// Replaces the file at `path` by the bytes given; false when it cannot be written.
inline bool writeFile(const std::string& path, const uint8_t* data, size_t size) {
    FILE* file = fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool whole = fwrite(data, 1, size, file) == size;
    return fclose(file) == 0 && whole;
}

}  // namespace fuzz
