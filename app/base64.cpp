/*
 * Encoding packs three bytes into a 24-bit group and writes it as four 6-bit characters; decoding
 * collects four characters into such a group and takes it apart again, and both treat a short last
 * group separately.
 */
#include "app/base64.h"

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int valueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string base64_encode(const unsigned char* bytes, std::size_t length) {
    std::string out;
    // A null pointer gives an empty text whatever the length says.
    if (!bytes) return out;
    // Rounds up to whole groups of four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((length + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= length; i += 3) {
        unsigned int group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += kAlphabet[(group >> 6) & 63];
        out += kAlphabet[group & 63];
    }
    std::size_t rest = length - i;
    if (rest > 0) {
        // The absent bytes count as zero bits. The single byte "A" (0x41) makes the group
        // 0x410000, whose top two 6-bit values are both 16, so the result is "QQ==".
        unsigned int group = bytes[i] << 16;
        if (rest == 2) group |= bytes[i + 1] << 8;
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string base64_decode(const std::string& text) {
    std::string out;
    unsigned int group = 0;
    int count = 0;
    for (char c : text) {
        int value = valueOf(c);
        if (value < 0) break;  // "=" or a character outside the alphabet ends the text
        group = (group << 6) | static_cast<unsigned int>(value);
        if (++count == 4) {
            out += static_cast<char>((group >> 16) & 0xff);
            out += static_cast<char>((group >> 8) & 0xff);
            out += static_cast<char>(group & 0xff);
            group = 0;
            count = 0;
        }
    }
    // Two characters hold 12 bits, of which the lowest 4 are filler: "QQ" gives 16 * 64 + 16 =
    // 1040, and 1040 >> 4 is 65, "A". Three characters hold 18 bits with 2 of filler.
    if (count == 2) {
        out += static_cast<char>((group >> 4) & 0xff);
    } else if (count == 3) {
        out += static_cast<char>((group >> 10) & 0xff);
        out += static_cast<char>((group >> 2) & 0xff);
    }
    return out;
}
