// A grid key of the battle tables: a column and a row joined by "_" ("3_7"), the row counted
// from the top of the field. Lists of keys (questMapConfig column 19) are joined by ":".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tablecell {

struct GridKey {
    std::string text;  // the key as written, which also names the map road that starts there
    int column = 0;
    int row = 0;
    bool valid = false;  // exactly two parts, both starting with a number

    static GridKey parse(std::string_view key);
    static std::vector<GridKey> parseList(std::string_view text);
};

}  // namespace tablecell
