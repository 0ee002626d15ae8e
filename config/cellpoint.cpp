/*
 * Splits a cell into integers and accepts them as a point only when there are two: "12:30" gives
 * 12 and 30, "12" stays invalid.
 */
#include "config/cellpoint.h"

#include <vector>

#include "config/celltext.h"

namespace tablecell {

CellPoint CellPoint::parse(std::string_view text, std::string_view separator) {
    CellPoint point;
    std::vector<int> values = CellText::splitInts(text, separator);
    if (values.size() != 2) return point;
    point.x = values[0];
    point.y = values[1];
    point.valid = true;
    return point;
}

}  // namespace tablecell
