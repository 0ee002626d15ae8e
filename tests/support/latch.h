// A count that test threads bring down and others wait for, so that tests order threads by
// events instead of by sleeping.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace testsupport {

class Latch {
public:
    explicit Latch(int count = 1) : count_(count) {}

    void countDown() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (count_ > 0 && --count_ == 0) reached_.notify_all();
    }

    // Waits until the count is zero. The limit only keeps a broken test from hanging the run;
    // false means the awaited event never came.
    bool wait(std::chrono::seconds limit = std::chrono::seconds(30)) {
        std::unique_lock<std::mutex> lock(mutex_);
        return reached_.wait_for(lock, limit, [this] { return count_ == 0; });
    }

    bool reached() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return count_ == 0;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable reached_;
    int count_;  // guarded by mutex_
};

}  // namespace testsupport
