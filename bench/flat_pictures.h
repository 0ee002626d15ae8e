// What the screen benchmarks share: the pictures a screen loads, written as flat colours into a
// fresh folder (so that none is looked for in vain, as the game ships them all), and the
// seconds since a start.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace benchpictures {

// Each name as "<folder>itemicon/<name>.webp", width x height of the one grey value, in a fresh
// folder /tmp/bench-<tag>-XXXXXX/; the folder with its closing "/", or empty on failure.
inline std::string writeFlat(const std::string& tag, const std::vector<std::string>& names,
                             int width, int height, uint8_t grey) {
    std::string pattern = "/tmp/bench-" + tag + "-XXXXXX";
    const char* made = mkdtemp(pattern.data());
    if (!made) return "";
    const std::string folder = std::string(made) + "/";
    if (mkdir((folder + "itemicon").c_str(), 0700) != 0) return "";
    std::vector<uint8_t> pixels(size_t(width) * height * 4, grey);
    for (const std::string& name : names) {
        engine::Image image;
        if (!image.initWithRawData(pixels.data(), pixels.size(), width, height, false) ||
            !image.saveToPNG(folder + "itemicon/" + name + ".webp"))
            return "";
    }
    return folder;
}

inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace benchpictures
