// A frame-counted timer of the widget library: it advances one tick per update of the timer
// manager (NAK_TimerManager), counts milliseconds of timer time in integers (16 ms a tick at 60
// ticks a second), fires its handler once per elapsed interval and, with a repeat count,
// completes and removes itself after the last firing. Every live timer is listed in one
// process-wide registry under a 64-bit id that is never reused. Game thread only: the
// registry, the id counter and the pause table have no locks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace nak2000 {

// A handler: a member operation of the timer's target, given the timer's id.
using SEL_TimerHandler = void (engine::Ref::*)(uint64_t timerID);

class NAK_Timer : public engine::Ref {
public:
    enum Type { kGeneralTimer = 1, kBattleTimer = 2, kBulletTimer = 3 };

    // A registered, stopped timer of type 1, 2 or 3, paused when its type is paused. Not
    // autoreleased: the registry holds the creation reference until removeTimerByID.
    static NAK_Timer* createTimer(int interval, int repeatCount);
    static NAK_Timer* createBattleTimer(int interval, int repeatCount);
    static NAK_Timer* createBulletTimer(int interval, int repeatCount);

    // Whether a timer of that id is registered (never for id 0).
    static bool checkTimer(uint64_t timerID);
    // The registered timer of that id, or null.
    static NAK_Timer* getTimerByID(uint64_t timerID);
    // Takes the timer out of the registry at once and gives up the registry's reference;
    // the object lives on while someone else holds it. An id not registered changes nothing.
    static void removeTimerByID(uint64_t timerID);
    // A copy of the registry, in creation order.
    static std::vector<NAK_Timer*> getTimerList();

    ~NAK_Timer() override;
    const char* getClassName() const override { return "NAK_Timer"; }

    // Start and stop only set the started flag; a stopped timer keeps its count and time.
    void start() { started_ = true; }
    void stop() { started_ = false; }
    bool isStarting() const { return started_; }
    void setPause(bool paused) { paused_ = paused; }
    bool isPause() const { return paused_; }

    // Both handlers share one target (not retained); the last call's target wins.
    void setOnTimerHandle(engine::Ref* target, SEL_TimerHandler handler);
    void setOnTimerCompleteHandle(engine::Ref* target, SEL_TimerHandler handler);

    // The rate the interval is counted in (ticks per second); 0 or less is ignored.
    void setFrameRate(int frameRate);
    int getFrameRate() const { return frameRate_; }
    int getInterval() const { return interval_; }
    int getRepeatCount() const { return repeatCount_; }
    int getFireCount() const { return fireCount_; }
    int getType() const { return type_; }
    uint64_t getTimerID() const { return timerID_; }
    // The number of runs the timer has had.
    int getTick() const { return tick_; }

    void setParam(void* param) { param_ = param; }
    void* getParam() const { return param_; }
    void setIntParam(int value) { intParam_ = value; }
    int getIntParam() const { return intParam_; }
    void setDWORDParam(uint32_t value) { dwordParam_ = value; }
    uint32_t getDWORDParam() const { return dwordParam_; }
    void setQWORDParam(uint64_t value) { qwordParam_ = value; }
    uint64_t getQWORDParam() const { return qwordParam_; }
    void setStringParam(const std::string& value) { stringParam_ = value; }
    const std::string& getStringParam() const { return stringParam_; }

    // One tick, called by the manager for a started, unpaused, registered timer.
    void run();
    // One firing: the handler, then completion when the repeat count is reached.
    void doTask();
    void excuteOnTimer();
    void excuteOnTimerComplete();

    bool isRegistered() const { return registered_; }

private:
    NAK_Timer(int interval, int repeatCount, int type);
    static NAK_Timer* make(int interval, int repeatCount, int type);
    void unregister();

    engine::Ref* target_ = nullptr;
    bool started_ = false;
    bool paused_ = false;
    void* param_ = nullptr;
    int intParam_ = 0;
    uint32_t dwordParam_ = 0;
    uint64_t qwordParam_ = 0;
    std::string stringParam_;
    int interval_;
    int repeatCount_;
    int fireCount_ = 0;
    int64_t lastFireTime_ = 0;
    int64_t elapsedTotal_ = 0;
    int type_;
    uint64_t timerID_;
    int tick_ = 0;
    int systemFrameRate_;
    int frameRate_;
    SEL_TimerHandler onTimer_ = nullptr;
    SEL_TimerHandler onComplete_ = nullptr;
    bool registered_ = true;
};

}  // namespace nak2000
