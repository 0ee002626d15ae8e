// Whole logins against the loopback login server and gateway (tests/peer/kesra_peer.py): the login
// server, the gateway with its session-key switch, requests and replies dispatched on the game
// thread, the reconnect with the offline queue, the time-out, and gateways that misbehave. Frames
// are driven by hand.
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/director.h"
#include "loopbackloginfixture.h"
#include "net/clientsettings.h"
#include "net/cmdid.h"
#include "net/cmdwriter.h"
#include "net/featurehandlerhooks.h"
#include "net/traffichooks.h"
#include "net/updatenode.h"
#include "proto/message.pb.h"
#include "support/loopback_peers.h"

namespace {

constexpr uint32_t kServerTime = 1700000000;

// The scenario's server clock and a rule set for the gateway's first connection, and the
// gateway's pushes.
std::string scenario(const std::string& gatewayRules = "[]", const std::string& login = "{}",
                     const std::string& gatewayPushes = "[]") {
    return "{\"server_time\": " + std::to_string(kServerTime) +
           ", \"command_sizes\": {\"10121\": 8}, \"login\": " + login +
           ", \"gateway\": {\"time_push\": {\"delay_ms\": 0, \"server_time\": " +
           std::to_string(kServerTime) + "}, \"rules\": " + gatewayRules +
           ", \"pushes\": " + gatewayPushes + "}}";
}

// The gateway answers the sunshine-shop request (10121) with the shop (10122, a callback of the
// connection's own) and a carrier of msg.RetSuShineHighTime (a callback the test registers).
std::string sunshineAnswer() {
    msg::pack_sunshine_item items;
    items.add_sunshine_item_list();
    msg::RetSuShineHighTime high;
    high.set_endtime(4242);
    auto hex = [](const std::string& bytes) {
        static const char digits[] = "0123456789abcdef";
        std::string out;
        for (unsigned char c : bytes) {
            out += digits[c >> 4];
            out += digits[c & 15];
        }
        return out;
    };
    const std::string body = items.SerializeAsString();
    return "{\"send\": [{\"id\": 10122, \"fields\": [[\"u32\", 99], [\"u32\", " +
           std::to_string(body.size()) + "], [\"hex\", \"" + hex(body) +
           "\"]]}, {\"carrier\": \"msg.RetSuShineHighTime\", \"body\": \"" +
           hex(high.SerializeAsString()) + "\"}]}";
}

// The command bytes of a RECV line, as hexadecimal text.
std::string hexOf(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    for (int i = 0; i < 5; ++i) words >> word;
    return word;
}

bool contains(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// The ids the connection reports through TrafficHooks, in order. Sends come from the game
// thread and the worker.
class TrafficRecorder : public TrafficHooks {
public:
    void commandSent(uint16_t id) override {
        std::lock_guard<std::mutex> lock(mutex);
        sent.push_back(id);
    }
    void commandDispatched(uint16_t id) override {
        std::lock_guard<std::mutex> lock(mutex);
        dispatched.push_back(id);
    }
    std::vector<uint16_t> sentIds() {
        std::lock_guard<std::mutex> lock(mutex);
        return sent;
    }
    std::mutex mutex;
    std::vector<uint16_t> sent;        // guarded by mutex
    std::vector<uint16_t> dispatched;  // game thread
};

// The command id of each record line with that prefix, read from its bytes (little-endian).
std::vector<uint16_t> idsOf(const std::vector<std::string>& lines) {
    std::vector<uint16_t> ids;
    for (const std::string& line : lines) {
        const std::string hex = hexOf(line);
        ids.push_back(
            static_cast<uint16_t>(std::stoul(hex.substr(2, 2) + hex.substr(0, 2), nullptr, 16)));
    }
    return ids;
}

class LoginTest : public testsupport::LoopbackLoginFixture {
protected:
    void SetUp() override {
        FeatureHandlerHooks::install(&loginHandler);
        LoopbackLoginFixture::SetUp();
        handler->msg_dispatcher()->func_reg<msg::RetSuShineHighTime>(
            [this](const msg::RetSuShineHighTime& m) {
                highTimeThread = pthread_self();
                highTimeEnd = m.endtime();
            });
    }
    void TearDown() override {
        LoopbackLoginFixture::TearDown();
        FeatureHandlerHooks::install(nullptr);
    }

    // Frames until `count` record lines begin with `prefix`.
    bool awaitRecords(const std::string& prefix, size_t count) {
        return pumpUntil([&] { return peer->recordsStartingWith(prefix).size() >= count; });
    }

    // The login as the player's login starts it.
    bool login() {
        handler->post_connect_to_flserver();
        return pumpUntil([this] { return inGame(); });
    }
    void sendSunshineRequest() {
        std::vector<uint8_t> request = CmdWriter(8).u16(0, Cmd::Id::stReqOpenSunShine).take();
        EXPECT_EQ(handler->sendcmd(request.data(), 8), 1);
    }

    testsupport::FakeLoginHandler loginHandler;
    pthread_t highTimeThread{};
    uint32_t highTimeEnd = 0;
};

}  // namespace

TEST_F(LoginTest, AWholeLoginReachesTheGamePhaseAndARequestsRepliesAreDispatchedOnTheGameThread) {
    start(scenario("[{\"on\": \"10121\", \"actions\": [" + sunshineAnswer() + "]}]"));
    ASSERT_TRUE(login()) << peer->recordText();
    const std::vector<std::string> lines = peer->records();
    EXPECT_TRUE(contains(lines, "RECV login 104/120"));
    EXPECT_TRUE(contains(lines, "RECV login 104/20"));
    EXPECT_TRUE(contains(lines, "SEND login 104/4"));
    // The login server closes its side once it has answered; on a busy machine its record of
    // the close may come a moment after the game phase.
    EXPECT_TRUE(awaitRecords("CLOSE login conn=1 by=peer", 1)) << peer->recordText();
    EXPECT_TRUE(contains(lines, "RECV gateway 10003"));
    EXPECT_TRUE(contains(lines, "RECV gateway 10006"));
    EXPECT_TRUE(contains(lines, "KEY gateway conn=1 session"));
    EXPECT_FALSE(contains(lines, "ERROR")) << peer->recordText();
    EXPECT_EQ(handler->getSessionId(), 4242u);
    // The server time arrived with the user data and was answered under the session key.
    ASSERT_TRUE(awaitRecords("RECV gateway 2/1", 1)) << peer->recordText();
    EXPECT_EQ(clock->getTimestamp(), kServerTime);

    sendSunshineRequest();
    ASSERT_TRUE(pumpUntil([this] { return fakes.player.sunshineSets == 1 && highTimeEnd != 0; }))
        << peer->recordText();
    EXPECT_EQ(fakes.player.sunshineValue, 99u);
    EXPECT_EQ(highTimeEnd, 4242u);
    EXPECT_TRUE(pthread_equal(highTimeThread, pthread_self()));
    // The request went out stamped with the server's time (bytes 2 to 5).
    const std::vector<std::string> requests = peer->recordsStartingWith("RECV gateway 10121 8 ");
    ASSERT_EQ(requests.size(), 1u) << peer->recordText();
    EXPECT_EQ(hexOf(requests[0]),
              "8927"
              "00f15365"
              "0000");
    EXPECT_EQ(handler->getCmdCount(), 0);
}

TEST_F(LoginTest, TheTrafficHooksSeeEveryGatewayCommandSentAndEveryReplyDispatched) {
    TrafficRecorder traffic;
    TrafficHooks::install(&traffic);
    start(scenario("[{\"on\": \"10121\", \"actions\": [" + sunshineAnswer() + "]}]"));
    ASSERT_TRUE(login()) << peer->recordText();
    ASSERT_TRUE(awaitRecords("RECV gateway 2/1", 1)) << peer->recordText();
    // The user data has been handled by the time the login is in game.
    EXPECT_EQ(traffic.dispatched, std::vector<uint16_t>{Cmd::Id::stReturnUserInfoUserCmd});
    sendSunshineRequest();
    ASSERT_TRUE(pumpUntil([this] { return highTimeEnd != 0; })) << peer->recordText();
    TrafficHooks::install(nullptr);

    // What the gateway received, in order: the version, the login, the server-time answer
    // and the request, each reported once when it was handed to the socket.
    const std::vector<uint16_t> received = idsOf(peer->recordsStartingWith("RECV gateway "));
    ASSERT_EQ(received.size(), 4u) << peer->recordText();
    EXPECT_EQ(received[0], Cmd::Id::stUserVerifyVerCmd);
    EXPECT_EQ(received[1], Cmd::Id::stIphoneLoginUserCmd);
    EXPECT_EQ(received[3], Cmd::Id::stReqOpenSunShine);
    EXPECT_EQ(traffic.sentIds(), received);
    // The two replies, the carrier by its own id; the server-time push is no gateway command.
    EXPECT_EQ(traffic.dispatched,
              (std::vector<uint16_t>{Cmd::Id::stReturnUserInfoUserCmd, Cmd::Id::stRetSunShineItem,
                                     Cmd::Id::stProtoMessage}));
}

TEST_F(LoginTest, ThePlatformLoginSendsTheAccountAndTokenAndTheGatewayGetsTheAccountId) {
    start(scenario());
    handler->setLoginKind(1);
    testing::internal::CaptureStderr();
    handler->thirdPlatConnect();
    const bool loggedIn = pumpUntil([this] { return inGame(); });
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(loggedIn) << peer->recordText();
    const std::vector<std::string> logins = peer->recordsStartingWith("RECV login 104/2 770");
    ASSERT_EQ(logins.size(), 1u) << peer->recordText();
    EXPECT_FALSE(contains(peer->records(), "ERROR")) << peer->recordText();
    // What identifies or proves the player never reaches the log.
    for (const char* secret : {"uuid-0001", "secret-pw", "token-xyz", "acc-1", "271828"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

TEST_F(LoginTest, ALostGatewayLinkReconnectsAndResendsTheRequestsQueuedMeanwhile) {
    start(
        scenario("[{\"on\": \"10142\", \"connection\": 1, \"actions\": "
                 "[{\"close\": true}]}]"));
    {
        std::lock_guard<std::mutex> lock(fakes.config.mutex);
        fakes.config.reconnect.disconnInterval = 5;
    }
    ASSERT_TRUE(login()) << peer->recordText();
    std::vector<uint8_t> closing = CmdWriter(6).u16(0, Cmd::Id::stReqWarCampInfo).take();
    EXPECT_EQ(handler->sendcmd(closing.data(), 6), 1);
    ASSERT_TRUE(pumpUntil([this] { return state().getState() == GameState::GatewayKnown; }))
        << peer->recordText();
    EXPECT_TRUE(state().getInGameDrop());
    EXPECT_EQ(handler->getLastDisconnectTime(), testsupport::gDeviceNow.load());

    // The reconnect waits for the disconnect interval; what is sent meanwhile is kept.
    for (uint8_t i = 1; i <= 3; ++i) {
        std::vector<uint8_t> cmd = CmdWriter(8).u16(0, Cmd::Id::stReqOpenSunShine).u8(6, i).take();
        EXPECT_EQ(handler->sendcmd(cmd.data(), 8), 0);
    }
    testsupport::gDeviceNow += 6;
    ASSERT_TRUE(pumpUntil([this] { return inGame() && loginHandler.logins == 2; }))
        << peer->recordText();
    ASSERT_TRUE(awaitRecords("RECV gateway 10121", 3)) << peer->recordText();
    const std::vector<std::string> resent = peer->recordsStartingWith("RECV gateway 10121");
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(resent[i].find("conn=2"), std::string::npos) << resent[i];
        // Each copy in the order queued (byte 6), stamped when it was resent.
        EXPECT_EQ(hexOf(resent[i]),
                  "8927"
                  "00f15365"
                  "0" +
                      std::to_string(i + 1) + "00")
            << resent[i];
    }
    EXPECT_FALSE(state().getInGameDrop());
    EXPECT_FALSE(contains(peer->records(), "ERROR")) << peer->recordText();
}

TEST_F(LoginTest, AStalledLoginServerTimesOutAfterFiveHundredFrames) {
    start(scenario("[]", "{\"reply\": \"none\"}"));
    fakes.player.payResult = 0;
    handler->thirdPlatConnect();
    ASSERT_TRUE(peer->waitForRecord("RECV login 104/20")) << peer->recordText();
    // The phase asked for by the job is in force from the next frame on.
    frame();
    ASSERT_EQ(state().getState(), GameState::FlServer);
    const uint32_t counted = handler->getTimeoutFrames();
    for (uint32_t i = counted + 1; i < 500; ++i) frame();
    EXPECT_TRUE(fakes.ui.reminders.empty());
    frame();
    EXPECT_EQ(fakes.ui.reminders, std::vector<int>{42});
    EXPECT_EQ(state().getState(), GameState::Idle);
    EXPECT_TRUE(peer->waitForRecord("CLOSE login conn=1 by=peer")) << peer->recordText();
}

// Bytes after the login that are no packet: the receiver reads the length from the first four
// and waits for a body that never comes. Only a request's time-out ends the link, a local
// disconnect, which in game starts no reconnect; the next request reconnects, and is sent and
// answered on the new link.
TEST_F(LoginTest, AGarbledStreamWaitsForTheTimeOutAndTheNextRequestReconnects) {
    // A plain header claiming a 4000-byte body (0x0fa0), then 24 bytes of noise. The first 24
    // blocks after the key switch go in clear under the session key's mask (0xa5) and the
    // login's answer takes fewer than 16, so the client reads them as they are.
    const std::string garbled =
        "a00f0000"
        "9c41e2077b3d55f01a6e88c2d4395b7f03aa61e9c87d2e4b";
    start(
        scenario("[{\"on\": \"10121\", \"connection\": 1, \"actions\": []}, {\"on\": "
                 "\"10121\", \"actions\": [" +
                     sunshineAnswer() + "]}]",
                 "{}",
                 "[{\"after\": \"login\", \"connection\": 1, \"actions\": [{\"garbage_hex\": \"" +
                     garbled + "\"}]}]"));
    ASSERT_TRUE(login()) << peer->recordText();
    ASSERT_TRUE(awaitRecords("SEND gateway garbage 28 conn=1", 1)) << peer->recordText();
    // The server time, the last command before the noise, has been handled (and answered):
    // no reply is left to lower the count of the request below.
    ASSERT_TRUE(awaitRecords("RECV gateway 2/1 22 ", 1)) << peer->recordText();

    // The request goes out on the garbled link; its reply cannot be read.
    fakes.player.payResult = 0;
    sendSunshineRequest();
    ASSERT_TRUE(awaitRecords("RECV gateway 10121 8 ", 1)) << peer->recordText();
    // The time-out fires on the 500th frame of the waiting overlay, and not before.
    uint32_t frames = handler->getTimeoutFrames();
    while (fakes.ui.reminders.empty() && frames < 600) {
        frame();
        ++frames;
    }
    EXPECT_EQ(fakes.ui.reminders, std::vector<int>{42});
    EXPECT_EQ(frames, 500u);
    EXPECT_FALSE(handler->connected());
    EXPECT_EQ(state().getState(), GameState::GatewayKnown);
    EXPECT_TRUE(state().getInGameDrop());
    EXPECT_TRUE(state().getTimeout());
    // The waiting count is kept for the resumed login.
    EXPECT_EQ(handler->getCmdCount(), 1);
    // No reconnect by itself, past the disconnect interval too.
    testsupport::gDeviceNow += 1;
    for (int i = 0; i < 200; ++i) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(peer->recordsStartingWith("CONNECT gateway").size(), 1u) << peer->recordText();
    EXPECT_EQ(loginHandler.logins, 1);

    // The next request: queued while the link is down, it starts the reconnect and is sent
    // after the resumed login.
    std::vector<uint8_t> request = CmdWriter(8).u16(0, Cmd::Id::stReqOpenSunShine).take();
    EXPECT_EQ(handler->sendcmd(request.data(), 8), 0);
    ASSERT_TRUE(pumpUntil([this] { return inGame() && loginHandler.logins == 2; }))
        << peer->recordText();
    EXPECT_TRUE(awaitRecords("CONNECT gateway conn=2", 1)) << peer->recordText();
    ASSERT_TRUE(pumpUntil([this] { return fakes.player.sunshineSets == 1; })) << peer->recordText();
    const std::vector<std::string> requests = peer->recordsStartingWith("RECV gateway 10121 8 ");
    ASSERT_EQ(requests.size(), 2u) << peer->recordText();
    EXPECT_NE(requests[1].find("conn=2"), std::string::npos) << requests[1];
    EXPECT_FALSE(contains(peer->records(), "ERROR")) << peer->recordText();
}

TEST_F(LoginTest, ALoginServerFailureReplyEndsTheLoginWithItsText) {
    start(scenario("[]", "{\"reply\": \"failure\", \"failure_reason\": 9}"));
    handler->post_connect_to_flserver();
    ASSERT_TRUE(pumpUntil([this] { return !fakes.ui.toasts.empty(); })) << peer->recordText();
    EXPECT_EQ(fakes.ui.toasts, std::vector<std::string>{"用户满"});
    ASSERT_TRUE(pumpUntil(
        [this] { return state().getState() == GameState::Idle && !handler->connected(); }));
    EXPECT_EQ(handler->getSessionId(), 0u);
}

TEST_F(LoginTest, AReplyWithTheSessionKeyOutsideItIsAFailedLogin) {
    start(scenario("[]", "{\"key_position\": 80}"));
    handler->post_connect_to_flserver();
    ASSERT_TRUE(pumpUntil([this] { return !fakes.ui.toasts.empty(); })) << peer->recordText();
    EXPECT_EQ(fakes.ui.toasts, std::vector<std::string>{"未知错误"});
    EXPECT_EQ(handler->getSessionId(), 0u);
    EXPECT_FALSE(contains(peer->records(), "CONNECT gateway"));
}

TEST_F(LoginTest, TheUpdateNodePumpsTheConnectionFromTheEnginesMainLoop) {
    start(scenario());
    UpdateNode* node = new UpdateNode();
    handler->post_connect_to_flserver();
    engine::Director* director = engine::Director::getInstance();
    for (int i = 0; i < 10000 && !inGame(); ++i) {
        director->mainLoop(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(inGame()) << peer->recordText();
    node->release();
}

// A gateway that misbehaves on the first connection: the client logs, drops the link and stays
// alive; it logs in again and the same request is answered on the second connection.
class MisbehavingGatewayTest : public LoginTest,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(MisbehavingGatewayTest, TheClientDropsTheLinkAndLogsInAgain) {
    const std::string rules =
        std::string("[{\"on\": \"10121\", \"connection\": 1, \"actions\": [") + GetParam() +
        "]}, {\"on\": \"10121\", \"actions\": [" + sunshineAnswer() + "]}]";
    start(scenario(rules));
    ASSERT_TRUE(login()) << peer->recordText();
    sendSunshineRequest();
    ASSERT_TRUE(pumpUntil([this] { return state().getState() != GameState::InGame; }))
        << peer->recordText();
    // Past the disconnect interval (0): the reconnect goes ahead.
    testsupport::gDeviceNow += 1;
    ASSERT_TRUE(pumpUntil([this] { return inGame() && loginHandler.logins == 2; }))
        << peer->recordText();
    EXPECT_EQ(fakes.player.sunshineSets, 0);
    sendSunshineRequest();
    ASSERT_TRUE(pumpUntil([this] { return fakes.player.sunshineSets == 1; })) << peer->recordText();
}

INSTANTIATE_TEST_SUITE_P(Misbehaviours, MisbehavingGatewayTest,
                         ::testing::Values("{\"garbage\": 64}, {\"close\": true}",
                                           "{\"truncated\": {\"id\": 10122, \"fields\": [[\"u32\", "
                                           "1], [\"u32\", 0]]}, \"cut\": 4, \"then\": \"close\"}",
                                           "{\"oversized\": 65535}",
                                           "{\"close_mid_packet\": {\"id\": 10122, \"fields\": "
                                           "[[\"u32\", 1], [\"u32\", 0]]}}"));
