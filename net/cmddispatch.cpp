/*
 * Decides what becomes of one received command by its first two bytes. They are read as a command
 * and parameter pair for the server-time check, and as one 16-bit id for the callback lookup and
 * the log name. The functions keep no state; serverTime must come first, since dispatch does not
 * treat clock commands specially.
 */
#include "net/cmddispatch.h"

#include "engine/base/log.h"
#include "net/cmdreader.h"
#include "net/nullcmd.h"
#include "net/traffichooks.h"
#include "qar/base/trace.h"

namespace {

constexpr uint32_t kCommandTimeLimitMs = 50;
constexpr uint8_t kServerTimeCmd = 2;
constexpr uint8_t kServerTimeSet = 1;
constexpr uint8_t kServerTimeIgnored = 2;

}  // namespace

// These read the first bytes of any received command, before its layout is known (which id,
// whether it is the server clock's), so they read them by hand rather than through a Ret::
// layout of net/layouts.def.

bool CmdDispatch::serverTime(GameTime& clock, const void* cmd, uint32_t size, int& result) {
    Qar::CmdReader reader(cmd, size);
    if (!reader.has(0, 2) || reader.u8(0) != kServerTimeCmd) return false;
    const uint8_t param = reader.u8(1);
    if (param == kServerTimeIgnored) {
        result = 1;
        return true;
    }
    // A pair such as 2/3 is not a clock command: it goes on to dispatch, and `result` stays
    // unwritten.
    if (param != kServerTimeSet) return false;
    if (!clock.setGameTime(cmd, size)) {
        result = 0;
        return true;
    }
    // Reached only when the clock took the time, so a command that is too short gets no answer.
    clock.confirm();
    result = 1;
    return true;
}

std::string CmdDispatch::name(const void* cmd, uint32_t size) {
    Qar::CmdReader reader(cmd, size);
    if (!reader.has(0, 2)) return Cmd::getCmdName(0);
    const uint16_t id = reader.u16(0);
    using Cmd::stProtoMessage;
    // A carrier too short to hold its name field falls through to the table name of its own id.
    if (id == stProtoMessage::ID && reader.has(stProtoMessage::kNameAt, stProtoMessage::kNameSize))
        return reader.text(stProtoMessage::kNameAt, stProtoMessage::kNameSize);
    return Cmd::getCmdName(id);
}

int CmdDispatch::dispatch(const Qar::DispatcherBase<Qar::NullType>& commands, const void* cmd,
                          uint32_t size) {
    Qar::CmdReader reader(cmd, size);
    if (!reader.require(2)) return 0;
    const uint16_t id = reader.u16(0);
    const unsigned byCmd = reader.u8(0);
    const unsigned byParam = reader.u8(1);
    const std::string label = name(cmd, size);
    bool handled = false;
    {
        // The block ends the timer right after the callback, which keeps the traffic hook and the
        // log calls out of the measured time.
        Qar::CommandTime timer(id, label, kCommandTimeLimitMs);
        if (Qar::MessageCallback<Qar::NullType>* callback = commands.find(id))
            handled = callback->exec(nullptr, static_cast<const Cmd::NullCmd*>(cmd), size);
    }
    TrafficHooks::get().commandDispatched(id);
    if (handled) {
        engine::log("end msgParese: : server message: %u,%s cmd:%d,para:%d", id, label.c_str(),
                    byCmd, byParam);
        return 1;
    }
    engine::log("can not find msgParese: : server message: %u,%s cmd:%d,para:%d", id, label.c_str(),
                byCmd, byParam);
    return 0;
}
