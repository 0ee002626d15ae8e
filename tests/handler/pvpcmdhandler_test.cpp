// The player-versus-player replies through the connection: command bytes and messages in, the
// opponent and arena stores, the camp and the screen and battle calls out. Expected values
// are those of the reply layouts and effects the handler is written from.
#include "handler/pvpcmdhandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "featureworld.h"
#include "manager/player/maincharacter.h"
#include "manager/social/athleticsmanager.h"
#include "manager/social/pvpusermanager.h"
#include "proto/message.pb.h"

using featuretest::bodyOf;
using featuretest::CommandCase;
using featuretest::FeatureWorld;
using featuretest::Log;
using featuretest::withBody;
using testsupport::CmdBytes;

namespace {

// Each byte has the varint continuation bit set, so the input ends before the first field tag does
// and a protobuf parse has to fail.
const std::vector<uint8_t> kNotProtobuf = {0xFF, 0xFF, 0xFF};

// The stores are singletons, so a case's setup and its check work on the same object as the
// handler. They return references to keep the table entries short.
PVPUserManager& pvp() {
    return *PVPUserManager::getInstance();
}
AthleticsManager& arena() {
    return *AthleticsManager::getInstance();
}

// Derives the base id from the last three digits of the hero id, so 1002 gets base id 2 and 71
// keeps 71. Heroes with different ids in one list therefore also differ in their base id here.
void addHero(google::protobuf::RepeatedPtrField<msg::pvp_hero_info>* heroes, uint64_t id) {
    msg::pvp_hero_info* hero = heroes->Add();
    hero->set_qwthisid(id);
    hero->set_dwbaseid(uint32_t(id % 1000));
    hero->set_level(5);
}

// A stored opponent with today's PvP count.
void storeOpponent(uint32_t id, uint32_t pvpTimes) {
    // Only the id and today's count are filled in. These are what the begin-fight cases turn on:
    // with a count of 2 the battle starts, with 3 it is refused with reminder 100.
    auto user = std::make_shared<BaseUser>();
    user->charId = id;
    user->pvpTimes = pvpTimes;
    pvp().addUser(user);
}

// The first opponent is filled in to check field copying. Its hero ids are added in descending
// order, so a store that sorted them would fail the check. The second has nothing but an id, which
// shows that an entry with its other fields unset is still accepted.
msg::pack_pvp_match_user matchList() {
    msg::pack_pvp_match_user list;
    msg::pvp_match_user* first = list.add_user_list();
    first->set_charid(7);
    first->set_playername("seven");
    first->set_level(30);
    first->set_gold_num(900);
    first->set_today_pvp_time(1);
    addHero(first->mutable_battle_card(), 1002);
    addHero(first->mutable_battle_card(), 1001);
    list.add_user_list()->set_charid(8);
    return list;
}

// Character ids count up from 1 in the order of the camps given. campUsers({1, 2, 3, 1}) makes
// users 1 to 4, with users 1 and 4 in camp 1.
msg::camp_info_user_list campUsers(std::initializer_list<uint32_t> camps) {
    msg::camp_info_user_list users;
    uint32_t id = 1;
    for (uint32_t camp : camps) {
        msg::camp_info_user* user = users.add_user_list();
        user->set_charid(id++);
        user->set_campid(camp);
    }
    return users;
}

// User i gets character id 41 + i and one hero with id 500 + i, so a check can tell from either
// number which user was picked. With 0 users the message is empty and its body has no bytes.
msg::camp_match_user_list campMatch(int users) {
    msg::camp_match_user_list list;
    for (int i = 0; i < users; ++i) {
        msg::camp_match_user* user = list.add_user_list();
        user->set_charid(uint32_t(41 + i));
        user->set_playername("camp" + std::to_string(i));
        msg::camp_match_hero* hero = user->add_hero_list();
        hero->set_qwthisid(uint64_t(500 + i));
        hero->set_dwbaseid(12);
        hero->set_attack(77);
    }
    return list;
}

// Ranks run from 1 to n. The checks look only at the number of entries, so no other field is set.
msg::CompeterPlayerInfo competers(int n) {
    msg::CompeterPlayerInfo list;
    for (int i = 0; i < n; ++i) list.add_competerinfos()->set_rank(uint32_t(i + 1));
    return list;
}

// Builds an arena reply: the kind as 16 bits at offset 6, then own rank 15, battles left 4 and
// bought today 2 as 32-bit values at 8, 12 and 16, and the protobuf body from 20 on. The three
// numbers differ, so a mix-up of the counters would show.
CmdBytes totalCompete(uint16_t kind, const std::vector<uint8_t>& body) {
    return withBody(CmdBytes(10162).u16(6, kind).u32(8, 15).u32(12, 4).u32(16, 2), 20, body);
}

// An entry gives the test name, the setup, the command bytes, the result the handler must return,
// the exact screen and battle calls in order, and a check of the stores. A nullptr stands where
// there is no setup or no check. Refused commands expect false together with an unchanged store or
// no battle call, so a handler must validate its input before it changes anything. Names have to
// be unique, because they become test names.
const CommandCase kCases[] = {
    // --- PvP
    {"MatchListReplacesTheOpponents",
     [](FeatureWorld&) { storeOpponent(99, 0); },
     withBody(CmdBytes(10113, 18), 18, bodyOf(matchList())),
     true,
     {},
     [](FeatureWorld&) {
         // Opponent 99 was stored by the setup, so its absence shows that the list replaces the
         // store and is not added to it. The empty list clears the store in the same way, while a
         // length running past the end leaves 99 in place.
         EXPECT_EQ(pvp().getUser(99), nullptr);
         // ASSERT leaves the check here if the user is missing, since the next lines dereference
         // the pointer.
         ASSERT_NE(pvp().getUser(7), nullptr);
         EXPECT_EQ(pvp().getUser(7)->name, "seven");
         EXPECT_EQ(pvp().getUser(7)->gold, 900);
         // The card order of the message must be kept: 1002 stays ahead of 1001.
         EXPECT_EQ(pvp().getUser(7)->battlecards(), (std::vector<uint64_t>{1002, 1001}));
         EXPECT_NE(pvp().getUser(8), nullptr);
     }},
    {"EmptyMatchListLeavesNoOpponent",
     [](FeatureWorld&) { storeOpponent(99, 0); },
     withBody(CmdBytes(10113, 18), 18, {}),
     true,
     {},
     [](FeatureWorld&) { EXPECT_TRUE(pvp().get_lueduoUserVec().empty()); }},
    {"MatchListLengthPastTheEnd",
     [](FeatureWorld&) { storeOpponent(99, 0); },
     CmdBytes(10113).u32(18, 40).u8(22, 0x08),
     false,
     {},
     [](FeatureWorld&) { EXPECT_NE(pvp().getUser(99), nullptr); }},
    {"PvpRewardDoesNothing", nullptr, CmdBytes(10114), true, {}, nullptr},
    {"PvpInfoToTheShownScreen",
     [](FeatureWorld& w) { w.shown({"ui_pvp"}); },
     CmdBytes(10117).u32(6, 1).u32(10, 2).u32(14, 3).u32(18, 4).u32(22, 5).u32(26, 6),
     true,
     {"setUserInfoData 1 2 3 4 5 6", "updateComponent ui_pvp"},
     nullptr},
    {"PvpInfoToTheHiddenScreen",
     [](FeatureWorld& w) { w.created({"ui_pvp"}); },
     CmdBytes(10117).u32(6, 1).u32(10, 2).u32(14, 3).u32(18, 4).u32(22, 5).u32(26, 6),
     true,
     {"setUserInfoData 1 2 3 4 5 6"},
     nullptr},
    {"PvpInfoTooShort",
     [](FeatureWorld& w) { w.shown({"ui_pvp"}); },
     CmdBytes(10117, 29).u32(6, 1),
     false,
     {},
     nullptr},
    {"RankListReplacesTheRanking",
     [](FeatureWorld& w) {
         // The screen has to be shown, not just created, for the refresh call to be expected. The
         // PvP info cases draw the same line: a hidden screen receives its data but no
         // updateComponent.
         w.shown({"ui_pvp"});
         // One old ranking entry goes in first. If the handler appended the reply, the size
         // afterwards would be 3, not 2.
         pvp().addLueduoRankUser(msg::pvp_user_info());
     },
     withBody(CmdBytes(10119), 10, bodyOf([] {
                  // The lambda is called on the spot, which lets a table entry build a message
                  // that takes several statements.
                  msg::pack_pvp_rank ranking;
                  ranking.add_rank_list()->set_charid(3);
                  ranking.add_rank_list()->set_charid(4);
                  return ranking;
              }())),
     true,
     {"updateComponent ui_pvp"},
     [](FeatureWorld&) {
         ASSERT_EQ(pvp().get_lueduoRankList().size(), 2u);
         EXPECT_EQ(pvp().get_lueduoRankList()[1].charid(), 4u);
     }},
    {"RankListBodyDoesNotParse",
     [](FeatureWorld&) { pvp().addLueduoRankUser(msg::pvp_user_info()); },
     withBody(CmdBytes(10119), 10, kNotProtobuf),
     false,
     {},
     [](FeatureWorld&) { EXPECT_EQ(pvp().get_lueduoRankList().size(), 1u); }},
    {"LoginDaysDoesNothing", nullptr, CmdBytes(10013), true, {}, nullptr},
    {"LoginGiftReminder", nullptr, CmdBytes(10014), true, {"reminder 97"}, nullptr},
    {"BattleFailAdvice",
     nullptr,
     CmdBytes(10125).u8(6, 3),
     true,
     {"show ui_failhandle 101 int=3 recorded"},
     nullptr},
    {"BattleFailTooShort", nullptr, CmdBytes(10125), false, {}, nullptr},
    {"PvpBeginAtTwoFightsToday",
     [](FeatureWorld&) { storeOpponent(7, 2); },
     CmdBytes(10127).u32(6, 7),
     true,
     {"hideAllComponent", "battle 10000 type 2 vs 7"},
     [](FeatureWorld&) { EXPECT_EQ(pvp().getBattleUser(), pvp().getUser(7)); }},
    {"PvpBeginAtThreeFightsToday",
     [](FeatureWorld&) { storeOpponent(7, 3); },
     CmdBytes(10127).u32(6, 7),
     false,
     {"reminder 100"},
     nullptr},
    {"PvpBeginUnknownOpponent",
     [](FeatureWorld&) { storeOpponent(7, 0); },
     CmdBytes(10127).u32(6, 8),
     false,
     {},
     nullptr},
    {"ExchangeTimesIntoThePvpScreen",
     [](FeatureWorld& w) { w.created({"ui_pvp"}); },
     withBody(CmdBytes(10128), 6, bodyOf([] {
                  // Two entries must lead to two setExchangeTime calls in message order and then a
                  // single updateExchange. Here a created screen is enough. With no screen at all
                  // the command returns false.
                  msg::pack_pvp_exchange list;
                  auto* first = list.add_data_list();
                  first->set_baseid(5);
                  first->set_time(100);
                  auto* second = list.add_data_list();
                  second->set_baseid(6);
                  second->set_time(200);
                  return list;
              }())),
     true,
     {"setExchangeTime 5 100", "setExchangeTime 6 200", "updateExchange"},
     nullptr},
    {"ExchangeTimesWithoutThePvpScreen",
     nullptr,
     withBody(CmdBytes(10128), 6, {}),
     false,
     {},
     nullptr},
    {"ExchangeTimesBodyDoesNotParse",
     [](FeatureWorld& w) { w.created({"ui_pvp"}); },
     withBody(CmdBytes(10128), 6, kNotProtobuf),
     false,
     {},
     nullptr},
    // --- camp war
    {"CampChoiceMessageOne",
     [](FeatureWorld& w) { w.reminder(205, "full"); },
     CmdBytes(10141).u8(6, 1).u8(7, 1),
     true,
     {"show ui_messagebox 101 int=0 text=full recorded"},
     nullptr},
    {"CampChoiceMessageOther",
     [](FeatureWorld& w) { w.reminder(206, "other"); },
     CmdBytes(10141).u8(6, 1).u8(7, 2),
     true,
     {"show ui_messagebox 101 int=0 text=other recorded"},
     nullptr},
    {"CampTakenAsksForTheWarState",
     nullptr,
     CmdBytes(10141).u8(6, 0).u8(7, 2),
     true,
     {},
     [](FeatureWorld& w) {
         // Result byte 0 means the choice was taken: camp 2 from byte 7 becomes the player's camp
         // and a request for the war state goes out. Result 1 shows a message box instead, and
         // result 2 neither sends nor shows anything.
         EXPECT_EQ(MainCharacter::getInstance()->getPlayerBaseInfo().getCampID(), 2u);
         // An ASSERT, because the following lines index the first sent message.
         ASSERT_EQ(w.sent().size(), 1u);
         EXPECT_EQ(w.sent()[0].size(), 6u);
         // The command number stands in the first two bytes, low byte first: 10142 is 0x279E, so
         // the bytes are 0x9E and 0x27.
         EXPECT_EQ(w.sent()[0][0] | (w.sent()[0][1] << 8), 10142);
     }},
    {"CampChoiceOtherResult",
     nullptr,
     CmdBytes(10141).u8(6, 2).u8(7, 2),
     true,
     {},
     [](FeatureWorld& w) { EXPECT_TRUE(w.sent().empty()); }},
    {"CampWarStateOpensTheBattleScreen",
     nullptr,
     withBody(CmdBytes(10143).u8(6, 2).u32(7, 10).u32(11, 20).u32(15, 77).u32(19, 3).u32(23, 1).u32(
                  27, 1234),
              31, bodyOf(campUsers({1, 2, 3, 1}))),
     true,
     {"show ui_pvpAllianceBattle 100 int=2 u64=77 text=1234 recorded", "hide ui_pvpWhole"},
     [](FeatureWorld&) {
         // The body holds camps 1, 2, 3 and 1. Two users of camp 1 and one of camp 2 give the
         // sizes 2 and 1, and the user of camp 3 ends up in neither list.
         EXPECT_EQ(pvp().getOrinInfoList().user_list_size(), 2);
         EXPECT_EQ(pvp().getTelmuInfoList().user_list_size(), 1);
         // The scores are the values at offsets 7 and 11. The count of 3 comes from offset 19 and
         // the player's own camp from offset 23, so none of them is worked out from the user list.
         EXPECT_EQ(pvp().getAllianceScore(), (std::vector<uint64_t>{10, 20}));
         EXPECT_EQ(pvp().warCampCount, 3u);
         EXPECT_EQ(MainCharacter::getInstance()->getPlayerBaseInfo().getCampID(), 1u);
     }},
    {"CampWarStateBodyRunsPastTheEnd",
     nullptr,
     CmdBytes(10143).u8(6, 2).u32(31, 9),
     false,
     {},
     [](FeatureWorld&) { EXPECT_TRUE(pvp().getAllianceScore().empty()); }},
    {"CampWarMatchFightsTheFirstUser",
     nullptr,
     withBody(CmdBytes(10145), 6, bodyOf(campMatch(2))),
     true,
     {"hideAllComponent", "battle 10000 type 7 vs 41"},
     [](FeatureWorld& w) {
         // The opponent is handed straight to the battle. Of the two users sent, the first one,
         // 41, is taken, and its hero 500 must carry the attack value 77 from the message.
         ASSERT_NE(w.screens.opponent, nullptr);
         EXPECT_EQ(w.screens.opponent->battlecards(), std::vector<uint64_t>{500});
         ASSERT_NE(w.screens.opponent->get_cardData(500), nullptr);
         EXPECT_EQ(w.screens.opponent->get_cardData(500)->attack(), 77u);
         // A camp war opponent must not enter the PvP opponent store, where it would mix with the
         // match list.
         EXPECT_EQ(pvp().getUser(41), nullptr);
     }},
    {"CampWarMatchEmpty",
     nullptr,
     withBody(CmdBytes(10145), 6, bodyOf(campMatch(0))),
     false,
     {"reminder 98"},
     nullptr},
    {"CampWarMatchWhileABattleRuns",
     [](FeatureWorld& w) { w.screens.battleAllowed = false; },
     withBody(CmdBytes(10145), 6, bodyOf(campMatch(1))),
     false,
     {"reminder 15"},
     nullptr},
    {"CampMembers",
     nullptr,
     withBody(CmdBytes(10148).u32(6, 9), 10, bodyOf(campUsers({1, 2}))),
     true,
     {"updateComponent ui_pvpAllianceCheck"},
     [](FeatureWorld&) {
         // The list has 2 users while the value at offset 6 is 9, so the two are stored
         // independently. When the body does not parse, the value stays 0 as well.
         EXPECT_EQ(pvp().getCampInfoList().user_list_size(), 2);
         EXPECT_EQ(pvp().warCampUserValue, 9u);
     }},
    {"CampMembersBodyDoesNotParse",
     nullptr,
     withBody(CmdBytes(10148).u32(6, 9), 10, kNotProtobuf),
     false,
     {},
     [](FeatureWorld&) { EXPECT_EQ(pvp().warCampUserValue, 0u); }},
    // --- arena
    {"ArenaOpponentList",
     [](FeatureWorld& w) { w.shown({"ui_athletics"}); },
     totalCompete(2, bodyOf(competers(3))),
     true,
     {"updateComponent ui_athletics"},
     [](FeatureWorld&) {
         // The three numbers are stored for kinds 2 and 4 alike, but the kind picks the list: 2
         // fills the opponents, 3 the ranking. A body that does not parse must leave the numbers
         // untouched too, as the kind 1 case checks.
         EXPECT_EQ(arena().counters[PvpCmdHandler::kArenaOwnRank], 15u);
         EXPECT_EQ(arena().counters[PvpCmdHandler::kArenaBattlesLeft], 4u);
         EXPECT_EQ(arena().counters[PvpCmdHandler::kArenaBoughtToday], 2u);
         EXPECT_EQ(arena().getAthleticPlayerInfoList().competerinfos_size(), 3);
         // The ranking stays empty, which proves that the kind 2 list went to one store only.
         EXPECT_EQ(arena().getRankPlayerInfoList().competerinfos_size(), 0);
     }},
    {"ArenaRanking",
     nullptr,
     totalCompete(3, bodyOf(competers(2))),
     true,
     {},
     [](FeatureWorld&) { EXPECT_EQ(arena().getRankPlayerInfoList().competerinfos_size(), 2); }},
    {"ArenaKindFourStoresTheNumbersOnly",
     [](FeatureWorld& w) { w.shown({"ui_athletics"}); },
     CmdBytes(10162, 24).u16(6, 4).u32(8, 15).u32(12, 4).u32(16, 2),
     true,
     {"updateComponent ui_athletics"},
     [](FeatureWorld&) {
         // Kind 4 has no list to store. The command is 24 bytes long with nothing set from offset
         // 20 on, and the screen is still refreshed.
         EXPECT_EQ(arena().counters[PvpCmdHandler::kArenaOwnRank], 15u);
         EXPECT_EQ(arena().getAthleticPlayerInfoList().competerinfos_size(), 0);
     }},
    {"ArenaListBodyDoesNotParse",
     nullptr,
     totalCompete(1, kNotProtobuf),
     false,
     {},
     [](FeatureWorld&) { EXPECT_EQ(arena().counters[PvpCmdHandler::kArenaOwnRank], 0u); }},
    {"ArenaChallengeStartsTheBattle",
     nullptr,
     withBody(CmdBytes(10164).u8(6, 1), 7, bodyOf([] {
                  // Byte 6 is 1 here, so the challenge is accepted and the body becomes the
                  // opponent of a type 9 battle.
                  msg::CompeterHeroInfo opponent;
                  opponent.set_charid(66);
                  addHero(opponent.mutable_heroinfos(), 3);
                  return opponent;
              }())),
     true,
     {"hideAllComponent", "battle 10000 type 9 vs 66"},
     nullptr},
    {"ArenaChallengeRefusedStartsNoBattle",
     nullptr,
     withBody(CmdBytes(10164).u8(6, 0), 7, bodyOf([] {
                  // With byte 6 at 0 the body is well formed and holds a hero, yet nothing of it
                  // may be stored. The command itself still counts as handled, hence the result
                  // true with reminder 99.
                  msg::CompeterHeroInfo opponent;
                  addHero(opponent.mutable_heroinfos(), 3);
                  return opponent;
              }())),
     true,
     {"reminder 99"},
     [](FeatureWorld&) { EXPECT_EQ(arena().getPalerHeroInfoList().heroinfos_size(), 0); }},
    {"ArenaChallengeBodyPastTheEnd",
     nullptr,
     CmdBytes(10164).u8(6, 1).u32(7, 30),
     false,
     {},
     nullptr},
    {"ArenaExchange",
     [](FeatureWorld& w) { w.shown({"ui_athletics"}); },
     CmdBytes(10166).u32(6, 0x04030201).u32(10, 0x08070605).u8(14, 9).u32(15, 321),
     true,
     {"updateComponent ui_athletics"},
     [](FeatureWorld&) {
         // The exchange record keeps the command's bytes at their original offsets, including the
         // command number at the front.
         const auto& record = arena().getExchangeInfo();
         EXPECT_EQ(record[0] | (record[1] << 8), 10166);
         // The 32-bit values are written low byte first, so 0x04030201 at offset 6 becomes 1, 2,
         // 3, 4 and offset 10 goes on with 5 to 8. Byte 14 is 9. Each byte thus equals its offset
         // less 5, and a shift by even one place fails.
         for (int at = 6; at <= 14; ++at) EXPECT_EQ(record[size_t(at)], at - 5) << at;
         // The points are the 32-bit value at offset 15, which ends at byte 19. That is why the
         // 18-byte command in the next case is refused and leaves the record at zero.
         EXPECT_EQ(arena().counters[PvpCmdHandler::kArenaPoints], 321u);
     }},
    {"ArenaExchangeTooShort",
     nullptr,
     CmdBytes(10166, 18).u8(14, 9),
     false,
     {},
     [](FeatureWorld&) { EXPECT_EQ(arena().getExchangeInfo()[14], 0); }},
};

// GoogleTest ties a table to its fixture class, so this empty subclass gives the PvP table a suite
// of its own while the running and comparing stays in CommandTable.
class PvpCommands : public featuretest::CommandTable {};

TEST_P(PvpCommands, AppliesTheReply) {
    run();
}

// The case name replaces the running index in the test name, so a single case can be picked with a
// filter. GoogleTest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Table, PvpCommands, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- revenge

msg::FuchouHeroInfo revenge(uint32_t type) {
    // The id is wider than 32 bits on purpose: the low half of 0x500000021 is 0x21, or 33, the
    // number expected in the battle calls and in the store.
    msg::FuchouHeroInfo message;
    message.set_type(type);
    message.set_charid(0x500000021ull);
    message.set_name("avenger");
    message.set_level(12);
    message.set_money(300);
    message.set_myrank(40);
    message.set_hisrank(35);
    addHero(message.mutable_heroinfos(), 71);
    addHero(message.mutable_heroinfos(), 72);
    return message;
}

using Revenge = FeatureWorld;

// Even an unknown type hides the components and stores the opponent and ranks; it only starts no
// battle.
TEST_F(Revenge, TypeZeroIsAPvpBattleTypeOneAnArenaBattleOtherTypesNone) {
    const struct {
        uint32_t type;
        Log calls;
    } cases[] = {
        {0, {"hideAllComponent", "battle 10000 type 2 vs 33"}},
        {1, {"hideAllComponent", "battle 10000 type 9 vs 33"}},
        {2, {"hideAllComponent"}},
    };
    for (const auto& c : cases) {
        // Opponent 7 is stored again in every round, so each type has to show that it clears the
        // store.
        storeOpponent(7, 0);
        // Takes out what was recorded so far, so that the comparison below covers this message
        // alone.
        screens.take();
        EXPECT_EQ(receive(revenge(c.type)), 1);
        EXPECT_EQ(screens.take(), c.calls) << c.type;
        // The revenge opponent, by the low 32 bits of its id, is the only one stored.
        EXPECT_EQ(pvp().get_lueduoUserVec(), std::vector<uint32_t>{0x21}) << c.type;
        BaseUser* user = pvp().getUser(0x21);
        ASSERT_NE(user, nullptr);
        EXPECT_EQ(user->name, "avenger");
        EXPECT_EQ(user->gold, 300);
        EXPECT_EQ(user->battlecards(), (std::vector<uint64_t>{71, 72}));
        // Both ranks come from the message, own rank 40 and opponent rank 35, and are kept
        // whatever the type is.
        EXPECT_EQ(arena().counters[PvpCmdHandler::kArenaOwnRank], 40u);
        EXPECT_EQ(arena().counters[PvpCmdHandler::kArenaOpponentRank], 35u);
    }
}

TEST_F(Revenge, ABodyThatDoesNotParseReachesNoHandler) {
    storeOpponent(7, 0);
    screens.take();
    // The type name is valid and only the content is broken, so the failure comes from parsing. A
    // handled revenge message would have removed opponent 7, so finding it afterwards shows that
    // no handler ran.
    receive(featuretest::carrierOf("msg.FuchouHeroInfo", kNotProtobuf));
    EXPECT_EQ(screens.take(), Log{});
    EXPECT_NE(pvp().getUser(7), nullptr);
}

}  // namespace
