/*
 * Computes a message digest from input fed in pieces of any size. Each update raises a bit count,
 * gathers bytes in a 64-byte buffer and passes full blocks to transform, which mixes them into the
 * four-word state. finish sends padding and the length through the same update path, stores the
 * state as the digest and closes the object to input until reset. The constructors that take input
 * run this whole sequence, so such an object already refuses more.
 */
#include "qar/base/md5.h"

#include <cstring>

#include "qar/base/bytes.h"
#include "qar/base/trace.h"

namespace {

// Per-round shift amounts and the sine-derived constants of RFC 1321, step by step.
const uint32_t kShift[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                             5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                             4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                             6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

const uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// n must lie in 1 to 31, as the entries of kShift do; 0 would shift right by 32 bits, which is
// undefined for a 32-bit value.
uint32_t rotateLeft(uint32_t x, uint32_t n) {
    return (x << n) | (x >> (32 - n));
}

void encodeLittleEndian(uint8_t* out, const uint32_t* in, size_t words) {
    for (size_t i = 0; i < words; ++i) Qar::writeU32(out + 4 * i, in[i]);
}

}  // namespace

MD5::MD5() {
    reset();
}

MD5::MD5(const std::string& text) {
    reset();
    update(text);
    finish();
}

MD5::MD5(const void* input, size_t length) {
    reset();
    update(input, length);
    finish();
}

MD5::MD5(std::istream& stream) {
    reset();
    update(stream);
    finish();
}

void MD5::reset() {
    state_[0] = 0x67452301;
    state_[1] = 0xefcdab89;
    state_[2] = 0x98badcfe;
    state_[3] = 0x10325476;
    count_[0] = count_[1] = 0;
    memset(buffer_, 0, sizeof buffer_);
    memset(digest_, 0, sizeof digest_);
    finished_ = false;
}

void MD5::update(const void* input, size_t length) {
    if (finished_) {
        // Feeding a finished digest would silently change a result already handed out.
        Qar::TRACE("[MD5::update]摘要已完成, 忽略 %zu 字节 (先调用 reset)", length);
        return;
    }
    if (length == 0) return;
    const uint8_t* bytes = static_cast<const uint8_t*>(input);
    // The count is in bits, so this gives the bytes waiting in buffer_, 0 to 63. It must be read
    // before the count grows.
    size_t used = (count_[0] >> 3) & 0x3F;
    uint64_t bits = (uint64_t(count_[1]) << 32 | count_[0]) + uint64_t(length) * 8;
    count_[0] = uint32_t(bits);
    count_[1] = uint32_t(bits >> 32);

    size_t room = 64 - used;
    size_t at = 0;
    // With 60 bytes waiting and 70 arriving, 4 complete the buffer, 64 are transformed straight
    // from the input and 2 go to the start of buffer_.
    if (length >= room) {
        memcpy(buffer_ + used, bytes, room);
        transform(buffer_);
        for (at = room; at + 64 <= length; at += 64) transform(bytes + at);
        used = 0;
    }
    memcpy(buffer_ + used, bytes + at, length - at);
}

void MD5::update(const std::string& text) {
    update(text.data(), text.size());
}

void MD5::update(std::istream& stream) {
    char chunk[4096];
    while (stream) {
        stream.read(chunk, sizeof chunk);
        // The last read usually comes up short and sets the stream's fail bit, yet gcount still
        // holds what arrived, so it is added before the loop tests the stream.
        update(chunk, size_t(stream.gcount()));
    }
    if (!stream.eof()) Qar::TRACE("[MD5::update]读取输入流失败");
}

const uint8_t* MD5::digest() {
    if (!finished_) finish();
    return digest_;
}

std::string MD5::toString() {
    return bytesToHexString(digest(), sizeof digest_);
}

std::string MD5::bytesToHexString(const void* bytes, size_t count) {
    static const char kHex[] = "0123456789abcdef";
    const uint8_t* in = static_cast<const uint8_t*>(bytes);
    std::string out;
    out.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        out += kHex[in[i] >> 4];
        out += kHex[in[i] & 0xF];
    }
    return out;
}

void MD5::finish() {
    if (finished_) return;
    uint8_t length[8];
    // Saved before padding, because the padding goes through update and raises count_.
    encodeLittleEndian(length, count_, 2);
    // Pad with 0x80 and zeros to 56 bytes modulo 64, then the 64-bit bit count.
    static const uint8_t kPadding[64] = {0x80};
    size_t used = (count_[0] >> 3) & 0x3F;
    // The result is 1 to 64, so the 0x80 byte always fits: 3 waiting bytes take 53, while 56 take
    // 64 and spill into another block.
    size_t pad = used < 56 ? 56 - used : 120 - used;
    update(kPadding, pad);
    update(length, 8);
    encodeLittleEndian(digest_, state_, 4);
    memset(buffer_, 0, sizeof buffer_);
    // Set last, since update would otherwise refuse the padding and the length.
    finished_ = true;
}

void MD5::transform(const uint8_t block[64]) {
    uint32_t m[16];
    for (int i = 0; i < 16; ++i) m[i] = Qar::readU32(block + 4 * i);

    uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    for (int i = 0; i < 64; ++i) {
        uint32_t f;
        int g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            // Each group of 16 steps visits all 16 words in its own order; here step 16 takes word
            // 1 and step 17 word 6.
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        uint32_t rotated = rotateLeft(a + f + kSine[i] + m[g], kShift[i]);
        a = d;
        d = c;
        c = b;
        b += rotated;
    }
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
}
