/*
 * Keeps heroes in a map by instance id and the line-up as a separate list of ids, joined only when
 * the line-up is read. Since removing a hero leaves his id in the list, readers must expect ids
 * without a hero.
 */
#include "manager/social/baseuser.h"

#include <algorithm>

void BaseUser::add_card(const msg::pvp_hero_info& hero, int) {
    bagcards_[hero.qwthisid()] = hero;
}

bool BaseUser::is_battlecard(uint64_t id) const {
    return std::find(battlecards_.begin(), battlecards_.end(), id) != battlecards_.end();
}

std::vector<const msg::pvp_hero_info*> BaseUser::getBattleCardsData() const {
    std::vector<const msg::pvp_hero_info*> heroes;
    for (uint64_t id : battlecards_) {
        if (id == 0) continue;
        // The pointers lead into bagcards_, so they hold only until that hero is removed or the
        // user is freed.
        if (const msg::pvp_hero_info* hero = get_cardData(id)) heroes.push_back(hero);
    }
    return heroes;
}

const msg::pvp_hero_info* BaseUser::get_cardData(uint64_t id) const {
    auto found = bagcards_.find(id);
    return found == bagcards_.end() ? nullptr : &found->second;
}

const msg::pvp_hero_info& BaseUser::get_card(uint64_t id) const {
    if (const msg::pvp_hero_info* hero = get_cardData(id)) return *hero;
    return msg::pvp_hero_info::default_instance();
}

void BaseUser::remove_card(uint64_t id, bool) {
    bagcards_.erase(id);
}

void BaseUser::remove_card(const std::vector<uint64_t>& ids, int) {
    for (uint64_t id : ids) bagcards_.erase(id);
}
