// The battle scene's timers: battle timers of the widget library whose handlers are scene
// members, recorded by id so that a stop or a second start finds them. Internal to the
// scene's source files.
#pragma once

#include <cstdint>

#include "battle/flow/battlescene.h"
#include "nak2000/timers/nak_timer.h"

namespace battlescene {

inline nak2000::SEL_TimerHandler timerHandler(void (BattleScene::*handler)(uint64_t)) {
    return static_cast<nak2000::SEL_TimerHandler>(handler);
}

// Starts a battle timer of `interval` ticks, endless (repeats 0) or for `repeats` runs, and
// records its id, unless the one recorded still runs.
inline void startBattleTimer(uint64_t& timerId, int interval, BattleScene* scene,
                             void (BattleScene::*handler)(uint64_t), int repeats = 0) {
    if (timerId != 0 && nak2000::NAK_Timer::checkTimer(timerId)) return;
    nak2000::NAK_Timer* timer = nak2000::NAK_Timer::createBattleTimer(interval, repeats);
    timer->setOnTimerHandle(scene, timerHandler(handler));
    timerId = timer->getTimerID();
    timer->start();
}

inline void removeBattleTimer(uint64_t& timerId) {
    if (timerId != 0) nak2000::NAK_Timer::removeTimerByID(timerId);
    timerId = 0;
}

}  // namespace battlescene
