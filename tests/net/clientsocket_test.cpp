// The connection's receive ring and socket state, driven turn by turn: the test thread plays
// the receive thread (recv_thread) and the game thread (socket_proc) in turn over a scripted
// socket, so every step is deterministic.
#include "net/clientsocket.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/scriptedsocket.h"

namespace {

using testsupport::Bytes;
using testsupport::framePacket;

class Connection : public testsupport::Scripted<ClientSocket> {
public:
    Connection() { set_state(SOCKET_CONNECTED); }

    int cmd_msg_parse(const uint8_t* cmd, uint32_t size) override {
        uint32_t number = 0;
        if (size >= 4) std::memcpy(&number, cmd, 4);
        journal.push_back("cmd " + std::to_string(number));
        return 1;
    }
    int on_local_disconnect() override {
        journal.push_back("local");
        return 1;
    }
    int on_remote_disconnect() override {
        journal.push_back("remote");
        return 1;
    }

    size_t waiting() const { return queue_.overflow_count(); }

    std::vector<std::string> journal;
};

// One numbered command, sent as a batch of its own: padded to two whole blocks, since the
// cipher is in force (with no key set it transforms nothing, but only whole blocks count).
Bytes numbered(uint32_t number) {
    Bytes command(8, 0);
    std::memcpy(command.data(), &number, 4);
    return framePacket(command, false, 4);
}

std::vector<std::string> commands(uint32_t first, uint32_t last) {
    std::vector<std::string> lines;
    for (uint32_t n = first; n <= last; ++n) lines.push_back("cmd " + std::to_string(n));
    return lines;
}

void receiveTurns(Connection& connection, int turns) {
    for (int i = 0; i < turns; ++i) connection.recv_thread();
}

// The peer sends `count` numbered commands and closes; the receive thread takes them all and
// sees the close.
void receiveThenClose(Connection& connection, uint32_t count) {
    for (uint32_t n = 1; n <= count; ++n) connection.incoming.push_back(numbered(n));
    connection.peerClosed = true;
    receiveTurns(connection, static_cast<int>(count) + 1);
    EXPECT_EQ(connection.get_state(), ClientSocket::SOCKET_CLOSED);
}

std::vector<std::string> commandsThenRemote(uint32_t first, uint32_t last) {
    std::vector<std::string> lines = commands(first, last);
    lines.push_back("remote");
    return lines;
}

TEST(ClientSocketRing, ElevenHundredCommandsBeforeThePollArriveInOrderWithoutALaterCommand) {
    Connection connection;
    for (uint32_t n = 1; n <= 1100; ++n) connection.incoming.push_back(numbered(n));
    receiveTurns(connection, 1100);
    EXPECT_EQ(connection.waiting(), 76u);

    connection.socket_proc();
    EXPECT_EQ(connection.journal, commands(1, 1024));
    connection.journal.clear();

    // Nothing more arrives; the next receive turn still moves the 76 into the ring.
    receiveTurns(connection, 1);
    EXPECT_EQ(connection.waiting(), 0u);
    connection.socket_proc();
    EXPECT_EQ(connection.journal, commands(1025, 1100));
}

TEST(ClientSocketRing, AClosedPeerAfterThreeCommandsIsReportedOnceAfterThem) {
    Connection connection;
    receiveThenClose(connection, 3);
    connection.socket_proc();
    connection.socket_proc();
    EXPECT_EQ(connection.journal, commandsThenRemote(1, 3));
    EXPECT_EQ(connection.get_state(), ClientSocket::SOCKET_IDLE);
}

TEST(ClientSocketRing, TheRemoteNoticeWaitsForCommandsStillInTheOverflowList) {
    Connection connection;
    receiveThenClose(connection, 1030);
    connection.socket_proc();
    EXPECT_EQ(connection.journal, commands(1, 1024));  // no notice yet: six still wait
    connection.journal.clear();

    receiveTurns(connection, 1);  // closed, but the turn still moves the six
    connection.socket_proc();
    EXPECT_EQ(connection.journal, commandsThenRemote(1025, 1030));
}

TEST(ClientSocketRing, AFullOverflowListDropsTheConnection) {
    Connection connection;
    const size_t capacity = 1024 + Qar::MsgQueue<1024>::kMaxOverflowCommands;
    for (uint32_t n = 1; n <= capacity + 1; ++n) connection.incoming.push_back(numbered(n));
    receiveTurns(connection, static_cast<int>(capacity));
    EXPECT_EQ(connection.get_state(), ClientSocket::SOCKET_CONNECTED);
    receiveTurns(connection, 1);
    EXPECT_EQ(connection.get_state(), ClientSocket::SOCKET_CLOSED);

    // Everything kept is still handed on, then the close is reported.
    size_t handled = 0;
    for (int frame = 0; frame < 40 && connection.get_state() != ClientSocket::SOCKET_IDLE;
         ++frame) {
        connection.socket_proc();
        handled += connection.journal.size();
        connection.journal.clear();
        receiveTurns(connection, 1);
    }
    EXPECT_EQ(connection.get_state(), ClientSocket::SOCKET_IDLE);
    EXPECT_EQ(handled, capacity + 1);  // every kept command and the notice
}

TEST(ClientSocketState, ALocalDisconnectIsReportedAsLocalAndNeverAsRemote) {
    Connection connection;
    connection.disconnect();
    connection.socket_proc();
    EXPECT_EQ(connection.journal, std::vector<std::string>{"local"});
    EXPECT_EQ(connection.get_state(), ClientSocket::SOCKET_IDLE);

    connection.disconnect();  // idle: nothing happens
    EXPECT_EQ(connection.journal, std::vector<std::string>{"local"});
}

TEST(ClientSocketState, ACloseWhileIdleRaisesNoNotice) {
    Connection connection;
    connection.set_state(ClientSocket::SOCKET_IDLE);
    connection.close();
    connection.socket_proc();
    EXPECT_EQ(connection.get_state(), ClientSocket::SOCKET_IDLE);
    EXPECT_TRUE(connection.journal.empty());
}

TEST(ClientSocketState, OnlyAConnectedSocketSends) {
    Connection connection;
    const Bytes command(10, 1);
    EXPECT_EQ(connection.sendcmd(command.data(), 10), 1);
    connection.set_state(ClientSocket::SOCKET_CLOSED);
    EXPECT_EQ(connection.sendcmd(command.data(), 10), 0);
    EXPECT_EQ(connection.cipher_method(), CEncrypt::ENCDEC_DES);
}

}  // namespace
