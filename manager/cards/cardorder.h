// The orders in which the hero, equipment and rune screens list cards: each answers whether
// the first view goes before the second, and is false for views without a card (and, for the
// hero orders, for views that are not heroes), so that every order is a strict weak order.
#pragma once

#include "manager/cards/cardbase.h"

// Heroes with heroes, items with items: quality, base id, level ascending.
bool cmp_card_asc(const CardView& a, const CardView& b);
// The same keys descending.
bool cmp_card_desc(const CardView& a, const CardView& b);
// Heroes: quality, base id, level ascending.
bool cmp_card_auto_hero_upgrade(const CardView& a, const CardView& b);
// Heroes: flagged first, then quality, base id, level descending.
bool cmp_card_upquality_desc(const CardView& a, const CardView& b);
// Heroes: the experience heroes (9998, 9999) first by base id, then quality, base id, level.
bool cmp_card_asc_hero_upgrade(const CardView& a, const CardView& b);
// Items: the experience items (98, 99, 198, 199) first by base id, then quality, base id,
// level.
bool cmp_card_asc_item_upgrade(const CardView& a, const CardView& b);
// Runes (views of any kind but a hero): item quality, star and experience, each larger
// first.
bool cmp_card_asc_item_fuwen(const CardView& a, const CardView& b);
// Runes: the same keys, each smaller first.
bool cmp_card_desc_item_fuwen(const CardView& a, const CardView& b);
