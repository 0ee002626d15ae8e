/*
 * Stores opponents in a map by charId, with a separate vector of ids that keeps their order and
 * repeats. setPvpMatchUsers rebuilds both from a match list through addUser, while setWarCampInfo
 * fills the camp lists independently of them. The two containers are cleared together, so a listed
 * id can be looked up in the map.
 */
#include "manager/social/pvpusermanager.h"

#include "engine/base/log.h"

bool PVPUserManager::addUser(BaseUser* user) {
    if (user == nullptr) return false;
    auto held = users_.find(user->charId);
    // The same object again (a match list naming one id twice): keep the one hold on it.
    if (held != users_.end() && held->second.get() == user) {
        lueduoUserVec_.push_back(user->charId);
        return true;
    }
    // This starts a new shared count for the raw pointer, so no other BaseUserPtr may already own
    // the object.
    return addUser(BaseUserPtr(user));
}

bool PVPUserManager::addUser(BaseUserPtr user) {
    if (!user) return false;
    // Read before the move below, which leaves user empty.
    const uint32_t id = user->charId;
    users_[id] = std::move(user);
    lueduoUserVec_.push_back(id);
    return true;
}

BaseUser* PVPUserManager::getUser(uint32_t charId) const {
    auto found = users_.find(charId);
    return found == users_.end() ? nullptr : found->second.get();
}

BaseUserPtr PVPUserManager::getSharedUser(uint32_t charId) const {
    auto found = users_.find(charId);
    return found == users_.end() ? nullptr : found->second;
}

void PVPUserManager::clearUserMap() {
    users_.clear();
    lueduoUserVec_.clear();
}

void PVPUserManager::setPvpMatchUsers(const msg::pack_pvp_match_user& list) {
    clearUserMap();
    for (const msg::pvp_match_user& entry : list.user_list()) {
        // The map was just emptied, so a hit here means the id came earlier in this same list. Ids
        // 7, 9, 7 give two stored users but three listed opponents, 7, 9, 7, and the log line
        // reports users=2.
        BaseUserPtr user = getSharedUser(entry.charid());
        if (!user) user = std::make_shared<BaseUser>();
        user->charId = entry.charid();
        user->name = entry.playername();
        user->level = static_cast<int>(entry.level());
        user->gold = static_cast<int>(entry.gold_num());
        user->rank = entry.yestoday_rank();
        user->pvpTimes = entry.today_pvp_time();
        user->robotId = static_cast<int>(entry.robotid());
        std::vector<uint64_t> lineUp;
        for (const msg::pvp_hero_info& hero : entry.battle_card()) {
            user->add_card(hero, 0);
            lineUp.push_back(hero.qwthisid());
        }
        user->set_battlecards(lineUp);
        addUser(user);
    }
    engine::log("[PVPUserManager::setPvpMatchUsers] users=%zu", users_.size());
}

void PVPUserManager::setWarCampInfo(const msg::camp_info_user_list& users, uint32_t score1,
                                    uint32_t score2, uint32_t count) {
    orinInfoList_.Clear();
    telmuInfoList_.Clear();
    for (const msg::camp_info_user& user : users.user_list()) {
        if (user.campid() == 1) {
            *orinInfoList_.add_user_list() = user;
        } else if (user.campid() == 2) {
            *telmuInfoList_.add_user_list() = user;
        }
    }
    // Replaces the whole vector, so it holds exactly two scores however often the reply arrives.
    allianceScore_ = {score1, score2};
    warCampCount = count;
}
