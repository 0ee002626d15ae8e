// The count-down text of a timed thing: the seconds left until its end, written as
// GameTime::getTimeCountDownString writes them ("%02u:%02u:%02u", all the hours). A time at
// or past the end shows zero, never the wrapped-around count of an unsigned subtraction.
#pragma once

#include <cstdint>
#include <string>

namespace countdown {

// end − now, or 0 once now has reached the end.
uint64_t secondsLeft(int64_t end, int64_t now);
// The text of secondsLeft.
std::string text(int64_t end, int64_t now);

}  // namespace countdown
