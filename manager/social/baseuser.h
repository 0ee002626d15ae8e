// Another player's copy for a player-versus-player battle: the opponent's identity, the values
// the lists show, and the opponent's heroes with their battle values, as the gateway sends
// them. The battle builds its enemy warriors from the line-up. Game thread only.
//
// Ownership: a BaseUser is held through std::shared_ptr (BaseUserPtr). PVPUserManager keeps
// the users of the last match list; a running battle keeps its opponent through
// PVPUserManager::holdBattleUser, so a new match list during a fight cannot free the user
// the battle still reads.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "proto/message.pb.h"

class BaseUser {
public:
    BaseUser() = default;

    // The opponent's heroes by 64-bit instance id.
    std::map<uint64_t, msg::pvp_hero_info>& bagcards() { return bagcards_; }
    const std::map<uint64_t, msg::pvp_hero_info>& bagcards() const { return bagcards_; }
    // The opponent's line-up, in position order.
    const std::vector<uint64_t>& battlecards() const { return battlecards_; }
    void set_battlecards(const std::vector<uint64_t>& ids) { battlecards_ = ids; }

    // Stores a copy under the hero's qwthisid, replacing an earlier hero of that id. The
    // second argument is not used.
    void add_card(const msg::pvp_hero_info& hero, int unused = 0);
    // Takes the heroes of a received record (any message with dwbaseid, qwthisid, level,
    // defence and attack) as the opponent's heroes and, in their order, as its line-up.
    template <class Heroes>
    void setLineUpFrom(const Heroes& heroes) {
        std::vector<uint64_t> lineUp;
        for (const auto& entry : heroes) {
            msg::pvp_hero_info hero;
            hero.set_dwbaseid(entry.dwbaseid());
            hero.set_qwthisid(entry.qwthisid());
            hero.set_level(entry.level());
            hero.set_defence(entry.defence());
            hero.set_attack(entry.attack());
            add_card(hero);
            lineUp.push_back(entry.qwthisid());
        }
        set_battlecards(lineUp);
    }
    bool is_battlecard(uint64_t id) const;
    // The heroes of the line-up in line-up order; ids of 0 and ids without a hero are skipped.
    std::vector<const msg::pvp_hero_info*> getBattleCardsData() const;
    // The hero, or null.
    const msg::pvp_hero_info* get_cardData(uint64_t id) const;
    // The hero, or a shared empty record whose qwthisid reads 0 for an id not held.
    const msg::pvp_hero_info& get_card(uint64_t id) const;
    // Removes the hero from the map; the line-up is left alone. The flag is not used.
    void remove_card(uint64_t id, bool unused = false);
    void remove_card(const std::vector<uint64_t>& ids, int unused = 0);

    uint32_t charId = 0;  // the key in PVPUserManager
    std::string name;
    int level = 0;
    int gold = 0;           // the gold that can be won from the opponent
    uint32_t rank = 0;      // yesterday's rank
    uint32_t pvpTimes = 0;  // today's player-versus-player count
    int robotId = 0;        // non-zero for a robot
    uint64_t targetId = 0;  // the guild robbery's target, sent back with the fight result

private:
    std::map<uint64_t, msg::pvp_hero_info> bagcards_;
    std::vector<uint64_t> battlecards_;
};

using BaseUserPtr = std::shared_ptr<BaseUser>;
