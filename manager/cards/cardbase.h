// The card records the player owns: heroes, items (equipment) and props (consumables, pieces,
// runes), each the server's record with a pointer to the card's configuration-table row, and
// the views the hero, equipment and rune screens sort.
#pragma once

#include <cstdint>

#include "proto/message.pb.h"

class Table_heroInfo;
class Table_item;

// The common base of the cards; the two values are kept for the server and read by nothing.
class CardBase {
public:
    uint64_t value64 = 0;
    uint32_t value32 = 0;
};

class HeroCard : public CardBase {
public:
    virtual ~HeroCard() = default;

    msg::heroinfo info;
    // The hero-table row of the record's base id; null when the table has none.
    const Table_heroInfo* heroInfo = nullptr;
};

class ItemBase : public CardBase {
public:
    virtual ~ItemBase() = default;

    msg::iteminfo info;
    // The item-table row of the record's base id; null when the table has none.
    const Table_item* itemInfo = nullptr;
};

// An item of the item bag.
class ItemCard : public ItemBase {};

// A prop of the prop bag.
class PropCard : public ItemBase {};

// One element of a list that a screen sorts: kind 1 a hero, 3 an item.
struct CardView {
    uint64_t thisid = 0;
    uint32_t kind = 0;
    CardBase* card = nullptr;
    bool flag = false;
    uint32_t value = 0;
};

// One material of a hero quality upgrade: kind 1 a hero, 2 a prop.
struct HeroUpgradeMaterial {
    uint32_t baseid = 0;
    uint16_t found = 0;
    uint16_t needed = 0;
    uint16_t kind = 0;
};
