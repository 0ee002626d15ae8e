// The login server's reply parser: any bytes, of any size, are read only inside the reply, and a
// reply taken as a success always names a usable gateway and a session key that lay inside it.
#include <arpa/inet.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "net/flservercommands.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact copy, so that a read past the reply's end is a read past the allocation.
    std::vector<uint8_t> reply(data, data + size);
    const FlServerReply parsed = FlServerReply::parse(reply.empty() ? nullptr : reply.data(),
                                                      static_cast<uint32_t>(reply.size()));
    if (parsed.kind == FlServerReply::Kind::Success) {
        in_addr address;
        if (parsed.gatewayIp.size() > 15 ||
            inet_pton(AF_INET, parsed.gatewayIp.c_str(), &address) != 1)
            abort();
        if (size < FlServerReply::kKeyPositionAt + 1 ||
            FlServerReply::kKeyAreaAt + reply[FlServerReply::kKeyPositionAt] + 8 > size)
            abort();
    }
    if (parsed.kind == FlServerReply::Kind::Failure && (parsed.reason < 0 || parsed.reason > 255))
        abort();
    return 0;
}
