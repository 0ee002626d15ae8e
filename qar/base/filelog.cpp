#include "qar/base/filelog.h"

#include "qar/base/trace.h"

namespace Qar {

FileLog::FileLog(const std::string& path) {
    if (!_stream.open(path, "wt+")) TRACE("[FileLog]无法打开文件 %s", path.c_str());
}

bool FileLog::Write(const std::string& text) {
    if (_stream.getStatus() != Stream::Open) return false;
    std::string line = text + "\r\n";
    bool whole = _stream.write(line.data(), uint32_t(line.size())) == line.size();
    _stream.flush();
    return whole;
}

}  // namespace Qar
