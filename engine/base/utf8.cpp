/*
 * Converts between UTF-8 bytes and code points and cuts UTF-8 text to a byte limit. Decoding and
 * encoding apply the same limits, refusing surrogates and values past U+10FFFF, and both put
 * kReplacementCharacter in their place. The functions keep no state between calls.
 */
#include "engine/base/utf8.h"

namespace engine {

std::u32string decodeUTF8(const std::string& text) {
    std::u32string out;
    // Each pass consumes at least one byte and adds exactly one code point, so the byte count is
    // enough room.
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t value = 0;
        // The smallest value that needs this sequence length; anything below it is an overlong
        // form.
        char32_t minimum = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            value = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            value = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            value = lead & 0x07;
            minimum = 0x10000;
        }
        // A stray continuation byte or an impossible lead matches no pattern above and leaves
        // length 0. The size test also keeps the loop below from reading past the end.
        bool valid = length != 0 && i + length <= size;
        for (std::size_t k = 1; valid && k < length; ++k) {
            const unsigned char next = bytes[i + k];
            if ((next & 0xC0) != 0x80) {
                valid = false;
            } else {
                // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
                value = (value << 6) | (next & 0x3F);
            }
        }
        if (valid &&
            (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))) {
            valid = false;
        }
        if (!valid) {
            out.push_back(kReplacementCharacter);
            // Only the lead is skipped, so the next byte is tried as a new start. The overlong
            // pair C0 80 therefore gives two replacement characters.
            ++i;
            continue;
        }
        out.push_back(value);
        i += length;
    }
    return out;
}

// Looks at the first byte that would be dropped and backs up if it lies inside a character. For 61
// E2 82 AC with maxBytes 3, cut goes from 3 to 1, the lead E2 claims 3 bytes, 1 + 3 exceeds 3, and
// only the 61 is kept.
std::string utf8Prefix(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    const auto continuation = [&](std::size_t at) {
        return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
    };
    // Back over at most three continuation bytes to the lead of the character the cut would
    // split; more than that is no well-formed character, and the cut stays where it was.
    std::size_t cut = maxBytes;
    while (cut > 0 && maxBytes - cut < 3 && continuation(cut)) --cut;
    if (continuation(cut)) return text.substr(0, maxBytes);
    const unsigned char lead = static_cast<unsigned char>(text[cut]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A lead whose sequence the cut does not actually split (a stray continuation run shorter
    // than its lead claims) keeps the bytes up to the limit.
    if (cut + length <= maxBytes) return text.substr(0, maxBytes);
    return text.substr(0, cut);
}

void appendUTF8(std::string& out, char32_t codePoint) {
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        codePoint = kReplacementCharacter;
    }
    // The ranges choose the shortest encoding, which decodeUTF8 insists on. U+00E9 takes two
    // bytes: 0xC0 | 3 and 0x80 | 0x29, giving C3 A9.
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

}  // namespace engine
