#include "qar/base/systemutil.h"

#include <sys/stat.h>
#include <zlib.h>

#include "qar/base/trace.h"

namespace Qar {

namespace {
// The source path named in the zlib wrappers' fatal lines.
constexpr const char* kUtilSource = "Classes/qar/base/systemutil";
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

}  // namespace Qar
