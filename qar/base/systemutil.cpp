#include "qar/base/systemutil.h"

#include <dirent.h>
#include <sys/stat.h>
#include <zlib.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "qar/base/trace.h"

namespace Qar {

namespace {
// The source path named in the zlib wrappers' fatal lines.
constexpr const char* kUtilSource = "Classes/qar/base/systemutil";

// The length of the UTF-8 character whose lead byte is `lead`: 1 for ASCII, a stray
// continuation byte or an invalid lead byte, else what the lead byte announces.
size_t utf8SequenceLength(unsigned char lead) {
    if (lead < 0xC2) return 1;  // ASCII, continuation bytes, overlong leads C0 and C1
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    if (lead < 0xF5) return 4;
    return 1;
}

// The character starting at `at`, cut short at `end`.
size_t utf8CharLength(const std::string& text, size_t at, size_t end) {
    size_t length = utf8SequenceLength(static_cast<unsigned char>(text[at]));
    return length < end - at ? length : end - at;
}

// getChIndexByWidth of the text from `from` on, as an index into the whole text.
size_t indexByWidth(const std::string& text, size_t from, int width, int fontSize) {
    const long half = fontSize / 2;
    long total = 0;
    for (size_t at = from; at < text.size();) {
        bool ascii = static_cast<unsigned char>(text[at]) < 0x80;
        total += ascii ? half : fontSize;
        if (total > width) return at;
        at += utf8CharLength(text, at, text.size());
    }
    return text.size();
}
}  // namespace

uint32_t SystemUtil::GeneratorCRC32(const void* data, uint32_t count) {
    if (count == 0 || data == nullptr) return 0;
    return static_cast<uint32_t>(crc32(0L, static_cast<const Bytef*>(data), count));
}

bool SystemUtil::zlibUncompress(const void* source, uint32_t sourceSize, void* dest,
                                uint32_t& destSize) {
    uLongf produced = destSize;
    int rc = uncompress(static_cast<Bytef*>(dest), &produced, static_cast<const Bytef*>(source),
                        sourceSize);
    if (rc != Z_OK) {
        AssertFatal("(%s)zlibUncompress 失败", kUtilSource);
        destSize = 0;
        return false;
    }
    destSize = static_cast<uint32_t>(produced);
    return true;
}

bool SystemUtil::zlibCompress(const void* source, uint32_t size, std::vector<uint8_t>& out) {
    // The historical bound, widened to zlib's own where that is larger, so that
    // incompressible input never fails for want of room.
    uLongf capacity = static_cast<uLongf>(size) * 120 / 100 + 12;
    if (compressBound(size) > capacity) capacity = compressBound(size);
    out.resize(capacity);
    int rc = compress(out.data(), &capacity, static_cast<const Bytef*>(source), size);
    if (rc == Z_BUF_ERROR) {
        AssertFatal("(%s)Z_BUF_ERROR.", kUtilSource);
        out.clear();
        return false;
    }
    if (rc == Z_MEM_ERROR) {
        AssertFatal("(%s)Z_MEM_ERROR.", kUtilSource);
        out.clear();
        return false;
    }
    if (rc != Z_OK) {
        AssertFatal("(%s)zlibCompress %d", kUtilSource, rc);
        out.clear();
        return false;
    }
    out.resize(capacity);
    return true;
}

std::string SystemUtil::replaceSlash(const std::string& path) {
    std::string out = path;
    for (char& c : out)
        if (c == '/') c = '\\';
    return out;
}

void SystemUtil::replace_all(std::string& text, const std::string& searched,
                             const std::string& replacement) {
    if (searched.empty()) return;
    std::string::size_type at = 0;
    while ((at = text.find(searched, at)) != std::string::npos) {
        text.replace(at, searched.size(), replacement);
        at += replacement.size();
    }
}

std::string SystemUtil::getShortName(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void SystemUtil::makeDir(const std::string& path) {
    for (std::string::size_type at = path.find('/', 1); at != std::string::npos;
         at = path.find('/', at + 1)) {
        // A folder that exists already, or cannot be made, is left to the caller's open.
        mkdir(path.substr(0, at).c_str(), 0775);
    }
}

void SystemUtil::FindFiles(const std::string& folder, std::vector<FileSimpleInfo>& list,
                           bool recursive) {
    list.clear();
    InnerFindFiles(folder, list, recursive);
}

void SystemUtil::InnerFindFiles(const std::string& folder, std::vector<FileSimpleInfo>& list,
                                bool recursive) {
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        std::string path = folder + "/" + entry->d_name;
        struct stat info;
        bool examined = stat(path.c_str(), &info) == 0;
        if (examined && S_ISDIR(info.st_mode)) {
            // A link to a folder is not entered, so that a link cycle cannot recurse forever.
            struct stat own;
            if (recursive && lstat(path.c_str(), &own) == 0 && S_ISDIR(own.st_mode))
                InnerFindFiles(path, list, recursive);
            continue;
        }
        FileSimpleInfo found;
        found.path = path;
        found.name = entry->d_name;
        if (examined) found.size = info.st_size > 0xFFFFFFFF ? 0xFFFFFFFFu : uint32_t(info.st_size);
        list.push_back(std::move(found));
    }
    closedir(dir);
}

uint32_t SystemUtil::GetCurrentUseMemory() {
    return 0;
}

uint32_t SystemUtil::GetAvailableMemory() {
    return 0;
}

std::string SystemUtil::getFormatTime(uint32_t seconds) {
    char text[32];
    snprintf(text, sizeof text, "%.2d:%.2d", int(seconds % 3600 / 60), int(seconds % 60));
    return text;
}

std::string SystemUtil::getFormatTimeHMS(uint32_t seconds) {
    char text[40];
    snprintf(text, sizeof text, "%.2d:%.2d:%.2d", int(seconds / 3600), int(seconds % 3600 / 60),
             int(seconds % 60));
    return text;
}

std::string SystemUtil::getLocalTime(uint32_t timestamp) {
    time_t when = static_cast<time_t>(timestamp);
    tm local{};
    localtime_r(&when, &local);
    char text[64];
    snprintf(text, sizeof text, "[%.2d月%.2d日 %.2d:%.2d:%.2d]", local.tm_mon + 1, local.tm_mday,
             local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

size_t SystemUtil::getChIndexByWidth(const std::string& text, int width, int fontSize) {
    return indexByWidth(text, 0, width, fontSize);
}

int SystemUtil::getStringLine(const std::string& text, int width, int fontSize) {
    int lines = 0;
    for (size_t at = 0; at < text.size(); ++lines) {
        size_t cut = indexByWidth(text, at, width, fontSize);
        at = cut > at ? cut : at + utf8CharLength(text, at, text.size());
    }
    return lines;
}

void SystemUtil::getCharVecForCN(const std::string& text, std::vector<std::string>& list) {
    const size_t end = strnlen(text.c_str(), text.size());
    for (size_t at = 0; at < end;) {
        size_t length = utf8CharLength(text, at, end);
        list.push_back(text.substr(at, length));
        at += length;
    }
}

}  // namespace Qar

const char* formatString(const char* format, ...) {
    // One buffer per thread: the game thread sees the historical shared-buffer behaviour,
    // and a call from another thread cannot overwrite the game thread's result.
    thread_local char buffer[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

void* qar_memcpy(void* dest, const void* source, size_t count) {
    if (count == 0) return dest;
    return memcpy(dest, source, count);
}
