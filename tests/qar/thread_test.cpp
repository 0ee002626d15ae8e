#include "qar/base/thread.h"

#include <errno.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <memory>
#include <thread>

#include "qar/base/threadgroup.h"
#include "support/latch.h"

// The test program is linked with --wrap=pthread_create, so that a test can make the
// operating system's thread creation fail once.
namespace {
std::atomic<bool> gFailNextThreadCreate{false};
}

extern "C" int __real_pthread_create(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
extern "C" int __wrap_pthread_create(pthread_t* thread, const pthread_attr_t* attributes,
                                     void* (*entry)(void*), void* argument) {
    if (gFailNextThreadCreate.exchange(false)) return EAGAIN;
    return __real_pthread_create(thread, attributes, entry, argument);
}

namespace {

using testsupport::Latch;

// An owner whose thread operation uses its own members, as the socket's threads do. A turn
// can be held until the owner's destruction has begun, to show that destruction waits for it.
class Owner : public Qar::ThreadGroup {
public:
    Owner(bool joinable, int threadsToEnter = 1) : ThreadGroup(joinable), entered(threadsToEnter) {}
    ~Owner() override {
        leave = true;
        stopAll();
        if (turnsInProgressAtStop) *turnsInProgressAtStop = inTurn;
    }

    Qar::Thread::Operation turnOperation() {
        return [this] { turn(); };
    }

    std::atomic<bool> holdTurn{false};  // keep the turn until `leave`
    std::atomic<bool> leave{false};
    std::atomic<int> inTurn{0};
    Latch entered;
    int* turnsInProgressAtStop = nullptr;

private:
    void turn() {
        ++inTurn;
        ++*turns;
        entered.countDown();
        while (holdTurn && !leave) std::this_thread::yield();
        // Leaves the turn late, so that a destruction that did not wait would be seen.
        for (int i = 0; i < 200; ++i) std::this_thread::yield();
        --inTurn;
    }

    // Freed with the owner: a turn after that is a use of freed memory.
    std::unique_ptr<std::atomic<int>> turns = std::make_unique<std::atomic<int>>(0);
};

class GroupKinds : public ::testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(Thread, GroupKinds, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "joinable" : "detached"; });

TEST_P(GroupKinds, StartRefusesADuplicateNameAndStopAnUnknownOne) {
    Owner owner(GetParam());
    ASSERT_TRUE(owner.start("a", owner.turnOperation()));
    EXPECT_FALSE(owner.start("a", owner.turnOperation()));
    Qar::Thread* a = owner.getThread("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "a");
    EXPECT_EQ(a->joinable(), GetParam());
    EXPECT_TRUE(owner.entered.wait());

    EXPECT_FALSE(owner.stop("b"));
    EXPECT_TRUE(owner.stop("a"));
    EXPECT_EQ(owner.getThread("a"), nullptr);
    EXPECT_FALSE(owner.stop("a"));
    EXPECT_TRUE(owner.start("a", owner.turnOperation())) << "a stopped name starts again";
}

TEST_P(GroupKinds, StartReportsAThreadTheSystemCouldNotCreateAndKeepsNoEntry) {
    Owner owner(GetParam());
    gFailNextThreadCreate = true;
    EXPECT_FALSE(owner.start("a", owner.turnOperation()));
    EXPECT_EQ(owner.getThread("a"), nullptr);
    EXPECT_TRUE(owner.start("a", owner.turnOperation()));
    EXPECT_TRUE(owner.entered.wait());
}

TEST_P(GroupKinds, DestroyingTheOwnerWaitsForTurnsInProgress) {
    int turnsInProgressAtStop = -1;
    auto* owner = new Owner(GetParam(), 2);
    owner->holdTurn = true;
    owner->turnsInProgressAtStop = &turnsInProgressAtStop;
    ASSERT_TRUE(owner->start("send_thread", owner->turnOperation()));
    ASSERT_TRUE(owner->start("recv_thread", owner->turnOperation()));
    ASSERT_TRUE(owner->entered.wait());
    delete owner;
    EXPECT_EQ(turnsInProgressAtStop, 0);
}

TEST(Thread, DestroyingTheOwnerWaitsForAThreadStoppedButNotYetEnded) {
    int turnsInProgressAtStop = -1;
    auto* owner = new Owner(false);
    owner->holdTurn = true;
    owner->turnsInProgressAtStop = &turnsInProgressAtStop;
    ASSERT_TRUE(owner->start("DownloadThread", owner->turnOperation()));
    ASSERT_TRUE(owner->entered.wait());
    // A detached group's stop returns at once, with the turn still running.
    EXPECT_TRUE(owner->stop("DownloadThread"));
    EXPECT_EQ(owner->inTurn, 1);
    delete owner;
    EXPECT_EQ(turnsInProgressAtStop, 0);
}

// An owner whose group is not its first base, as the preloader (a layer first) and the socket
// are: its operation runs on the owner itself, seen whole from the thread.
class FirstBase {
public:
    virtual ~FirstBase() = default;
    virtual int kind() const { return 1; }
    long padding[3] = {0, 0, 0};
};

class SecondBaseOwner : public FirstBase, public Qar::ThreadGroup {
public:
    SecondBaseOwner() : ThreadGroup(true) {}
    ~SecondBaseOwner() override { stopAll(); }
    int kind() const override { return 2; }
    void turn() {
        seen = this;
        seenKind = kind();
        entered.countDown();
    }
    std::atomic<SecondBaseOwner*> seen{nullptr};
    std::atomic<int> seenKind{0};
    Latch entered;
};

TEST(Thread, TheOperationRunsOnAnOwnerWhoseGroupIsNotItsFirstBase) {
    SecondBaseOwner owner;
    ASSERT_NE(static_cast<void*>(static_cast<Qar::ThreadGroup*>(&owner)),
              static_cast<void*>(&owner));
    ASSERT_TRUE(owner.start("DownloadThread", [&owner] { owner.turn(); }));
    ASSERT_TRUE(owner.entered.wait());
    EXPECT_EQ(owner.seen, &owner);
    EXPECT_EQ(owner.seenKind, 2);
}

// Owners whose own thread ends them from inside its turn.
class SelfEndingOwner : public Qar::ThreadGroup {
public:
    enum class Ending { stopOwnThread, destroyOwner };
    SelfEndingOwner(bool joinable, Ending ending_) : ThreadGroup(joinable), ending(ending_) {}
    ~SelfEndingOwner() override {
        stopAll();
        ended->countDown();
    }

    Qar::Thread::Operation turnOperation() {
        return [this] { turn(); };
    }

    Ending ending;
    Latch* ended = nullptr;
    Latch stoppedItself;

private:
    void turn() {
        if (ending == Ending::destroyOwner) {
            delete this;
        } else if (stop("a")) {
            stoppedItself.countDown();
        }
    }
};

TEST_P(GroupKinds, ATurnMayStopItsOwnThread) {
    Latch ended;
    {
        SelfEndingOwner owner(GetParam(), SelfEndingOwner::Ending::stopOwnThread);
        owner.ended = &ended;
        ASSERT_TRUE(owner.start("a", owner.turnOperation()));
        ASSERT_TRUE(owner.stoppedItself.wait());
        EXPECT_EQ(owner.getThread("a"), nullptr);
    }
    EXPECT_TRUE(ended.reached());
}

TEST_P(GroupKinds, ATurnMayDestroyItsOwner) {
    Latch ended;
    auto* owner = new SelfEndingOwner(GetParam(), SelfEndingOwner::Ending::destroyOwner);
    owner->ended = &ended;
    ASSERT_TRUE(owner->start("a", owner->turnOperation()));
    EXPECT_TRUE(ended.wait());
}

// A thread without a group, looping over its own run().
class MaskProbe : public Qar::Thread {
public:
    MaskProbe() : Thread("probe") {}
    ~MaskProbe() override {
        stop();
        join();
    }
    void run() override {
        if (looked.reached()) return;
        sigset_t mask;
        pthread_sigmask(SIG_BLOCK, nullptr, &mask);
        for (int signal : {SIGINT, SIGTERM, SIGPIPE, SIGHUP, SIGUSR1, SIGALRM, SIGCHLD})
            allBlocked = allBlocked && sigismember(&mask, signal) == 1;
        looked.countDown();
    }
    bool allBlocked = true;  // written before `looked` is reached, read after
    Latch looked;
};

TEST(Thread, LoopsOverRunWithEverySignalBlocked) {
    MaskProbe probe;
    ASSERT_TRUE(probe.start(nullptr, nullptr));
    EXPECT_TRUE(probe.alive());
    EXPECT_TRUE(probe.start(nullptr, nullptr)) << "an alive thread reports success at once";
    ASSERT_TRUE(probe.looked.wait());
    EXPECT_TRUE(probe.allBlocked);
    probe.stop();
    EXPECT_TRUE(probe.final());
    probe.join();
    EXPECT_FALSE(probe.alive());
    EXPECT_TRUE(probe.start(nullptr, nullptr)) << "a stopped thread starts again";
    EXPECT_FALSE(probe.final());
}

TEST(Thread, StartReportsAThreadTheSystemCouldNotCreate) {
    Qar::Thread thread("t");
    gFailNextThreadCreate = true;
    EXPECT_FALSE(thread.start(nullptr, nullptr));
    EXPECT_FALSE(thread.alive());
    EXPECT_TRUE(thread.start(nullptr, nullptr));
}

}  // namespace
