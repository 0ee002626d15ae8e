// The run counting both animation players share. Game thread only.
#pragma once

namespace nak2000 {

// After the last frame of a run was shown: the next frame is 0 again. With a loop count (0 is
// endless) the run is counted, over the player's whole life; true when the count reached the
// loop count and play ends.
inline bool finishRun(int loop, int& completedRuns, int& frameIndex) {
    frameIndex = 0;
    if (loop == 0) return false;
    ++completedRuns;
    return completedRuns >= loop;
}

}  // namespace nak2000
