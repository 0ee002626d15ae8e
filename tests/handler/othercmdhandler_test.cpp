// The activity and event replies through the connection: command bytes in, OthersManager and
// RewardManager state and the screen calls out. Expected values are those of the reply
// layouts and effects the handler is written from.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "featureworld.h"
#include "manager/dungeon/fubenenduimanager.h"
#include "manager/features/othersmanager.h"
#include "manager/features/rewardmanager.h"
#include "net/gametime.h"
#include "proto/massive.pb.h"
#include "proto/message.pb.h"
#include "proto/recharge.pb.h"

using featuretest::bodyOf;
using featuretest::CommandCase;
using featuretest::FeatureWorld;
using featuretest::Log;
using featuretest::withBody;
using testsupport::CmdBytes;

namespace {

// The server clock of the managers: the process's clock.
uint32_t serverNow() {
    // The value is in whole seconds, so a test that compares with it has to allow for a tick
    // between this call and the handler's own reading of the clock.
    return GameTime::getInstance()->getTimestamp();
}

// Only the three times vary. The score is fixed at 7, and that number comes back in the screen
// call "setActivityData score=7".
msg::retCardDrawing cardDrawing(uint32_t freeAt, uint32_t start, uint32_t last) {
    msg::retCardDrawing data;
    data.set_myscore(7);
    data.set_freestartime(freeAt);
    data.set_startime(start);
    data.set_timelast(last);
    return data;
}

// Days count from 1, so signDays(2) holds entries for day 1 and day 2 and shows up in the screen
// log as "days=2". Zero gives an empty list.
msg::sign_award_data_list signDays(int days) {
    msg::sign_award_data_list list;
    for (int day = 1; day <= days; ++day) list.add_itemlist()->set_day(uint32_t(day));
    return list;
}

// The default of 187 bytes is the shortest length the handler accepts; a case below sends 186 and
// is refused. The 64-bit count at 91 covers bytes 91 to 98, so it is written only when the command
// has at least 99 bytes.
CmdBytes hotBuy(uint8_t state, uint64_t firstLeft, size_t size = 187) {
    CmdBytes cmd(10225, size);
    cmd.u8(6, state);
    cmd.u8(15, 1);
    if (size >= 99) cmd.u64(91, firstLeft);
    return cmd;
}

// The record keeps the command's own offsets, so `at` is the same number as in the reply, 91 or 99
// here. Offset 91 is not aligned for a 64-bit value, hence the byte copy instead of a cast
// pointer. The caller must keep at + 8 within the record.
uint64_t hotBuyEnd(const OthersManager& others, size_t at) {
    uint64_t value = 0;
    std::memcpy(&value, others.getHotBuyInfo().data() + at, sizeof value);
    return value;
}

// The top bit of each byte says that another byte follows, so the first field tag never ends and
// protobuf parsing has to fail.
const std::vector<uint8_t> kNotProtobuf = {0xFF, 0xFF, 0xFF};

// A row holds the test name, a setup step or nullptr, the command, whether it is accepted, the
// screen calls expected in order, and a final check or nullptr. An offset counts from the start of
// the command, and the fields begin at 6. The name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
const CommandCase kCases[] = {
    // --- card drawing
    {"CardDrawingStartOpensTheActivity",
     nullptr,
     CmdBytes(10167).u16(6, 5).u8(8, 1),
     true,
     {},
     [](FeatureWorld& w) { EXPECT_TRUE(w.others->anyActivityOpen); }},
    {"CardDrawingStartTooShort",
     nullptr,
     CmdBytes(10167).u16(6, 5),
     false,
     {},
     [](FeatureWorld& w) { EXPECT_FALSE(w.others->anyActivityOpen); }},
    {"CardDrawingEventWithoutTheScreenChangesNothing",
     [](FeatureWorld& w) { w.others->cardDrawRunning = true; },
     withBody(CmdBytes(10168), 6, bodyOf(cardDrawing(0, 4000, 1000))),
     true,
     {},
     [](FeatureWorld& w) {
         // A free time of 0 has been reached at any clock value, so the handler would have raised
         // this flag had it gone on. It staying false, with cardDrawRunning still as the setup
         // left it, shows that the reply is accepted but dropped while ui_cardactive does not
         // exist.
         EXPECT_FALSE(w.others->cardDrawFree);
         EXPECT_TRUE(w.others->cardDrawRunning);
     }},
    {"CardDrawingEventBodyRunsPastTheCommand",
     [](FeatureWorld& w) { w.created({"ui_cardactive"}); },
     CmdBytes(10168).u32(6, 100).u8(10, 0x08),
     false,
     {},
     nullptr},
    {"CardDrawingEventBodyDoesNotParse",
     [](FeatureWorld& w) { w.created({"ui_cardactive"}); },
     withBody(CmdBytes(10168), 6, kNotProtobuf),
     false,
     {},
     nullptr},
    {"QuestionMarkFillsTheTip",
     [](FeatureWorld& w) { w.created({"ui_cardactive"}); },
     withBody(CmdBytes(10169), 6, bodyOf([] {
                  // The value 3 has to reappear in the logged call as "minpoint=3", which shows
                  // that the parsed message itself reaches the screen.
                  msg::retClickQuestionMark tip;
                  tip.set_minpoint(3);
                  return tip;
              }())),
     true,
     {"updateTipsContent minpoint=3"},
     nullptr},
    {"FreeDrawTimeSkipsByteSix",
     [](FeatureWorld& w) { w.created({"ui_cardactive"}); },
     CmdBytes(10170).u8(6, 0x55).u32(7, 6000),
     true,
     {"setFreeStartTime 6000"},
     nullptr},
    {"FreeDrawTimeTooShort",
     [](FeatureWorld& w) { w.created({"ui_cardactive"}); },
     CmdBytes(10170).u32(6, 6000),
     false,
     {},
     nullptr},
    // --- item card
    {"ItemCardAlreadyUsed",
     nullptr,
     CmdBytes(10191).u32(6, uint32_t(-6)),
     true,
     {"reminder 93"},
     nullptr},
    {"ItemCardRefused",
     nullptr,
     CmdBytes(10191).u32(6, uint32_t(-1)),
     true,
     {"reminder 94"},
     nullptr},
    {"ItemCardNothing", nullptr, CmdBytes(10191).u32(6, 0), true, {}, nullptr},
    {"ItemCardDone", nullptr, CmdBytes(10191).u32(6, 7), true, {"reminder 95"}, nullptr},
    // --- daily sign-in
    {"SignAwardNotice",
     nullptr,
     CmdBytes(10175).u8(6, 4),
     true,
     {},
     [](FeatureWorld& w) {
         // The notice raises the flag without a screen being needed, and the byte at offset 6 is
         // stored as the signed count.
         EXPECT_TRUE(w.others->dailySignGet);
         EXPECT_EQ(w.others->dailySigned, 4);
     }},
    {"SignCalendarWithEqualCountsClearsTheFlag",
     [](FeatureWorld& w) {
         // The flag is raised first so that clearing it can be seen. The counts at 6 and 10 are
         // both 3, and that equality is what lowers it.
         w.others->dailySignGet = true;
         w.created({"ui_dailysignin"});
     },
     withBody(CmdBytes(10176).u32(6, 3).u32(10, 3), 14, bodyOf(signDays(2))),
     true,
     {"updateDailySignStateData 3 3 days=2"},
     [](FeatureWorld& w) { EXPECT_FALSE(w.others->dailySignGet); }},
    {"SignCalendarWithDifferentCountsKeepsTheFlag",
     [](FeatureWorld& w) {
         // Here the counts are 3 and 5. The screen is updated just as in the equal case, but the
         // flag has to survive.
         w.others->dailySignGet = true;
         w.created({"ui_dailysignin"});
     },
     withBody(CmdBytes(10176).u32(6, 3).u32(10, 5), 14, bodyOf(signDays(1))),
     true,
     {"updateDailySignStateData 3 5 days=1"},
     [](FeatureWorld& w) { EXPECT_TRUE(w.others->dailySignGet); }},
    {"SignCalendarBodyDoesNotParseKeepsTheFlag",
     [](FeatureWorld& w) {
         // The counts are equal, so a body that parsed would have cleared the flag. It staying up
         // shows that parsing comes before the change of state, and that a failure leaves no
         // half-applied reply.
         w.others->dailySignGet = true;
         w.created({"ui_dailysignin"});
     },
     withBody(CmdBytes(10176).u32(6, 3).u32(10, 3), 14, kNotProtobuf),
     false,
     {},
     [](FeatureWorld& w) { EXPECT_TRUE(w.others->dailySignGet); }},
    {"SignClaimPassesByte12BeforeByte11",
     [](FeatureWorld& w) {
         // Bytes 11 and 12 carry the different values 1 and 2, so a swapped argument order would
         // show. The expected call "12 2 1" has the number from offset 6 first, then byte 12, then
         // byte 11.
         w.others->dailySignGet = true;
         w.created({"ui_dailysignin"});
     },
     CmdBytes(10177).u32(6, 12).u8(11, 1).u8(12, 2),
     true,
     {"updateSignState 12 2 1"},
     [](FeatureWorld& w) { EXPECT_FALSE(w.others->dailySignGet); }},
    {"SignClaimTooShort",
     [](FeatureWorld& w) {
         // The last byte written is at 11, so byte 12 is missing. The length check has to come
         // before the flag is cleared, or a cut reply would lower it.
         w.others->dailySignGet = true;
         w.created({"ui_dailysignin"});
     },
     CmdBytes(10177).u32(6, 12).u8(11, 1),
     false,
     {},
     [](FeatureWorld& w) { EXPECT_TRUE(w.others->dailySignGet); }},
    // --- general activities
    {"AwardCanGainRefreshesTheList",
     [](FeatureWorld& w) { w.created({"ui_otherlist2"}); },
     CmdBytes(10172),
     true,
     {"update ui_otherlist2"},
     [](FeatureWorld& w) { EXPECT_TRUE(w.rewards->getcanget()); }},
    {"ActivityButtonStoresTheGiftList",
     [](FeatureWorld& w) { w.created({"ui_commonactive"}); },
     withBody(CmdBytes(10173).u32(6, 100).u32(10, 200).u32(14, 300).u32(18, 400), 22, bodyOf([] {
                  // The two gifts are left empty because only their number is checked. The list's
                  // length sits at 22, right after the four 32-bit values at 6, 10, 14 and 18.
                  msg::generalActivityGiftList gifts;
                  gifts.add_itemlist();
                  gifts.add_itemlist();
                  return gifts;
              }())),
     true,
     {"update ui_commonactive"},
     [](FeatureWorld& w) {
         // Four different values tie each offset to its member: 100 from 6, 200 from 10, 300 from
         // 14 and 400 from 18. A mixed-up offset would fail by name.
         EXPECT_EQ(w.rewards->getStartTime(), 100u);
         EXPECT_EQ(w.rewards->getTimelast(), 200u);
         EXPECT_EQ(w.rewards->activityValue2, 300u);
         EXPECT_EQ(w.rewards->activityValue3, 400u);
         EXPECT_EQ(w.rewards->getGiftList().itemlist_size(), 2);
     }},
    {"ActivityButtonBodyRunsPastTheCommand",
     [](FeatureWorld& w) { w.created({"ui_commonactive"}); },
     CmdBytes(10173).u32(6, 100).u32(22, 50),
     false,
     {},
     [](FeatureWorld& w) { EXPECT_EQ(w.rewards->getStartTime(), 0u); }},
    {"ActivityAwardByteAtTwelve",
     nullptr,
     CmdBytes(10174).u8(6, 1).u8(12, 9),
     true,
     {},
     [](FeatureWorld& w) { EXPECT_EQ(w.rewards->gainResult, 9); }},
    // Bytes 6 to 11 are not read: an answer whose bytes there name a gift of the list leaves
    // the list as the gateway last sent it, and no screen is refreshed.
    {"ActivityAwardReadsOnlyItsByte",
     [](FeatureWorld& w) {
         w.created({"ui_commonactive"});
         // The getter hands out the manager's own list, so the gift added here is the one the
         // handler would find and the one the check reads back.
         msg::generalActivityGift* gift = w.rewards->getGiftList().add_itemlist();
         // Type 2 and condition 20 match the 16-bit 2 at offset 6 and the 32-bit 20 at offset 8 of
         // the command, so a handler that looked the gift up would hit it.
         gift->set_type(2);
         gift->set_condition(20);
         gift->set_canget(true);
     },
     CmdBytes(10174, 13).u16(6, 2).u32(8, 20).u8(12, 1),
     true,
     {},
     [](FeatureWorld& w) {
         // The result comes from byte 12, the last of the 13 bytes. The gift beside it stays
         // claimable and is not marked as taken.
         EXPECT_EQ(w.rewards->gainResult, 1);
         EXPECT_FALSE(w.rewards->getGiftList().itemlist(0).isget());
         EXPECT_TRUE(w.rewards->getGiftList().itemlist(0).canget());
     }},
    {"ActivitySwitchOfOneIsActivityEight",
     nullptr,
     CmdBytes(10171, 25).u16(6, 1).u8(8, 1),
     true,
     {},
     [](FeatureWorld& w) {
         // The number 1 at offset 6 is used twice: it is kept as activityType and entered among
         // the general activities. Just nine bytes carry values here, yet the command has to be 25
         // long, as the 24-byte case after this one shows.
         EXPECT_EQ(w.rewards->activityType, 1u);
         EXPECT_EQ(w.others->getGeneralActivities().count(1), 1u);
         EXPECT_TRUE(w.others->anyActivityOpen);
     }},
    {"ActivitySwitchShorterThan25Bytes",
     nullptr,
     CmdBytes(10171, 24).u16(6, 1).u8(8, 1),
     false,
     {},
     [](FeatureWorld& w) { EXPECT_TRUE(w.others->getGeneralActivities().empty()); }},
    {"ServerOpenSwitch",
     nullptr,
     CmdBytes(10178).u8(6, 1),
     true,
     {},
     [](FeatureWorld& w) { EXPECT_TRUE(w.others->anyActivityOpen); }},
    {"ServerOpenDataInOrder",
     [](FeatureWorld& w) { w.created({"ui_serveropen"}); },
     withBody(CmdBytes(10179).u32(6, 1).u32(10, 2).u32(14, 3).u32(18, 4).u32(22, 5), 26, bodyOf([] {
                  // One day with its amount is enough: the check reads the 30 back to prove that
                  // the body, which follows the five values and its length at 26, was parsed and
                  // kept.
                  msg::server_open_charge charge;
                  auto* day = charge.add_chargedata();
                  day->set_day(2);
                  day->set_money(30);
                  return charge;
              }())),
     true,
     {"update ui_serveropen"},
     [](FeatureWorld& w) {
         // The values 1 to 5 come from offsets 6, 10, 14, 18 and 22, and the array keeps that
         // order. The outer parentheses are needed because the macro would otherwise split its
         // argument at the commas inside the braces.
         EXPECT_EQ(w.others->serverOpenValues, (std::array<uint32_t, 5>{1, 2, 3, 4, 5}));
         // This has to be an ASSERT: the next line reads entry 0, which must not be touched when
         // the list is empty.
         ASSERT_EQ(w.others->getServerOpenCharge().chargedata_size(), 1);
         EXPECT_EQ(w.others->getServerOpenCharge().chargedata(0).money(), 30u);
     }},
    {"ServerOpenDataBodyDoesNotParse",
     nullptr,
     withBody(CmdBytes(10179).u32(6, 1), 26, kNotProtobuf),
     false,
     {},
     [](FeatureWorld& w) { EXPECT_EQ(w.others->serverOpenValues[0], 0u); }},
    // --- bun shop
    {"BunShopFlags",
     nullptr,
     CmdBytes(10199).u8(6, 1).u8(7, 0),
     true,
     {},
     [](FeatureWorld& w) {
         // Bytes 6 and 7 are stored in order. Using 1 and 0 rather than two equal values makes a
         // swap visible.
         EXPECT_EQ(w.others->baoZiPuOpen, (std::array<uint8_t, 2>{1, 0}));
     }},
    {"BunShopData",
     [](FeatureWorld& w) { w.created({"ui_active_fox"}); },
     withBody(CmdBytes(10200).u32(6, 9).u32(10, 8).u32(14, 7).u32(18, 6), 22, bodyOf([] {
                  // A single entry is enough to see that the list was kept. Its length is at 22,
                  // behind the four values that the check expects as 9, 8, 7, 6.
                  msg::pack_baozipu data;
                  data.add_list()->set_type(3);
                  return data;
              }())),
     true,
     {"update ui_active_fox"},
     [](FeatureWorld& w) {
         EXPECT_EQ(w.others->baoZiPuValues, (std::array<uint32_t, 4>{9, 8, 7, 6}));
         EXPECT_EQ(w.others->getBaoZiPuData().list_size(), 1);
     }},
    {"BunShopDataTooShort",
     nullptr,
     CmdBytes(10200).u32(6, 9).u32(10, 8),
     false,
     {},
     [](FeatureWorld& w) { EXPECT_EQ(w.others->baoZiPuValues[0], 0u); }},
    {"BunShopExchange",
     [](FeatureWorld& w) { w.created({"ui_active_fox"}); },
     CmdBytes(10201),
     true,
     {"setCellState"},
     nullptr},
    {"BunShopExchangeWithoutTheScreen", nullptr, CmdBytes(10201), true, {}, nullptr},
    // --- announcement
    {"AnnouncementShownWhenAllowed",
     nullptr,
     CmdBytes(10205),
     true,
     {"show ui_announcement_net_version 1000"},
     nullptr},
    // --- new-player rewards
    {"NewRoleRewardList",
     [](FeatureWorld& w) { w.created({"ui_newuser_reward"}); },
     withBody(CmdBytes(10220).u32(6, 4), 10, bodyOf([] {
                  // The entries stay empty because the screen log reports just their number, as
                  // "days=2" after the value 4 from offset 6.
                  msg::new_sign_award_data_list list;
                  list.add_itemlist();
                  list.add_itemlist();
                  return list;
              }())),
     true,
     {"updateNewUserSignStateData 4 days=2"},
     nullptr},
    {"NewRoleRewardListLengthPastTheEnd",
     [](FeatureWorld& w) { w.created({"ui_newuser_reward"}); },
     CmdBytes(10220).u32(6, 4).u32(10, 2),
     false,
     {},
     nullptr},
    {"NewGainResultFlagBeforePosition",
     [](FeatureWorld& w) { w.created({"ui_newuser_reward"}); },
     CmdBytes(10222).u32(6, 3).u8(10, 1),
     true,
     {"NotifyGainResult 1 3"},
     nullptr},
    {"NewRoleRewardBadge",
     [](FeatureWorld& w) { w.created({"ui_playerInfo"}); },
     CmdBytes(10218),
     true,
     {"updateOthersNum1 1"},
     [](FeatureWorld& w) { EXPECT_TRUE(w.others->newUserRewardFlag); }},
    // --- hot buy
    {"HotBuyTurnsCountDownsIntoEndTimes",
     [](FeatureWorld& w) {
         // Both screens have to be shown, not merely created. The case with the same command and
         // hidden screens expects no calls at all.
         w.shown({"ui_playerInfo", "ui_hot_buy"});
     },
     hotBuy(1, 60),
     true,
     {"updateHotBuy 1", "update ui_hot_buy"},
     [](FeatureWorld& w) {
         EXPECT_EQ(w.others->hotBuyState, 1);
         // This clock is read after the handler has run, so the stored end time can be at most now
         // + 60. If the second changed in between, it is now + 59, and the two bounds together
         // allow exactly that one tick.
         const uint64_t now = GameTime::getInstance()->getTimestamp();
         EXPECT_LE(hotBuyEnd(*w.others, 91), now + 60);
         EXPECT_GE(hotBuyEnd(*w.others, 91), now + 59);
         // A zero count stays zero.
         EXPECT_EQ(hotBuyEnd(*w.others, 99), 0u);
         // Byte 15 is copied as it came; only the count-downs are turned into times. It sits at
         // index 15 because the record mirrors the command's offsets.
         EXPECT_EQ(w.others->getHotBuyInfo()[15], 1);
     }},
    {"HotBuyWithTheScreensHidden",
     [](FeatureWorld& w) {
         // The screens exist but are not shown, so the log stays empty, while the state is stored
         // all the same for a later opening.
         w.created({"ui_playerInfo", "ui_hot_buy"});
     },
     hotBuy(1, 60),
     true,
     {},
     [](FeatureWorld& w) { EXPECT_EQ(w.others->hotBuyState, 1); }},
    {"HotBuyOneByteShort",
     [](FeatureWorld& w) { w.shown({"ui_playerInfo"}); },
     hotBuy(1, 60, 186),
     false,
     {},
     [](FeatureWorld& w) {
         // At 186 bytes the command is refused before the state byte at 6 is taken over, although
         // that byte itself is present.
         EXPECT_EQ(w.others->hotBuyState, 0);
         // The record is still the one a new manager starts with.
         const OthersManager untouched;
         // The whole record is compared with that of a fresh manager rather than with zeros, so
         // the check holds whatever the starting contents are.
         EXPECT_EQ(w.others->getHotBuyInfo(), untouched.getHotBuyInfo());
     }},
};

// The class carries both the table test and the clock test below. A TEST_F on a parameterised
// fixture has no row attached, so such a test must not ask for its parameter.
class OtherCommands : public featuretest::CommandTable {};

TEST_P(OtherCommands, AppliesTheReply) {
    run();
}

// The two card-drawing flags compare whole seconds with the server clock: the case runs again
// when the clock's second changed while it ran.
TEST_F(OtherCommands, CardDrawingFlagsCompareWholeSecondsWithTheServerClock) {
    // Without this screen the reply is dropped and neither flag would move, as the table's case
    // for the missing screen shows.
    created({"ui_cardactive"});
    struct Flags {
        // These three go into the reply. The two members after them are the flag values expected
        // from it.
        uint32_t freeAt, start, last;
        bool free, running;
    };
    for (int endsAt : {0, 1}) {
        // An attempt counts only when the clock shows the same second before and after the reply.
        // Otherwise it is thrown away and the times are built anew from the new second.
        for (int attempt = 0; attempt < 5; ++attempt) {
            const uint32_t now = serverNow();
            // The first set sits on both boundaries: a free time equal to now is already free, and
            // now - 1000 + 1000 = now has already ended. The second has a free time one second
            // ahead, so not free, and ends at now + 1000, so still running.
            const Flags flags = endsAt == 0 ? Flags{now, now - 1000, 1000, true, false}
                                            : Flags{now + 1, now - 1000, 2000, false, true};
            // Empties the log, so that calls from a discarded attempt are not counted with those
            // of this one.
            screens.take();
            // The return value does not depend on the clock, so it is checked even for an attempt
            // that is then thrown away.
            EXPECT_EQ(receive(withBody(CmdBytes(10168), 6,
                                       bodyOf(cardDrawing(flags.freeAt, flags.start, flags.last)))),
                      1);
            if (serverNow() != now) continue;
            EXPECT_EQ(screens.take(), Log{"setActivityData score=7"});
            EXPECT_EQ(others->cardDrawFree, flags.free) << endsAt;
            EXPECT_EQ(others->cardDrawRunning, flags.running) << endsAt;
            break;
        }
    }
}

// The names come from the rows, so a failing case is reported by its own name instead of an index.
INSTANTIATE_TEST_SUITE_P(Table, OtherCommands, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// --- the protobuf messages: each replaces its record whole, then refreshes its screens

namespace {

using OtherMessages = FeatureWorld;

TEST_F(OtherMessages, RecordsAreReplacedWholeAndTheirScreensRefreshedInOrder) {
    // The screens are all created before the first message and the log is read once at the end.
    // That makes the final comparison cover the order across messages too, so moving a receive
    // call means moving its log entries.
    created({"ui_active_angel", "ui_active_magicbox", "ui_active_huafei", "ui_huafei_phone",
             "ui_hero_storm", "ui_hero", "ui_active_holliday", "ui_active_expend", "ui_active_god",
             "ui_trun_plate"});

    massive::RetAngelDiamondInfo angel;
    angel.set_starttime(1);
    angel.set_timelast(2);
    angel.set_curstep(3);
    angel.set_leftnum(4);
    angel.set_getgold(5);
    angel.add_userlist();
    angel.add_userlist();
    EXPECT_EQ(receive(angel), 1);
    EXPECT_EQ(others->getAngleDiamondData().curstep, 3u);
    EXPECT_EQ(others->getAngleDiamondData().getgold, 5u);
    EXPECT_EQ(others->getAngleDiamondData().userlist.size(), 2u);

    // This message changes one number and leaves no entry in the log: the final list goes straight
    // from the angel screen to the magic box screen.
    massive::ReqSummonAngel summon;
    summon.set_needgold(88);
    receive(summon);
    EXPECT_EQ(others->angelNeedGold, 88u);

    massive::RetMagicBoxInfo boxes;
    boxes.set_starttime(10);
    boxes.add_boxlist();
    receive(boxes);
    // A second list without boxes empties the record's list.
    boxes.clear_boxlist();
    receive(boxes);
    EXPECT_TRUE(others->getMagicBoxData().boxlist.empty());
    // The second message still carries start time 10, since just its box list was cleared. The
    // value is therefore sent again, not left over from the first message.
    EXPECT_EQ(others->getMagicBoxData().starttime, 10u);

    // One message refreshes two screens here, ui_active_huafei first and ui_huafei_phone after it.
    recharge::RetChargeRetMsg charge;
    charge.set_starttime(20);
    charge.set_timelast(30);
    charge.set_endshowtime(40);
    charge.add_infolist()->set_consume(6);
    receive(charge);
    EXPECT_EQ(others->getChargeRewardData().starttime, 20u);
    EXPECT_EQ(others->getChargeRewardData().timelast, 30u);
    ASSERT_EQ(others->getChargeRewardData().infolist.size(), 1u);

    // This one also refreshes two screens, ui_hero_storm and then ui_hero.
    massive::RetBuyFengBaoState storm;
    storm.set_state(1);
    storm.set_id(2);
    storm.set_price(3);
    receive(storm);
    EXPECT_EQ(others->getFengBaoState().price, 3u);

    msg::RetFestivalAwardExchange holiday;
    // The message's times are 64 bits wide, but the record keeps the low 32 bits: 0x100000005
    // becomes 5 and 0x200000007 becomes 7.
    holiday.set_starttime(0x100000005ull);
    holiday.set_timelast(0x200000007ull);
    holiday.add_data();
    receive(holiday);
    EXPECT_EQ(others->getHolidayRewardData().starttime, 5u);
    EXPECT_EQ(others->getHolidayRewardData().timelast, 7u);

    massive::RetDiamondConsumeInfo spending;
    spending.set_consumenum(12);
    spending.add_rewardlist()->set_num(3);
    receive(spending);
    EXPECT_EQ(others->getExpendDiamondData().consumenum, 12u);
    ASSERT_EQ(others->getExpendDiamondData().rewardlist.size(), 1u);

    massive::RetNiubilityInfo god;
    god.set_name("hero");
    god.set_totaldays(6);
    god.set_daymobai(2);
    god.add_stepinfo();
    god.add_stepinfo();
    receive(god);
    EXPECT_EQ(others->getNiubilityData().name, "hero");
    EXPECT_EQ(others->getNiubilityData().totaldays, 6u);
    EXPECT_EQ(others->getNiubilityData().daymobai, 2u);
    EXPECT_EQ(others->getNiubilityData().stepinfo.size(), 2u);

    massive::RetChargeLuckyDialInfo dial;
    dial.set_dayconsume(9);
    receive(dial);
    // This record is the protobuf message itself, read through its accessor, whereas the records
    // above have plain members. Its screen gets updateTrunplateData instead of the general update.
    EXPECT_EQ(others->getLuckyDialInfo().dayconsume(), 9u);

    // Eleven calls in the order of the messages. The magic box screen appears twice because its
    // message was received twice.
    EXPECT_EQ(screens.take(),
              (Log{"update ui_active_angel", "update ui_active_magicbox",
                   "update ui_active_magicbox", "update ui_active_huafei", "update ui_huafei_phone",
                   "update ui_hero_storm", "update ui_hero", "update ui_active_holliday",
                   "update ui_active_expend", "update ui_active_god", "updateTrunplateData"}));
}

TEST_F(OtherMessages, SunshineStartIsQueuedOnlyWhenShown) {
    msg::RetSuShineHighTime sunshine;
    sunshine.set_endtime(700);
    sunshine.set_isshow(0);
    receive(sunshine);
    // The end time is stored even though isshow is 0; the flag decides only about the queue entry.
    EXPECT_EQ(others->sunshineEndTime, 700u);
    EXPECT_EQ(world->queue->queuedCount(), 0u);
    sunshine.set_isshow(1);
    receive(sunshine);
    EXPECT_EQ(world->queue->queuedCount(), 1u);
    // The queue shows its entry: the sunshine start under its key.
    screens.take();
    world->queue->showComponentInfo();
    EXPECT_EQ(screens.take(), Log{"show ui_sunshine_begin 399 int=0 recorded"});
}

TEST_F(OtherMessages, GiftCardIsKeptAndShownButNeverLogged) {
    created({"ui_huafei_second", "ui_huafei_jingdong"});
    // Two recognisable strings are used so that searching the captured output for them cannot
    // match by accident.
    recharge::RetJDcardInfo card;
    card.set_card("CARD-1234");
    card.set_passwd("PASS-5678");
    ::testing::internal::CaptureStderr();
    receive(card);
    // Ends the capture started just before the message was received, so the text holds what was
    // written to standard error while it was handled.
    const std::string logged = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(logged.find("CARD-1234"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("PASS-5678"), std::string::npos) << logged;
    // The number and the password did arrive, so their absence from the log is not merely the
    // result of a dropped message.
    EXPECT_EQ(others->jdCardNumber, "CARD-1234");
    EXPECT_EQ(others->jdCardPassword, "PASS-5678");
    EXPECT_EQ(screens.take(), (Log{"showUI", "update ui_huafei_jingdong"}));
}

TEST_F(OtherMessages, DiscountFlagOnlyWhileTheDiscountRunsAndOneEntryPerGoods) {
    created({"ui_shopbuy"});
    const uint32_t now = serverNow();
    massive::RetDiscountInfo discount;
    // Started 100 seconds ago and lasting 50, the discount ended 50 seconds ago. That margin is
    // wide enough for a clock tick during the test not to matter.
    discount.set_starttime(now - 100);
    discount.set_timelast(50);
    auto* first = discount.add_goodslist();
    first->set_id(4);
    first->set_discount(80);
    // The second entry has the same id 4 as the first. The goods are kept by id, so the later
    // discount of 60 replaces the 80 and one entry remains.
    auto* second = discount.add_goodslist();
    second->set_id(4);
    second->set_discount(60);
    receive(discount);
    EXPECT_FALSE(others->discountOpen);
    ASSERT_EQ(others->getDiscountInfo().goods.size(), 1u);
    EXPECT_EQ(others->getDiscountInfo().goods.at(4).discount(), 60u);
    // Now the end is 100000 - 100 = 99900 seconds ahead, so the same message opens the discount.
    discount.set_timelast(100000);
    receive(discount);
    EXPECT_TRUE(others->discountOpen);
    // The screen is updated for both messages, including the first, which found the discount
    // closed.
    EXPECT_EQ(screens.take(), (Log{"updateComponent ui_shopbuy", "updateComponent ui_shopbuy"}));
}

TEST_F(OtherMessages, NewBoxRecordUpdatesItsScreenOnlyWhenShown) {
    massive::RetNewBoxInfo box;
    box.set_starttime(3);
    box.add_boxlist();
    // Creating the screen without showing it is not enough for an update, yet the record has to be
    // stored, as the box count below proves.
    created({"ui_god_weapon_active"});
    receive(box);
    EXPECT_EQ(others->get_newMagicBoxData().boxlist.size(), 1u);
    EXPECT_EQ(screens.take(), Log{});
    // The same message is sent again and only the screen's visibility has changed, so the call
    // that now appears is due to that alone.
    shown({"ui_god_weapon_active"});
    receive(box);
    EXPECT_EQ(screens.take(), Log{"updateComponent ui_god_weapon_active"});
}

TEST_F(OtherMessages, ABodyThatDoesNotParseChangesNoRecord) {
    created({"ui_active_expend"});
    // A typed message cannot be filled with bytes that do not parse, so the carrier pairs the
    // type's name with raw bytes.
    receive(featuretest::carrierOf("massive.RetDiamondConsumeInfo", kNotProtobuf));
    EXPECT_EQ(others->getExpendDiamondData().consumenum, 0u);
    EXPECT_EQ(screens.take(), Log{});
}

}  // namespace
