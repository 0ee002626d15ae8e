// The dungeon, tower and world-boss replies through the connection's dispatchers: the command
// bytes laid out by hand from the reply layouts, the dungeon records and the end-of-level
// queue after them, and the screen calls in order.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/io/userdefault.h"
#include "engine/scene/director.h"
#include "proto/boss.pb.h"
#include "replyworld.h"
#include "support/temp_folder.h"

using replytest::bodyOf;
using replytest::Log;
using replytest::withBody;
using testsupport::CmdBytes;

namespace {

// A row of `count` cells, empty except the numbered (1-based) ones given.
std::string row(int count, const std::map<int, std::string>& values) {
    // Columns count from 1, so column 18 lands in index 17. The index is not checked: every key
    // must lie in 1..count, or the write goes outside the vector.
    std::vector<std::string> line(static_cast<size_t>(count));
    for (const auto& [column, value] : values) line[size_t(column - 1)] = value;
    return dungeontest::cells(line);
}

// Only the columns passed here get a value, and the other cells of the 27 stay empty. `pre` is the
// level that must come first, 0 for none. `newItem` goes in as table text such as "1:2001", which
// comes back unchanged in the text of the new-item screen.
std::string level(int id, int kind, int pre, const std::string& newItem = "",
                  int discoveryTime = 0) {
    return row(27, {{1, std::to_string(id)},
                    {3, std::to_string(kind)},
                    {5, std::to_string(pre)},
                    {10, std::to_string(discoveryTime)},
                    {18, newItem}});
}

// `levels` is one cell holding the level ids joined by colons, such as "101:102:103". Each id
// needs a `level` row of its own in the other table.
std::string section(int id, int kind, int pre, const std::string& levels) {
    return row(13, {{1, std::to_string(id)},
                    {3, std::to_string(kind)},
                    {4, std::to_string(pre)},
                    {7, levels},
                    {12, "0"},
                    {13, "1"}});
}

// Every entry is marked as enterable. Tests that need an entry without that mark fill the message
// themselves.
msg::fuben_data levels(std::initializer_list<std::pair<int, int>> statuses) {
    msg::fuben_data data;
    for (const auto& [id, status] : statuses) {
        msg::fubenInfo* info = data.add_fuben_list();
        info->set_fubenid(uint32_t(id));
        info->set_status(uint32_t(status));
        info->set_canenter(1);
    }
    return data;
}

// 10091: level id at 6, 16-bit length at 10, the level list from 12.
CmdBytes finish(int levelId, const msg::fuben_data& data) {
    // The last numbers before the body are the offset of the length field and its width in bits.
    // The finish reply has a 16-bit length, while the list replies below pass 32.
    return withBody(CmdBytes(Cmd::stRetFubenFinish::ID).u32(6, uint32_t(levelId)), 10, 16,
                    bodyOf(data));
}

// A truncated length-delimited field: bytes that do not parse as any message.
const std::vector<uint8_t> kBroken = {0x0a, 0x7f};

// Sections: 1 (levels 101, 102 after 101, and the discovery level 103 of 7200 s); 5 (after 1,
// level 501: its completion opens the daily sign-in); 8 (the counting kind, level 801).
class FubenReplies : public replytest::ReplyWorld {
protected:
    // Some tests call this again for each case, so it has to rebuild everything a case can change,
    // the dungeon tables included.
    void SetUp() override {
        ReplyWorld::SetUp();
        table("questMapConfig.txt",
              {level(101, 1, 0, "1:2001"), level(102, 1, 101), level(103, 4, 0, "", 7200),
               level(501, 1, 0), level(801, 1, 0, "3:40")});
        table("questSectionConfig.txt",
              {section(1, 1, 0, "101:102:103"), section(5, 1, 1, "501"), section(8, 8, 0, "801")});
        // Both tables must be in place before this call, which makes the section and level records
        // the tests look up.
        fuben->loadData();
    }
};

// Each case sets the known statuses, sends one finish reply and compares the exact order of screen
// calls. The pairs differ in one thing: 801 going from 19 to 20 shows its item, while 20 to 20
// only updates the cell.
TEST_F(FubenReplies, LevelFinishQueuesTheScreensThatFollowAndShowsTheFirst) {
    struct Case {
        const char* what;
        // These go both into the records before the reply and into the reply itself, so the
        // finished level is the only news.
        std::vector<std::pair<int, int>> before;  // statuses already known
        int level;
        int newStatus;
        std::vector<std::string> shownScreens;  // "ui_fuben_normal" exists in every case
        Log expected;
        // Either 0 or 1 here. Only the case that completes section 1, whose discovery level is
        // 103, sends a request.
        size_t requestsSent;
    };
    const std::vector<Case> cases = {
        {"first clear of a level with a new item",
         {},
         101,
         2,
         {},
         {"update ui_fuben_normal", "show ui_newitem_shine 399 int=0 text=1:2001 recorded"},
         0},
        {"a level cleared again", {{101, 3}}, 101, 3, {}, {"updateCellData 2"}, 0},
        {"first clear completing the section: the discovery is asked for",
         {{101, 3}},
         102,
         1,
         {"ui_fuben_info", "ui_tower"},
         {"update ui_fuben_normal", "update ui_fuben_info", "updateFubenInfo"},
         1},
        {"counting section from 19 to 20",
         {{801, 19}},
         801,
         20,
         {},
         {"updateCellData 1", "show ui_newitem_shine 399 int=0 text=3:40 recorded"},
         0},
        {"counting section from 20 to 20", {{801, 20}}, 801, 20, {}, {"updateCellData 1"}, 0},
        {"section 5 completed: the daily sign-in",
         {{101, 3}, {102, 3}},
         501,
         3,
         {},
         {"updateCellData 3", "show ui_dailysignin 399 int=0 recorded"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // gtest has already run SetUp once, so the fixture is torn down first and then built
        // afresh. Without this, statuses and queued screens of one case would leak into the next.
        // The last SetUp is paired with gtest's own TearDown.
        TearDown();
        SetUp();
        for (const auto& [id, status] : c.before) fuben->setFubenStatus(id, status);
        // Section statuses follow from the level statuses, so they are worked out again after the
        // levels were set by hand. Whether a reply completes a section depends on this starting
        // point.
        fuben->calSectionStatus();
        // Section 1 is the current one in every case, even where the finished level is 501 or 801
        // of another section.
        fuben->currentSection = fuben->getSectionInfo(1);
        ui.existing = {"ui_fuben_normal"};
        ui.shown.clear();
        sender.sent.clear();
        for (const std::string& name : c.shownScreens) ui.shown.insert(name);
        // Drops whatever the set-up logged, so that the comparison below sees the calls of the
        // reply alone.
        takeLog();

        msg::fuben_data data;
        // The finished level is added after the known ones, so it can appear twice. In the
        // counting case the list holds 801 with 19 and then 801 with 20, and the record must end
        // at 20: the later entry wins.
        for (const auto& [id, status] : c.before) {
            auto* info = data.add_fuben_list();
            info->set_fubenid(uint32_t(id));
            info->set_status(uint32_t(status));
        }
        auto* finished = data.add_fuben_list();
        finished->set_fubenid(uint32_t(c.level));
        finished->set_status(uint32_t(c.newStatus));
        finished->set_canenter(1);

        EXPECT_EQ(receive(finish(c.level, data)), 1);
        EXPECT_EQ(takeLog(), c.expected);
        EXPECT_EQ(fuben->getFubenStatus(c.level), c.newStatus);
        EXPECT_EQ(fuben->getFubenCanEnter(c.level), 1);
        EXPECT_EQ(sender.sent.size(), c.requestsSent);
        if (c.requestsSent != 0) {
            // The command id is the first two bytes, low byte first. The shift binds tighter than
            // the `|`: 0x6E | 0x27 << 8 is 0x276E, which is 10094.
            EXPECT_EQ(sender.sent[0][0] | sender.sent[0][1] << 8, 10094);
        }
    }
}

// The cases can share one fixture because a refused command must leave nothing behind. A status or
// queued screen left by one case would also fail the next.
TEST_F(FubenReplies, LevelFinishThatDoesNotFitChangesNothing) {
    // The fixed part is 12 bytes, so 11 is one short. The second command has 2 bytes after its
    // fixed part but announces 40. The third has a matching length, so only the parsing of the
    // body can refuse it.
    const std::vector<std::pair<const char*, CmdBytes>> cases = {
        {"shorter than its fixed part", CmdBytes(Cmd::stRetFubenFinish::ID, 11)},
        {"length past the received bytes",
         CmdBytes(Cmd::stRetFubenFinish::ID, 14).u32(6, 101).u16(10, 40)},
        {"body that does not parse",
         withBody(CmdBytes(Cmd::stRetFubenFinish::ID).u32(6, 101), 10, 16, kBroken)},
    };
    for (const auto& [what, cmd] : cases) {
        SCOPED_TRACE(what);
        // With this screen present a reply that was taken could update it, which gives the empty
        // log below its meaning.
        ui.existing = {"ui_fuben_normal"};
        EXPECT_EQ(receive(cmd), 0);
        EXPECT_TRUE(takeLog().empty());
        EXPECT_EQ(fuben->getFubenStatus(101), 0);
        EXPECT_EQ(queue->queuedCount(), 0u);
    }
}

// Runs as one sequence: each step starts from the records the previous one left, so the order of
// the blocks matters.
TEST_F(FubenReplies, SectionAndLevelListsUpdateKnownRecordsOnly) {
    msg::section_data sections;
    msg::sectionInfo* one = sections.add_section_list();
    one->set_sectionid(1);
    one->set_discovery_open_time(4000);
    one->set_times(2);
    one->set_discovery_double(1);
    one->add_discovery_hero_list(77);
    one->add_discovery_hero_list(78);
    sections.add_section_list()->set_sectionid(99);  // unknown: skipped
    ui.existing = {"ui_fuben_normal"};

    EXPECT_EQ(receive(withBody(CmdBytes(Cmd::stReturnSectionResult::ID), 6, 32, bodyOf(sections))),
              1);
    const SectionInfo* first = fuben->getSectionInfo(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->discoveryStart, 4000);
    EXPECT_EQ(first->discoveryCount, 2);
    EXPECT_EQ(first->discoveryDouble, 1);
    EXPECT_EQ(first->discoveryHeroes, (std::vector<uint64_t>{77, 78}));
    EXPECT_EQ(fuben->getSectionInfo(99), nullptr);
    EXPECT_TRUE(fuben->sectionsArrived);
    // The screen exists here but is not shown, and the section list updates it all the same. The
    // level list that follows is stricter.
    EXPECT_EQ(takeLog(), (Log{"update ui_fuben_normal"}));

    // The level list: the screen is refreshed only when shown.
    EXPECT_EQ(receive(withBody(CmdBytes(Cmd::stReturnFubenResult::ID), 6, 32,
                               bodyOf(levels({{101, 3}, {102, 1}})))),
              1);
    EXPECT_EQ(fuben->getFubenStatus(101), 3);
    EXPECT_EQ(fuben->getFubenStatus(102), 1);
    EXPECT_EQ(fuben->getSectionStatus(1), 1);
    EXPECT_TRUE(fuben->levelsArrived);
    EXPECT_TRUE(player->dungeonResultSeen);
    EXPECT_TRUE(takeLog().empty());

    ui.shown = {"ui_fuben_normal"};
    EXPECT_EQ(receive(withBody(CmdBytes(Cmd::stReturnFubenResult::ID), 6, 32,
                               bodyOf(levels({{501, 2}})))),
              1);
    EXPECT_EQ(takeLog(), (Log{"update ui_fuben_normal"}));

    // Broken lists leave the records as they were.
    one->set_discovery_open_time(9999);
    CmdBytes cut = withBody(CmdBytes(Cmd::stReturnSectionResult::ID), 6, 32, bodyOf(sections));
    // The length field still counts the byte removed here, so the command is one byte shorter than
    // it claims. The new time 9999 must not reach the record, which stays at 4000.
    cut.resize(cut.size() - 1);
    EXPECT_EQ(receive(cut), 0);
    EXPECT_EQ(receive(withBody(CmdBytes(Cmd::stReturnFubenResult::ID), 6, 32, kBroken)), 0);
    // Nine bytes end inside the 32-bit length, which takes up offsets 6 to 9.
    EXPECT_EQ(receive(CmdBytes(Cmd::stReturnFubenResult::ID, 9)), 0);
    // `first` was fetched before the later replies, so this also relies on the records being
    // updated in place and not rebuilt.
    EXPECT_EQ(first->discoveryStart, 4000);
    EXPECT_EQ(fuben->getFubenStatus(501), 2);
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(FubenReplies, DiscoveryOpenedQueuesItsEndTime) {
    // Section id at 6, open time at 14, count at 18.
    auto opened = [](uint32_t sectionId) {
        // The fixed size is 20 bytes, as the 16-bit count at 18 is the last field. Offsets 10 to
        // 13 are left at zero.
        return CmdBytes(Cmd::stRetOpenDiscovery::ID, 20).u32(6, sectionId).u32(14, 6000).u16(18, 3);
    };
    // Neither 0 nor 42 is a section of the tables, and 19 bytes is one short of the layout. All
    // three are refused before any record or the queue is touched.
    EXPECT_EQ(receive(opened(0)), 0);
    EXPECT_EQ(receive(opened(42)), 0);
    EXPECT_EQ(receive(CmdBytes(Cmd::stRetOpenDiscovery::ID, 19).u32(6, 1)), 0);
    EXPECT_EQ(fuben->getSectionInfo(1)->discoveryStart, 0);
    EXPECT_EQ(queue->queuedCount(), 0u);

    // Waiting for this reply: the queue goes on at once; 6000 + 7200 s of level 103.
    queue->setState(FUBENENDUI_STATE_WAITING);
    EXPECT_EQ(receive(opened(1)), 1);
    EXPECT_EQ(fuben->getSectionInfo(1)->discoveryStart, 6000);
    EXPECT_EQ(fuben->getSectionInfo(1)->discoveryCount, 3);
    EXPECT_EQ(takeLog(), (Log{"show ui_discovery_open 399 int=0 u64=13200 recorded"}));

    // Not waiting: only queued.
    queue->setState(FUBENENDUI_STATE_SHOWING);
    EXPECT_EQ(receive(opened(1)), 1);
    // Exactly one entry may be waiting, the one from this second reply. The screen already shown
    // for the first reply no longer counts.
    EXPECT_EQ(queue->queuedCount(), 1u);
    EXPECT_TRUE(takeLog().empty());
}

// A result of 0 does not always mean a malformed command: a refused sweep cool-down is read in
// full, shows its reminder and still returns 0.
TEST_F(FubenReplies, FixedValueReplies) {
    struct Case {
        const char* what;
        CmdBytes cmd;
        int result;
        Log expected;
        // May be empty for replies whose only effects are the result and the log.
        std::function<void()> check;
    };
    // Tries left are allowed minus used, floored at zero: 5 - 2 gives 3, while 3 - 5 gives 0 and
    // not a wrapped or negative number. Each "short" command is one byte below its layout. The
    // short star gift still carries 30 at offset 10, so a value stored before the size check would
    // show up. The checks capture `this` because the fixture's objects are replaced before each
    // case.
    const std::vector<Case> cases = {
        {"tower challenges used below allowed",
         CmdBytes(Cmd::stRetTowerPveChallengeTime::ID).u32(6, 2).u32(10, 5),
         1,
         {},
         [this] { EXPECT_EQ(fuben->towerTriesLeft, 3); }},
        {"tower challenges used above allowed",
         CmdBytes(Cmd::stRetTowerPveChallengeTime::ID).u32(6, 5).u32(10, 3),
         1,
         {},
         [this] { EXPECT_EQ(fuben->towerTriesLeft, 0); }},
        {"tower challenges short",
         CmdBytes(Cmd::stRetTowerPveChallengeTime::ID, 13),
         0,
         {},
         [this] { EXPECT_EQ(fuben->towerTriesLeft, 0); }},
        {"attribute bonus",
         CmdBytes(Cmd::stRetAttrAddInfo::ID).u32(6, 250),
         1,
         {},
         [this] { EXPECT_EQ(fuben->towerAttributeBonus, 250); }},
        {"attribute bonus short",
         CmdBytes(Cmd::stRetAttrAddInfo::ID, 9),
         0,
         {},
         [this] { EXPECT_EQ(fuben->towerAttributeBonus, 0); }},
        {"sweep cool-down bought", CmdBytes(Cmd::stRetBuyFubenSaoDCd::ID).u8(6, 1), 1, {}, nullptr},
        {"sweep cool-down refused",
         CmdBytes(Cmd::stRetBuyFubenSaoDCd::ID).u8(6, 0),
         0,
         {"reminder 146"},
         nullptr},
        {"sweep cool-down short", CmdBytes(Cmd::stRetBuyFubenSaoDCd::ID, 6), 0, {}, nullptr},
        {"dungeon times bought", CmdBytes(Cmd::stRetBuyFubenTime::ID), 1, {}, nullptr},
        {"star gift grew, opened with kind 2",
         CmdBytes(Cmd::stRetStarGift::ID).u32(6, 1).u32(10, 30).u32(14, 2),
         1,
         {"update ui_stargift_button", "reminder 49", "setComponentParam ui_stargift int=30",
          "update ui_stargift"},
         [this] { EXPECT_EQ(player->starGift, 30u); }},
        {"star gift not grown, not opened",
         CmdBytes(Cmd::stRetStarGift::ID).u32(6, 0).u32(10, 0).u32(14, 2),
         1,
         {},
         [this] { EXPECT_EQ(player->starGift, 0u); }},
        {"star gift short",
         CmdBytes(Cmd::stRetStarGift::ID, 17).u32(10, 30),
         0,
         {},
         [this] { EXPECT_EQ(player->starGift, 0u); }},
        {"sweep data with a level waiting, panel closed",
         CmdBytes(Cmd::stRetFubenSaoDData::ID).u32(6, 600).u32(10, 2),
         1,
         {"show ui_fuben_info 0 recorded"},
         [this] {
             // The command is kept as raw bytes under its own offsets. 600 is 0x0258, so byte 6
             // holds the low part, 0x58 or 88.
             EXPECT_EQ(fuben->saoDangCommand[6], 600 % 256);
             EXPECT_EQ(fuben->saoDangCommand[10], 2);
         }},
        {"sweep data short",
         CmdBytes(Cmd::stRetFubenSaoDData::ID, 13),
         0,
         {},
         [this] { EXPECT_EQ(fuben->saoDangCommand[6], 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        ui.existing = {"ui_stargift_button", "ui_stargift"};
        ui.shown.clear();
        // Set for every case, though it is the sweep data that depends on it: with no level
        // waiting, that reply shows no panel.
        fuben->saoDangLevelId = 101;
        takeLog();
        EXPECT_EQ(receive(c.cmd), c.result);
        EXPECT_EQ(takeLog(), c.expected);
        // Calling an empty std::function throws, so the cases given nullptr are skipped.
        if (c.check) c.check();
    }
}

// The command bytes are kept whether or not a level is waiting; only the screen call depends on
// it.
TEST_F(FubenReplies, SweepDataRefreshesAnOpenPanelAndNeedsAWaitingLevel) {
    const CmdBytes cmd = CmdBytes(Cmd::stRetFubenSaoDData::ID).u32(6, 60).u32(10, 1);
    EXPECT_EQ(receive(cmd), 1);  // no level waiting
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(fuben->saoDangCommand[6], 60);
    // No table row has level 5: a waiting id is enough, and the level itself need not exist. An
    // open panel is refreshed where a closed one would be shown.
    fuben->saoDangLevelId = 5;
    ui.shown = {"ui_fuben_info"};
    EXPECT_EQ(receive(cmd), 1);
    EXPECT_EQ(takeLog(), (Log{"updateComponent ui_fuben_info"}));
}

TEST_F(FubenReplies, TowerAndRankRecords) {
    msg::new_fuwen_data tower;
    tower.set_curlevel(0);
    tower.set_status(2);
    tower.set_totalstone(12);
    // Nonzero map positions, so that the reset to 0 by the tower record can be seen.
    fuben->towerMapX = 30;
    fuben->towerMapY = 40;
    ui.shown = {"ui_newTower", "ui_newTowerSection"};
    EXPECT_EQ(receive(withBody(CmdBytes(Cmd::stRetNewFuwenInfo::ID), 6, 32, bodyOf(tower))), 1);
    EXPECT_EQ(fuben->getNewFuWenData().totalstone(), 12u);
    EXPECT_EQ(fuben->towerMapX, 0);
    EXPECT_EQ(fuben->towerMapY, 0);
    EXPECT_EQ(takeLog(), (Log{"updateComponent ui_newTower", "updateComponent ui_newTowerSection",
                              "show ui_towerStatuBonus 1000 recorded"}));

    // A broken tower record leaves the kept one.
    EXPECT_EQ(receive(withBody(CmdBytes(Cmd::stRetNewFuwenInfo::ID), 6, 32, kBroken)), 0);
    // The total of 12 from the first reply is still there, so a failed parse does not clear or
    // half fill the kept record.
    EXPECT_EQ(fuben->getNewFuWenData().totalstone(), 12u);

    msg::tower_rank_list ranks;
    ranks.add_user_list();
    ui.shown = {"ui_newtowerrank"};
    // This layout has a 16-bit value at 6 before the length, which moves the length to 8 and the
    // body to 12.
    EXPECT_EQ(
        receive(withBody(CmdBytes(Cmd::stRetNewFuwenRankInfo::ID).u16(6, 3), 8, 32, bodyOf(ranks))),
        1);
    EXPECT_EQ(fuben->getNewFuWenRankData().user_list_size(), 1);
    EXPECT_EQ(fuben->towerRankValue, 3);
    EXPECT_EQ(takeLog(), (Log{"updateComponent ui_newtowerrank"}));
    // One byte short of the 12-byte fixed part, but with a readable 9 at offset 6. The value
    // staying at 3 shows that nothing is stored before the whole command is accepted.
    EXPECT_EQ(receive(CmdBytes(Cmd::stRetNewFuwenRankInfo::ID, 11).u16(6, 9)), 0);
    EXPECT_EQ(fuben->towerRankValue, 3);

    msg::pve_rank_list pve;
    pve.add_rank_list();
    pve.add_rank_list();
    // The log is not taken after this reply, so the single screen call expected after the sweep
    // below also shows that the rank list called none.
    EXPECT_EQ(receive(withBody(CmdBytes(Cmd::stRetPveRankList::ID), 6, 32, bodyOf(pve))), 1);
    EXPECT_EQ(fuben->getRankData().rank_list_size(), 2);

    msg::pack_reward sweep;
    sweep.add_list();
    // The sweep reply is what ends the battle status. It is set again below to show that a cut
    // reply does not end it.
    player->setUserStatus(USER_STATUS_BATTLE);
    EXPECT_EQ(receive(withBody(CmdBytes(Cmd::stRetFubenSaoDangData::ID), 10, 32, bodyOf(sweep))),
              1);
    EXPECT_EQ(player->getUserStatus(), USER_STATUS_NORMAL);
    EXPECT_EQ(fuben->getSaoDangRewardData().list_size(), 1);
    EXPECT_EQ(takeLog(), (Log{"show ui_fuwen_sao 0 recorded"}));

    player->setUserStatus(USER_STATUS_BATTLE);
    CmdBytes cut = withBody(CmdBytes(Cmd::stRetFubenSaoDangData::ID), 10, 32, bodyOf(sweep));
    cut.resize(cut.size() - 1);
    EXPECT_EQ(receive(cut), 0);
    EXPECT_EQ(player->getUserStatus(), USER_STATUS_BATTLE);
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(FubenReplies, WorldBossAndExtraRewardMessages) {
    boss::RetWorldBossInfo info;
    info.set_mapid(7);
    // Goes through the overload for protobuf messages, which wraps them in their carrier, so no
    // offsets are laid out here.
    EXPECT_EQ(receive(info), 1);
    EXPECT_EQ(fuben->get_corporateBossInfo().mapid(), 7u);
    EXPECT_EQ(takeLog(), (Log{"show ui_corporate_boss 0 recorded"}));
    // The info reply has just opened the boss screen. It is made closed again so that the user
    // record can first arrive with no screen to refresh.
    ui.shown.clear();

    boss::RetUserInfo user;
    user.mutable_info()->set_enegy(4);
    EXPECT_EQ(receive(user), 1);
    EXPECT_EQ(fuben->get_corporateBossUserInfo().enegy(), 4u);
    EXPECT_TRUE(takeLog().empty());
    ui.shown = {"ui_corporate_boss"};
    // An empty message replaces the record instead of merging into it, so the 4 from before falls
    // back to 0.
    EXPECT_EQ(receive(boss::RetUserInfo()), 1);
    EXPECT_EQ(fuben->get_corporateBossUserInfo().enegy(), 0u);
    EXPECT_EQ(takeLog(), (Log{"updateComponent ui_corporate_boss"}));

    msg::extra_item extra;
    for (uint32_t id : {5u, 6u}) extra.add_list()->set_itemid(id);
    // Three old entries against two new ones: a size of 2 afterwards means the list was replaced,
    // not appended to or overwritten from the front.
    fuben->getExtraRewardData().resize(3);
    EXPECT_EQ(receive(extra), 1);
    // An ASSERT, because the next line indexes the second entry.
    ASSERT_EQ(fuben->getExtraRewardData().size(), 2u);
    EXPECT_EQ(fuben->getExtraRewardData()[1].itemid(), 6u);
}

}  // namespace

namespace {

// A guide row of layout 0: step and conditions, no events.
std::string guideStep(int step, const std::string& conditions) {
    // 13 cells, with the conditions in the fourth. The empty cells must be kept, as the columns go
    // by position.
    return dungeontest::cells(
        {std::to_string(step), "0", "0", conditions, "", "", "", "", "", "", "0", "", "0"});
}

// The guide hears of first clears and of levels reported unfinished.
TEST_F(FubenReplies, TheGuideHearsOfLevelsFinishedAndUnfinished) {
    engine::Director::getInstance()->setDesignResolutionSize(640, 960,
                                                             engine::ResolutionPolicy::ShowAll);
    testsupport::TempFolder folder;
    // The guide's save data goes through these settings, so it stays in the temporary folder. The
    // folder is declared first and is therefore destroyed after them.
    engine::UserDefault settings(folder.path() + "settings.txt");
    // Step 1 waits for level 101 with status 2, and step 2 for level 102 with status 0, which is
    // how an unfinished level is reported.
    table("newPlayerGuide.txt", {guideStep(1, "2:101:2"), guideStep(2, "2:102:0")});
    GuideManager* guide = world->guide.get();
    guide->setSettings(&settings);
    guide->loadTable();
    guide->loadSaveData("player", 1);

    // Cleared again: no first clear, the step waits.
    fuben->setFubenStatus(101, 3);
    EXPECT_EQ(receive(finish(101, levels({{101, 3}}))), 1);
    EXPECT_FALSE(guide->isGuideFinish(1));
    // A first clear of 101 with two stars runs step 1.
    fuben->setFubenStatus(101, 0);
    // The record was put back to 0 just before, so this reply is a change from 0 to 2. The earlier
    // one went from 3 to 3 and did not count.
    EXPECT_EQ(receive(finish(101, levels({{101, 2}}))), 1);
    EXPECT_TRUE(guide->isGuideFinish(1));

    // 102 reported unfinished after it was passed: its condition is met.
    fuben->setFubenStatus(102, 1);
    // Checked before the reply, to show that writing the status by hand does not reach the guide.
    // Only the level list sent next meets the condition.
    EXPECT_FALSE(guide->getGuideInfo(2)->conditions[0].done);
    EXPECT_EQ(receive(withBody(CmdBytes(Cmd::stReturnFubenResult::ID), 6, 32,
                               bodyOf(levels({{102, 0}})))),
              1);
    // Looks at the condition alone; whether step 2 then runs is not part of this test.
    EXPECT_TRUE(guide->getGuideInfo(2)->conditions[0].done);
}

}  // namespace
