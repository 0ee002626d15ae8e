/*
 * Splits the cell into integers and takes them together: with four or six parts every value stays
 * 0 and valid stays false.
 */
#include "config/racesettings.h"

#include <vector>

#include "config/celltext.h"

namespace tablecell {

RaceSettings RaceSettings::parse(std::string_view text) {
    RaceSettings settings;
    std::vector<int> values = CellText::splitInts(text, ":");
    if (values.size() != 5) return settings;
    for (int at = 0; at < 5; ++at) settings.values[at] = values[at];
    settings.valid = true;
    return settings;
}

}  // namespace tablecell
