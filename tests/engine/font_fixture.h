// Fonts for the label tests. The CJK font is Debian's (package fonts-wqy-microhei, installed
// by tools/setup.sh); the tests only point at it and never ship it. The bitmap font is a small
// fixture made by data/fonts/make_bmfont.py.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/io/fileutils.h"

namespace enginetest {

inline const std::string kCJKFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
inline const std::string kDigitsFnt = std::string(KESRA_TEST_DATA_DIR) + "/fonts/digits.fnt";

// Fails the test when the CJK font is not installed.
inline bool haveCJKFont() {
    const bool present = engine::FileUtils::getInstance()->isFileExist(kCJKFont);
    EXPECT_TRUE(present) << kCJKFont << " is missing: install fonts-wqy-microhei";
    return present;
}

// Writes `bytes` to a fresh file in the temporary folder and answers its path.
inline std::string writeTempFile(const std::string& name, const std::string& bytes) {
    const std::string path = ::testing::TempDir() + name;
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return path;
}

}  // namespace enginetest
