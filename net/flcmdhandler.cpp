/*
 * Carries the login-server stage of the connection, from picking a server to storing the gateway's
 * details. On the worker thread connect_to_flserver opens the link, sets the initial key and sends
 * the version and login commands. The reply comes to cmd_msg_parse on the game thread, which
 * stores the session values and asks for the next phase and a disconnect. Such requests are only
 * noted under loginMutex_; update picks them up once per frame and also runs the waiting overlay
 * and its time-out.
 */
#include "net/flcmdhandler.h"

#include <ctime>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "net/battlehooks.h"
#include "net/confighooks.h"
#include "net/flservercommands.h"
#include "net/loginfailtext.h"
#include "net/playerdatahooks.h"
#include "net/screenhooks.h"
#include "net/uihooks.h"
#include "platform/androidbridge.h"
#include "platform/mobclickcpp.h"

int64_t FlCmdHandler::systemClock() {
    return static_cast<int64_t>(time(nullptr));
}

FlCmdHandler::FlCmdHandler() {
    // Until a login server's success reply is stored, the session key holds the settings' filler.
    // No lock is taken because no other thread can know the object yet.
    sessionKey_ = settings_.session_key_filler();
    init_enc_key();
}

FlCmdHandler::~FlCmdHandler() = default;

// --- the job "connect_to_flserver" (worker thread) ---

bool FlCmdHandler::connect_to_flserver() {
    // Server list and zone are checked before the loop, since a lack of either would fail each
    // attempt alike; an empty list would also make the modulo below divide by zero.
    const std::vector<LoginServer> servers = ConfigHooks::get().getLoginServers();
    if (servers.empty()) {
        engine::log("connect_to_flserver: no login server is configured");
        return false;
    }
    const int loginZone = PlayerDataHooks::get().get_loginZone();
    const std::optional<int> zone = ConfigHooks::get().getZoneNumber(loginZone);
    if (!zone) {
        engine::log("connect_to_flserver: zone %d is not in the zone list", loginZone);
        return false;
    }
    for (int attempt = 0; attempt < kFlServerAttempts; ++attempt) {
        const int64_t seconds = now();
        // The clock's seconds modulo the list size pick the server: with 3 servers, second 1000
        // gives index 1 and second 1001 gives index 2.
        const LoginServer& server =
            servers[static_cast<size_t>(seconds < 0 ? -seconds : seconds) % servers.size()];
        engine::log("began connet FLserver..ip=%s, port=%u, zone=%d", server.ip.c_str(),
                    static_cast<unsigned>(server.port), *zone);
        // The range test comes before the cast, which would cut 65537 down to port 1. A port out
        // of range uses up an attempt without connect being called.
        if (server.port <= 0 || server.port > 0xFFFF ||
            !connect(server.ip.c_str(), static_cast<unsigned short>(server.port))) {
            engine::log("FLserver连接失败.....%s, %d", server.ip.c_str(), server.port);
            set_disconnect();
            continue;
        }
        // Only notes the phase; GameState changes when the game thread next takes the requests.
        request_state(GameState::FlServer);
        // Must precede the first sendcmd: the commands below go out under the initial key, not
        // under one left from an earlier link.
        init_enc_key();
        engine::log("FLserver connet ok..ip=%s, port=%u, zone=%d", server.ip.c_str(),
                    static_cast<unsigned>(server.port), *zone);
        std::vector<uint8_t> version = FlServerCommands::version(settings_.protocol_version());
        // The qualified name calls the socket's own sendcmd directly, passing by any override in a
        // derived class.
        Qar::TCPSocket::sendcmd(version.data(), static_cast<int>(version.size()));
        if (getLoginKind() == 1) {
            send_user_login_to_fl();
        } else {
            PlayerDataHooks& player = PlayerDataHooks::get();
            send_uuid_login_to_fl(player.get_uuid(), player.get_input_password(),
                                  FlServerCommands::kLoginType, static_cast<uint16_t>(*zone));
        }
        // True means the login was handed to the socket, not that it was accepted; the verdict
        // arrives in cmd_msg_parse.
        return true;
    }
    engine::log("connect_to_flserver: no login server answered in %d attempts", kFlServerAttempts);
    return false;
}

void FlCmdHandler::send_uuid_login_to_fl(const std::string& account, const std::string& password,
                                         uint16_t loginType, uint16_t zone) {
    std::vector<uint8_t> cmd = FlServerCommands::uuidLogin(account, password, loginType, zone);
    engine::log("FLserver: login by installation identifier, zone %u", static_cast<unsigned>(zone));
    Qar::TCPSocket::sendcmd(cmd.data(), static_cast<int>(cmd.size()));
}

void FlCmdHandler::send_user_login_to_fl() {
    PlayerDataHooks& player = PlayerDataHooks::get();
    const std::optional<int> zone = ConfigHooks::get().getZoneNumber(player.get_loginZone());
    // The account id and token identify the player here, so the password field carries the
    // settings' placeholder. The zone falls back to 0, though connect_to_flserver has already
    // turned away a zone without a number.
    std::vector<uint8_t> cmd = FlServerCommands::userLogin(
        player.getAccid(), settings_.placeholder_password(), FlServerCommands::kLoginType,
        static_cast<uint16_t>(zone.value_or(0)), player.getToken());
    engine::log("FLserver: login with the platform account");
    Qar::TCPSocket::sendcmd(cmd.data(), static_cast<int>(cmd.size()));
}

// --- the login server's reply (game thread) ---

int FlCmdHandler::cmd_msg_parse(const uint8_t* cmd, uint32_t size) {
    if (cmd == nullptr || size == 0) return 0;
    const FlServerReply reply = FlServerReply::parse(cmd, size);
    engine::log("FLserver返回消息 byCmd:%d,byParam:%d", reply.cmd, reply.param);
    switch (reply.kind) {
        case FlServerReply::Kind::Ignored:
            return 0;
        case FlServerReply::Kind::Failure:
            // Also reached, with reason 0, by a success reply that could not be used; the stored
            // session values then stay as they were.
            on_login_failed(reply.reason);
            return 1;
        case FlServerReply::Kind::Success:
            break;
    }
    {
        // One lock covers the whole set, so no getter can read a half-written address or key.
        std::lock_guard<std::mutex> lock(loginMutex_);
        accountId_ = reply.accountId;
        sessionId_ = reply.sessionId;
        // The parser accepts at most 15 characters of address, so nothing is cut here.
        snprintf(gatewayAddress_, sizeof gatewayAddress_, "%s", reply.gatewayIp.c_str());
        gatewayPort_ = reply.gatewayPort;
        sessionKey_ = reply.sessionKey;
    }
    // update applies the phase before it disconnects, so the link is dropped with GatewayKnown
    // already set.
    request_state(GameState::GatewayKnown);
    set_disconnect();
    engine::log("FLServer登陆成功, gateway info: ip:%s, port:%d", reply.gatewayIp.c_str(),
                reply.gatewayPort);
    umeng::MobClickCpp::profileSignIn(std::to_string(reply.accountId).c_str());
    return 1;
}

void FlCmdHandler::on_login_failed(int reason) {
    const char* text = LoginFailText::get(reason);
    engine::log("FLServer登陆失败.....原因:%d,%s", reason, text);
    set_disconnect();
    UiHooks& ui = UiHooks::get();
    // Reason 4 leads back to the login view if that view exists, reason 1 offers the store page,
    // and the others, 0 included, show their text as a toast.
    if (reason == 4) {
        ui.hide("ui_loading");
        if (ui.exists("ui_login")) ScreenHooks::get().enterLoginView();
    } else if (reason == 1) {
        ui.hide("ui_loading");
        ScreenParams params;
        params.stringParam = "版本错误_是否下载最新版本?";
        params.onOk = [this] { onMessageBoxClickOK(); };
        ui.show("ui_messagebox", 1000, &params);
    } else {
        ui.showToast(text);
    }
}

void FlCmdHandler::onMessageBoxClickOK() {
    const std::string url = ConfigHooks::get().getStoreUrl();
    platform::AndroidBridge::shared().callVoid("com/vandor/kesra/MainActivity", "openURL",
                                               "(Ljava/lang/String;)V", {platform::JniValue(url)});
}

// --- keys ---

void FlCmdHandler::set_client_settings(const ClientSettings& settings) {
    // Stored first because the two calls below read the table and the initial key from settings_.
    settings_ = settings;
    set_cipher_table(settings_.des_sp_table());
    init_enc_key();
}

void FlCmdHandler::init_enc_key() {
    // A new link: nothing is queued or received on it yet, so both directions start afresh.
    switch_key(settings_.initial_key().data(), 0xFFFFFFFFu, 0xFFFFFFFFu);
}

int FlCmdHandler::set_enc_key(const std::vector<uint8_t>& lastCmd) {
    // Order: (1) the command joins the send queue behind everything queued before it; (2) that
    // batch is padded and enciphered under the initial key; (3) the DES key and both masks
    // become the session key's; (4) only then may the send thread write the batch, so the
    // gateway's answer, which it may send the moment it has read the command, is deciphered
    // under the session key, and both mask walks start afresh at that point.
    const std::array<uint8_t, 8> key = getSessionKey();
    // The key was copied out under loginMutex_, so the mutex is not held during this call. Byte 2
    // of the key serves as both masks: a key whose third byte is 0x5A gives 0x5A for each
    // direction.
    return sendcmd_then_switch_key(lastCmd.data(), static_cast<int>(lastCmd.size()), key.data(),
                                   key[2], key[2]);
}

// --- counts and requests ---

void FlCmdHandler::addCmdCount() {
    cmdCount_.fetch_add(1);
}

void FlCmdHandler::reduceCmdCount() {
    // A plain decrement could pass zero when two threads meet. Here, with the count at 1, one
    // exchange succeeds; the other fails, reloads 0 into `count` and ends the loop.
    int count = cmdCount_.load();
    while (count > 0 && !cmdCount_.compare_exchange_weak(count, count - 1)) {
    }
}

void FlCmdHandler::request_state(GameState::State state) {
    std::lock_guard<std::mutex> lock(loginMutex_);
    // There is one slot, not a queue: if FlServer and then GatewayKnown are requested within one
    // frame, only GatewayKnown is applied.
    pendingState_ = state;
    pendingStateSet_ = true;
}

void FlCmdHandler::set_disconnect() {
    std::lock_guard<std::mutex> lock(loginMutex_);
    disconnectRequest_ = true;
}

void FlCmdHandler::set_disconnect_timeout(bool timeout) {
    {
        // The lock ends before the overlay is touched: std::mutex is not recursive, so a session
        // getter called from the overlay's update would otherwise deadlock.
        std::lock_guard<std::mutex> lock(loginMutex_);
        GameState::getInstance()->setTimeoutFlag(timeout);
    }
    UiHooks& ui = UiHooks::get();
    if (ui.isShow("ui_loading")) ui.update("ui_loading");
}

void FlCmdHandler::apply_pending_state() {
    std::lock_guard<std::mutex> lock(loginMutex_);
    if (!pendingStateSet_) return;
    // Takes the phase alone; a noted disconnect stays for take_requests.
    pendingStateSet_ = false;
    GameState::getInstance()->setState(static_cast<GameState::State>(pendingState_));
}

bool FlCmdHandler::take_requests() {
    // Phase and disconnect are taken under one lock, and several disconnect requests since the
    // last frame collapse into one. A request made after this waits for the next frame.
    std::lock_guard<std::mutex> lock(loginMutex_);
    if (pendingStateSet_) {
        pendingStateSet_ = false;
        GameState::getInstance()->setState(static_cast<GameState::State>(pendingState_));
    }
    const bool disconnect = disconnectRequest_;
    disconnectRequest_ = false;
    return disconnect;
}

uint64_t FlCmdHandler::getAccountId() const {
    std::lock_guard<std::mutex> lock(loginMutex_);
    return accountId_;
}
uint32_t FlCmdHandler::getSessionId() const {
    std::lock_guard<std::mutex> lock(loginMutex_);
    return sessionId_;
}
std::string FlCmdHandler::getGatewayAddress() const {
    std::lock_guard<std::mutex> lock(loginMutex_);
    return gatewayAddress_;
}
uint16_t FlCmdHandler::getGatewayPort() const {
    std::lock_guard<std::mutex> lock(loginMutex_);
    return gatewayPort_;
}
std::array<uint8_t, 8> FlCmdHandler::getSessionKey() const {
    // Returned by value, so the caller keeps a consistent set of 8 bytes even if a new reply
    // replaces the key afterwards.
    std::lock_guard<std::mutex> lock(loginMutex_);
    return sessionKey_;
}

// --- the per-frame step (game thread) ---

void FlCmdHandler::update() {
    // Taken first so that the tests below see the new phase; the disconnect itself waits until the
    // end of the step.
    const bool disconnectRequested = take_requests();
    GameState& state = *GameState::getInstance();
    UiHooks& ui = UiHooks::get();
    PlayerDataHooks& player = PlayerDataHooks::get();

    if (state.getState() == GameState::InGame && getCmdCount() == 0 && !state.getTimeout() &&
        ui.isShow("ui_loading")) {
        ui.hide("ui_loading");
        set_disconnect_timeout(false);
    }
    // Shown once: asking for it each frame would rebuild (or, when it is missing, log) it
    // every frame while the replies are awaited.
    if (getCmdCount() > 0 && !ui.isShow("ui_loading")) ui.showAlert("ui_loading", 10000);

    // Counts consecutive frames only: one frame with the overlay hidden, the time-out flag set or
    // a nonzero pay result starts again from 0. At 60 frames a second the limit of 500 is reached
    // after about 8 seconds, at 30 after about 17.
    if (ui.isShow("ui_loading") && !state.getTimeout() && player.getPayResult() == 0) {
        ++timeoutFrames_;
    } else {
        timeoutFrames_ = 0;
    }
    if (timeoutFrames_ >= kTimeoutFrames) {
        timeoutFrames_ = 0;
        ui.showReminder(42);
        // Marks the lost link as a drop from a running game, which the next line and the later
        // gateway login depend on.
        if (state.getState() == GameState::InGame) state.setInGameDrop(true);
        // For a drop in game the count of awaited replies is kept; otherwise those replies will
        // not come over this link and the count is cleared.
        if (!state.getInGameDrop()) setCmdCount(0);
        disconnect();
        engine::log("连接超时 cmdCounter:%d", getCmdCount());
        if (player.getUserStatus() == 1) {
            BattleHooks::get().endBattle();
            player.setUserStatus(0);
        }
        // With the flag set, the counting condition above is false, so the time-out does not fire
        // again every 500 frames.
        set_disconnect_timeout(true);
    }

    if (disconnectRequested) {
        disconnect();
        engine::log("flserver disconnect");
    }
}
