// Lays out one outgoing fixed-layout command: a zero-filled block of the command's size with
// little-endian fields and zero-padded text fields written at their offsets. A field that
// would not fit the block is not written, and logged: the layouts are constants, so that is
// a fault of the caller. Any thread, one writer per command.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CmdWriter {
public:
    explicit CmdWriter(uint32_t size) : bytes_(size, 0) {}

    CmdWriter& u8(uint32_t at, uint8_t value) { return little(at, value, 1); }
    CmdWriter& u16(uint32_t at, uint16_t value) { return little(at, value, 2); }
    CmdWriter& u32(uint32_t at, uint32_t value) { return little(at, value, 4); }
    CmdWriter& u64(uint32_t at, uint64_t value) { return little(at, value, 8); }
    // The text's bytes, at most `fieldSize` of them; the rest of the field stays zero.
    CmdWriter& text(uint32_t at, uint32_t fieldSize, const std::string& value);

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t> take() { return std::move(bytes_); }

private:
    bool fits(uint32_t at, uint32_t n) const;
    CmdWriter& little(uint32_t at, uint64_t value, uint32_t n);

    std::vector<uint8_t> bytes_;
};
