// A socket whose send and receive calls are a script, for tests that drive the socket's turns
// themselves: the socket's own threads are stopped at construction, so the test thread is the
// only one calling send_thread(), recv_thread() and, for a ClientSocket, socket_proc().
// Also a packet framer written apart from the socket's own, for building what "arrives".
#pragma once

#include <errno.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <deque>
#include <vector>

namespace testsupport {

using Bytes = std::vector<uint8_t>;

template <class Base>
class Scripted : public Base {
public:
    Scripted() { this->stop_threads(); }
    ~Scripted() override { this->stop_threads(); }

    // One entry per receive call, cut to the room the call offers (the rest stays first). An
    // empty script answers "would block", or "peer closed" once peerClosed is set.
    std::deque<Bytes> incoming;
    bool peerClosed = false;
    int recvCalls = 0;

    // Everything send accepted; a send takes at most sendLimit bytes, and fails with
    // ECONNRESET while sendFails is set.
    Bytes wire;
    int sendLimit = INT_MAX;
    bool sendFails = false;

    int recv(void* space, int n) override {
        ++recvCalls;
        if (incoming.empty()) {
            if (peerClosed) return 0;
            errno = EAGAIN;
            return -1;
        }
        Bytes& chunk = incoming.front();
        const size_t count = std::min(chunk.size(), static_cast<size_t>(n));
        std::memcpy(space, chunk.data(), count);
        if (count == chunk.size()) {
            incoming.pop_front();
        } else {
            chunk.erase(chunk.begin(), chunk.begin() + static_cast<long>(count));
        }
        return static_cast<int>(count);
    }

    int send(const void* bytes, int n) override {
        if (sendFails) {
            errno = ECONNRESET;
            return -1;
        }
        const int count = std::min(n, sendLimit);
        const auto* from = static_cast<const uint8_t*>(bytes);
        wire.insert(wire.end(), from, from + count);
        return count;
    }
};

inline void putLE32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

inline uint32_t getLE32(const uint8_t* at) {
    return uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24;
}

// One packet as the wire carries it: header (body length, bit 30 for a zlib body), body, and
// `pad` bytes of `padByte` counted in the length.
inline Bytes framePacket(const Bytes& command, bool compressed = false, uint32_t pad = 0,
                         uint8_t padByte = 0xEE) {
    Bytes body = command;
    if (compressed) {
        uLongf size = compressBound(static_cast<uLong>(command.size()));
        body.resize(size);
        compress(body.data(), &size, command.data(), static_cast<uLong>(command.size()));
        body.resize(size);
    }
    body.resize(body.size() + pad, padByte);
    Bytes packet(4 + body.size());
    putLE32(packet.data(), static_cast<uint32_t>(body.size()) | (compressed ? 0x40000000u : 0u));
    if (!body.empty()) std::memcpy(packet.data() + 4, body.data(), body.size());
    return packet;
}

inline Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A command of `size` bytes: a counter pattern, which zlib compresses well, or, with
// `incompressible`, bytes of a fixed pseudo-random sequence.
inline Bytes makeCommand(size_t size, bool incompressible = false, uint32_t seed = 1) {
    Bytes bytes(size);
    uint32_t state = seed * 2654435761u + 1;
    for (size_t i = 0; i < size; ++i) {
        if (incompressible) {
            state = state * 1664525u + 1013904223u;
            bytes[i] = static_cast<uint8_t>(state >> 24);
        } else {
            bytes[i] = static_cast<uint8_t>(i / 16);
        }
    }
    return bytes;
}

}  // namespace testsupport
