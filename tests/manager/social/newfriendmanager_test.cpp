// The friend lists: loading, requests, the search result, accepting and removing, the
// strength waiting to be collected, and the friends screen's order.
#include "manager/social/newfriendmanager.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "net/cmdid.h"
#include "net/cmdwriter.h"
#include "scriptlines.h"

namespace {

// Tests that only need an id and a state can leave out the name and the online time.
msg::relation_data_cell cell(uint32_t id, uint32_t state, const std::string& name = "",
                             uint32_t online = 0) {
    msg::relation_data_cell c;
    c.set_friendid(id);
    c.set_state(state);
    c.set_friendname(name);
    c.set_online_time(online);
    return c;
}

// A friend command: the 16-bit body length at 6 and the body at 8; `declared` overrides the
// length written.
template <class Message>
std::vector<uint8_t> withBody(uint16_t id, const Message& message, int declared = -1) {
    const std::string body = message.SerializeAsString();
    CmdWriter writer(8 + static_cast<uint32_t>(body.size()));
    // The length field has 16 bits. A declared value may differ from the body's real size, which
    // is how a test builds a command that promises more than it holds.
    writer.u16(0, id).u16(6, static_cast<uint16_t>(declared < 0 ? body.size() : declared));
    std::vector<uint8_t> cmd = writer.take();
    std::copy(body.begin(), body.end(), cmd.begin() + 8);
    return cmd;
}

template <class Cmd>
const Cmd* as(const std::vector<uint8_t>& bytes) {
    // Reinterprets the bytes in place without copying, so the vector has to outlive the call that
    // uses the pointer.
    return reinterpret_cast<const Cmd*>(bytes.data());
}
unsigned sizeOf(const std::vector<uint8_t>& bytes) {
    return static_cast<unsigned>(bytes.size());
}

// Goes through the load command instead of setting the lists directly, so the manager does the
// sorting into requests and friends itself.
void load(NewFriendManager& manager, const std::vector<msg::relation_data_cell>& cells) {
    msg::relation_data data;
    for (const auto& c : cells) *data.add_relation_list() = c;
    auto cmd = withBody(Cmd::Id::stLoadFriend, data);
    manager.loadAllData(as<Cmd::stLoadFriend>(cmd), sizeOf(cmd));
}

// Delivers one incoming friend request as its own command, which adds to the list where load
// replaces it.
void request(NewFriendManager& manager, const msg::relation_data_cell& c) {
    auto cmd = withBody(Cmd::Id::stReturnAddFriend, c);
    manager.addCandidate(as<Cmd::stReturnAddFriend>(cmd), sizeOf(cmd));
}

// The answer 10079: the player's id at 6, the result at 14 and the stage at 15 (result 1 at
// stage 2: the request was accepted).
std::vector<uint8_t> acceptCmd(uint64_t id) {
    // The fields end at byte 15, so the command is 16 bytes long; anything shorter is cut inside
    // the layout.
    return CmdWriter(16).u16(0, Cmd::Id::stReturnAddResult).u64(6, id).u8(14, 1).u8(15, 2).take();
}

// The removal 10081: the player's id at 6, the list at 14.
std::vector<uint8_t> removeCmd(uint64_t id, uint8_t list) {
    return CmdWriter(15).u16(0, Cmd::Id::stDelFriend).u64(6, id).u8(14, list).take();
}

// Stands for the server's confirmation. The manager moves the matching request, so a test has to
// deliver that request first.
void accept(NewFriendManager& manager, uint64_t id) {
    auto cmd = acceptCmd(id);
    manager.addfriend(as<Cmd::stReturnAddResult>(cmd), sizeOf(cmd));
}

// The list number is 1 for the requests and 2 for the friends, the same values as the states of
// their entries.
void remove(NewFriendManager& manager, uint64_t id, uint8_t list) {
    auto cmd = removeCmd(id, list);
    manager.deletefriend(as<Cmd::stDelFriend>(cmd), sizeOf(cmd));
}

std::vector<uint32_t> ids(const std::vector<msg::relation_data_cell>& list) {
    std::vector<uint32_t> out;
    for (const auto& c : list) out.push_back(c.friendid());
    return out;
}

}  // namespace

// State 1 goes to the requests and state 2 to the friends, both in the order of arrival. States 0
// and 3, here ids 3 and 5, appear in neither list.
TEST(NewFriendManagerTest, TheListSplitsIntoRequestsAndFriendsByState) {
    NewFriendManager manager;
    load(manager, {cell(1, 1), cell(2, 2), cell(3, 0), cell(4, 2), cell(5, 3), cell(6, 1)});
    EXPECT_EQ(ids(manager.getCandidates()), (std::vector<uint32_t>{1, 6}));
    EXPECT_EQ(ids(manager.getFriends()), (std::vector<uint32_t>{2, 4}));
    load(manager, {cell(9, 2)});  // a new list replaces both
    EXPECT_TRUE(manager.getCandidates().empty());
    EXPECT_EQ(ids(manager.getFriends()), std::vector<uint32_t>{9});
}

TEST(NewFriendManagerTest, ARequestFromAPlayerAlreadyPendingIsNotListedTwice) {
    NewFriendManager manager;
    request(manager, cell(7, 1, "a"));
    request(manager, cell(7, 1, "b"));
    request(manager, cell(8, 1));
    EXPECT_EQ(ids(manager.getCandidates()), (std::vector<uint32_t>{7, 8}));
    // The first request wins: the second one from player 7 is dropped and does not update the
    // name.
    EXPECT_EQ(manager.getCandidates()[0].friendname(), "a");
}

TEST(NewFriendManagerTest, ASearchThatFindsNobodyClearsThePreviousResult) {
    NewFriendManager manager;
    auto found = withBody(Cmd::Id::stReturnFriendInfo, cell(5, 0, "who"));
    manager.searchedFirend(as<Cmd::stReturnFriendInfo>(found), sizeOf(found));
    EXPECT_EQ(ids(manager.getSearchResults()), std::vector<uint32_t>{5});
    // A friend id of 0 is the answer for nobody found. It must empty the results and not be listed
    // as a player with id 0.
    auto nobody = withBody(Cmd::Id::stReturnFriendInfo, cell(0, 0));
    manager.searchedFirend(as<Cmd::stReturnFriendInfo>(nobody), sizeOf(nobody));
    EXPECT_TRUE(manager.getSearchResults().empty());
}

// The entry moves with its data: the name comes from the request, the state changes from 1 to 2,
// and the give time is set to 1.
TEST(NewFriendManagerTest, AcceptingMovesTheRequestToTheFriends) {
    NewFriendManager manager;
    request(manager, cell(7, 1, "seven"));
    accept(manager, 7);
    EXPECT_TRUE(manager.getCandidates().empty());
    ASSERT_EQ(manager.getFriends().size(), 1u);
    const msg::relation_data_cell& added = manager.getFriends()[0];
    EXPECT_EQ(added.friendname(), "seven");
    EXPECT_EQ(added.state(), 2u);
    // Checks presence apart from the value, since an unset field would also be readable and give
    // its default.
    EXPECT_TRUE(added.has_givetime());
    EXPECT_EQ(added.givetime(), 1u);
}

// The fault this pins: an accepted id that is not pending must not add an empty friend.
TEST(NewFriendManagerTest, AcceptingAnIdThatIsNotPendingAddsNothing) {
    NewFriendManager manager;
    request(manager, cell(7, 1));
    accept(manager, 8);
    // The low half of this id is 7, which is pending, so a lookup cut to 32 bits would accept the
    // wrong player.
    accept(manager, (uint64_t{1} << 32) | 7);  // the upper half must be 0
    EXPECT_TRUE(manager.getFriends().empty());
    EXPECT_EQ(ids(manager.getCandidates()), std::vector<uint32_t>{7});
}

TEST(NewFriendManagerTest, RemovingTakesTheFirstEntryOfTheNamedListOnly) {
    NewFriendManager manager;
    // Player 1 is in both lists, which makes it visible when a removal reaches into the list that
    // was not named.
    load(manager, {cell(1, 1), cell(1, 2), cell(2, 2)});
    remove(manager, 1, 3);  // no such list
    remove(manager, 9, 2);  // no such friend
    EXPECT_EQ(manager.getFriends().size(), 2u);
    // Takes friend 1 while request 1 stays; the request goes only when list 1 is named further
    // down.
    remove(manager, 1, 2);
    EXPECT_EQ(ids(manager.getFriends()), std::vector<uint32_t>{2});
    EXPECT_EQ(ids(manager.getCandidates()), std::vector<uint32_t>{1});
    remove(manager, 1, 1);
    EXPECT_TRUE(manager.getCandidates().empty());
}

TEST(NewFriendManagerTest, FriendDataIsLookedUpInTheFriendsFirst) {
    NewFriendManager manager;
    // The request with id 3 comes first in the command, so arrival order cannot explain why the
    // friend is returned.
    load(manager, {cell(3, 1, "request"), cell(3, 2, "friend")});
    msg::relation_data_cell out;
    manager.getFriendData(3, out);
    EXPECT_EQ(out.friendname(), "friend");
    out.set_friendname("kept");
    // Nobody has id 4. The output keeps its earlier content, so a caller must not take a filled
    // record as proof of a match.
    manager.getFriendData(4, out);
    EXPECT_EQ(out.friendname(), "kept");
}

TEST(NewFriendManagerTest, EachFriendWithAGiftGivesTwoStrength) {
    NewFriendManager manager;
    std::vector<msg::relation_data_cell> friends;
    // A get time of 0 means that no gift is waiting, while 5 and 7 both count, whatever their
    // size. Two friends at 2 strength each give 4.
    for (uint32_t gettime : {0u, 5u, 7u}) {
        friends.push_back(cell(gettime + 1, 2));
        friends.back().set_gettime(gettime);
    }
    load(manager, friends);
    EXPECT_EQ(manager.getCanGetStrength(), 4);
}

TEST(NewFriendManagerTest, ACommandTooShortForItsBodyChangesNothing) {
    NewFriendManager manager;
    load(manager, {cell(1, 2)});
    msg::relation_data data;
    *data.add_relation_list() = cell(2, 2);
    // The command declares 500 bytes of body and holds far fewer, so the manager has to compare
    // the length with the size received before parsing. Friend 1 staying in place shows that the
    // list was not emptied first.
    auto cmd = withBody(Cmd::Id::stLoadFriend, data, 500);
    manager.loadAllData(as<Cmd::stLoadFriend>(cmd), sizeOf(cmd));
    // Ten bytes end in the middle of the id, which takes up bytes 6 to 13.
    auto shortAccept = CmdWriter(10).u16(0, Cmd::Id::stReturnAddResult).take();
    manager.addfriend(as<Cmd::stReturnAddResult>(shortAccept), sizeOf(shortAccept));
    manager.loadAllData(nullptr, 0);
    EXPECT_EQ(ids(manager.getFriends()), std::vector<uint32_t>{1});
}

// Each friend command, whole, changes the lists of a manager holding request 1 and friend 2;
// cut short anywhere (its fixed part or its record), it changes nothing.
TEST(NewFriendManagerTest, EachFriendCommandCutShortChangesNothing) {
    using Apply = void (*)(NewFriendManager&, const std::vector<uint8_t>&);
    // Pairs a complete command with the method that takes it. The lambdas below capture nothing,
    // so they convert to the plain function pointer.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        Apply apply;
    };
    msg::relation_data list;
    *list.add_relation_list() = cell(3, 2);
    // The ids are chosen to fit the starting lists: 1 is a pending request that can be accepted, 2
    // is a friend that can be removed, and 3, 4 and 5 are new.
    const std::vector<Case> cases = {
        {"list 10082", withBody(Cmd::Id::stLoadFriend, list),
         [](NewFriendManager& m, const std::vector<uint8_t>& b) {
             m.loadAllData(as<Cmd::stLoadFriend>(b), sizeOf(b));
         }},
        {"request 10077", withBody(Cmd::Id::stReturnAddFriend, cell(4, 1)),
         [](NewFriendManager& m, const std::vector<uint8_t>& b) {
             m.addCandidate(as<Cmd::stReturnAddFriend>(b), sizeOf(b));
         }},
        {"search 10075", withBody(Cmd::Id::stReturnFriendInfo, cell(5, 0)),
         [](NewFriendManager& m, const std::vector<uint8_t>& b) {
             m.searchedFirend(as<Cmd::stReturnFriendInfo>(b), sizeOf(b));
         }},
        {"accept 10079", acceptCmd(1),
         [](NewFriendManager& m, const std::vector<uint8_t>& b) {
             m.addfriend(as<Cmd::stReturnAddResult>(b), sizeOf(b));
         }},
        {"removal 10081", removeCmd(2, NewFriendManager::Friends),
         [](NewFriendManager& m, const std::vector<uint8_t>& b) {
             m.deletefriend(as<Cmd::stDelFriend>(b), sizeOf(b));
         }},
    };
    // Snapshots the ids of all three lists. The search results have to be included because the
    // search command changes nothing else.
    auto lists = [](const NewFriendManager& m) {
        return std::vector<std::vector<uint32_t>>{ids(m.getCandidates()), ids(m.getFriends()),
                                                  ids(m.getSearchResults())};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewFriendManager whole;
        load(whole, {cell(1, 1), cell(2, 2)});
        const auto before = lists(whole);
        c.apply(whole, c.bytes);
        // The full command must have an effect, or the checks of the cut ones would prove nothing.
        EXPECT_NE(lists(whole), before);
        // Starts at 0 bytes and stops one short of the full length, so each possible cut is tried.
        for (size_t cut = 0; cut < c.bytes.size(); ++cut) {
            NewFriendManager manager;
            // Every cut starts from the same two entries in a new manager, so an effect cannot be
            // hidden by or carried over from an earlier one.
            load(manager, {cell(1, 1), cell(2, 2)});
            c.apply(manager, std::vector<uint8_t>(c.bytes.begin(), c.bytes.begin() + cut));
            EXPECT_EQ(lists(manager), before) << "cut to " << cut << " bytes";
        }
    }
}

TEST(NewFriendManagerTest, TheClearForgetsEveryList) {
    NewFriendManager manager;
    load(manager, {cell(1, 1), cell(2, 2)});
    // The recommendation data and the strength counters are kept apart from the lists, so the
    // clear has to reset them as well.
    manager.getTuijianData().mycode = "abc";
    manager.getStrTimes().set_givenum(3);
    manager.clear_data();
    EXPECT_TRUE(manager.getFriends().empty());
    EXPECT_TRUE(manager.getCandidates().empty());
    EXPECT_TRUE(manager.getTuijianData().mycode.empty());
    EXPECT_EQ(manager.getStrTimes().givenum(), 0u);
}

// The script prints an online time and a name per friend, a line of two dashes, and then the
// expected order as positions counted from 0.
TEST(NewFriendManagerTest, FriendsAreOrderedLatestOnlineFirstThenByName) {
    const std::vector<std::string> lines = managertest::scriptLines("sort_orders.py", {"friends"});
    std::vector<msg::relation_data_cell> friends;
    size_t at = 0;
    for (; at < lines.size() && lines[at] != "--"; ++at) {
        std::istringstream fields(lines[at]);
        uint32_t online = 0;
        std::string name;
        fields >> online >> name;
        // The id is the position plus 1, so the first friend gets 1 and not 0, the id that stands
        // for nobody. State 2 makes the load file the entry under the friends.
        friends.push_back(cell(static_cast<uint32_t>(at + 1), 2, name, online));
    }
    // Stops the test if the separator or the order line is missing, because the line after the
    // separator is read below.
    ASSERT_LT(at + 1, lines.size());
    NewFriendManager manager;
    load(manager, friends);
    // Type 2 names the friends list, and the sort changes it in place.
    manager.sortListByType(2);
    std::istringstream order(lines[at + 1]);
    std::vector<uint32_t> expected;
    // Adds 1 to turn positions into the ids given above: an order of 2 0 1 would become 3, 1, 2.
    // Reading ends with the line, and a missing position shows up as a difference in length.
    for (size_t index = 0; order >> index;) expected.push_back(static_cast<uint32_t>(index + 1));
    EXPECT_EQ(ids(manager.getFriends()), expected);
}
