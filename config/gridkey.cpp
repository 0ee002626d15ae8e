/*
 * Turns battle grid keys into numbers, keeping the written text even when a key is malformed.
 */
#include "config/gridkey.h"

#include "config/celltext.h"

namespace tablecell {

namespace {

// One leading sign is allowed: "-2" passes, "-" and "" do not.
bool startsWithNumber(std::string_view text) {
    size_t at = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

}  // namespace

GridKey GridKey::parse(std::string_view key) {
    GridKey grid;
    grid.text = std::string(key);
    std::vector<std::string_view> parts = CellText::split(key, "_");
    // "3_7" goes on to column 3, row 7; "3_7_1" stops here with zeros and valid false.
    if (parts.size() != 2) return grid;
    grid.column = CellText::toInt(parts[0]);
    grid.row = CellText::toInt(parts[1]);
    grid.valid = startsWithNumber(parts[0]) && startsWithNumber(parts[1]);
    return grid;
}

std::vector<GridKey> GridKey::parseList(std::string_view text) {
    std::vector<GridKey> keys;
    for (std::string_view key : CellText::split(text, ":")) keys.push_back(parse(key));
    return keys;
}

}  // namespace tablecell
