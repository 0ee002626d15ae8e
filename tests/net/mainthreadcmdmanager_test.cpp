/*
 * Checks that queued commands, including those from several producer threads, run on the thread
 * that calls onRunCmd, in queue order, and are deleted by the manager. Probe writes its run and
 * its deletion as text into one journal, so a single comparison shows order, count and ownership
 * together. Count does the same with numbers for the test with several producers. Both keep
 * references to the test's locals, so those are declared before the manager, whose destruction may
 * still delete queued commands.
 */
#include "net/mainthreadcmdmanager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "support/latch.h"

namespace {

using Entries = std::vector<std::string>;

// A command that writes its run and its deletion to a journal owned by the test (game thread
// only), and may do more work in its run.
class Probe : public MainThreadCmd {
public:
    Probe(Entries& journal, std::string name, std::function<void()> work = {})
        : journal_(journal), name_(std::move(name)), work_(std::move(work)) {}
    ~Probe() override { journal_.push_back("delete " + name_); }
    void run() override {
        journal_.push_back("run " + name_);
        if (work_) work_();
    }

private:
    Entries& journal_;
    std::string name_;
    std::function<void()> work_;
};

TEST(MainThreadCmdManager, RunsAndDeletesCommandsInQueueOrder) {
    Entries journal;
    MainThreadCmdManager manager;
    // The names are out of alphabetical order, so a queue that sorted its entries would give a, b,
    // c here and fail.
    for (const char* name : {"b", "a", "c"}) manager.addCmd(new Probe(journal, name));
    EXPECT_TRUE(journal.empty()) << "nothing runs before the frame";
    manager.onRunCmd(0.016f);
    EXPECT_EQ(journal, (Entries{"run b", "delete b", "run a", "delete a", "run c", "delete c"}));
}

TEST(MainThreadCmdManager, StartRunCmdRunsTheQueueInEveryFrameOfTheDirector) {
    Entries journal;
    auto* manager = new MainThreadCmdManager();
    manager->startRunCmd();
    manager->addCmd(new Probe(journal, "a"));
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_EQ(journal, (Entries{"run a", "delete a"}));
    manager->addCmd(new Probe(journal, "b"));
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_EQ(journal, (Entries{"run a", "delete a", "run b", "delete b"}));
    // The director outlives this test, so the manager leaves its scheduler first; otherwise a
    // later mainLoop could still call the manager after its release.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(manager);
    manager->release();
}

TEST(MainThreadCmdManager, SameObjectQueuedTwiceRunsOnceAndIsDeletedOnce) {
    Entries journal;
    MainThreadCmdManager manager;
    auto* cmd = new Probe(journal, "a");
    manager.addCmd(cmd);
    manager.addCmd(cmd);
    manager.onRunCmd(0);
    manager.onRunCmd(0);
    EXPECT_EQ(journal, (Entries{"run a", "delete a"}));
}

TEST(MainThreadCmdManager, NullIsIgnoredAndAnEmptyFrameDoesNothing) {
    Entries journal;
    MainThreadCmdManager manager;
    manager.onRunCmd(0);
    manager.addCmd(nullptr);
    manager.addCmd(new Probe(journal, "a"));
    manager.addCmd(nullptr);
    manager.onRunCmd(0);
    EXPECT_EQ(journal, (Entries{"run a", "delete a"}));
}

TEST(MainThreadCmdManager, CommandQueuedByARunningCommandRunsAtTheNextFrame) {
    Entries journal;
    MainThreadCmdManager manager;
    // The run of a calls addCmd while onRunCmd is still working through the queue. b is queued
    // before c runs, yet has to wait for the next frame, so commands that queue more work cannot
    // keep one frame going for ever.
    manager.addCmd(new Probe(journal, "a", [&] { manager.addCmd(new Probe(journal, "b")); }));
    manager.addCmd(new Probe(journal, "c"));
    manager.onRunCmd(0);
    EXPECT_EQ(journal, (Entries{"run a", "delete a", "run c", "delete c"}));
    journal.clear();
    manager.onRunCmd(0);
    EXPECT_EQ(journal, (Entries{"run b", "delete b"}));
}

TEST(MainThreadCmdManager, CommandsStillQueuedAtDestructionAreDeletedUnrun) {
    Entries journal;
    auto* manager = new MainThreadCmdManager;
    manager->addCmd(new Probe(journal, "a"));
    // No frame has run, so the delete entry can come only from the manager's destruction.
    manager->release();
    EXPECT_EQ(journal, (Entries{"delete a"}));
}

// Commands from producer threads, counted on the game thread by the producer's index.
class Count : public MainThreadCmd {
public:
    Count(std::vector<std::vector<int>>& seen, std::atomic<int>& deleted, int producer, int serial)
        : seen_(seen), deleted_(deleted), producer_(producer), serial_(serial) {}
    ~Count() override { ++deleted_; }
    void run() override { seen_[producer_].push_back(serial_); }

private:
    std::vector<std::vector<int>>& seen_;
    std::atomic<int>& deleted_;
    int producer_;
    int serial_;
};

TEST(MainThreadCmdManager, CommandsFromManyThreadsAtOnceEachRunOnceInTheirThreadsOrder) {
    constexpr int kProducers = 8;
    constexpr int kPerProducer = 500;
    std::vector<std::vector<int>> seen(kProducers);  // game thread only
    std::atomic<int> deleted{0};
    std::atomic<int> finished{0};
    MainThreadCmdManager manager;
    testsupport::Latch go;

    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&, p] {
            go.wait();
            for (int i = 0; i < kPerProducer; ++i) manager.addCmd(new Count(seen, deleted, p, i));
            // Counted after the last addCmd, so finished == 8 means that all 4000 commands are
            // queued.
            ++finished;
        });
    }
    go.countDown();
    // Frames run while the producers queue, as the game thread does.
    while (finished < kProducers) manager.onRunCmd(0);
    for (auto& producer : producers) producer.join();
    // Commands queued after the loop's last frame, but before it saw the final count, are still
    // waiting; this frame takes them.
    manager.onRunCmd(0);

    std::vector<int> expected(kPerProducer);
    for (int i = 0; i < kPerProducer; ++i) expected[i] = i;
    // Each producer must show 0 to 499 in sequence; a lost, repeated or swapped command breaks the
    // match. How the producers mix with one another is left open.
    for (int p = 0; p < kProducers; ++p) EXPECT_EQ(seen[p], expected) << "producer " << p;
    EXPECT_EQ(deleted, kProducers * kPerProducer);
}

TEST(MainThreadCmdManager, SharedDirectorIsOneInstanceForEveryThread) {
    // Sized up front and never resized, so each thread can write its own element without a lock.
    std::vector<MainThreadCmdManager*> found(4, nullptr);
    std::vector<std::thread> callers;
    for (size_t i = 0; i < found.size(); ++i)
        callers.emplace_back([&found, i] { found[i] = MainThreadCmdManager::sharedDirector(); });
    for (auto& caller : callers) caller.join();
    for (MainThreadCmdManager* instance : found)
        EXPECT_EQ(instance, MainThreadCmdManager::sharedDirector());
}

}  // namespace
