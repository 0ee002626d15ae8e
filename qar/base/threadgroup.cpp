#include "qar/base/threadgroup.h"

#include <vector>

#include "qar/base/trace.h"

namespace Qar {

ThreadGroup::ThreadGroup(bool joinable) : joinable_(joinable) {}

ThreadGroup::~ThreadGroup() {
    stopAll();
}

bool ThreadGroup::start(const std::string& name, Thread::Operation operation) {
    std::lock_guard<std::mutex> lock(threadsMutex_);
    if (threads_.count(name) != 0) return false;
    auto* thread = new Thread(name, joinable_);
    threads_[name] = thread;
    if (!thread->start(this, std::move(operation))) {
        threads_.erase(name);
        delete thread;
        TRACE("[ThreadGroup::start] thread \"%s\" not started", name.c_str());
        return false;
    }
    return true;
}

bool ThreadGroup::stop(const std::string& name) {
    Thread* thread = nullptr;
    {
        std::lock_guard<std::mutex> lock(threadsMutex_);
        auto found = threads_.find(name);
        if (found == threads_.end()) return false;
        thread = found->second;
        threads_.erase(found);
        thread->stop();
    }
    if (thread == Thread::current()) {
        // Stopped from inside its own turn, it cannot join itself; the group still waits for
        // its loop to end before it goes.
        thread->detachSelf();
    } else if (joinable_) {
        thread->join();
        delete thread;
    }
    return true;
}

void ThreadGroup::stopAll() {
    Thread* self = Thread::current();
    if (self && self->group_ == this) releaseCurrent(self);

    std::vector<Thread*> joining;
    {
        std::lock_guard<std::mutex> lock(threadsMutex_);
        for (auto& entry : threads_) {
            entry.second->stop();
            if (entry.second->joinable()) joining.push_back(entry.second);
        }
        threads_.clear();
    }
    for (Thread* thread : joining) {
        thread->join();
        delete thread;
    }

    std::unique_lock<std::mutex> lock(runningMutex_);
    runningCondition_.wait(lock, [this] { return running_ == 0; });
}

Thread* ThreadGroup::getThread(const std::string& name) const {
    std::lock_guard<std::mutex> lock(threadsMutex_);
    auto found = threads_.find(name);
    return found == threads_.end() ? nullptr : found->second;
}

void ThreadGroup::threadStarting() {
    std::lock_guard<std::mutex> lock(runningMutex_);
    ++running_;
}

void ThreadGroup::threadEnded(Thread* entryToDrop) {
    if (entryToDrop) {
        // A thread about to free itself, perhaps stopped by someone else than the group: its
        // entry goes before the object does.
        std::lock_guard<std::mutex> lock(threadsMutex_);
        auto found = threads_.find(entryToDrop->name());
        if (found != threads_.end() && found->second == entryToDrop) threads_.erase(found);
    }
    // The ending thread's last touch of the group: once running_ is 0 the group may go.
    std::lock_guard<std::mutex> lock(runningMutex_);
    --running_;
    runningCondition_.notify_all();
}

void ThreadGroup::releaseCurrent(Thread* thread) {
    thread->stop();
    thread->detachSelf();
    thread->group_ = nullptr;
    threadEnded(thread);
}

}  // namespace Qar
