#include "qar/base/workerthread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/latch.h"

namespace {

using testsupport::Latch;
using Entries = std::vector<std::string>;

// What the jobs did, in order, written from the worker thread and read by the test.
class Journal {
public:
    void add(const std::string& entry) {
        std::lock_guard<std::mutex> lock(mutex_);
        entries_.push_back(entry);
        changed_.notify_all();
    }
    // The entries once there are at least `count` of them (or whatever came within the guard
    // limit, which the comparison then shows).
    Entries waitFor(size_t count) {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(30), [&] { return entries_.size() >= count; });
        return entries_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    Entries entries_;  // guarded by mutex_
};

// Keeps the worker inside one job, so that everything posted meanwhile is pending together
// when the worker takes its next job. The job shares the latches, as it may still be leaving
// them when the hold is gone.
class Hold {
public:
    explicit Hold(Qar::WorkerThread& worker) {
        worker.exec("hold", [latches = latches_] {
            latches->entered.countDown();
            latches->released.wait();
            return true;
        });
        EXPECT_TRUE(latches_->entered.wait());
    }
    ~Hold() { latches_->released.countDown(); }

private:
    struct Latches {
        Latch entered;
        Latch released;
    };
    std::shared_ptr<Latches> latches_ = std::make_shared<Latches>();
};

Qar::WorkerThread::Job record(Journal& journal, std::string entry, bool result = true) {
    return [&journal, entry, result] {
        journal.add(entry);
        return result;
    };
}

TEST(WorkerThread, IsTheRunningJoinableQarThreadAndTheInstance) {
    Qar::WorkerThread worker;
    EXPECT_EQ(worker.name(), "QarThread");
    EXPECT_TRUE(worker.joinable());
    EXPECT_TRUE(worker.alive());
    EXPECT_EQ(Qar::WorkerThread::getInstance(), &worker);
}

TEST(WorkerThread, RunsPendingJobsSmallestNameFirst) {
    Journal journal;  // outlives the worker, whose jobs write to it
    Qar::WorkerThread worker;
    {
        Hold hold(worker);
        for (const char* name : {"b", "connect_to_gateway", "a", "connect_to_flserver"})
            worker.exec(name, record(journal, name));
    }
    EXPECT_EQ(journal.waitFor(4), (Entries{"a", "b", "connect_to_flserver", "connect_to_gateway"}));
}

TEST(WorkerThread, JobPostedUnderAPendingNameIsDropped) {
    Journal journal;  // outlives the worker, whose jobs write to it
    Qar::WorkerThread worker;
    {
        Hold hold(worker);
        worker.exec("a", record(journal, "first a"));
        worker.exec("a", record(journal, "second a"));
        worker.exec("z", record(journal, "z"));
    }
    EXPECT_EQ(journal.waitFor(2), (Entries{"first a", "z"}));
}

TEST(WorkerThread, JobReturningFalseRunsAgainUntilItReturnsTrue) {
    Journal journal;  // outlives the worker, whose jobs write to it
    int tries = 0;    // only the worker thread touches it
    Qar::WorkerThread worker;
    {
        Hold hold(worker);
        worker.exec("a", [&] {
            journal.add("a");
            return ++tries == 3;
        });
        // Posted before the first try: it runs only once "a", which sorts first, has succeeded.
        worker.exec("b", record(journal, "b"));
    }
    EXPECT_EQ(journal.waitFor(4), (Entries{"a", "a", "a", "b"}));
}

TEST(WorkerThread, JobOfTheSameNamePostedDuringAFailingRunWins) {
    Journal journal;  // outlives the worker, whose jobs write to it
    Qar::WorkerThread worker;
    {
        Hold hold(worker);
        worker.exec("a", [&] {
            journal.add("failing a");
            worker.exec("a", record(journal, "newer a"));
            return false;
        });
        worker.exec("b", record(journal, "b"));
    }
    EXPECT_EQ(journal.waitFor(3), (Entries{"failing a", "newer a", "b"}));
}

TEST(WorkerThread, DestructionLetsTheRunningJobEndAndDropsPendingJobs) {
    Journal journal;
    Latch entered;
    auto* worker = new Qar::WorkerThread;
    worker->exec("a", [&] {
        entered.countDown();
        // Ends only once the destructor has asked the loop to stop.
        while (!worker->final()) std::this_thread::yield();
        journal.add("a ended");
        return true;
    });
    worker->exec("b", record(journal, "b"));
    ASSERT_TRUE(entered.wait());
    delete worker;
    EXPECT_EQ(journal.waitFor(1), (Entries{"a ended"}));
}

TEST(WorkerThread, EmptyJobIsRefused) {
    Journal journal;  // outlives the worker, whose jobs write to it
    Qar::WorkerThread worker;
    {
        Hold hold(worker);
        worker.exec("a", Qar::WorkerThread::Job());
        worker.exec("a", record(journal, "a"));
    }
    EXPECT_EQ(journal.waitFor(1), (Entries{"a"}));
}

}  // namespace
