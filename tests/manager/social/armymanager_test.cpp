/*
 * Exercises the guild manager through a DungeonWorld, which supplies the player, the data tables
 * and the manager under test. The tests store guild messages with the manager's setters or through
 * the mutable references its getters return, then query it. Answers about rank and about positions
 * in the member lists depend on two shared pieces of state, the player's charid and the stored
 * message, so both have to be in place before the query. The house index is the exception, because
 * once found it is answered from memory until it is cleared. The expected management order comes
 * from a Python script instead of being written out here.
 */
#include "manager/social/armymanager.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "dungeonfakes.h"
#include "support/script_process.h"

using dungeontest::DungeonWorld;

namespace {

// Each test gets a fresh world in which the player's charid is 42, so a 42 inside a guild message
// below means the player himself.
class ArmyManagerTest : public ::testing::Test {
protected:
    void SetUp() override { world.player->getPlayerBaseInfo().charid = 42; }
    DungeonWorld world;
};

// A manager that has been told nothing reports the player as joined; clear_data is what turns the
// answer to false. Unknown and none are therefore different states, and a caller that needs a no
// before the guild data arrives has to clear first.
TEST_F(ArmyManagerTest, TheGuildIdIsUnknownUntilSetAndClearedToNone) {
    EXPECT_TRUE(world.army->isJoinedArmy());
    world.army->clear_data();
    EXPECT_FALSE(world.army->isJoinedArmy());
    corps::CorpsInfo own;
    // The id lies above 32 bits, so reading it back whole shows that the guild id is not narrowed.
    own.set_id(0x100000005ull);
    world.army->setArmyInfo(own);
    EXPECT_EQ(world.army->get_armyID(), 0x100000005ull);
    EXPECT_TRUE(world.army->isJoinedArmy());
}

TEST_F(ArmyManagerTest, RanksInTheGuild) {
    ArmyManager& army = *world.army;
    corps::CorpsInfo own;
    own.set_master_charid(7);
    own.add_deputy_master(9);
    // The player is the second deputy, so a check of the first deputy alone would miss him.
    own.add_deputy_master(42);
    army.setArmyInfo(own);
    EXPECT_FALSE(army.isArmyMaster());
    EXPECT_TRUE(army.isArmySlave());
    EXPECT_TRUE(army.isCanOpFightList());
    EXPECT_EQ(army.getMyArmyPosition(), "副军团长");
    // Charid 42 is still among the deputies here, so this also fixes the precedence: the master's
    // title wins over the deputy's.
    own.set_master_charid(42);
    army.setArmyInfo(own);
    EXPECT_EQ(army.getMyArmyPosition(), "军团长");
    // With another master and no deputies left the player is an ordinary member, who may not edit
    // the fight list.
    own.set_master_charid(1);
    own.clear_deputy_master();
    army.setArmyInfo(own);
    EXPECT_EQ(army.getMyArmyPosition(), "军团成员");
    EXPECT_FALSE(army.isCanOpFightList());
}

// The player's 64-bit id is compared whole with the ids in the messages. Every list here holds 42,
// which is the low half of 0x10000002A, so a comparison cut to 32 bits would wrongly match in all
// four queries.
TEST_F(ArmyManagerTest, AnIdWithAnUpperHalfIsNeverFound) {
    ArmyManager& army = *world.army;
    world.player->getPlayerBaseInfo().charid = 0x10000002Aull;  // low half 42
    corps::CorpsInfo own;
    own.set_master_charid(42);
    own.add_deputy_master(42);
    army.setArmyInfo(own);
    corps::RetCorpsMembers members;
    members.add_list()->set_charid(42);
    army.setArmyMemberHouseList(members);
    corps::RetOpMemberList op;
    op.add_user_list()->set_charid(42);
    army.getOpMemberList() = op;
    EXPECT_FALSE(army.isArmyMaster());
    EXPECT_FALSE(army.isArmySlave());
    EXPECT_EQ(army.getHouseIndex(), -1);
    EXPECT_EQ(army.getSelfIndexOfOpMemberList(), -1);
}

// Ids 5, 42, 6, 42, 7 hold the player at 1 and 3, and the search answers 3.
TEST_F(ArmyManagerTest, HouseIndexIsTheLastEntryOfThePlayerAndRemembered) {
    ArmyManager& army = *world.army;
    corps::RetCorpsMembers members;
    for (uint32_t id : {5u, 42u, 6u, 42u, 7u}) members.add_list()->set_charid(id);
    army.setArmyMemberHouseList(members);
    EXPECT_EQ(army.getHouseIndex(), 3);
    // The empty list no longer holds the player, yet the index stays 3: a found index is not
    // searched again until clear_data or setMyHouseIndex resets it.
    army.setArmyMemberHouseList(corps::RetCorpsMembers());
    EXPECT_EQ(army.getHouseIndex(), 3);
    army.clear_data();
    EXPECT_EQ(army.getHouseIndex(), -1);
    // From the gateway's user data: 0xFFFF is not yet found.
    army.setMyHouseIndex(2);
    // No member list has been stored since the clear, so the 2 can come only from the remembered
    // value.
    EXPECT_EQ(army.getHouseIndex(), 2);
    // 0xFFFF makes the next query search the list again, which is why the answer below is 3 and
    // not 65535.
    army.setMyHouseIndex(0xFFFF);
    army.setArmyMemberHouseList(members);
    EXPECT_EQ(army.getHouseIndex(), 3);
}

// The fight list is always handed out as six slots. Shorter lists are padded with 0 and longer
// ones are cut, so a 0 means a free slot and not a hero.
TEST_F(ArmyManagerTest, FightListOfSix) {
    ArmyManager& army = *world.army;
    corps::RetCorpHero heroes;
    for (uint64_t id : {101u, 102u, 103u}) heroes.add_fightlist(id);
    heroes.add_herolist()->set_qwthisid(500);
    army.set_myArmyHeros(heroes);
    EXPECT_EQ(army.getFightHeroVec(), (std::vector<uint64_t>{101, 102, 103, 0, 0, 0}));
    // The result is a slot index, with -1 for absent. A hero in the first slot would give 0, so
    // the value must not be used as a yes or no.
    EXPECT_EQ(army.isInFightList(102), 1);
    EXPECT_EQ(army.isInFightList(9), -1);
    EXPECT_EQ(army.getAvailableFightIndex(), 3);
    EXPECT_TRUE(army.isInAvailableFightList(500));
    EXPECT_EQ(army.getDefenceHeroInfo(500).qwthisid(), 500u);
    // An unknown hero yields an empty record, which callers can recognise by its id of 0.
    EXPECT_EQ(army.getDefenceHeroInfo(501).qwthisid(), 0u);
    // The message now carries eleven ids, 101 to 103 and then 1 to 8. The first six fill the
    // slots, and no free index is left.
    for (uint64_t id = 1; id <= 8; ++id) heroes.add_fightlist(id);
    army.set_myArmyHeros(heroes);
    EXPECT_EQ(army.getFightHeroVec(), (std::vector<uint64_t>{101, 102, 103, 1, 2, 3}));
    EXPECT_EQ(army.getAvailableFightIndex(), -1);
}

// The player owns hero 500 alone, while the barracks hold 499, 500 and 501. Just the hero present
// on both sides counts as his.
TEST_F(ArmyManagerTest, ThePlayersHeroesInTheBarracks) {
    msg::heroinfo hero;
    hero.set_qwthisid(500);
    world.player->add_card(hero);
    corps::RetCorpHero heroes;
    for (uint64_t id : {499u, 500u, 501u}) heroes.add_herolist()->set_qwthisid(id);
    world.army->set_myArmyHeros(heroes);
    EXPECT_EQ(world.army->getMyHeroNumInAvailableFightList(), 1);
    ASSERT_EQ(world.army->getMyHeroInfoInAvailableFightList().size(), 1u);
    EXPECT_EQ(world.army->getMyHeroInfoInAvailableFightList()[0].qwthisid(), 500u);
}

// Asking for a guild that has sent nothing gives an empty record instead of failing. Later data is
// filed under its corpid, here 9.
TEST_F(ArmyManagerTest, FightHeroesOfAnUnknownGuildStartEmpty) {
    ArmyManager& army = *world.army;
    EXPECT_EQ(army.getFightHero(9).herolist_size(), 0);
    corps::RetFightHero heroes;
    heroes.set_corpid(9);
    heroes.add_herolist()->set_qwthisid(3);
    army.setFightHero(heroes);
    EXPECT_EQ(army.getFightHero(9).herolist_size(), 1);
}

TEST_F(ArmyManagerTest, GuildListLookup) {
    corps::RetCorpsList list;
    list.add_list()->set_id(3);
    list.add_list()->set_id(0);
    // The entry with id 0 gets a level that would show if it were returned. The lookup of 0 must
    // give level 0, so id 0 means no guild even when the list contains such an entry.
    list.mutable_list(1)->set_level(99);
    world.army->setArmyInfoList(list);
    EXPECT_EQ(world.army->getArmyInfo(3).id(), 3u);
    EXPECT_EQ(world.army->getArmyInfo(0).level(), 0u);
    EXPECT_EQ(world.army->getArmyInfo(8).id(), 0u);
    EXPECT_EQ(world.army->getArmyInfoList().list_size(), 2);
}

TEST_F(ArmyManagerTest, BankStageAndGuildCapacity) {
    // The fourth column is the amount each stage takes, and the amounts add up: stage 1 ends at
    // 100, stage 2 at 100 + 200 = 300 and stage 3 at 300 + 300 = 600. The 999 in row 0 must stay
    // out of the sum, or an amount of 0 would not be in stage 1.
    world.table("armybankinfo.txt", {"0\t0\t0\t999\t0\t0\t0\t0", "1\t0\t0\t100\t0\t0\t0\t0",
                                     "2\t0\t0\t200\t0\t0\t0\t0", "3\t0\t0\t300\t0\t0\t0\t0"});
    world.table("gang.txt", {"1\t0\t20", "2\t0\t25"});
    struct Case {
        uint32_t amount;
        uint32_t stage;
    };
    // The amounts sit on both sides of each boundary. A boundary value belongs to the next stage,
    // and 600, past the last one, gives 0.
    for (Case c : {Case{0, 1}, Case{99, 1}, Case{100, 2}, Case{299, 2}, Case{300, 3}, Case{599, 3},
                   Case{600, 0}})
        EXPECT_EQ(world.army->getCurrentBankStoreStage(c.amount), c.stage) << c.amount;
    corps::CorpsInfo own;
    own.set_level(2);
    world.army->setArmyInfo(own);
    EXPECT_EQ(world.army->getMyArmyMaxAvailableMember(), 25u);
    // The gang table has no row for level 3, so the capacity falls back to 0.
    own.set_level(3);
    world.army->setArmyInfo(own);
    EXPECT_EQ(world.army->getMyArmyMaxAvailableMember(), 0u);
}

// The script prints one member per line as charid, level and position, then a line starting with
// two dashes, then the expected charids separated by spaces. Members are added straight into the
// manager's own list through the returned reference, so the sort works on them in place.
TEST_F(ArmyManagerTest, ManagementListOrderMatchesPythonSorted) {
    testsupport::ScriptProcess script("tests/manager/data/army_sort.py", {}, 100);
    corps::RetOpMemberList& list = world.army->getOpMemberList();
    std::string expected;
    bool members = true;
    for (const std::string& line : script.firstLines()) {
        if (line.rfind("--", 0) == 0) {
            members = false;
            continue;
        }
        std::istringstream in(line);
        if (members) {
            uint32_t charid = 0, level = 0, position = 0;
            in >> charid >> level >> position;
            corps::CorpsUserInfo* user = list.add_user_list();
            user->set_charid(charid);
            user->set_level(level);
            user->set_position(position);
        } else {
            // Cuts the line end, which would otherwise break the string comparison; for a blank
            // line npos + 1 wraps to 0 and the result is empty.
            expected = line.substr(0, line.find_last_not_of("\r\n") + 1);
        }
    }
    // Without this check a script that printed nothing would compare two empty strings and pass.
    ASSERT_GT(list.user_list_size(), 0);
    world.army->sortOpMemberList();
    std::string got;
    for (const corps::CorpsUserInfo& user : list.user_list())
        got += (got.empty() ? "" : " ") + std::to_string(user.charid());
    EXPECT_EQ(got, expected);
    world.player->getPlayerBaseInfo().charid = 16;
    // The index is looked up in the list as it now stands, so it follows the sorted order.
    EXPECT_EQ(world.army->getSelfIndexOfOpMemberList(), 2);
}

// clear_data is a partial reset. The bank record and the exchange data survive it, while the list
// of members to check and the chosen material are emptied.
TEST_F(ArmyManagerTest, ClearKeepsTheBankAndTheExchange) {
    ArmyManager& army = *world.army;
    corps::RetBankInfo bank;
    bank.set_level(4);
    army.set_myArmyBankInfo(bank);
    army.getExchangeData().add_list();
    army.getCheckMemberList().add_user_list();
    army.chosenMaterial = 5;
    army.clear_data();
    EXPECT_EQ(army.get_myArmyBankInfo().level(), 4u);
    EXPECT_EQ(army.getExchangeData().list_size(), 1);
    EXPECT_EQ(army.getCheckMemberList().user_list_size(), 0);
    EXPECT_EQ(army.chosenMaterial, 0u);
}

}  // namespace
