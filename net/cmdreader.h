// The one way received command bytes are read: every field at its offset, checked against the
// size that arrived. A read that does not fit fails, logs once what and where, and makes ok()
// false for good, so a handler reads its fields and then tests ok() once before using them.
// The reader does not own the bytes; it is for one command on one thread.
#pragma once

#include <cstdint>
#include <string>

namespace google::protobuf {
class MessageLite;
}

namespace Qar {

class CmdReader {
public:
    // Width of the length that stands right before an embedded protobuf body.
    enum LengthField : uint32_t { Length16 = 2, Length32 = 4 };

    // A null command reads as one of size 0.
    CmdReader(const void* cmd, uint32_t size);

    const uint8_t* data() const { return data_; }
    uint32_t size() const { return size_; }
    // No read has failed.
    bool ok() const { return ok_; }

    // Whether `n` bytes at `at` lie inside the command; no log, no failure.
    bool has(uint32_t at, uint32_t n) const;
    // The command holds at least `n` bytes (the fixed part of its layout); fails otherwise.
    bool require(uint32_t n);

    // Little-endian fields at `at`; 0 when the field does not fit (and the read fails).
    uint8_t u8(uint32_t at);
    int8_t i8(uint32_t at);
    uint16_t u16(uint32_t at);
    uint32_t u32(uint32_t at);
    uint64_t u64(uint32_t at);

    // A text field of `fieldSize` bytes at `at`, which must lie inside the command: its bytes
    // up to the first zero, at most `fieldSize` of them (a full field has no terminator).
    std::string text(uint32_t at, uint32_t fieldSize);
    // A zero-terminated text running from `at` (inside the command) to its first zero, or to
    // the end of the command when no zero follows.
    std::string textToEnd(uint32_t at);

    // An embedded body: its length (`width` bytes at `lengthAt`) and the bytes right after
    // it, all of which must lie inside the command. Trailing bytes after the body (the
    // sender's padding) are left alone.
    bool body(uint32_t lengthAt, LengthField width, const uint8_t*& bytes, uint32_t& length);
    // The embedded body parsed into `message`; fails when it does not fit or does not parse.
    bool message(uint32_t lengthAt, LengthField width, google::protobuf::MessageLite& message);

private:
    // Checks n bytes at `at`; on a miss logs `what` and fails the reader.
    bool fits(uint32_t at, uint32_t n, const char* what);
    void failed(const char* format, ...) __attribute__((format(printf, 2, 3)));
    uint64_t little(uint32_t at, uint32_t n, const char* what);

    const uint8_t* data_;
    uint32_t size_;
    bool ok_ = true;
};

}  // namespace Qar
