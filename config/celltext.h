// Reading the cells of the configuration tables: the decimal numbers of int cells and the
// splitting of text cells into their pieces, as every sub-format of the tables uses them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tablecell {

class CellText {
public:
    // A cell read as a decimal number the way atoi reads it: leading blanks skipped, an
    // optional sign, then digits up to the first other character; empty or non-numeric text
    // reads 0. A number beyond the 32-bit range reads as the nearest limit.
    static int toInt(std::string_view text);

    // The pieces of `text` between occurrences of the whole `separator`, left to right,
    // empty pieces kept, the piece after the last occurrence always included; an empty text
    // has no pieces. The pieces point into `text`. An empty separator gives the text whole.
    static std::vector<std::string_view> split(std::string_view text, std::string_view separator);

    // The same pieces, each read as a number with toInt.
    static std::vector<int> splitInts(std::string_view text, std::string_view separator);

    // Two levels: entries at `outer`, each entry's values at `inner` (as "1:2|3:4").
    static std::vector<std::vector<std::string>> splitEntries(std::string_view text,
                                                              std::string_view outer,
                                                              std::string_view inner);

    // Every occurrence of `searched` in `text` replaced, left to right.
    static std::string replaceAll(std::string_view text, std::string_view searched,
                                  std::string_view replacement);
};

}  // namespace tablecell
