// A widget timer that fires once: `ticks` widget-timer ticks after it starts it calls the
// completion handler on the target with its id (the handler removes it, as the screens' delayed
// steps do). Starting again first removes the timer the id names, so a screen keeps at most one.
// The target must remove the timer before it goes (its destructor: `stop(id)`). Game thread only.
#pragma once

#include <cstdint>

#include "nak2000/timers/nak_timer.h"

namespace oncetimer {

// Removes the timer `id` names (when registered), starts a new one and keeps its id in `id`
// (0 when no timer could be made).
void restart(uint64_t& id, engine::Ref* target, int ticks, nak2000::SEL_TimerHandler handler);
// Removes the timer `id` names, when registered, and clears the id.
void stop(uint64_t& id);

}  // namespace oncetimer
