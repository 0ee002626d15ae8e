// The battle heroes: the player's line-up by position (the entry at index i of the line-up at
// position 7 + i), the hero objects of a battle formation for both sides, hero-table lookups
// for the other managers, and the rebirth checks and request. Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "qar/base/singleton.h"

class Table_heroInfo;
namespace Proto {
class Serialize;
}

// One hero of a battle formation; carries no node of its own.
class hero {
public:
    hero(uint64_t id, uint32_t baseId, uint8_t pos);
    virtual ~hero() = default;

    void setid(uint64_t id) { id_ = id; }
    uint64_t getid() const { return id_; }
    void setpos(uint8_t pos) { pos_ = pos; }
    uint8_t getpos() const { return pos_; }
    uint32_t getbaseid() const { return baseId_; }
    const Table_heroInfo* getinfo() const { return info_; }
    int getbasedata() const { return 0; }

private:
    // Looks up the hero-table row of the base id.
    void init();

    uint64_t id_;
    uint32_t baseId_;
    uint8_t pos_;
    const Table_heroInfo* info_ = nullptr;
};

class heromanager : public Qar::Singleton<heromanager> {
public:
    struct stCardInfo {
        uint32_t baseid = 0;
        uint64_t thisid = 0;
    };
    using CardMap = std::map<int, stCardInfo>;
    using HeroMap = std::map<int, hero*>;

    heromanager() = default;
    ~heromanager() override;

    // The hero-table row of a base id, or null.
    const Table_heroInfo* getdata(uint32_t baseId) const;

    // Rebuilds the battle cards from a line-up when it differs from them.
    void refresh_battle_cards(const std::vector<uint64_t>& ids);
    bool need_refresh(const std::vector<uint64_t>& ids) const;
    const CardMap& get_battle_cards() const { return battleCards_; }
    const HeroMap& get_battle_heros() const { return battleHeros_; }
    const HeroMap& get_enemies() const { return enemies_; }
    void update_battle_cards(const CardMap& cards) { battleCards_ = cards; }
    void change_battle_cardspos(int a, int b);
    void change_battle_heropos(int a, int b);

    // A new hero at `pos`, or an empty place when baseId is 0; the layer is not used.
    void addhero(uint64_t id, uint32_t baseId, int pos, int layer);
    void addenemy(uint64_t id, uint32_t baseId, int pos, int layer);
    void init_battle_heros(int layer);
    hero* get_hero(uint64_t id) const;
    hero* get_herobypos(int pos) const;
    void removehero(uint64_t id);
    void removeEnemy(uint64_t id);
    void removeEnemyByPos(int pos);
    void removeAllMyHero();
    void removeAllEnemy();
    void remove_all();
    // Forgets everything: the heroes of both sides and the four maps.
    void clear();
    void clear_battle_herostate() {}

    // The battle cards into and out of the local save record.
    void savedata(Proto::Serialize& record) const;
    void setdata(const Proto::Serialize& record);

    // The quality of the owned hero's row; 1 without a row.
    int getHeroQualityLevelByThisID(uint64_t id) const;
    // True, with reminder 635, for the experience heroes 9998 and 9999.
    bool isSpecialExpHero(uint64_t id) const;
    // The number after "+" in a quality text of exactly two parts; 0 otherwise.
    static int getHeroQualityLevel(const std::string& text);

    bool isHeroCanRebirth(uint64_t id) const;
    bool isHaveItemToRebirth(uint64_t id) const;
    // Sends the rebirth request 10215.
    void sendRequesHeroRebirth(uint64_t id) const;

    // The hero whose quality upgrade the gateway just confirmed (for the result animation).
    void setUpgradedHero(uint64_t id) { upgradedHero_ = id; }
    uint64_t getUpgradedHero() const { return upgradedHero_; }

private:
    static void deleteAll(HeroMap& heroes);
    static void removeById(HeroMap& heroes, uint64_t id);

    CardMap battleCards_;
    HeroMap battleHeros_;
    HeroMap enemies_;
    std::map<int, int> other_;
    uint64_t upgradedHero_ = 0;
};
