/*
 * Translates between carrier bytes and protobuf messages, keeping no state between calls.
 * Receiving reads the fixed layout first and then lets the dispatcher parse and run the handler;
 * building validates and measures the message before it writes any carrier.
 */
#include "net/protocarrier.h"

#include <string>

#include "engine/base/log.h"
#include "net/layouts.h"
#include "net/nullcmd.h"

using Cmd::stProtoMessage;

// Receiving uses the Ret layout and building the Req one, while the size limit comes from kBodyAt;
// a mismatch would make that limit wrong.
static_assert(Req::stProtoMessage::kSize == stProtoMessage::kBodyAt &&
                  Ret::stProtoMessage::kFixedSize == stProtoMessage::kBodyAt,
              "the carrier's layout in net/layouts.def and in net/nullcmd.h agree");

bool ProtoCarrier::receive(Qar::ProtoDispatcherBase<Qar::NullType>& messages, const void* cmd,
                           uint32_t size) {
    Ret::stProtoMessage carried;
    if (!carried.read(cmd, size)) return false;
    // The handler has finished when this returns, so `cmd` need only stay valid for the call.
    return messages.dispatch(carried.name, carried.body, carried.body_length, nullptr);
}

bool ProtoCarrier::build(const google::protobuf::Message& message, std::vector<uint8_t>& cmd) {
    // Cleared first, so that no refusal below leaves an earlier carrier's bytes behind.
    cmd.clear();
    const std::string name = message.GetTypeName();
    // Checked before anything is written, so that a carrier never goes out with a body that
    // disagrees with its length.
    if (!message.IsInitialized()) {
        engine::log("send_protomsg: %s is missing %s; not sent", name.c_str(),
                    message.InitializationErrorString().c_str());
        return false;
    }
    // A body of 65488 bytes passes, filling the command to 65531; 65489 is refused.
    const size_t bodySize = message.ByteSizeLong();
    if (bodySize > stProtoMessage::kMaxBodySize) {
        engine::log(
            "send_protomsg: %s serializes to %zu bytes, more than the %u a command "
            "carries; not sent",
            name.c_str(), bodySize, stProtoMessage::kMaxBodySize);
        return false;
    }
    Req::stProtoMessage carrier;
    carrier.set_name(name);
    if (!carrier.set_body(message)) {
        engine::log("send_protomsg: %s failed to serialize; not sent", name.c_str());
        return false;
    }
    cmd = carrier.take();
    return true;
}
