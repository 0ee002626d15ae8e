// Lays out one outgoing fixed-layout command: a zero-filled block of the command's size with
// little-endian fields and zero-padded text fields written at their offsets. A field that
// would not fit the block is not written, and logged: the layouts are constants, so that is
// a fault of the caller. Any thread, one writer per command.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace google::protobuf {
class Message;
}

class CmdWriter {
public:
    // The largest command the connection sends, header included.
    static constexpr uint32_t kMaxCommandSize = 65531;

    explicit CmdWriter(uint32_t size) : bytes_(size, 0) {}

    CmdWriter& u8(uint32_t at, uint8_t value) { return little(at, value, 1); }
    CmdWriter& u16(uint32_t at, uint16_t value) { return little(at, value, 2); }
    CmdWriter& u32(uint32_t at, uint32_t value) { return little(at, value, 4); }
    CmdWriter& u64(uint32_t at, uint64_t value) { return little(at, value, 8); }
    // The text's bytes, at most `fieldSize` of them; the rest of the field stays zero.
    CmdWriter& text(uint32_t at, uint32_t fieldSize, const std::string& value);
    // Appends the serialized message after the block and writes its length (2 or 4 bytes,
    // `lengthWidth`) at `lengthAt`. False, with a log line naming the message and nothing
    // changed, when the command would grow past kMaxCommandSize or the length field does not
    // fit the block.
    bool message(uint32_t lengthAt, uint32_t lengthWidth, const google::protobuf::Message& value);
    // Room after the block for a list of `count` elements of `width` bytes, zero-filled, and how
    // many of them that is: at most `limit` (what the list's count field holds); the rest is
    // dropped with a log line. The caller writes the count and the elements.
    uint32_t list(uint64_t count, uint64_t limit, uint32_t width);

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t> take() { return std::move(bytes_); }

private:
    bool fits(uint32_t at, uint32_t n) const;
    CmdWriter& little(uint32_t at, uint64_t value, uint32_t n);

    std::vector<uint8_t> bytes_;
};
