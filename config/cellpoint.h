// A position written in a table cell as two integers joined by a separator, such as the "x:y"
// of a guide step's picture and pointing hand.
#pragma once

#include <string_view>

namespace tablecell {

struct CellPoint {
    int x = 0;
    int y = 0;
    bool valid = false;  // exactly two parts; the readers use the point only then

    static CellPoint parse(std::string_view text, std::string_view separator);
};

}  // namespace tablecell
