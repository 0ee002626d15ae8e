/*
 * Reads a limit text in two cuts: "1:5_3:10" becomes {1, 5} and {3, 10}.
 */
#include "config/viplimit.h"

#include "config/celltext.h"

namespace tablecell {

std::vector<VipLimit> VipLimit::parseList(std::string_view text) {
    std::vector<VipLimit> limits;
    for (std::string_view entry : CellText::split(text, "_")) {
        std::vector<int> values = CellText::splitInts(entry, ":");
        // Guards the two reads below; parts after the second are ignored.
        if (values.size() < 2) continue;
        limits.push_back({values[0], values[1]});
    }
    return limits;
}

}  // namespace tablecell
