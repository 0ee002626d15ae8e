#include "qar/base/thread.h"

#include <errno.h>
#include <signal.h>
#include <string.h>
#include <time.h>

#include <utility>

#include "qar/base/threadgroup.h"
#include "qar/base/trace.h"

namespace Qar {

namespace {

// What start() hands to the new thread; the thread frees it.
struct StartArgument {
    Thread* thread;
    Thread::Operation operation;
};

thread_local Thread* tCurrent = nullptr;

void sleepOneMillisecond() {
    timespec pause{0, 1000 * 1000};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}

}  // namespace

Thread::Thread(std::string name, bool joinable) : name_(std::move(name)), joinable_(joinable) {}

Thread::~Thread() {
    if (joinable_ && hasHandle_) {
        stop();
        join();
    }
}

Thread* Thread::current() {
    return tCurrent;
}

bool Thread::start(ThreadGroup* group, Operation operation) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (alive_) return true;
        started_ = false;
    }
    // The previous run of a joinable thread has ended; collect it before the next one.
    if (hasHandle_) join();

    final_ = false;
    group_ = group;
    auto* argument = new StartArgument{this, std::move(operation)};
    if (group) group->threadStarting();

    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    if (!joinable_) pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    // The new thread starts with every signal blocked, so none reaches it before its own
    // mask is in place; the caller's mask is restored at once.
    sigset_t all;
    sigset_t callerMask;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &callerMask);
    pthread_t handle;
    int result = pthread_create(&handle, &attributes, &Thread::thread_func, argument);
    pthread_sigmask(SIG_SETMASK, &callerMask, nullptr);
    pthread_attr_destroy(&attributes);
    if (result != 0) {
        delete argument;
        group_ = nullptr;
        if (group) group->threadEnded(nullptr);
        TRACE("[Thread::start] cannot create thread \"%s\": %s", name_.c_str(), strerror(result));
        return false;
    }
    if (joinable_) {
        handle_ = handle;
        hasHandle_ = true;
    }

    // Waiting for the start itself rather than for `alive` keeps this from hanging when the
    // new thread is stopped and ends before this caller wakes.
    std::unique_lock<std::mutex> lock(mutex_);
    condition_.wait(lock, [this] { return started_; });
    return true;
}

void Thread::run() {}

void Thread::stop() {
    final_ = true;
}

void Thread::join() {
    if (!joinable_ || !hasHandle_) return;
    if (tCurrent == this) {
        TRACE("[Thread::join] thread \"%s\" cannot join itself", name_.c_str());
        return;
    }
    pthread_join(handle_, nullptr);
    hasHandle_ = false;
    std::unique_lock<std::mutex> lock(mutex_);
    condition_.wait(lock, [this] { return !alive_; });
}

bool Thread::alive() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return alive_;
}

void Thread::detachSelf() {
    // The handle stays as it is: it is the owner's, and with `joinable` false nobody joins.
    if (joinable_) {
        joinable_ = false;
        pthread_detach(pthread_self());
    }
}

void* Thread::thread_func(void* argument) {
    auto* start = static_cast<StartArgument*>(argument);
    Thread* self = start->thread;
    Operation operation = std::move(start->operation);
    delete start;
    tCurrent = self;

    {
        std::lock_guard<std::mutex> lock(self->mutex_);
        self->alive_ = true;
        self->started_ = true;
        self->condition_.notify_all();
    }

    // Signals go to the game thread, never to framework threads.
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);

    if (operation) {
        while (!self->final_) {
            operation();
            sleepOneMillisecond();
        }
    } else {
        while (!self->final_) {
            self->run();
            sleepOneMillisecond();
        }
    }

    self->final_ = true;
    // Read before `alive` drops: from then on a joiner may free a joinable object.
    bool destroySelf = !self->joinable_;
    ThreadGroup* told = self->group_;
    {
        std::lock_guard<std::mutex> lock(self->mutex_);
        self->alive_ = false;
        self->condition_.notify_all();
    }
    if (told) told->threadEnded(destroySelf ? self : nullptr);
    tCurrent = nullptr;
    if (destroySelf) delete self;
    return nullptr;
}

}  // namespace Qar
