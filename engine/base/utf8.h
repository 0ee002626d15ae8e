// UTF-8 decoding for text drawn by the labels. Plain functions; any thread.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

// The replacement character that stands for each byte of a malformed sequence.
constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes `text` into code points. A malformed, overlong or truncated sequence, a surrogate
// and a value past U+10FFFF each give one replacement character per offending byte, so bad
// input never swallows the good text that follows it.
std::u32string decodeUTF8(const std::string& text);

// The first bytes of `text`, at most `maxBytes` of them, cut before a character that would
// not fit whole: a cut never falls inside a well-formed multi-byte sequence. Bytes that are no
// such sequence count one each.
std::string utf8Prefix(const std::string& text, std::size_t maxBytes);

// Encodes one code point (a surrogate or a value past U+10FFFF as the replacement character).
void appendUTF8(std::string& out, char32_t codePoint);

}  // namespace engine
