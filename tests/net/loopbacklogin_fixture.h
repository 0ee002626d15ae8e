// A connection fixture that logs in against the loopback login server and gateway: the shipped
// client settings, jobs forwarded to the worker, the peers started from a scenario, and frames
// pumped by hand until a condition holds.
#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "connectionfixture.h"
#include "net/clientsettings.h"
#include "support/loopback_peers.h"

namespace testsupport {

class LoopbackLoginFixture : public ConnectionFixture {
protected:
    void SetUp() override {
        ConnectionFixture::SetUp();
        ClientSettings settings;
        ASSERT_TRUE(
            settings.loadFile(std::string(KESRA_SOURCE_DIR) + "/assets/settings/client.cfg"));
        handler->set_client_settings(settings);
        handler->forward = true;
        // The time-out has its own tests; here a pending payment result holds it off, so that a
        // slow machine cannot end a login half-way.
        fakes.player.payResult = 1;
    }

    // Starts the peers with `scenario` and points the connection at their login server.
    void start(const std::string& scenario) {
        peer = std::make_unique<LoopbackPeers>(scenario);
        ASSERT_TRUE(peer->ok());
        std::lock_guard<std::mutex> lock(fakes.config.mutex);
        fakes.config.servers = {{"127.0.0.1", peer->loginPort()}};
        fakes.config.reconnect.interval = 0;
        fakes.config.reconnect.maxcount = 3;
    }

    // Frames until `done` holds; false when it never did.
    template <class Done>
    bool pumpUntil(Done done) {
        for (int i = 0; i < 10000; ++i) {
            if (done()) return true;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    bool inGame() { return state().getState() == GameState::InGame; }
    // Frames until `count` record lines begin with `prefix`.
    bool awaitRecords(const std::string& prefix, size_t count) {
        return pumpUntil([&] { return peer->recordsStartingWith(prefix).size() >= count; });
    }

    std::unique_ptr<LoopbackPeers> peer;
};

}  // namespace testsupport
