/*
 * Turns offsets into a received command into values, checking each field against size_ before
 * data_ is touched. Integer reads meet in little, and message builds on body. A miss ends in
 * failed, which clears ok_ and logs once. Later integer and text reads that fit still return their
 * bytes, so values count only while ok() holds.
 */
#include "net/cmdreader.h"

#include <google/protobuf/message_lite.h>

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/base/log.h"
#include "net/cmdid.h"

namespace Qar {

CmdReader::CmdReader(const void* cmd, uint32_t size)
    : data_(static_cast<const uint8_t*>(cmd)), size_(cmd == nullptr ? 0 : size) {}

bool CmdReader::has(uint32_t at, uint32_t n) const {
    // Written so that no sum can wrap.
    return at <= size_ && n <= size_ - at;
}

bool CmdReader::fits(uint32_t at, uint32_t n, const char* what) {
    if (has(at, n)) return true;
    failed("%s at %u (%u bytes) runs past the end", what, at, n);
    return false;
}

void CmdReader::failed(const char* format, ...) {
    // Only the first failure is told: the reads after it fail because of it.
    if (!ok_) return;
    ok_ = false;
    char what[256];
    va_list args;
    va_start(args, format);
    vsnprintf(what, sizeof what, format, args);
    va_end(args);
    if (size_ >= 2) {
        // The id is the first two bytes, low byte first: 34 12 in hex is 0x1234.
        const uint16_t id = uint16_t(data_[0] | data_[1] << 8);
        engine::log("received command %u (%s, %u bytes): %s; refused", id, Cmd::getCmdName(id),
                    size_, what);
    } else {
        engine::log("received command of %u bytes: %s; refused", size_, what);
    }
}

bool CmdReader::require(uint32_t n) {
    if (n <= size_) return true;
    failed("shorter than its %u-byte layout", n);
    return false;
}

uint64_t CmdReader::little(uint32_t at, uint32_t n, const char* what) {
    if (!fits(at, n, what)) return 0;
    uint64_t value = 0;
    // Starts at the highest byte and shifts down to the lowest, so the result does not depend on
    // the machine's byte order.
    for (uint32_t i = n; i-- > 0;) value = value << 8 | data_[at + i];
    return value;
}

uint8_t CmdReader::u8(uint32_t at) {
    return uint8_t(little(at, 1, "u8"));
}

int8_t CmdReader::i8(uint32_t at) {
    return int8_t(little(at, 1, "i8"));
}

uint16_t CmdReader::u16(uint32_t at) {
    return uint16_t(little(at, 2, "u16"));
}

uint32_t CmdReader::u32(uint32_t at) {
    return uint32_t(little(at, 4, "u32"));
}

uint64_t CmdReader::u64(uint32_t at) {
    return little(at, 8, "u64");
}

std::string CmdReader::text(uint32_t at, uint32_t fieldSize) {
    if (!fits(at, fieldSize, "text field")) return {};
    const char* field = reinterpret_cast<const char*>(data_ + at);
    return std::string(field, strnlen(field, fieldSize));
}

std::string CmdReader::textToEnd(uint32_t at) {
    // Asking for one byte refuses at == size_ and keeps the subtraction below from wrapping.
    if (!fits(at, 1, "text")) return {};
    return text(at, size_ - at);
}

bool CmdReader::body(uint32_t lengthAt, LengthField width, const uint8_t*& bytes,
                     uint32_t& length) {
    bytes = nullptr;
    length = 0;
    const uint32_t n = uint32_t(little(lengthAt, width, "body length"));
    // Tests ok_ and not n, because 0 is also a valid length. It refuses the body after any earlier
    // failure too.
    if (!ok_) return false;
    const uint32_t bodyAt = lengthAt + width;
    if (!fits(bodyAt, n, "body")) return false;
    bytes = data_ + bodyAt;
    length = n;
    return true;
}

bool CmdReader::message(uint32_t lengthAt, LengthField width,
                        google::protobuf::MessageLite& message) {
    const uint8_t* bytes;
    uint32_t length;
    if (!body(lengthAt, width, bytes, length)) return false;
    // ParseFromArray takes an int, so a larger length must be refused before the cast.
    if (length > INT_MAX || !message.ParseFromArray(bytes, int(length))) {
        failed("the %s at %u (%u bytes) does not parse", message.GetTypeName().c_str(),
               lengthAt + width, length);
        return false;
    }
    return true;
}

}  // namespace Qar
