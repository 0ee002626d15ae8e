/*
 * Turns cell text into numbers, pieces and replaced text. split is the base: splitInts runs toInt
 * on its pieces and splitEntries applies it at two levels, so both inherit its treatment of empty
 * text and empty pieces.
 */
#include "config/celltext.h"

#include <climits>
#include <cstdint>

namespace tablecell {

int CellText::toInt(std::string_view text) {
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    // Accumulated as a negative number, whose range reaches INT_MIN.
    int64_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 - (text[at] - '0');
        // Leaving at the first value past the limit also keeps the 64-bit number from overflowing,
        // however many digits follow.
        if (value < INT_MIN) break;  // beyond the range either way: the limit it passed
    }
    if (negative) return value < INT_MIN ? INT_MIN : static_cast<int>(value);
    // "2147483648" ends the loop as exactly INT_MIN, which is fine with a minus sign but one too
    // many without it, so it becomes INT_MAX.
    return value < -int64_t(INT_MAX) ? INT_MAX : static_cast<int>(-value);
}

std::vector<std::string_view> CellText::split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    if (text.empty()) return pieces;
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) break;
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // "1::2" gives "1", an empty piece and "2"; "1:" ends with an empty piece.
    pieces.push_back(text.substr(start));
    return pieces;
}

std::vector<int> CellText::splitInts(std::string_view text, std::string_view separator) {
    std::vector<int> numbers;
    for (std::string_view piece : split(text, separator)) numbers.push_back(toInt(piece));
    return numbers;
}

std::vector<std::vector<std::string>> CellText::splitEntries(std::string_view text,
                                                             std::string_view outer,
                                                             std::string_view inner) {
    std::vector<std::vector<std::string>> entries;
    for (std::string_view entry : split(text, outer)) {
        std::vector<std::string> values;
        for (std::string_view value : split(entry, inner)) values.emplace_back(value);
        // An empty entry is kept as an empty list: "1:2||3:4" gives three entries.
        entries.push_back(std::move(values));
    }
    return entries;
}

std::string CellText::replaceAll(std::string_view text, std::string_view searched,
                                 std::string_view replacement) {
    // An empty search text would be found at the same place forever, and the loop below would
    // never end.
    if (searched.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (;;) {
        size_t at = text.find(searched, start);
        if (at == std::string_view::npos) break;
        out.append(text.substr(start, at - start));
        out.append(replacement);
        // Continues behind the match in the source text, so a replacement containing the searched
        // text isn't replaced again.
        start = at + searched.size();
    }
    out.append(text.substr(start));
    return out;
}

}  // namespace tablecell
