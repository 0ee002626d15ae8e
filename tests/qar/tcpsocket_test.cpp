// The socket's framing, batching, padding and receive steps, driven turn by turn over a
// scripted socket (no threads, no network); the cipher is a stand-in that makes every
// transformed block visible.
#include "qar/base/tcpsocket.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "support/scriptedsocket.h"

namespace {

using testsupport::Bytes;
using testsupport::concat;
using testsupport::framePacket;
using testsupport::getLE32;
using testsupport::makeCommand;

// XORs every whole block with its key byte in either direction and records the byte counts
// it was given, so that a test sees which bytes went through the cipher and when.
class XorCipher : public Qar::PacketCipher {
public:
    bool enabled() const override { return true; }
    int encdec(void* bytes, int n, bool encipher) override {
        (encipher ? enciphered : deciphered).push_back(n);
        auto* at = static_cast<uint8_t*>(bytes);
        for (int i = 0; i < n - n % 8; ++i) at[i] ^= key;
        return n % 8;
    }
    uint8_t key = 0x5A;
    std::vector<int> enciphered;
    std::vector<int> deciphered;
};

Bytes xored(Bytes bytes, uint8_t key = 0x5A) {
    for (size_t i = 0; i < bytes.size() - bytes.size() % 8; ++i) bytes[i] ^= key;
    return bytes;
}

class Pipe : public testsupport::Scripted<Qar::TCPSocket> {
public:
    bool connected() const override { return open; }
    void close() override {
        open = false;
        ++closes;
        Qar::TCPSocket::close();
    }
    void msg_parse(const uint8_t* bytes, int n) override {
        received.emplace_back(bytes, bytes + n);
    }

    bool open = true;
    int closes = 0;
    std::vector<Bytes> received;
};

// The body of one framed packet, inflated when its header says so.
Bytes inflated(const uint8_t* packet) {
    const uint32_t header = getLE32(packet);
    const uint32_t length = header & 0xFFFF;
    if ((header & 0x40000000u) == 0) return Bytes(packet + 4, packet + 4 + length);
    Bytes out(70000);
    uLongf size = out.size();
    EXPECT_EQ(uncompress(out.data(), &size, packet + 4, length), Z_OK);
    out.resize(size);
    return out;
}

TEST(TCPSocketFraming, CompressesEveryBodyOverThirtyTwoBytesWhoseStreamFitsAndRefusesWhatCannot) {
    enum Outcome { kPlain, kCompressed, kRefused };
    struct Case {
        const char* name;
        uint32_t size;
        bool incompressible;
        bool compress;
        Outcome outcome;
    };
    const Case cases[] = {
        {"32 bytes", 32, false, true, kPlain},
        {"33 compressible bytes", 33, false, true, kCompressed},
        {"33 incompressible bytes", 33, true, true, kCompressed},  // the stream is longer
        {"33 bytes, compression off", 33, false, false, kPlain},
        {"65531 compressible bytes", 65531, false, true, kCompressed},
        {"65000 incompressible bytes", 65000, true, true, kCompressed},
        {"65524 incompressible bytes", 65524, true, true, kPlain},  // no stream fits
        {"65525 incompressible bytes", 65525, true, true, kRefused},
        {"65531 incompressible bytes", 65531, true, true, kRefused},
        {"65531 bytes, compression off", 65531, false, false, kRefused},
        {"70000 bytes", 70000, false, true, kRefused},
    };
    Qar::TCPSocket::StagingBuffer staging;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes command = makeCommand(c.size, c.incompressible);
        const uint32_t framed =
            Qar::TCPSocket::packet_pack(command.data(), c.size, c.compress, staging);
        if (c.outcome == kRefused) {
            EXPECT_EQ(framed, 0u);
            continue;
        }
        ASSERT_GT(framed, 4u);
        ASSERT_EQ(staging.rd_size(), framed);
        const uint32_t header = getLE32(staging.rd_buf());
        EXPECT_EQ(header & 0xFFFF, framed - 4);
        EXPECT_EQ(header & ~0x4000FFFFu, 0u);
        EXPECT_LE(framed - 4, Qar::TCPSocket::kMaxFramedBody);
        if (c.outcome == kPlain) {
            EXPECT_EQ(header, c.size);
        } else {
            EXPECT_EQ(header & 0x40000000u, 0x40000000u);
            if (c.incompressible) {
                EXPECT_GT(framed - 4, c.size);
            } else {
                EXPECT_LT(framed - 4, c.size);
            }
        }
        EXPECT_EQ(inflated(staging.rd_buf()), command);
    }
}

TEST(TCPSocketFraming, SendcmdQueuesNothingWhenNotConnectedOrGivenNoBytes) {
    Pipe pipe;
    const Bytes command = makeCommand(10);
    EXPECT_EQ(pipe.sendcmd(nullptr, 10), 0);
    EXPECT_EQ(pipe.sendcmd(command.data(), 0), 0);
    EXPECT_EQ(pipe.sendcmd(command.data(), -3), 0);
    const Bytes tooLong = makeCommand(70000);
    EXPECT_EQ(pipe.sendcmd(tooLong.data(), 70000), 0);
    pipe.open = false;
    EXPECT_EQ(pipe.sendcmd(command.data(), 10), 0);
    EXPECT_FALSE(pipe.send_queue_read_reday());
    pipe.open = true;
    EXPECT_EQ(pipe.sendcmd(command.data(), 10), 1);
    EXPECT_TRUE(pipe.send_queue_read_reday());
}

TEST(TCPSocketFraming, EachTurnSendsTheQueueAsOneBatchPaddedOnItsLastPacket) {
    struct Case {
        const char* name;
        std::vector<uint32_t> bodies;         // commands queued before one send turn
        std::vector<uint32_t> headerLengths;  // their header lengths on the wire
        uint32_t wireSize;
    };
    const Case cases[] = {
        {"one 13-byte packet", {9}, {12}, 16},
        {"one 16-byte packet", {12}, {12}, 16},
        {"packets of 10 and 7 bytes", {6, 3}, {6, 10}, 24},
        {"the longest plain body after a 9-byte packet", {5, 65524}, {5, 65531}, 65544},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pipe pipe;
        XorCipher cipher;
        pipe.set_cipher(&cipher);
        std::vector<Bytes> commands;
        for (uint32_t size : c.bodies) {
            commands.push_back(makeCommand(size, true, size));
            ASSERT_EQ(pipe.sendcmd(commands.back().data(), static_cast<int>(size)), 1);
        }
        pipe.send_thread();
        EXPECT_FALSE(pipe.send_queue_read_reday());
        ASSERT_EQ(pipe.wire.size(), c.wireSize);
        ASSERT_EQ(cipher.enciphered, std::vector<int>{static_cast<int>(c.wireSize)});
        const Bytes plain = xored(pipe.wire);
        size_t at = 0;
        for (size_t i = 0; i < commands.size(); ++i) {
            const uint32_t header = getLE32(plain.data() + at);
            EXPECT_EQ(header, c.headerLengths[i]) << "packet " << i;
            EXPECT_TRUE(std::equal(commands[i].begin(), commands[i].end(), plain.begin() + at + 4));
            at += 4 + (header & 0xFFFF);
        }
        EXPECT_EQ(at, c.wireSize);
    }
}

TEST(TCPSocketFraming, WithoutACipherNothingIsPadded) {
    Pipe pipe;
    const Bytes command = makeCommand(9);
    ASSERT_EQ(pipe.sendcmd(command.data(), 9), 1);
    pipe.send_thread();
    EXPECT_EQ(pipe.wire, framePacket(command));
}

TEST(TCPSocketFraming, BytesTheSystemDoesNotTakeStayForTheNextTurnAndASendErrorCloses) {
    Pipe pipe;
    XorCipher cipher;
    pipe.set_cipher(&cipher);
    pipe.sendLimit = 10;
    const Bytes command = makeCommand(28);
    ASSERT_EQ(pipe.sendcmd(command.data(), 28), 1);
    pipe.send_thread();
    EXPECT_EQ(pipe.wire.size(), 10u);
    pipe.send_thread();
    pipe.send_thread();
    pipe.send_thread();
    EXPECT_EQ(pipe.wire.size(), 32u);
    EXPECT_EQ(cipher.enciphered, std::vector<int>{32});  // enciphered once, when taken

    ASSERT_EQ(pipe.sendcmd(command.data(), 28), 1);
    pipe.sendFails = true;
    pipe.send_thread();
    EXPECT_EQ(pipe.closes, 1);
}

TEST(TCPSocketReceive, TwoPacketsInOneReceiveAreHandedOnInConsecutiveTurns) {
    Pipe pipe;
    const Bytes first = makeCommand(20, true, 1);
    const Bytes second = makeCommand(300, false);
    pipe.incoming.push_back(concat({framePacket(first), framePacket(second, true)}));

    pipe.recv_thread();
    ASSERT_EQ(pipe.received.size(), 1u);
    EXPECT_EQ(pipe.received[0], first);
    const int callsAfterFirst = pipe.recvCalls;

    pipe.recv_thread();
    ASSERT_EQ(pipe.received.size(), 2u);
    EXPECT_EQ(pipe.received[1], second);
    EXPECT_EQ(pipe.recvCalls, callsAfterFirst);  // taken from the buffer, no further receive
}

TEST(TCPSocketReceive, AnIncompleteLastBlockStaysEncipheredUntilTheRestArrives) {
    Pipe pipe;
    XorCipher cipher;
    pipe.set_cipher(&cipher);
    const Bytes command = makeCommand(20, true);
    const Bytes wire = xored(framePacket(command));  // 24 bytes, three blocks
    pipe.incoming.push_back(Bytes(wire.begin(), wire.end() - 5));

    pipe.recv_thread();
    EXPECT_TRUE(pipe.received.empty());
    EXPECT_EQ(cipher.deciphered, std::vector<int>{16});  // the two whole blocks only

    pipe.incoming.push_back(Bytes(wire.end() - 5, wire.end()));
    pipe.recv_thread();
    ASSERT_EQ(pipe.received.size(), 1u);
    EXPECT_EQ(pipe.received[0], command);
    EXPECT_EQ(cipher.deciphered, (std::vector<int>{16, 8}));
}

TEST(TCPSocketReceive, PadBytesReachTheParserOfAPlainCommandAndAreIgnoredAfterAStream) {
    Pipe pipe;
    const Bytes plain = makeCommand(9, true);
    const Bytes packed = makeCommand(200);
    pipe.incoming.push_back(concat({framePacket(plain, false, 3), framePacket(packed, true, 5)}));
    pipe.recv_thread();
    pipe.recv_thread();
    ASSERT_EQ(pipe.received.size(), 2u);
    EXPECT_EQ(pipe.received[0], concat({plain, Bytes(3, 0xEE)}));
    EXPECT_EQ(pipe.received[1], packed);
}

TEST(TCPSocketReceive, TheLongestBodiesAreTakenAndAnEmptyOneIsSkipped) {
    Pipe pipe;
    const Bytes longest = makeCommand(65531, true);
    const Bytes after = makeCommand(5);
    // The longest command alone in its batch arrives with one pad byte: a length of 65532.
    pipe.incoming.push_back(concat({framePacket(Bytes()), framePacket(longest),
                                    framePacket(longest, false, 1), framePacket(after)}));
    for (int turn = 0; turn < 4; ++turn) pipe.recv_thread();
    ASSERT_EQ(pipe.received.size(), 3u);
    EXPECT_EQ(pipe.received[0], longest);
    EXPECT_EQ(pipe.received[1], concat({longest, Bytes(1, 0xEE)}));
    EXPECT_EQ(pipe.received[2], after);
    EXPECT_EQ(pipe.closes, 0);
}

TEST(TCPSocketReceive, FaultsDropTheConnectionAndHandNothingOn) {
    Bytes oversized = {0xFD, 0xFF, 0x00, 0x00};  // body length 65533
    oversized.resize(64, 0);
    Bytes maximal = {0xFF, 0xFF, 0x00, 0x00};  // body length 65535
    Bytes corrupt = framePacket(makeCommand(100), true);
    corrupt[10] ^= 0xFF;
    corrupt[11] ^= 0xFF;
    Bytes truncatedStream = framePacket(makeCommand(1000), true);
    truncatedStream.resize(truncatedStream.size() - 6);
    testsupport::putLE32(truncatedStream.data(),
                         0x40000000u | static_cast<uint32_t>(truncatedStream.size() - 4));
    Bytes tooLarge = framePacket(Bytes(70000, 0), true);  // inflates past 65531 bytes
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"a body length of 65533", oversized},
        {"a body length of 65535", maximal},
        {"a stream that does not inflate", corrupt},
        {"a stream cut short", truncatedStream},
        {"a stream that inflates past 65531 bytes", tooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pipe pipe;
        pipe.incoming.push_back(c.bytes);
        pipe.recv_thread();
        EXPECT_TRUE(pipe.received.empty());
        EXPECT_EQ(pipe.closes, 1);
    }
}

TEST(TCPSocketReceive, ThePeerClosingMakesTheReceiveThreadClose) {
    Pipe pipe;
    const Bytes command = makeCommand(40);
    const Bytes packet = framePacket(command);
    pipe.incoming.push_back(Bytes(packet.begin(), packet.begin() + 30));
    pipe.peerClosed = true;
    pipe.recv_thread();
    EXPECT_TRUE(pipe.received.empty());
    EXPECT_EQ(pipe.closes, 1);
}

TEST(TCPSocketReceive, ACommandArrivingInManySmallPiecesIsAssembled) {
    Pipe pipe;
    XorCipher cipher;
    pipe.set_cipher(&cipher);
    const Bytes command = makeCommand(3000, false);
    const uint32_t pad = (8 - framePacket(command, true).size() % 8) % 8;
    const Bytes padded = xored(framePacket(command, true, pad));
    for (size_t at = 0; at < padded.size(); at += 3) {
        pipe.incoming.push_back(
            Bytes(padded.begin() + static_cast<long>(at),
                  padded.begin() + static_cast<long>(std::min(at + 3, padded.size()))));
    }
    for (int turn = 0; turn < 5 && pipe.received.empty(); ++turn) pipe.recv_thread();
    ASSERT_EQ(pipe.received.size(), 1u);
    EXPECT_EQ(pipe.received[0], command);
}

TEST(TCPSocketCipherChange, CommandsQueuedBeforeAChangeLeaveUnderTheOldKey) {
    Pipe pipe;
    XorCipher cipher;
    pipe.set_cipher(&cipher);
    const Bytes first = makeCommand(9);
    ASSERT_EQ(pipe.sendcmd(first.data(), 9), 1);
    // No send turn has run: the change itself takes the queued command under the old key.
    pipe.change_cipher([&] { cipher.key = 0x33; });
    EXPECT_FALSE(pipe.send_queue_read_reday());
    EXPECT_EQ(cipher.enciphered, std::vector<int>{16});
    const Bytes second = makeCommand(9, true);
    ASSERT_EQ(pipe.sendcmd(second.data(), 9), 1);
    pipe.send_thread();
    EXPECT_EQ(pipe.wire, concat({xored(framePacket(first, false, 3, 0), 0x5A),
                                 xored(framePacket(second, false, 3, 0), 0x33)}));
}

TEST(TCPSocketCipherChange, BytesReceivedAfterAChangeAreDecipheredUnderTheNewKey) {
    Pipe pipe;
    XorCipher cipher;
    pipe.set_cipher(&cipher);
    const Bytes first = makeCommand(20, true, 1);
    const Bytes second = makeCommand(20, true, 2);
    pipe.incoming.push_back(xored(framePacket(first), 0x5A));
    pipe.recv_thread();
    pipe.change_cipher([&] { cipher.key = 0x33; });
    pipe.incoming.push_back(xored(framePacket(second), 0x33));
    pipe.recv_thread();
    ASSERT_EQ(pipe.received.size(), 2u);
    EXPECT_EQ(pipe.received[0], first);
    EXPECT_EQ(pipe.received[1], second);
}

}  // namespace
