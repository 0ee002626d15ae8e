// The commands of the login-server connection (command 104 with a one-byte parameter) and the
// parse of its two replies. The builders lay out exactly the bytes the login server expects;
// text fields are copied up to their size and zero-padded (a text that fills its field has no
// terminating zero, a longer one is cut). Any thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class FlServerCommands {
public:
    static constexpr uint8_t kCmd = 104;
    // Parameters of the client's commands and of the server's replies.
    static constexpr uint8_t kVersion = 120;
    static constexpr uint8_t kUuidLogin = 20;
    static constexpr uint8_t kUserLogin = 2;
    static constexpr uint8_t kSuccess = 4;
    static constexpr uint8_t kFailure = 3;

    static constexpr uint32_t kVersionSize = 14;
    static constexpr uint32_t kUuidLoginSize = 185;
    static constexpr uint32_t kUserLoginSize = 770;
    // The login type both logins send.
    static constexpr uint16_t kLoginType = 3;

    // 104/120: the client protocol version at offset 10.
    static std::vector<uint8_t> version(uint32_t protocolVersion);
    // 104/20, the login by installation identifier: the identifier (48 bytes at 6), the
    // password (33 at 54), login type (87), zone number (89), and 2 at offset 163.
    static std::vector<uint8_t> uuidLogin(const std::string& account, const std::string& password,
                                          uint16_t loginType, uint16_t zone);
    // 104/2, the login with the platform account: the account id (128 bytes at 6), the
    // password (33 at 134), login type (167), zone number (169), the token (513 at 257).
    static std::vector<uint8_t> userLogin(const std::string& accountId, const std::string& password,
                                          uint16_t loginType, uint16_t zone,
                                          const std::string& token);
};

// A reply of the login server, read through the checked command reader.
struct FlServerReply {
    enum class Kind {
        Ignored,  // not a login-server reply, or a parameter other than 4 and 3
        Success,  // 104/4 with every field inside the reply and a dotted-decimal gateway
        Failure,  // 104/3, or a 104/4 that cannot be used (then reason 0)
    };
    // The success reply's session key: 8 bytes at kKeyAreaAt plus the byte at kKeyPositionAt
    // (the other fields are Ret::FlLoginSuccess of net/layouts.def).
    static constexpr uint32_t kKeyAreaAt = 36;
    static constexpr uint32_t kKeyPositionAt = 94;

    Kind kind = Kind::Ignored;
    // Bytes 0 and 1 as received (0 when missing).
    uint8_t cmd = 0;
    uint8_t param = 0;
    // Success.
    uint64_t accountId = 0;
    uint32_t sessionId = 0;
    std::string gatewayIp;  // at most 16 characters, dotted decimal
    uint16_t gatewayPort = 0;
    std::array<uint8_t, 8> sessionKey{};
    // Failure: the reason byte; 0 for a success reply that could not be used.
    int reason = 0;

    // Never reads outside the `size` bytes; a malformed reply is logged.
    static FlServerReply parse(const void* cmd, uint32_t size);
};
