/*
 * Checks the exact text the log writes to stderr, tag and newline included, and that the switch
 * silences it.
 */
#include "engine/base/log.h"

#include <gtest/gtest.h>

namespace {

TEST(EngineLog, WritesATaggedLineAndNothingWhileSwitchedOff) {
    testing::internal::CaptureStderr();
    engine::log("shown %d", 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "kesra: shown 1\n");

    // The switch is global, so it must be on again before the test ends.
    engine::setLogEnabled(false);
    testing::internal::CaptureStderr();
    engine::log("hidden %d", 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    engine::setLogEnabled(true);
    testing::internal::CaptureStderr();
    engine::log("shown again");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "kesra: shown again\n");
}

}  // namespace
