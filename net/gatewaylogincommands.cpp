#include "net/gatewaylogincommands.h"

#include "net/cmdid.h"
#include "net/cmdwriter.h"
#include "net/nullcmd.h"

std::vector<uint8_t> GatewayLoginCommands::version(uint32_t timestamp, uint32_t protocolVersion) {
    return CmdWriter(kVersionSize)
        .u16(Cmd::NullCmd::kIdAt, Cmd::Id::stUserVerifyVerCmd)
        .u32(Cmd::NullCmd::kTimestampAt, timestamp)
        .u32(10, protocolVersion)
        .take();
}

std::vector<uint8_t> GatewayLoginCommands::login(uint32_t timestamp, const Login& login) {
    return CmdWriter(kLoginSize)
        .u16(Cmd::NullCmd::kIdAt, Cmd::Id::stIphoneLoginUserCmd)
        .u32(Cmd::NullCmd::kTimestampAt, timestamp)
        .u64(6, login.accountId)
        .u8(14, login.loginKind)
        .u32(15, login.sessionId)
        .text(19, 48, login.account)
        .text(67, 16, login.password)
        .u32(83, login.zone)
        .take();
}
