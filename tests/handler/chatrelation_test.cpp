// The chat, notice and friend replies through the connection's dispatchers: command bytes
// laid out by hand from the reply layouts, the chat and friend records after them, and the
// screen calls in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "proto/massive.pb.h"
#include "replyworld.h"

using replytest::bodyOf;
using replytest::Log;
using replytest::withBody;
using testsupport::CmdBytes;

namespace {

constexpr uint64_t kOwnId = 500;

// 10180, 335 bytes: channel at 6, sender id at 22, no-pop-up flag at 34, name at 36, text at 68.
CmdBytes chatLine(uint32_t channel, uint64_t sender, const char* name, const char* text) {
    // The flag at 34 is not written here; a case that wants the line kept out of the lower bar
    // chains u8(34, 1) onto the result.
    return CmdBytes(Cmd::stChannelChatUserCmd::ID, 335)
        .u32(6, channel)
        .u64(22, sender)
        .text(36, name)
        .text(68, text);
}

// The state decides where a loaded record goes: 1 to the requests, 2 to the friends. An id of 0
// stands for a search that found nobody.
msg::relation_data_cell friendCell(uint32_t id, uint32_t state, const char* name = "Ann") {
    msg::relation_data_cell cell;
    cell.set_friendid(id);
    cell.set_friendname(name);
    cell.set_state(state);
    return cell;
}

// A friend command with its record: 16-bit length at 6, the record from 8.
CmdBytes withRecord(uint16_t id, const google::protobuf::MessageLite& record) {
    return withBody(CmdBytes(id), 6, 16, bodyOf(record));
}

// 10079: the other player's id at 6, result at 14, stage at 15.
CmdBytes addResult(uint64_t id, uint8_t result, uint8_t stage) {
    return CmdBytes(Cmd::stReturnAddResult::ID).u64(6, id).u8(14, result).u8(15, stage);
}

class ChatReplies : public replytest::ReplyWorld {
protected:
    void SetUp() override {
        ReplyWorld::SetUp();
        // This runs again on each SetUp() that the case loop calls, so every case compares the
        // sender with the same player id.
        player->getBaseInfo().charid = kOwnId;
    }
};

TEST_F(ChatReplies, OnlyTheTwoShownChannelsAreKept) {
    struct Case {
        const char* what;
        CmdBytes cmd;
        int result;
        size_t lines;  // lines kept after it
        bool ownLine;  // the last line is drawn as the player's own text
        bool popsUp;   // the line pops up in the lower bar
    };
    // The last row is one byte short of the 335-byte record, so it is refused with result 0 and
    // leaves no line behind.
    const std::vector<Case> cases = {
        {"channel 5 is ignored", chatLine(5, 77, "Bob", "hi"), 1, 0, false, false},
        {"channel 2 from another player", chatLine(2, 77, "Bob", "hi"), 1, 1, false, true},
        {"channel 27 from the player", chatLine(27, kOwnId, "Me", "yo"), 1, 1, true, true},
        {"channel 2 without pop-up", chatLine(2, 77, "Bob", "hi").u8(34, 1), 1, 1, false, false},
        {"shorter than the line record", chatLine(2, 77, "Bob", "hi").resize(334), 0, 0, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an empty history, or lines from earlier cases would add to the count.
        // Tearing down before setting up keeps the calls paired: the framework's own SetUp is
        // closed by the first TearDown here, and the last SetUp by the framework's TearDown.
        TearDown();
        SetUp();
        EXPECT_EQ(receive(c.cmd), c.result);
        const auto& history = chat->get_chatHistoryData();
        EXPECT_EQ(history.size(), c.lines);
        // An empty history has no last line, and back() on it would be undefined. For the rest, a
        // line from another player contains a button and the player's own does not.
        if (c.lines != 0) {
            EXPECT_EQ(history.back().find("<button") == std::string::npos, c.ownLine)
                << history.back();
        }
        const Log shown = takeLog();
        // rfind with position 0 can match only at the start, so this is a prefix test; the text
        // after the 101 is left open.
        EXPECT_EQ(shown.size() == 1 && shown[0].rfind("downNotify 101 ", 0) == 0, c.popsUp)
            << ::testing::PrintToString(shown);
    }
}

TEST_F(ChatReplies, NoticesGoToTheNoticeBar) {
    // The text starts at 10, after the 32-bit number at 6. "server down" has 11 characters, so its
    // closing zero sits at 21. A command that ends at 10 gives an empty text, while one of 9 bytes
    // cuts the number short and is refused.
    const std::vector<std::pair<CmdBytes, Log>> cases = {
        {CmdBytes(Cmd::stMessNotify::ID).u32(6, 102).text(10, "server down").u8(21, 0),
         {"notice 102 server down"}},
        // No zero byte: the text ends with the command.
        {CmdBytes(Cmd::stMessNotify::ID).u32(6, 1).text(10, "abc"), {"notice 1 abc"}},
        {CmdBytes(Cmd::stMessNotify::ID).u32(6, 100), {"notice 100 "}},
        {CmdBytes(Cmd::stMessNotify::ID, 9), {}},
    };
    for (const auto& [cmd, expected] : cases) {
        SCOPED_TRACE(::testing::PrintToString(expected));
        // An empty expected log marks a refused command, so it also decides the expected result.
        EXPECT_EQ(receive(cmd), expected.empty() ? 0 : 1);
        EXPECT_EQ(takeLog(), expected);
    }
    EXPECT_EQ(receive(CmdBytes(Cmd::stRetAnnouncementCmd::ID)), 1);
    EXPECT_TRUE(takeLog().empty());
}

using FriendReplies = replytest::ReplyWorld;

TEST_F(FriendReplies, SearchAddAndLoad) {
    // A search result, and one for nobody: the open screen shows it either way.
    ui.shown = {"ui_new_friend"};
    EXPECT_EQ(receive(withRecord(Cmd::stReturnFriendInfo::ID, friendCell(9, 0))), 1);
    EXPECT_EQ(friends->getSearchResults().size(), 1u);
    // Id 0 clears the result kept from the search before it, and the screen is still told to show
    // the now empty list.
    EXPECT_EQ(receive(withRecord(Cmd::stReturnFriendInfo::ID, friendCell(0, 0))), 1);
    EXPECT_TRUE(friends->getSearchResults().empty());
    EXPECT_EQ(takeLog(), (Log{"showSearchResult", "showSearchResult"}));

    // Requests: the same player once.
    EXPECT_EQ(receive(withRecord(Cmd::stReturnAddFriend::ID, friendCell(7, 1))), 1);
    // The repeated request is accepted and refreshes the screen again, but the candidate list
    // stays at one entry.
    EXPECT_EQ(receive(withRecord(Cmd::stReturnAddFriend::ID, friendCell(7, 1))), 1);
    EXPECT_EQ(friends->getCandidates().size(), 1u);
    EXPECT_EQ(takeLog(), (Log{"updateComponent ui_new_friend", "updateComponent ui_new_friend"}));

    // The whole list: state 1 requests, state 2 friends, state 3 dropped.
    msg::relation_data list;
    *list.add_relation_list() = friendCell(1, 1);
    *list.add_relation_list() = friendCell(2, 2);
    *list.add_relation_list() = friendCell(3, 3);
    EXPECT_EQ(receive(withRecord(Cmd::stLoadFriend::ID, list)), 1);
    // Player 7 was already waiting. If the load added to the old requests, 7 and 1 would make two;
    // one entry means that the list is replaced.
    EXPECT_EQ(friends->getCandidates().size(), 1u);
    ASSERT_EQ(friends->getFriends().size(), 1u);
    EXPECT_EQ(friends->getFriends()[0].friendid(), 2u);
    EXPECT_EQ(takeLog(), (Log{"updateComponent ui_new_friend"}));
    // With this set, the load opens the friend screen instead of refreshing it, so the log holds a
    // show line and no updateComponent.
    friends->openOnLoad = 1;
    EXPECT_EQ(receive(withRecord(Cmd::stLoadFriend::ID, list)), 1);
    EXPECT_EQ(takeLog(), (Log{"show ui_new_friend 0 recorded"}));

    // Records that do not fit or parse change nothing.
    const std::vector<uint8_t> broken = {0x0a, 0x7f};
    CmdBytes cut = withRecord(Cmd::stLoadFriend::ID, msg::relation_data());
    // The length now claims 30 bytes after an empty record, more than the command holds.
    cut.u16(6, 30);
    // The 7-byte command ends inside the 16-bit length at 6, and the last one announces a 4-byte
    // record without carrying it.
    const std::vector<CmdBytes> refused = {
        CmdBytes(Cmd::stLoadFriend::ID, 7), cut,
        withBody(CmdBytes(Cmd::stLoadFriend::ID), 6, 16, broken),
        withBody(CmdBytes(Cmd::stReturnAddFriend::ID), 6, 16, broken),
        CmdBytes(Cmd::stReturnFriendInfo::ID).u16(6, 4)};
    for (const CmdBytes& cmd : refused) EXPECT_EQ(receive(cmd), 0);
    EXPECT_EQ(friends->getFriends().size(), 1u);
    EXPECT_EQ(friends->getCandidates().size(), 1u);
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(FriendReplies, AddResultsAndRemoval) {
    struct Case {
        const char* what;
        bool screenShown;
        CmdBytes cmd;
        int result;
        Log expected;
        size_t friendsAfter;
    };
    // Stage 1 reports on a request the player sent, stage 2 on the answer to a received one. Only
    // result 1 at stage 2 makes a friend, and it does so with the screen closed too, just without
    // refresh or reminder. Cutting the command to 15 bytes drops the stage at 15, so it is
    // refused.
    const std::vector<Case> cases = {
        {"our request was sent", true, addResult(7, 1, 1), 1, {"reminder 45"}, 0},
        {"our request, other result", true, addResult(7, 2, 1), 1, {}, 0},
        {"accepted while the screen is shown",
         true,
         addResult(7, 1, 2),
         1,
         {"updateComponent ui_new_friend", "reminder 46"},
         1},
        {"accepted while the screen is closed", false, addResult(7, 1, 2), 1, {}, 1},
        {"answer 2", true, addResult(7, 2, 2), 1, {"reminder 47"}, 0},
        {"answer 3", true, addResult(7, 3, 2), 1, {"reminder 48"}, 0},
        {"answer 4", true, addResult(7, 4, 2), 1, {}, 0},
        {"another stage", true, addResult(7, 1, 3), 1, {}, 0},
        {"short", true, addResult(7, 1, 2).resize(15), 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // Player 7, whom every row names, must be waiting as a request before the result arrives.
        // The log is emptied afterwards so that this command's own refresh does not count towards
        // the expected calls.
        EXPECT_EQ(receive(withRecord(Cmd::stReturnAddFriend::ID, friendCell(7, 1))), 1);
        if (c.screenShown)
            ui.shown = {"ui_new_friend"};
        else
            ui.shown.clear();
        takeLog();
        EXPECT_EQ(receive(c.cmd), c.result);
        EXPECT_EQ(takeLog(), c.expected);
        EXPECT_EQ(friends->getFriends().size(), c.friendsAfter);
    }

    // Removal: 64-bit id at 6, the list at 14 (2 the friends); a reminder only when shown.
    const CmdBytes removal = CmdBytes(Cmd::stDelFriend::ID).u64(6, 7).u8(14, 2);
    ui.shown.clear();
    // The world is still that of the last row, where 7 stayed a request. The removal is accepted
    // although the friend list is already empty.
    EXPECT_EQ(receive(removal), 1);
    EXPECT_TRUE(friends->getFriends().empty());
    EXPECT_TRUE(takeLog().empty());
    // Without the list byte at 14 the command is too short and is refused.
    EXPECT_EQ(receive(CmdBytes(Cmd::stDelFriend::ID).u64(6, 7)), 0);
    ui.shown = {"ui_new_friend"};
    EXPECT_EQ(receive(removal), 1);
    EXPECT_EQ(takeLog(), (Log{"updateComponent ui_new_friend", "reminder 27"}));
    EXPECT_EQ(receive(CmdBytes(Cmd::stReturnAddSucceed::ID)), 1);
}

TEST_F(FriendReplies, StrengthRecommendAndProgressMessages) {
    massive::RetGiveStrTimes times;
    times.set_givenum(3);
    times.set_getnum(4);
    EXPECT_EQ(receive(times), 1);
    // The counts are stored even while the friend screen is closed; only the refresh depends on
    // its being shown.
    EXPECT_EQ(friends->getStrTimes().getnum(), 4u);
    EXPECT_TRUE(takeLog().empty());
    ui.shown = {"ui_new_friend"};
    EXPECT_EQ(receive(times), 1);
    EXPECT_EQ(takeLog(), (Log{"updateComponent ui_new_friend"}));

    massive::RetTuiJianInfo recommend;
    recommend.set_state(1);
    recommend.set_mycode("K7");
    recommend.set_mytimes(2);
    recommend.add_awardinfo()->set_id(11);
    recommend.add_awardinfo()->set_id(12);
    // Five leftover awards are planted so that the reply, which carries two, has to replace the
    // list. Appending would leave seven, and overwriting in place would leave five.
    friends->getTuijianData().awardinfo.resize(5);
    EXPECT_EQ(receive(recommend), 1);
    const NewFriendManager::TuijianData& kept = friends->getTuijianData();
    EXPECT_EQ(kept.state, 1u);
    EXPECT_EQ(kept.mycode, "K7");
    EXPECT_EQ(kept.mytimes, 2u);
    ASSERT_EQ(kept.awardinfo.size(), 2u);
    EXPECT_EQ(kept.awardinfo[1].id(), 12u);
    EXPECT_EQ(takeLog(), (Log{"update ui_new_friend"}));

    massive::RetFacebookFriendsInfo progress;
    progress.add_info()->set_fuben_sectionid(4);
    EXPECT_EQ(receive(progress), 1);
    // Progress is kept before the main screen is shown; the show call appears only once ui_mainUI
    // is among the shown screens.
    EXPECT_EQ(facebook->getFriendProgressInSection().info_size(), 1);
    EXPECT_TRUE(takeLog().empty());
    ui.shown = {"ui_mainUI"};
    EXPECT_EQ(receive(progress), 1);
    // Below the player bar and the open screens, where the main scene put it.
    EXPECT_EQ(takeLog(), (Log{"show ui_mainUI -100 recorded"}));
}

}  // namespace
