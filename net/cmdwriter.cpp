#include "net/cmdwriter.h"

#include <algorithm>
#include <cstring>

#include "engine/base/log.h"

bool CmdWriter::fits(uint32_t at, uint32_t n) const {
    if (at <= bytes_.size() && n <= bytes_.size() - at) return true;
    engine::log("CmdWriter: a field of %u bytes at %u does not fit a command of %zu bytes", n, at,
                bytes_.size());
    return false;
}

CmdWriter& CmdWriter::little(uint32_t at, uint64_t value, uint32_t n) {
    if (!fits(at, n)) return *this;
    for (uint32_t i = 0; i < n; ++i) bytes_[at + i] = uint8_t(value >> (8 * i));
    return *this;
}

CmdWriter& CmdWriter::text(uint32_t at, uint32_t fieldSize, const std::string& value) {
    if (!fits(at, fieldSize)) return *this;
    size_t n = std::min<size_t>(value.size(), fieldSize);
    std::memcpy(bytes_.data() + at, value.data(), n);
    std::fill(bytes_.begin() + at + n, bytes_.begin() + at + fieldSize, 0);
    return *this;
}
