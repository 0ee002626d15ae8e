#include "net/flservercommands.h"

#include <arpa/inet.h>

#include <cstring>

#include "engine/base/log.h"
#include "net/cmdreader.h"
#include "net/cmdwriter.h"

std::vector<uint8_t> FlServerCommands::version(uint32_t protocolVersion) {
    return CmdWriter(kVersionSize).u8(0, kCmd).u8(1, kVersion).u32(10, protocolVersion).take();
}

std::vector<uint8_t> FlServerCommands::uuidLogin(const std::string& account,
                                                 const std::string& password, uint16_t loginType,
                                                 uint16_t zone) {
    return CmdWriter(kUuidLoginSize)
        .u8(0, kCmd)
        .u8(1, kUuidLogin)
        .text(6, 48, account)
        .text(54, 33, password)
        .u16(87, loginType)
        .u16(89, zone)
        .u8(163, 2)
        .take();
}

std::vector<uint8_t> FlServerCommands::userLogin(const std::string& accountId,
                                                 const std::string& password, uint16_t loginType,
                                                 uint16_t zone, const std::string& token) {
    return CmdWriter(kUserLoginSize)
        .u8(0, kCmd)
        .u8(1, kUserLogin)
        .text(6, 128, accountId)
        .text(134, 33, password)
        .u16(167, loginType)
        .u16(169, zone)
        .text(257, 513, token)
        .take();
}

namespace {

// Four decimal numbers of 0 to 255 joined by dots, nothing else: the only address form the
// socket connects to.
bool isDottedDecimal(const std::string& text) {
    in_addr parsed;
    return !text.empty() && text.size() <= 15 && inet_pton(AF_INET, text.c_str(), &parsed) == 1;
}

}  // namespace

FlServerReply FlServerReply::parse(const void* cmd, uint32_t size) {
    FlServerReply reply;
    Qar::CmdReader reader(cmd, size);
    if (!reader.has(0, 2)) return reply;
    reply.cmd = reader.u8(0);
    reply.param = reader.u8(1);
    if (reply.cmd != FlServerCommands::kCmd) return reply;

    if (reply.param == FlServerCommands::kFailure) {
        reply.kind = Kind::Failure;
        reply.reason = reader.u8(kReasonAt);
        if (!reader.ok()) {
            engine::log("FlServerReply: failure reply of %u bytes has no reason; reason 0", size);
            reply.reason = 0;
        }
        return reply;
    }
    if (reply.param != FlServerCommands::kSuccess) return reply;

    // A success reply that cannot be used is a failed login (reason 0), never a half-read
    // gateway: the session key's place is the reply's own byte and may point anywhere.
    reply.kind = Kind::Failure;
    reply.accountId = reader.u64(kAccountIdAt);
    reply.sessionId = reader.u32(kSessionIdAt);
    reply.gatewayIp = reader.text(kGatewayAt, kGatewaySize);
    reply.gatewayPort = reader.u16(kPortAt);
    uint8_t keyPosition = reader.u8(kKeyPositionAt);
    if (!reader.ok()) {
        engine::log("FlServerReply: success reply of %u bytes is shorter than its layout", size);
        return reply;
    }
    uint32_t keyAt = kKeyAreaAt + keyPosition;
    if (!reader.has(keyAt, 8)) {
        engine::log("FlServerReply: session key at %u lies outside the reply of %u bytes", keyAt,
                    size);
        return reply;
    }
    if (!isDottedDecimal(reply.gatewayIp)) {
        engine::log("FlServerReply: the gateway address is not dotted decimal");
        return reply;
    }
    for (uint32_t i = 0; i < 8; ++i) reply.sessionKey[i] = reader.u8(keyAt + i);
    reply.kind = Kind::Success;
    return reply;
}
