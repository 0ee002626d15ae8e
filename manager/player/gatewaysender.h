// The way the managers send their fixed-layout gateway requests: through the connection
// (CmdHandler, created on first use) unless another sender is installed (tests). Game thread
// only.
#pragma once

#include <cstdint>

#include "net/cmdsender.h"
#include "net/cmdwriter.h"

class GatewaySender {
public:
    // The installed sender, else the connection.
    static CmdSender& get();
    // Not owned; null puts the connection back.
    static void install(CmdSender* sender);

    // Sends the laid-out command: 1 when handed to the socket (see CmdHandler::sendcmd).
    static int send(const CmdWriter& command);
    // Sends a command that gets no reply: the awaited-reply count is taken back.
    static int sendWithoutReply(const CmdWriter& command);
};
