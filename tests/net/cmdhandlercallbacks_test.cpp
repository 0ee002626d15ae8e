// The connection's own 25 callbacks, reached as received commands are: through cmd_msg_parse in the
// game phase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "connectionfixture.h"
#include "engine/scene/notificationcenter.h"
#include "net/cmdid.h"
#include "net/cmdwriter.h"
#include "proto/message.pb.h"

using testsupport::ConnectionFixture;

namespace {

// Counts the posts of one notification.
class NotificationCount : public engine::Ref {
public:
    // Observes from construction on, so posts made earlier are not counted. The center is given
    // this object's address, which is why the destructor has to take the observer out again.
    explicit NotificationCount(const std::string& name) : name_(name) {
        engine::NotificationCenter::getInstance()->addObserver(
            this, static_cast<engine::SelCallFuncO>(&NotificationCount::seen), name);
    }
    ~NotificationCount() override {
        engine::NotificationCenter::getInstance()->removeObserver(this, name_);
    }
    void seen(engine::Ref*) { ++count; }
    int count = 0;

private:
    // Kept because removal needs the same name that the observer was added under.
    std::string name_;
};

// A command with a protobuf body whose length (`width` bytes) stands at `lengthAt`.
template <class Message>
std::vector<uint8_t> withBody(uint16_t id, uint32_t lengthAt, uint32_t width,
                              const Message& message,
                              std::vector<std::pair<uint32_t, uint8_t>> bytes = {}) {
    const std::string body = message.SerializeAsString();
    // The command ends with the body, so its size is the offset of the length, the width of the
    // length and the body's own size. With the length at 8 and a width of 4, the body starts at
    // 12.
    CmdWriter writer(lengthAt + width + static_cast<uint32_t>(body.size()));
    writer.u16(0, id);
    if (width == 2) {
        // A two-byte length holds at most 65535, so a longer body would be written with a wrong
        // length. A width other than 2 takes the branch below and writes four bytes, so callers
        // pass 2 or 4.
        writer.u16(lengthAt, static_cast<uint16_t>(body.size()));
    } else {
        writer.u32(lengthAt, static_cast<uint32_t>(body.size()));
    }
    // The remaining fixed fields, given as pairs of offset and value, such as {6, 1} for a 1 at
    // offset 6.
    for (auto [at, value] : bytes) writer.u8(at, value);
    std::vector<uint8_t> cmd = writer.take();
    std::copy(body.begin(), body.end(), cmd.begin() + lengthAt + width);
    return cmd;
}

class CallbackTest : public ConnectionFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, since the state set on the next line belongs to the
        // connection it prepares.
        ConnectionFixture::SetUp();
        state().setState(GameState::InGame);
    }
    // 1 when a callback took the command, 0 when it was refused or none is registered.
    int receive(const std::vector<uint8_t>& cmd) {
        return handler->cmd_msg_parse(cmd.data(), static_cast<uint32_t>(cmd.size()));
    }
    // Takes the writer by value, so a named writer passed in keeps its bytes and can be sent or
    // cut again.
    int receive(CmdWriter writer) { return receive(writer.take()); }
};

}  // namespace

// Reason 9 has a text of its own, while 0 and 200 have none and fall back to the common text for
// an unknown error.
TEST_F(CallbackTest, TheGatewaysLoginFailureShowsItsReasonsText) {
    struct Case {
        uint8_t reason;
        const char* text;
    };
    for (const Case& c : {Case{9, "用户满"}, Case{0, "未知错误"}, Case{200, "未知错误"}}) {
        // The fake collects toasts over the whole test, so it is emptied to compare one reason at
        // a time.
        fakes.ui.toasts.clear();
        EXPECT_EQ(
            receive(CmdWriter(7).u16(0, Cmd::Id::stServerReturnLoginFailedCmd).u8(6, c.reason)), 1);
        EXPECT_EQ(fakes.ui.toasts, std::vector<std::string>{c.text});
    }
}

TEST_F(CallbackTest, EveryCallbackThatReadsFieldsRefusesACommandShorterThanItsLayout) {
    struct Case {
        uint16_t id;
        uint32_t shortSize;  // one byte short of the fixed part
    };
    // Each size is the first one that must fail. The item command, for example, ends with a
    // two-byte slot at 31 and needs 33 bytes, so it is listed with 32.
    const Case cases[] = {
        {Cmd::Id::stServerReturnLoginFailedCmd, 6},
        {Cmd::Id::stReturnSettingResultUserCmd, 13},
        {Cmd::Id::stSettingMemberCardUserCmd, 6},
        {Cmd::Id::stRetHeroTakeItem, 32},
        {Cmd::Id::stReturnCounterData, 45},
        {Cmd::Id::stRetSunShineItem, 13},
        {Cmd::Id::stRetShopBuyLimitInfo, 9},
        {Cmd::Id::stRetRandomCardByUseProp, 11},
        {Cmd::Id::stRetHeroUpgradeQuality, 13},
        {Cmd::Id::stAddMail, 11},
        {Cmd::Id::stReturnMailOperationCmd, 13},
        {Cmd::Id::stNotifyNewMail, 7},
        {Cmd::Id::stRetChargeInfoCmd, 9},
        {Cmd::Id::stRetMonthBagInfo, 10},
        {Cmd::Id::stRetHeroSoulOrDevelopCmd, 6},
        {Cmd::Id::stRetCharge, 6},
        {Cmd::Id::stRetHeroRecordInfo, 7},
        {Cmd::Id::stRetHeroUpgradeStarResult, 6},
        {Cmd::Id::stRetOperationFuwen, 7},
        {Cmd::Id::stNotifyChangeName, 9},
        {Cmd::Id::stProtoMessage, 42},
    };
    for (const Case& c : cases) {
        // Apart from its id the command sets no field, so its length is what the callback has to
        // refuse it for.
        EXPECT_EQ(receive(CmdWriter(c.shortSize).u16(0, c.id)), 0) << c.id;
    }
    // A refusal must come before any effect, so after all the short commands the screens and the
    // player are as they were.
    EXPECT_TRUE(fakes.ui.toasts.empty());
    EXPECT_TRUE(fakes.ui.shows.empty());
    EXPECT_EQ(fakes.player.battleCardSets, 0);
    EXPECT_EQ(fakes.player.sunshineSets, 0);
    EXPECT_TRUE(fakes.player.mails.empty());
}

// Whole replies with every field set, laid out from the commands' descriptions, then cut by
// one byte: each is refused and changes nothing; whole, each is applied.
TEST_F(CallbackTest, AFullReplyCutByOneByteChangesNothing) {
    // Works on a copy of the writer, which leaves the original whole for the accepted run further
    // down.
    auto cut = [](CmdWriter writer) {
        std::vector<uint8_t> bytes = writer.take();
        bytes.pop_back();
        return bytes;
    };
    // 10101: result at 6, hero at 7, item at 15, the previous owner at 23, slot at 31.
    CmdWriter takeItem = CmdWriter(33)
                             .u16(0, Cmd::Id::stRetHeroTakeItem)
                             .u8(6, 1)
                             .u64(7, 0x1111111111111111ull)
                             .u64(15, 0x2222222222222222ull)
                             .u64(23, 0x3333333333333333ull)
                             .u16(31, 0x4444);
    // 10106: ten u32 counters from 6 to 46.
    CmdWriter counters(46);
    counters.u16(0, Cmd::Id::stReturnCounterData);
    // Counter i stands at 6 + 4 * i, so the last one is at 42 and ends at 46, the command's full
    // size.
    for (uint32_t i = 0; i < 10; ++i) counters.u32(6 + 4 * i, 100 + i);
    // 10032: the count 2 at 6, two u64 ids from 7.
    CmdWriter lineUp =
        CmdWriter(23).u16(0, Cmd::Id::stSettingMemberCardUserCmd).u8(6, 2).u64(7, 5).u64(15, 6);

    EXPECT_EQ(receive(cut(takeItem)), 0);
    EXPECT_EQ(receive(cut(counters)), 0);
    EXPECT_EQ(receive(cut(lineUp)), 0);
    EXPECT_TRUE(fakes.player.itemMoves.empty());
    EXPECT_TRUE(fakes.player.summonCounters.empty());
    EXPECT_EQ(fakes.player.battleCardSets, 0);
    EXPECT_TRUE(fakes.ui.shows.empty());

    EXPECT_EQ(receive(takeItem), 1);
    // The item leaves its previous owner before the new hero gets it. The repeated digits of the
    // input make a swapped field visible: 0x3333333333333333 is the owner in "remove",
    // 0x1111111111111111 the hero in "put", and 17476 is 0x4444, the slot.
    EXPECT_EQ(fakes.player.itemMoves,
              (std::vector<std::string>{"remove 3689348814741910323 2459565876494606882",
                                        "put 1229782938247303441 2459565876494606882 17476"}));
    EXPECT_EQ(receive(counters), 1);
    EXPECT_EQ(fakes.player.summonCounters,
              (std::vector<uint32_t>{100, 101, 102, 103, 104, 105, 106, 107, 108, 109}));
    EXPECT_EQ(receive(lineUp), 1);
    EXPECT_EQ(fakes.player.battleCards, (std::vector<uint64_t>{5, 6}));
}

// 10032's count is signed: a negative count is an empty line-up. 10223's success carries the
// name from 10; one that ends at 10 is dropped.
TEST_F(CallbackTest, TheLineUpsSignedCountAndANameChangeWithoutItsName) {
    // 0xFF is -1 as a signed byte, so no ids are expected and 7 bytes are a whole command. Read as
    // unsigned it would ask for 255 ids, or 7 + 255 * 8 = 2047 bytes, and be refused.
    EXPECT_EQ(receive(CmdWriter(7).u16(0, Cmd::Id::stSettingMemberCardUserCmd).u8(6, 0xFF)), 1);
    // The count shows that an empty line-up was really stored, and not just that the list was
    // empty from the start.
    EXPECT_EQ(fakes.player.battleCardSets, 1);
    EXPECT_TRUE(fakes.player.battleCards.empty());

    // With the screen present, the lack of any screen call must come from the refusal.
    fakes.ui.existing.insert("ui_playerInfo");
    EXPECT_EQ(receive(CmdWriter(10).u16(0, Cmd::Id::stNotifyChangeName).u32(6, 0)), 0);
    EXPECT_EQ(fakes.player.playerName, "");
    EXPECT_TRUE(fakes.screens.calls.empty());
    EXPECT_TRUE(fakes.ui.reminders.empty());
}

TEST_F(CallbackTest, ABodyLongerThanWhatArrivedIsRefused) {
    msg::pack_sunshine_item items;
    // An added entry is written to the body even when none of its fields is set, so the body is
    // not empty.
    items.add_sunshine_item_list();
    std::vector<uint8_t> cmd = withBody(Cmd::Id::stRetSunShineItem, 10, 4, items);
    // The length is four bytes from offset 10, low byte first. Raising that byte by one claims one
    // byte more than the command holds.
    cmd[10] += 1;  // one byte more than follows
    EXPECT_EQ(receive(cmd), 0);
    EXPECT_EQ(fakes.player.sunshineSets, 0);
    // The same bytes with the right length are accepted, so the length alone caused the refusal
    // above.
    cmd[10] -= 1;
    EXPECT_EQ(receive(cmd), 1);
    EXPECT_EQ(fakes.player.sunshineSets, 1);
}

TEST_F(CallbackTest, TheLineUpCommandsSetTheCardsAndRefreshTheScreens) {
    NotificationCount redPoint("onFreshEquipTaskRedPoint");
    // Both screens have to count as shown: the reply closes the first and has the second update
    // its fight value.
    fakes.ui.shown = {"ui_select", "ui_playerInfo"};
    EXPECT_EQ(receive(CmdWriter(23)
                          .u16(0, Cmd::Id::stSettingMemberCardUserCmd)
                          .u8(6, 2)
                          .u64(7, 11)
                          .u64(15, 12)),
              1);
    EXPECT_EQ(fakes.player.battleCards, (std::vector<uint64_t>{11, 12}));
    EXPECT_FALSE(fakes.ui.isShow("ui_select"));
    ASSERT_EQ(fakes.ui.shows.size(), 1u);
    EXPECT_EQ(fakes.ui.shows[0].name, "ui_hero");
    EXPECT_EQ(fakes.screens.calls, std::vector<std::string>{"updateFightValue"});
    EXPECT_EQ(redPoint.count, 1);

    // Count 0 empties the line-up; a count the command does not carry is refused.
    EXPECT_EQ(receive(CmdWriter(7).u16(0, Cmd::Id::stSettingMemberCardUserCmd).u8(6, 0)), 1);
    EXPECT_TRUE(fakes.player.battleCards.empty());
    // Two ids need 7 + 2 * 8 = 23 bytes, but the command ends at 15, after the first.
    EXPECT_EQ(receive(CmdWriter(15).u16(0, Cmd::Id::stSettingMemberCardUserCmd).u8(6, 2).u64(7, 1)),
              0);

    // This reply has no fields after its 6-byte header. It leaves six zero ids in the line-up,
    // unlike a count of 0, which leaves an empty list.
    EXPECT_EQ(receive(CmdWriter(6).u16(0, Cmd::Id::stReturnAllMemberUserCmd)), 1);
    EXPECT_EQ(fakes.player.battleCards, std::vector<uint64_t>(6, 0));
    EXPECT_EQ(receive(CmdWriter(14).u16(0, Cmd::Id::stReturnSettingResultUserCmd).u64(6, 99)), 1);
    EXPECT_EQ(fakes.player.leaderCard, 99u);
}

TEST_F(CallbackTest, AnItemChangeShowsTheGainOnlyWhenAValueRose) {
    NotificationCount heroes("onUpdateHeroComponent");
    // Before the change attack is 100 and defence 50; after it they are 130 and 50. One value that
    // rose is enough for the toast, which then names both gains: 130 - 100 = 30 and 50 - 50 = 0.
    fakes.player.attack = 100;
    fakes.player.defence = 50;
    fakes.player.attackAfter = 130;
    fakes.player.defenceAfter = 50;
    auto takeItem = [](uint8_t result) {
        return CmdWriter(33)
            .u16(0, Cmd::Id::stRetHeroTakeItem)
            .u8(6, result)
            .u64(7, 1)
            .u64(15, 2)
            .u64(23, 3)
            .u16(31, 4);
    };
    // Result 0: nothing moves, the values are compared all the same, the screens refresh.
    EXPECT_EQ(receive(takeItem(0)), 1);
    EXPECT_TRUE(fakes.player.itemMoves.empty());
    EXPECT_TRUE(fakes.ui.toasts.empty());
    EXPECT_EQ(heroes.count, 1);

    EXPECT_EQ(receive(takeItem(1)), 1);
    EXPECT_EQ(fakes.player.itemMoves, (std::vector<std::string>{"remove 3 2", "put 1 2 4"}));
    EXPECT_EQ(fakes.ui.toasts, std::vector<std::string>{"攻击+30 防御+0"});
    // The second post shows that the screens refresh on either result.
    EXPECT_EQ(heroes.count, 2);
}

TEST_F(CallbackTest, MailOperationsByOperationAndResult) {
    fakes.ui.shown.insert("ui_mail");
    // Builds the reply from a result at 6, an operation at 8 and the mail's id at 10.
    auto op = [](uint16_t result, uint16_t operation) {
        return CmdWriter(14)
            .u16(0, Cmd::Id::stReturnMailOperationCmd)
            .u16(6, result)
            .u16(8, operation)
            .u32(10, 77);
    };
    // Operation 5 deletes, 4 opens and 2 marks as gotten. The result is passed on in each case,
    // and for a delete a result of 0 also raises reminder 27, while 1 raises none.
    EXPECT_EQ(receive(op(1, 5)), 1);
    EXPECT_TRUE(fakes.ui.reminders.empty());
    EXPECT_EQ(receive(op(0, 5)), 1);
    EXPECT_EQ(fakes.ui.reminders, std::vector<int>{27});
    EXPECT_EQ(receive(op(1, 4)), 1);
    EXPECT_EQ(receive(op(1, 2)), 1);
    EXPECT_EQ(fakes.player.mailOps,
              (std::vector<std::string>{"del 1 77", "del 0 77", "open 1 77", "gotten 1 77"}));
    // Looks at the last recorded screen call only, so earlier ones may differ.
    EXPECT_EQ(fakes.screens.calls.back(), "update_scrollview_offset 2");
}

TEST_F(CallbackTest, NewMailIsHandedOverWithItsBodyExactly) {
    msg::mail_info mail;
    mail.set_id(5);
    mail.set_text("hello");
    // The kind is at 6, the category at 7, the body's length at 8 and the body from 12.
    const std::vector<uint8_t> cmd = withBody(Cmd::Id::stAddMail, 8, 4, mail, {{6, 1}, {7, 2}});
    EXPECT_EQ(receive(cmd), 1);
    ASSERT_EQ(fakes.player.mails.size(), 1u);
    EXPECT_EQ(fakes.player.mails[0].kind, 1);
    EXPECT_EQ(fakes.player.mails[0].category, 2);
    // The body is compared as raw bytes, so a body cut short or carrying part of the header fails.
    EXPECT_EQ(fakes.player.mails[0].body, mail.SerializeAsString());
    EXPECT_EQ(receive(CmdWriter(8).u16(0, Cmd::Id::stNotifyNewMail).u16(6, 1)), 1);
    EXPECT_EQ(fakes.ui.reminders, std::vector<int>{28});
}

TEST_F(CallbackTest, TheFirstChargeReplyAfterTheStartNeverCongratulates) {
    msg::vip_get_step record;
    record.set_charge_num(10);
    const std::vector<uint8_t> cmd = withBody(Cmd::Id::stRetChargeInfoCmd, 6, 4, record);
    // The level that the fake reports once the record is stored. The first reply stores the record
    // but stays silent, whatever the level.
    fakes.player.vipLevelAfterCharge = 2;
    EXPECT_EQ(receive(cmd), 1);
    EXPECT_TRUE(fakes.ui.toasts.empty());
    EXPECT_TRUE(fakes.ui.shows.empty());
    EXPECT_EQ(fakes.player.chargeInfo.charge_num(), 10u);

    // The same bytes come again and only the level differs, 3 after 2, so the toast and the screen
    // come from the rise and not from the record.
    fakes.player.vipLevelAfterCharge = 3;
    EXPECT_EQ(receive(cmd), 1);
    EXPECT_EQ(fakes.ui.toasts, std::vector<std::string>{"恭喜您成为VIP3"});
    ASSERT_EQ(fakes.ui.shows.size(), 1u);
    EXPECT_EQ(fakes.ui.shows[0].name, "ui_vip");
}

TEST_F(CallbackTest, ShopAndChargeReplies) {
    msg::month_consume bag;
    bag.set_bagid(3);
    // The byte at 6 decides the flag: 1 sets it and 2 clears it. The bag itself is stored from the
    // body at 11.
    EXPECT_EQ(receive(withBody(Cmd::Id::stRetMonthBagInfo, 7, 4, bag, {{6, 1}})), 1);
    EXPECT_EQ(fakes.player.monthBag.bagid(), 3u);
    EXPECT_TRUE(fakes.player.monthBagFlag);
    EXPECT_EQ(receive(withBody(Cmd::Id::stRetMonthBagInfo, 7, 4, bag, {{6, 2}})), 1);
    EXPECT_FALSE(fakes.player.monthBagFlag);
    EXPECT_EQ(fakes.ui.reminders, std::vector<int>{29});

    // Emptied so that the next check sees the reminders of the charge replies alone.
    fakes.ui.reminders.clear();
    fakes.ui.existing.insert("ui_lunch");
    // All four results are accepted, yet three reminders follow, so one of the results raises
    // none. The effect on the lunch screen is added once over the four.
    for (uint8_t result : {0, 1, 2, 3})
        EXPECT_EQ(receive(CmdWriter(7).u16(0, Cmd::Id::stRetCharge).u8(6, result)), 1);
    EXPECT_EQ(fakes.ui.reminders, (std::vector<int>{30, 31, 32}));
    EXPECT_TRUE(fakes.player.chargeSucceeded);
    EXPECT_EQ(fakes.screens.calls, std::vector<std::string>{"addLunchEffect"});

    msg::shop_buy_limit limits;
    limits.add_buylimit()->set_itemid(8);
    // Created after the replies above, so it counts what the shop's reply posts.
    NotificationCount shopBuy("onUpdateShopBuy");
    fakes.ui.shown.insert("ui_shopbuy");
    EXPECT_EQ(receive(withBody(Cmd::Id::stRetShopBuyLimitInfo, 6, 4, limits)), 1);
    EXPECT_EQ(fakes.player.shopLimits.buylimit(0).itemid(), 8u);
    EXPECT_EQ(shopBuy.count, 1);

    CmdWriter counters(46);
    counters.u16(0, Cmd::Id::stReturnCounterData);
    for (uint32_t i = 0; i < 10; ++i) counters.u32(6 + 4 * i, 100 + i);
    EXPECT_EQ(receive(counters), 1);
    EXPECT_EQ(fakes.player.summonCounters.size(), 10u);
    // The last counter, 100 + 9 at offset 42, shows that the command was read to its end.
    EXPECT_EQ(fakes.player.summonCounters[9], 109u);
}

TEST_F(CallbackTest, ARandomRewardIsShownByItsKind) {
    msg::reward_data reward;
    reward.set_exp(40);
    auto* hero = reward.add_hero_list();
    hero->set_baseid(301);
    hero->set_num(1);
    // An entry with base id 0 stands for no card and must not reach the card list checked at the
    // end.
    reward.add_hero_list()->set_baseid(0);

    // The kind at offset 6 picks the screen: 3 opens the shining one, with the hero's base id 301
    // and number 1 in its text parameter.
    EXPECT_EQ(receive(withBody(Cmd::Id::stRetRandomCardByUseProp, 8, 4, reward, {{6, 3}})), 1);
    ASSERT_EQ(fakes.ui.shows.size(), 1u);
    EXPECT_EQ(fakes.ui.shows[0].name, "ui_newitem_shine");
    EXPECT_EQ(fakes.ui.shows[0].params.stringParam, "1:301:1");
    EXPECT_EQ(fakes.player.guideTriggers.size(), 1u);

    fakes.ui.shows.clear();
    // Kind 6 hands the whole reward to the reward box and tells the experience gained, 40, in a
    // toast of its own.
    EXPECT_EQ(receive(withBody(Cmd::Id::stRetRandomCardByUseProp, 8, 4, reward, {{6, 6}})), 1);
    ASSERT_EQ(fakes.ui.shows.size(), 1u);
    EXPECT_EQ(fakes.ui.shows[0].name, "ui_rewardbox");
    // Stops the test on a null reward, which the next line would otherwise dereference.
    ASSERT_NE(fakes.ui.shows[0].params.reward, nullptr);
    EXPECT_EQ(fakes.ui.shows[0].params.reward->hero_list(0).baseid(), 301u);
    EXPECT_EQ(fakes.ui.toasts, std::vector<std::string>{"经验 + 40"});
    EXPECT_EQ(fakes.player.fubenEndShows, 1);

    fakes.ui.shows.clear();
    // Kind 13 also uses the byte at 7, here 9, as the number to display, and passes the heroes as
    // a list of cards.
    EXPECT_EQ(receive(withBody(Cmd::Id::stRetRandomCardByUseProp, 8, 4, reward, {{6, 13}, {7, 9}})),
              1);
    ASSERT_EQ(fakes.ui.shows.size(), 1u);
    EXPECT_EQ(fakes.ui.shows[0].name, "ui_newitem");
    EXPECT_EQ(fakes.ui.shows[0].params.displayNumber, 9);
    EXPECT_EQ(fakes.ui.shows[0].params.mode, 2);
    EXPECT_EQ(fakes.ui.shows[0].params.intParam, 1);
    ASSERT_EQ(fakes.ui.shows[0].params.cards.size(),
              1u);  // the entry with base id 0 is left out
    EXPECT_EQ(fakes.ui.shows[0].params.cards[0].type, 1u);
}

TEST_F(CallbackTest, HeroAndRuneReplies) {
    fakes.ui.existing = {"ui_upgrade", "ui_heroStar", "ui_playerInfo"};
    // The rune shown later is taken from the player, because the 8-byte reply carries a result and
    // no id.
    fakes.player.runeStarUpId = 555;
    EXPECT_EQ(receive(CmdWriter(14).u16(0, Cmd::Id::stRetHeroUpgradeQuality).u64(6, 42)), 1);
    EXPECT_EQ(fakes.player.upgradedHero, 42u);
    // For this command 0 is success: a result of 1 makes the callback answer 0, and a result of 0
    // makes it answer 1.
    EXPECT_EQ(receive(CmdWriter(7).u16(0, Cmd::Id::stRetHeroUpgradeStarResult).u8(6, 1)), 0);
    EXPECT_EQ(receive(CmdWriter(7).u16(0, Cmd::Id::stRetHeroUpgradeStarResult).u8(6, 0)), 1);
    EXPECT_EQ(receive(CmdWriter(8).u16(0, Cmd::Id::stRetOperationFuwen).u16(6, 0)), 1);
    EXPECT_EQ(fakes.ui.shows.back().name, "ui_fuwenStarSucess");
    EXPECT_EQ(fakes.ui.shows.back().zOrder, 10000);
    EXPECT_EQ(fakes.ui.shows.back().params.uint64Param, 555u);
    EXPECT_EQ(receive(CmdWriter(8).u16(0, Cmd::Id::stRetOperationFuwen).u16(6, 7)), 0);
    // The list is compared whole, so the refused star-up must have added no effect.
    EXPECT_EQ(fakes.screens.calls,
              (std::vector<std::string>{"updateRetInfo 42", "addStarUpEffect"}));

    msg::comm_dword_vec record;
    record.add_dwvec(9);
    // This reply has a two-byte length at 6, so its body starts at 8 and not at 10.
    EXPECT_EQ(receive(withBody(Cmd::Id::stRetHeroRecordInfo, 6, 2, record)), 1);
    EXPECT_EQ(fakes.player.heroRecord.dwvec(0), 9u);
}

TEST_F(CallbackTest, ANameChangeIsStoredOnlyOnSuccess) {
    fakes.ui.existing.insert("ui_playerInfo");
    CmdWriter ok(15);
    // The code at 6 is 0 for success. The name field takes 5 bytes from 10, four letters and a
    // closing zero, which makes 15 in all.
    ok.u16(0, Cmd::Id::stNotifyChangeName).u32(6, 0).text(10, 5, "hero");
    EXPECT_EQ(receive(ok), 1);
    EXPECT_EQ(fakes.player.playerName, "hero");
    EXPECT_EQ(fakes.screens.calls, std::vector<std::string>{"updatePlayInfo"});
    // With a code other than 0 the 10 bytes need no name. The callback answers 0 but still raises
    // a reminder, so this 0 does not mean that nothing happened.
    EXPECT_EQ(receive(CmdWriter(10).u16(0, Cmd::Id::stNotifyChangeName).u32(6, 3)), 0);
    EXPECT_EQ(fakes.ui.reminders, std::vector<int>{725});
}

TEST_F(CallbackTest, TheCarrierReachesTheCallbackOfItsMessageType) {
    msg::RetSuShineHighTime seen;
    int calls = 0;
    // Registered by message type on the connection's own dispatcher. The callback writes to the
    // test's locals by reference, so it must not run after the test body ends.
    handler->msg_dispatcher()->func_reg<msg::RetSuShineHighTime>(
        [&](const msg::RetSuShineHighTime& m) {
            seen = m;
            ++calls;
        });
    msg::RetSuShineHighTime message;
    message.set_endtime(123);
    const std::string body = message.SerializeAsString();
    // The carrier's layout: the type name in 32 bytes from 6, the body's length at 39 and the body
    // from 43.
    CmdWriter carrier(43 + static_cast<uint32_t>(body.size()));
    carrier.u16(0, Cmd::Id::stProtoMessage)
        .text(6, 32, "msg.RetSuShineHighTime")
        .u32(39, static_cast<uint32_t>(body.size()));
    std::vector<uint8_t> cmd = carrier.take();
    std::copy(body.begin(), body.end(), cmd.begin() + 43);
    EXPECT_EQ(receive(cmd), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen.endtime(), 123u);

    // An unknown type is refused.
    std::vector<uint8_t> unknown = cmd;
    // Changes the first letter of the type name and leaves the length and the body valid, so the
    // name alone causes the refusal.
    unknown[6] = 'x';
    EXPECT_EQ(receive(unknown), 0);
    EXPECT_EQ(calls, 1);
}
