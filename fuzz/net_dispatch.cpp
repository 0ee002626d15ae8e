// The receive path of the game connection up to its handlers: bytes as they come off the socket,
// deciphered and unframed into the receive ring, then taken by the game thread's per-frame step and
// handed to the login-server parser or dispatched by id to every callback the connection registers
// (the carrier to the message dispatcher). No real socket: the receive calls hand out the input; no
// job reaches a worker thread.
//
// Input: byte 0 chooses the run: bits 0-1 the phase (0 the login server, 1 in game, 2 the gateway
// login, 3 idle); bit 2 deciphers under the initial key (masks all ones), clear leaves the stream
// as it is (masks 0), so that every framing and layout is reached directly; bits 3-5 give the size
// of each receive call (1, 3, 8, 61, 512, 4096, 65535 or everything). The rest is the stream; after
// it the peer closes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "fuzz/streamfeed.h"
#include "net/cmdhandler.h"
#include "net/gamestate.h"

namespace {

class FeedConnection : public CmdHandler {
public:
    FeedConnection() { stop_threads(); }
    ~FeedConnection() override { stop_threads(); }

    void feed(const uint8_t* data, size_t size, size_t chunk) { feed_.reset(data, size, chunk); }

    int recv(void* space, int n) override { return feed_.recv(space, n); }

protected:
    void post_job(const std::string&, std::function<bool()>) override {}

private:
    fuzz::StreamFeed feed_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static FeedConnection connection;
    static const GameState::State kPhases[4] = {GameState::FlServer, GameState::InGame,
                                                GameState::GatewayLogin, GameState::Idle};
    const uint8_t mode = data[0];

    connection.init();
    connection.getCmdQueue().clear();
    connection.setCmdCount(0);
    const uint32_t mask = (mode & 4) ? 0xFFFFFFFFu : 0;
    connection.switch_key(connection.client_settings().initial_key().data(), mask, mask);
    connection.feed(data + 1, size - 1, fuzz::kRecvChunks[mode >> 3 & 7]);
    connection.set_state(ClientSocket::SOCKET_CONNECTED);
    GameState::getInstance()->setState(kPhases[mode & 3]);
    GameState::getInstance()->setInGameDrop(false);
    GameState::getInstance()->setTimeoutFlag(false);

    // Every turn hands on a command or takes input, so the stream ends within this many.
    const size_t turns = 2 * size + 16;
    for (size_t turn = 0; turn < turns && connection.get_state() != ClientSocket::SOCKET_IDLE;
         ++turn) {
        connection.recv_thread();
        connection.socket_proc();
        connection.update();
    }
    connection.set_state(ClientSocket::SOCKET_IDLE);
    return 0;
}
