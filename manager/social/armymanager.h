// The client's copy of the guild ("army") data the guild replies bring: the player's guild,
// the guild list, the members with their houses, the bank, the exchange goods, the
// management and applicant lists, the barracks heroes and the fight lists of other guilds;
// and the few questions the guild screens ask of it. Guild messages carry 32-bit character
// ids, the player's id is 64-bit: the two match only when the player's upper half is 0.
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "proto/corps.pb.h"
#include "qar/base/singleton.h"

class ArmyManager : public Qar::Singleton<ArmyManager> {
public:
    static constexpr size_t kFightListSize = 6;

    ArmyManager() = default;
    ~ArmyManager() override = default;
    virtual uint64_t get_armyID() { return armyId_; }
    virtual void set_armyID(uint64_t id) { armyId_ = id; }
    virtual corps::RetBankInfo& get_myArmyBankInfo() { return bankInfo_; }
    virtual void set_myArmyBankInfo(const corps::RetBankInfo& info) { bankInfo_ = info; }
    virtual corps::RetBankDepositList& get_myArmyBankTickets() { return bankTickets_; }
    virtual void set_myArmyBankTickets(const corps::RetBankDepositList& list) {
        bankTickets_ = list;
    }

    // --- stores ---
    void setArmyInfoList(const corps::RetCorpsList& list) { armyList_ = list; }
    const corps::RetCorpsList& getArmyInfoList() const { return armyList_; }
    // Also sets the guild id from the record's id.
    void setArmyInfo(const corps::CorpsInfo& info);
    void setArmyMemberHouseList(const corps::RetCorpsMembers& list) { members_ = list; }
    corps::RetCorpsMembers& getMemberHouseList() { return members_; }
    // The fight list becomes the first six ids of `fightlist`, 0 for the missing ones.
    void set_myArmyHeros(const corps::RetCorpHero& heroes);
    corps::RetCorpHero& get_myArmyHeros() { return barracks_; }
    const std::vector<uint64_t>& getFightHeroVec() const { return fightList_; }
    void setFightHero(const corps::RetFightHero& heroes);
    // The stored record of that guild; an empty one is stored and returned when none is.
    corps::RetFightHero& getFightHero(uint64_t guildId);
    corps::CorpsMemberDetail& getOherHouseInfo() { return viewedHouse_; }
    corps::CorpsMemberDetail& getMyHouseInfo() { return myHouse_; }
    corps::RetCorpsGoodList& getExchangeData() { return exchangeGoods_; }
    corps::RetOpMemberList& getOpMemberList() { return opMembers_; }
    corps::RetJoinCheckList& getCheckMemberList() { return applicants_; }

    // --- queries ---
    bool isJoinedArmy() const { return armyId_ != 0; }
    bool isArmyMaster();
    bool isArmySlave();
    bool isCanOpFightList() { return isArmyMaster() || isArmySlave(); }
    std::string getMyArmyPosition();
    uint32_t getMyArmyMaxAvailableMember();
    // The guild of the list with that non-zero id, else a shared empty record.
    const corps::CorpsInfo& getArmyInfo(uint64_t id);
    corps::CorpsInfo& getArmyInfo() { return ownArmy_; }
    int getSelfIndexOfOpMemberList();
    int getHouseIndex();
    uint32_t getCurrentBankStoreStage(uint32_t amount);
    int isInFightList(uint64_t heroId);
    int getAvailableFightIndex();
    bool isInAvailableFightList(uint64_t heroId);
    const corps::defence_hero_info& getDefenceHeroInfo(uint64_t heroId);
    int getMyHeroNumInAvailableFightList();
    std::vector<corps::defence_hero_info> getMyHeroInfoInAvailableFightList();
    // Orders the management list: leader, deputies, members, each by level (see the .cpp).
    void sortOpMemberList();
    void clear_data();

    // The own house index as the gateway's user data gives it: 0xFFFF for not yet found.
    void setMyHouseIndex(uint16_t value) { myHouseIndex = value == 0xFFFF ? -1 : int32_t(value); }

    // The player's 64-bit id is the guild message's 32-bit id.
    static bool isPlayer(uint32_t charid);

    // --- values the screens keep here ---
    int32_t myHouseIndex = -1;      // -1 while not found
    int32_t viewedHouseIndex = -1;  // the house chosen on the guild home map
    uint32_t chosenUpgradeValue = 0;
    uint32_t chosenMaterial = 0;        // also the value "ui_equip_new_gang" is reopened with
    bool houseDetailRequested = false;  // the next member detail opens the house-detail screen

private:
    uint64_t armyId_ = UINT64_MAX;  // all ones until the gateway's user data sets it
    corps::RetBankInfo bankInfo_;
    corps::RetBankDepositList bankTickets_;
    std::map<uint64_t, corps::RetFightHero> fightHeroes_;
    corps::RetCorpsList armyList_;
    corps::CorpsInfo ownArmy_;
    corps::RetCorpsMembers members_;
    corps::CorpsMemberDetail viewedHouse_;
    corps::CorpsMemberDetail myHouse_;
    corps::RetCorpsGoodList exchangeGoods_;
    corps::RetOpMemberList opMembers_;
    corps::RetJoinCheckList applicants_;
    corps::RetCorpHero barracks_;
    std::vector<uint64_t> fightList_;
};
