// The packet cipher of a game connection: enciphers and deciphers the byte stream in 8-byte
// blocks with a DES-based block function (the DES key schedule, permutations and rounds over
// a substitution table that may be the program's own) or RC5-32. A per-direction 32-bit mask
// picks the blocks that are transformed: a block is transformed when the mask's top bit is
// set, and the mask rotates left by one after every block, across calls.
//
// Not thread-safe by itself: the owning socket enciphers on its send thread and deciphers on
// its receive thread, each touching only its own direction's mask, and replaces keys, masks
// and the table only through TCPSocket::change_cipher.
#pragma once

#include <array>
#include <cstdint>

#include "qar/base/packetcipher.h"

class CEncrypt : public Qar::PacketCipher {
public:
    enum encMethod : uint32_t { ENCDEC_NONE = 0, ENCDEC_DES = 1, ENCDEC_RC5 = 2 };

    // The combined substitution table of the DES-based method: 8 groups of 64 entries. Entry
    // [g][i] is what the round XORs into the other half when S-box g + 1 gets the input i, as
    // the common DES library arranges its own table: the 6 input bits of S-box g + 1 are bits
    // 0-5 of i with the first E bit as bit 0; bit q of the entry is bit ((q + 29) mod 32) + 1
    // of the permutation P's output (bits counted from 1 at the most significant, as FIPS 46
    // prints them). With the standard table the block function is plain DES.
    using SPTable = std::array<std::array<uint32_t, 64>, 8>;
    static const SPTable& standardSPTable();

    // Method none, no keys, both masks 0, the standard table.
    CEncrypt();

    // Stores the method and sets both masks to all ones.
    void setEncMethod(encMethod method);
    encMethod getEncMethod() const { return method_; }

    // The DES key schedule of the 8 key bytes (parity bits ignored, no weak-key test); the
    // masks stay as they are.
    void set_key_des(const uint8_t key[8]);
    // The RC5-32 key schedule of `length` key bytes (0 to 255) with 8, 12 or 16 rounds (any
    // other count means 16). A null key with a nonzero length, or a length outside 0 to 255,
    // sets nothing (log line).
    void set_key_rc5(const uint8_t* key, int length, int rounds);

    void setEncMask(uint32_t mask) { encMask_ = mask; }
    void setDecMask(uint32_t mask) { decMask_ = mask; }
    uint32_t getEncMask() const { return encMask_; }
    uint32_t getDecMask() const { return decMask_; }

    // Replaces the DES-based method's substitution table.
    void setSPTable(const SPTable& table) { sp_ = table; }

    // Transforms the n bytes in place with the selected method. Method none: -1, nothing
    // touched; an unknown method: -2; otherwise the method routine's result.
    int encdec(void* bytes, int n, bool encipher) override;
    bool enabled() const override { return method_ != ENCDEC_NONE; }

    // The method routines: -1 when bytes is null, n is negative or the method's key is not
    // set (nothing touched, masks not advanced); otherwise the number of trailing bytes left
    // untouched because they do not fill a block (n itself when n < 8).
    int encdec_des(uint8_t* bytes, int n, bool encipher);
    int encdec_rc5(uint8_t* bytes, int n, bool encipher);

    // The DES key schedule: two words per round, as the common DES library arranges them.
    const uint32_t* des_key_schedule() const { return desKeys_; }

private:
    template <class Transform>
    int walk(uint8_t* bytes, int n, bool encipher, Transform transform);
    uint32_t des_round(uint32_t half, const uint32_t* keys) const;
    void des_block(uint8_t* block, bool encipher) const;
    void rc5_block(uint8_t* block, bool encipher) const;

    uint32_t desKeys_[32] = {};
    uint32_t rc5Rounds_ = 0;
    uint32_t rc5Keys_[34] = {};
    bool desKeySet_ = false;
    bool rc5KeySet_ = false;
    encMethod method_ = ENCDEC_NONE;
    uint32_t encMask_ = 0;
    uint32_t decMask_ = 0;
    SPTable sp_;
};
