/*
 * Clamps the remaining seconds at zero before they are formatted.
 */
#include "screens/common/countdowntext.h"

#include "net/gametime.h"

namespace countdown {

uint64_t secondsLeft(int64_t end, int64_t now) {
    // An end of 100 gives 30 at now 70, and 0 at now 130.
    return end > now ? static_cast<uint64_t>(end - now) : 0;
}

std::string text(int64_t end, int64_t now) {
    return GameTime::getTimeCountDownString(secondsLeft(end, now));
}

}  // namespace countdown
