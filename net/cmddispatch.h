// The game-thread steps that every received gateway command goes through after the
// connection's own checks: the server-time commands, and the lookup of the command's callback
// by id with its timing and its log line. The connection's cmd_msg_parse calls them.
#pragma once

#include <cstdint>
#include <string>

#include "net/dispatcherbase.h"
#include "net/gametime.h"
#include "net/nulltype.h"

class CmdDispatch {
public:
    // The server-time commands (bytes 0 and 1: 2 and 1, or 2 and 2). False for any other
    // command, which goes on to dispatch. For 2/1 the clock takes the server's time and
    // answers it (result 1); 2/2 is ignored (result 1); a 2/1 too short to hold the time is
    // logged and dropped (result 0).
    static bool serverTime(GameTime& clock, const void* cmd, uint32_t size, int& result);

    // Runs the callback registered for the command's id, timed (a run over 50 ms is
    // reported), and logs "end msgParese: ..." when it returned true (result 1) or "can not
    // find msgParese: ..." when there is none or it returned false (result 0). A command
    // shorter than its 2-byte id is logged and dropped (result 0).
    static int dispatch(const Qar::DispatcherBase<Qar::NullType>& commands, const void* cmd,
                        uint32_t size);

    // The command's name in log lines: the table name of its id, for the carrier the type
    // name it carries, "no found message." outside the gateway's ids.
    static std::string name(const void* cmd, uint32_t size);
};
