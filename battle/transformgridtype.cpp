/*
 * Mirrors the row of a cell key within the field's height: with 8 rows, "3_2" becomes "3_5".
 */
#include "battle/transformgridtype.h"

#include "battle/grid.h"

bool transformGridType(std::string& key, int rowCount) {
    if (key.empty()) return true;
    const size_t separator = key.find('_');
    if (separator == std::string::npos) return false;
    int row = 0;
    if (!readStrictInt(key.substr(separator + 1), row)) return false;
    // Widened first, so an extreme row cannot overflow int.
    const long long flipped = static_cast<long long>(rowCount) - row - 1;
    key = key.substr(0, separator) + "_" + std::to_string(flipped);
    return true;
}
