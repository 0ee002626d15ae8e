#include "qar/base/entryname.h"

#include <cstring>

#include "qar/base/trace.h"

namespace Qar {

std::string EntryName::fromField(const char* field, size_t width) {
    const void* end = std::memchr(field, 0, width);
    size_t length = end == nullptr ? width : static_cast<const char*>(end) - field;
    return std::string(field, length);
}

bool EntryName::toField(char* field, size_t width, const std::string& text) {
    if (text.size() > width) return false;
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), text.size());
    return true;
}

bool EntryName::staysInside(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
    // A zero byte would cut the path short wherever it is handed on as C text.
    if (name.find('\0') != std::string::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t stop = name.find_first_of("/\\", start);
        if (stop == std::string::npos) stop = name.size();
        if (name.compare(start, stop - start, "..") == 0) return false;
        start = stop + 1;
    }
    return true;
}

bool EntryName::checked(const char* field, size_t width, const char* where, std::string& out) {
    std::string name = fromField(field, width);
    if (!staysInside(name)) {
        TRACE("[%s]文件名不安全,拒绝使用: \"%s\"", where, name.c_str());
        return false;
    }
    out = name;
    return true;
}

}  // namespace Qar
