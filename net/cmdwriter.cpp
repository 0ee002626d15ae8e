/*
 * Builds a command in bytes_, which starts as the fixed block and grows when message or list
 * appends to it. Fixed fields pass through fits and little, so a misplaced one leaves the bytes as
 * they were. Offsets count from the start of the command.
 */
#include "net/cmdwriter.h"

#include <google/protobuf/message.h>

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
    // Lowest byte first: 0x1234 in two bytes is stored as 34 12.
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

bool CmdWriter::message(uint32_t lengthAt, uint32_t lengthWidth,
                        const google::protobuf::Message& value) {
    if ((lengthWidth != 2 && lengthWidth != 4) || !fits(lengthAt, lengthWidth)) return false;
    const size_t length = value.ByteSizeLong();
    // Compares with the room left, so no sum can wrap: after 65000 bytes, 531 remain and a message
    // of 600 is refused.
    if (bytes_.size() > kMaxCommandSize || length > kMaxCommandSize - bytes_.size()) {
        engine::log("CmdWriter: %s of %zu bytes does not fit after %zu bytes (%u at most in all)",
                    value.GetTypeName().c_str(), length, bytes_.size(), kMaxCommandSize);
        return false;
    }
    const size_t at = bytes_.size();
    bytes_.resize(at + length);
    if (length > 0 && !value.SerializeToArray(bytes_.data() + at, static_cast<int>(length))) {
        engine::log("CmdWriter: %s does not serialize", value.GetTypeName().c_str());
        bytes_.resize(at);
        return false;
    }
    // Written last, so a failed serialization leaves the length field untouched. The size limit is
    // below 65536, so two bytes can hold it.
    little(lengthAt, length, lengthWidth);
    return true;
}

uint32_t CmdWriter::list(uint64_t count, uint64_t limit, uint32_t width) {
    if (count > limit) {
        engine::log("CmdWriter: a list of %llu does not fit its count; the first %llu are sent",
                    static_cast<unsigned long long>(count), static_cast<unsigned long long>(limit));
        count = limit;
    }
    // The elements start at the size the command had before this call, so the caller must know
    // that offset.
    bytes_.resize(bytes_.size() + static_cast<size_t>(count) * width, 0);
    return static_cast<uint32_t>(count);
}
