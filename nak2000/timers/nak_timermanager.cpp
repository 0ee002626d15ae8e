/*
 * Drives the registered timers from the engine's scheduler. Each frame onTimer runs one or more
 * updates, depending on the speed factor, and each update gives every started, unpaused timer one
 * tick and then calls the end handler. The manager is created once by initTimer; until then no
 * timer advances, though timers can be created and pause flags set with setTimerPause.
 */
#include "nak2000/timers/nak_timermanager.h"

#include <map>

#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "nak2000/timers/nak_timer.h"

namespace nak2000 {

namespace {

// Returns a reference so that initTimer can fill the slot; null until then.
NAK_TimerManager*& instance() {
    static NAK_TimerManager* manager = nullptr;
    return manager;
}

// A function returning a reference to a function pointer, so the setter can assign through it.
void (*&updateEndHandler())() {
    static void (*handler)() = nullptr;
    return handler;
}

// Timer type to paused flag; types not listed are not paused. Exists before the manager.
std::map<int, bool>& pausedTypes() {
    static std::map<int, bool> types;
    return types;
}

constexpr int kDefaultFrameRate = 60;

}  // namespace

void NAK_TimerManager::initTimer(int frameRate) {
    // A later call changes nothing, its frame rate included.
    if (instance()) return;
    instance() = new NAK_TimerManager(frameRate);
    instance()->startTimer();
}

NAK_TimerManager* NAK_TimerManager::getInstance() {
    return instance();
}

void NAK_TimerManager::startTimer() {
    // An interval shorter than any frame fires exactly once per frame.
    engine::Director::getInstance()->getScheduler()->schedule(
        this, static_cast<engine::SelSchedule>(&NAK_TimerManager::onTimer), 0.0001f, false);
}

// A timer copies this rate when constructed, so one made before initTimer keeps 60, which is 1000
// / 60 = 16 ms a tick.
int NAK_TimerManager::getSystemFrameRate() {
    NAK_TimerManager* manager = instance();
    if (!manager || manager->systemFrameRate_ < 1) return kDefaultFrameRate;
    return manager->systemFrameRate_;
}

void NAK_TimerManager::setSpeedTimes(float factor) {
    NAK_TimerManager* manager = instance();
    // Written as a negation so that NaN is refused along with 0 and negative factors.
    if (!manager || !(factor > 0)) return;
    manager->speedFactor_ = factor;
    engine::Director::getInstance()->getScheduler()->setTimeScale(factor);
}

// Changes only how many updates the timers get per frame; the scheduler's time scale stays as it
// is.
void NAK_TimerManager::setLogicSpeedTimes(float factor) {
    NAK_TimerManager* manager = instance();
    if (!manager || !(factor > 0)) return;
    manager->speedFactor_ = factor;
}

float NAK_TimerManager::getSpeedTimes() {
    NAK_TimerManager* manager = instance();
    return manager ? manager->speedFactor_ : 1.0f;
}

// Marks the existing timers and also the table, which NAK_Timer reads for timers created later.
// Before initTimer it does nothing.
void NAK_TimerManager::setPause(int type, bool paused) {
    if (!instance()) return;
    for (NAK_Timer* timer : NAK_Timer::getTimerList()) {
        if (timer->getType() == type) timer->setPause(paused);
    }
    pausedTypes()[type] = paused;
}

// Touches the table alone: existing timers keep their state. Works before initTimer.
void NAK_TimerManager::setTimerPause(int type, bool paused) {
    pausedTypes()[type] = paused;
}

bool NAK_TimerManager::isTimerPause(int type) {
    auto found = pausedTypes().find(type);
    return found != pausedTypes().end() && found->second;
}

void NAK_TimerManager::removeTimers(int type) {
    // Ids first: each removal may destroy its timer.
    std::vector<uint64_t> ids;
    for (NAK_Timer* timer : NAK_Timer::getTimerList()) {
        if (timer->getType() == type) ids.push_back(timer->getTimerID());
    }
    for (uint64_t id : ids) NAK_Timer::removeTimerByID(id);
}

void NAK_TimerManager::removeAllTimer() {
    std::vector<uint64_t> ids;
    for (NAK_Timer* timer : NAK_Timer::getTimerList()) ids.push_back(timer->getTimerID());
    for (uint64_t id : ids) NAK_Timer::removeTimerByID(id);
}

// Counts updates, not frames: at speed 3 it rises by three a frame.
uint64_t NAK_TimerManager::getGlobleTick() {
    NAK_TimerManager* manager = instance();
    return manager ? manager->globalTick_ : 0;
}

void NAK_TimerManager::onTimer(float) {
    if (systemFrameRate_ == 0 || !(speedFactor_ > 0)) return;
    update();
    // The factor is rounded up to whole updates, with at least one: 0.5 gives 1, 2 gives 2 and 2.5
    // gives 3. It is read again on each turn, so a handler that changes the speed affects the
    // current frame.
    for (int done = 1; static_cast<float>(done) < speedFactor_; ++done) update();
}

void NAK_TimerManager::update() {
    ++globalTick_;
    // Ids, not pointers, tell whether a timer is still registered: a timer removed earlier in
    // this pass may be gone, and a timer made meanwhile may sit at its address.
    std::vector<uint64_t> ids;
    for (NAK_Timer* timer : NAK_Timer::getTimerList()) ids.push_back(timer->getTimerID());
    // Timers created during the pass are not in the list and first run in the next update. The
    // flags are read at each timer's turn, so a handler can still stop or pause a later one.
    for (uint64_t id : ids) {
        NAK_Timer* timer = NAK_Timer::getTimerByID(id);
        if (timer && timer->isStarting() && !timer->isPause()) timer->run();
    }
    // Runs once per update, after the timers, so several times a frame at higher speeds.
    if (updateEndHandler()) updateEndHandler()();
}

// There is one slot: a new handler replaces the old, and null clears it.
void NAK_TimerManager::setUpdateEndHandler(void (*handler)()) {
    updateEndHandler() = handler;
}

}  // namespace nak2000
