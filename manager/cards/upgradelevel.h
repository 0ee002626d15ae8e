// The level a card (a hero or an item) reaches with more experience, walked over its upgrade
// table: the row of level L holds the experience that takes L to L + 1, and the walk stops at
// the first level without a row (or with a row of level 0) or whose experience is not there.
#pragma once

#include <cstdint>

namespace upgradelevel {

// `rowOf(level)` gives the table's row of that level (anything with `level` and `exp`) or
// null. `experience` is what the card has (its own and the added).
template <class RowOf>
uint32_t afterExperience(uint32_t level, uint64_t experience, RowOf rowOf) {
    for (;;) {
        const auto* row = rowOf(static_cast<int>(level));
        if (row == nullptr || row->level == 0) break;
        const uint64_t need = static_cast<uint64_t>(static_cast<int64_t>(row->exp));
        if (experience < need) break;
        experience -= need;
        ++level;
    }
    return level;
}

}  // namespace upgradelevel
