// The phase of the one game connection (idle, login server, gateway known, gateway login, in
// game) and two flags of the login: whether this login resumes a running game after the
// gateway link was lost, and whether the waiting time-out has fired.
//
// The phase and the flags are changed on the game thread (the worker thread asks for phase
// changes through FlCmdHandler::request_state); any thread may read them.
#pragma once

#include <atomic>
#include <cstdint>

#include "qar/base/singleton.h"

class GameState : public Qar::Singleton<GameState> {
public:
    enum State : uint32_t {
        Idle = 0,          // no login begun
        FlServer = 1,      // talking to the login server
        GatewayKnown = 2,  // the gateway is known (or its link was lost): a gateway login is due
        GatewayLogin = 3,  // gateway login in progress
        InGame = 5,
    };

    GameState() = default;
    ~GameState() override = default;

    State getState() const { return state_.load(); }
    void setState(State state) { state_.store(state); }

    // Set when the gateway link was lost in game or the app came back from the background;
    // the gateway login handler reads and clears it.
    bool getInGameDrop() const { return inGameDrop_.load(); }
    void setInGameDrop(bool drop) { inGameDrop_.store(drop); }

    // While set, no further time-out is counted and the waiting overlay stays.
    bool getTimeout() const { return timeout_.load(); }
    // Sets the flag and, when the waiting overlay "ui_loading" is shown, runs its update so
    // that it can show or leave its timed-out form. Game thread only.
    void setTimeout(bool timeout);
    // The flag alone, without the overlay's update.
    void setTimeoutFlag(bool timeout) { timeout_.store(timeout); }

private:
    std::atomic<State> state_{Idle};
    std::atomic<bool> inGameDrop_{false};
    std::atomic<bool> timeout_{false};
};
