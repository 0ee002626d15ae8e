/*
 * Carries what the socket's threads see over to the game thread. Received commands enter through
 * msg_parse, wait in the inherited ring and leave through socket_proc into cmd_msg_parse. A close
 * leaves only a state value behind, which socket_proc turns into on_remote_disconnect once the
 * commands ahead of it are out. Key, mask and table changes go through the base class's
 * cipher-change calls, not straight to cipher_.
 */
#include "net/clientsocket.h"

#include "qar/base/trace.h"

ClientSocket::ClientSocket() {
    cipher_.setEncMethod(CEncrypt::ENCDEC_DES);
    set_cipher(&cipher_);
}

ClientSocket::~ClientSocket() {
    // The threads call this object's overrides and fill the ring: they end before either goes.
    stop_threads();
    // cipher_ is a member and is destroyed before the TCPSocket base, so the base must drop its
    // pointer first.
    set_cipher(nullptr);
}

ClientSocket::SocketState ClientSocket::get_state() const {
    std::lock_guard<std::mutex> lock(stateMutex_);
    return state_;
}

void ClientSocket::set_state(SocketState state) {
    std::lock_guard<std::mutex> lock(stateMutex_);
    state_ = state;
}

bool ClientSocket::connected() const {
    return get_state() == SOCKET_CONNECTED;
}

bool ClientSocket::connect(const char* address, unsigned short port) {
    if (!TCPSocket::connect(address, port)) return false;
    set_state(SOCKET_CONNECTED);
    return true;
}

void ClientSocket::close() {
    TCPSocket::close();
    std::lock_guard<std::mutex> lock(stateMutex_);
    // An idle socket stays idle, so closing one that has no link to lose gives no notice.
    if (state_ != SOCKET_IDLE) state_ = SOCKET_CLOSED;
}

void ClientSocket::disconnect() {
    if (!connected()) return;
    close();
    // close() has just left the state closed; socket_proc runs on this same thread, so it cannot
    // see that value before it is overwritten here.
    set_state(SOCKET_IDLE);
    on_local_disconnect();
}

void ClientSocket::socket_proc() {
    // Read in this order: a close seen here came after every command received before it, and
    // an empty overflow list means all of those are in the ring, so the drain below hands
    // them on before the notice.
    const bool closed = get_state() == SOCKET_CLOSED;
    const bool nothingWaiting = queue_.overflow_count() == 0;
    queue_.drain([this](const uint8_t* data, uint32_t size) { cmd_msg_parse(data, size); });
    // With a full ring and 6 commands in the overflow list, this call hands on the ring and stops
    // here; the state stays closed, so a later call gives the notice.
    if (!closed || !nothingWaiting) return;
    bool report = false;
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        // Tested again under the lock because handlers and other threads may have changed the
        // state since the first read, for instance by a new connect.
        if (state_ == SOCKET_CLOSED) {
            state_ = SOCKET_IDLE;
            report = true;
        }
    }
    if (report) on_remote_disconnect();
}

void ClientSocket::msg_parse(const uint8_t* bytes, int n) {
    if (bytes == nullptr || n <= 0) return;
    if (!queue_.put(bytes, static_cast<uint32_t>(n))) {
        Qar::TRACE(
            "[ClientSocket] a received command of %d bytes cannot be kept: dropping the connection",
            n);
        close();
    }
}

void ClientSocket::on_recv_turn() {
    queue_.flush();
}

void ClientSocket::switch_key(const uint8_t key[8], uint32_t encMask, uint32_t decMask) {
    change_cipher([&] { set_keys(key, encMask, decMask); });
}

int ClientSocket::sendcmd_then_switch_key(const void* cmd, int n, const uint8_t key[8],
                                          uint32_t encMask, uint32_t decMask) {
    return sendcmd_then_change_cipher(cmd, n, [&] { set_keys(key, encMask, decMask); });
}

void ClientSocket::set_keys(const uint8_t key[8], uint32_t encMask, uint32_t decMask) {
    cipher_.set_key_des(key);
    cipher_.setEncMask(encMask);
    cipher_.setDecMask(decMask);
}

void ClientSocket::set_cipher_table(const CEncrypt::SPTable& table) {
    change_cipher([&] { cipher_.setSPTable(table); });
}

int ClientSocket::on_local_disconnect() {
    return 0;
}

int ClientSocket::on_remote_disconnect() {
    return 0;
}
