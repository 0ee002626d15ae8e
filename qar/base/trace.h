// Diagnostic lines of the framework, written to standard output and never shown to the
// player: time-stamped trace lines, fatal-failure lines, and the timer that reports a
// received command whose handling took too long.
#pragma once

#include <sys/time.h>

#include <cstdint>
#include <string>

namespace Qar {

// The frame number printed by TRACE; the engine's main loop advances it.
extern uint32_t gFrameID;

// Turns the lines below (TRACE, AssertFatal, CommandTime's report) off (false) or on again
// (true, the start). Tools that feed the framework masses of bad input switch it off once.
void setTraceEnabled(bool enabled);

// Prints "TRACE:<frame>-[<local time>]   <message>\n" in one output call. The message is cut
// to 511 characters. Safe to call from any thread.
void TRACE(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Prints "QAR_FATAL: <message>\n" (message cut to 511 characters) and returns; the caller
// goes on with its failure result. Safe to call from any thread.
void AssertFatal(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Lives on the stack around the dispatch of one received command; when destroyed it prints
// a line if the dispatch took more than `threshold` milliseconds.
class CommandTime {
public:
    CommandTime(uint16_t id, std::string name, uint32_t threshold = 50);
    ~CommandTime();
    CommandTime(const CommandTime&) = delete;
    CommandTime& operator=(const CommandTime&) = delete;

    // Whole milliseconds between two times of day, as the report counts them.
    static unsigned long elapsedMs(const timeval& start, const timeval& end);
    // The report line for a dispatch of `ms` milliseconds, ending with a newline, or "" when
    // within the threshold.
    std::string report(unsigned long ms) const;

    timeval start{};
    uint32_t threshold;
    std::string name;
    uint8_t byCmd;
    uint8_t byParam;
    uint16_t id;
};

}  // namespace Qar
