/*
 * Rolls percentages from the C library's lrand48 sequence, shared process-wide.
 */
#include "app/randomutil.h"

#include <cstdlib>

RandomUtil* RandomUtil::sharedDirector() {
    static RandomUtil instance;
    return &instance;
}

int RandomUtil::getRandomValue() {
    return static_cast<int>(lrand48() % 100);
}
