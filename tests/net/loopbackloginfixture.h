// A connection fixture for whole logins against the loopback login server and gateway
// (tests/peer/kesra_peer.py): the shipped client settings, jobs forwarded to the worker, the
// waiting time-out held off, the configuration pointed at the peers; frames pumped by hand.
// A test that needs hooks installed before the connection is built installs them before
// calling SetUp.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "connectionfixture.h"
#include "net/clientsettings.h"
#include "net/cmdhandler.h"
#include "net/featurehandlerhooks.h"
#include "net/gamestate.h"
#include "support/loopback_peers.h"

namespace testsupport {

// The login handler's part that the connection relies on (the user data 10009): the game phase, the
// resend of the offline queue after a resumed login, the drop flag cleared.
class FakeLoginHandler : public FeatureHandlerHooks {
public:
    void initFeatureHandlers() override {
        CmdHandler::getInstance()->cmd_dispatcher()->func_reg<Cmd::stReturnUserInfoUserCmd>(
            [this](const Cmd::stReturnUserInfoUserCmd*, unsigned) {
                GameState& state = *GameState::getInstance();
                state.setTimeout(false);
                state.setState(GameState::InGame);
                if (state.getInGameDrop()) CmdHandler::getInstance()->send_cache_cmd();
                state.setInGameDrop(false);
                ++logins;
                return true;
            });
    }
    std::atomic<int> logins{0};
};

class LoopbackLoginFixture : public ConnectionFixture {
protected:
    void SetUp() override {
        ConnectionFixture::SetUp();
        ClientSettings settings;
        ASSERT_TRUE(
            settings.loadFile(std::string(KESRA_SOURCE_DIR) + "/assets/settings/client.cfg"));
        handler->set_client_settings(settings);
        handler->forward = true;
        // The time-out has its own tests; here a pending payment result holds it off, so that
        // a slow machine cannot end a login half-way.
        fakes.player.payResult = 1;
    }

    // Starts the peers with the scenario (JSON, see tests/peer/README.md) and points the
    // configuration's login server at them.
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

    std::unique_ptr<LoopbackPeers> peer;
};

}  // namespace testsupport
