// The fixtures of the layout tests: builds from the placeholder files of the build folder
// or from the hand-written files of tests/layouts/data/keyed, at a chosen window height.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/engine_fixture.h"
#include "engine/font_fixture.h"
#include "engine/io/fileutils.h"
#include "engine/scene/director.h"
#include "engine/text/labelttf.h"
#include "layouts/catalog.h"
#include "nak2000/layout/nak_uiassets.h"
#include "nak2000/widgets/nak_uisprite.h"

namespace layoutstest {

using nak2000::NAK_UIAssetsCache;

inline const std::string kSamples = std::string(KESRA_LAYOUT_SAMPLES) + "/";
inline const std::string kKeyed = std::string(KESRA_TEST_DATA_DIR) + "/keyed/";

template <typename Run>
inline std::string logOf(Run run) {
    ::testing::internal::CaptureStderr();
    run();
    return ::testing::internal::GetCapturedStderr();
}

inline void useHeight(float height) {
    auto* director = engine::Director::getInstance();
    director->setFrameSize(640, height);
    director->setDesignResolutionSize(640, height, engine::ResolutionPolicy::ShowAll);
}

inline bool cached(const std::string& file) {
    return NAK_UIAssetsCache::sharedDirector()->findUIAssets(file);
}

// Drops every layout file but the common ones, whose shared instances live for the process.
inline void dropLayoutFiles() {
    for (const char* ending : {"_640x960.xml", "_640x1136.xml", ".xml"}) {
        for (const auto& entry : layouts::catalog()) {
            const std::string name = entry.className;
            if (name.rfind("UI_commonUI_", 0) == 0) continue;
            NAK_UIAssetsCache::sharedDirector()->removeUIAssets(name + ending);
        }
    }
}

// Builds read the placeholder files with the test font; leaving puts both back.
inline void useSampleFiles() {
    dropLayoutFiles();
    engine::LabelTTF::setDefaultFontFile(enginetest::kCJKFont);
    engine::FileUtils::getInstance()->setSearchPaths({kSamples});
}

inline void leaveSampleFiles() {
    dropLayoutFiles();
    engine::LabelTTF::setDefaultFontFile("");
    engine::FileUtils::getInstance()->setSearchPaths({});
}

class LayoutsTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useSampleFiles();
        useHeight(960);
    }
    void TearDown() override {
        leaveSampleFiles();
        EngineTest::TearDown();
    }
};

class KeyedLayoutsTest : public LayoutsTest {
protected:
    void SetUp() override {
        LayoutsTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({kKeyed});
    }
};

// Set N of the hand-written files sits at (3N, 2N).
inline void expectSet(engine::Node* node, int set) {
    ASSERT_NE(node, nullptr) << "set " << set;
    EXPECT_EQ(node->getPosition().x, 3.0f * set) << "set " << set;
    EXPECT_EQ(node->getPosition().y, 2.0f * set) << "set " << set;
}

}  // namespace layoutstest
