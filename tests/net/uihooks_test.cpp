// The connection's hooks of the screen framework, unwired: the loading screen's query, which
// the connection makes every frame, logs that it is not wired once, not every frame.
#include "net/uihooks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(UiHooks, TheLoadingScreenQueryOfEveryFrameLogsAtMostOnce) {
    UiHooks::install(nullptr);
    testing::internal::CaptureStderr();
    for (int frame = 0; frame < 100; ++frame)
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(UiHooks::get().isShow("ui_loading"));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_LE(occurrences(log, "UIManager::isShow is not wired"), 1u) << log;
}

}  // namespace
