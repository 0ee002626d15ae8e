/*
 * Formats each message into a fixed buffer and writes it to standard error as one tagged line,
 * unless the shared switch is off.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace engine {

namespace {
std::atomic<bool> gEnabled{true};
}  // namespace

void setLogEnabled(bool enabled) {
    gEnabled.store(enabled, std::memory_order_relaxed);
}

void log(const char* format, ...) {
    if (!gEnabled.load(std::memory_order_relaxed)) return;
    char message[4096];
    va_list args;
    va_start(args, format);
    // vsnprintf never overruns the buffer: a message longer than 4095 characters is cut there.
    vsnprintf(message, sizeof message, format, args);
    va_end(args);
    std::string line = std::string("kesra: ") + message + "\n";
    // The finished line goes out in a single call, so lines of different threads do not mix.
    fputs(line.c_str(), stderr);
}

}  // namespace engine
