// The hero values: a hero's attack and defence from the hero tables, its level, quality, soul
// and develop levels, stars, runes, equipment and union skills; the line-up's totals; a
// battle unit's speed, range, move area and skills; the line-up size by player level; and the
// union-skill bonuses of the line-up, the only data it keeps. Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "proto/message.pb.h"
#include "qar/base/singleton.h"

class Table_heroInfo;
class Table_soulupData;

class propertymanager : public Qar::Singleton<propertymanager> {
public:
    propertymanager() = default;
    ~propertymanager() override = default;

    // --- a hero kind ---
    const Table_heroInfo* getbase(uint32_t baseId) const;
    int getWarriorAssetsID(uint32_t baseId) const;
    uint32_t getAttByBaseid(uint32_t baseId, uint32_t level) const;
    uint32_t getDefByBaseid(uint32_t baseId, uint32_t level) const;

    // --- an owned hero (0, null or empty when not owned or without row) ---
    uint32_t getWarriorBaseAttack(uint64_t id) const;
    uint32_t getAttByThisid(uint64_t id);
    uint32_t getDefByThisid(uint64_t id);
    uint32_t getHeroPower(uint64_t id);
    std::string getAttStrByThisid(uint64_t id);
    std::string getDefStrByThisid(uint64_t id);
    int getWarriorSpeed(uint64_t id) const;
    int getWarriorRange(uint64_t id) const;
    int getWarriorMoveArea(uint64_t id) const;
    const Table_heroInfo* getWarriorTableInfo(uint64_t id) const;
    std::vector<int> getWarriorSkillIDList(uint64_t id) const;
    std::vector<int> getWarriorSkillRateList(uint64_t id) const;

    // --- runes: the value at a star; `percent` receives its percentage (unchanged without
    // an item row) ---
    uint32_t getFuwenAttByThisid(uint64_t runeId, uint32_t& percent) const;
    uint32_t getFuwenDefByThisid(uint64_t runeId, uint32_t& percent) const;
    uint32_t getFuwenAttByBaseid(uint32_t baseId, uint32_t star, uint32_t& percent) const;
    uint32_t getFuwenDefByBaseid(uint32_t baseId, uint32_t star, uint32_t& percent) const;

    // --- the line-up ---
    uint32_t getTotalAtt();
    uint32_t getTotalDef();
    uint32_t getTeamPower();

    // --- tables ---
    int getBattleNum(uint32_t level) const;
    int getUserLevel(int battleNum) const;
    const Table_soulupData* getSoulupData(int quality, int soulLevel) const;

    // "%u" up to 99999, else "%.0fK" of the value in thousands.
    static std::string getFormatedAttStr(uint32_t value);
    static std::string getFormatedDefStr(uint32_t value);

    // --- union skills ---
    void computeAllWarriorUnionSkillAddProperty();
    void computeWarriorUnionSkillAddProperty(uint64_t id);
    void settlementWarriorUnionSkillEffectValue(const std::string& effects, uint64_t id);
    void addAllWarriorUnionSkillAttackAddValue(uint32_t value);
    void addAllWarriorUnionSkillDefenseAddValue(uint32_t value);
    bool isMeetUnionSkillConditions(const std::string& conditions, const msg::heroinfo& hero,
                                    bool inLineup) const;
    std::vector<msg::heroinfo> getHeroInfoListByConditionsRange(int scope,
                                                                const msg::heroinfo& hero,
                                                                bool inLineup) const;
    bool findWarriorByUnionID(const std::vector<msg::heroinfo>& group, int unionId) const;
    bool findWarriorByCareer(const std::vector<msg::heroinfo>& group, int career, int count) const;
    bool findWarriorBySex(const std::vector<msg::heroinfo>& group, int sex, int count) const;
    bool findWarriorByQuality(const std::vector<msg::heroinfo>& group, int quality,
                              int count) const;
    bool findWarriorItemByItemID(const msg::heroinfo& hero, uint32_t itemId) const;
    bool findWarriorItemByItemQuality(const msg::heroinfo& hero, int slot, int quality) const;
    bool isUnionSkillActivity(uint64_t id, int unionSkillId) const;
    bool isUnionSkillActivity(const msg::heroinfo& hero, int unionSkillId, bool inLineup) const;
    // The bonuses in percent (0 for a hero without one).
    uint32_t unionAttackBonus(uint64_t id) const;
    uint32_t unionDefenceBonus(uint64_t id) const;

    // --- empty operations ---
    int getSellMoney() const { return 0; }
    void checkLeadShip() {}
    void checkCardNum() {}

    // The bonus of a hero's stars: 1.5^(quality - 1) × 20 × (star + 1) × star × 0.5.
    static uint32_t starBonus(int quality, uint32_t star);

private:
    // The soul bonus of an owned hero.
    uint32_t soulBonus(const msg::heroinfo& hero, int quality, bool attack) const;
    // Step 6: the owned base defence.
    uint32_t warriorBaseDefence(const msg::heroinfo& hero, const Table_heroInfo& row) const;

    std::map<uint64_t, uint32_t> unionAttack_;
    std::map<uint64_t, uint32_t> unionDefence_;
};

void computeWarriorUnionSkillPropertyAddVilue();
