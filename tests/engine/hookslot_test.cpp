#include "engine/base/hookslot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

// A hooks interface of the test's own, so that no other test has named its operations.
class ProbeHooks : public HookSlot<ProbeHooks> {
public:
    virtual ~ProbeHooks() = default;
    virtual void everyFrame() { unwiredCall("Probe::everyFrame"); }
    virtual void now_and_then() { unwiredCall("Probe::now_and_then"); }
};

size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(HookSlot, AnUnwiredOperationIsLoggedOnceNotOnEveryCall) {
    testing::internal::CaptureStderr();
    for (int frame = 0; frame < 100; ++frame) {
        for (int i = 0; i < 3; ++i) ProbeHooks::get().everyFrame();
        if (frame % 10 == 0) ProbeHooks::get().now_and_then();
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(occurrences(log, "connection: Probe::everyFrame is not wired"), 1u) << log;
    EXPECT_EQ(occurrences(log, "connection: Probe::now_and_then is not wired"), 1u) << log;
    EXPECT_EQ(occurrences(log, "\n"), 2u) << log;
}

TEST(HookSlot, AnInstalledObjectAnswersInstead) {
    struct Wired : ProbeHooks {
        void everyFrame() override { ++calls; }
        int calls = 0;
    } wired;
    ProbeHooks::install(&wired);
    testing::internal::CaptureStderr();
    ProbeHooks::get().everyFrame();
    ProbeHooks::get().everyFrame();
    const std::string log = testing::internal::GetCapturedStderr();
    ProbeHooks::install(nullptr);
    EXPECT_EQ(wired.calls, 2);
    EXPECT_EQ(log, "");
}

// A thread of the connection's (the worker's login job) may still call an unwired operation
// while the program ends and its statics are destroyed: the record of the operations named
// outlives them.
TEST(HookSlot, AThreadStillCallingWhileTheProgramEndsFindsTheRecordAlive) {
    // The child runs the test again in a fresh process: it starts a thread, which no forked
    // copy of a threaded program may do under ThreadSanitizer.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static std::atomic<int> calls{0};
            std::thread([] {
                for (;;) {
                    ProbeHooks::get().everyFrame();
                    ProbeHooks::get().now_and_then();
                    ++calls;
                }
            }).detach();
            while (calls < 100) std::this_thread::yield();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
