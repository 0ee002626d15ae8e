#include "qar/base/trace.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <ctime>

namespace Qar {

uint32_t gFrameID = 0;

namespace {
std::atomic<bool> gTraceEnabled{true};
bool traceEnabled() {
    return gTraceEnabled.load(std::memory_order_relaxed);
}
}  // namespace

void setTraceEnabled(bool enabled) {
    gTraceEnabled.store(enabled, std::memory_order_relaxed);
}

void TRACE(const char* format, ...) {
    if (!traceEnabled()) return;
    char message[512];
    va_list args;
    va_start(args, format);
    vsnprintf(message, sizeof message, format, args);
    va_end(args);

    char when[256];
    time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    strftime(when, sizeof when, "[%Y-%m-%d %H:%M:%S] ", &local);

    char line[800];
    snprintf(line, sizeof line, "TRACE:%u-%s  %s\n", gFrameID, when, message);
    fputs(line, stdout);
    fflush(stdout);
}

void AssertFatal(const char* format, ...) {
    if (!traceEnabled()) return;
    char message[512];
    va_list args;
    va_start(args, format);
    vsnprintf(message, sizeof message, format, args);
    va_end(args);

    char line[540];
    snprintf(line, sizeof line, "QAR_FATAL: %s\n", message);
    fputs(line, stdout);
    fflush(stdout);
}

CommandTime::CommandTime(uint16_t id_, std::string name_, uint32_t threshold_)
    : threshold(threshold_),
      name(std::move(name_)),
      byCmd(static_cast<uint8_t>(id_ & 0xFF)),
      byParam(static_cast<uint8_t>(id_ >> 8)),
      id(id_) {
    gettimeofday(&start, nullptr);
}

CommandTime::~CommandTime() {
    timeval end{};
    gettimeofday(&end, nullptr);
    std::string line = report(elapsedMs(start, end));
    if (!line.empty() && traceEnabled()) {
        fputs(line.c_str(), stdout);
        fflush(stdout);
    }
}

unsigned long CommandTime::elapsedMs(const timeval& s, const timeval& e) {
    long long from = static_cast<long long>(s.tv_sec) * 1000 + s.tv_usec / 1000;
    long long to = static_cast<long long>(e.tv_sec) * 1000 + e.tv_usec / 1000;
    return to > from ? static_cast<unsigned long>(to - from) : 0;
}

std::string CommandTime::report(unsigned long ms) const {
    if (ms <= threshold) return {};
    // The report's own text ends with " msec" and no newline; the newline after it ends the
    // line, so that the next line of the output does not run into it.
    char line[512];
    snprintf(line, sizeof line, "\n解析指令%d[%d,%d],%s 执行时间:%lu\n msec\n", id, byCmd, byParam,
             name.c_str(), ms);
    return line;
}

}  // namespace Qar
