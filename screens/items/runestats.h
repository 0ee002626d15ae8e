// The texts and figures of a rune (a prop whose item row is of type 110): its stats as the
// rune screens write them, and the experience of its stars. Game thread only.
#pragma once

#include <cstdint>
#include <string>

class Table_item;

namespace runestats {

// The item type of a rune.
constexpr int kRuneType = 110;
// A star's share of a stat: a rune of s stars has 1 + 0.2 s times its row's values.
constexpr double kStarFactor = 0.2;
// Stars run from 0 to 10; the experience counts no star beyond.
constexpr uint32_t kMaxStar = 10;

// A number in the default form of a double: at most six significant digits, no trailing
// zeros ("120", "1.5", "0.3"). Every rune stat goes through here.
std::string number(double value);

// The stats line of the rune detail: the factor f = 1 + 0.2 x star, and per non-zero column in
// this order: reminder 442, " +", column 6 x f, " "; reminder 443, " +", column 7 x f, " ";
// "  ", reminder 444, "+", column 8 x f x 0.1, "%", " "; "  ", reminder 445, "+", column 9 x
// f x 0.1, "%", " ".
std::string detailText(const Table_item& row, uint32_t star);

// The experience that fills the stars up to `star` for a rune of quality q: the whole part of
// 60 x 2^(q-1) x (2^min(star, 10) - 1).
uint64_t threshold(int quality, uint32_t star);
// What a rune gives when eaten: the whole part of 60 x 2^(q-1) x 2^min(star, 10), plus its
// own stored experience.
uint64_t foodValue(int quality, uint32_t star, uint64_t storedExp);

}  // namespace runestats
