#include "screens/items/runestats.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "config/tablerows.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"

namespace runestats {

namespace {

// 60 x 2^(q-1): quality 1 is 60, each quality more doubles it (quality 0 is 30). Qualities
// beyond 40 count as 40, far past any row, so the product stays inside 64 bits.
double qualityBase(int quality) {
    return std::ldexp(60.0, std::min(quality, 40) - 1);
}

uint64_t starPower(uint32_t star) {
    return uint64_t{1} << std::min(star, kMaxStar);
}

}  // namespace

std::string number(double value) {
    // The stream's default float field: six significant digits, trailing zeros dropped.
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string detailText(const Table_item& row, uint32_t star) {
    const double factor = 1 + kStarFactor * star;
    std::string text;
    if (row.useValue != 0) text += reminder(442) + " +" + number(row.useValue * factor) + " ";
    if (row.defenceValue != 0)
        text += reminder(443) + " +" + number(row.defenceValue * factor) + " ";
    if (row.attackPercent != 0)
        text += "  " + reminder(444) + "+" + number(row.attackPercent * factor * 0.1) + "%" + " ";
    if (row.defencePercent != 0)
        text += "  " + reminder(445) + "+" + number(row.defencePercent * factor * 0.1) + "%" + " ";
    return text;
}

uint64_t threshold(int quality, uint32_t star) {
    return static_cast<uint64_t>(qualityBase(quality) * static_cast<double>(starPower(star) - 1));
}

uint64_t foodValue(int quality, uint32_t star, uint64_t storedExp) {
    return static_cast<uint64_t>(qualityBase(quality) * static_cast<double>(starPower(star))) +
           storedExp;
}

}  // namespace runestats
