/*
 * Runs the connection through its phases, sending and receiving along the way. A request is
 * checked, counted and stamped, then goes to the socket or, with the link down, into the offline
 * queue with a reconnect job posted. Received commands go to the login-server parser or to the
 * dispatcher, depending on the phase. The lost-link reactions choose the next phase and job, and
 * the worker thread runs the blocking gateway login, handing its phase change back through
 * request_state.
 */
#include "net/cmdhandler.h"

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "net/cmddispatch.h"
#include "net/cmdreader.h"
#include "net/confighooks.h"
#include "net/featurehandlerhooks.h"
#include "net/gametime.h"
#include "net/gatewaylogincommands.h"
#include "net/playerdatahooks.h"
#include "net/protocarrier.h"
#include "net/traffichooks.h"
#include "net/uihooks.h"
#include "qar/base/bytes.h"
#include "qar/base/workerthread.h"

CmdHandler::CmdHandler() : serverClock_(GameTime::getInstance()) {
    serverClock_->setSender(this);
    FeatureHandlerHooks::get().initFeatureHandlers();
    register_callbacks();
}

CmdHandler::~CmdHandler() {
    // The socket's threads call back into this object; none may run once its parts go.
    stop_threads();
    // The clock may outlive this object, so it must not keep a pointer to it as its sender.
    serverClock_->setSender(nullptr);
}

void CmdHandler::set_server_clock(GameTime* clock) {
    if (clock == nullptr) return;
    // The old clock is detached before the new one is attached; passing the clock already in use
    // therefore still ends with this object as its sender.
    serverClock_->setSender(nullptr);
    serverClock_ = clock;
    serverClock_->setSender(this);
}

// --- sending (game thread) ---

void CmdHandler::show_waiting() {
    // Runs after addCmdCount, so the request now going out is already in the count.
    if (getCmdCount() > 0 && PlayerDataHooks::get().getUserStatus() != 1)
        UiHooks::get().showAlert("ui_loading", kLoadingZOrder);
}

int CmdHandler::sendcmd(const void* cmd, int size) {
    // Without this test a negative size would turn into a huge unsigned one, and the log would
    // show that number instead.
    if (size < 0) {
        engine::log("CmdHandler::sendcmd: refused a command of %d bytes", size);
        return 0;
    }
    return sendcmd(cmd, static_cast<uint32_t>(size));
}

int CmdHandler::sendcmd(const void* cmd, uint32_t size) {
    // The lower bound guarantees a whole command header for the id read and the time stamp write
    // below.
    if (cmd == nullptr || size < Cmd::NullCmd::kSize || size > Cmd::stProtoMessage::kMaxCmdSize) {
        engine::log("CmdHandler::sendcmd: refused a command of %u bytes", size);
        return 0;
    }
    // The time stamp is written into this copy, so the caller's buffer stays unchanged.
    std::vector<uint8_t> copy(static_cast<const uint8_t*>(cmd),
                              static_cast<const uint8_t*>(cmd) + size);
    const uint16_t id = Qar::CmdReader(cmd, size).u16(Cmd::NullCmd::kIdAt);
    // Read once, so the phase check and the choice between sending and queueing follow the same
    // answer even if the link drops in between.
    const bool linkUp = connected();
    // Outside the game phase the gateway takes nothing but the login, which goes out through
    // the socket itself: the request is dropped and no reply is awaited for it.
    if (linkUp && GameState::getInstance()->getState() != GameState::InGame) {
        engine::log("CmdHandler::sendcmd: command %u dropped in phase %u", id,
                    static_cast<unsigned>(GameState::getInstance()->getState()));
        return 0;
    }
    addCmdCount();
    show_waiting();
    if (linkUp) {
        Qar::writeU32(copy.data() + Cmd::NullCmd::kTimestampAt, serverClock_->getTimestamp());
        if (Qar::TCPSocket::sendcmd(copy.data(), static_cast<int>(size)) != 0) {
            TrafficHooks::get().commandSent(id);
            return 1;
        }
        engine::log("CmdHandler::sendcmd: the socket refused command %u", id);
        // Takes back the addCmdCount above, as no reply will come for a refused command.
        reduceCmdCount();
        return 0;
    }
    // The id test comes first, so a never-queued command skips put and its log line, but still
    // starts the reconnect below.
    if (id != kNeverQueuedId && !cmdQueue_.put(copy.data(), size))
        engine::log("CmdHandler::sendcmd: the offline queue cannot keep command %u", id);
    // A session id means a login server has already been passed, so the gateway can be tried
    // directly; with 0 the login starts over from phase Idle.
    if (getSessionId() != 0) {
        post_connect_to_gateway();
    } else {
        GameState::getInstance()->setState(GameState::Idle);
        post_connect_to_flserver();
    }
    return 0;
}

int CmdHandler::send_protomsg(const google::protobuf::Message& message) {
    std::vector<uint8_t> carrier;
    if (!ProtoCarrier::build(message, carrier)) return 0;
    return sendcmd(carrier.data(), static_cast<uint32_t>(carrier.size()));
}

void CmdHandler::send_protomsg_lua(const google::protobuf::Message&) {}

void CmdHandler::send_cache_cmd() {
    // Taken out first, the overflow list included: a send that finds the link down again
    // queues its command anew instead of into the queue being emptied.
    std::vector<std::vector<uint8_t>> cached;
    // Each flush can refill the ring from the overflow list, so the loop goes on until a drain
    // hands out nothing.
    do {
        cmdQueue_.flush();
    } while (cmdQueue_.drain([&cached](const uint8_t* cmd, uint32_t size) {
        cached.emplace_back(cmd, cmd + size);
    }) != 0);
    for (const std::vector<uint8_t>& cmd : cached)
        sendcmd(cmd.data(), static_cast<uint32_t>(cmd.size()));
}

// --- receiving (game thread) ---

int CmdHandler::cmd_msg_parse(const uint8_t* cmd, uint32_t size) {
    if (cmd == nullptr || size == 0) return 0;
    // A phase the worker asked for before this command arrived is in force for it: the
    // login server can answer within the frame in which its link came up.
    apply_pending_state();
    if (GameState::getInstance()->getState() == GameState::FlServer)
        return FlCmdHandler::cmd_msg_parse(cmd, size);
    // Every command that gets this far lowers the count, server-time commands and ids without a
    // callback included.
    reduceCmdCount();
    int result = 0;
    if (CmdDispatch::serverTime(*serverClock_, cmd, size, result)) return result;
    return CmdDispatch::dispatch(cmdDispatcher_, cmd, size);
}

// --- lost links (game thread) ---

int CmdHandler::on_local_disconnect() {
    GameState& state = *GameState::getInstance();
    switch (state.getState()) {
        case GameState::FlServer:
            engine::log("FL验证失败，收到FL返回的失败消息，本地主动断开");
            state.setState(GameState::Idle);
            break;
        case GameState::GatewayKnown:
            engine::log("FL验证成功，已经获取到网关信息，现在连接网关");
            // In this phase the closed link was the login server's, whose work is done, so the
            // gateway comes next.
            post_connect_to_gateway();
            break;
        case GameState::GatewayLogin:
            engine::log("连接网关，登陆验证时,本地断开连接");
            state.setState(GameState::GatewayKnown);
            setLastDisconnectTime(now());
            break;
        case GameState::InGame:
            engine::log("游戏状态下,本地断开连接");
            // No reconnect is posted here: the next sendcmd finds the link down and posts it.
            state.setState(GameState::GatewayKnown);
            setLastDisconnectTime(now());
            break;
        case GameState::Idle:
            break;
    }
    return 1;
}

int CmdHandler::on_remote_disconnect() {
    GameState& state = *GameState::getInstance();
    switch (state.getState()) {
        case GameState::FlServer:
            engine::log("连接FL时登陆失败被断开");
            state.setState(GameState::Idle);
            break;
        case GameState::GatewayKnown:
            engine::log("FL验证成功，已经获取到网关信息，现在连接网关");
            UiHooks::get().showAlert("ui_loading", kLoadingZOrder);
            post_connect_to_gateway();
            break;
        case GameState::GatewayLogin:
            engine::log("连接网关时，登陆验证失败，被远程断开");
            // A refused gateway login goes all the way back to the login server instead of trying
            // the gateway again.
            state.setState(GameState::Idle);
            post_connect_to_flserver();
            break;
        case GameState::InGame:
            engine::log("游戏状态下,被网关远程断开,正在重连网关");
            state.setInGameDrop(true);
            state.setState(GameState::GatewayKnown);
            // Must be stored before the job is posted, since connect_to_gateway measures its wait
            // from this time.
            setLastDisconnectTime(now());
            post_connect_to_gateway();
            break;
        case GameState::Idle:
            break;
    }
    return 1;
}

void CmdHandler::post_job(const std::string& name, std::function<bool()> job) {
    Qar::WorkerThread::getInstance()->exec(name, std::move(job));
}

void CmdHandler::post_connect_to_gateway() {
    // The job passes on the result, so false keeps it pending until the disconnect interval is
    // over.
    post_job("connect_to_gateway", [this] { return connect_to_gateway(); });
}

void CmdHandler::post_connect_to_flserver() {
    // The job is done whether or not a login server answered: the waiting overlay's time-out
    // and its retry take over, so the worker does not repeat it by itself.
    post_job("connect_to_flserver", [this] {
        connect_to_flserver();
        return true;
    });
}

// --- the gateway login (worker thread) ---

namespace {

struct ReconnectValues {
    int interval;
    int count;
    int disconnInterval;
};

ReconnectValues reconnectValues() {
    const ReconnectConfig config = ConfigHooks::get().getReconnect();
    ReconnectValues values;
    values.interval = config.interval.value_or(0);
    values.disconnInterval = config.disconnInterval.value_or(0);
    values.count = config.maxcount.value_or(0);
    // A missing, zero or negative count becomes 3, so the login loop makes at least one attempt.
    if (values.count < 1) values.count = CmdHandler::kDefaultReconnectCount;
    return values;
}

}  // namespace

bool CmdHandler::connect_to_gateway() {
    const ReconnectValues values = reconnectValues();
    // With an interval of 5 and a link lost at 100, the job returns false up to 105 and goes on at
    // 106.
    if (values.disconnInterval >= now() - getLastDisconnectTime()) return false;
    PlayerDataHooks& player = PlayerDataHooks::get();
    if (!login_gateway(player.get_uuid(), player.get_input_password()))
        engine::log("connect_to_gateway: the gateway login did not connect");
    return true;
}

bool CmdHandler::login_gateway(const std::string&, const std::string&) {
    const ReconnectValues values = reconnectValues();
    const std::string address = getGatewayAddress();
    const uint16_t port = getGatewayPort();
    bool linked = false;
    for (int attempt = 0; attempt < values.count && !linked; ++attempt) {
        linked = connect(address.c_str(), port);
        if (!linked) {
            engine::log("连接网关失败,等待%d秒后重新连接.....", values.interval);
            // The pause follows each failed attempt, the last included: 3 failures at an interval
            // of 2 sleep 6 seconds in all.
            if (values.interval > 0)
                std::this_thread::sleep_for(std::chrono::seconds(values.interval));
        }
    }
    if (!linked) return false;

    // This is the worker thread, so the phase is only requested; cmd_msg_parse applies it on the
    // game thread before it handles the next command.
    request_state(GameState::GatewayLogin);
    engine::log("网关连接..... ip:%s,port:%d", address.c_str(), port);
    init_enc_key();

    const ClientSettings& settings = client_settings();
    GameTime& clock = *serverClock_;
    std::vector<uint8_t> version =
        GatewayLoginCommands::version(clock.getTimestamp(), settings.protocol_version());
    // Goes to the base class directly, because this class's sendcmd drops whatever is sent on a
    // live link outside the InGame phase.
    if (Qar::TCPSocket::sendcmd(version.data(), static_cast<int>(version.size())) != 0)
        TrafficHooks::get().commandSent(
            Qar::CmdReader(version.data(), static_cast<uint32_t>(version.size()))
                .u16(Cmd::NullCmd::kIdAt));
    reduceCmdCount();

    PlayerDataHooks& player = PlayerDataHooks::get();
    GatewayLoginCommands::Login login;
    // Any login kind other than 1 is sent as 0 and identifies the player by uuid instead of the
    // typed account.
    login.loginKind = getLoginKind() == 1 ? 1 : 0;
    login.sessionId = getSessionId();
    login.zone = static_cast<uint32_t>(player.get_loginZone());
    if (login.loginKind == 1) {
        login.accountId = getAccountId();
        login.account = player.get_input_username();
        login.password = player.get_input_password();
    } else {
        login.account = player.get_uuid();
        login.password = settings.placeholder_password();
    }
    const std::vector<uint8_t> cmd = GatewayLoginCommands::login(clock.getTimestamp(), login);
    // Queues the login command and switches the key in one step; 0 means the command was not
    // queued.
    const int queued = set_enc_key(cmd);
    reduceCmdCount();
    if (queued == 0) {
        engine::log("login_gateway: the link went before the login command could be sent");
        return false;
    }
    TrafficHooks::get().commandSent(
        Qar::CmdReader(cmd.data(), static_cast<uint32_t>(cmd.size())).u16(Cmd::NullCmd::kIdAt));
    return true;
}

void CmdHandler::thirdPlatConnect() {
    // Dates the loss just far enough back for connect_to_gateway's test: at 1000 with an interval
    // of 10 it stores 989, and 10 >= 11 is false.
    setLastDisconnectTime(now() - reconnectValues().disconnInterval - 1);
    UiHooks::get().showAlert("ui_loading", kLoadingZOrder);
    GameState::getInstance()->setState(GameState::Idle);
    post_connect_to_flserver();
}
