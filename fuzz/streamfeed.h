// The fuzz input as the bytes a peer sends: each receive call hands out the next piece, at
// most `chunk` bytes, and 0 once the stream is used up (the peer closed). Shared by the
// targets that drive the game connection's receive path without a real socket.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace fuzz {

// The receive sizes a mode's three bits choose: 1, 3, 8, 61, 512, 4096, 65535 or everything.
inline constexpr size_t kRecvChunks[8] = {1, 3, 8, 61, 512, 4096, 65535, SIZE_MAX};

class StreamFeed {
public:
    void reset(const uint8_t* data, size_t size, size_t chunk) {
        data_ = data;
        size_ = size;
        chunk_ = chunk;
        at_ = 0;
    }

    // What a socket's recv returns for `n` bytes of space.
    int recv(void* space, int n) {
        if (at_ == size_) return 0;  // the peer closed
        const size_t count = std::min({chunk_, size_ - at_, static_cast<size_t>(n)});
        std::memcpy(space, data_ + at_, count);
        at_ += count;
        return static_cast<int>(count);
    }

private:
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    size_t chunk_ = 1;
    size_t at_ = 0;
};

}  // namespace fuzz
