// A gateway stand-in for the socket tests: listens on 127.0.0.1 on a port the system picks,
// takes one client at a time and speaks the packet framing, batching, padding and block
// cipher with masks itself, over OpenSSL's DES and zlib, none of the client's code.
//
// Every call is made from the test thread. Reads wait for bytes at most kLimit, so that a
// broken test fails instead of hanging. The peer deciphers only the blocks it needs for the
// packet it reads, so a key changed between two reads applies from the next block on.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "net/referencedes.h"

namespace testsupport {

class TestPeer {
public:
    using Bytes = std::vector<uint8_t>;
    static constexpr std::chrono::seconds kLimit{10};

    struct Packet {
        uint32_t header = 0;
        Bytes command;  // the inflated body; a plain body keeps any pad bytes
    };

    TestPeer();
    ~TestPeer();
    TestPeer(const TestPeer&) = delete;
    TestPeer& operator=(const TestPeer&) = delete;

    uint16_t port() const { return port_; }

    // Waits for a client and takes it, dropping the previous one and all stream state.
    bool accept();
    // Closes the client's connection.
    void closeClient();
    // True once the client has closed its side (what it sent before is read first).
    bool waitClientClosed();
    // Bytes the client has sent that the peer has not taken from the socket yet; no waiting.
    size_t bytesWaiting() const;

    // The key and the masks of each direction: `receiveMask` walks what the client
    // enciphers, `sendMask` what the peer sends. Without a key nothing is transformed.
    void setKeys(const uint8_t key[8], uint32_t receiveMask, uint32_t sendMask);

    // Reads one packet; false when the client closed or nothing came within kLimit.
    bool readPacket(Packet& packet);

    // Frames the commands (zlib bodies over 32 bytes when `compress`), pads the batch to
    // whole blocks on its last packet, enciphers and sends it.
    void sendBatch(const std::vector<Bytes>& commands, bool compress);
    // Enciphers whole blocks as the peer's sending side would, advancing its mask.
    Bytes encipher(Bytes bytes);
    // Sends the bytes as they are.
    void sendRaw(const Bytes& bytes);

private:
    bool fill(size_t plainNeeded);
    void transform(uint8_t* block, bool encipher);

    int listener_ = -1;
    int client_ = -1;
    uint16_t port_ = 0;
    std::unique_ptr<ReferenceDes> des_;
    uint32_t receiveMask_ = 0;
    uint32_t sendMask_ = 0;
    Bytes raw_;    // received, not yet deciphered
    Bytes plain_;  // deciphered, not yet parsed
    bool closed_ = false;
};

}  // namespace testsupport
