// The connection's socket layers against the loopback peers of tests/peer/ (Python, with
// their own framing, DES and mask walk): the login server's exchange, the gateway login with
// the switch to the session key, and a gateway that misbehaves in each of its ways. The login
// commands are built here byte by byte; the layers above will build them for real.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "net/clientsettings.h"
#include "net/testclient.h"
#include "support/loopback_peers.h"

namespace {

using Bytes = std::vector<uint8_t>;
using testsupport::LoopbackPeers;
using testsupport::TestClient;

const char kInstallation[] = "3f2a-test-installation";

// A command built in place: the size is fixed at construction and bytes that are not set stay
// zero. The setters return the command itself so that calls chain; offsets are not checked, so
// each field must end within the size given.
class Command {
public:
    explicit Command(size_t size) : bytes_(size, 0) {}
    Command& u8(size_t at, uint8_t value) {
        bytes_[at] = value;
        return *this;
    }
    Command& u16(size_t at, uint16_t value) { return put(at, value, 2); }
    Command& u32(size_t at, uint32_t value) { return put(at, value, 4); }
    // At most `size` bytes are copied, so a value that fills its field has no terminator. The 22
    // characters of kInstallation in the 48-byte field at 6 take bytes 6 to 27, and 28 to 53 stay
    // zero.
    Command& text(size_t at, size_t size, const std::string& value) {
        std::memcpy(bytes_.data() + at, value.data(), std::min(size, value.size()));
        return *this;
    }
    const Bytes& bytes() const { return bytes_; }

private:
    // Writes the low byte first whatever the host's byte order: 10003 is 0x2713 and goes out as
    // 0x13, 0x27.
    Command& put(size_t at, uint64_t value, int size) {
        for (int i = 0; i < size; ++i) bytes_[at + i] = static_cast<uint8_t>(value >> (8 * i));
        return *this;
    }
    Bytes bytes_;
};

uint32_t readU32(const Bytes& bytes, size_t at) {
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

uint16_t readU16(const Bytes& bytes, size_t at) {
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// What the login server hands over for the gateway: loginServer fills it from the reply, and the
// second test sets it by hand.
struct Session {
    uint32_t sessionId = 0;
    uint16_t gatewayPort = 0;
    uint8_t key[8] = {};
};

// One client serves all connections of a test. The helpers return void because gtest's ASSERT
// macros require it; a failed one leaves the helper it stands in, not the test that called it.
class PythonPeers : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            settings.loadFile(std::string(KESRA_SOURCE_DIR) + "/assets/settings/client.cfg"));
    }

    // All-ones masks stay all ones however often they are rotated, so by the mask walk shown in
    // TestPeer each block is enciphered until the next switch.
    void startUnderInitialKey(unsigned short port) {
        ASSERT_TRUE(client.connect("127.0.0.1", port));
        client.switch_key(settings.initial_key().data(), 0xFFFFFFFFu, 0xFFFFFFFFu);
    }

    // The login server's part: version 104/120, login 104/20, reply 104/4.
    void loginServer(LoopbackPeers& peers, Session& session) {
        startUnderInitialKey(peers.loginPort());
        ASSERT_TRUE(client.sendCommand(
            Command(14).u8(0, 104).u8(1, 120).u32(10, settings.protocol_version()).bytes()));
        ASSERT_TRUE(client.sendCommand(Command(185)
                                           .u8(0, 104)
                                           .u8(1, 20)
                                           .text(6, 48, kInstallation)
                                           .text(54, 33, "typed-password")
                                           .u16(87, 3)
                                           .u16(89, 1)
                                           .u8(163, 2)
                                           .bytes()));
        ASSERT_TRUE(client.pollUntil([&] { return !client.received.empty(); }));
        // A copy, because clearing the list on the next line would leave a reference dangling. The
        // list must be empty for gatewayLogin, which waits for two commands and reads them by
        // index from the front.
        const Bytes reply = client.received.front();
        client.received.clear();
        ASSERT_GE(reply.size(), 95u);
        ASSERT_EQ(reply[0], 104);
        ASSERT_EQ(reply[1], 4);
        // The key has no fixed place: it starts k bytes past offset 36. With k = 10 it is bytes 46
        // to 53 and the reply must hold at least 54; the 95 bytes checked above are enough for k
        // up to 51.
        const uint8_t k = reply[94];
        ASSERT_LE(36u + k + 8u, reply.size());
        session.sessionId = readU32(reply, 14);
        session.gatewayPort = readU16(reply, 34);
        std::memcpy(session.key, reply.data() + 36 + k, 8);
        client.disconnect();
    }

    // The gateway's part: version 10003 and login 10006 under the initial key, then the
    // session key at once, and the user data 10009 with the server-time command after it.
    void gatewayLogin(unsigned short port, const Session& session) {
        startUnderInitialKey(port);
        ASSERT_TRUE(client.sendCommand(
            Command(14).u16(0, 10003).u32(10, settings.protocol_version()).bytes()));
        // The gateway answers under the session key as soon as 10006 is out, so the switch
        // must be settled before the send thread writes it.
        const Bytes login = Command(87)
                                .u16(0, 10006)
                                .u32(15, session.sessionId)
                                .text(19, 48, kInstallation)
                                .text(67, 16, settings.placeholder_password())
                                .u32(83, 1)
                                .bytes();
        ASSERT_EQ(client.sendcmd_then_switch_key(login.data(), static_cast<int>(login.size()),
                                                 session.key, session.key[2], session.key[2]),
                  1);
        ASSERT_TRUE(client.pollUntil([&] { return client.received.size() >= 2; }));
        EXPECT_EQ(readU16(client.received[0], 0), 10009);
        EXPECT_EQ(client.received[1][0], 2);
        EXPECT_EQ(client.received[1][1], 1);
    }

    // A request and the reply the scenario's rule gives it.
    void requestAndReply() {
        // The login's commands may still be in the list, so the wait is for growth past this
        // count, not for a non-empty list.
        const size_t before = client.received.size();
        ASSERT_TRUE(client.sendCommand(Command(14).u16(0, 10121).bytes()));
        ASSERT_TRUE(client.pollUntil([&] { return client.received.size() > before; }));
        EXPECT_EQ(readU16(client.received.back(), 0), 10122);
        EXPECT_EQ(readU32(client.received.back(), 6), 77u);
    }

    static void expectNoFaultRecords(const LoopbackPeers& peers) {
        // rfind with position 0 can match only at the start of the line, so a word further in does
        // not count.
        for (const std::string& line : peers.records()) {
            EXPECT_NE(line.rfind("ERROR", 0), 0u) << line;
            EXPECT_NE(line.rfind("BAD", 0), 0u) << line;
        }
    }

    ClientSettings settings;
    TestClient client;
};

const char kReplyRule[] =
    R"({"on": "10121", "actions": [{"send": {"id": 10122, "fields": [["u32", 77], ["u32", 0]]}}]})";

TEST_F(PythonPeers, ALoginThroughBothServersSwitchesToTheSessionKeyAndTalks) {
    LoopbackPeers peers(std::string(R"({"gateway": {"rules": [)") + kReplyRule + "]}}");
    ASSERT_TRUE(peers.ok());
    Session session;
    loginServer(peers, session);
    ASSERT_EQ(session.gatewayPort, peers.gatewayPort());
    gatewayLogin(session.gatewayPort, session);
    const Bytes answer = Command(22).u8(0, 2).u8(1, 1).u32(14, 1600000000).bytes();
    ASSERT_TRUE(client.sendCommand(answer));
    requestAndReply();

    EXPECT_TRUE(peers.waitForRecord("RECV gateway 2/1 22"));
    EXPECT_TRUE(peers.waitForRecord("RECV gateway 10121"));
    EXPECT_TRUE(peers.waitForRecord("KEY gateway conn=1 session"));
    expectNoFaultRecords(peers);
}

TEST_F(PythonPeers, AMisbehavingGatewayIsDroppedAndTheNextLoginWorks) {
    const std::string reply = R"({"id": 10122, "hex": ")" + std::string(2000, '5') + R"("})";
    LoopbackPeers peers(std::string(R"({"gateway": {"rules": [)") + kReplyRule + R"(], "pushes": [
        {"after": "login", "connection": 1, "actions": [{"garbage": 64}, {"close": true}]},
        {"after": "login", "connection": 2, "actions": [{"truncated": )" +
                        reply +
                        R"(, "then": "close"}]},
        {"after": "login", "connection": 3, "actions": [{"oversized": 65535}]},
        {"after": "login", "connection": 4, "actions": [{"close_mid_packet": )" +
                        reply + R"(}]}
    ]}})");
    ASSERT_TRUE(peers.ok());
    // The scenario's default session, as the login server would have handed it out.
    Session session;
    session.sessionId = 4242;
    // Byte 2 is what gatewayLogin passes for both masks. As a 32-bit mask 0xa5 has its top bit
    // clear, so by TestPeer's walk the first 24 blocks go plain and blocks 25, 27, 30 and 32 of
    // each 32 are enciphered.
    const uint8_t key[8] = {0x11, 0x22, 0xa5, 0x33, 0x44, 0x55, 0x66, 0x77};
    std::memcpy(session.key, key, 8);
    for (int connection = 1; connection <= 4; ++connection) {
        SCOPED_TRACE(connection);
        // Left-over commands would satisfy gatewayLogin's wait at once and be checked in place of
        // the new ones.
        client.received.clear();
        gatewayLogin(peers.gatewayPort(), session);
        // The count runs on over the loop: one disconnect per connection, so 3 after the third.
        ASSERT_TRUE(client.pollUntil([&] { return client.remoteDisconnects == connection; }));
        EXPECT_EQ(client.get_state(), ClientSocket::SOCKET_IDLE);
    }
    client.received.clear();
    // No push names a fifth connection, so this one is left to answer, on the same client that was
    // dropped four times.
    gatewayLogin(peers.gatewayPort(), session);
    requestAndReply();
    expectNoFaultRecords(peers);
}

}  // namespace
