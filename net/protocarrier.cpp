#include "net/protocarrier.h"

#include <string>

#include "engine/base/log.h"
#include "net/cmdreader.h"
#include "net/cmdwriter.h"
#include "net/nullcmd.h"

using Cmd::stProtoMessage;

bool ProtoCarrier::receive(Qar::ProtoDispatcherBase<Qar::NullType>& messages, const void* cmd,
                           uint32_t size) {
    Qar::CmdReader reader(cmd, size);
    if (!reader.require(stProtoMessage::kBodyAt)) return false;
    const std::string name = reader.text(stProtoMessage::kNameAt, stProtoMessage::kNameSize);
    const uint8_t* body;
    uint32_t length;
    if (!reader.body(stProtoMessage::kSizeAt, Qar::CmdReader::Length32, body, length)) return false;
    return messages.dispatch(name, body, length, nullptr);
}

bool ProtoCarrier::build(const google::protobuf::Message& message, std::vector<uint8_t>& cmd) {
    cmd.clear();
    const std::string name = message.GetTypeName();
    // Checked before anything is written, so that a carrier never goes out with a body that
    // disagrees with its length.
    if (!message.IsInitialized()) {
        engine::log("send_protomsg: %s is missing %s; not sent", name.c_str(),
                    message.InitializationErrorString().c_str());
        return false;
    }
    const size_t bodySize = message.ByteSizeLong();
    if (bodySize > stProtoMessage::kMaxBodySize) {
        engine::log(
            "send_protomsg: %s serializes to %zu bytes, more than the %u a command "
            "carries; not sent",
            name.c_str(), bodySize, stProtoMessage::kMaxBodySize);
        return false;
    }
    std::vector<uint8_t> bytes = CmdWriter(uint32_t(stProtoMessage::kBodyAt + bodySize))
                                     .u16(stProtoMessage::kIdAt, stProtoMessage::ID)
                                     .text(stProtoMessage::kNameAt, stProtoMessage::kNameSize, name)
                                     .u32(stProtoMessage::kSizeAt, uint32_t(bodySize))
                                     .take();
    if (!message.SerializeToArray(bytes.data() + stProtoMessage::kBodyAt, int(bodySize))) {
        engine::log("send_protomsg: %s failed to serialize; not sent", name.c_str());
        return false;
    }
    cmd.swap(bytes);
    return true;
}
