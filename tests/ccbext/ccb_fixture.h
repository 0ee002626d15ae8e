// The fixture of the effect node tests: the engine run frame by frame, the effect manager
// ready, and the fixture animation files (JSON under data/ccb/) written as ".ccbi" files by
// tests/support/make_ccbi.py into a fresh folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ccbext/animateactionmanager.h"
#include "engine/engine_fixture.h"
#include "support/temp_folder.h"

namespace ccbtest {

// Frames of 1/64 s, so that times and progress add up exactly in binary.
constexpr float kStep = 1.0f / 64;

// Writes data/ccb/<name>.json as `<folder><name>.ccbi`; the path, or empty when the script
// failed.
inline std::string makeCcbi(const testsupport::TempFolder& folder, const std::string& name) {
    std::string out = folder.path() + name + ".ccbi";
    std::string command = "python3 '" KESRA_SOURCE_DIR
                          "/tests/support/make_ccbi.py' '" KESRA_TEST_DATA_DIR "/ccb/" +
                          name + ".json' '" + out + "'";
    return std::system(command.c_str()) == 0 ? out : std::string();
}

class CcbTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(folder.ok());
        AnimateActionManager* manager = AnimateActionManager::getInstance();
        if (!manager->isReady()) {
            ASSERT_TRUE(manager->init());
        }
    }
    std::string file(const std::string& name) {
        std::string path = makeCcbi(folder, name);
        EXPECT_FALSE(path.empty()) << "make_ccbi.py failed on " << name;
        return path;
    }
    static AnimateActionManager* effects() { return AnimateActionManager::getInstance(); }
    void step(int count) { runFrames(count, kStep); }

    testsupport::TempFolder folder;
};

}  // namespace ccbtest
