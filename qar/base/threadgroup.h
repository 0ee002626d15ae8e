// Starts and stops named framework threads on behalf of an owner object: the owner derives
// from ThreadGroup and passes a call of one of its member operations, [this] { turn(); }, as
// the operation a thread loops on.
//
// The group owns its thread objects. In a joinable group stop() joins the thread and frees its
// object; in a group that is not joinable stop() only asks the thread to end, and the thread
// frees its own object after its current turn. Either way no turn runs once stopAll() or the
// destructor has returned. An owner whose thread operations use its own members calls
// stopAll() first thing in its destructor, because the group's destructor runs only after
// those members are gone.
//
// All operations may be called from any thread, including the group's own threads: a thread
// stopped from inside its own turn finishes that turn and ends by itself, and stopAll() or the
// destructor called from inside a turn waits for every thread but the caller.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

#include "qar/base/noncopyable.h"
#include "qar/base/thread.h"

namespace Qar {

class ThreadGroup : private Noncopyable {
public:
    explicit ThreadGroup(bool joinable = false);
    // Stops every thread and waits until each loop has ended.
    virtual ~ThreadGroup();

    // Starts a thread named `name` looping over operation(). False when the group
    // already has a thread of that name, or (log line, nothing kept) when the operating
    // system cannot create the thread. Blocks until the new thread is alive.
    bool start(const std::string& name, Thread::Operation operation);
    // Asks the named thread to stop; in a joinable group also blocks until it has ended. False
    // when the group has no thread of that name.
    bool stop(const std::string& name);
    // Stops every thread of the group and blocks until every loop, including those of
    // threads already stopped, has ended.
    void stopAll();
    // The named thread, or null. Valid until the thread is stopped.
    Thread* getThread(const std::string& name) const;

    bool joinable() const { return joinable_; }

private:
    friend class Thread;

    // Calls from Thread: a loop of this group is about to start, or has ended (or never
    // started). `entryToDrop`, when given, is a thread that frees itself next.
    void threadStarting();
    void threadEnded(Thread* entryToDrop);
    // The calling thread, one of this group's, is inside its turn and ends the group: the
    // group stops waiting for it, and it no longer tells the group when its loop ends.
    void releaseCurrent(Thread* thread);

    const bool joinable_;

    mutable std::mutex threadsMutex_;
    std::map<std::string, Thread*> threads_;  // guarded by threadsMutex_

    std::mutex runningMutex_;
    std::condition_variable runningCondition_;  // signals changes of running_
    int running_ = 0;  // guarded by runningMutex_: loops of this group that have not ended
};

}  // namespace Qar
