// The block cipher a TCPSocket runs over its byte stream in 8-byte blocks. The socket knows
// only this interface; the connection above supplies the cipher (CEncrypt) and changes its
// keys through TCPSocket::change_cipher, never directly while the socket's threads run.
#pragma once

namespace Qar {

class PacketCipher {
public:
    virtual ~PacketCipher() = default;

    // True when a method is selected: the socket then pads every outgoing batch to whole
    // blocks and passes the stream through encdec in both directions.
    virtual bool enabled() const = 0;

    // Transforms the whole 8-byte blocks of the n bytes in place, enciphering or deciphering.
    // Returns the number of trailing bytes left untouched (0 to 7), or a negative value when
    // nothing was transformed. Each direction keeps its own state across calls.
    virtual int encdec(void* bytes, int n, bool encipher) = 0;
};

}  // namespace Qar
