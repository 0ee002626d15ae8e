/*
 * Starts and removes one-shot timers through an id that the caller keeps.
 */
#include "screens/common/oncetimer.h"

namespace oncetimer {

void restart(uint64_t& id, engine::Ref* target, int ticks, nak2000::SEL_TimerHandler handler) {
    // This also zeroes the id, so the early return below never leaves the id of a removed timer.
    stop(id);
    nak2000::NAK_Timer* timer = nak2000::NAK_Timer::createTimer(ticks, 1);
    if (!timer) return;
    id = timer->getTimerID();
    timer->setOnTimerCompleteHandle(target, handler);
    timer->start();
}

void stop(uint64_t& id) {
    nak2000::NAK_Timer::removeTimerByID(id);
    id = 0;
}

}  // namespace oncetimer
