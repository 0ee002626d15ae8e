/*
 * Turns key bytes into round keys and applies them in place to 8-byte blocks. encdec picks the
 * method, the method routine checks its arguments and key, and walk steps through the buffer,
 * handing the selected blocks to des_block or rc5_block. Both directions share the key schedules
 * and the substitution table, but each advances its own mask. Because setEncMethod resets both
 * masks, other mask values have to be set after it.
 */
#include "net/cencrypt.h"

#include <algorithm>

#include "net/des_tables.h"
#include "qar/base/bytes.h"
#include "qar/base/trace.h"

namespace {

constexpr uint32_t kTopBit = 0x80000000u;
constexpr uint32_t kRc5P32 = 0xb7e15163u;
constexpr uint32_t kRc5Q32 = 0x9e3779b9u;

// Shifting a 32-bit value by 32 is undefined, so both counts are masked. For n = 0 both shifts
// become 0 and x | x gives x back.
inline uint32_t rotl(uint32_t x, uint32_t n) {
    n &= 31;
    return (x << n) | (x >> ((32 - n) & 31));
}

inline uint32_t rotr(uint32_t x, uint32_t n) {
    n &= 31;
    return (x >> n) | (x << ((32 - n) & 31));
}

// Exchanges the bits of `b` selected by `mask` with the bits of `a` n places higher; the
// initial and final permutations are five such exchanges between the two halves.
inline void exchangeBits(uint32_t& a, uint32_t& b, unsigned n, uint32_t mask) {
    const uint32_t t = ((a >> n) ^ b) & mask;
    b ^= t;
    a ^= t << n;
}

}  // namespace

const CEncrypt::SPTable& CEncrypt::standardSPTable() {
    // Built on the first call and shared from then on; each cipher object copies it.
    static const SPTable table = [] {
        SPTable built{};
        for (int group = 0; group < 8; ++group) {
            for (int index = 0; index < 64; ++index) {
                // Bit 0 of the index is the S-box's first input bit: the row is the first and
                // last input bits, the column the four between, first bit most significant.
                const int row = (index & 1) << 1 | (index >> 5 & 1);
                const int column = (index >> 1 & 1) << 3 | (index >> 2 & 1) << 2 |
                                   (index >> 3 & 1) << 1 | (index >> 4 & 1);
                const int output = desdata::kSBox[group][row * 16 + column];
                uint32_t entry = 0;
                for (int q = 0; q < 32; ++q) {
                    const int source = desdata::kP[(q + 29) % 32] - 1;  // S-box output bit
                    // The S-box and the bit within its output both follow from `source`: 5 means
                    // group 1 and bit 1 from the top, read by shifting the output right by 2.
                    if (source / 4 == group && (output >> (3 - source % 4) & 1)) {
                        entry |= uint32_t{1} << q;
                    }
                }
                built[group][index] = entry;
            }
        }
        return built;
    }();
    return table;
}

CEncrypt::CEncrypt() : sp_(standardSPTable()) {}

void CEncrypt::setEncMethod(encMethod method) {
    method_ = method;
    encMask_ = 0xFFFFFFFFu;
    decMask_ = 0xFFFFFFFFu;
}

void CEncrypt::set_key_des(const uint8_t key[8]) {
    // Bits are numbered from 1 at the top of key[0], so number 9 is the top bit of key[1].
    auto keyBit = [key](int number) { return key[(number - 1) / 8] >> (7 - (number - 1) % 8) & 1; };
    uint8_t halves[56];
    for (int i = 0; i < 56; ++i) halves[i] = static_cast<uint8_t>(keyBit(desdata::kPC1[i]));
    for (int round = 0; round < 16; ++round) {
        const int shift = desdata::kShifts[round];
        // The two 28-bit halves rotate separately and stay rotated for the next round, so the
        // rounds must be produced in order.
        std::rotate(halves, halves + shift, halves + 28);
        std::rotate(halves + 28, halves + 28 + shift, halves + 56);
        uint8_t subkey[48];
        for (int i = 0; i < 48; ++i) subkey[i] = halves[desdata::kPC2[i] - 1];
        // The first word meets the rotated half directly (S-boxes 1, 3, 5, 7 at bits 2-7,
        // 10-15, 18-23, 26-31), the second after a further rotation by 4 (S-boxes 2, 4, 6, 8).
        uint32_t even = 0;
        uint32_t odd = 0;
        for (int m = 0; m < 4; ++m) {
            for (int k = 0; k < 6; ++k) {
                if (subkey[6 * (2 * m) + k]) even |= uint32_t{1} << (2 + 8 * m + k);
                // The position wraps at the top: for m = 3 the six bits land on 30, 31, 0, 1, 2
                // and 3. The rotation by 4 in des_round brings them to 26-31, where the last S-box
                // reads its index.
                if (subkey[6 * (2 * m + 1) + k]) odd |= uint32_t{1} << ((6 + 8 * m + k) % 32);
            }
        }
        desKeys_[2 * round] = even;
        desKeys_[2 * round + 1] = odd;
    }
    desKeySet_ = true;
}

void CEncrypt::set_key_rc5(const uint8_t* key, int length, int rounds) {
    if (length < 0 || length > 255 || (key == nullptr && length > 0)) {
        Qar::TRACE("[CEncrypt] set_key_rc5: a key of %d bytes refused", length);
        return;
    }
    if (rounds != 8 && rounds != 12 && rounds != 16) rounds = 16;
    // An empty key still counts as one zero word, which keeps the modulo by `words` below valid.
    // The longest key, 255 bytes, gives 64 words and just fills `mixed`.
    const int words = std::max(1, (length + 3) / 4);
    uint32_t mixed[64] = {};
    // Going from the last byte to the first makes each word little-endian: bytes 1, 2, 3, 4 become
    // 0x04030201.
    for (int i = length - 1; i >= 0; --i) mixed[i / 4] = (mixed[i / 4] << 8) + key[i];
    const int count = 2 * rounds + 2;
    rc5Keys_[0] = kRc5P32;
    for (int i = 1; i < count; ++i) rc5Keys_[i] = rc5Keys_[i - 1] + kRc5Q32;
    uint32_t a = 0;
    uint32_t b = 0;
    // The longer of the two arrays is passed over three times: 16 rounds with a 16-byte key give 3
    // * max(34, 4) = 102 steps. The second line of the body must use the `a` just computed.
    for (int step = 0, i = 0, j = 0; step < 3 * std::max(count, words); ++step) {
        a = rc5Keys_[i] = rotl(rc5Keys_[i] + a + b, 3);
        b = mixed[j] = rotl(mixed[j] + a + b, a + b);
        i = (i + 1) % count;
        j = (j + 1) % words;
    }
    rc5Rounds_ = static_cast<uint32_t>(rounds);
    rc5KeySet_ = true;
}

int CEncrypt::encdec(void* bytes, int n, bool encipher) {
    switch (method_) {
        case ENCDEC_NONE:
            return -1;
        case ENCDEC_DES:
            return encdec_des(static_cast<uint8_t*>(bytes), n, encipher);
        case ENCDEC_RC5:
            return encdec_rc5(static_cast<uint8_t*>(bytes), n, encipher);
    }
    // Reached only when method_ holds a value outside the enumerators.
    return -2;
}

// Skipped blocks rotate the mask too, so the choice depends on a block's place in the stream. With
// mask 0x80000000 the first block is transformed, the next 31 are left alone and the 33rd is
// transformed. A call with n = 20 handles two blocks and returns 4; those 4 bytes do not advance
// the mask, so the caller must present them again as the start of a full block.
template <class Transform>
int CEncrypt::walk(uint8_t* bytes, int n, bool encipher, Transform transform) {
    uint32_t& mask = encipher ? encMask_ : decMask_;
    uint32_t walking = mask;
    const int blocks = n / 8;
    for (int block = 0; block < blocks; ++block) {
        if (walking & kTopBit) transform(bytes + 8 * block);
        walking = rotl(walking, 1);
    }
    mask = walking;
    return n % 8;
}

int CEncrypt::encdec_des(uint8_t* bytes, int n, bool encipher) {
    if (bytes == nullptr || n < 0 || !desKeySet_) return -1;
    return walk(bytes, n, encipher,
                [this, encipher](uint8_t* block) { des_block(block, encipher); });
}

int CEncrypt::encdec_rc5(uint8_t* bytes, int n, bool encipher) {
    if (bytes == nullptr || n < 0 || !rc5KeySet_) return -1;
    return walk(bytes, n, encipher,
                [this, encipher](uint8_t* block) { rc5_block(block, encipher); });
}

// Neighbouring S-boxes share input bits, so one word cannot hold all eight inputs side by side.
// `u` feeds four boxes and the rotated `t` the other four. The table entries already include the
// permutation P, which leaves only XORs here.
inline uint32_t CEncrypt::des_round(uint32_t half, const uint32_t* keys) const {
    const uint32_t u = half ^ keys[0];
    const uint32_t t = rotr(half ^ keys[1], 4);
    return sp_[0][u >> 2 & 0x3f] ^ sp_[2][u >> 10 & 0x3f] ^ sp_[4][u >> 18 & 0x3f] ^
           sp_[6][u >> 26 & 0x3f] ^ sp_[1][t >> 2 & 0x3f] ^ sp_[3][t >> 10 & 0x3f] ^
           sp_[5][t >> 18 & 0x3f] ^ sp_[7][t >> 26 & 0x3f];
}

void CEncrypt::des_block(uint8_t* block, bool encipher) const {
    uint32_t right = Qar::readU32(block);
    uint32_t left = Qar::readU32(block + 4);
    // Initial permutation; each half then sits rotated so that every S-box's six input bits
    // are contiguous.
    exchangeBits(left, right, 4, 0x0f0f0f0fu);
    exchangeBits(right, left, 16, 0x0000ffffu);
    exchangeBits(left, right, 2, 0x33333333u);
    exchangeBits(right, left, 8, 0x00ff00ffu);
    exchangeBits(left, right, 1, 0x55555555u);
    right = rotr(right, 29);
    left = rotr(left, 29);
    if (encipher) {
        // Each pass does two rounds with the halves in exchanged roles, which saves swapping them.
        // `i` counts key words, two per round, so 32 words make 16 rounds.
        for (int i = 0; i < 32; i += 4) {
            left ^= des_round(right, desKeys_ + i);
            right ^= des_round(left, desKeys_ + i + 2);
        }
    } else {
        // Deciphering uses the same rounds with the keys in reverse: words 30 and 31 first, then
        // 28 and 29, down to 0 and 1.
        for (int i = 28; i >= 0; i -= 4) {
            left ^= des_round(right, desKeys_ + i + 2);
            right ^= des_round(left, desKeys_ + i);
        }
    }
    left = rotr(left, 3);
    right = rotr(right, 3);
    // Final permutation, which also swaps the halves back.
    exchangeBits(right, left, 1, 0x55555555u);
    exchangeBits(left, right, 8, 0x00ff00ffu);
    exchangeBits(right, left, 2, 0x33333333u);
    exchangeBits(left, right, 16, 0x0000ffffu);
    exchangeBits(right, left, 4, 0x0f0f0f0fu);
    Qar::writeU32(block, left);
    Qar::writeU32(block + 4, right);
}

void CEncrypt::rc5_block(uint8_t* block, bool encipher) const {
    uint32_t a = Qar::readU32(block);
    uint32_t b = Qar::readU32(block + 4);
    const uint32_t rounds = rc5Rounds_;
    if (encipher) {
        a += rc5Keys_[0];
        b += rc5Keys_[1];
        for (uint32_t i = 1; i <= rounds; ++i) {
            a = rotl(a ^ b, b) + rc5Keys_[2 * i];
            b = rotl(b ^ a, a) + rc5Keys_[2 * i + 1];
        }
    } else {
        // Undoes the rounds from last to first, and `b` before `a` within each, because `b` was
        // rotated by the finished `a` of that round. The whitening keys 0 and 1, added first when
        // enciphering, come off last.
        for (uint32_t i = rounds; i >= 1; --i) {
            b = rotr(b - rc5Keys_[2 * i + 1], a) ^ a;
            a = rotr(a - rc5Keys_[2 * i], b) ^ b;
        }
        b -= rc5Keys_[1];
        a -= rc5Keys_[0];
    }
    Qar::writeU32(block, a);
    Qar::writeU32(block + 4, b);
}
