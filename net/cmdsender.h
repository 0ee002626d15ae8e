// What a piece that sends a gateway request needs of the connection: its send and its count
// of replies awaited. The connection object implements it; game thread only.
#pragma once

#include <cstdint>

class CmdSender {
public:
    virtual ~CmdSender() = default;
    // Sends one command; the connection stamps bytes 2 to 5 with the server time. 1 when the
    // command was handed to the socket, 0 when it was dropped or queued for later.
    virtual int sendcmd(const void* cmd, uint32_t size) = 0;
    // Takes back the awaited-reply count raised by a send that gets no reply.
    virtual void reduceCmdCount() = 0;
};
