#include "nak2000/timers/nak_timer.h"

#include <algorithm>
#include <unordered_map>

#include "nak2000/timers/nak_timermanager.h"

namespace nak2000 {

namespace {

// Every registered timer in creation order, and the last id handed out. The registries are
// never destroyed: timers still running when the process ends (an animation's, a screen's
// delayed release) stay registered, and so reachable, to the end, and a timer destroyed
// during the static destruction never unregisters from a destroyed container.
std::vector<NAK_Timer*>& registry() {
    static auto* timers = new std::vector<NAK_Timer*>;
    return *timers;
}

// The same timers by id, for the lookups of every update.
std::unordered_map<uint64_t, NAK_Timer*>& registryByID() {
    static auto* timers = new std::unordered_map<uint64_t, NAK_Timer*>;
    return *timers;
}

uint64_t& lastTimerID() {
    static uint64_t id = 0;
    return id;
}

}  // namespace

NAK_Timer::NAK_Timer(int interval, int repeatCount, int type)
    : interval_(interval),
      repeatCount_(repeatCount),
      type_(type),
      timerID_(++lastTimerID()),
      systemFrameRate_(NAK_TimerManager::getSystemFrameRate()),
      frameRate_(systemFrameRate_) {
    registry().push_back(this);
    registryByID()[timerID_] = this;
}

NAK_Timer::~NAK_Timer() {
    unregister();
}

NAK_Timer* NAK_Timer::make(int interval, int repeatCount, int type) {
    auto* timer = new NAK_Timer(interval, repeatCount, type);
    timer->paused_ = NAK_TimerManager::isTimerPause(type);
    return timer;
}

NAK_Timer* NAK_Timer::createTimer(int interval, int repeatCount) {
    return make(interval, repeatCount, kGeneralTimer);
}

NAK_Timer* NAK_Timer::createBattleTimer(int interval, int repeatCount) {
    return make(interval, repeatCount, kBattleTimer);
}

NAK_Timer* NAK_Timer::createBulletTimer(int interval, int repeatCount) {
    return make(interval, repeatCount, kBulletTimer);
}

void NAK_Timer::unregister() {
    if (!registered_) return;
    registered_ = false;
    registryByID().erase(timerID_);
    auto& timers = registry();
    auto found = std::find(timers.begin(), timers.end(), this);
    if (found != timers.end()) timers.erase(found);
}

bool NAK_Timer::checkTimer(uint64_t timerID) {
    return getTimerByID(timerID) != nullptr;
}

NAK_Timer* NAK_Timer::getTimerByID(uint64_t timerID) {
    auto found = registryByID().find(timerID);
    return found == registryByID().end() ? nullptr : found->second;
}

void NAK_Timer::removeTimerByID(uint64_t timerID) {
    NAK_Timer* timer = getTimerByID(timerID);
    if (!timer) return;
    // Leaving the registry here, not in the destructor alone, makes the removal count at
    // once for every later check, and lets the registry's reference be given up exactly
    // once even when someone else keeps the object alive.
    timer->unregister();
    timer->release();
}

std::vector<NAK_Timer*> NAK_Timer::getTimerList() {
    return registry();
}

void NAK_Timer::setOnTimerHandle(engine::Ref* target, SEL_TimerHandler handler) {
    target_ = target;
    onTimer_ = handler;
}

void NAK_Timer::setOnTimerCompleteHandle(engine::Ref* target, SEL_TimerHandler handler) {
    target_ = target;
    onComplete_ = handler;
}

void NAK_Timer::setFrameRate(int frameRate) {
    if (frameRate > 0) frameRate_ = frameRate;
}

void NAK_Timer::run() {
    if (!registered_) return;
    if (interval_ <= 0) interval_ = 1;
    ++tick_;
    const int64_t step = systemFrameRate_ > 0 ? 1000 / systemFrameRate_ : 0;
    const int64_t period =
        frameRate_ > 0 ? (1000 / frameRate_) * static_cast<int64_t>(interval_) : 0;
    elapsedTotal_ += step;
    int64_t elapsed = 0;
    // The first run only starts the clock. It is told by the tick count, not by a last-fire
    // time of 0 alone: a step of 0 (a rate above 1000) would otherwise keep every run "first".
    // With the usual rates the two readings agree: the first firing comes on run
    // interval + 1, then one every interval runs.
    if (tick_ == 1) {
        lastFireTime_ = elapsedTotal_;
    } else {
        elapsed = elapsedTotal_ - lastFireTime_;
    }
    if (period > 0 && elapsed >= period) {
        const int64_t firings = elapsed / period;
        lastFireTime_ = elapsedTotal_ - elapsed % period;
        // Kept alive across the handlers, which may remove this timer.
        retain();
        for (int64_t i = 0; i < firings && registered_; ++i) doTask();
        release();
    }
}

void NAK_Timer::doTask() {
    if (!registered_) return;
    retain();
    ++fireCount_;
    excuteOnTimer();
    if (registered_ && repeatCount_ != 0 && fireCount_ == repeatCount_) {
        excuteOnTimerComplete();
        removeTimerByID(timerID_);
    }
    release();
}

void NAK_Timer::excuteOnTimer() {
    if (target_ && onTimer_) (target_->*onTimer_)(timerID_);
}

void NAK_Timer::excuteOnTimerComplete() {
    if (target_ && onComplete_) (target_->*onComplete_)(timerID_);
}

}  // namespace nak2000
