// The opponents of the player-versus-player modes: the match list, the heroes and line-up of
// one opponent, the camp-war lists, and how long an opponent lives when a battle uses it.
#include "manager/social/pvpusermanager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "manager/social/baseuser.h"

namespace {

// The level defaults to 1, so tests that look only at ids or line-ups can leave it out.
msg::pvp_hero_info hero(uint64_t thisid, uint32_t baseid, uint32_t level = 1) {
    msg::pvp_hero_info info;
    info.set_qwthisid(thisid);
    info.set_dwbaseid(baseid);
    info.set_level(level);
    return info;
}

// Appends one opponent to the match list message. Apart from id, name and heroes the values are
// fixed, and the duplicate-id test reads some of them back: gold 5000, rank 7, 2 battles today.
// Change them here and there together.
void addMatchUser(msg::pack_pvp_match_user& list, uint32_t charid, const char* name,
                  std::vector<msg::pvp_hero_info> heroes) {
    msg::pvp_match_user* user = list.add_user_list();
    user->set_charid(charid);
    user->set_playername(name);
    user->set_level(20);
    user->set_gold_num(5000);
    user->set_yestoday_rank(7);
    user->set_today_pvp_time(2);
    user->set_robotid(0);
    for (const auto& h : heroes) *user->add_battle_card() = h;
}

}  // namespace

// Heroes are keyed by their own id, not by base id: the second hero 9 replaces the first, so the
// level reads 30 and the bag still holds one entry.
TEST(BaseUserTest, AHeroSentTwiceIsStoredOnceWithTheLaterValues) {
    BaseUser user;
    user.add_card(hero(9, 100, 1), 0);
    user.add_card(hero(9, 100, 30), 0);
    ASSERT_EQ(user.bagcards().size(), 1u);
    EXPECT_EQ(user.get_card(9).level(), 30u);
}

TEST(BaseUserTest, TheLineUpSkipsZeroAndUnknownIdsInOrder) {
    BaseUser user;
    user.add_card(hero(1, 11));
    user.add_card(hero(2, 12));
    user.add_card(hero(3, 13));
    // Id 0 and id 77 have no hero in the bag, so the data list passes over them. Base ids 13 and
    // 11 follow from ids 3 and 1, which is the order of the line-up and not of the bag.
    user.set_battlecards({3, 0, 77, 1});
    std::vector<uint32_t> bases;
    for (const msg::pvp_hero_info* h : user.getBattleCardsData()) bases.push_back(h->dwbaseid());
    EXPECT_EQ(bases, (std::vector<uint32_t>{13, 11}));
    // Membership is asked of the stored line-up ids, not of the bag: 77 counts although no such
    // hero exists, and hero 2 does not although it is in the bag.
    EXPECT_TRUE(user.is_battlecard(77));
    EXPECT_FALSE(user.is_battlecard(2));
}

// The two lookups answer a miss differently: get_cardData gives null, which a caller must check,
// while get_card gives a record whose id is 0.
TEST(BaseUserTest, AnUnknownHeroReadsAsTheEmptyRecordNeverNone) {
    BaseUser user;
    user.add_card(hero(5, 50));
    EXPECT_EQ(user.get_cardData(6), nullptr);
    EXPECT_EQ(user.get_card(6).qwthisid(), 0u);
    // Id 6 is not in the bag; naming it must not keep hero 5 from being removed.
    user.remove_card(std::vector<uint64_t>{5, 6}, 0);
    EXPECT_TRUE(user.bagcards().empty());
}

TEST(PVPUserManagerTest, AMatchListNamingOneIdTwiceKeepsOneUserAndListsTheIdTwice) {
    PVPUserManager manager;
    msg::pack_pvp_match_user list;
    addMatchUser(list, 42, "first", {hero(1, 10)});
    addMatchUser(list, 43, "other", {hero(2, 20)});
    addMatchUser(list, 42, "second", {hero(3, 30), hero(4, 40)});
    manager.setPvpMatchUsers(list);

    // The id list copies the entries of the message one for one, while the users are kept one per
    // id, so it can be longer than the number of users.
    EXPECT_EQ(manager.get_lueduoUserVec(), (std::vector<uint32_t>{42, 43, 42}));
    BaseUser* user = manager.getUser(42);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->name, "second");
    EXPECT_EQ(user->gold, 5000);
    EXPECT_EQ(user->rank, 7u);
    EXPECT_EQ(user->pvpTimes, 2u);
    // The reused user keeps the heroes of both fillings; its line-up is the later one.
    EXPECT_EQ(user->bagcards().size(), 3u);
    EXPECT_EQ(user->battlecards(), (std::vector<uint64_t>{3, 4}));
}

TEST(PVPUserManagerTest, ANewMatchListDropsEveryEarlierOpponent) {
    PVPUserManager manager;
    msg::pack_pvp_match_user first;
    addMatchUser(first, 1, "a", {});
    manager.setPvpMatchUsers(first);
    msg::pack_pvp_match_user second;
    addMatchUser(second, 2, "b", {});
    manager.setPvpMatchUsers(second);
    EXPECT_EQ(manager.getUser(1), nullptr);
    EXPECT_NE(manager.getUser(2), nullptr);
    EXPECT_EQ(manager.get_lueduoUserVec(), std::vector<uint32_t>{2});
    // A null user is refused with false. The cast makes the argument a plain BaseUser pointer.
    EXPECT_FALSE(manager.addUser(static_cast<BaseUser*>(nullptr)));
}

TEST(PVPUserManagerTest, TheCampWarReplyLeavesOutUsersOfOtherCamps) {
    PVPUserManager manager;
    msg::camp_info_user_list users;
    // Camp 1 comes twice and camp 2 once, so the lists must end with two users and one; camps 0
    // and 3 belong in neither. Both camp 1 users carry charid 101, so the lists do not merge equal
    // ids.
    for (uint32_t camp : {1u, 0u, 2u, 3u, 1u}) {
        msg::camp_info_user* user = users.add_user_list();
        user->set_campid(camp);
        user->set_charid(100 + camp);
    }
    *manager.getOrinInfoList().add_user_list() = users.user_list(0);  // an earlier reply
    // The entry put in beforehand would make three in the first list, so the count of two shows
    // that a reply replaces the earlier one.
    manager.setWarCampInfo(users, 11, 22, 3);
    EXPECT_EQ(manager.getOrinInfoList().user_list_size(), 2);
    EXPECT_EQ(manager.getTelmuInfoList().user_list_size(), 1);
    EXPECT_EQ(manager.getAllianceScore(), (std::vector<uint64_t>{11, 22}));
    EXPECT_EQ(manager.warCampCount, 3u);
}

// The fault this pins: a new match list arriving during a fight must not free the opponent
// the running battle reads.
TEST(PVPUserManagerTest, AnOpponentInARunningBattleOutlivesANewMatchList) {
    PVPUserManager manager;
    msg::pack_pvp_match_user list;
    addMatchUser(list, 42, "rival", {hero(1, 10)});
    manager.setPvpMatchUsers(list);

    BaseUserPtr opponent = manager.getSharedUser(42);
    // The weak pointer sees whether the opponent still lives without keeping it alive.
    std::weak_ptr<BaseUser> watch = opponent;
    // Moving hands over the test's own share. A copy left here would keep the opponent alive past
    // onBattleEnd and fail the last checks.
    manager.holdBattleUser(std::move(opponent));

    manager.setPvpMatchUsers(msg::pack_pvp_match_user());  // arrives mid-battle
    EXPECT_EQ(manager.getUser(42), nullptr);
    ASSERT_FALSE(watch.expired());
    // The heroes are read through the held user after the list is gone, as a running battle would
    // do.
    EXPECT_EQ(manager.getBattleUser()->getBattleCardsData().size(), 1u);

    manager.onBattleEnd();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(manager.getBattleUser(), nullptr);
}

// This opponent is not added to the manager's users, so the battle hold is its sole owner once the
// pointer has been moved.
TEST(PVPUserManagerTest, AnArenaOpponentNotStoredIsFreedWhenItsBattleEnds) {
    PVPUserManager manager;
    auto arena = std::make_shared<BaseUser>();
    arena->charId = 9;
    std::weak_ptr<BaseUser> watch = arena;
    manager.holdBattleUser(std::move(arena));
    EXPECT_FALSE(watch.expired());
    manager.onBattleEnd();
    EXPECT_TRUE(watch.expired());
}
