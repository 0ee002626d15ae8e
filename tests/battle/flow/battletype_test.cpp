// The quest-to-type rule of a quest battle and the look-up of the quest's level record and
// configuration row.
#include "battle/flow/battletype.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/table_manager.h"
#include "manager/dungeon/fubenmanager.h"

namespace {

struct TypeCase {
    int questKind;
    bool hasSection;
    int sectionKind;
    int type;
};

// The battle-type table: quest kind 2 wins over every section kind; section kinds 8, 2, 10
// and 12 select 5, 6, 8 and 10; anything else, or no section, is 4.
const TypeCase kTypeCases[] = {
    {2, true, 8, 3}, {2, true, 2, 3},  {2, true, 10, 3}, {2, true, 12, 3},  {2, false, 0, 3},
    {1, true, 8, 5}, {1, true, 2, 6},  {1, true, 10, 8}, {1, true, 12, 10}, {1, true, 0, 4},
    {1, true, 6, 4}, {1, false, 8, 4}, {0, true, 3, 4},  {4, true, 11, 4},
};

TEST(BattleType, AQuestsKindAndItsSectionsKindGiveItsType) {
    for (const TypeCase& c : kTypeCases) {
        EXPECT_EQ(battleTypeOfQuest(c.questKind, c.hasSection, c.sectionKind), c.type)
            << "quest kind " << c.questKind << ", section " << c.hasSection << "/" << c.sectionKind;
    }
}

TEST(BattleType, TheKindTestsOfTheShellClassifyEveryType) {
    // type, pvp, pve, td, pk
    const int rows[][5] = {{2, 1, 0, 0, 1},  {3, 0, 1, 0, 1}, {4, 0, 1, 1, 0}, {5, 0, 1, 1, 0},
                           {6, 0, 1, 1, 0},  {7, 1, 0, 0, 1}, {8, 0, 1, 1, 0}, {9, 1, 0, 0, 1},
                           {10, 0, 1, 0, 1}, {11, 1, 0, 0, 1}};
    for (const auto& r : rows) {
        EXPECT_EQ(isPVPBattle(r[0]), r[1] == 1) << r[0];
        EXPECT_EQ(isPVEBattle(r[0]), r[2] == 1) << r[0];
        EXPECT_EQ(isTDBattle(r[0]), r[3] == 1) << r[0];
        EXPECT_EQ(isPKBattle(r[0]), r[4] == 1) << r[0];
    }
}

std::string tableText(const std::vector<std::vector<std::string>>& rows) {
    std::string text = "header\nheader\nheader\n";
    for (const auto& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) text += (i ? "\t" : "") + row[i];
        text += "\n";
    }
    return text;
}

// Levels 7101 (kind 1) and 7102 (kind 2) in a rune section (kind 8), 7103 (kind 1) in a
// section of kind 12, 7104 in no section; 7105 is listed by a section but has no row.
class QuestBattleLookUp : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Table_Manager* tables = Table_Manager::getInstance();
        tables->parseTXTData(
            "questMapConfig.txt",
            tableText(
                {{"7101", "a", "1"}, {"7102", "b", "2"}, {"7103", "c", "1"}, {"7104", "d", "1"}}));
        // sectionId, name, kind, preSectionId, value5, bossQuestId, questIds
        tables->parseTXTData("questSectionConfig.txt",
                             tableText({{"71", "s1", "8", "0", "0", "0", "7101:7102:7105"},
                                        {"72", "s2", "12", "0", "0", "0", "7103"}}));
    }
    void SetUp() override {
        FubenManager::getInstance()->clearMemData();
        FubenManager::getInstance()->loadData();
    }
    void TearDown() override { FubenManager::getInstance()->clearMemData(); }
};

TEST_F(QuestBattleLookUp, ALevelWithItsRowGivesItsTypeAndTheStarsHeld) {
    FubenManager::getInstance()->setFubenStatus(7101, 3);
    QuestBattle battle;
    ASSERT_TRUE(lookUpQuestBattle(7101, battle));
    EXPECT_EQ(battle.type, kRuneDungeonBattle);
    EXPECT_EQ(battle.passedStars, 3);

    ASSERT_TRUE(lookUpQuestBattle(7102, battle));
    EXPECT_EQ(battle.type, kConfiguredPKBattle);
    EXPECT_EQ(battle.passedStars, 0);
    ASSERT_TRUE(lookUpQuestBattle(7103, battle));
    EXPECT_EQ(battle.type, kGuildBossBattle);
    ASSERT_TRUE(lookUpQuestBattle(7104, battle));
    EXPECT_EQ(battle.type, kDungeonBattle);
}

TEST_F(QuestBattleLookUp, NoLevelRecordOrNoRowStartsNothing) {
    QuestBattle battle;
    EXPECT_FALSE(lookUpQuestBattle(7199, battle));  // no record
    EXPECT_FALSE(lookUpQuestBattle(7105, battle));  // a record without a row
    EXPECT_FALSE(lookUpQuestBattle(0, battle));
}

}  // namespace
