// The client side of the dungeons: the sections (chapters of levels on the world map) and the
// levels of the quest tables with the status the server reports for each, the section the
// player has reached, the total of stars, the timed discovery of a section, the rewards of the
// last entry reply, the end-of-level report (10090), the story dialogues around a level, the
// one-second count-downs of the discoveries, and the records the dungeon, tower, sweep and
// world-boss replies keep here for the screens. Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "proto/boss.pb.h"
#include "proto/message.pb.h"
#include "qar/base/singleton.h"

class Table_questMapConfig;
class Table_questSectionConfig;

namespace Cmd {
struct stReturnEnterFuben;
struct stRetDiscoveryReward;
}  // namespace Cmd

// One dungeon level.
class FubenInfo {
public:
    int32_t sectionId = 0;  // the section whose level list names the level; 0 for none
    int32_t levelId = 0;
    int32_t status = 0;  // 0 not passed, 1 to 3 the stars, 4 counts as three
    int32_t canEnter = 0;
    int32_t oldStatus = 0;  // the status before the last setFubenStatus
    int32_t waveCount = 0;
    const Table_questMapConfig* row = nullptr;  // may be null

    // The level's kind (column 3); 0 without a row.
    int kind() const;
};

// One section of levels.
class SectionInfo {
public:
    int32_t sectionId = 0;
    int32_t requiredLevel = 0;
    int32_t mapExtent = 0;
    int32_t status = 0;  // 0 incomplete, 1 complete
    int32_t discoveryCount = 0;
    int32_t discoveryStart = 0;  // server seconds; 0 when no discovery runs
    int32_t discoveryDouble = 0;
    std::vector<uint64_t> discoveryHeroes;
    msg::reward_data discoveryReward;
    const Table_questSectionConfig* row = nullptr;
    std::vector<FubenInfo*> levels;  // in the order of the row's level list

    // The section's kind (column 3); 0 without a row.
    int kind() const;
};

// The entry reply 10089 as read from its bytes.
struct EnterFubenReply {
    static constexpr uint32_t kFixedSize = 57;
    static constexpr uint32_t kRaceTextSize = 33;

    uint32_t levelId = 0;
    uint8_t success = 0;
    uint32_t gold = 0;
    uint32_t exp = 0;
    uint8_t hold = 0;
    std::string raceText;
    msg::reward_data reward;

    // False (logged) for a reply shorter than its fixed part, or a success whose reward does
    // not fit the reply or does not parse.
    static bool read(const void* cmd, uint32_t size, EnterFubenReply& out);
};

// The discovery-reward reply 10097 as read from its bytes.
struct DiscoveryRewardReply {
    static constexpr uint32_t kFixedSize = 25;

    uint32_t sectionId = 0;
    uint32_t newStart = 0;
    uint8_t success = 0;
    uint16_t count = 0;
    msg::reward_data reward;

    static bool read(const void* cmd, uint32_t size, DiscoveryRewardReply& out);
};

class FubenManager : public Qar::Singleton<FubenManager> {
public:
    static constexpr int kDiscoveryKind = 4;
    static constexpr int kDigKind = 3;
    static constexpr int kNoBattleKind = 6;

    FubenManager();
    ~FubenManager() override;
    virtual const boss::RetWorldBossInfo& get_corporateBossInfo() { return bossInfo_; }
    virtual void set_corporateBossInfo(const boss::RetWorldBossInfo& info) { bossInfo_ = info; }
    virtual const boss::UserInfo& get_corporateBossUserInfo() { return bossUserInfo_; }
    virtual void set_corporateBossUserInfo(const boss::UserInfo& info) { bossUserInfo_ = info; }

    // --- the maps ---
    // Builds both maps from the level and section tables.
    void loadData();
    void clearMemData();
    // The record, or null; nothing is created.
    FubenInfo* getFubenInfo(int id);
    SectionInfo* getSectionInfo(int id);
    // 0 for id 0; the record is created when absent; a negative value is stored back as 0.
    int getFubenStatus(int id);
    int getFubenOldStatus(int id);
    int getFubenCanEnter(int id);
    void setFubenStatus(int id, int status);
    void setFubenCanEnter(int id, int value);
    int getSectionStatus(int id);
    void setSectionStatus(int id, int status);
    std::map<int, SectionInfo*> getSectionList();
    // Always empty.
    std::map<int, FubenInfo*> getFubenListBySectionId(int sectionId);
    static bool isSameFubenList(const std::vector<FubenInfo*>& a, const std::vector<FubenInfo*>& b);

    // --- status, stars and the current section ---
    void calSectionStatus();
    std::vector<FubenInfo*> getCanShowFubenList(SectionInfo* section);
    bool isOpenFuben(int sectionId, int levelId);
    int getCurrentSectionId() const { return currentSectionId_; }
    int getTotalStar() const { return totalStars_; }
    int getMapExtent() const { return mapExtent_; }

    // --- discovery ---
    FubenInfo* getDiscoveryFuben(SectionInfo* section);
    int64_t getDiscoverLimitTime(FubenInfo* level, SectionInfo* section);
    int getLastDiscoverSectionID();
    bool isHeroInDiscovery(uint64_t heroId);
    // Command 10094 for the current section; nothing without a current section or without a
    // discovery level in it.
    void sendOpenDiscovery(const std::vector<uint64_t>& heroIds);
    void getDiscoveryReward(unsigned sectionId, unsigned levelId);
    void retDiscoveryReward(const Cmd::stRetDiscoveryReward* cmd, uint32_t size);

    // --- entering and ending a level ---
    void retrunEnterFuben(const Cmd::stReturnEnterFuben* cmd, uint32_t size);
    void enterFuben(unsigned levelId);
    void showBattleBeginDailog(int levelId);
    void showBattleEndDailog(int levelId);
    void fubenEnd(int battleType, int levelId, int stars, bool resultFlag, bool bonusFlag,
                  bool send);
    void reduceRaceTime();
    void setCurEquipID(unsigned id) { wantedEquipId_ = id; }
    unsigned getCurEquipID() const { return wantedEquipId_; }
    bool isRetHeroComponent();

    // --- star gifts ---
    void initOldNeedStar();
    bool isShowStarComponent() const { return totalStars_ >= oldNeedStar_; }
    void setShowStarCompTag();
    int getOldNeedStar() const { return oldNeedStar_; }

    // --- the one-second count-downs ---
    void timeCounter();
    void fubenTimeCounter();
    void SectionListTimeCounter();

    // --- records kept for the screens ---
    const msg::reward_data& getRewardData() const { return rewardData_; }
    uint32_t getRewardGold() const { return rewardGold_; }
    uint32_t getRewardExp() const { return rewardExp_; }
    std::vector<msg::comm_item_data>& getExtraRewardData() { return extraRewards_; }
    void setRankData(const msg::pve_rank_list& data);
    const msg::pve_rank_list& getRankData() const { return rankData_; }
    msg::new_fuwen_data& getNewFuWenData() { return newFuWenData_; }
    void setNewFuWenRankData(const msg::tower_rank_list& data) { newFuWenRankData_ = data; }
    const msg::tower_rank_list& getNewFuWenRankData() const { return newFuWenRankData_; }
    msg::pack_reward& getSaoDangRewardData() { return saoDangRewards_; }

    // --- plain members the handlers and screens read and write ---
    SectionInfo* currentSection = nullptr;  // the section whose level list is open
    bool sectionsArrived = false;           // the section list reply came
    bool levelsArrived = false;             // the level list reply came
    int32_t towerAttributeBonus = 0;
    float towerMapX = 0;
    float towerMapY = 0;
    int32_t towerTriesLeft = 0;
    int32_t raceTimeLeft = 0;  // seconds left in a race level; 0 when none
    uint16_t towerRankValue = 0;
    std::array<uint8_t, 14> saoDangCommand{};  // the last command 10210 as received
    int32_t saoDangLevelId = 0;
    bool guildComposeOrigin = false;  // the return-to-guild flag: left the guild compose screen
    bool returnToHero = false;  // the return-to-hero (equipment-farming) flag of the item screens
    int32_t newTowerDifficulty = 0;   // 1 normal, 2 hard, 3 hell
    int32_t notificationScratch = 0;  // the shortest discovery time left of the last count-down

private:
    FubenInfo& levelRecord(int id);
    SectionInfo& sectionRecord(int id);

    std::unordered_map<int32_t, SectionInfo> sections_;
    std::unordered_map<int32_t, FubenInfo> levels_;
    int32_t currentSectionId_ = 0;
    int32_t totalStars_ = 0;
    int32_t oldNeedStar_ = 0;
    msg::reward_data rewardData_;
    std::vector<msg::comm_item_data> extraRewards_;
    uint32_t rewardGold_ = 0;
    uint32_t rewardExp_ = 0;
    msg::pve_rank_list rankData_;
    msg::new_fuwen_data newFuWenData_;
    msg::tower_rank_list newFuWenRankData_;
    msg::pack_reward saoDangRewards_;
    boss::RetWorldBossInfo bossInfo_;
    boss::UserInfo bossUserInfo_;
    int32_t mapExtent_ = 0;
    uint32_t wantedEquipId_ = 0;
    bool starThresholdFound_ = false;  // not reset by clearMemData
};
