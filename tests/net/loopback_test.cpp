// The connection's socket, framing, cipher and ring against a real loopback peer that speaks
// the wire format over OpenSSL's DES and zlib on its own. The test thread is the game thread:
// it polls socket_proc as the frame loop would.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "net/clientsettings.h"
#include "net/clientsocket.h"
#include "net/testclient.h"
#include "net/testpeer.h"
#include "support/scriptedsocket.h"

namespace {

using testsupport::Bytes;
using testsupport::makeCommand;
using testsupport::TestPeer;

const uint8_t kSessionKey[8] = {0x21, 0x43, 0xA5, 0x87, 0x09, 0xBA, 0xDC, 0xFE};

using Client = testsupport::TestClient;
using testsupport::arrivedAs;

class Loopback : public ::testing::Test {
protected:
    // Connects under the initial key, with every block enciphered both ways.
    void connectClient() {
        ASSERT_TRUE(client->connect("127.0.0.1", peer.port()));
        ASSERT_TRUE(peer.accept());
        client->switch_key(settings.initial_key().data(), 0xFFFFFFFFu, 0xFFFFFFFFu);
        peer.setKeys(settings.initial_key().data(), 0xFFFFFFFFu, 0xFFFFFFFFu);
    }

    // One command each way proves the connection works.
    void exchangeOne() {
        const Bytes command = makeCommand(50);
        ASSERT_EQ(client->sendcmd(command.data(), 50), 1);
        TestPeer::Packet packet;
        ASSERT_TRUE(peer.readPacket(packet));
        EXPECT_TRUE(arrivedAs(packet.command, command));
        const size_t before = client->received.size();
        peer.sendBatch({command}, true);
        ASSERT_TRUE(client->pollUntil([&] { return client->received.size() == before + 1; }));
        EXPECT_EQ(client->received.back(), command);
    }

    ClientSettings settings;
    TestPeer peer;
    std::unique_ptr<Client> client = std::make_unique<Client>();
};

TEST_F(Loopback, CommandsOfEverySizeCrossBothWays) {
    connectClient();
    const std::vector<size_t> sizes = {6, 14, 32, 33, 500, 4000, 60000, 65531};
    for (size_t size : sizes) {
        const Bytes command = makeCommand(size);
        ASSERT_EQ(client->sendcmd(command.data(), static_cast<int>(size)), 1) << size;
    }
    for (size_t size : sizes) {
        TestPeer::Packet packet;
        ASSERT_TRUE(peer.readPacket(packet)) << size;
        EXPECT_TRUE(arrivedAs(packet.command, makeCommand(size))) << size;
        EXPECT_EQ((packet.header & 0x40000000u) != 0, size > 32) << size;
    }

    std::vector<Bytes> batch;
    for (size_t size : sizes) batch.push_back(makeCommand(size, size < 100, 3));
    peer.sendBatch(batch, true);
    peer.sendBatch({makeCommand(9, true), makeCommand(700, true)}, false);
    ASSERT_TRUE(client->pollUntil([&] { return client->received.size() == sizes.size() + 2; }));
    for (size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_TRUE(arrivedAs(client->received[i], batch[i])) << sizes[i];
    }
    EXPECT_TRUE(arrivedAs(client->received[sizes.size()], makeCommand(9, true)));
    EXPECT_TRUE(arrivedAs(client->received[sizes.size() + 1], makeCommand(700, true)));
}

TEST_F(Loopback, IncompressibleBodiesStillGoCompressedUnlessNoStreamFits) {
    connectClient();
    struct Case {
        size_t size;
        bool compressed;
    };
    // 65524 random bytes have no zlib stream of 65524 bytes or fewer: they go as they are.
    const std::vector<Case> cases = {
        {32, false}, {33, true}, {87, true}, {65000, true}, {65524, false}};
    for (const Case& c : cases) {
        const Bytes command = makeCommand(c.size, true, 7);
        ASSERT_EQ(client->sendcmd(command.data(), static_cast<int>(c.size)), 1) << c.size;
    }
    for (const Case& c : cases) {
        TestPeer::Packet packet;
        ASSERT_TRUE(peer.readPacket(packet)) << c.size;
        EXPECT_TRUE(arrivedAs(packet.command, makeCommand(c.size, true, 7))) << c.size;
        EXPECT_EQ((packet.header & 0x40000000u) != 0, c.compressed) << c.size;
        if (c.compressed) {
            EXPECT_GT(packet.header & 0xFFFF, c.size) << c.size;
        }
    }
}

TEST_F(Loopback, TheSessionKeyTakesOverRightAfterTheLoginCommand) {
    connectClient();
    const Bytes version = makeCommand(14, true, 1);
    const Bytes login = makeCommand(87, true, 2);
    const Bytes afterSwitch = makeCommand(3000, true, 3);
    ASSERT_EQ(client->sendcmd(version.data(), 14), 1);
    ASSERT_EQ(client->sendcmd(login.data(), 87), 1);
    // No waiting for the send thread: the switch itself settles what goes under which key.
    const uint32_t mask = kSessionKey[2];
    client->switch_key(kSessionKey, mask, mask);
    ASSERT_EQ(client->sendcmd(afterSwitch.data(), 3000), 1);

    TestPeer::Packet packet;
    ASSERT_TRUE(peer.readPacket(packet));
    EXPECT_TRUE(arrivedAs(packet.command, version));
    ASSERT_TRUE(peer.readPacket(packet));
    EXPECT_TRUE(arrivedAs(packet.command, login));
    peer.setKeys(kSessionKey, mask, mask);
    ASSERT_TRUE(peer.readPacket(packet));
    EXPECT_TRUE(arrivedAs(packet.command, afterSwitch));

    const Bytes reply = makeCommand(5000, true, 4);
    peer.sendBatch({reply, makeCommand(20)}, true);
    ASSERT_TRUE(client->pollUntil([&] { return client->received.size() == 2; }));
    EXPECT_EQ(client->received[0], reply);
    EXPECT_TRUE(arrivedAs(client->received[1], makeCommand(20)));
}

TEST_F(Loopback, ALoginCommandSentWithTheSwitchIsNotWrittenBeforeTheSwitchIsMade) {
    connectClient();
    const Bytes login = makeCommand(87, true, 2);
    size_t writtenBeforeTheSwitch = SIZE_MAX;
    auto change = [&] {
        // Time enough for a send turn, were one not held off.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        writtenBeforeTheSwitch = peer.bytesWaiting();
    };
    ASSERT_EQ(client->sendcmd_then_change_cipher(login.data(), 87, change), 1);
    EXPECT_EQ(writtenBeforeTheSwitch, 0u);
    TestPeer::Packet packet;
    ASSERT_TRUE(peer.readPacket(packet));
    EXPECT_TRUE(arrivedAs(packet.command, login));
}

TEST_F(Loopback, AnAnswerSentTheMomentTheLoginArrivesIsReadUnderTheSessionKey) {
    connectClient();
    const Bytes login = makeCommand(87, true, 2);
    const uint32_t mask = kSessionKey[2];
    ASSERT_EQ(client->sendcmd_then_switch_key(login.data(), 87, kSessionKey, mask, mask), 1);
    TestPeer::Packet packet;
    ASSERT_TRUE(peer.readPacket(packet));
    EXPECT_TRUE(arrivedAs(packet.command, login));
    peer.setKeys(kSessionKey, mask, mask);
    const Bytes answer = makeCommand(110, true, 4);
    peer.sendBatch({answer}, true);
    ASSERT_TRUE(client->pollUntil([&] { return client->received.size() == 1; }));
    EXPECT_EQ(client->received[0], answer);
    // Not connected: nothing is queued and the key stays.
    client->disconnect();
    EXPECT_EQ(client->sendcmd_then_switch_key(login.data(), 87, kSessionKey, mask, mask), 0);
}

TEST_F(Loopback, APeerClosingAfterThreeCommandsIsReportedOnceAfterThem) {
    connectClient();
    for (uint32_t n = 0; n < 3; ++n) peer.sendBatch({makeCommand(10 + n)}, false);
    peer.closeClient();
    ASSERT_TRUE(client->pollUntil([&] { return client->remoteDisconnects > 0; }));
    client->socket_proc();
    EXPECT_EQ(client->journal, (std::vector<std::string>{"cmd", "cmd", "cmd", "remote"}));
    EXPECT_EQ(client->get_state(), ClientSocket::SOCKET_IDLE);
}

TEST_F(Loopback, AFaultyPeerIsDroppedAndTheClientConnectsAgain) {
    std::mt19937 random(5);
    Bytes garbage(64);
    for (auto& byte : garbage) byte = static_cast<uint8_t>(random());

    const struct {
        const char* name;
        bool closeAfter;
        std::function<void(TestPeer&)> send;
    } faults[] = {
        {"garbage", true, [&](TestPeer& p) { p.sendRaw(garbage); }},
        {"a compressed body cut short", false,
         [](TestPeer& p) {
             Bytes packet = testsupport::framePacket(makeCommand(2000), true);
             packet.resize(packet.size() - 10);
             testsupport::putLE32(packet.data(),
                                  0x40000000u | static_cast<uint32_t>(packet.size() - 4));
             packet.resize((packet.size() + 7) / 8 * 8, 0);
             p.sendRaw(p.encipher(packet));
         }},
        {"a body length of 65535", false,
         [](TestPeer& p) {
             p.sendRaw(p.encipher({0xFF, 0xFF, 0, 0, 0, 0, 0, 0}));
         }},
        {"a close in the middle of a packet", true,
         [](TestPeer& p) {
             Bytes packet = testsupport::framePacket(makeCommand(100));
             packet.resize(56);
             p.sendRaw(p.encipher(packet));
         }},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        client->journal.clear();
        client->received.clear();
        client->remoteDisconnects = 0;
        connectClient();
        fault.send(peer);
        if (fault.closeAfter) {
            peer.closeClient();
        } else {
            EXPECT_TRUE(peer.waitClientClosed());  // the client dropped the connection itself
        }
        ASSERT_TRUE(client->pollUntil([&] { return client->remoteDisconnects > 0; }));
        EXPECT_EQ(client->remoteDisconnects, 1);
        if (std::string(fault.name) != "garbage") {
            EXPECT_TRUE(client->received.empty());
        }
        connectClient();
        exchangeOne();
        client->disconnect();
    }
}

TEST_F(Loopback, ConnectRefusesBadAddressesAndASecondConnect) {
    EXPECT_FALSE(client->connect("localhost", peer.port()));
    EXPECT_FALSE(client->connect("256.0.0.1", peer.port()));
    EXPECT_FALSE(client->connect("127.0.0", peer.port()));
    EXPECT_FALSE(client->connect(nullptr, peer.port()));
    EXPECT_EQ(client->get_state(), ClientSocket::SOCKET_IDLE);
    uint16_t refusing = 0;
    {
        TestPeer gone;  // once it is gone, nothing listens on its port
        refusing = gone.port();
    }
    EXPECT_FALSE(client->connect("127.0.0.1", refusing));
    EXPECT_EQ(client->get_state(), ClientSocket::SOCKET_IDLE);

    connectClient();
    EXPECT_FALSE(client->connect("127.0.0.1", peer.port()));
    exchangeOne();
}

TEST_F(Loopback, DestroyingABusyConnectionWaitsForItsThreads) {
    for (int round = 0; round < 5; ++round) {
        connectClient();
        std::vector<Bytes> burst(200, makeCommand(300));
        peer.sendBatch(burst, true);
        for (int i = 0; i < 50; ++i) {
            const Bytes command = makeCommand(100 + i);
            client->sendcmd(command.data(), static_cast<int>(command.size()));
        }
        // Gone while its threads receive and send; a turn after this would use freed memory.
        client.reset();
        client = std::make_unique<Client>();
    }
}

}  // namespace
