// The opponents of the player-versus-player modes: the users of the arena's last match list
// (or the last revenge target), the arena's robbing rank list, the camp-war lists of the two
// camps and a few camp-war values. The player-versus-player handlers fill it; the screens
// and the battle read it. Game thread only.
//
// The users are shared (BaseUserPtr): clearUserMap drops the manager's hold, and a user that
// a running battle holds (holdBattleUser) lives until that battle ends (onBattleEnd).
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "manager/social/baseuser.h"
#include "proto/message.pb.h"
#include "qar/base/singleton.h"

class PVPUserManager : public Qar::Singleton<PVPUserManager> {
public:
    static PVPUserManager* sharedDirector() { return getInstance(); }

    PVPUserManager() = default;
    ~PVPUserManager() override = default;

    // Takes the user over and stores it under its charId (replacing another user of that
    // id), appending the id to the list of opponents. False for null. Adding a user the
    // manager already holds again keeps it and lists the id once more.
    bool addUser(BaseUser* user);
    bool addUser(BaseUserPtr user);
    // The user, or null. Valid until the next clearUserMap unless a battle holds it.
    BaseUser* getUser(uint32_t charId) const;
    BaseUserPtr getSharedUser(uint32_t charId) const;
    // Forgets every stored user and empties the list of opponents.
    void clearUserMap();

    // The arena match list: every earlier user dropped, then one user per entry in order
    // (an id seen before in the list reuses its user, whose fields the later entry
    // overwrites), its heroes added and its line-up set to their ids in order.
    void setPvpMatchUsers(const msg::pack_pvp_match_user& list);

    void addLueduoRankUser(const msg::pvp_user_info& user) { lueduoRankList_.push_back(user); }
    void clear_lueduoRankList() { lueduoRankList_.clear(); }

    // The camp-war reply: both camp lists emptied, then each user appended to the list of
    // its campid (1 the first camp, 2 the second; other camps are left out); the two
    // scores in order and the count.
    void setWarCampInfo(const msg::camp_info_user_list& users, uint32_t score1, uint32_t score2,
                        uint32_t count);

    // --- the opponent of the running battle ---
    // Keeps the user alive for the battle that is starting; replaces an earlier hold.
    void holdBattleUser(BaseUserPtr user) { battleUser_ = std::move(user); }
    BaseUser* getBattleUser() const { return battleUser_.get(); }
    // The battle's end: the battle's hold is dropped (an arena or camp-war opponent that the
    // manager does not store is freed here).
    void onBattleEnd() { battleUser_.reset(); }

    const std::vector<uint32_t>& get_lueduoUserVec() const { return lueduoUserVec_; }
    const std::vector<msg::pvp_user_info>& get_lueduoRankList() const { return lueduoRankList_; }
    msg::reward_data& getPVPRewardData() { return pvpRewardData_; }
    msg::camp_info_user_list& getCampInfoList() { return campInfoList_; }
    msg::camp_info_user_list& getOrinInfoList() { return orinInfoList_; }
    msg::camp_info_user_list& getTelmuInfoList() { return telmuInfoList_; }
    std::vector<uint64_t>& getAllianceScore() { return allianceScore_; }

    // While 0 the camp-war screen refuses to start a fight.
    uint32_t warCampCount = 0;
    // The value of the camp member reply, for the alliance check screen.
    uint32_t warCampUserValue = 0;

private:
    std::unordered_map<uint32_t, BaseUserPtr> users_;
    std::vector<uint32_t> lueduoUserVec_;
    std::vector<msg::pvp_user_info> lueduoRankList_;
    msg::reward_data pvpRewardData_;  // nothing fills it; the result screen reads it
    msg::camp_info_user_list campInfoList_;
    msg::camp_info_user_list orinInfoList_;
    msg::camp_info_user_list telmuInfoList_;
    std::vector<uint64_t> allianceScore_;
    BaseUserPtr battleUser_;
};
