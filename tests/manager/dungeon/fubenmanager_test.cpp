#include "manager/dungeon/fubenmanager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "dungeonfakes.h"
#include "engine/io/userdefault.h"
#include "engine/scene/director.h"
#include "net/cmdwriter.h"
#include "platform/desktop/calllog.h"
#include "support/script_process.h"

using dungeontest::cells;
using dungeontest::DungeonWorld;

namespace {

// A row of `count` cells, empty except the numbered (1-based) ones given.
std::string row(int count, const std::map<int, std::string>& values) {
    std::vector<std::string> line(static_cast<size_t>(count));
    // Column 3 lands at index 2. The column must lie between 1 and count, since the index is not
    // checked.
    for (const auto& [column, value] : values) line[size_t(column - 1)] = value;
    return cells(line);
}

// Builds a level row of 27 cells: id in column 1, kind in 3 and, in 5, the level that has to be
// passed first, with 0 for none.
std::string level(int id, int kind, int pre, const std::map<int, std::string>& more = {}) {
    std::map<int, std::string> values = {
        {1, std::to_string(id)}, {3, std::to_string(kind)}, {5, std::to_string(pre)}};
    // insert leaves a key alone that is already there, so `more` can add columns such as 10 or 16
    // but cannot replace the id, kind or prerequisite.
    values.insert(more.begin(), more.end());
    return row(27, values);
}

// Builds a section row of 13 cells. `levels` is a list of level ids parted by colons, `pre` is the
// section before this one on the chain, and `point` is the name under which the map countdown
// looks up the section, as in world.screens.points["p1"].
std::string section(int id, int kind, int pre, const std::string& levels, const std::string& point,
                    int requiredLevel, int extent, const std::string& name = "") {
    return row(13, {{1, std::to_string(id)},
                    {2, name},
                    {3, std::to_string(kind)},
                    {4, std::to_string(pre)},
                    {7, levels},
                    {8, point},
                    {12, std::to_string(requiredLevel)},
                    {13, std::to_string(extent)}});
}

std::string hex(const std::vector<uint8_t>& bytes) {
    std::string out;
    // Room for two digits and the closing zero. %02x keeps a leading zero, so byte 5 becomes "05"
    // and the text stays aligned by bytes.
    char two[3];
    for (uint8_t b : bytes) {
        std::snprintf(two, sizeof two, "%02x", b);
        out += two;
    }
    return out;
}

// The bytes the script lays out for the named case, in hex.
std::string expectedCommand(const std::string& name) {
    // The case name is the script's argument, so it has to be known there too. Without output the
    // result is an empty string, which fails the comparison with the hex of a command that has
    // bytes.
    testsupport::ScriptProcess script("tests/manager/data/dungeon_commands.py", {name}, 1);
    std::string line = script.firstLines().empty() ? "" : script.firstLines()[0];
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    // Both kinds of line end are stripped by now, because the text from hex() has none.
    return line;
}

// Sections in file order:
//   1: levels 101 (kind 1), 102 (kind 2, after 101), 103 (discovery, 7200 s)
//   2: after 1, levels 201, 202 (kind 6, no battle), 2001 (discovery), needs level 5
//   3: kind 8 (no stars, not on the main chain), level 301
//   4: after 2, no levels, needs level 10
//   5: after 4, levels 501 (treasure dig) and 999 (not in the level table), needs level 20
//   6: kind 10 (a dig section, no stars), levels 501 and 601
class FubenManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both tables must be filled before loadData, which builds the records from them. In the
        // extra columns, 10 holds a discovery's seconds, 16 the waves parted by underscores, and
        // 21 and 22 the opening and closing dialogue of a level.
        world.table("questMapConfig.txt",
                    {level(101, 1, 0, {{16, "1_2_3"}}), level(102, 2, 101, {{21, "7"}, {22, "8"}}),
                     level(103, 4, 0, {{10, "7200"}}), level(201, 1, 0), level(202, 6, 201),
                     level(2001, 4, 0, {{10, "5000"}}), level(301, 1, 0), level(501, 3, 0)});
        world.table(
            "questSectionConfig.txt",
            {section(1, 0, 0, "101:102:103", "p1", 1, 100, "first"),
             section(2, 0, 1, "201:202:2001", "p2", 5, 300), section(3, 8, 0, "301", "p3", 1, 900),
             section(4, 0, 2, "", "p4", 10, 200), section(5, 0, 4, "501:0:999", "p5", 20, 50),
             section(6, 10, 0, "501", "p6", 1, 10)});
        world.fuben->loadData();
        // Exactly what section 2 needs, so that section can be reached from the start while 4 and
        // 5 cannot.
        world.player->getPlayerBaseInfo().level = 5;
        // The texts the world map countdown picks from; %d takes the number of hours, minutes or
        // seconds.
        world.reminder(234, "%d小时");
        world.reminder(235, "%d分钟");
        world.reminder(236, "%d秒");
    }

    // Statuses of a run where 101, 102, 201 and 301 are passed.
    void passSome() {
        world.fuben->setFubenStatus(101, 4);
        world.fuben->setFubenStatus(102, 2);
        world.fuben->setFubenStatus(201, 1);
        world.fuben->setFubenStatus(301, 3);
        world.fuben->setFubenStatus(601, 2);
    }

    // Reduces level records to their ids in list order, so one comparison covers both the content
    // and the order.
    std::vector<int> ids(const std::vector<FubenInfo*>& levels) {
        std::vector<int> out;
        for (const FubenInfo* l : levels) out.push_back(l->levelId);
        return out;
    }

    // gtest makes a new fixture object for each test, so the managers, tables and recorded calls
    // start afresh.
    DungeonWorld world;
};

TEST_F(FubenManagerTest, BuildsSectionsAndLevelsFromTheTables) {
    FubenManager& fuben = *world.fuben;
    SectionInfo* first = fuben.getSectionInfo(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ids(first->levels), (std::vector<int>{101, 102, 103}));
    EXPECT_EQ(first->requiredLevel, 1);
    EXPECT_EQ(first->mapExtent, 100);
    // "1_2_3" gives three waves, while the empty cell of level 102 gives 0 and not 1.
    EXPECT_EQ(fuben.getFubenInfo(101)->waveCount, 3);
    EXPECT_EQ(fuben.getFubenInfo(102)->waveCount, 0);
    EXPECT_EQ(fuben.getFubenInfo(2001)->sectionId, 2);
    // A level id the level table lacks gets a record without row, and stays out of the list.
    EXPECT_EQ(ids(fuben.getSectionInfo(5)->levels), (std::vector<int>{501}));
    ASSERT_NE(fuben.getFubenInfo(999), nullptr);
    EXPECT_EQ(fuben.getFubenInfo(999)->row, nullptr);
    EXPECT_EQ(fuben.getFubenInfo(999)->sectionId, 5);
    // Id 0 is never a record and lookups create nothing.
    EXPECT_EQ(fuben.getFubenInfo(0), nullptr);
    EXPECT_EQ(fuben.getFubenStatus(0), 0);
    EXPECT_EQ(fuben.getFubenInfo(0), nullptr);
    EXPECT_EQ(fuben.getSectionInfo(77), nullptr);
    // Unlike the level lookup above, asking for the status of an unknown section leaves a record
    // behind: getSectionInfo(77) is null before this call and non-null after it.
    EXPECT_EQ(fuben.getSectionStatus(77), 0);
    EXPECT_NE(fuben.getSectionInfo(77), nullptr);
}

TEST_F(FubenManagerTest, StatusKeepsTheOldOneAndReadsNegativeAsZero) {
    FubenManager& fuben = *world.fuben;
    fuben.setFubenStatus(101, 2);
    // This second call moves the 2 into the old status. The -1 reads as 0 through the getter and
    // in the record alike.
    fuben.setFubenStatus(101, -1);
    EXPECT_EQ(fuben.getFubenOldStatus(101), 2);
    EXPECT_EQ(fuben.getFubenStatus(101), 0);
    EXPECT_EQ(fuben.getFubenInfo(101)->status, 0);
    // Id 888 is in neither table, yet the value set for it can be read back.
    fuben.setFubenCanEnter(888, 3);
    EXPECT_EQ(fuben.getFubenCanEnter(888), 3);
}

TEST_F(FubenManagerTest, SectionStatesAndStars) {
    passSome();
    world.fuben->calSectionStatus();
    FubenManager& fuben = *world.fuben;
    // 101: status 4 counts 3; 102: 2; 201: 1; sections 3 and 6 are of kinds 8 and 10; 501 is a
    // dig level.
    EXPECT_EQ(fuben.getTotalStar(), 6);
    // Unpassed levels of kinds 4 and 6 do not block; a section without levels is complete.
    EXPECT_EQ(fuben.getSectionInfo(1)->status, 1);
    EXPECT_EQ(fuben.getSectionInfo(2)->status, 1);
    EXPECT_EQ(fuben.getSectionInfo(3)->status, 1);
    // The player's level plays no part in completeness: this section needs level 10 and is
    // complete although the player has 5.
    EXPECT_EQ(fuben.getSectionInfo(4)->status, 1);
    // Its one listed level, 501, is of kind 3 and not passed, and that kind does hold a section
    // back.
    EXPECT_EQ(fuben.getSectionInfo(5)->status, 0);
    // A complete section is never set back.
    fuben.setFubenStatus(101, 0);
    fuben.calSectionStatus();
    EXPECT_EQ(fuben.getSectionInfo(1)->status, 1);
}

TEST_F(FubenManagerTest, TheCurrentSectionFollowsTheChainAndNeverFalls) {
    passSome();
    FubenManager& fuben = *world.fuben;
    fuben.calSectionStatus();
    // Level 5: section 2 (needs 5) is reached, 4 (needs 10) and 5 (needs 20) are not.
    EXPECT_EQ(fuben.getCurrentSectionId(), 2);
    EXPECT_EQ(fuben.getMapExtent(), 300);
    world.player->getPlayerBaseInfo().level = 20;
    fuben.calSectionStatus();
    // The chain now runs 1, 2, 4, 5. Section 4 has no levels and so counts as complete, which lets
    // the chain go on to 5 although level 501 is still unpassed.
    EXPECT_EQ(fuben.getCurrentSectionId(), 5);
    // The extent is the largest met along the chain, not that of the current section: 300 from
    // section 2 outdoes 200 from 4 and 50 from 5. Section 3 has 900 but lies off the main chain,
    // so it does not count.
    EXPECT_EQ(fuben.getMapExtent(), 300);
    world.player->getPlayerBaseInfo().level = 1;
    // Level 1 is enough for section 1 alone, yet the current section stays at 5. Clearing the data
    // below is what brings it back to 0.
    fuben.calSectionStatus();
    EXPECT_EQ(fuben.getCurrentSectionId(), 5);
    fuben.clearMemData();
    EXPECT_EQ(fuben.getCurrentSectionId(), 0);
    EXPECT_EQ(fuben.getSectionInfo(1), nullptr);
}

TEST_F(FubenManagerTest, TellsTheMainScreenWhenItExists) {
    world.fuben->calSectionStatus();
    EXPECT_TRUE(world.screens.calls.empty());
    // The two screens are told by different routes: the main screen through its own hook, the star
    // gift button by name through the UI hooks. The first call, made while neither existed, had to
    // reach neither.
    world.ui.existing = {"ui_mainUI", "ui_stargift_button"};
    world.fuben->calSectionStatus();
    EXPECT_EQ(world.screens.calls, std::vector<std::string>{"updateQuestSectionList"});
    EXPECT_EQ(world.ui.updates, std::vector<std::string>{"ui_stargift_button"});
}

TEST_F(FubenManagerTest, VisibleLevelsAreInReverseListOrder) {
    FubenManager& fuben = *world.fuben;
    SectionInfo* first = fuben.getSectionInfo(1);
    // Nothing passed: only the level without prerequisite; the discovery waits for the
    // section.
    EXPECT_EQ(ids(fuben.getCanShowFubenList(first)), (std::vector<int>{101}));
    // Passing 101 opens 102, which names it as prerequisite. The discovery 103 stays hidden,
    // because the section is not complete yet.
    fuben.setFubenStatus(101, 1);
    EXPECT_EQ(ids(fuben.getCanShowFubenList(first)), (std::vector<int>{102, 101}));
    passSome();
    // This pass turns section 1 complete, and that is what lets 103 into the list. Setting the
    // level statuses alone would not update the section.
    fuben.calSectionStatus();
    EXPECT_EQ(ids(fuben.getCanShowFubenList(first)), (std::vector<int>{103, 102, 101}));
    EXPECT_TRUE(fuben.getCanShowFubenList(nullptr).empty());
    EXPECT_TRUE(FubenManager::isSameFubenList(fuben.getCanShowFubenList(first),
                                              fuben.getCanShowFubenList(first)));
    // Both lists hold 101, 102 and 103, but in opposite order: lists count as the same by
    // position, not by content alone.
    EXPECT_FALSE(FubenManager::isSameFubenList(fuben.getCanShowFubenList(first), first->levels));
}

TEST_F(FubenManagerTest, WhetherALevelIsOpen) {
    FubenManager& fuben = *world.fuben;
    EXPECT_TRUE(fuben.isOpenFuben(1, 101));
    // Four different reasons for a refusal follow: 102 waits for 101, 103 is a discovery whose
    // section is incomplete, 201 does not belong to section 1, and section 42 does not exist.
    EXPECT_FALSE(fuben.isOpenFuben(1, 102));
    EXPECT_FALSE(fuben.isOpenFuben(1, 103));
    EXPECT_FALSE(fuben.isOpenFuben(1, 201));
    EXPECT_FALSE(fuben.isOpenFuben(42, 101));
    fuben.setFubenStatus(101, 1);
    EXPECT_TRUE(fuben.isOpenFuben(1, 102));
    // Level 102 is still unpassed here. Setting the section status directly shows that the
    // discovery depends on that status and not on a fresh look at the levels.
    fuben.setSectionStatus(1, 1);
    EXPECT_TRUE(fuben.isOpenFuben(1, 103));
}

TEST_F(FubenManagerTest, DiscoveryDurations) {
    FubenManager& fuben = *world.fuben;
    SectionInfo* second = fuben.getSectionInfo(2);
    FubenInfo* fixed = fuben.getFubenInfo(2001);
    struct Case {
        int count;
        int64_t seconds;
    };
    // For level 2001 the section's count decides: the first discovery takes 1800 s and the second
    // 10800 s, and at a count of 2 the 5000 s from the level table apply.
    for (Case c : {Case{0, 1800}, Case{1, 10800}, Case{2, 5000}}) {
        second->discoveryCount = c.count;
        EXPECT_EQ(fuben.getDiscoverLimitTime(fixed, second), c.seconds) << c.count;
    }
    // Level 103 gets its table value even at count 0, so the shorter first discovery does not
    // apply to it.
    EXPECT_EQ(fuben.getDiscoverLimitTime(fuben.getFubenInfo(103), fuben.getSectionInfo(1)), 7200);
    // A missing level or a missing section gives a duration of 0.
    EXPECT_EQ(fuben.getDiscoverLimitTime(nullptr, second), 0);
    EXPECT_EQ(fuben.getDiscoverLimitTime(fixed, nullptr), 0);
    EXPECT_EQ(fuben.getDiscoveryFuben(second), fixed);
    EXPECT_EQ(fuben.getDiscoveryFuben(fuben.getSectionInfo(4)), nullptr);
}

TEST_F(FubenManagerTest, DiscoveryHeroesAndTheLastRunningDiscovery) {
    FubenManager& fuben = *world.fuben;
    EXPECT_EQ(fuben.getLastDiscoverSectionID(), 0);
    fuben.getSectionInfo(1)->discoveryStart = 10;
    fuben.getSectionInfo(2)->discoveryStart = 20;
    fuben.getSectionInfo(3)->discoveryStart = 30;  // no discovery level
    // Section 3 has the latest start, 30, but is passed over because it has no discovery level;
    // that leaves 20 from section 2 as the latest.
    EXPECT_EQ(fuben.getLastDiscoverSectionID(), 2);
    // The low half of the second hero id is 1. A lookup cut to 32 bits would therefore find hero 1
    // as well, which the last check rules out.
    fuben.getSectionInfo(2)->discoveryHeroes = {7, 0xFFFFFFFF00000001ull};
    EXPECT_TRUE(fuben.isHeroInDiscovery(0xFFFFFFFF00000001ull));
    EXPECT_FALSE(fuben.isHeroInDiscovery(1));
}

TEST_F(FubenManagerTest, OpenDiscoveryRequest) {
    FubenManager& fuben = *world.fuben;
    // currentSection has not been set yet, and without an open section nothing is sent.
    fuben.sendOpenDiscovery({5});
    EXPECT_TRUE(world.sender.sent.empty());
    // A section without discovery level sends nothing and leaves the queue alone.
    fuben.currentSection = fuben.getSectionInfo(4);
    fuben.sendOpenDiscovery({5});
    EXPECT_TRUE(world.sender.sent.empty());
    EXPECT_EQ(world.queue->getState(), FUBENENDUI_STATE_IDLE);

    fuben.currentSection = fuben.getSectionInfo(1);
    // The second id has all 64 bits set, so a shortened field would show in the bytes. The call
    // after it proves that an empty hero list is still sent as a request.
    fuben.sendOpenDiscovery({5, 0xFFFFFFFFFFFFFFFFull});
    fuben.sendOpenDiscovery({});
    ASSERT_EQ(world.sender.sent.size(), 2u);
    EXPECT_EQ(hex(world.sender.sent[0]), expectedCommand("open_discovery"));
    EXPECT_EQ(hex(world.sender.sent[1]), expectedCommand("open_discovery_none"));
    // From the request on the queue is waiting, so showComponentInfo shows nothing until
    // showNextComponent is called.
    EXPECT_EQ(world.queue->getState(), FUBENENDUI_STATE_WAITING);

    fuben.getDiscoveryReward(1, 103);
    EXPECT_EQ(hex(world.sender.sent[2]), expectedCommand("discovery_reward"));
}

TEST_F(FubenManagerTest, LevelEndReports) {
    FubenManager& fuben = *world.fuben;
    struct Case {
        const char* name;
        int battleType;
        int level;
        int stars;
        bool result;
        bool bonus;
        int raceTime;
    };
    // Each name is also the case name passed to the script, so a new row needs a case of that name
    // there. 259 stars do not fit into one byte: cut to eight bits they would read as 3.
    const Case cases[] = {
        {"end_stars_259", 1, 101, 259, true, false, 0},
        {"end_race_bonus", 1, 102, 3, false, false, 5},
        {"end_lost_bonus_flag", 1, 102, 0, false, true, 5},
        {"end_tower", 8, 301, 3, true, true, 0},
    };
    // The attributes are set once, before the loop, and not renewed between the cases.
    fuben.getNewFuWenData().mutable_addattr()->set_movenum(300);
    fuben.getNewFuWenData().mutable_addattr()->set_hpnum(7);
    for (const Case& c : cases) {
        // Emptied for each case, so that sent[0] belongs to this case and the size check proves
        // that one command went out.
        world.sender.sent.clear();
        // fubenEnd takes no argument for the race time; it has to be in this member before the
        // call.
        fuben.raceTimeLeft = c.raceTime;
        fuben.fubenEnd(c.battleType, c.level, c.stars, c.result, c.bonus, true);
        ASSERT_EQ(world.sender.sent.size(), 1u) << c.name;
        EXPECT_EQ(hex(world.sender.sent[0]), expectedCommand(c.name)) << c.name;
    }
}

TEST_F(FubenManagerTest, NoLevelEndWithoutRoleOrLevel) {
    FubenManager& fuben = *world.fuben;
    // Level 0 stops the report while the role is there; the second call has a proper level but no
    // role. Either lack is enough.
    fuben.fubenEnd(1, 0, 3, true, false, true);
    world.player->noRole = true;
    fuben.fubenEnd(1, 101, 3, true, false, true);
    EXPECT_TRUE(world.sender.sent.empty());
}

// The entry reply 10089 laid out field by field.
std::vector<uint8_t> entryReply(uint32_t levelId, uint8_t success, uint8_t hold,
                                const std::string& race, const msg::reward_data& reward,
                                uint32_t declaredLength = UINT32_MAX) {
    // The serialized reward follows the fixed part, and its length is written at offset 53. With
    // declaredLength left at UINT32_MAX that length is the true one; another value lets a test
    // claim more bytes than the reply holds.
    const std::string body = reward.SerializeAsString();
    CmdWriter cmd(EnterFubenReply::kFixedSize + uint32_t(body.size()));
    cmd.u16(0, 10089)
        .u32(6, levelId)
        .u8(10, success)
        .u32(11, 250)
        .u32(15, 40)
        .u8(19, hold)
        .text(20, 33, race)
        .u32(53, declaredLength == UINT32_MAX ? uint32_t(body.size()) : declaredLength);
    std::vector<uint8_t> bytes = cmd.take();
    // The writer was made with room for the fixed part and the body together, so this copy ends
    // exactly at the end of the buffer.
    std::copy(body.begin(), body.end(), bytes.begin() + EnterFubenReply::kFixedSize);
    return bytes;
}

// The base ids differ from list to list, hero 1, material 2 and equipment 3, so a test can tell
// which list an id was found in.
msg::reward_data someReward() {
    msg::reward_data reward;
    reward.set_gold(9);
    reward.add_hero_list()->set_baseid(1);
    reward.add_material_list()->set_baseid(2);
    reward.add_equip_list()->set_baseid(3);
    return reward;
}

void deliver(FubenManager& fuben, const std::vector<uint8_t>& bytes) {
    // The size passed is that of the buffer, which gives the manager a bound to hold the declared
    // reward length against.
    fuben.retrunEnterFuben(reinterpret_cast<const Cmd::stReturnEnterFuben*>(bytes.data()),
                           uint32_t(bytes.size()));
}

TEST_F(FubenManagerTest, FailedEntryAsksForTheListsAgain) {
    FubenManager& fuben = *world.fuben;
    // With no section open, a failed entry brings neither a reminder nor a request.
    deliver(fuben, entryReply(101, 0, 0, "", {}));
    EXPECT_TRUE(world.ui.reminders.empty());
    EXPECT_TRUE(world.sender.sent.empty());

    fuben.currentSection = fuben.getSectionInfo(1);
    deliver(fuben, entryReply(101, 0, 0, "", {}));
    EXPECT_EQ(world.ui.reminders, std::vector<int>{51});
    ASSERT_EQ(world.sender.sent.size(), 2u);
    // The section list is asked for before the level list, and the test holds the manager to that
    // order.
    EXPECT_EQ(hex(world.sender.sent[0]), expectedCommand("section_list"));
    EXPECT_EQ(hex(world.sender.sent[1]), expectedCommand("level_list"));

    // Section 3 is of kind 8. A failed entry there gives reminder 50 in place of 51 and asks for
    // no lists, so the count of sent commands stays at 2.
    fuben.currentSection = fuben.getSectionInfo(3);
    deliver(fuben, entryReply(301, 0, 0, "", {}));
    EXPECT_EQ(world.ui.reminders, (std::vector<int>{51, 50}));
    EXPECT_EQ(world.sender.sent.size(), 2u);
}

TEST_F(FubenManagerTest, HeldEntryStoresTheRewardsAndStartsNothing) {
    FubenManager& fuben = *world.fuben;
    deliver(fuben, entryReply(101, 1, 1, "", someReward()));
    // Two separate amounts of gold are kept: 250 and the 40 experience come from the fixed part of
    // the reply, the 9 from the reward attached to it.
    EXPECT_EQ(fuben.getRewardGold(), 250u);
    EXPECT_EQ(fuben.getRewardExp(), 40u);
    EXPECT_EQ(fuben.getRewardData().gold(), 9u);
    EXPECT_TRUE(world.battle.started.empty());
    EXPECT_TRUE(world.ui.hidden.empty());
}

TEST_F(FubenManagerTest, NoBattleLevelStoresNothing) {
    FubenManager& fuben = *world.fuben;
    // Level 202 is of kind 6, without battle. Not even the 250 gold in the fixed part is kept,
    // although success is set and hold is not.
    deliver(fuben, entryReply(202, 1, 0, "", someReward()));
    EXPECT_EQ(fuben.getRewardGold(), 0u);
    EXPECT_EQ(fuben.getRewardData().gold(), 0u);
    EXPECT_TRUE(world.battle.started.empty());
}

TEST_F(FubenManagerTest, EntryWithoutTheListScreenEntersAtOnceEvenForARace) {
    FubenManager& fuben = *world.fuben;
    // The log belongs to the process and not to the world, so records left by earlier tests would
    // spoil the count below.
    platform::desktop::CallLog::analytics().clear();
    deliver(fuben, entryReply(101, 1, 0, "race", someReward()));
    const auto calls = platform::desktop::CallLog::analytics().records();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].operation, "startLevel");
    EXPECT_EQ(calls[0].arguments, std::vector<std::string>{"101"});
    const std::vector<std::string> order = {
        "ui_tower",           "ui_fuben_normal", "ui_mainUI",   "ui_stargift_button",
        "ui_mainbutton",      "ui_playerInfo",   "ui_newTower", "ui_newTowerSection",
        "ui_saodang_result",  "ui_gang_home",    "ui_armybank", "ui_equip_new_gang",
        "ui_gang_information"};
    // None of these screens exists in this test, yet each is told to hide, in this order.
    EXPECT_EQ(world.ui.hidden, order);
    EXPECT_EQ(world.battle.started, std::vector<int>{101});
}

TEST_F(FubenManagerTest, EntryWithTheListScreenOffersTheRaceOrTheDig) {
    FubenManager& fuben = *world.fuben;
    // The list screen is what makes the difference to the test before: now the race text leads to
    // an offer for 101, and level 501, of kind 3, leads to the dig. In neither case does the
    // battle start yet.
    world.ui.existing = {"ui_fuben_normal"};
    deliver(fuben, entryReply(101, 1, 0, "be quick", someReward()));
    deliver(fuben, entryReply(501, 1, 0, "", someReward()));
    EXPECT_EQ(world.screens.calls, (std::vector<std::string>{"race 101 be quick", "starDig 501"}));
    EXPECT_TRUE(world.battle.started.empty());
    // In a dig section a dig level stops before anything is stored.
    fuben.clearMemData();
    // The replies above stored their gold, so the data is cleared and loaded anew; otherwise the
    // check for 0 could not tell what the next reply did.
    fuben.loadData();
    // Taken after loadData, because the records were cleared and built again.
    fuben.currentSection = fuben.getSectionInfo(6);
    deliver(fuben, entryReply(501, 1, 0, "", someReward()));
    EXPECT_EQ(fuben.getRewardGold(), 0u);
    EXPECT_EQ(world.screens.calls.size(), 2u);
}

TEST_F(FubenManagerTest, BadEntryRepliesAreRefused) {
    FubenManager& fuben = *world.fuben;
    // A complete reply for now; it is cut to one byte less than the fixed part further down.
    std::vector<uint8_t> bytes = entryReply(101, 1, 0, "", someReward());
    // The reward runs past the end of the command.
    deliver(fuben, entryReply(101, 1, 0, "", someReward(), 5000));
    // Shorter than the fixed part.
    bytes.resize(EnterFubenReply::kFixedSize - 1);
    deliver(fuben, bytes);
    fuben.retrunEnterFuben(nullptr, 0);
    // A level the table lacks starts nothing and leaves the screens as they are.
    deliver(fuben, entryReply(999, 1, 0, "", someReward()));
    // Entering directly with an id from neither table has to end like the reply for 999.
    fuben.enterFuben(4242);
    // The checks come once for all the calls above, since none of them may leave a trace.
    EXPECT_EQ(fuben.getRewardGold(), 0u);
    EXPECT_TRUE(world.battle.started.empty());
    EXPECT_TRUE(world.ui.hidden.empty());
}

TEST_F(FubenManagerTest, StoryDialogues) {
    FubenManager& fuben = *world.fuben;
    fuben.showBattleBeginDailog(102);
    ASSERT_EQ(world.overlay.shown.size(), 1u);
    // This refers to an element of the vector, so it is read before another screen is shown: a
    // push_back could move the elements and leave the reference dangling.
    const dungeontest::Shown& dialog = world.overlay.shown[0];
    EXPECT_EQ(dialog.name, "ui_battleDialog");
    EXPECT_EQ(dialog.zOrder, 299);
    // 7 is the opening dialogue from column 21 of level 102. The level id travels in uint64Param,
    // and the battle does not start while the dialogue is up.
    EXPECT_EQ(dialog.block.intParam, 7);
    EXPECT_EQ(dialog.block.uint64Param, 102u);
    EXPECT_TRUE(dialog.block.boolParam);
    EXPECT_TRUE(dialog.last);
    EXPECT_TRUE(world.battle.started.empty());
    // Once passed, or without an opening dialogue, the battle starts at once.
    fuben.setFubenStatus(102, 1);
    fuben.showBattleBeginDailog(102);
    fuben.showBattleBeginDailog(101);
    EXPECT_EQ(world.battle.started, (std::vector<int>{102, 101}));

    fuben.showBattleEndDailog(102);  // passed: no closing dialogue
    EXPECT_EQ(world.queue->queuedCount(), 0u);
    fuben.setFubenStatus(102, 0);
    fuben.showBattleEndDailog(102);
    fuben.showBattleEndDailog(101);  // no closing dialogue
    EXPECT_EQ(world.queue->queuedCount(), 1u);
    // The closing dialogue only enters the queue and appears with this call. It therefore has the
    // queue's z-order, 399, and not the 299 of the opening one; 8 comes from column 22.
    world.queue->showComponentInfo();
    ASSERT_EQ(world.overlay.shown.size(), 2u);
    EXPECT_EQ(world.overlay.shown[1].name, "ui_battleDialog");
    EXPECT_EQ(world.overlay.shown[1].block.intParam, 8);
    EXPECT_EQ(world.overlay.shown[1].zOrder, 399);
}

std::vector<uint8_t> discoveryReply(uint32_t sectionId, uint32_t start, uint8_t success,
                                    uint16_t count, const msg::reward_data& reward) {
    // Built like the entry reply: the fixed part first, with the reward's length at offset 21,
    // then the serialized reward itself.
    const std::string body = reward.SerializeAsString();
    CmdWriter cmd(DiscoveryRewardReply::kFixedSize + uint32_t(body.size()));
    cmd.u16(0, 10097)
        .u32(6, sectionId)
        .u32(14, start)
        .u8(18, success)
        .u16(19, count)
        .u32(21, uint32_t(body.size()));
    std::vector<uint8_t> bytes = cmd.take();
    std::copy(body.begin(), body.end(), bytes.begin() + DiscoveryRewardReply::kFixedSize);
    return bytes;
}

TEST_F(FubenManagerTest, DiscoveryRewardReply) {
    FubenManager& fuben = *world.fuben;
    // The gold effect is placed by the design size: 640 by 1136 gives x = 320, half the width, and
    // y = 1136, the full height.
    engine::Director::getInstance()->setDesignResolutionSize(640, 1136,
                                                             engine::ResolutionPolicy::ShowAll);
    auto deliverReward = [&](const std::vector<uint8_t>& bytes) {
        fuben.retDiscoveryReward(reinterpret_cast<const Cmd::stRetDiscoveryReward*>(bytes.data()),
                                 uint32_t(bytes.size()));
    };
    // The first reply reports no success and the second names a section that does not exist;
    // neither may change section 1 or show a reward.
    deliverReward(discoveryReply(1, 500, 0, 3, someReward()));
    deliverReward(discoveryReply(42, 500, 1, 3, someReward()));
    EXPECT_EQ(fuben.getSectionInfo(1)->discoveryCount, 0);
    EXPECT_TRUE(world.overlay.rewards.empty());

    world.ui.existing = {"ui_mainUI"};
    deliverReward(discoveryReply(1, 500, 1, 3, someReward()));
    const SectionInfo* first = fuben.getSectionInfo(1);
    EXPECT_EQ(first->discoveryStart, 500);
    EXPECT_EQ(first->discoveryCount, 3);
    EXPECT_EQ(first->discoveryReward.gold(), 9u);
    ASSERT_EQ(world.overlay.rewards.size(), 1u);
    EXPECT_EQ(world.overlay.calls,
              std::vector<std::string>{"effect ccb/jinbidiaoluo02.ccbi GoldDropNode 320 1136"});

    std::vector<uint8_t> shortReply = discoveryReply(1, 900, 1, 4, someReward());
    // Two bytes of the reward remain while the length field still claims all of it. The reply is
    // refused as a whole, so the start stays at 500 and does not become 900.
    shortReply.resize(DiscoveryRewardReply::kFixedSize + 2);
    deliverReward(shortReply);
    EXPECT_EQ(first->discoveryStart, 500);
}

TEST_F(FubenManagerTest, EveryTruncationOfAReplyIsRefused) {
    FubenManager& fuben = *world.fuben;
    world.ui.existing = {"ui_mainUI"};
    const std::vector<uint8_t> entry = entryReply(101, 1, 0, "", someReward());
    const std::vector<uint8_t> reward = discoveryReply(1, 500, 1, 3, someReward());
    // Tries each size from 0 to one byte short of the whole. The buffer itself stays complete, so
    // a read beyond the given size would find plausible values, and these would turn up in the
    // checks below.
    for (size_t size = 0; size < entry.size(); ++size)
        fuben.retrunEnterFuben(reinterpret_cast<const Cmd::stReturnEnterFuben*>(entry.data()),
                               uint32_t(size));
    for (size_t size = 0; size < reward.size(); ++size)
        fuben.retDiscoveryReward(reinterpret_cast<const Cmd::stRetDiscoveryReward*>(reward.data()),
                                 uint32_t(size));
    EXPECT_EQ(fuben.getRewardGold(), 0u);
    EXPECT_TRUE(world.battle.started.empty());
    EXPECT_EQ(fuben.getSectionInfo(1)->discoveryStart, 0);
    EXPECT_TRUE(world.overlay.rewards.empty());
}

TEST_F(FubenManagerTest, CountDownsWaitForBothLists) {
    FubenManager& fuben = *world.fuben;
    // The screens, the map point and a complete section are all in place, so the two arrival flags
    // are the one thing left that can hold the countdowns back.
    world.ui.visible = {"ui_mainUI", "ui_fuben_normal"};
    world.screens.sectionUI = true;
    world.screens.points["p1"] = fuben.getSectionInfo(1);
    fuben.currentSection = fuben.getSectionInfo(1);
    fuben.getSectionInfo(1)->status = 1;
    fuben.sectionsArrived = true;
    fuben.timeCounter();
    EXPECT_TRUE(world.screens.calls.empty());
    fuben.levelsArrived = true;
    fuben.timeCounter();
    // No discovery has been started, so both the cell and the point are told to hide their timer,
    // while the point still marks the discovery as visible.
    EXPECT_EQ(world.screens.calls, (std::vector<std::string>{"cell 103 - ", "point p1 D- "}));
}

TEST_F(FubenManagerTest, DungeonListCellCountDown) {
    FubenManager& fuben = *world.fuben;
    world.ui.visible = {"ui_fuben_normal"};
    fuben.currentSection = fuben.getSectionInfo(1);
    dungeontest::withinOneSecond([&](uint32_t now) {
        // The step may run again when the second changes, so the record is emptied inside it and
        // not before it.
        world.screens.calls.clear();
        // Leaves 3661 s of the 7200 to run: 3600 + 60 + 1, shown as 01:01:01.
        fuben.getSectionInfo(1)->discoveryStart = int32_t(now - 7200 + 3661);
        fuben.fubenTimeCounter();
        // The full 7200 s have gone by, so nothing is left and the cell shows the finished text in
        // place of a time.
        fuben.getSectionInfo(1)->discoveryStart = int32_t(now - 7200);
        fuben.fubenTimeCounter();
    });
    EXPECT_EQ(world.screens.calls,
              (std::vector<std::string>{"cell 103 T 01:01:01", "cell 103 T 已完成"}));
    // Not shown, or no discovery level in the open section: nothing.
    world.screens.calls.clear();
    fuben.currentSection = fuben.getSectionInfo(4);
    fuben.fubenTimeCounter();
    world.ui.visible.clear();
    fuben.currentSection = fuben.getSectionInfo(1);
    fuben.fubenTimeCounter();
    EXPECT_TRUE(world.screens.calls.empty());
}

TEST_F(FubenManagerTest, WorldMapCountDownTexts) {
    FubenManager& fuben = *world.fuben;
    world.ui.visible = {"ui_mainUI"};
    world.screens.sectionUI = true;
    SectionInfo* first = fuben.getSectionInfo(1);
    first->status = 1;
    world.screens.points["p1"] = first;
    struct Case {
        int64_t left;
        const char* text;
    };
    // Below 61 s seconds (236), up to an hour minutes (235), beyond that hours (234).
    const Case cases[] = {{1, "1秒"},       {60, "60秒"},    {61, "1分钟"},
                          {3600, "60分钟"}, {3601, "1小时"}, {7199, "1小时"}};
    // The numbers are rounded down: 61 s give 1 minute, and 7199 s give 1 hour although just one
    // second is missing from two. 3600 s still count as 60 minutes.
    for (const Case& c : cases) {
        dungeontest::withinOneSecond([&](uint32_t now) {
            world.screens.calls.clear();
            first->discoveryStart = int32_t(now - 7200 + c.left);
            fuben.SectionListTimeCounter();
        });
        EXPECT_EQ(
            world.screens.calls,
            (std::vector<std::string>{std::string("point p1 DT ") + c.text, "animation p1 1 1"}))
            << c.left;
        // The seconds left are also noted here, so the exact value can be checked where the text
        // has rounded it.
        EXPECT_EQ(fuben.notificationScratch, c.left);
    }
    world.screens.calls.clear();
    // This needs no withinOneSecond: should the clock move on, the discovery is merely over for a
    // second longer, and the timer stays hidden.
    first->discoveryStart = int32_t(GameTime::getInstance()->getTimestamp() - 7200);
    fuben.SectionListTimeCounter();
    EXPECT_EQ(world.screens.calls, (std::vector<std::string>{"point p1 D- ", "animation p1 1 2"}));
    EXPECT_EQ(fuben.notificationScratch, 0);
}

TEST_F(FubenManagerTest, WorldMapCountDownKeepsTheShortestForTheNotification) {
    FubenManager& fuben = *world.fuben;
    world.ui.visible = {"ui_mainUI"};
    world.screens.sectionUI = true;
    SectionInfo* first = fuben.getSectionInfo(1);
    SectionInfo* second = fuben.getSectionInfo(2);
    first->status = second->status = 1;
    second->discoveryCount = 0;  // 1800 s for level 2001
    world.screens.points["p1"] = first;
    world.screens.points["p2"] = second;
    // A point whose section is not complete is left alone.
    world.screens.points["p3"] = fuben.getSectionInfo(5);
    dungeontest::withinOneSecond([&](uint32_t now) {
        world.screens.calls.clear();
        // 900 s remain in section 1 and 300 s in section 2. The shorter time comes second, so a
        // value taken from the first point alone would fail.
        first->discoveryStart = int32_t(now - 7200 + 900);
        second->discoveryStart = int32_t(now - 1800 + 300);
        fuben.SectionListTimeCounter();
    });
    EXPECT_EQ(fuben.notificationScratch, 300);
    // Two calls, the point and its animation, for each of p1 and p2, and none for p3.
    EXPECT_EQ(world.screens.calls.size(), 4u);
    const std::string stored = engine::UserDefault::getInstance()->getString("localnotication_1");
    // Stops the test if no time follows the two leading characters, because stoll throws on text
    // without digits.
    ASSERT_GT(stored.size(), 2u);
    EXPECT_EQ(stored.substr(0, 2), "1@");
    const long long fireAt = std::stoll(stored.substr(2));
    const long long deviceNow = static_cast<long long>(std::time(nullptr));
    // The stored time was worked out a moment before deviceNow was read, so it may lie slightly
    // earlier than 300 s from now; five seconds are allowed for that.
    EXPECT_GE(fireAt, deviceNow + 300 - 5);
    EXPECT_LE(fireAt, deviceNow + 300);
}

TEST_F(FubenManagerTest, StarGiftThreshold) {
    world.table("stargift.txt", {"1\t5\t\t", "2\t10\t\t", "3\t20\t\t"});
    FubenManager& fuben = *world.fuben;
    passSome();
    fuben.calSectionStatus();  // 6 stars
    // With 6 stars the threshold 5 is already met, so 10 is the next one, and the component is not
    // due yet.
    fuben.initOldNeedStar();
    EXPECT_EQ(fuben.getOldNeedStar(), 10);
    EXPECT_FALSE(fuben.isShowStarComponent());
    fuben.setShowStarCompTag();
    EXPECT_EQ(fuben.getOldNeedStar(), 20);
    // 20 is the last threshold in the table, so a further step stays there.
    fuben.setShowStarCompTag();
    EXPECT_EQ(fuben.getOldNeedStar(), 20);
    // Found once: a later call changes nothing, even after the data was cleared.
    fuben.clearMemData();
    fuben.initOldNeedStar();
    // Clearing sets the threshold back to 0 and initOldNeedStar does not search again; at 0 the
    // component counts as due.
    EXPECT_EQ(fuben.getOldNeedStar(), 0);
    EXPECT_TRUE(fuben.isShowStarComponent());
}

TEST_F(FubenManagerTest, EquipmentThePlayerCameFor) {
    world.table("item.txt", {"2\tore\t5", "3\tsword\t1", "4\tbox\t100"});
    FubenManager& fuben = *world.fuben;
    msg::reward_data reward = someReward();  // material 2, equipment 3
    // Held with hold 1, so the reward is stored and no battle is started. 2 is then found among
    // the materials, 3 among the equipment, and 9 in neither.
    deliver(fuben, entryReply(101, 1, 1, "", reward));
    fuben.setCurEquipID(2);
    EXPECT_TRUE(fuben.isRetHeroComponent());
    fuben.setCurEquipID(3);
    EXPECT_TRUE(fuben.isRetHeroComponent());
    fuben.setCurEquipID(9);
    EXPECT_FALSE(fuben.isRetHeroComponent());
    // A material of type 100 answers false before the equipment list is looked at.
    reward.add_material_list()->set_baseid(4);
    // Puts the box, item 4 of type 100, in front of the ore. The walk over the materials meets it
    // first and ends with false, although equipment 3 is still part of the reward.
    std::swap(*reward.mutable_material_list(0), *reward.mutable_material_list(1));
    deliver(fuben, entryReply(101, 1, 1, "", reward));
    fuben.setCurEquipID(3);
    EXPECT_FALSE(fuben.isRetHeroComponent());
}

TEST_F(FubenManagerTest, RaceTimeCountsDownToZero) {
    FubenManager& fuben = *world.fuben;
    fuben.raceTimeLeft = 1;
    fuben.reduceRaceTime();
    // The second call finds 0 and leaves it there, so the time does not turn negative.
    fuben.reduceRaceTime();
    EXPECT_EQ(fuben.raceTimeLeft, 0);
}

}  // namespace
