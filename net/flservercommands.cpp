/*
 * Builds the three client commands for the login server and turns its reply bytes into an
 * FlServerReply. The builders fill fixed layouts through their setters and hand back the finished
 * bytes. The parser reads the head first, then the layout that the parameter selects, and reports
 * Success only after the key's place and the gateway address have passed their checks.
 */
#include "net/flservercommands.h"

#include <arpa/inet.h>

#include <cstring>

#include "engine/base/log.h"
#include "net/cmdreader.h"
#include "net/layouts.h"

// Tie the layouts to the sizes published in the header, so a change to one without the other stops
// the build.
static_assert(Req::FlVersion::kSize == FlServerCommands::kVersionSize);
static_assert(Req::FlUuidLogin::kSize == FlServerCommands::kUuidLoginSize);
static_assert(Req::FlUserLogin::kSize == FlServerCommands::kUserLoginSize);

std::vector<uint8_t> FlServerCommands::version(uint32_t protocolVersion) {
    return Req::FlVersion().set_version(protocolVersion).take();
}

std::vector<uint8_t> FlServerCommands::uuidLogin(const std::string& account,
                                                 const std::string& password, uint16_t loginType,
                                                 uint16_t zone) {
    return Req::FlUuidLogin()
        .set_account(account)
        .set_password(password)
        .set_type(loginType)
        .set_zone(zone)
        .take();
}

std::vector<uint8_t> FlServerCommands::userLogin(const std::string& accountId,
                                                 const std::string& password, uint16_t loginType,
                                                 uint16_t zone, const std::string& token) {
    return Req::FlUserLogin()
        .set_account(accountId)
        .set_password(password)
        .set_type(loginType)
        .set_zone(zone)
        .set_token(token)
        .take();
}

namespace {

// Four decimal numbers of 0 to 255 joined by dots, nothing else: the only address form the
// socket connects to.
bool isDottedDecimal(const std::string& text) {
    in_addr parsed;
    // 15 is the length of the longest form, 255.255.255.255. inet_pton returns 1 only for a valid
    // address, so a host name is refused.
    return !text.empty() && text.size() <= 15 && inet_pton(AF_INET, text.c_str(), &parsed) == 1;
}

}  // namespace

// The key position byte at offset 94 is the last of the fixed layout, which makes it 95 bytes
// long.
static_assert(Ret::FlLoginSuccess::kFixedSize == FlServerReply::kKeyPositionAt + 1);

FlServerReply FlServerReply::parse(const void* cmd, uint32_t size) {
    FlServerReply reply;
    Ret::FlReply head;
    // A reply too short for its head stays Ignored, with cmd and param 0.
    if (size < Ret::FlReply::kFixedSize || !head.read(cmd, size)) return reply;
    reply.cmd = head.command;
    reply.param = head.parameter;
    if (reply.cmd != FlServerCommands::kCmd) return reply;

    if (reply.param == FlServerCommands::kFailure) {
        // Set before the reason is read, so a reply without one still counts as a failed login.
        reply.kind = Kind::Failure;
        Ret::FlLoginFailure failure;
        if (!failure.read(cmd, size)) {
            engine::log("FlServerReply: failure reply of %u bytes has no reason; reason 0", size);
            return reply;
        }
        reply.reason = failure.reason;
        return reply;
    }
    if (reply.param != FlServerCommands::kSuccess) return reply;

    // A success reply that cannot be used is a failed login (reason 0), never a half-read
    // gateway: the session key's place is the reply's own byte and may point anywhere.
    reply.kind = Kind::Failure;
    Ret::FlLoginSuccess success;
    if (!success.read(cmd, size)) {
        engine::log("FlServerReply: success reply of %u bytes is shorter than its layout", size);
        return reply;
    }
    // Filled before the remaining checks, so a Failure can carry these values too; callers must go
    // by `kind` first.
    reply.accountId = success.account;
    reply.sessionId = success.session;
    reply.gatewayIp = success.gateway;
    reply.gatewayPort = success.port;
    // The key's place is given by the reply itself, so it is read outside the fixed layout.
    Qar::CmdReader reader(cmd, size);
    // A position byte of 0 puts the key at bytes 36 to 43; 255 puts it at 291 to 298, which needs
    // a reply of at least 299 bytes.
    const uint32_t keyAt = kKeyAreaAt + success.keyposition;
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
    // Reached only when each check above has passed; the earlier returns leave Failure with reason
    // 0.
    reply.kind = Kind::Success;
    return reply;
}
