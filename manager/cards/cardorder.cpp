/*
 * Compares two card views by turning each into a tuple of keys, which compare from the first key
 * on. The comparators first check that both views hold a card of a kind they can read, because the
 * key builders cast and dereference the card unchecked; a pair that fails the check answers false
 * both ways round. Orders that put larger keys first swap the arguments instead of negating the
 * result, so equal cards still answer false.
 */
#include "manager/cards/cardorder.h"

#include <set>
#include <tuple>

#include "config/tablerows.h"

namespace {

constexpr uint32_t kHero = 1;
constexpr uint32_t kItem = 3;

const std::set<uint32_t>& expHeroes() {
    static const std::set<uint32_t> ids{9998, 9999};
    return ids;
}
const std::set<uint32_t>& expItems() {
    static const std::set<uint32_t> ids{98, 99, 198, 199};
    return ids;
}

// The caller must already have checked for kind 1 and a non-null card: static_cast checks nothing
// at run time, and CardBase has no virtual function for dynamic_cast to use.
const HeroCard& heroOf(const CardView& view) {
    return *static_cast<const HeroCard*>(view.card);
}
const ItemBase& itemOf(const CardView& view) {
    return *static_cast<const ItemBase*>(view.card);
}

// Table columns compare as signed integers, record fields as unsigned.
std::tuple<int, uint32_t, uint32_t> heroKeys(const CardView& view) {
    const HeroCard& card = heroOf(view);
    // A hero without a table row sorts as quality 0. Quality outweighs level, so quality 1 at
    // level 90 sorts below quality 2 at level 1.
    return {card.heroInfo == nullptr ? 0 : card.heroInfo->quality, card.info.dwbaseid(),
            card.info.level()};
}
std::tuple<int, uint32_t, uint32_t> itemKeys(const CardView& view) {
    const ItemBase& card = itemOf(view);
    return {card.itemInfo == nullptr ? 0 : card.itemInfo->quality, card.info.dwbaseid(),
            card.info.level()};
}
std::tuple<int, uint32_t, uint64_t> runeKeys(const CardView& view) {
    const ItemBase& card = itemOf(view);
    return {card.itemInfo == nullptr ? 0 : card.itemInfo->quality, card.info.star(),
            card.info.exp()};
}

bool bothCards(const CardView& a, const CardView& b) {
    return a.card != nullptr && b.card != nullptr;
}
bool bothHeroes(const CardView& a, const CardView& b) {
    return bothCards(a, b) && a.kind == kHero && b.kind == kHero;
}
bool bothItems(const CardView& a, const CardView& b) {
    return bothCards(a, b) && a.kind == kItem && b.kind == kItem;
}
// The rune orders take views of any kind but a hero's, whose card is no item record.
bool bothNotHeroes(const CardView& a, const CardView& b) {
    return bothCards(a, b) && a.kind != kHero && b.kind != kHero;
}

// A fixed set first, ordered by base id among themselves; the rest by their keys.
template <class Keys>
bool setFirst(const CardView& a, const CardView& b, const std::set<uint32_t>& first, Keys keys) {
    // Key 1 must be the base id, which holds for heroKeys and itemKeys but not for runeKeys, where
    // it is the star.
    const uint32_t baseA = std::get<1>(keys(a));
    const uint32_t baseB = std::get<1>(keys(b));
    const bool inA = first.count(baseA) != 0;
    const bool inB = first.count(baseB) != 0;
    // With expHeroes, 9999 goes before hero 12 whatever their qualities, and 9998 goes before 9999
    // by the next test.
    if (inA != inB) return inA;
    if (inA) return baseA < baseB;
    return keys(a) < keys(b);
}

}  // namespace

bool cmp_card_asc(const CardView& a, const CardView& b) {
    if (bothHeroes(a, b)) return heroKeys(a) < heroKeys(b);
    if (bothItems(a, b)) return itemKeys(a) < itemKeys(b);
    return false;
}

bool cmp_card_desc(const CardView& a, const CardView& b) {
    if (bothHeroes(a, b)) return heroKeys(b) < heroKeys(a);
    if (bothItems(a, b)) return itemKeys(b) < itemKeys(a);
    return false;
}

bool cmp_card_auto_hero_upgrade(const CardView& a, const CardView& b) {
    return bothHeroes(a, b) && heroKeys(a) < heroKeys(b);
}

bool cmp_card_upquality_desc(const CardView& a, const CardView& b) {
    if (!bothHeroes(a, b)) return false;
    if (a.flag != b.flag) return a.flag;
    return heroKeys(b) < heroKeys(a);
}

bool cmp_card_asc_hero_upgrade(const CardView& a, const CardView& b) {
    return bothHeroes(a, b) && setFirst(a, b, expHeroes(), heroKeys);
}

bool cmp_card_asc_item_upgrade(const CardView& a, const CardView& b) {
    return bothItems(a, b) && setFirst(a, b, expItems(), itemKeys);
}

bool cmp_card_asc_item_fuwen(const CardView& a, const CardView& b) {
    // The swapped arguments put 5 stars before 3 at equal quality.
    return bothNotHeroes(a, b) && runeKeys(b) < runeKeys(a);
}

bool cmp_card_desc_item_fuwen(const CardView& a, const CardView& b) {
    return bothNotHeroes(a, b) && runeKeys(a) < runeKeys(b);
}
