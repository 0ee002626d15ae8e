// The game's random-number source for percentage rolls. Game thread only.
#pragma once

class RandomUtil {
public:
    // The one object, created on first use.
    static RandomUtil* sharedDirector();
    // A number from 0 to 99 (lrand48 modulo 100).
    int getRandomValue();
};
