// The login-server layer of the one game connection: the job that connects to a login
// server and logs in, the parse of the login server's reply, the two key operations, the
// hand-over of phase changes from the worker thread to the game thread, the count of replies
// awaited with its waiting overlay and time-out, and the session values the login server
// hands over for the gateway login.
//
// connect_to_flserver and the login senders run on the worker thread; request_state,
// set_disconnect, addCmdCount, reduceCmdCount and the session getters may be called from any
// thread; everything else belongs to the game thread.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "net/clientsettings.h"
#include "net/clientsocket.h"
#include "net/gamestate.h"

class FlCmdHandler : public ClientSocket, public engine::Ref {
public:
    // The device's clock in seconds; tests bring their own.
    using Clock = int64_t (*)();
    static int64_t systemClock();

    static constexpr int kFlServerAttempts = 10;
    // Consecutive frames of the waiting overlay without an answer that drop the connection.
    static constexpr uint32_t kTimeoutFrames = 500;

    FlCmdHandler();
    ~FlCmdHandler() override;

    // The job "connect_to_flserver": up to 10 attempts at the configured login servers, the
    // server of each attempt chosen by the clock; on a connection phase 1 is requested, the
    // initial key set and the version and login commands sent. True when it connected and
    // sent the login; false (logged) without a login server, without the zone's number, or
    // after 10 failed attempts. Worker thread; blocks while connecting.
    bool connect_to_flserver();
    // The login by installation identifier (104/20), through the socket's own send. The
    // account and password are never logged.
    void send_uuid_login_to_fl(const std::string& account, const std::string& password,
                               uint16_t loginType, uint16_t zone);
    // The login with the stored platform account and token (104/2).
    void send_user_login_to_fl();

    // The login-server reply parser, reached while the phase is 1: a success stores the
    // session values and asks for phase 2 and a disconnect; a failure shows its reason.
    // 1 when the reply was a login-server answer, 0 otherwise. Game thread.
    int cmd_msg_parse(const uint8_t* cmd, uint32_t size) override;
    // The per-frame step: applies the requested phase and disconnect, hides or shows the
    // waiting overlay and counts the time-out. Game thread.
    virtual void update();

    // DES key = the initial key, both masks all ones. Before anything is sent on a new link.
    void init_enc_key();
    // DES key = the session key, both masks its byte 2, switched right behind `lastCmd` (the
    // gateway login), which is queued as the last command under the initial key; none of its
    // bytes is written before the switch. 0 when it could not be queued (nothing switched).
    int set_enc_key(const std::vector<uint8_t>& lastCmd);
    // The OK of the version message box: opens the store page on the Android side.
    void onMessageBoxClickOK();

    // Replies awaited; never below 0. Any thread.
    void addCmdCount();
    void reduceCmdCount();
    int getCmdCount() const { return cmdCount_.load(); }
    void setCmdCount(int count) { cmdCount_.store(count < 0 ? 0 : count); }

    // Asks the game thread to set the connection phase (named apart from ClientSocket's
    // set_state, which sets the socket state). Any thread.
    void request_state(GameState::State state);
    // Asks the game thread to disconnect. Any thread.
    void set_disconnect();
    // Sets GameState's time-out flag under the login mutex and lets a shown "ui_loading"
    // update itself. Game thread.
    void set_disconnect_timeout(bool timeout);
    // Applies a phase requested through request_state, if any. Game thread.
    void apply_pending_state();

    // The values of the login server's last success reply (any thread). The session id is
    // 0 until a login server has answered; nonzero means the gateway is known.
    uint64_t getAccountId() const;
    uint32_t getSessionId() const;
    std::string getGatewayAddress() const;
    uint16_t getGatewayPort() const;
    std::array<uint8_t, 8> getSessionKey() const;

    uint32_t getTimeoutFrames() const { return timeoutFrames_; }

    // The client settings in force (the documented defaults until set_client_settings).
    // Values are secrets and never logged.
    const ClientSettings& client_settings() const { return settings_; }
    // Replaces the settings, the cipher's substitution table with them, and sets the new
    // initial key. At start-up, on the game thread, before any login job runs.
    void set_client_settings(const ClientSettings& settings);

    // 0 the login by installation identifier, 1 the login with the platform account.
    int getLoginKind() const { return loginKind_.load(); }
    void setLoginKind(int kind) { loginKind_.store(kind); }

    // Set before the connection's threads and jobs run (tests).
    void setClock(Clock clock) { clock_ = clock; }
    int64_t now() const { return clock_(); }

protected:
    // Takes the requested disconnect (and a pending phase); true when one was requested.
    bool take_requests();

    Clock clock_ = systemClock;
    // Written only before the login jobs run; read by them on the worker thread.
    ClientSettings settings_;

private:
    void on_login_failed(int reason);

    uint32_t timeoutFrames_ = 0;     // game thread
    std::atomic<int> cmdCount_{0};   // any thread, never below 0
    std::atomic<int> loginKind_{0};  // written on the game thread, read by the login jobs

    mutable std::mutex loginMutex_;
    int pendingState_ = 0;            // guarded by loginMutex_
    bool pendingStateSet_ = false;    // guarded by loginMutex_
    bool disconnectRequest_ = false;  // guarded by loginMutex_
    uint64_t accountId_ = 0;          // guarded by loginMutex_
    uint32_t sessionId_ = 0;          // guarded by loginMutex_
    // Dotted decimal, always terminated: at most 16 characters and a zero.
    char gatewayAddress_[17] = {};         // guarded by loginMutex_
    uint16_t gatewayPort_ = 0;             // guarded by loginMutex_
    std::array<uint8_t, 8> sessionKey_{};  // guarded by loginMutex_
};
