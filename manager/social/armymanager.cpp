/*
 * Keeps copies of the guild replies and answers the guild screens' questions by scanning those
 * copies. Setters replace a stored record whole, and questions about the player's own rank or
 * place in a list go through isPlayer. One reply feeds two hero stores: barracks_ keeps the full
 * record, while fightList_ holds the six fight slots, with 0 for a free one. clear_data takes the
 * manager back to a state without a guild.
 */
#include "manager/social/armymanager.h"

#include <algorithm>
#include <utility>

#include "config/table_manager.h"
#include "manager/player/maincharacter.h"

bool ArmyManager::isPlayer(uint32_t charid) {
    const uint64_t own = MainCharacter::getInstance()->getPlayerBaseInfo().getCharid();
    // Without the upper-half test, an own id of 0x100000005 would be cut to 5 and wrongly match
    // character 5.
    return (own >> 32) == 0 && uint32_t(own) == charid;
}

void ArmyManager::setArmyInfo(const corps::CorpsInfo& info) {
    ownArmy_ = info;
    armyId_ = info.id();
}

void ArmyManager::set_myArmyHeros(const corps::RetCorpHero& heroes) {
    barracks_ = heroes;
    // Refilling with zeros first keeps a shorter reply from leaving old heroes in the last slots.
    fightList_.assign(kFightListSize, 0);
    for (int i = 0; i < heroes.fightlist_size() && size_t(i) < kFightListSize; ++i)
        fightList_[size_t(i)] = heroes.fightlist(i);
}

void ArmyManager::setFightHero(const corps::RetFightHero& heroes) {
    fightHeroes_[heroes.corpid()] = heroes;
}

corps::RetFightHero& ArmyManager::getFightHero(uint64_t guildId) {
    // The reference stays valid while other guilds are added, until clear_data empties the map.
    return fightHeroes_[guildId];
}

bool ArmyManager::isArmyMaster() {
    return isPlayer(ownArmy_.master_charid());
}

bool ArmyManager::isArmySlave() {
    for (uint32_t deputy : ownArmy_.deputy_master())
        if (isPlayer(deputy)) return true;
    return false;
}

std::string ArmyManager::getMyArmyPosition() {
    if (isArmyMaster()) return "军团长";
    if (isArmySlave()) return "副军团长";
    return "军团成员";
}

uint32_t ArmyManager::getMyArmyMaxAvailableMember() {
    const Table_gang* row = Table_Manager::getInstance()->getTable_gang(int(ownArmy_.level()));
    // A guild level without a table row gives 0 members.
    return row != nullptr ? uint32_t(row->maxMembers) : 0;
}

const corps::CorpsInfo& ArmyManager::getArmyInfo(uint64_t id) {
    if (id != 0)
        for (const corps::CorpsInfo& info : armyList_.list())
            if (info.id() == id) return info;
    return corps::CorpsInfo::default_instance();
}

int ArmyManager::getSelfIndexOfOpMemberList() {
    for (int i = 0; i < opMembers_.user_list_size(); ++i)
        if (isPlayer(opMembers_.user_list(i).charid())) return i;
    return -1;
}

int ArmyManager::getHouseIndex() {
    // A found index is reused without a new scan, even after the member list is replaced; -1 makes
    // the next call scan again.
    if (myHouseIndex != -1) return myHouseIndex;
    int found = -1;
    for (int i = 0; i < members_.list_size(); ++i)
        if (isPlayer(members_.list(i).charid())) found = i;
    myHouseIndex = found;
    return found;
}

// Stage amounts add up in table order, and the first row whose running total exceeds the amount
// wins. With stages of 100, 200 and 300 the totals are 100, 300 and 600: an amount of 99 gives the
// first row's id, 100 the second's, and 600 gives 0.
uint32_t ArmyManager::getCurrentBankStoreStage(uint32_t amount) {
    uint64_t sum = 0;
    for (const Table_armybankinfo* row :
         Table_Manager::getInstance()->getTable_armybankinfoList()) {
        if (row == nullptr || row->id == 0) continue;
        sum += uint64_t(int64_t(row->stageAmount));
        if (uint64_t(amount) < sum) return uint32_t(row->id);
    }
    return 0;
}

int ArmyManager::isInFightList(uint64_t heroId) {
    for (size_t i = 0; i < fightList_.size(); ++i)
        if (fightList_[i] == heroId) return int(i);
    return -1;
}

int ArmyManager::getAvailableFightIndex() {
    // Searching for hero 0 finds the first free slot; -1 means all six are taken or no list has
    // been stored yet.
    return isInFightList(0);
}

// Looks in the barracks heroes, not in the six slots that isInFightList searches.
bool ArmyManager::isInAvailableFightList(uint64_t heroId) {
    for (const corps::defence_hero_info& hero : barracks_.herolist())
        if (hero.qwthisid() == heroId) return true;
    return false;
}

const corps::defence_hero_info& ArmyManager::getDefenceHeroInfo(uint64_t heroId) {
    for (const corps::defence_hero_info& hero : barracks_.herolist())
        if (hero.qwthisid() == heroId) return hero;
    return corps::defence_hero_info::default_instance();
}

int ArmyManager::getMyHeroNumInAvailableFightList() {
    return int(getMyHeroInfoInAvailableFightList().size());
}

std::vector<corps::defence_hero_info> ArmyManager::getMyHeroInfoInAvailableFightList() {
    std::vector<corps::defence_hero_info> mine;
    MainCharacter* player = MainCharacter::getInstance();
    for (const corps::defence_hero_info& hero : barracks_.herolist())
        if (player->get_cardData(hero.qwthisid()) != nullptr) mine.push_back(hero);
    return mine;
}

void ArmyManager::sortOpMemberList() {
    auto* list = opMembers_.mutable_user_list();
    const int n = list->size();
    // Highest level first: an entry is swapped with any later entry of a higher level.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (list->Get(j).level() > list->Get(i).level()) list->SwapElements(i, j);
    // Then n passes that move the leader (position 1) up past anyone and a deputy
    // (position 2) up past a member (position 0), one place per pass.
    for (int pass = 0; pass < n; ++pass) {
        for (int i = 1; i < n; ++i) {
            const uint32_t position = list->Get(i).position();
            const uint32_t above = list->Get(i - 1).position();
            // A deputy passes only members, so deputies stay in level order among themselves.
            // Positions 0, 2, 1 become 2, 1, 0 after the first pass and 1, 2, 0 after the second.
            if (position == 1 || (position == 2 && above == 0)) list->SwapElements(i, i - 1);
        }
    }
}

void ArmyManager::clear_data() {
    // Zero rather than the initial all ones, so that isJoinedArmy answers false from here on.
    armyId_ = 0;
    myHouseIndex = -1;
    viewedHouseIndex = -1;
    chosenUpgradeValue = 0;
    chosenMaterial = 0;
    opMembers_.Clear();
    members_.Clear();
    armyList_.Clear();
    fightHeroes_.clear();
    barracks_.Clear();
    // Leaves no slots at all, so getAvailableFightIndex returns -1 until set_myArmyHeros runs
    // again.
    fightList_.clear();
    ownArmy_.Clear();
    viewedHouse_.Clear();
    myHouse_.Clear();
    applicants_.Clear();
}
