// The connection as the socket tests use it: a ClientSocket that keeps every command handed
// to the game thread and counts remote disconnects. The test thread is the game thread: it
// polls socket_proc as the frame loop would.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "net/clientsocket.h"

namespace testsupport {

class TestClient : public ClientSocket {
public:
    using Bytes = std::vector<uint8_t>;

    ~TestClient() override { stop_threads(); }

    int cmd_msg_parse(const uint8_t* cmd, uint32_t size) override {
        received.emplace_back(cmd, cmd + size);
        journal.push_back("cmd");
        return 1;
    }
    int on_remote_disconnect() override {
        journal.push_back("remote");
        ++remoteDisconnects;
        return 1;
    }

    // Frames until `done` holds; false if it does not within 10 s, which only keeps a broken
    // test from hanging.
    template <class Condition>
    bool pollUntil(Condition done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            socket_proc();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    bool sendCommand(const Bytes& command) {
        return sendcmd(command.data(), static_cast<int>(command.size())) == 1;
    }

    std::vector<Bytes> received;
    std::vector<std::string> journal;
    int remoteDisconnects = 0;
};

// What arrived is the command, followed by at most 7 pad bytes when its body was plain.
inline ::testing::AssertionResult arrivedAs(const std::vector<uint8_t>& arrived,
                                            const std::vector<uint8_t>& sent) {
    if (arrived.size() < sent.size() || arrived.size() > sent.size() + 7 ||
        !std::equal(sent.begin(), sent.end(), arrived.begin())) {
        return ::testing::AssertionFailure()
               << "sent " << sent.size() << " bytes, " << arrived.size() << " arrived";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
