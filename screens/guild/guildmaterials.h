// The material slots of the guild's house upgrade and the bank's day task: the list of
// "kind_id_count" entries (kinds 1 hero, 3 item, 4 prop) put into the slots "mc_item1" to
// "mc_item3" of a slot holder, each slot keeping the entry's kind (int user data), id (64-bit)
// and count (32-bit) for its touch, and the icon with its count drawn as the player's bags
// hold it. Game thread only.
#pragma once

#include <cstdint>
#include <string>

namespace nak2000 {
class NAK_UIContainer;
}

namespace guildmaterials {

// Fills the holder's slots from the list (an entry without three parts is skipped, a kind
// other than 1, 3 or 4 owns 0 and leaves its slot's icon alone); whether every entry is
// owned in the number needed (true for an empty list).
bool fill(nak2000::NAK_UIContainer* holder, const std::string& list);

// The slot "mc_item<index + 1>" of the holder, or null.
nak2000::NAK_UIContainer* slot(nak2000::NAK_UIContainer* holder, int index);

}  // namespace guildmaterials
