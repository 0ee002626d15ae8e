// One rune in a card cell of the rune screens (UI_fuwenselect_cell): its face, its star count
// and the selection mark. Game thread only.
#pragma once

#include <functional>
#include <vector>

#include "manager/cards/cardbase.h"

class PropCard;
class UI_fuwenselect_cell;

namespace runecell {

// A rune without a prop card or item row hides the cell (false). Otherwise the cell shows;
// "hero_info_0" takes the rune's id as its 64-bit data and its face (size type 3); the red
// point, the lock mark and the star bar "mc_starbar" are hidden; "txt_star" of
// "mc_starbar2" shows the star in decimal; "mc_select" shows when `selected`. The caller
// sets the equip-state mark. Nothing for a null cell (false).
bool fill(UI_fuwenselect_cell* cell, const PropCard* rune, bool selected);

// Views (kind 3) of the prop bag's runes (record type 110) that `keep` accepts, in the bag's
// order; the caller sorts them.
std::vector<CardView> runesOfBag(const std::function<bool(const PropCard&)>& keep);

// Hides a slot past the end of the list.
void hide(UI_fuwenselect_cell* cell);

}  // namespace runecell
