/*
 * Appends lines to a file, flushing each one, and checks the size after each write. Opening a
 * file, by constructor or setName, adds a begin line. logMsg and checkSize call each other: the
 * emptied file gets a continue line through logMsg, and the recursion stops there because the file
 * is now small.
 */
#include "qar/base/log.h"

#include <cstdio>
#include <ctime>

namespace Qar {

namespace {
constexpr const char* kBeginLine = "------[Begin Log]------";
constexpr const char* kContinueLine = "------[Clean and Continue log]------";
}  // namespace

log::log(const std::string& name) {
    openAppending(name);
    logMsg(kBeginLine, LogInfo);
}

void log::openAppending(const std::string& name) {
    if (_file.is_open()) _file.close();
    // Clears error flags left by an earlier failed open or write.
    _file.clear();
    _file.open(name, std::ios::out | std::ios::app);
    _fileName = name;
}

void log::setName(const std::string& name) {
    if (name == _fileName) return;
    openAppending(name);
    // Checked before the begin line is written, so that emptying an oversized file cannot remove
    // that line.
    checkSize();
    logMsg(kBeginLine, LogInfo);
}

void log::logMsg(const std::string& text, LogMessageLevel level) {
    if (level < _logDetail || !_file.is_open()) {
        printf("Log: %s\n", text.c_str());
        fflush(stdout);
        return;
    }
    if (_timestamps) {
        time_t now = time(nullptr);
        tm local{};
        localtime_r(&now, &local);
        char prefix[16];
        snprintf(prefix, sizeof prefix, "%02d:%02d:%02d: ", local.tm_hour, local.tm_min,
                 local.tm_sec);
        _file << prefix;
    }
    _file << text << '\n';
    _file.flush();
    checkSize();
}

void log::checkSize() {
    if (!_file.is_open()) return;
    // A file just opened for appending may report position 0 until something is written, so the
    // end is sought first.
    _file.seekp(0, std::ios::end);
    std::streamoff length = _file.tellp();
    // Exactly 1048576 bytes is kept; one more empties the file, including the line just written.
    if (length <= kMaxSize) return;
    _file.close();
    _file.clear();
    _file.open(_fileName, std::ios::out | std::ios::trunc);
    logMsg(kContinueLine, LogInfo);
}

}  // namespace Qar
