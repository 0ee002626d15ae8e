// The icon of one reward (a kind, an id and a count; kind 1 a hero, any other kind an item)
// in an icon holder of a layout: the holder is filled through
// UIDataManager::fillLoadContainer and remembers the kind in its int user data and the id in
// its unsigned 32-bit user data, so that a touch on it shows that hero's or item's tips
// ("ui_itemtips" through UIDataManager::showIconTips). Game thread only.
#pragma once

#include <cstdint>
#include <string>

namespace nak2000 {
class NAK_UIContainer;
class NAK_UISprite;
}  // namespace nak2000

namespace rewardicon {

// Remembers kind and id in the holder and fills it (the count on its "txt_num" when above 0;
// `size` an IMG_SIZE_TYPE). Nothing for a null holder; a kind or id of 0 is remembered but
// draws nothing.
void fill(nak2000::NAK_UIContainer* holder, int kind, uint32_t id, int count, int size);
// The tips of the reward the holder remembers; false, with nothing shown, for a null holder
// or a holder that remembers no id.
bool showTips(nak2000::NAK_UISprite* holder);
// The reward's name: a hero's (kind 1) from the hero table, any other kind's from the item
// table; empty for an id without a row.
std::string name(int kind, uint32_t id);

}  // namespace rewardicon
