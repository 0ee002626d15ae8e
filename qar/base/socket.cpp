/*
 * Wraps one system socket whose handle is shared between threads. A new handle stays local to
 * connect or create_socket until it is fully set up, and adopt then publishes it together with the
 * peer. Sends and receives hold the mutex shared, so they can run side by side, while adopt and
 * close take it exclusively and wait for them.
 */
#include "qar/base/socket.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <mutex>

#include "qar/base/trace.h"

namespace Qar {

Socket::~Socket() {
    // Named explicitly because a derived part is already gone when this runs.
    Socket::close();
}

int Socket::open_stream_socket() {
    int handle = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (handle < 0) {
        TRACE("[Socket] cannot open a stream socket: %s", strerror(errno));
        return -1;
    }
    const int size = kSystemBufferSize;
    // Set before connecting, because TCP settles its window scale during the handshake.
    if (setsockopt(handle, SOL_SOCKET, SO_RCVBUF, &size, sizeof size) != 0 ||
        setsockopt(handle, SOL_SOCKET, SO_SNDBUF, &size, sizeof size) != 0) {
        // Logged before the handle is closed, as closing may change errno.
        TRACE("[Socket] cannot set the socket buffer sizes: %s", strerror(errno));
        ::close(handle);
        return -1;
    }
    return handle;
}

void Socket::adopt(int handle, uint32_t address, uint32_t port) {
    std::unique_lock<std::shared_mutex> lock(handleMutex_);
    handle_.store(handle, std::memory_order_release);
    peerAddress_ = address;
    peerPort_ = port;
}

bool Socket::create_socket() {
    close();
    int handle = open_stream_socket();
    if (handle < 0) return false;
    adopt(handle, 0, 0);
    return true;
}

bool Socket::connect(const char* address, unsigned port) {
    close();
    in_addr parsed{};
    if (address == nullptr || inet_pton(AF_INET, address, &parsed) != 1) {
        TRACE("[Socket] connect: the address is not dotted decimal");
        return false;
    }
    // The cast to 16 bits below would otherwise turn 65616 into port 80.
    if (port > 0xFFFF) {
        TRACE("[Socket] connect: port %u out of range", port);
        return false;
    }
    int handle = open_stream_socket();
    if (handle < 0) return false;

    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_addr = parsed;
    peer.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(handle, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
        TRACE("[Socket] connect to %s:%u failed: %s", address, port, strerror(errno));
        ::close(handle);
        // The new handle was never adopted and is closed directly; this call runs a derived
        // class's close as well.
        close();
        return false;
    }
    // From here on sends and receives never block: the socket's threads poll every turn.
    int flags = fcntl(handle, F_GETFL, 0);
    if (flags < 0 || fcntl(handle, F_SETFL, flags | O_NONBLOCK) != 0) {
        TRACE("[Socket] connect: cannot make the socket non-blocking: %s", strerror(errno));
        ::close(handle);
        close();
        return false;
    }
    adopt(handle, parsed.s_addr, port);
    return true;
}

void Socket::close() {
    std::unique_lock<std::shared_mutex> lock(handleMutex_);
    int handle = handle_.load(std::memory_order_relaxed);
    if (handle >= 0) {
        ::shutdown(handle, SHUT_RD);
        ::close(handle);
        handle_.store(-1, std::memory_order_release);
    }
    peerAddress_ = 0;
    peerPort_ = 0;
}

bool Socket::connected() const {
    // Tells only that a handle is open: it is also true after create_socket, and stays true when
    // the peer has gone until close is called.
    return handle_.load(std::memory_order_acquire) >= 0;
}

int Socket::send(const void* bytes, int n) {
    std::shared_lock<std::shared_mutex> lock(handleMutex_);
    int handle = handle_.load(std::memory_order_relaxed);
    if (handle < 0) {
        errno = EBADF;
        return -1;
    }
    // May send fewer than n bytes. A full system buffer on a non-blocking socket gives -1 with
    // EAGAIN, which is no broken connection.
    return static_cast<int>(::send(handle, bytes, static_cast<size_t>(n), MSG_NOSIGNAL));
}

int Socket::recv(void* space, int n) {
    std::shared_lock<std::shared_mutex> lock(handleMutex_);
    int handle = handle_.load(std::memory_order_relaxed);
    if (handle < 0) {
        errno = EBADF;
        return -1;
    }
    // For a non-zero n, 0 means the peer has ended its sending side; -1 with EAGAIN means that
    // nothing has arrived yet.
    return static_cast<int>(::recv(handle, space, static_cast<size_t>(n), 0));
}

uint32_t Socket::peer_address() const {
    std::shared_lock<std::shared_mutex> lock(handleMutex_);
    return peerAddress_;
}

uint32_t Socket::peer_port() const {
    std::shared_lock<std::shared_mutex> lock(handleMutex_);
    return peerPort_;
}

}  // namespace Qar
