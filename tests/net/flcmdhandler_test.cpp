// The login-server layer: the reply's effects, the job "connect_to_flserver" and the gateway job's
// wait and attempts, each without a real login server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "connectionfixture.h"
#include "platform/desktop/calllog.h"

using testsupport::ConnectionFixture;

namespace {

// Command 104 with parameter 3, four zero bytes, and the reason at offset 6.
std::vector<uint8_t> failureReply(uint8_t reason) {
    return {104, 3, 0, 0, 0, 0, reason};
}

// The lines a call writes to the engine's log.
template <class Call>
std::string logOf(Call call) {
    // Captures the stderr of the whole process, so lines from other threads are included. Captures
    // cannot be nested, and call must return normally for this one to be closed.
    testing::internal::CaptureStderr();
    call();
    return testing::internal::GetCapturedStderr();
}

// The search resumes one character after each hit, so overlapping matches would count too; the log
// lines looked for here do not overlap themselves.
size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class FlServerTest : public ConnectionFixture {
protected:
    // The base sets the state to Idle, so the phase has to be set after it. The phase decides
    // which parser cmd_msg_parse hands the bytes to.
    void SetUp() override {
        ConnectionFixture::SetUp();
        state().setState(GameState::FlServer);
    }
    // Feeds the bytes straight to the parser without a socket, and returns its verdict: 1 for a
    // reply that was used, 0 for one that was not.
    int reply(const std::vector<uint8_t>& bytes) {
        return handler->cmd_msg_parse(bytes.data(), static_cast<uint32_t>(bytes.size()));
    }
    void setServers(std::vector<LoginServer> servers) {
        std::lock_guard<std::mutex> lock(fakes.config.mutex);
        fakes.config.servers = std::move(servers);
    }
    void setReconnect(ReconnectConfig reconnect) {
        std::lock_guard<std::mutex> lock(fakes.config.mutex);
        fakes.config.reconnect = reconnect;
    }
};

}  // namespace

// Reason 15 has a text of its own; 99 has none and gets the general one. Comparing the whole toast
// list first also proves that a single toast was shown.
TEST_F(FlServerTest, AFailedLoginShowsItsReasonAndEndsTheLoginServerLink) {
    EXPECT_EQ(reply(failureReply(15)), 1);
    EXPECT_EQ(fakes.ui.toasts, std::vector<std::string>{"连接超时"});
    EXPECT_EQ(reply(failureReply(99)), 1);
    EXPECT_EQ(fakes.ui.toasts.back(), "未知错误");
    // The disconnect asked for is made at the next frame (nothing is connected here).
    EXPECT_NE(logOf([&] { frame(); }).find("flserver disconnect"), std::string::npos);
    EXPECT_EQ(handler->getCmdCount(), 0);
}

// The loading screen is shown, while the login screen merely exists. The handler must hide the
// first and call the second, with no toast.
TEST_F(FlServerTest, ReasonFourReturnsToTheLoginView) {
    fakes.ui.shown.insert("ui_loading");
    fakes.ui.existing.insert("ui_login");
    EXPECT_EQ(reply(failureReply(4)), 1);
    EXPECT_FALSE(fakes.ui.isShow("ui_loading"));
    EXPECT_EQ(fakes.screens.calls, std::vector<std::string>{"enterLoginView"});
    EXPECT_TRUE(fakes.ui.toasts.empty());
}

TEST_F(FlServerTest, ReasonOneOffersTheStorePage) {
    fakes.ui.shown.insert("ui_loading");
    EXPECT_EQ(reply(failureReply(1)), 1);
    EXPECT_FALSE(fakes.ui.isShow("ui_loading"));
    ASSERT_EQ(fakes.ui.shows.size(), 1u);
    const testsupport::FakeUi::Shown& box = fakes.ui.shows[0];
    EXPECT_EQ(box.name, "ui_messagebox");
    EXPECT_EQ(box.zOrder, 1000);
    EXPECT_EQ(box.params.stringParam, "版本错误_是否下载最新版本?");
    // Stops here if no callback was set, because calling an empty std::function throws.
    ASSERT_TRUE(box.params.onOk);
    // The call log is shared through bridge(), so older records are dropped before the button is
    // pressed.
    platform::desktop::CallLog::bridge().clear();
    box.params.onOk();
    const std::vector<platform::desktop::CallRecord> calls =
        platform::desktop::CallLog::bridge().records();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].receiver, "com/vandor/kesra/MainActivity");
    EXPECT_EQ(calls[0].operation, "openURL");
    EXPECT_EQ(calls[0].signature, "(Ljava/lang/String;)V");
    EXPECT_EQ(calls[0].arguments, std::vector<std::string>{"http://store.example/kesra"});
}

// The first reply has another command with a known parameter, the second has the login command
// with an unknown parameter. Both must leave toasts, session and phase as they were, even after a
// frame.
TEST_F(FlServerTest, RepliesOtherThanTheLoginServersAreIgnored) {
    EXPECT_EQ(reply({105, 4, 0, 0, 0, 0, 0}), 0);
    EXPECT_EQ(reply({104, 9}), 0);
    EXPECT_TRUE(fakes.ui.toasts.empty());
    EXPECT_EQ(handler->getSessionId(), 0u);
    frame();
    EXPECT_EQ(state().getState(), GameState::FlServer);
}

// The same ten bytes give 0 in one phase and 1 in the other. The seconds at offset 6 are 0x2710 =
// 10000 and the fixture's game clock stands at 5000, so the offset becomes -5000.
TEST_F(FlServerTest, TheServerTimeBytesGoToTheLoginServerParserInTheLoginServerPhase) {
    const std::vector<uint8_t> time = {2, 1, 0, 0, 0, 0, 0x10, 0x27, 0, 0};
    EXPECT_EQ(reply(time), 0);
    EXPECT_EQ(clock->offset(), 0);
    state().setState(GameState::InGame);
    EXPECT_EQ(reply(time), 1);
    EXPECT_EQ(clock->offset(), int32_t(5000 - 10000));
}

TEST_F(FlServerTest, WithoutALoginServerTheJobEndsWithoutConnecting) {
    EXPECT_FALSE(handler->connect_to_flserver());
    EXPECT_FALSE(handler->connected());
    setServers({{"127.0.0.1", 4000}});
    {
        // Now there is a server, but login zone 7 has no zone number, which also ends the job.
        std::lock_guard<std::mutex> lock(fakes.config.mutex);
        fakes.config.zones.clear();
    }
    EXPECT_FALSE(handler->connect_to_flserver());
}

TEST_F(FlServerTest, EachAttemptPicksTheServerByTheClockAndTenFailuresReportFailure) {
    const unsigned short ports[3] = {testsupport::closedPort(), testsupport::closedPort(),
                                     testsupport::closedPort()};
    setServers({{"127.0.0.1", ports[0]}, {"127.0.0.1", ports[1]}, {"127.0.0.1", ports[2]}});
    // The clock stands still during the job, so all ten attempts compute the same index.
    testsupport::gDeviceNow = 1000;
    bool connected = true;
    const std::string log = logOf([&] { connected = handler->connect_to_flserver(); });
    EXPECT_FALSE(connected);
    EXPECT_EQ(count(log, "FLserver连接失败"), 10u);
    // 1000 mod 3 = 1: every attempt of this second goes to the second server.
    EXPECT_EQ(count(log, "port=" + std::to_string(ports[1]) + ", zone=3"), 10u);
    // The zone number is the zone list's, and nothing of the login is written to the log.
    EXPECT_EQ(log.find("uuid-0001"), std::string::npos);
}

// The interval must be exceeded, not just reached: 1005 - 1000 = 5 still waits, 1006 - 1000 = 6
// goes on.
TEST_F(FlServerTest, TheGatewayJobWaitsForTheDisconnectIntervalToPass) {
    ReconnectConfig reconnect;
    reconnect.disconnInterval = 5;
    reconnect.maxcount = 1;
    setReconnect(reconnect);
    handler->setLastDisconnectTime(1000);
    testsupport::gDeviceNow = 1005;
    EXPECT_FALSE(handler->connect_to_gateway());
    testsupport::gDeviceNow = 1006;
    EXPECT_TRUE(handler->connect_to_gateway());
}

TEST_F(FlServerTest, TheGatewayLoginTriesTheConfiguredNumberOfTimesAndReportsFailure) {
    const unsigned short nobody = testsupport::closedPort();
    // A success reply built by hand. Byte 94 stays 0, which puts the key at byte 36, inside the 95
    // bytes.
    const uint8_t replyBytes[95] = {};
    std::vector<uint8_t> success(replyBytes, replyBytes + 95);
    success[0] = 104;
    success[1] = 4;
    success[14] = 1;
    const char address[] = "127.0.0.1";
    // Copies the nine characters without the terminator; the zero bytes already in the field end
    // the address.
    std::copy(address, address + 9, success.begin() + 18);
    // Low byte first: port 12345 = 0x3039 would be stored as 0x39, 0x30.
    success[34] = uint8_t(nobody);
    success[35] = uint8_t(nobody >> 8);
    ASSERT_EQ(reply(success), 1);

    struct Case {
        std::optional<int> maxcount;
        size_t attempts;
    };
    // A missing count and a count of 0 both fall back to kDefaultReconnectCount; 3 is taken as it
    // is.
    for (const Case& c : {Case{3, 3}, Case{std::nullopt, CmdHandler::kDefaultReconnectCount},
                          Case{0, CmdHandler::kDefaultReconnectCount}}) {
        ReconnectConfig reconnect;
        reconnect.maxcount = c.maxcount;
        // No pause between attempts, so the test does not wait; the 0 also appears in the log line
        // counted below.
        reconnect.interval = 0;
        setReconnect(reconnect);
        bool linked = true;
        const std::string log = logOf([&] { linked = handler->login_gateway("", ""); });
        EXPECT_FALSE(linked);
        EXPECT_EQ(count(log, "连接网关失败,等待0秒后重新连接"), c.attempts);
    }
}
