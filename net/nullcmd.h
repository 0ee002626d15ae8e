// The header of every fixed-layout command on the game connections, and the carrier command
// 10001 that holds one protobuf message. Both are packed little-endian layouts: they name the
// fields and their offsets; received bytes are read through Qar::CmdReader, never through
// these fields, because a received command may be shorter than its layout.
#pragma once

#include <cstdint>

#include "net/cmdid.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the command layouts are the wire's little-endian order");

namespace Cmd {

struct __attribute__((packed)) NullCmd {
    static constexpr uint32_t kIdAt = 0;
    static constexpr uint32_t kTimestampAt = 2;
    static constexpr uint32_t kSize = 6;

    // On the login-server connection, and for the server-time commands, read as two bytes:
    // byte 0 the command, byte 1 its parameter.
    uint16_t id;
    // The sender's server-clock seconds, written when the connection sends the command.
    uint32_t timestamp;
};

// Command 10001: one protobuf message, found on receipt by its full type name.
struct __attribute__((packed)) stProtoMessage : NullCmd {
    static constexpr uint16_t ID = Id::stProtoMessage;
    static constexpr uint32_t kNameAt = 6;
    static constexpr uint32_t kNameSize = 32;
    static constexpr uint32_t kZeroAt = 38;
    static constexpr uint32_t kSizeAt = 39;
    static constexpr uint32_t kBodyAt = 43;
    // The largest command the connection sends, and so the largest body a carrier holds.
    static constexpr uint32_t kMaxCmdSize = 65531;
    static constexpr uint32_t kMaxBodySize = kMaxCmdSize - kBodyAt;

    // Package name, a dot, message name; zero-padded, not terminated at exactly 32 characters.
    char name[kNameSize];
    uint8_t zero;
    // Length of the serialized message that follows the layout.
    uint32_t size;
};

static_assert(sizeof(NullCmd) == NullCmd::kSize, "the header is 6 packed bytes");
static_assert(sizeof(stProtoMessage) == stProtoMessage::kBodyAt, "the carrier's body is at 43");

}  // namespace Cmd
