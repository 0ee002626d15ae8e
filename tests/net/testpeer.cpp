/*
 * Plays the server's end of one connection at a time, blocking and in a single thread. Received
 * bytes collect in raw_, are deciphered block by block into plain_ and are cut into packets from
 * there; commands to send are framed into one padded batch, enciphered and written out. Each
 * direction has its own mask that moves on with every block, so both ends stay in step only if no
 * block is skipped. accept() drops the key along with the stream state, so setKeys has to follow
 * it.
 */
#include "net/testpeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <cstring>

namespace testsupport {

namespace {

// The top bit comes back at the bottom, so a mask repeats after 32 blocks: 0x80000001 becomes
// 0x00000003.
uint32_t rotateLeft(uint32_t mask) {
    return mask << 1 | mask >> 31;
}

uint32_t le32(const uint8_t* at) {
    return uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24;
}

bool readable(int handle) {
    pollfd waiting{handle, POLLIN, 0};
    const int ms = static_cast<int>(std::chrono::milliseconds(TestPeer::kLimit).count());
    // A hang-up also ends the wait with 1; the recv that follows then reports the end.
    return poll(&waiting, 1, ms) == 1;
}

}  // namespace

TestPeer::TestPeer() {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose; getsockname below reads the choice back.
    address.sin_port = 0;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 4);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
}

TestPeer::~TestPeer() {
    closeClient();
    if (listener_ >= 0) ::close(listener_);
}

bool TestPeer::accept() {
    closeClient();
    if (!readable(listener_)) return false;
    client_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    raw_.clear();
    plain_.clear();
    closed_ = false;
    des_.reset();
    return client_ >= 0;
}

size_t TestPeer::bytesWaiting() const {
    int waiting = 0;
    if (client_ < 0 || ioctl(client_, FIONREAD, &waiting) != 0) return 0;
    return static_cast<size_t>(waiting);
}

void TestPeer::closeClient() {
    if (client_ >= 0) ::close(client_);
    client_ = -1;
}

void TestPeer::setKeys(const uint8_t key[8], uint32_t receiveMask, uint32_t sendMask) {
    des_ = std::make_unique<ReferenceDes>(key);
    receiveMask_ = receiveMask;
    sendMask_ = sendMask;
}

void TestPeer::transform(uint8_t* block, bool encipher) {
    uint32_t& mask = encipher ? sendMask_ : receiveMask_;
    // Only a block that meets the mask's top bit is transformed, but the mask turns for plain
    // blocks too.
    if (des_ && (mask & 0x80000000u)) {
        if (encipher) {
            des_->encipher(block);
        } else {
            des_->decipher(block);
        }
    }
    mask = rotateLeft(mask);
}

bool TestPeer::fill(size_t plainNeeded) {
    while (plain_.size() < plainNeeded) {
        // Buffered blocks go first, and one at a time, so that nothing beyond the need is
        // deciphered: a 4-byte header takes one block, a packet of length 20 three in all.
        if (raw_.size() >= 8) {
            uint8_t block[8];
            std::memcpy(block, raw_.data(), 8);
            raw_.erase(raw_.begin(), raw_.begin() + 8);
            transform(block, false);
            plain_.insert(plain_.end(), block, block + 8);
            continue;
        }
        if (closed_ || client_ < 0 || !readable(client_)) return false;
        uint8_t chunk[65536];
        const ssize_t got = ::recv(client_, chunk, sizeof chunk, 0);
        if (got <= 0) {
            closed_ = true;
            return false;
        }
        raw_.insert(raw_.end(), chunk, chunk + got);
    }
    return true;
}

bool TestPeer::readPacket(Packet& packet) {
    if (!fill(4)) return false;
    const uint32_t header = le32(plain_.data());
    const uint32_t length = header & 0xFFFF;
    if (!fill(4 + length)) return false;
    packet.header = header;
    if (header & 0x40000000u) {
        // The inflated size is not sent, so room is made for 65536 bytes; a body that inflates to
        // more makes the read fail.
        packet.command.assign(65536, 0);
        uLongf size = packet.command.size();
        if (uncompress(packet.command.data(), &size, plain_.data() + 4, length) != Z_OK) {
            return false;
        }
        packet.command.resize(size);
    } else {
        packet.command.assign(plain_.begin() + 4, plain_.begin() + 4 + length);
    }
    // Pad bytes are counted in the length, so they leave with their packet and the next header
    // comes to the front.
    plain_.erase(plain_.begin(), plain_.begin() + 4 + length);
    return true;
}

bool TestPeer::waitClientClosed() {
    while (!closed_) {
        if (client_ < 0 || !readable(client_)) return false;
        uint8_t chunk[65536];
        const ssize_t got = ::recv(client_, chunk, sizeof chunk, 0);
        if (got <= 0) closed_ = true;
    }
    return true;
}

TestPeer::Bytes TestPeer::encipher(Bytes bytes) {
    // A tail shorter than 8 bytes is returned as it came.
    for (size_t at = 0; at + 8 <= bytes.size(); at += 8) transform(bytes.data() + at, true);
    return bytes;
}

void TestPeer::sendBatch(const std::vector<Bytes>& commands, bool compress) {
    Bytes batch;
    size_t lastHeader = 0;
    for (const Bytes& command : commands) {
        Bytes body = command;
        uint32_t flag = 0;
        if (compress && command.size() > 32) {
            uLongf size = compressBound(static_cast<uLong>(command.size()));
            body.resize(size);
            ::compress(body.data(), &size, command.data(), static_cast<uLong>(command.size()));
            body.resize(size);
            flag = 0x40000000u;
        }
        lastHeader = batch.size();
        const uint32_t header = flag | static_cast<uint32_t>(body.size());
        for (int i = 0; i < 4; ++i) batch.push_back(static_cast<uint8_t>(header >> (8 * i)));
        batch.insert(batch.end(), body.begin(), body.end());
    }
    // Plain commands of 14 and 20 bytes make 18 + 24 = 42 bytes; 6 pad bytes bring that to 48, and
    // the last header's length grows from 20 to 26 while its flag stays.
    const size_t pad = (8 - batch.size() % 8) % 8;
    if (pad != 0) {
        uint32_t header = le32(batch.data() + lastHeader) + static_cast<uint32_t>(pad);
        for (int i = 0; i < 4; ++i) batch[lastHeader + i] = static_cast<uint8_t>(header >> (8 * i));
        batch.resize(batch.size() + pad, 0);
    }
    sendRaw(encipher(batch));
}

void TestPeer::sendRaw(const Bytes& bytes) {
    size_t sent = 0;
    while (client_ >= 0 && sent < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a
        // SIGPIPE that would end the test program.
        const ssize_t count =
            ::send(client_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) return;
        sent += static_cast<size_t>(count);
    }
}

}  // namespace testsupport
