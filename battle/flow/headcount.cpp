/*
 * Turns line-up sizes and death counts into the heroes left on each side and prints both numbers
 * for the display.
 */
#include "battle/flow/headcount.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

int headCountLeft(size_t lineUpSize, int deadCount) {
    // Subtracted in 64 bits: 3 heroes with 5 dead give -2, clamped to 0.
    const int64_t left = static_cast<int64_t>(std::min<size_t>(lineUpSize, INT32_MAX)) -
                         static_cast<int64_t>(deadCount);
    return static_cast<int>(std::clamp<int64_t>(left, 0, INT32_MAX));
}

std::string headCountText(size_t ownLineUpSize, int ownDeadCount, size_t enemyLineUpSize,
                          int enemyDeadCount) {
    char text[32];
    std::snprintf(text, sizeof text, "%d /%d", headCountLeft(ownLineUpSize, ownDeadCount),
                  headCountLeft(enemyLineUpSize, enemyDeadCount));
    return text;
}
