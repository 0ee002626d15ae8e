// The one game connection: first the login-server link and then the gateway link of the
// chosen zone, over one socket, receive ring and cipher. Every request of the game goes out
// through sendcmd (fixed-layout commands) or send_protomsg (protobuf messages in the carrier
// 10001); every received command is handed, once per frame on the game thread, to
// cmd_msg_parse and from there to the callback registered for its id or, for a carrier, for
// its message type. While the link is down, requests are kept in the offline queue and a
// reconnect is started; they are sent again when a resumed login completes.
//
// The instance is created on the game thread at launch (its construction lets every feature
// handler register, then registers the connection's own 25 callbacks); its owner ends the
// worker's jobs and calls stop_threads() before destroying it. connect_to_gateway and
// login_gateway run on the worker thread; everything else named here belongs to the game
// thread.
#pragma once

#include <google/protobuf/message.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "net/cmdsender.h"
#include "net/cmdtypes.h"
#include "net/dispatcher.h"
#include "net/flcmdhandler.h"
#include "net/gametime.h"
#include "net/msgqueue.h"
#include "net/nulltype.h"
#include "net/protodispatcher.h"
#include "qar/base/singleton.h"

class CmdHandler : public FlCmdHandler, public CmdSender, public Qar::Singleton<CmdHandler> {
public:
    using CmdQueue = Qar::MsgQueue<1024>;

    // Gateway attempts per login when the server configuration gives no "maxcount" (or one
    // below 1).
    static constexpr int kDefaultReconnectCount = 3;
    // The command that is never kept for a resend.
    static constexpr uint16_t kNeverQueuedId = Cmd::Id::stCommOperationFail;
    static constexpr int kLoadingZOrder = 10000;

    CmdHandler();
    ~CmdHandler() override;

    // Sends one gateway request, stamped with the server time: 1 when handed to the socket.
    // 0 when the link is up but the phase is not 5 (the request is dropped, the count of
    // replies awaited stays as it was), when the socket refuses it, or when the link is down:
    // then the request (unless it is 10108) is queued for a resend and a reconnect posted.
    int sendcmd(const void* cmd, uint32_t size) override;
    // The socket's send, for whoever holds the connection as a socket: the same gateway send
    // (a negative size is refused with a log line). The login commands go out through
    // Qar::TCPSocket::sendcmd itself.
    int sendcmd(const void* cmd, int size) override;
    void reduceCmdCount() override { FlCmdHandler::reduceCmdCount(); }
    // Sends the message in a carrier through sendcmd; 0, with a log line, for a message that
    // does not fit.
    int send_protomsg(const google::protobuf::Message& message);
    // Accepts a message and sends nothing.
    void send_protomsg_lua(const google::protobuf::Message& message);
    // Sends every queued request, oldest first, through sendcmd, emptying the queue.
    void send_cache_cmd();
    CmdQueue& getCmdQueue() { return cmdQueue_; }

    Qar::Dispatcher<Qar::NullType>* cmd_dispatcher() { return &cmdDispatcher_; }
    Qar::ProtoDispatcher<Qar::NullType>* msg_dispatcher() { return &msgDispatcher_; }

    // The game-thread entry of every received command: the login-server parser in phase 1,
    // else one reply less awaited, the server-time commands, then dispatch by id.
    int cmd_msg_parse(const uint8_t* cmd, uint32_t size) override;

    // The reactions to a lost link, by phase (see the definitions).
    int on_local_disconnect() override;
    int on_remote_disconnect() override;

    // The job "connect_to_gateway": waits (false, to be run again) until more than the
    // disconnect interval has passed since the link was lost, then one gateway login; true
    // otherwise, whether or not the login could connect. Worker thread.
    bool connect_to_gateway();
    // Connects to the gateway (the configured number of attempts, the reconnect interval
    // apart, sleeping on the calling thread), requests phase 3, sends the version and login
    // commands under the initial key and switches to the session key. True when connected
    // and the login sent; false (logged) otherwise. `uuid` and `password` are not used: the
    // login kind decides what is sent. Worker thread; blocks.
    bool login_gateway(const std::string& uuid, const std::string& password);
    // Starts a fresh login after a platform login: no wait for the disconnect interval, the
    // waiting overlay, phase 0 and the job "connect_to_flserver".
    void thirdPlatConnect();

    // Posts the worker job of that name ("connect_to_gateway" or "connect_to_flserver"); a
    // job of that name already pending makes this one go.
    void post_connect_to_gateway();
    void post_connect_to_flserver();

    // The server clock whose time stamps every request and which answers the server-time
    // command: the process's GameTime unless another is given (tests). It must outlive its
    // use by the connection.
    GameTime& server_clock() { return *serverClock_; }
    void set_server_clock(GameTime* clock);

    // Seconds of the device clock when the gateway link was last lost; 0 at start.
    int64_t getLastDisconnectTime() const { return lastDisconnectTime_.load(); }
    void setLastDisconnectTime(int64_t time) { lastDisconnectTime_.store(time); }

    // --- the connection's own callbacks (registered in this order) ---
    bool on_stProtoMessage(const Cmd::stProtoMessage* cmd, unsigned size);
    bool on_stServerReturnLoginFailedCmd(const Cmd::stServerReturnLoginFailedCmd* cmd,
                                         unsigned size);
    bool on_stProtoMessage_Lua(const Cmd::stProtoMessage_Lua* cmd, unsigned size);
    bool on_stReturnAllMemberUserCmd(const Cmd::stReturnAllMemberUserCmd* cmd, unsigned size);
    bool on_stReturnSettingResultUserCmd(const Cmd::stReturnSettingResultUserCmd* cmd,
                                         unsigned size);
    bool on_stSettingMemberCardUserCmd(const Cmd::stSettingMemberCardUserCmd* cmd, unsigned size);
    bool on_stRetHeroTakeItem(const Cmd::stRetHeroTakeItem* cmd, unsigned size);
    bool on_stRetRandomBuyHero(const Cmd::stRetRandomBuyHero* cmd, unsigned size);
    bool on_stReturnCounterData(const Cmd::stReturnCounterData* cmd, unsigned size);
    bool on_stRetSunShineItem(const Cmd::stRetSunShineItem* cmd, unsigned size);
    bool on_stRetShopBuyLimitInfo(const Cmd::stRetShopBuyLimitInfo* cmd, unsigned size);
    bool on_stCommOperationFail(const Cmd::stCommOperationFail* cmd, unsigned size);
    bool on_stRetRandomCardByUseProp(const Cmd::stRetRandomCardByUseProp* cmd, unsigned size);
    bool on_stRetHeroUpgradeQuality(const Cmd::stRetHeroUpgradeQuality* cmd, unsigned size);
    bool on_stAddMail(const Cmd::stAddMail* cmd, unsigned size);
    bool on_stReturnMailOperationCmd(const Cmd::stReturnMailOperationCmd* cmd, unsigned size);
    bool on_stNotifyNewMail(const Cmd::stNotifyNewMail* cmd, unsigned size);
    bool on_stRetChargeInfoCmd(const Cmd::stRetChargeInfoCmd* cmd, unsigned size);
    bool on_stRetMonthBagInfo(const Cmd::stRetMonthBagInfo* cmd, unsigned size);
    bool on_stRetHeroSoulOrDevelopCmd(const Cmd::stRetHeroSoulOrDevelopCmd* cmd, unsigned size);
    bool on_stRetCharge(const Cmd::stRetCharge* cmd, unsigned size);
    bool on_stRetHeroRecordInfo(const Cmd::stRetHeroRecordInfo* cmd, unsigned size);
    bool on_stRetHeroUpgradeStarResult(const Cmd::stRetHeroUpgradeStarResult* cmd, unsigned size);
    bool on_stRetOperationFuwen(const Cmd::stRetOperationFuwen* cmd, unsigned size);
    bool on_stNotifyChangeName(const Cmd::stNotifyChangeName* cmd, unsigned size);

protected:
    // Hands a named job to the worker thread.
    virtual void post_job(const std::string& name, std::function<bool()> job);

private:
    // Registers the 25 callbacks above.
    void register_callbacks();
    template <class T>
    void reg(bool (CmdHandler::*operation)(const T*, unsigned));
    // The time-out and shown state of the waiting overlay when a request goes out.
    void show_waiting();

    GameTime* serverClock_;                       // set on the game thread before the jobs run
    std::atomic<int64_t> lastDisconnectTime_{0};  // written on the game thread, read by the jobs
    CmdQueue cmdQueue_;                           // game thread
    Qar::Dispatcher<Qar::NullType> cmdDispatcher_{"cmd_handler"};            // game thread
    Qar::ProtoDispatcher<Qar::NullType> msgDispatcher_{"protomsg_handler"};  // game thread
    // Replies of 10132 handled since the start, counted from 1.
    int chargeReplies_ = 1;  // game thread
};
