// The two commands of the gateway login, sent under the initial key before the session key
// takes over: the version command 10003 and the login command 10006. Text fields are copied
// up to their size and zero-padded (a text that fills its field has no terminating zero).
// Any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class GatewayLoginCommands {
public:
    static constexpr uint32_t kVersionSize = 14;
    static constexpr uint32_t kLoginSize = 87;

    // 10003 (stUserVerifyVerCmd): timestamp, 4 reserved bytes, the protocol version at 10.
    static std::vector<uint8_t> version(uint32_t timestamp, uint32_t protocolVersion);

    struct Login {
        uint64_t accountId = 0;  // from the login server; 0 for login kind 0
        uint8_t loginKind = 0;   // 0 installation identifier, 1 platform account
        uint32_t sessionId = 0;
        std::string account;   // 48 bytes at 19
        std::string password;  // 16 bytes at 67
        uint32_t zone = 0;
    };
    // 10006 (stIphoneLoginUserCmd).
    static std::vector<uint8_t> login(uint32_t timestamp, const Login& login);
};
