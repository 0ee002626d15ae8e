// Bytes as they come off the socket, through deciphering and unframing into the receive ring,
// then out of the ring as the game thread takes them. No real socket: the receive calls hand
// out the input.
//
// Input: byte 0 chooses the run: bit 0 set deciphers under the initial key (masks all ones),
// clear leaves the stream as it is, so that framing faults are reached directly; bits 1-3
// give the size of each receive call (1, 3, 8, 61, 512, 4096, 65535 or everything); bit 4
// switches to a session key (masks its byte 2) after the first command, as the gateway login
// does. The rest is the stream; after it the peer closes.
#include <cstddef>
#include <cstdint>

#include "fuzz/streamfeed.h"
#include "net/clientsettings.h"
#include "net/clientsocket.h"

namespace {

const uint8_t kSessionKey[8] = {0x21, 0x43, 0xA5, 0x87, 0x09, 0xBA, 0xDC, 0xFE};

class FeedConnection : public ClientSocket {
public:
    FeedConnection(const uint8_t* data, size_t size, size_t chunk) {
        feed_.reset(data, size, chunk);
        stop_threads();
        set_state(SOCKET_CONNECTED);
    }
    ~FeedConnection() override { stop_threads(); }

    int recv(void* space, int n) override { return feed_.recv(space, n); }

    int cmd_msg_parse(const uint8_t* cmd, uint32_t size) override {
        // Reads every byte handed on, so that a byte outside the command shows.
        for (uint32_t i = 0; i < size; ++i) checksum_ += cmd[i];
        ++commands;
        return 1;
    }
    int on_remote_disconnect() override {
        closed = true;
        return 1;
    }

    size_t commands = 0;
    bool closed = false;

private:
    fuzz::StreamFeed feed_;
    uint64_t checksum_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t mode = data[0];
    FeedConnection connection(data + 1, size - 1, fuzz::kRecvChunks[mode >> 1 & 7]);
    if (mode & 1) {
        static const ClientSettings settings;
        connection.switch_key(settings.initial_key().data(), 0xFFFFFFFFu, 0xFFFFFFFFu);
    }
    bool switched = (mode & 0x10) == 0;
    // Every turn hands on a command or takes input, so the stream ends within this many.
    const size_t turns = 2 * size + 16;
    for (size_t turn = 0; turn < turns && !connection.closed; ++turn) {
        connection.recv_thread();
        connection.socket_proc();
        if (!switched && connection.commands > 0) {
            connection.switch_key(kSessionKey, kSessionKey[2], kSessionKey[2]);
            switched = true;
        }
    }
    return 0;
}
