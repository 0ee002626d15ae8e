// The count-down text: hours (all of them, past 23), minutes and seconds with two digits
// each, and zero once the end is reached or passed, however far.
#include "screens/common/countdowntext.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct CountDownCase {
    int64_t end;
    int64_t now;
    uint64_t left;
    const char* text;
};

TEST(CountDownText, SecondsLeftAndTheirText) {
    const CountDownCase cases[] = {
        {1000, 999, 1, "00:00:01"},
        {1000 + 59, 1000, 59, "00:00:59"},
        {1000 + 3600 + 120 + 5, 1000, 3725, "01:02:05"},
        // Two days and one hour: 49 hours, not a day count.
        {2 * 86400 + 3600, 0, 176400, "49:00:00"},
        {1000, 1000, 0, "00:00:00"},
        // Past the end: zero, not the wrapped-around count of an unsigned subtraction.
        {1000, 1001, 0, "00:00:00"},
        {0, 0xFFFFFFFFLL, 0, "00:00:00"},
        // Server stamps are 32-bit; an end near the top of their range still counts down.
        {0xFFFFFFFFLL, 0xFFFFFFFFLL - 61, 61, "00:01:01"},
    };
    for (const CountDownCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "end " << c.end << ", now " << c.now);
        EXPECT_EQ(countdown::secondsLeft(c.end, c.now), c.left);
        EXPECT_EQ(countdown::text(c.end, c.now), c.text);
    }
}

}  // namespace
