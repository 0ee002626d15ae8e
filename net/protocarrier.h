// Command 10001 both ways: the received carrier checked and handed to the message dispatcher,
// and the carrier bytes built for a message the connection sends. Game thread only.
#pragma once

#include <google/protobuf/message.h>

#include <cstdint>
#include <vector>

#include "net/nulltype.h"
#include "net/protodispatcherbase.h"

class ProtoCarrier {
public:
    // The carrier's callback: the message named at offset 6 (at most 32 characters), its body
    // of the length at offset 39 parsed and dispatched. False, with a log line, when the
    // carrier is shorter than 43 bytes or its body runs past what arrived; false, quietly,
    // when the dispatcher refuses (unknown type, no callback, a body that does not parse).
    static bool receive(Qar::ProtoDispatcherBase<Qar::NullType>& messages, const void* cmd,
                        uint32_t size);

    // The carrier of `message`, timestamp 0 (the connection stamps it when sending). False,
    // with a log line and `cmd` emptied, for a message whose serialized size exceeds what a
    // command carries (65488 bytes) or that cannot be serialized (a required field unset).
    static bool build(const google::protobuf::Message& message, std::vector<uint8_t>& cmd);
};
