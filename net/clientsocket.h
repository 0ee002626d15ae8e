// A game connection the game thread polls once per frame: the framework's TCP socket under
// the DES-based packet cipher, whose receive thread stores every unpacked command in the
// 1024-slot ring, and whose socket state (idle, connected, closed and not yet reported) turns
// a close seen by the socket's threads into a remote-disconnect notice on the game thread.
//
// Threads: socket_proc() and disconnect() on the game thread; close(), connected() and the
// state operations from any thread; connect() and switch_key() from any thread but the
// socket's own (both wait for the socket's current turns). A class below this one calls
// stop_threads() first in its destructor (see Qar::TCPSocket).
#pragma once

#include <cstdint>
#include <mutex>

#include "net/cencrypt.h"
#include "net/messagequeue.h"
#include "qar/base/tcpsocket.h"

class ClientSocket : public Qar::TCPSocket, public MessageQueue {
public:
    enum SocketState : uint32_t { SOCKET_IDLE = 0, SOCKET_CONNECTED = 1, SOCKET_CLOSED = 2 };

    // Selects the DES-based method (both masks all ones); no key is set yet. The socket's
    // threads start with the first connect.
    ClientSocket();
    // Stops the socket's threads, then releases every command still held.
    ~ClientSocket() override;

    SocketState get_state() const;
    void set_state(SocketState state);

    // The socket state is connected; this is what the socket's threads and senders test.
    bool connected() const override;
    using Qar::TCPSocket::connect;
    // TCPSocket::connect; on success the state becomes connected. Blocks.
    bool connect(const char* address, unsigned short port) override;
    // Closes the socket; a state other than idle becomes closed, reported later by
    // socket_proc as a remote disconnect.
    void close() override;
    // Only when connected: closes, sets the state idle and calls on_local_disconnect, so a
    // close the client makes itself is never reported as remote.
    void disconnect();

    // Once per frame on the game thread: hands every command in the ring, in arrival order,
    // to cmd_msg_parse; then, if the socket was closed and every command received before the
    // close has been handed on, sets the state idle and calls on_remote_disconnect.
    void socket_proc();

    // Receive thread: stores a copy of one unpacked command in the ring. A command the ring
    // and its overflow list cannot take drops the connection (log line).
    void msg_parse(const uint8_t* bytes, int n) override;

    // Replaces the DES key and both masks at a defined point of the stream: commands queued
    // before the call leave under the old key, those queued after it and every byte
    // deciphered after it use the new one (see TCPSocket::change_cipher). Call it right after
    // queueing the last command that must leave under the old key, without waiting for the
    // send thread: the peer may answer under the new key as soon as that command is out.
    void switch_key(const uint8_t key[8], uint32_t encMask, uint32_t decMask);
    // Queues `cmd` as the last command under the current key and switches as switch_key does
    // before any byte of it is written, for a peer that answers under the new key at once
    // (see TCPSocket::sendcmd_then_change_cipher). Returns what sendcmd returns; the key is
    // switched only when the command was queued.
    int sendcmd_then_switch_key(const void* cmd, int n, const uint8_t key[8], uint32_t encMask,
                                uint32_t decMask);
    // Replaces the DES-based method's substitution table the same way.
    void set_cipher_table(const CEncrypt::SPTable& table);
    CEncrypt::encMethod cipher_method() const { return cipher_.getEncMethod(); }

    // The reactions to a lost link; nothing here. The connection object overrides them.
    virtual int on_local_disconnect();
    virtual int on_remote_disconnect();

protected:
    // Moves commands waiting in the overflow list into the ring every receive turn, so that
    // none waits for a later command to arrive.
    void on_recv_turn() override;

private:
    // The change both switches make, run inside change_cipher.
    void set_keys(const uint8_t key[8], uint32_t encMask, uint32_t decMask);

    CEncrypt cipher_;  // changed only through change_cipher once the threads run

    mutable std::mutex stateMutex_;
    SocketState state_ = SOCKET_IDLE;  // guarded by stateMutex_
};
