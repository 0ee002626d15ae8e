// Reference counts shared across threads, as the HTTP client's requests and targets are.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/base/ref.h"

namespace {

TEST(RefThreads, RetainAndReleaseFromSeveralThreadsKeepTheCountExact) {
    auto* object = new engine::Ref();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([object] {
            for (int i = 0; i < 100000; ++i) {
                object->retain();
                object->release();
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->release();
}

}  // namespace
