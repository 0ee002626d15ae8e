// The receiving side of a connection as the game thread sees it: a ring of 1024 received
// commands, and the operation that handles one of them, which the connection object supplies.
#pragma once

#include <cstdint>

#include "net/msgqueue.h"

class MessageQueue {
public:
    virtual ~MessageQueue() = default;

    // Handles one received command on the game thread; the bytes are valid during the call.
    virtual int cmd_msg_parse(const uint8_t* cmd, uint32_t size) = 0;

protected:
    // Filled by the receive thread, emptied by the game thread.
    Qar::MsgQueue<1024> queue_;
};
