/*
 * Passes a command's bytes to the installed sender or, without one, to the connection singleton.
 */
#include "manager/player/gatewaysender.h"

#include "net/cmdhandler.h"

namespace {
CmdSender* gInstalled = nullptr;
}

CmdSender& GatewaySender::get() {
    if (gInstalled != nullptr) return *gInstalled;
    return *CmdHandler::getInstance();
}

void GatewaySender::install(CmdSender* sender) {
    gInstalled = sender;
}

int GatewaySender::send(const CmdWriter& command) {
    const auto& bytes = command.bytes();
    return get().sendcmd(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

int GatewaySender::sendWithoutReply(const CmdWriter& command) {
    // One lookup serves both calls, so the count is lowered on the sender that sent, even if
    // another is installed in between.
    CmdSender& sender = get();
    const auto& bytes = command.bytes();
    const int sent = sender.sendcmd(bytes.data(), static_cast<uint32_t>(bytes.size()));
    sender.reduceCmdCount();
    return sent;
}
