// The calling thread's CPU time, for the benchmarks that draw on software GL: a frame's wall
// time there follows the machine's load (the renderer's threads share the cores with everything
// else), while the game thread's own CPU time measures what the game does for the frame.
#pragma once

#include <time.h>

namespace benchcpu {

// Seconds of CPU the calling thread has used.
inline double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace benchcpu
