// Base of the callbacks that the message dispatcher holds, one per protobuf message type.
#pragma once

#include <google/protobuf/message.h>

#include "qar/base/noncopyable.h"

namespace Qar {

template <class Context>
class ProtobufCallback : private Noncopyable {
public:
    virtual ~ProtobufCallback() = default;
    // Handles one parsed message; the message lives only for the call.
    virtual void exec(Context* context, const google::protobuf::Message* message) = 0;
};

}  // namespace Qar
