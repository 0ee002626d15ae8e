// The framework's rotating log file: lines at or above the detail level go to the file with
// a time prefix, and past 1 MiB the file is emptied and goes on. Without a file, or below
// the level, a line goes to standard output as "Log: <text>". One thread only.
#pragma once

#include <fstream>
#include <string>

#include "qar/base/singleton.h"

namespace Qar {

enum LogMessageLevel { LogDebug = 1, LogInfo = 2, LogError = 3 };

class log : public Singleton<log> {
public:
    static constexpr std::streamoff kMaxSize = 1048576;

    log() = default;
    // Opens `name` for appending and writes the begin line.
    explicit log(const std::string& name);
    ~log() override = default;

    // Switches to another file (appending) and writes the begin line; the current name does
    // nothing.
    void setName(const std::string& name);
    void setLogDetail(LogMessageLevel level) { _logDetail = level; }
    void setTimestamps(bool on) { _timestamps = on; }
    void logMsg(const std::string& text, LogMessageLevel level = LogInfo);
    // Empties the file once it is larger than kMaxSize.
    void checkSize();

private:
    void openAppending(const std::string& name);

    std::ofstream _file;
    LogMessageLevel _logDetail = LogInfo;
    std::string _fileName;
    bool _timestamps = true;
};

}  // namespace Qar
