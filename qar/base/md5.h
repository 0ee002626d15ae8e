// The MD5 message digest (RFC 1321), fed in pieces and finished on the first digest() call.
// One object belongs to one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>

class MD5 {
public:
    MD5();
    // Digest the whole input at once.
    explicit MD5(const std::string& text);
    MD5(const void* input, size_t length);
    // Reads the stream to its end; a stream that fails before the end is logged and what
    // was read so far is digested.
    explicit MD5(std::istream& stream);

    // Starts a new, empty digest.
    void reset();
    // Adds bytes. Once the digest is finished, input is refused with a log line until reset().
    void update(const void* input, size_t length);
    void update(const std::string& text);
    void update(std::istream& stream);

    // The 16-byte digest; the first call finishes the computation, later ones return the same.
    const uint8_t* digest();
    // The digest as 32 lower-case hexadecimal digits.
    std::string toString();

    // Lower-case hexadecimal text of any bytes.
    static std::string bytesToHexString(const void* bytes, size_t count);

private:
    void transform(const uint8_t block[64]);
    void finish();

    uint32_t state_[4];
    uint32_t count_[2];  // bits fed so far, low word first
    uint8_t buffer_[64];
    uint8_t digest_[16];
    bool finished_;
};
