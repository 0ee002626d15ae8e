#include "qar/base/tcpsocket.h"

#include <errno.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <thread>

#include "qar/base/bytes.h"
#include "qar/base/trace.h"

namespace Qar {

namespace {
// The source path named in the zlib failure lines.
constexpr const char* kSocketSource = "qar/base/tcpsocket.cpp";
// Room asked of the receive buffer before a receive that has no room left over.
constexpr uint32_t kRecvReserve = 65535;

bool wouldBlock(int error) {
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR;
}

// The staging area of the calling thread, made on its first send; null when no memory.
TCPSocket::StagingBuffer* stagingArea() {
    thread_local std::unique_ptr<TCPSocket::StagingBuffer> area;
    if (!area) area.reset(new (std::nothrow) TCPSocket::StagingBuffer());
    return area.get();
}
}  // namespace

TCPSocket::TCPSocket() : ThreadGroup(false), recvArea_(new (std::nothrow) uint8_t[kRecvAreaSize]) {
    init();
}

TCPSocket::~TCPSocket() {
    stop_threads();
    Socket::close();
}

void TCPSocket::start_threads() {
    std::lock_guard<std::mutex> lock(threadsMutex_);
    if (threadsStarted_ || threadsStopped_) return;
    threadsStarted_ = true;
    if (!start("send_thread", [this] { send_thread(); })) {
        TRACE("[TCPSocket] the send thread did not start");
    }
    if (!start("recv_thread", [this] { recv_thread(); })) {
        TRACE("[TCPSocket] the receive thread did not start");
    }
}

void TCPSocket::stop_threads() {
    {
        std::lock_guard<std::mutex> lock(threadsMutex_);
        threadsStopped_ = true;
    }
    stopAll();
}

void TCPSocket::init() {
    std::lock_guard<std::mutex> sendTurn(sendTurnMutex_);
    std::lock_guard<std::mutex> recvTurn(recvTurnMutex_);
    std::lock_guard<std::mutex> lock(mutex_);
    recvBuffer_.reset();
    readyCount_ = 0;
    recvRoomLeft_ = true;
    sendQueue_.reset();
    lastPacketSize_ = 0;
    sendBuffer_.reset();
    compress_ = true;
}

void TCPSocket::set_cipher(PacketCipher* cipher) {
    std::lock_guard<std::mutex> sendTurn(sendTurnMutex_);
    std::lock_guard<std::mutex> recvTurn(recvTurnMutex_);
    cipher_ = cipher;
}

void TCPSocket::change_cipher(const std::function<void()>& change) {
    std::lock_guard<std::mutex> sendTurn(sendTurnMutex_);
    take_batch();
    std::lock_guard<std::mutex> recvTurn(recvTurnMutex_);
    if (change) change();
}

int TCPSocket::sendcmd_then_change_cipher(const void* bytes, int n,
                                          const std::function<void()>& change) {
    // Holding the send turn from before the command is queued keeps the send thread from
    // writing it until the change is made.
    std::lock_guard<std::mutex> sendTurn(sendTurnMutex_);
    // This socket's own framing, not an override: a connection that gates its requests must
    // not gate the command that changes the keys.
    const int queued = TCPSocket::sendcmd(bytes, n);
    if (queued == 0) return 0;
    take_batch();
    std::lock_guard<std::mutex> recvTurn(recvTurnMutex_);
    if (change) change();
    return queued;
}

bool TCPSocket::connect(const char* address, unsigned short port) {
    if (connected()) return false;
    start_threads();
    init();
    return Socket::connect(address, port);
}

void TCPSocket::close() {
    Socket::close();
}

uint32_t TCPSocket::packet_pack(const void* bytes, uint32_t n, bool compress,
                                StagingBuffer& staging) {
    staging.reset();
    if (n > kMaxCommand) {
        TRACE("[TCPSocket] a command of %u bytes is longer than %u: refused", n, kMaxCommand);
        return 0;
    }
    uint8_t* packet = staging.wr_buf();
    uint8_t* body = packet + 4;
    if (compress && n > kCompressAbove) {
        // Every body over 32 bytes goes compressed, even when the stream comes out longer than
        // the command. Only a stream that would not fit the 16-bit length with the pad room
        // makes zlib answer Z_BUF_ERROR, and then the command goes as it is.
        uLongf produced = kMaxFramedBody;
        int result = ::compress(body, &produced, static_cast<const Bytef*>(bytes), n);
        if (result == Z_OK) {
            writeU32(packet, kCompressedFlag | static_cast<uint32_t>(produced));
            staging.wr_flip(static_cast<uint32_t>(produced) + 4);
            return static_cast<uint32_t>(produced) + 4;
        }
        if (result == Z_MEM_ERROR) {
            AssertFatal("(%s)Z_MEM_ERROR.", kSocketSource);
        } else if (result != Z_BUF_ERROR) {
            AssertFatal("(%s)UNKNOWN_ERROR.", kSocketSource);
        }
    }
    if (n > kMaxFramedBody) {
        TRACE("[TCPSocket] a command of %u bytes does not fit a packet below %u bytes: refused", n,
              kMaxFramedBody + 1);
        return 0;
    }
    std::memcpy(body, bytes, n);
    writeU32(packet, n);
    staging.wr_flip(n + 4);
    return n + 4;
}

int TCPSocket::sendcmd(const void* bytes, int n) {
    if (!connected() || bytes == nullptr || n <= 0) return 0;
    StagingBuffer* staging = stagingArea();
    if (staging == nullptr) {
        TRACE("[TCPSocket] sendcmd: no memory for the staging area");
        return 0;
    }
    uint32_t size = packet_pack(bytes, static_cast<uint32_t>(n), compress_, *staging);
    if (size == 0) return 0;
    std::lock_guard<std::mutex> lock(mutex_);
    if (!sendQueue_.put(staging->rd_buf(), size)) {
        TRACE("[TCPSocket] sendcmd: the send queue cannot take %u more bytes", size);
        return 0;
    }
    lastPacketSize_ = size;
    return 1;
}

void TCPSocket::msg_parse(const uint8_t*, int) {}

bool TCPSocket::send_queue_read_reday() {
    std::lock_guard<std::mutex> lock(mutex_);
    return sendQueue_.rd_size() > 0;
}

uint32_t TCPSocket::packet_pack_enc(ByteBufferVector& buffer, uint32_t lastPacketSize,
                                    uint32_t batchStart) {
    const uint32_t content = buffer.rd_size();
    if (batchStart > content) {
        TRACE("[缓冲区异常] %s, %u, %u, %u", kSocketSource, __LINE__, batchStart, content);
        return content;
    }
    const uint32_t length = content - batchStart;
    if (length % 8 != 0) {
        const uint32_t pad = 8 - length % 8;
        if (lastPacketSize < 4 || lastPacketSize > length) {
            TRACE("[缓冲区异常] %s, %u, %u, %u", kSocketSource, __LINE__, lastPacketSize, length);
        } else {
            uint8_t* header = buffer.rd_buf() + content - lastPacketSize;
            uint32_t value = readU32(header);
            const uint32_t body = (value & 0xFFFF) + pad;
            // Framing keeps every body at kMaxFramedBody or below, so this never carries into
            // bit 16; a header from elsewhere that would is left alone.
            if (body > 0xFFFF) {
                TRACE("[缓冲区异常] %s, %u, %u, %u", kSocketSource, __LINE__, value, pad);
            } else {
                writeU32(header, (value & ~0xFFFFu) | body);
            }
        }
        static const uint8_t kPad[8] = {};
        buffer.put(kPad, pad);
    }
    if (cipher_ != nullptr) {
        cipher_->encdec(buffer.rd_buf() + batchStart,
                        static_cast<int>(buffer.rd_size() - batchStart), true);
    }
    return buffer.rd_size();
}

void TCPSocket::take_batch() {
    uint32_t batchStart = 0;
    uint32_t lastPacketSize = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (sendQueue_.rd_size() == 0) return;
        batchStart = sendBuffer_.rd_size();
        lastPacketSize = lastPacketSize_;
        if (!sendBuffer_.put(sendQueue_.rd_buf(), sendQueue_.rd_size())) {
            // The queue stays as it is and is taken at a later turn.
            TRACE("[TCPSocket] the send buffer cannot take %u more bytes", sendQueue_.rd_size());
            return;
        }
        sendQueue_.reset();
        lastPacketSize_ = 0;
    }
    if (cipher_ != nullptr && cipher_->enabled()) {
        packet_pack_enc(sendBuffer_, lastPacketSize, batchStart);
    }
}

bool TCPSocket::sync() {
    take_batch();
    if (sendBuffer_.rd_size() == 0) return true;
    const int count = static_cast<int>(std::min<uint32_t>(sendBuffer_.rd_size(), INT_MAX));
    int sent = send_raw_data(sendBuffer_.rd_buf(), count);
    if (sent > 0) {
        sendBuffer_.rd_flip(static_cast<uint32_t>(sent));
    } else if (sent < 0) {
        TRACE("[TCPSocket] send failed: %s", strerror(errno));
        return false;
    }
    return true;
}

int TCPSocket::send_raw_data(const void* bytes, int n) {
    if (!connected()) return 0;
    int sent = send(bytes, n);
    if (sent < 0 && wouldBlock(errno)) return 0;
    return sent;
}

int TCPSocket::packet_unpack(const uint8_t* packet, uint32_t size, uint8_t* destination) {
    if (size < 4 || size - 4 > kRecvAreaSize) {
        TRACE("[缓冲区异常] %s, %u, %u, %u", kSocketSource, __LINE__, size, kRecvAreaSize);
        return -1;
    }
    const uint32_t header = readU32(packet);
    const uint32_t length = size - 4;
    if ((header & kCompressedFlag) == 0) {
        std::memcpy(destination, packet + 4, length);
        return static_cast<int>(length);
    }
    uLongf produced = kMaxCommand;
    const uLong streamLength = std::min<uint32_t>(header & 0xFFFF, length);
    int result = ::uncompress(destination, &produced, packet + 4, streamLength);
    switch (result) {
        case Z_OK:
            return static_cast<int>(produced);
        case Z_BUF_ERROR:
            AssertFatal("(%s)Z_BUF_ERROR.", kSocketSource);
            break;
        case Z_MEM_ERROR:
            AssertFatal("(%s)Z_MEM_ERROR.", kSocketSource);
            break;
        case Z_DATA_ERROR:
            AssertFatal("(%s)Z_DATA_ERROR.", kSocketSource);
            break;
        default:
            AssertFatal("(%s)UNKNOWN_ERROR.", kSocketSource);
            break;
    }
    return -1;
}

int TCPSocket::unpack_ready(uint8_t* destination, int* length) {
    if (readyCount_ < 4) return 0;
    const uint8_t* front = recvBuffer_.rd_buf();
    const uint32_t body = uint32_t{front[0]} | uint32_t{front[1]} << 8;
    if (body > kRecvAreaSize) {
        TRACE("[TCPSocket] received a body length of %u, over %u: dropping the connection", body,
              kRecvAreaSize);
        return -1;
    }
    if (readyCount_ < body + 4) return 0;
    int unpacked = packet_unpack(front, body + 4, destination);
    recvBuffer_.rd_flip(body + 4);
    readyCount_ -= body + 4;
    if (unpacked < 0) {
        TRACE("[TCPSocket] a received body does not inflate: dropping the connection");
        return -1;
    }
    *length = unpacked;
    return 1;
}

int TCPSocket::recv_to_cmd(uint8_t* destination, bool wait) {
    int length = 0;
    int ready = unpack_ready(destination, &length);
    if (ready != 0) return ready < 0 ? -1 : length;
    for (;;) {
        if (recvRoomLeft_ && recvBuffer_.wr_size() > 0) {
            recvRoomLeft_ = false;
        } else if (!recvBuffer_.write_reserve(kRecvReserve)) {
            return -1;
        }
        const uint32_t room = std::min<uint32_t>(recvBuffer_.wr_size(), INT_MAX);
        int got = recv(recvBuffer_.wr_buf(), static_cast<int>(room));
        int error = errno;
        if (got > 0) {
            recvRoomLeft_ = static_cast<uint32_t>(got) < room;
            recvBuffer_.wr_flip(static_cast<uint32_t>(got));
            if (cipher_ != nullptr && cipher_->enabled()) {
                // Only whole blocks are deciphered; a partial one waits for the rest.
                const uint32_t pending = recvBuffer_.rd_size() - readyCount_;
                const uint32_t whole = pending - pending % 8;
                if (whole >= 8) {
                    cipher_->encdec(recvBuffer_.rd_buf() + readyCount_, static_cast<int>(whole),
                                    false);
                    readyCount_ += whole;
                }
            } else {
                readyCount_ += static_cast<uint32_t>(got);
            }
        }
        ready = unpack_ready(destination, &length);
        if (ready != 0) return ready < 0 ? -1 : length;
        if (got == 0) {
            TRACE("[TCPSocket] the peer closed the connection");
            return -1;
        }
        if (got < 0) {
            if (!wouldBlock(error)) {
                TRACE("[TCPSocket] receive failed: %s", strerror(error));
                return -1;
            }
            if (!wait) return 0;
            if (!connected()) return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
}

void TCPSocket::send_thread() {
    std::lock_guard<std::mutex> turn(sendTurnMutex_);
    if (!connected()) return;
    if (!sync()) close();
}

void TCPSocket::recv_thread() {
    std::lock_guard<std::mutex> turn(recvTurnMutex_);
    on_recv_turn();
    if (!connected()) return;
    recv_thread_helper(*this);
}

void TCPSocket::on_recv_turn() {}

int recv_thread_helper(TCPSocket& socket) {
    if (!socket.recvArea_) {
        TRACE("[TCPSocket] no memory for the receive area");
        socket.close();
        return -1;
    }
    int n = socket.recv_to_cmd(socket.recvArea_.get(), false);
    if (n > 0) {
        socket.msg_parse(socket.recvArea_.get(), n);
    } else if (n < 0) {
        socket.close();
    }
    return n;
}

}  // namespace Qar
