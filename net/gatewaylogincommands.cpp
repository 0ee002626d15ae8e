/*
 * Each function fills a fixed-layout request through chained setters and returns its bytes as a
 * vector, keeping no state between calls.
 */
#include "net/gatewaylogincommands.h"

#include "net/layouts.h"

std::vector<uint8_t> GatewayLoginCommands::version(uint32_t timestamp, uint32_t protocolVersion) {
    // The build stops if the layout's size ever differs from the 14 bytes the header promises.
    static_assert(Req::stUserVerifyVerCmd::kSize == kVersionSize);
    return Req::stUserVerifyVerCmd().set_timestamp(timestamp).set_version(protocolVersion).take();
}

std::vector<uint8_t> GatewayLoginCommands::login(uint32_t timestamp, const Login& login) {
    static_assert(Req::stIphoneLoginUserCmd::kSize == kLoginSize);
    return Req::stIphoneLoginUserCmd()
        .set_timestamp(timestamp)
        .set_accountid(login.accountId)
        .set_kind(login.loginKind)
        .set_session(login.sessionId)
        .set_account(login.account)
        .set_password(login.password)
        .set_zone(login.zone)
        .take();
}
