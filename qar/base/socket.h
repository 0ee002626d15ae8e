// One IPv4 stream socket of the framework: a blocking connect to a dotted-decimal address,
// then non-blocking sends and receives, one system call each.
//
// close() may be called from any thread, also while another thread is inside send() or
// recv(): the handle is released only once no such call uses it, so a call never reaches a
// later socket that got the same number. connect() blocks for as long as the system's
// connect does.
#pragma once

#include <atomic>
#include <cstdint>
#include <shared_mutex>

#include "qar/base/noncopyable.h"

namespace Qar {

class Socket : private Noncopyable {
public:
    // The receive and send buffer sizes asked of the system for every socket.
    static constexpr int kSystemBufferSize = 131072;

    Socket() = default;
    virtual ~Socket();

    // Closes any open socket (through the virtual close), opens a new one and connects it to
    // `address` (dotted decimal, no name lookup) and `port`. False, with a log line and the
    // socket closed, when the address or port is malformed, a socket option fails or the
    // connect fails. Blocks until the connect is decided.
    virtual bool connect(const char* address, unsigned port);
    // Shuts the receiving side down and closes the socket; always clears the peer. Any thread.
    virtual void close();
    // A socket is open. Any thread.
    virtual bool connected() const;

    // Closes any open socket (through the virtual close) and opens an unconnected one with
    // both buffer sizes set; false (log line, nothing open) when the system refuses.
    bool create_socket();

    // One send or receive call on the open socket, its result as the system gives it (-1 with
    // errno EBADF when no socket is open). Never raises SIGPIPE. Any thread.
    virtual int send(const void* bytes, int n);
    virtual int recv(void* space, int n);

    // The peer of the last successful connect: IPv4 address in network byte order, and port;
    // 0 when closed.
    uint32_t peer_address() const;
    uint32_t peer_port() const;

private:
    // A new stream socket with both buffer sizes set, or -1 (log line).
    static int open_stream_socket();
    void adopt(int handle, uint32_t address, uint32_t port);

    // Held shared by every call that uses the handle, exclusively by whatever replaces it.
    mutable std::shared_mutex handleMutex_;
    std::atomic<int> handle_{-1};  // written only with handleMutex_ held exclusively
    uint32_t peerAddress_ = 0;     // guarded by handleMutex_
    uint32_t peerPort_ = 0;        // guarded by handleMutex_
};

}  // namespace Qar
