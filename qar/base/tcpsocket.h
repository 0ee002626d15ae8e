// The framework's TCP client for the game connections: packet framing with optional zlib
// compression, a block cipher over the byte stream (padded to whole blocks per batch), a send
// queue, and two threads of its own, "send_thread" and "recv_thread", that move bytes between
// the queue, the socket and the receiving side (msg_parse) every 1 ms. The threads start with
// the first connect (so that they never call into an object still being built) and run until
// the socket goes.
//
// Wire format of a packet: a little-endian u32 header (bits 0-15 the body length, bit 30 set
// when the body is a zlib stream), then the body. The last packet of each batch counts the 1
// to 7 pad bytes that fill the batch to whole blocks in its length.
//
// Threads: sendcmd() may be called from any thread and never blocks on the network;
// change_cipher() and connect() may be called from any thread but the socket's own and wait
// for the current turns; the turn operations (sync, recv_to_cmd, send_thread, recv_thread)
// run on the socket's threads, or on any one thread once stop_threads() has returned.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "qar/base/bytebuffer.h"
#include "qar/base/packetcipher.h"
#include "qar/base/socket.h"
#include "qar/base/threadgroup.h"

namespace Qar {

// The thread group is the first base, so that the member operations its threads loop on are
// reached without a pointer adjustment.
class TCPSocket : public ThreadGroup, public Socket {
public:
    // The longest command.
    static constexpr uint32_t kMaxCommand = 65531;
    // The longest body framed for sending: a batch's last packet may still take up to 7 pad
    // bytes, and its length must stay within kMaxCommand.
    static constexpr uint32_t kMaxFramedBody = kMaxCommand - 7;
    // Bodies of this many bytes or fewer are never compressed.
    static constexpr uint32_t kCompressAbove = 32;
    static constexpr uint32_t kCompressedFlag = 0x40000000;
    // The receiving side's area for one unpacked command, and so the longest body length
    // accepted from the wire: the longest command with the one pad byte that completes its
    // batch when it is sent alone.
    static constexpr uint32_t kRecvAreaSize = 65532;
    // The staging area of one outgoing packet.
    static constexpr uint32_t kStagingSize = 78666;
    using StagingBuffer = ByteBufferFixed<kStagingSize>;

    TCPSocket();
    // Stops both threads, waiting for their current turns, then closes the socket.
    ~TCPSocket() override;

    using Socket::connect;
    // False when already connected; otherwise starts the threads if they have not started,
    // empties the buffers and connects. Blocks.
    virtual bool connect(const char* address, unsigned short port);
    void close() override;

    // Frames one command and appends it to the send queue; the bytes are copied. With
    // compression on, every body over 32 bytes goes as its zlib stream, unless that stream
    // would be longer than 65524 bytes: then the body goes as it is. Returns 1 when queued,
    // 0 when not connected, when bytes is null, n <= 0, or the command cannot be framed (over
    // 65531 bytes, or over 65524 bytes with no stream that fits; log line). Any thread.
    virtual int sendcmd(const void* bytes, int n);
    // Receives each unpacked command on the receive thread; does nothing here.
    virtual void msg_parse(const uint8_t* bytes, int n);

    // True while the send queue holds bytes the send thread has not taken yet. Any thread.
    bool send_queue_read_reday();

    // Runs `change` while neither thread uses the cipher, so that neither ever sees a change
    // half made. Order: (1) every command queued before this call is taken from the queue,
    // padded and enciphered under the cipher as it stands, so it leaves under the old keys;
    // (2) `change` runs; (3) every command queued later, and every byte deciphered later,
    // uses what `change` set. Bytes already received but not yet a whole block are deciphered
    // later, under the new keys. Blocks until the current turns end; never call it from the
    // socket's own threads or from inside `change`.
    void change_cipher(const std::function<void()>& change);
    // Queues one command as this class's sendcmd does (an override is not called) and runs
    // `change` as change_cipher does, with no send
    // turn in between: the command is the last to leave under the cipher as it stands, and
    // none of its bytes reaches the socket before `change` has run, so the peer's answer to
    // it is never deciphered under the old keys. Returns what sendcmd returns; on 0 `change`
    // does not run. Called as change_cipher is.
    int sendcmd_then_change_cipher(const void* bytes, int n, const std::function<void()>& change);
    // The cipher over the stream, or null for none. Set before the first connect.
    void set_cipher(PacketCipher* cipher);

    // Stops both threads and waits until no turn runs; they never start again. A class below
    // this one whose overrides the threads call (connected, close, msg_parse, recv, send,
    // on_recv_turn) calls it first in its destructor.
    void stop_threads();

    // Empties the three buffers and resets the receive state; waits for the current turns.
    void init();

    // One receive step into `destination` (kRecvAreaSize bytes): the length of the command
    // unpacked, 0 when none is complete yet (or it was empty), -1 when the connection must go:
    // the peer closed it, a receive failed, a body length is over 65532 or a compressed body
    // does not inflate within 65531 bytes (log line). With `wait` set it receives until a command
    // is complete.
    int recv_to_cmd(uint8_t* destination, bool wait);
    // Unframes one packet of `size` bytes (header included, size >= 4) into destination
    // (kRecvAreaSize bytes): the body length, or -1 (log line) when a compressed body does not
    // inflate within 65531 bytes.
    static int packet_unpack(const uint8_t* packet, uint32_t size, uint8_t* destination);
    // Frames one command into `staging`: its size there (header included), or 0 (log line)
    // when it cannot be framed, as sendcmd says.
    static uint32_t packet_pack(const void* bytes, uint32_t n, bool compress,
                                StagingBuffer& staging);
    // Pads the batch from `batchStart` (an offset into the buffer's content) to the end of the
    // content to whole blocks, adding the pad count to the header of its last packet (the last
    // `lastPacketSize` bytes), and enciphers it. Returns the buffer's content length.
    uint32_t packet_pack_enc(ByteBufferVector& buffer, uint32_t lastPacketSize,
                             uint32_t batchStart);
    // One send turn: take the queue, pad and encipher it, send what the system accepts.
    // False when the send failed and the connection must go.
    bool sync();
    // One send call: its count, 0 when not connected or the system would block, -1 on error.
    int send_raw_data(const void* bytes, int n);

    // The thread bodies, one turn each.
    void send_thread();
    void recv_thread();

protected:
    // Called at the start of every receive turn on the receive thread, connected or not.
    virtual void on_recv_turn();

private:
    friend int recv_thread_helper(TCPSocket& socket);

    // Starts "send_thread" and "recv_thread" once, unless stop_threads came first.
    void start_threads();

    // Moves the send queue into the send buffer as one batch and pads and enciphers it.
    // Called with sendTurnMutex_ held.
    void take_batch();
    // Step 1 of the receive: unpacks a complete packet at the front of the deciphered bytes.
    // 1 with *length set, 0 when none is complete, -1 when the connection must go.
    int unpack_ready(uint8_t* destination, int* length);

    std::mutex threadsMutex_;
    bool threadsStarted_ = false;  // guarded by threadsMutex_
    bool threadsStopped_ = false;  // guarded by threadsMutex_

    PacketCipher* cipher_ = nullptr;  // its state follows the turn mutexes, see below
    std::atomic<bool> compress_{true};

    // Held by every send turn, by change_cipher and by init: guards sendBuffer_ and the
    // cipher's encipher state. Taken before recvTurnMutex_ and before mutex_.
    std::mutex sendTurnMutex_;
    // Held by every receive turn, by change_cipher and by init: guards recvBuffer_,
    // readyCount_, recvRoomLeft_, recvArea_ and the cipher's decipher state.
    std::mutex recvTurnMutex_;
    // The socket mutex.
    std::mutex mutex_;

    ByteBufferVector recvBuffer_;  // guarded by recvTurnMutex_
    uint32_t readyCount_ = 0;      // guarded by recvTurnMutex_: deciphered bytes at the front
    bool recvRoomLeft_ = true;     // guarded by recvTurnMutex_: the last receive left room
    std::unique_ptr<uint8_t[]> recvArea_;  // guarded by recvTurnMutex_
    ByteBufferVector sendQueue_;           // guarded by mutex_
    uint32_t lastPacketSize_ = 0;          // guarded by mutex_
    ByteBufferVector sendBuffer_;          // guarded by sendTurnMutex_
};

// One receive turn of `socket`: a complete command goes to msg_parse, a failure to close.
// Returns what recv_to_cmd returned.
int recv_thread_helper(TCPSocket& socket);

}  // namespace Qar
