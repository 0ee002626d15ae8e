// The guild replies through the connection: corps messages in their carrier, ArmyManager and
// RewardManager state, follow-up requests, toasts and screen calls out. Expected values are
// those of the guild reply effects and texts the handler is written from.
#include "handler/socialcmdhandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/configrecords.h"
#include "featureworld.h"
#include "manager/features/rewardmanager.h"
#include "manager/player/maincharacter.h"
#include "manager/social/armymanager.h"
#include "proto/corps.pb.h"

using featuretest::carried;
using featuretest::CommandCase;
using featuretest::FeatureWorld;
using featuretest::Log;

namespace {

// Asks for the instance at each call instead of keeping a reference, because the lambdas of kCases
// are created long before the test that runs them has its managers.
ArmyManager& army() {
    return *ArmyManager::getInstance();
}

// Fits in 32 bits, so the charid of a guild message, which the cases fill through a uint32_t cast,
// can equal the full player id.
constexpr uint64_t kPlayer = 77;
constexpr uint64_t kGuild = 55;

// The player (id 77) in guild 55.
void inGuild(FeatureWorld&) {
    // The unused FeatureWorld parameter gives this function the shape of a case's setup step, so
    // rows can name it directly.
    MainCharacter::getInstance()->getPlayerBaseInfo().charid = kPlayer;
    army().set_armyID(kGuild);
}

// The type names of the carriers sent, in order.
std::vector<std::string> sentTypes(FeatureWorld& w) {
    std::vector<std::string> names;
    // A carrier holds its type name from byte 6. Building the string from a char pointer stops at
    // the first zero, so the rest of the name field is left out.
    for (const auto& cmd : w.sent())
        names.emplace_back(reinterpret_cast<const char*>(cmd.data() + 6));
    return names;
}

// The body of the n-th carrier sent, parsed as M.
template <class M>
M sentBody(FeatureWorld& w, size_t n) {
    // The message body starts at byte 43 of the carrier. EXPECT is used because ASSERT cannot
    // return from a function with a result: after a failed parse the test goes on with whatever M
    // holds. Cases that read a body check sentTypes with ASSERT_EQ first, so command n is known to
    // exist.
    M message;
    const auto& cmd = w.sent().at(n);
    EXPECT_TRUE(message.ParseFromArray(cmd.data() + 43, int(cmd.size() - 43)));
    return message;
}

// Builds a guild list from (id, join status) rows. `count` is the message's own field and is not
// derived from the rows: it stays 0 unless the caller passes it, as the join status cases do.
corps::RetCorpsList guildList(std::initializer_list<std::pair<uint64_t, corps::JoinType>> rows,
                              uint32_t count = 0) {
    corps::RetCorpsList list;
    for (const auto& [id, status] : rows) {
        corps::CorpsInfo* info = list.add_list();
        info->set_id(id);
        info->set_join_status(status);
    }
    list.set_count(count);
    return list;
}

// M can be any message with these four fields. The finish time is fixed at 9000, the value the
// speedup cases look for in whichever house record was changed.
template <class M>
testsupport::CmdBytes speedup(uint32_t result, uint32_t charid, uint32_t type) {
    M message;
    message.set_result(result);
    message.set_charid(charid);
    message.set_type(type);
    message.set_finish_time(9000);
    return carried(message);
}

// Mind the order, type before result: opMember(2, 0) is operation 2 with result 0, which the table
// expects as "appoint failed".
corps::RetOpMember opMember(uint32_t type, uint32_t result) {
    corps::RetOpMember message;
    message.set_op_type(type);
    message.set_op_result(result);
    return message;
}

// The four operation names and their two result texts.
void opTexts(FeatureWorld& w) {
    inGuild(w);
    // The toast is an operation name followed by a result text. Type 1 with result 1 joins 197 and
    // 201 into "quit done"; the blank between the words comes from the result text.
    w.reminder(197, "quit");
    w.reminder(198, "appoint");
    w.reminder(201, " done");
    w.reminder(202, " failed");
}

// For replies whose result decides the outcome. Which value means success differs by message: 0
// for RetChooseHouse, 1 for RetHouseUpgrade, and for RetBankDraw the result is the amount drawn.
template <class M>
M withResult(uint32_t result) {
    M message;
    message.set_result(result);
    return message;
}

// Each row holds a name, an optional setup, the command, the screen calls expected in order and an
// optional check of the state left behind. The rows are built at program start, before any fixture
// exists: commands may use constants only, and whatever touches managers or screens belongs in the
// lambdas. Names become test names, so they must be unique and made of letters, digits and
// underscores.
const CommandCase kCases[] = {
    // --- the guild list, joining and creating
    {"OneJoinedGuildIsTheOwnGuild",
     [](FeatureWorld& w) {
         // Both screens are marked shown because each refresh in the expected log depends on its
         // own screen.
         w.shown({"ui_gang_home", "ui_army_entrance"});
     },
     carried(guildList({{kGuild, corps::Join_IN}})),
     true,
     {"updateComponent ui_gang_home", "updateComponent ui_army_entrance"},
     [](FeatureWorld&) {
         // A single row with Join_IN sets the player's guild id and is not kept as a list to
         // choose from, hence the empty list below.
         EXPECT_EQ(army().get_armyID(), kGuild);
         EXPECT_EQ(army().getArmyInfoList().list_size(), 0);
     }},
    {"OneGuildBeingJoinedIsAGuildList",
     [](FeatureWorld& w) { w.shown({"ui_scoialwhole"}); },
     carried(guildList({{kGuild, corps::Join_ING}})),
     true,
     {"show ui_gang_join 0 recorded"},
     [](FeatureWorld&) {
         // The same single row with Join_ING takes the other path: it is stored as a list, and the
         // player's own guild record stays without an id.
         EXPECT_EQ(army().getArmyInfoList().list_size(), 1);
         EXPECT_EQ(army().getArmyInfo().id(), 0u);
     }},
    {"EmptyListOnPageTwoStepsBack",
     [](FeatureWorld& w) {
         w.created({"ui_gang_join"});
         // The index counts from 0, so 1 is page two. An empty answer there moves the index back,
         // and the button is switched off because the step leads to the first page.
         w.screens.pageIndex = 1;
     },
     carried(guildList({})),
     true,
     {"subIndex", "setPageBtnState off", "updateComponent ui_gang_join"},
     nullptr},
    {"ListOnPageThreeKeepsThePreviousButton",
     [](FeatureWorld& w) {
         w.created({"ui_gang_join"});
         // Page three with rows in the answer: the index is not stepped back, so no "subIndex"
         // line is expected, and the button stays on.
         w.screens.pageIndex = 2;
     },
     carried(guildList({{1, corps::Join_NONE}, {2, corps::Join_NONE}})),
     true,
     {"setPageBtnState on", "updateComponent ui_gang_join"},
     nullptr},
    {"JoinStatusOfTheStoredGuild",
     [](FeatureWorld&) {
         army().setArmyInfoList(guildList({{5, corps::Join_NONE}, {6, corps::Join_NONE}}, 2));
     },
     carried([] {
         // The message is built by a lambda called on the spot, since filling a protobuf takes
         // several statements and a row is a single initializer.
         corps::RetJoinCorps join;
         join.set_id(6);
         join.set_join_status(corps::Join_ING);
         return join;
     }()),
     true,
     {"updateComponent ui_gang_join"},
     [](FeatureWorld&) {
         // Two guilds are stored so the check can tell a change of guild 6 alone from a change of
         // the whole list.
         EXPECT_EQ(army().getArmyInfoList().list(0).join_status(), corps::Join_NONE);
         EXPECT_EQ(army().getArmyInfoList().list(1).join_status(), corps::Join_ING);
     }},
    {"JoinStatusOfAnUnknownGuild",
     [](FeatureWorld&) {
         army().setArmyInfoList(guildList({{5, corps::Join_NONE}}, 1));
     },
     carried([] {
         // Guild 9 is not in the stored list, which holds guild 5. No row may change, yet the join
         // screen is still refreshed.
         corps::RetJoinCorps join;
         join.set_id(9);
         join.set_join_status(corps::Join_ING);
         return join;
     }()),
     true,
     {"updateComponent ui_gang_join"},
     [](FeatureWorld&) {
         EXPECT_EQ(army().getArmyInfoList().list(0).join_status(), corps::Join_NONE);
     }},
    {"CreateRepeated",
     nullptr,
     carried([] {
         corps::RetCreateCorps create;
         create.set_status(corps::CREATE_REPEAT);
         return create;
     }()),
     true,
     {"reminder 112"},
     [](FeatureWorld&) { EXPECT_EQ(army().getArmyInfo().id(), 0u); }},
    {"CreatedOpensTheHomeUnrecorded",
     nullptr,
     carried([] {
         // The status is left at its default, which counts as created. The new guild's id 8 must
         // become the player's guild id, and the home opens without "recorded" in its line.
         corps::RetCreateCorps create;
         create.mutable_info()->set_id(8);
         return create;
     }()),
     true,
     {"show ui_gang_home 0", "hide ui_gang_join"},
     [](FeatureWorld&) { EXPECT_EQ(army().get_armyID(), 8u); }},
    // --- members and houses
    {"MembersRefreshTheShownHome",
     [](FeatureWorld& w) { w.shown({"ui_gang_home"}); },
     carried([] {
         corps::RetCorpsMembers members;
         members.add_list()->set_charid(3);
         return members;
     }()),
     true,
     {"updateComponent ui_gang_home"},
     [](FeatureWorld&) { EXPECT_EQ(army().getMemberHouseList().list_size(), 1); }},
    {"OwnMemberDetailIsTheOwnHouse",
     [](FeatureWorld& w) {
         inGuild(w);
         // With this set, the answer opens the information screen. The next detail case leaves it
         // unset and expects no screen call.
         army().houseDetailRequested = true;
         // A leftover value that the reply does not carry: it would survive if the detail were
         // merged into the old record.
         army().getMyHouseInfo().set_today_luck(5);
     },
     carried([] {
         corps::RetCorpsMemberDetail detail;
         detail.mutable_detail()->set_charid(uint32_t(kPlayer));
         detail.mutable_detail()->set_house_level(4);
         return detail;
     }()),
     true,
     {"show ui_gang_information 0 recorded"},
     [](FeatureWorld&) {
         EXPECT_EQ(army().getMyHouseInfo().house_level(), 4u);
         // The record was cleared before the detail was copied in.
         EXPECT_FALSE(army().getMyHouseInfo().has_today_luck());
         EXPECT_EQ(army().getOherHouseInfo().house_level(), 0u);
     }},
    {"MemberDetailOfAPlayerWithAHighWordIsTheViewedHouse",
     [](FeatureWorld&) {
         // The player id becomes 0x10000004D while the reply carries the 32-bit 77. Comparing only
         // the low 32 bits would take this for the player's own house; the full comparison puts it
         // into the viewed one.
         MainCharacter::getInstance()->getPlayerBaseInfo().charid = 0x100000000ull | kPlayer;
     },
     carried([] {
         corps::RetCorpsMemberDetail detail;
         detail.mutable_detail()->set_charid(uint32_t(kPlayer));
         detail.mutable_detail()->set_house_level(4);
         return detail;
     }()),
     true,
     {},
     [](FeatureWorld&) {
         EXPECT_EQ(army().getOherHouseInfo().house_level(), 4u);
         EXPECT_EQ(army().getMyHouseInfo().house_level(), 0u);
     }},
    {"ChooseHouseAsksForTheMembers",
     inGuild,
     carried(withResult<corps::RetChooseHouse>(0)),
     true,
     {"updateComponent ui_gang_home", "reminder 113"},
     [](FeatureWorld& w) {
         // ASSERT_EQ ends the check here if no request went out, before sentBody reads command 0.
         ASSERT_EQ(sentTypes(w), std::vector<std::string>{"corps.ReqCorpsMembers"});
         EXPECT_EQ(sentBody<corps::ReqCorpsMembers>(w, 0).id(), kGuild);
     }},
    {"ChooseHouseRefused",
     inGuild,
     carried(withResult<corps::RetChooseHouse>(1)),
     true,
     {},
     [](FeatureWorld& w) {
         // The member list is asked for even when the choice is refused; what the refusal drops is
         // the home refresh and reminder 113.
         EXPECT_EQ(sentTypes(w), std::vector<std::string>{"corps.ReqCorpsMembers"});
     }},
    {"HouseUpgradeAsksForTheOwnHouse",
     [](FeatureWorld& w) {
         inGuild(w);
         w.reminder(194, "house to level %u");
         // The level in the toast comes from this stored choice, not from the reply, which carries
         // a result and no level: 3 turns "house to level %u" into "house to level 3".
         army().chosenUpgradeValue = 3;
     },
     carried(withResult<corps::RetHouseUpgrade>(1)),
     true,
     {"toast house to level 3"},
     [](FeatureWorld& w) {
         ASSERT_EQ(sentTypes(w), std::vector<std::string>{"corps.ReqCorpsMemberDetail"});
         const auto request = sentBody<corps::ReqCorpsMemberDetail>(w, 0);
         EXPECT_EQ(request.id(), kGuild);
         // The player id is cut to 32 bits for the request, as its charid field is narrower than
         // the id the game keeps.
         EXPECT_EQ(request.charid(), uint32_t(kPlayer));
     }},
    {"HouseUpgradeFailed",
     inGuild,
     carried(withResult<corps::RetHouseUpgrade>(0)),
     true,
     {"reminder 114"},
     [](FeatureWorld& w) { EXPECT_TRUE(w.sent().empty()); }},
    {"OwnSpeedupWithItsTribute",
     [](FeatureWorld& w) {
         inGuild(w);
         // Both counters start at 2, so the check shows which of them the speedup used: for the
         // player's own house this one drops to 1 and the help counter stays at 2.
         army().getMyHouseInfo().set_remian_speedpup_count(2);
         army().getOherHouseInfo().set_remian_help_speedpup_count(2);
         // The entry is keyed by the speedup type written as text, so type 2 of the reply finds
         // "2". The tribute is text as well, which is why reminder 195 formats it with %s.
         config::corps().upgrade[Qar::VarType("2")].addtribute = Qar::VarType("50");
         w.reminder(195, "tribute +%s");
     },
     speedup<corps::RetHouseSpeedup>(1, uint32_t(kPlayer), 2),
     true,
     {"updateComponent ui_gang_information", "toast tribute +50"},
     [](FeatureWorld&) {
         EXPECT_EQ(army().getMyHouseInfo().remian_speedpup_count(), 1u);
         EXPECT_EQ(army().getMyHouseInfo().upgrade_finish_time(), 9000u);
         EXPECT_EQ(army().getOherHouseInfo().remian_help_speedpup_count(), 2u);
     }},
    {"AnotherMembersSpeedupWithoutAConfiguredType",
     [](FeatureWorld& w) {
         // Charid 12 is not the player, so the viewed house's help counter drops from 2 to 1 and
         // its finish time becomes 9000. Type 3 is given no config entry here, and no tribute
         // toast is expected.
         inGuild(w);
         army().getMyHouseInfo().set_remian_speedpup_count(2);
         army().getOherHouseInfo().set_remian_help_speedpup_count(2);
     },
     speedup<corps::RetHouseSpeedup>(1, 12, 3),
     true,
     {"updateComponent ui_gang_information"},
     [](FeatureWorld&) {
         EXPECT_EQ(army().getMyHouseInfo().remian_speedpup_count(), 2u);
         EXPECT_EQ(army().getOherHouseInfo().remian_help_speedpup_count(), 1u);
         EXPECT_EQ(army().getOherHouseInfo().upgrade_finish_time(), 9000u);
     }},
    {"SpeedupRefused",
     inGuild,
     speedup<corps::RetHouseSpeedup>(0, 12, 3),
     true,
     {"reminder 115"},
     nullptr},
    {"RaidOfAHouseWithoutRaidsLeftStaysAtZero",
     [](FeatureWorld& w) {
         // The count of raids left is never set and so is 0. The counter is unsigned: lowering it
         // without a check would wrap to a huge number instead of staying at 0.
         inGuild(w);
         w.created({"ui_gang_information"});
         w.reminder(196, "raid %u");
     },
     carried([] {
         corps::RetHouseHarry raid;
         raid.set_result(1);
         raid.set_get_tribute(40);
         return raid;
     }()),
     true,
     {"update ui_gang_information", "playHouseGainAnimation", "toast raid 40"},
     [](FeatureWorld&) { EXPECT_EQ(army().getMyHouseInfo().remian_gain_count(), 0u); }},
    {"TributeAsksForTheMembers",
     [](FeatureWorld& w) {
         inGuild(w);
         w.created({"ui_gang_home"});
         // The same reminder id as in the raid case above: both gains are formatted with text 196,
         // here with 12 in place of %u.
         w.reminder(196, "gain %u");
     },
     carried([] {
         corps::RetGetTribute tribute;
         tribute.set_result(1);
         tribute.set_get_tribute(12);
         return tribute;
     }()),
     true,
     {"playHomeGainAnimation", "toast gain 12"},
     [](FeatureWorld& w) {
         EXPECT_EQ(sentTypes(w), std::vector<std::string>{"corps.ReqCorpsMembers"});
     }},
    {"TributeRefused",
     inGuild,
     carried(withResult<corps::RetGetTribute>(0)),
     true,
     {"reminder 117"},
     [](FeatureWorld& w) { EXPECT_TRUE(w.sent().empty()); }},
    // --- the exchange shop
    {"GoodsListIntoTheShownExchange",
     [](FeatureWorld& w) { w.shown({"ui_gang_exchange "}); },
     carried([] {
         corps::RetCorpsGoodList goods;
         goods.add_list()->set_id(4);
         goods.set_remain_tribute(100);
         return goods;
     }()),
     true,
     {"updateComponent ui_gang_exchange "},
     [](FeatureWorld&) { EXPECT_EQ(army().getExchangeData().remain_tribute(), 100u); }},
    {"ExchangeOfAStoredGood",
     [](FeatureWorld&) {
         // Good 4 is stored with 100 tribute left. The reply must overwrite both numbers with its
         // own, 2 pieces and 60 tribute, rather than subtract anything.
         army().getExchangeData().add_list()->set_id(4);
         army().getExchangeData().set_remain_tribute(100);
     },
     carried([] {
         corps::RetGetCorpsGood good;
         good.set_result(1);
         good.set_id(4);
         good.set_remain_count(2);
         good.set_remain_tribute(60);
         return good;
     }()),
     true,
     {"updateComponent ui_gang_exchange "},
     [](FeatureWorld&) {
         EXPECT_EQ(army().getExchangeData().list(0).remain_count(), 2u);
         EXPECT_EQ(army().getExchangeData().remain_tribute(), 60u);
     }},
    {"ExchangeOfAGoodNotStored",
     [](FeatureWorld&) {
         army().getExchangeData().add_list()->set_id(4);
         army().getExchangeData().set_remain_tribute(100);
     },
     carried([] {
         corps::RetGetCorpsGood good;
         good.set_result(1);
         // Good 5 is not among the stored goods, so the 60 sent with it is not taken over and the
         // tribute stays at 100. The screen is refreshed all the same.
         good.set_id(5);
         good.set_remain_tribute(60);
         return good;
     }()),
     true,
     {"updateComponent ui_gang_exchange "},
     [](FeatureWorld&) { EXPECT_EQ(army().getExchangeData().remain_tribute(), 100u); }},
    {"ExchangeRefused",
     nullptr,
     carried(withResult<corps::RetGetCorpsGood>(0)),
     true,
     {"reminder 118"},
     nullptr},
    // --- member management and applications
    {"MemberListOpensTheHall",
     nullptr,
     carried([] {
         corps::RetOpMemberList members;
         // Sent with the lower level first. The check expects level 30 at the front, so the list
         // must be put in order, highest level first, when it is stored.
         members.add_user_list()->set_level(10);
         members.add_user_list()->set_level(30);
         return members;
     }()),
     true,
     {"show ui_gang_hall 0 recorded"},
     [](FeatureWorld&) { EXPECT_EQ(army().getOpMemberList().user_list(0).level(), 30u); }},
    {"ApplicationsRefreshTheShownHall",
     [](FeatureWorld& w) { w.shown({"ui_gang_hall"}); },
     carried([] {
         corps::RetJoinCheckList applicants;
         applicants.add_user_list()->set_charid(8);
         return applicants;
     }()),
     true,
     {"updateComponent ui_gang_hall"},
     [](FeatureWorld&) { EXPECT_EQ(army().getCheckMemberList().user_list_size(), 1); }},
    {"JoiningUserAccepted",
     nullptr,
     carried([] {
         corps::RetOpJoiningUser op;
         op.set_op_result(1);
         return op;
     }()),
     true,
     {"reminder 120"},
     nullptr},
    {"JoiningUserOtherResult",
     nullptr,
     carried([] {
         // A result without a text of its own is passed over silently: neither a reminder nor a
         // refresh.
         corps::RetOpJoiningUser op;
         op.set_op_result(3);
         return op;
     }()),
     true,
     {},
     nullptr},
    {"MemberOperationUnknown", opTexts, carried(opMember(5, 1)), true, {"reminder 122"}, nullptr},
    {"MemberOperationFailed",
     opTexts,
     carried(opMember(2, 0)),
     true,
     {"toast appoint failed"},
     nullptr},
    {"MemberOperationNeedsTheDepositsOut",
     opTexts,
     carried(opMember(2, 3)),
     true,
     {"toast 成员先取出存款才能操作"},
     nullptr},
    {"QuitDoneLeavesTheGuild",
     opTexts,
     carried(opMember(1, 1)),
     true,
     {"toast quit done", "hide ui_gang_hall", "hide ui_gang_home",
      "show ui_scoialwhole 0 recorded"},
     [](FeatureWorld&) { EXPECT_FALSE(army().isJoinedArmy()); }},
    {"QuitFailedKeepsTheGuild",
     opTexts,
     carried(opMember(1, 0)),
     true,
     {"toast quit failed"},
     [](FeatureWorld&) { EXPECT_EQ(army().get_armyID(), kGuild); }},
    // --- the bank
    {"BankInfoRefreshesTheShownBank",
     [](FeatureWorld& w) { w.shown({"ui_armybank"}); },
     carried([] {
         corps::RetBankInfo info;
         info.set_taskid(7);
         return info;
     }()),
     true,
     {"updateComponent ui_armybank"},
     [](FeatureWorld&) { EXPECT_EQ(army().get_myArmyBankInfo().taskid(), 7u); }},
    {"DepositDone",
     nullptr,
     carried([] {
         corps::RetBankDeposit deposit;
         // Larger than 32 bits can hold (4294967295), so a toast formatted through a 32-bit value
         // would show a wrong amount.
         deposit.set_money(12345678901ull);
         return deposit;
     }()),
     true,
     {"toast 您在银行成功存入12345678901金币"},
     nullptr},
    {"DepositOfNothing",
     [](FeatureWorld& w) { w.shown({"ui_armybank"}); },
     carried(corps::RetBankDeposit()),
     true,
     {"toast 操作失败", "updateComponent ui_armybank"},
     nullptr},
    {"DepositsRefreshTheShownDrawScreen",
     [](FeatureWorld& w) { w.shown({"ui_armybank_draw"}); },
     carried([] {
         corps::RetBankDepositList list;
         list.add_list()->set_money(3);
         return list;
     }()),
     true,
     {"updateComponent ui_armybank_draw"},
     [](FeatureWorld&) { EXPECT_EQ(army().get_myArmyBankTickets().list_size(), 1); }},
    {"DrawDone",
     [](FeatureWorld& w) { w.shown({"ui_armybank_draw"}); },
     carried(withResult<corps::RetBankDraw>(50)),
     true,
     {"toast +50金币", "updateComponent ui_armybank_draw"},
     nullptr},
    {"DrawRefused",
     nullptr,
     carried(withResult<corps::RetBankDraw>(0)),
     true,
     {"reminder 119"},
     nullptr},
    {"BankTaskDoneToastsItsGains",
     [](FeatureWorld& w) {
         // The first column is the task id that the stored bank info below selects. The reply
         // carries only a result, so the 40 and 50 in the toast have to come from this row. The
         // next case stores no such row and expects no toast at all.
         w.world->table("armybanklvup.txt", {"7\tstone\t1\t2\t3\t40\t50\t8"});
         corps::RetBankInfo info;
         info.set_taskid(7);
         army().set_myArmyBankInfo(info);
         w.shown({"ui_armybank"});
     },
     carried(withResult<corps::RetBankTask>(0)),
     true,
     {"toast 获得40金融度，获得50贡献度", "updateComponent ui_armybank"},
     nullptr},
    {"BankTaskDoneWithoutItsRow",
     nullptr,
     carried(withResult<corps::RetBankTask>(0)),
     true,
     {},
     nullptr},
    {"BankTaskResultFive",
     nullptr,
     carried(withResult<corps::RetBankTask>(5)),
     true,
     {"reminder 643"},
     nullptr},
    {"BankTaskResultOne", nullptr, carried(withResult<corps::RetBankTask>(1)), true, {}, nullptr},
    // --- barracks, substitutes and robbery
    {"SubstituteNotChanged",
     [](FeatureWorld& w) { w.shown({"ui_army_barracks_available_hero"}); },
     carried([] {
         // The available-hero screen is shown, yet a refusal expects the toast alone: nothing
         // changed, so nothing is refreshed.
         corps::RetSetDefenceHeroResult result;
         result.set_ret(0);
         return result;
     }()),
     true,
     {"toast 操作失败!"},
     nullptr},
    {"SubstitutePutIn",
     [](FeatureWorld& w) {
         // Both screens are shown because a success refreshes each of them, in the order listed
         // and after the toast.
         w.shown({"ui_army_barracks_available_hero", "ui_army_barracks_choose_hero"});
     },
     carried([] {
         corps::RetSetDefenceHeroResult result;
         result.set_ret(1);
         return result;
     }()),
     true,
     {"toast 成功把英雄放入替补阵容!", "updateComponent ui_army_barracks_available_hero",
      "updateComponent ui_army_barracks_choose_hero"},
     nullptr},
    {"FightHeroesOfAGuild",
     [](FeatureWorld& w) { w.shown({"ui_army_rob"}); },
     carried([] {
         corps::RetFightHero heroes;
         // Fight heroes are kept per guild: the check reads them back under this id, 9.
         heroes.set_corpid(9);
         heroes.add_herolist()->set_qwthisid(4);
         return heroes;
     }()),
     true,
     {"updateComponent ui_army_rob"},
     [](FeatureWorld&) { EXPECT_EQ(army().getFightHero(9).herolist_size(), 1); }},
    {"BarracksHeroes",
     [](FeatureWorld& w) {
         w.shown({"ui_army_barracks", "ui_army_barracks_available_hero"});
     },
     carried([] {
         corps::RetCorpHero heroes;
         heroes.add_fightlist(11);
         return heroes;
     }()),
     true,
     {"updateComponent ui_army_barracks", "updateComponent ui_army_barracks_available_hero"},
     [](FeatureWorld&) {
         // The stored line-up has six places whatever the reply's length. One id sent fills the
         // first place and the other five hold 0.
         EXPECT_EQ(army().getFightHeroVec(), (std::vector<uint64_t>{11, 0, 0, 0, 0, 0}));
     }},
    {"FightListSet",
     nullptr,
     carried([] {
         corps::ReturnSetFightList result;
         result.set_result(corps::ReturnSetFightList::enOK);
         return result;
     }()),
     true,
     {"toast 设置成功"},
     nullptr},
    {"FightListNotSet",
     nullptr,
     carried([] {
         corps::ReturnSetFightList result;
         // Stands for the results other than enOK: the toast names no reason, just that setting
         // failed.
         result.set_result(corps::ReturnSetFightList::enDub_Hero);
         return result;
     }()),
     true,
     {"toast 设置失败"},
     nullptr},
    {"RobberyRewardOpensTheResult",
     nullptr,
     carried([] {
         corps::RetCorpFightMoney money;
         // The amount is kept in RewardManager, not ArmyManager. With the result screen not shown,
         // the reply opens it and removes the robbery screen; the next case has it shown already
         // and expects a refresh instead.
         money.set_me(30);
         return money;
     }()),
     true,
     {"showBattleResult 11 win", "remove ui_army_rob"},
     [](FeatureWorld&) { EXPECT_EQ(RewardManager::getInstance()->get_armyRobReward().me(), 30u); }},
    {"RobberyRewardRefreshesTheShownResult",
     [](FeatureWorld& w) { w.shown({"ui_battleResult"}); },
     carried(corps::RetCorpFightMoney()),
     true,
     {"updateComponent ui_battleResult"},
     nullptr},
    {"RobberyStartsOnTheRobberyScreen",
     [](FeatureWorld& w) { w.shown({"ui_army_rob"}); },
     carried(withResult<corps::RetFightCorpResult>(0)),
     true,
     {"beginBattle"},
     nullptr},
    {"RobberyOnAnotherScreenStartsNothing",
     [](FeatureWorld& w) {
         w.shown({"ui_army_rob"});
         // The robbery screen is still listed as shown, so this flag alone decides. It separates
         // "shown" from "the screen the player is on", and a battle may begin only with both.
         w.screens.robberyScreen = false;
     },
     carried(withResult<corps::RetFightCorpResult>(0)),
     true,
     {},
     nullptr},
    {"RobberyRefusedForEnergy",
     nullptr,
     carried(withResult<corps::RetFightCorpResult>(1)),
     true,
     {"toast 精力不足"},
     nullptr},
    {"RobberyRefusedForTheSameBank",
     nullptr,
     carried(withResult<corps::RetFightCorpResult>(3)),
     true,
     {"toast 别老逮着一个抢，试试别的银行!"},
     nullptr},
};

// Adds nothing to CommandTable; it gives the suite its name. The TEST_F further down uses it too,
// but has no row of kCases behind it, so it must drive the fixture by hand instead of calling
// run().
class SocialMessages : public featuretest::CommandTable {};

TEST_P(SocialMessages, AppliesTheReply) {
    run();
}

// Makes one test per row and names it after the row, for example
// Table/SocialMessages.AppliesTheReply/CreateRepeated, so a failing reply can be found and run
// alone.
INSTANTIATE_TEST_SUITE_P(Table, SocialMessages, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SocialCmdHandler, FormattedToastsAreCutToTheirBufferBetweenCharacters) {
    EXPECT_EQ(SocialCmdHandler::fitBuffer("short", 60), "short");
    EXPECT_EQ(SocialCmdHandler::fitBuffer(std::string(59, 'a'), 60), std::string(59, 'a'));
    // The size counts the closing zero, so 60 leaves 59 bytes of text: 59 letters pass unchanged,
    // while 60 lose one.
    EXPECT_EQ(SocialCmdHandler::fitBuffer(std::string(60, 'a'), 60), std::string(59, 'a'));
    // Twenty three-byte characters are 60 bytes: 59 bytes hold nineteen of them.
    std::string wide;
    for (int i = 0; i < 20; ++i) wide += "金";
    // A cut at 59 would keep two of the last character's three bytes and leave broken UTF-8. The
    // text stops at the character boundary before it: 19 times 3 is 57.
    EXPECT_EQ(SocialCmdHandler::fitBuffer(wide, 60), wide.substr(0, 57));
}

TEST_F(SocialMessages, ALongRaidToastIsCutToSixtyBytes) {
    inGuild(*this);
    // Formatted with 5 this is 71 bytes, 70 letters and a digit. The cut leaves 59 letters, so the
    // number itself is lost from the toast.
    reminder(196, std::string(70, 'x') + "%u");
    // Empties the log, so lines caused by the setup do not count in the comparison below.
    screens.take();
    corps::RetHouseHarry raid;
    raid.set_result(1);
    raid.set_get_tribute(5);
    // The information screen was not created here, unlike in the raid case of the table, so the
    // toast is the single line expected, without a refresh or gain animation.
    receive(carried(raid));
    EXPECT_EQ(screens.take(), Log{"toast " + std::string(59, 'x')});
}

}  // namespace
