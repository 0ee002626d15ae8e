#include "net/protocarrier.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "net/cmdreader.h"
#include "net/nullcmd.h"
#include "qar/base/bytes.h"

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
    std::vector<uint8_t> bytes(stProtoMessage::kBodyAt + bodySize, 0);
    bytes[0] = uint8_t(stProtoMessage::ID);
    bytes[1] = uint8_t(stProtoMessage::ID >> 8);
    std::copy_n(name.begin(), std::min<size_t>(name.size(), stProtoMessage::kNameSize),
                bytes.begin() + stProtoMessage::kNameAt);
    Qar::writeU32(&bytes[stProtoMessage::kSizeAt], uint32_t(bodySize));
    if (!message.SerializeToArray(bytes.data() + stProtoMessage::kBodyAt, int(bodySize))) {
        engine::log("send_protomsg: %s failed to serialize; not sent", name.c_str());
        return false;
    }
    cmd.swap(bytes);
    return true;
}
