// The close-combat head count of the heads-up display: the heroes still standing on each side,
// own first, as "own /enemies". Game thread only.
#pragma once

#include <cstddef>
#include <string>

// A side's heroes left: its line-up size less its dead, never below 0 (a line-up that shrank
// after deaths were counted must not wrap round to a huge number).
int headCountLeft(size_t lineUpSize, int deadCount);
// "%d /%d" of both sides' heroes left.
std::string headCountText(size_t ownLineUpSize, int ownDeadCount, size_t enemyLineUpSize,
                          int enemyDeadCount);
