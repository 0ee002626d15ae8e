// A named framework thread that loops: one call of its operation, a 1 ms sleep, and again,
// until stop() is asked. The operation is a callable the owner gives (an owner derived from
// ThreadGroup passes, through the group, a call of one of its member operations) or, without
// one, the virtual run(). Every signal is blocked in the thread.
//
// A joinable thread is joined by its owner: join() blocks until the loop has ended, and the
// destructor stops and joins a thread that still runs. A class that overrides run() must
// stop and join in its own destructor, before its members go. A thread that is not joinable
// runs detached and destroys its own object once its loop has ended, so such an object is
// created with `new` and never touched after its stop() by anyone but its group.
//
// start(), join() and destruction belong to the owner's thread; stop() and the flag reads may
// be called from any thread.
#pragma once

#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

#include "qar/base/noncopyable.h"

namespace Qar {

class ThreadGroup;

class Thread : private Noncopyable {
public:
    // What the loop calls each turn. An owner derived from ThreadGroup passes a call of its
    // own member operation, [this] { turn(); }, so that the operation runs on the owner as
    // its own class whatever the place of the group among the owner's bases.
    using Operation = std::function<void()>;

    explicit Thread(std::string name, bool joinable = true);
    // Stops and joins a joinable thread that still runs (never from inside its own loop).
    virtual ~Thread();

    // Starts the loop over operation(), or over run() when it is empty; `group`, when given,
    // is told when the loop ends. True at once when the thread is already alive; false, with a
    // log line, when the operating system cannot create the thread. Blocks until the new
    // thread is alive.
    bool start(ThreadGroup* group, Operation operation);
    // The operation looped when no operation was given; does nothing here.
    virtual void run();
    // Asks the loop to end after its current turn; does not wait.
    void stop();
    // For a joinable thread that was started: blocks until its loop has ended. Does nothing
    // for a detached thread, and refuses (log line) to join the calling thread itself.
    void join();

    bool joinable() const { return joinable_; }
    bool alive() const;
    bool final() const { return final_; }
    const std::string& name() const { return name_; }

    // The entry of every framework thread; `argument` is the start record made by start().
    static void* thread_func(void* argument);

private:
    friend class ThreadGroup;

    // The framework thread the caller runs on, or null on any other thread.
    static Thread* current();
    // Called on this thread, inside its turn, by a group that stops it: nobody can join it
    // now, so it runs on detached and its object destroys itself when the loop ends.
    void detachSelf();

    const std::string name_;
    // Changes only on the thread itself, when its group releases it from inside its turn.
    std::atomic<bool> joinable_;
    std::atomic<bool> final_{false};  // the stop request
    mutable std::mutex mutex_;
    std::condition_variable condition_;  // signals changes of alive_ and started_
    bool alive_ = false;                 // guarded by mutex_
    bool started_ = false;  // guarded by mutex_: the thread of the latest start() has begun
    // Owner's thread only (start, join, destructor); empty when no joinable thread runs.
    pthread_t handle_{};
    bool hasHandle_ = false;
    // The group told when the loop ends. Written by start() before the thread exists and
    // afterwards only on the thread itself.
    ThreadGroup* group_ = nullptr;
};

}  // namespace Qar
