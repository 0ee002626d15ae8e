// The fixture of the preload and heads-up display tests: the battle's layouts built from the
// placeholder layout files of the build folder, the animation fixtures of tests/battle/data,
// map files in a folder of the test, at a chosen window height.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/engine_fixture.h"
#include "engine/font_fixture.h"
#include "engine/io/fileutils.h"
#include "engine/scene/director.h"
#include "engine/text/labelttf.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/layout/nak_uiassets.h"
#include "support/temp_folder.h"

namespace battletest {

inline const std::string kSamples = std::string(KESRA_LAYOUT_SAMPLES) + "/";
inline const std::string kAnimations = std::string(KESRA_TEST_DATA_DIR) + "/anim/";

inline void useHeight(float height) {
    auto* director = engine::Director::getInstance();
    director->setFrameSize(640, height);
    director->setDesignResolutionSize(640, height, engine::ResolutionPolicy::ShowAll);
}

// Search paths: the test's own folder, the animation fixtures, the layout samples.
inline void useFiles(const std::string& ownFolder) {
    engine::LabelTTF::setDefaultFontFile(enginetest::kCJKFont);
    engine::FileUtils::getInstance()->setSearchPaths({ownFolder, kAnimations, kSamples});
}

inline void leaveFiles() {
    engine::LabelTTF::setDefaultFontFile("");
    engine::FileUtils::getInstance()->setSearchPaths({});
    nak2000::NAK_AnimationAssetsCache::sharedDirector()->removeAllAssets();
}

inline bool cachedLayout(const std::string& file) {
    return nak2000::NAK_UIAssetsCache::sharedDirector()->findUIAssets(file);
}

inline void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

template <typename Run>
inline std::string logOf(Run run) {
    ::testing::internal::CaptureStderr();
    run();
    return ::testing::internal::GetCapturedStderr();
}

}  // namespace battletest
