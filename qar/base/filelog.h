// A plain text log file, emptied when opened, written one flushed line at a time.
#pragma once

#include <string>

#include "qar/base/filestream.h"

namespace Qar {

class FileLog {
public:
    explicit FileLog(const std::string& path);

    // Writes `text` and "\r\n"; false when the file is not open or the write falls short.
    bool Write(const std::string& text);
    void Flush() { _stream.flush(); }

private:
    FileStream _stream;
};

}  // namespace Qar
