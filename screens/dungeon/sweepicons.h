// The reward icons of a sweep, shared by the sweep list's rows and the single-result card:
// the entries in the order they take icon cells (the heroes, the materials, the equipment,
// then the extra reward items of the last arrival), each a hero or an item by its id, and
// the fill of one icon cell from one entry. Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "proto/message.pb.h"

namespace nak2000 {
class NAK_UIContainer;
}

namespace sweepicons {

struct Entry {
    bool hero = false;  // a hero of the hero table, else an item of the item table
    uint32_t id = 0;
    // One of the three lists of the reward rather than an extra item.
    bool listed = true;
};

// The reward's entries, then the extra items (type 1 a hero, any other type an item).
std::vector<Entry> entries(const msg::reward_data& reward,
                           const std::vector<msg::comm_item_data>& extras);
// Whether the entry's hero or item row exists.
bool hasRow(const Entry& entry);
// The cell filled with the entry's hero (the player's own values) or item at the icon size;
// a cell whose row is missing is emptied. Nothing for a null cell.
void fill(nak2000::NAK_UIContainer* cell, const Entry& entry, int size);

}  // namespace sweepicons
