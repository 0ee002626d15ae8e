// The single driver of the widget library's timers: once per engine frame it runs one
// update at normal speed and ceil(speed factor) updates when the game is sped up; each update
// advances every started, unpaused timer by one tick. It also pauses and removes timers by
// type. Created by initTimer and never destroyed. Game thread only.
#pragma once

#include <cstdint>

#include "engine/base/ref.h"

namespace nak2000 {

class NAK_TimerManager : public engine::Ref {
public:
    // The first call creates the manager with `frameRate` ticks a second and schedules its
    // per-frame step on the director's scheduler; later calls do nothing.
    static void initTimer(int frameRate);
    // The manager, or null before initTimer.
    static NAK_TimerManager* getInstance();
    // The manager's rate; 60 without a manager or when its rate is below 1.
    static int getSystemFrameRate();
    // With a manager and a factor above 0: the speed factor and the engine's time scale.
    static void setSpeedTimes(float factor);
    // The same test; the speed factor alone.
    static void setLogicSpeedTimes(float factor);
    static float getSpeedTimes();
    // With a manager: pauses or resumes every registered timer of the type and records the
    // type's flag for timers created later. Without one: nothing.
    static void setPause(int type, bool paused);
    // Records the type's flag only.
    static void setTimerPause(int type, bool paused);
    static bool isTimerPause(int type);
    static void removeTimers(int type);
    static void removeAllTimer();
    // Updates run so far; 0 without a manager.
    static uint64_t getGlobleTick();
    // One function run at the end of every update, after every timer has fired (the battle
    // frees there the units that left during the update); null removes it. Upper layers
    // install it; a new one replaces the old.
    static void setUpdateEndHandler(void (*handler)());

    const char* getClassName() const override { return "NAK_TimerManager"; }
    // One tick for every timer.
    void update();
    // The per-frame step (a scheduler selector).
    void onTimer(float dt);
    // Schedules onTimer on the director's scheduler, every frame, never paused.
    void startTimer();

private:
    explicit NAK_TimerManager(int frameRate) : systemFrameRate_(frameRate) {}

    uint64_t globalTick_ = 0;
    int systemFrameRate_;
    float speedFactor_ = 1.0f;
};

}  // namespace nak2000
