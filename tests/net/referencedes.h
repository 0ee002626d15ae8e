// OpenSSL's DES in ECB mode, the reference the packet cipher and the loopback peer are checked
// against. Its DES calls are deprecated in OpenSSL 3; they are exactly the reference wanted,
// so the deprecation is silenced for the files that include this one.
#pragma once

#ifndef OPENSSL_SUPPRESS_DEPRECATED
#define OPENSSL_SUPPRESS_DEPRECATED
#endif
#include <openssl/des.h>

#include <cstdint>
#include <cstring>

namespace testsupport {

class ReferenceDes {
public:
    explicit ReferenceDes(const uint8_t key[8]) {
        DES_cblock bytes;
        std::memcpy(bytes, key, 8);
        DES_set_key_unchecked(&bytes, &schedule_);
    }

    void encipher(uint8_t* block) const { transform(block, DES_ENCRYPT); }
    void decipher(uint8_t* block) const { transform(block, DES_DECRYPT); }

    // The round keys as the library arranges them: two words per round.
    uint32_t roundWord(int index) const {
        return static_cast<uint32_t>(schedule_.ks[index / 2].deslong[index % 2]);
    }

private:
    void transform(uint8_t* block, int direction) const {
        DES_cblock in;
        DES_cblock out;
        std::memcpy(in, block, 8);
        DES_ecb_encrypt(&in, &out, const_cast<DES_key_schedule*>(&schedule_), direction);
        std::memcpy(block, out, 8);
    }

    DES_key_schedule schedule_;
};

}  // namespace testsupport
