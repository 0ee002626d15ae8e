/*
 * Checks the engine's UTF-8 helpers against literal byte strings: decoding to UTF-32, replacing
 * malformed input, encoding, and cutting text to a byte limit. The round trip writes with the
 * encoder and reads back with the decoder, so it means something only while the decoding cases
 * hold. Table rows carry a name that is printed when they fail.
 */
#include "engine/base/utf8.h"

#include <gtest/gtest.h>

namespace {

using engine::decodeUTF8;
using engine::kReplacementCharacter;

TEST(UTF8, DecodesOneToFourByteCharacters) {
    EXPECT_EQ(decodeUTF8("a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"),
              (std::u32string{U'a', 0xE9, 0x4E2D, 0x1F600}));
}

TEST(UTF8, MalformedBytesBecomeOneReplacementEachAndTheRestSurvives) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    const char32_t r = kReplacementCharacter;
    // Replacements are counted per byte, not per sequence: ED A0 80 would decode to the surrogate
    // U+D800 and gives three. Literals are split where a letter follows an escape, because "\x80a"
    // would be read as one longer hex escape.
    const Case cases[] = {
        {"lone continuation",
         "\x80"
         "a",
         {r, U'a'}},
        {"truncated at the end", "a\xE4\xB8", {U'a', r, r}},
        {"lead followed by ASCII",
         "\xE4"
         "b",
         {r, U'b'}},
        {"overlong slash", "\xC0\xAF", {r, r}},
        {"surrogate", "\xED\xA0\x80", {r, r, r}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {r, r, r, r}},
        {"invalid lead", "\xFF", {r}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeUTF8(c.bytes), c.expected) << c.name;
    }
}

TEST(UTF8, EncodingRoundTrips) {
    std::string out;
    for (char32_t c : std::u32string{U'x', 0x7FF, 0x4E2D, 0x10FFFF}) engine::appendUTF8(out, c);
    EXPECT_EQ(decodeUTF8(out), (std::u32string{U'x', 0x7FF, 0x4E2D, 0x10FFFF}));
}

TEST(UTF8, PrefixNeverEndsInsideACharacter) {
    // "中" is three bytes (E4 B8 AD), "é" two (C3 A9), the emoji four (F0 9F 98 80).
    struct Case {
        const char* name;
        std::string text;
        std::size_t limit;
        std::string expected;
    };
    // Limits count bytes. With limit 4, "ab" plus E4 B8 would split the character, so the cut
    // falls back to 2. In the stray run the cut stays at 5 rather than backing over every
    // continuation byte.
    const Case cases[] = {
        {"shorter than the limit", "abc", 15, "abc"},
        {"ASCII cut at the limit", "abcdefghijklmnop", 15, "abcdefghijklmno"},
        {"limit after a whole character",
         "ab\xE4\xB8\xAD"
         "cd",
         5, "ab\xE4\xB8\xAD"},
        {"limit inside the second byte",
         "ab\xE4\xB8\xAD"
         "cd",
         3, "ab"},
        {"limit inside the third byte",
         "ab\xE4\xB8\xAD"
         "cd",
         4, "ab"},
        {"two-byte character split", "a\xC3\xA9", 2, "a"},
        {"four-byte character split",
         "\xF0\x9F\x98\x80"
         "x",
         3, ""},
        {"five Chinese characters and one more",
         "\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD"
         "\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD",
         15, "\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD"},
        {"a run of stray continuation bytes", "ab\x80\x80\x80\x80\x80", 5, "ab\x80\x80\x80"},
        {"zero limit", "abc", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::utf8Prefix(c.text, c.limit), c.expected) << c.name;
    }
}

}  // namespace
