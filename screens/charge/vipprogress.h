// The player's way to the next VIP level, as the recharge, VIP and benefit screens show it:
// the VIP level now, whether a next level exists in the `vip` table, the recharge counted in
// tenths of a yuan (the charge record's yuan times ten, as a 32-bit number) and the amount
// the next level needs. Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vipprogress {

struct Progress {
    int level = 0;         // the VIP level now
    int rows = 0;          // the rows of the `vip` table, level 0 counted
    bool hasNext = false;  // level + 1 < rows
    uint32_t charged = 0;  // the recharge in tenths of a yuan
    uint32_t needed = 0;   // what the next level needs (0 without its row)
    // What is still missing; negative only for a table whose rows are out of order.
    int64_t missing() const { return int64_t(needed) - int64_t(charged); }
    // The bar's share, charged / needed; a full bar when nothing is needed, so that it never
    // divides by zero.
    float share() const;
};

Progress next();
// "VIP" followed by the level.
std::string vipText(int level);

}  // namespace vipprogress

namespace nak2000 {
class NAK_UIContainer;
}

namespace vipprogress {

// The level reward of the `vip` row of `level` (column 3: "type_id_count" entries joined by
// ":") into the containers: nothing when the row is missing or has more entries than
// containers; entry i of three whole numbers gives container i the kind as its int user data,
// the id as its unsigned 32-bit user data and `tag` as its string user data, shows it and
// fills it (size kind 2); an entry of other pieces is skipped. The number of entries filled.
int fillLevelReward(int level, const std::vector<nak2000::NAK_UIContainer*>& containers,
                    const std::string& tag);

}  // namespace vipprogress
