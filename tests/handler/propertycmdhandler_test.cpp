// The property replies and the card-gain reply through the connection's dispatchers: command
// bytes laid out by hand from the reply layouts, the player's values and bags after them, the
// toasts built from the reminder texts the test sets, the notifications and the screen calls
// in order.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "replyworld.h"

using replytest::bodyOf;
using replytest::Log;
using replytest::withBody;
using testsupport::CmdBytes;

namespace {

// The first byte announces a length-delimited field 1 and the second a length of 127, but nothing
// follows. Parsing runs out of input and fails.
const std::vector<uint8_t> kBroken = {0x0a, 0x7f};

// Level 1 is the default because just the upgrade cases care about it. The id tells one card from
// another; the base id leads to the table row with the name.
msg::heroinfo hero(uint64_t id, uint32_t base, uint32_t level = 1) {
    msg::heroinfo h;
    h.set_qwthisid(id);
    h.set_dwbaseid(base);
    h.set_level(level);
    return h;
}

// For a prop, `num` is the number held after the reply rather than the number gained, which
// matters in the card-gain cases below.
msg::iteminfo item(uint64_t id, uint32_t base, uint32_t num = 1, uint32_t level = 1) {
    msg::iteminfo i;
    i.set_qwthisid(id);
    i.set_dwbaseid(base);
    i.set_num(num);
    i.set_level(level);
    return i;
}

// The messages are copied in, in the order of the list, so that order is also the order on the
// wire.
msg::pack_hero heroPack(std::initializer_list<msg::heroinfo> heroes) {
    msg::pack_hero pack;
    for (const msg::heroinfo& h : heroes) *pack.add_card() = h;
    return pack;
}

msg::pack_item itemPack(std::initializer_list<msg::iteminfo> items) {
    msg::pack_item pack;
    for (const msg::iteminfo& i : items) *pack.add_item() = i;
    return pack;
}

// 10039: reason at 6, card kind at 7, the body's 32-bit length at 11, the body from 15.
CmdBytes cardGain(uint8_t reason, uint32_t kind, const google::protobuf::MessageLite& body) {
    return withBody(CmdBytes(Cmd::stAddCardUserCmd::ID).u8(6, reason).u32(7, kind), 11, 32,
                    bodyOf(body));
}

// A row of `count` cells: the id, then the name.
std::string namedRow(int count, int id, const std::string& name) {
    // The cells not named stay "0". The first two are always written, so `count` must be at least
    // 2.
    std::vector<std::string> cells(static_cast<size_t>(count), "0");
    cells[0] = std::to_string(id);
    cells[1] = name;
    return dungeontest::cells(cells);
}

class PropertyReplies : public replytest::ReplyWorld {
protected:
    void SetUp() override {
        // The base fixture comes first: the texts, tables and player filled in below belong to the
        // world it sets up.
        ReplyWorld::SetUp();
        // The toasts expected in the tests are built from these texts, so changing one here
        // changes the expected logs as well.
        reminder(176, "STR");
        reminder(177, "MONEY");
        // The text holds a backslash and an n as two characters, not a line break. The expected
        // toast "GOLD\n+50" has a real one, so the reply's handling has to convert it.
        reminder(178, "GOLD\\n");
        reminder(179, "ENERGY");
        // This text and the next enclose the name and number of a gain, as in "[got Lu 2]".
        reminder(203, "[got ");
        reminder(204, "]");
        table("heroInfo.txt", {namedRow(41, 2001, "Lu")});
        // The names appear in the gain toasts. Prop 40 is looked up in this same table, which is
        // why it is announced as "Gem".
        table("item.txt", {namedRow(18, 40, "Gem"), namedRow(18, 50, "Sword")});
        // Both limits lie far above the strength of 33 and the energy of 44 that the tests send.
        player->getBaseInfo().maxStrength = 1000;
        player->getBaseInfo().maxEnergy = 1000;
    }
};

TEST_F(PropertyReplies, CurrenciesStoreTheValueThenToastTheGain) {
    struct Case {
        const char* what;
        CmdBytes cmd;
        int result;
        // The getter is a function because the values live in different places of the player. Each
        // is widened to 64 bits so that one comparison fits them all.
        std::function<uint64_t(MainCharacter&)> value;
        uint64_t expectedValue;
        Log expected;
    };
    auto gold = [](MainCharacter& p) { return uint64_t(p.getBaseInfo().gold); };
    auto money = [](MainCharacter& p) { return uint64_t(p.getBaseInfo().money); };
    auto strength = [](MainCharacter& p) { return uint64_t(p.getBaseInfo().strength); };
    auto energy = [](MainCharacter& p) { return uint64_t(p.getBaseInfo().energy); };
    // A gain of 0 stores the value without a toast. The gain of -5 is sent as an unsigned number
    // and has to come back signed, hence "+-5". The experience 0x100000002 does not fit in 32
    // bits, so a shortened read would lose its upper part. A short command leaves the value at 0
    // and the log empty.
    const std::vector<Case> cases = {
        {"gold without gain",
         CmdBytes(Cmd::stRefreshGoldNumCmd::ID).u32(6, 70).u32(10, 0),
         1,
         gold,
         70,
         {"update ui_needalter"}},
        {"gold with gain 50",
         CmdBytes(Cmd::stRefreshGoldNumCmd::ID).u32(6, 70).u32(10, 50),
         1,
         gold,
         70,
         {"toast GOLD\n+50", "update ui_needalter"}},
        {"gold short", CmdBytes(Cmd::stRefreshGoldNumCmd::ID, 13).u32(6, 70), 0, gold, 0, {}},
        {"money with a negative gain",
         CmdBytes(Cmd::stRefreshMoneyNumCmd::ID).u32(6, 900).u32(10, uint32_t(-5)),
         1,
         money,
         900,
         {"toast MONEY +-5", "update ui_needalter", "refreshHeroUpgradeMoney"}},
        {"strength with gain 3",
         CmdBytes(Cmd::stRefreshStrNumCmd::ID).u32(6, 33).u16(10, 3),
         1,
         strength,
         33,
         {"toast STR +3", "update ui_needalter"}},
        {"strength short",
         CmdBytes(Cmd::stRefreshStrNumCmd::ID, 11).u32(6, 33),
         0,
         strength,
         0,
         {}},
        {"energy with gain 5",
         CmdBytes(Cmd::stRefreshEnergyNumCmd::ID).u32(6, 44).u16(10, 5),
         1,
         energy,
         44,
         {"toast ENERGY + 5", "update ui_needalter"}},
        {"exploit",
         CmdBytes(Cmd::stRefreshExploitNumCmd::ID).u32(6, 12),
         1,
         [](MainCharacter& p) { return uint64_t(p.getExploit()); },
         12,
         {}},
        {"experience and level",
         CmdBytes(Cmd::stRefreshExpLevelNumCmd::ID).u64(6, 0x100000002ull).u32(14, 9),
         1,
         [](MainCharacter& p) { return p.getBaseInfo().exp + p.getlevel(); },
         0x100000002ull + 9,
         {}},
        {"experience short",
         CmdBytes(Cmd::stRefreshExpLevelNumCmd::ID, 17).u64(6, 5),
         0,
         [](MainCharacter& p) { return p.getBaseInfo().exp; },
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is rebuilt for each case, so a refused command is checked against a player
        // whose value is still 0 and not against the result of the case before.
        TearDown();
        SetUp();
        // Set after SetUp, which builds a new world. With both screens shown for all cases, the
        // logs also prove that refreshHeroUpgradeMoney follows money and not the other currencies.
        ui.shown = {"ui_needalter", "ui_upgrade"};
        EXPECT_EQ(receive(c.cmd), c.result);
        EXPECT_EQ(c.value(*player), c.expectedValue);
        EXPECT_EQ(takeLog(), c.expected);
    }
}

TEST_F(PropertyReplies, BagsAreReplacedWholeOrNotAtAll) {
    // A hero already in the bag tells replacing from adding: after a reply with two heroes the
    // size has to be 2, not 3.
    player->add_card(hero(1, 2001));
    // The layout is a 16-bit value at 6, the 32-bit body length at 8 and the body from 12.
    const auto bag = [](uint16_t id, uint16_t value, const std::vector<uint8_t>& body) {
        return withBody(CmdBytes(id).u16(6, value), 8, 32, body);
    };
    EXPECT_EQ(receive(bag(Cmd::stRetuenHeroInfoUserCmd::ID, 40,
                          bodyOf(heroPack({hero(11, 2001), hero(12, 2001)})))),
              1);
    EXPECT_EQ(player->heroBagsize(), 2u);
    // The 16-bit 40 of the hero reply is kept in the base data under 1, apart from the bag itself.
    EXPECT_EQ(baseData->getValue(1).asInt32(), 40);
    EXPECT_EQ(receive(bag(Cmd::stReturnItemInfoUserCmd::ID, 0, bodyOf(itemPack({item(21, 50)})))),
              1);
    EXPECT_EQ(player->item_bag_size(), 1u);
    EXPECT_EQ(receive(bag(Cmd::stReturnPropInfoUserCmd::ID, 0,
                          bodyOf(itemPack({item(40, 40), item(41, 41)})))),
              1);
    EXPECT_EQ(player->prop_bag_size(), 2u);
    EXPECT_EQ(takeLog(), (Log{"post onFreshEquipTaskRedPoint", "post onFreshFragmentRedPoint"}));

    // The length field still states the full body while the last byte is gone, so the body would
    // run one byte past the command.
    CmdBytes cut = bag(Cmd::stReturnPropInfoUserCmd::ID, 0, bodyOf(itemPack({item(42, 42)})));
    cut.resize(cut.size() - 1);
    // Two bodies do not parse, one is cut, and the last command has 11 bytes, one too few for the
    // length field that covers bytes 8 to 11.
    const std::vector<CmdBytes> refused = {bag(Cmd::stRetuenHeroInfoUserCmd::ID, 1, kBroken),
                                           bag(Cmd::stReturnItemInfoUserCmd::ID, 1, kBroken), cut,
                                           CmdBytes(Cmd::stReturnItemInfoUserCmd::ID, 11)};
    for (const CmdBytes& cmd : refused) EXPECT_EQ(receive(cmd), 0);
    // The sizes are those of the accepted replies, so a bag must not be emptied before its new
    // contents have been parsed.
    EXPECT_EQ(player->heroBagsize(), 2u);
    EXPECT_EQ(player->item_bag_size(), 1u);
    EXPECT_EQ(player->prop_bag_size(), 2u);
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(PropertyReplies, RemovalsByKind) {
    struct Case {
        const char* what;
        CmdBytes cmd;
        int result;
        size_t heroes, items, props;  // left of 2 each
        Log expected;
    };
    // 10044: flag at 6, kind at 7, count at 11, the ids from 13.
    const auto batch = [](uint8_t flag, uint32_t kind, std::vector<uint64_t> ids) {
        // The count is taken from the list of ids. The cases that need a false count or length
        // change the finished command afterwards.
        CmdBytes cmd = CmdBytes(Cmd::stBatchRemoveCardCmd::ID)
                           .u8(6, flag)
                           .u32(7, kind)
                           .u16(11, uint16_t(ids.size()));
        for (size_t i = 0; i < ids.size(); ++i) cmd.u64(13 + 8 * i, ids[i]);
        // This fixes the exact length: 21 bytes for one id and 29 for two.
        return cmd.resize(13 + 8 * ids.size());
    };
    // The flag decides whether removed heroes also hide ui_equip_option and open ui_sunshine. Two
    // ids need 29 bytes, so cutting to 20 refuses the command, and even the first id, partly
    // present, removes nothing. A count of 9 would need 13 + 72 = 85 bytes where there are 21, and
    // is refused too.
    const std::vector<Case> cases = {
        {"one hero", CmdBytes(Cmd::stRemoveHeroCardCmd::ID).u64(6, 1), 1, 1, 2, 2, {}},
        {"one hero short",
         CmdBytes(Cmd::stRemoveHeroCardCmd::ID, 13).u64(6, 1).resize(13),
         0,
         2,
         2,
         2,
         {}},
        {"heroes, flag 1",
         batch(1, 1, {1, 2}),
         1,
         0,
         2,
         2,
         {"hide ui_equip_option", "show ui_sunshine 359 recorded"}},
        {"heroes, flag 0", batch(0, 1, {1}), 1, 1, 2, 2, {}},
        {"items", batch(0, 3, {21}), 1, 2, 1, 2, {}},
        {"props",
         batch(1, 4, {31, 32}),
         1,
         2,
         2,
         0,
         {"update ui_bag", "post onFreshFragmentRedPoint"}},
        {"kind 2 removes nothing", batch(1, 2, {1, 21, 31}), 1, 2, 2, 2, {}},
        {"ids past the command", batch(0, 1, {1, 2}).resize(20), 0, 2, 2, 2, {}},
        {"count past the command", batch(0, 3, {21}).u16(11, 9), 0, 2, 2, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // The three kinds get separate id ranges, so the case of kind 2 can name one card of each
        // and show that none of them goes.
        for (uint64_t id : {1, 2}) player->add_card(hero(id, 2001));
        for (uint64_t id : {21, 22}) player->add_item(item(id, 50));
        for (uint64_t id : {31, 32}) player->add_prop(item(id, 40));
        ui.existing = {"ui_equip_option", "ui_bag"};
        // Adding the cards may have logged calls of its own, so the log is emptied before the
        // command under test.
        takeLog();
        EXPECT_EQ(receive(c.cmd), c.result);
        EXPECT_EQ(player->heroBagsize(), c.heroes);
        EXPECT_EQ(player->item_bag_size(), c.items);
        EXPECT_EQ(player->prop_bag_size(), c.props);
        EXPECT_EQ(takeLog(), c.expected);
    }
}

TEST_F(PropertyReplies, AnEmptyLineUpIsFilledFromTheFirstHeroesOfTheBag) {
    // The heroes go in as 30, 10, 20 and the line-up comes out as 10, 20, 30: the filling follows
    // ascending ids, not the order of adding.
    for (uint64_t id : {30, 10, 20}) player->add_card(hero(id, 2001));
    ui.shown = {"ui_playerInfo"};
    // Six slots of eight bytes from offset 6 make 54 bytes, and an id of 0 means an empty slot.
    const CmdBytes zeros = CmdBytes(Cmd::stReturnBattleMemberUserCmd::ID, 54);
    EXPECT_EQ(receive(zeros), 1);
    EXPECT_EQ(player->battlecards(), (std::vector<uint64_t>{10, 20, 30}));
    ASSERT_EQ(sender.sent.size(), 1u);  // the line-up sent back
    EXPECT_EQ(takeLog(), (Log{"updateFightValue", "post onFreshEquipTaskRedPoint"}));

    // A line-up with a hero is kept as it came.
    sender.sent.clear();
    // Offset 14 is 6 + 8, the second slot. One hero anywhere is enough for the line-up not to
    // count as empty.
    const CmdBytes one = CmdBytes(Cmd::stReturnBattleMemberUserCmd::ID, 54).u64(14, 20);
    EXPECT_EQ(receive(one), 1);
    // The zeros keep their places, so the hero stays in the second slot and nothing is sent back.
    EXPECT_EQ(player->battlecards(), (std::vector<uint64_t>{0, 20, 0, 0, 0, 0}));
    EXPECT_TRUE(sender.sent.empty());

    // One byte short of the six slots, the command is refused and the line-up above stays.
    EXPECT_EQ(receive(CmdBytes(Cmd::stReturnBattleMemberUserCmd::ID, 53)), 0);
    EXPECT_EQ(player->battlecards(), (std::vector<uint64_t>{0, 20, 0, 0, 0, 0}));
}

TEST_F(PropertyReplies, VisitTasksNoticeAndRebirth) {
    const msg::pack_hero visited = heroPack({hero(81, 2001), hero(82, 2001)});
    EXPECT_EQ(
        receive(withBody(CmdBytes(Cmd::stRetObserveOtherUserInfo::ID), 6, 32, bodyOf(visited))), 1);
    // The visited player's heroes go to the arena's target list and not into the player's own bag.
    EXPECT_EQ(arena->get_targetHeroList().card_size(), 2);
    EXPECT_EQ(takeLog(), (Log{"show ui_visit 90 recorded", "setVisitHeroes 2"}));
    EXPECT_EQ(receive(withBody(CmdBytes(Cmd::stRetObserveOtherUserInfo::ID), 6, 32, kBroken)), 0);
    EXPECT_TRUE(takeLog().empty());

    // Main tasks: open flag at 6, length at 7, the list from 11.
    msg::user_task_info_list list;
    // The list is empty, so its body has no bytes. That is a valid message with length 0, and the
    // reply is accepted.
    const auto tasksCmd = [&](uint8_t open) {
        return withBody(CmdBytes(Cmd::stRetTaskInfo::ID).u8(6, open), 7, 32, bodyOf(list));
    };
    // The visit reply opened a screen and so changed what counts as shown. Clearing it makes sure
    // that ui_task starts out hidden.
    ui.shown.clear();
    ui.existing = {"ui_mainUI"};
    // With the open flag at 0 and the task screen hidden, just the animation on the main screen is
    // started.
    EXPECT_EQ(receive(tasksCmd(0)), 1);
    EXPECT_EQ(takeLog(), (Log{"delayPlayCommTaskAnimation"}));
    EXPECT_EQ(receive(tasksCmd(1)), 1);
    EXPECT_EQ(takeLog(), (Log{"delayPlayCommTaskAnimation", "show ui_task 0 recorded"}));
    EXPECT_EQ(receive(tasksCmd(0)), 1);  // "ui_task" is shown now
    EXPECT_EQ(takeLog(), (Log{"updateTaskInfo", "delayPlayCommTaskAnimation"}));
    EXPECT_EQ(receive(withBody(CmdBytes(Cmd::stRetTaskInfo::ID).u8(6, 1), 7, 32, kBroken)), 0);
    // The length field covers bytes 7 to 10, so at least 11 bytes are needed and 10 are refused.
    EXPECT_EQ(receive(CmdBytes(Cmd::stRetTaskInfo::ID, 10)), 0);
    EXPECT_TRUE(takeLog().empty());

    EXPECT_EQ(receive(withBody(CmdBytes(Cmd::stRetDailyTaskInfo::ID), 6, 32,
                               bodyOf(msg::daily_task_info_list()))),
              1);
    EXPECT_EQ(receive(withBody(CmdBytes(Cmd::stRetDailyTaskInfo::ID), 6, 32, kBroken)), 0);

    // The scrolling notice from offset 8, with or without its zero byte.
    EXPECT_EQ(receive(CmdBytes(Cmd::stCommScrollNotify::ID).text(8, "up").u8(10, 0).text(11, "x")),
              1);
    // Without a zero byte the text runs to the end of the command. In the call before this one it
    // stops at the zero at 10, so the "x" after it does not show.
    EXPECT_EQ(receive(CmdBytes(Cmd::stCommScrollNotify::ID).text(8, "tail")), 1);
    // The text starts at offset 8, so a command of 7 bytes ends before it and is refused.
    EXPECT_EQ(receive(CmdBytes(Cmd::stCommScrollNotify::ID, 7)), 0);
    EXPECT_EQ(takeLog(), (Log{"toast up", "toast tail"}));

    // Rebirth: 0 shows nothing.
    ui.existing = {"ui_rebirth"};
    EXPECT_EQ(receive(CmdBytes(Cmd::stNotifyReborn::ID).u64(6, 0)), 1);
    EXPECT_TRUE(takeLog().empty());
    // The id 81 becomes the selected hero before the log shows the effect and then the refresh of
    // the rebirth screen.
    EXPECT_EQ(receive(CmdBytes(Cmd::stNotifyReborn::ID).u64(6, 81)), 1);
    EXPECT_EQ(player->get_select_hero_thisid(), 81u);
    EXPECT_EQ(takeLog(), (Log{"addRebirthEffectByType 2", "updateComponent ui_rebirth"}));
    // The 64-bit id needs bytes 6 to 13, so 14 bytes are the least and 13 are refused.
    EXPECT_EQ(receive(CmdBytes(Cmd::stNotifyReborn::ID, 13)), 0);
}

TEST_F(PropertyReplies, CardGainsByKindAndReason) {
    struct Case {
        const char* what;
        CmdBytes cmd;
        std::set<std::string> existing;
        std::set<std::string> shown;
        Log expected;
        // The members are the card kind, own id, base id, old level and new level: {1, 5, 2001, 4,
        // 5} is hero 5 going from level 4 to 5. An empty list means that no card display may
        // appear.
        std::vector<showCardInfo> shownCards;  // of the card display, when shown
    };
    // The reason picks the effect and the kind picks the bag. Levels are shown when a single card
    // is upgraded with the option screen present; for two heroes, or without that screen, both
    // levels are 0. The hero toast names the card once and counts the pack, so two heroes read "Lu
    // 2".
    const std::vector<Case> cases = {
        {"upgraded hero with the option screen",
         cardGain(0, 1, heroPack({hero(5, 2001, 5)})),
         {"ui_equip_option"},
         {},
         {"equipOptionOldLevel", "onSubmitAction", "show ui_newitem 100"},
         {{1, 5, 2001, 4, 5}}},
        {"two upgraded heroes",
         cardGain(0, 1, heroPack({hero(5, 2001, 5), hero(6, 2001, 7)})),
         {"ui_equip_option"},
         {},
         {"onSubmitAction", "show ui_newitem 100"},
         {{1, 5, 2001, 0, 0}, {1, 6, 2001, 0, 0}}},
        {"upgraded hero without the option screen",
         cardGain(0, 1, heroPack({hero(5, 2001, 5)})),
         {"ui_hero"},
         {},
         {"update ui_hero", "show ui_newitem 100", "refreshHeroTips"},
         {{1, 5, 2001, 0, 0}}},
        {"heroes gained with a toast",
         cardGain(6, 1, heroPack({hero(5, 2001), hero(6, 2001)})),
         {},
         {"ui_playerInfo", "ui_armybank", "ui_gang_information"},
         {"toast [got Lu 2]", "updateFightValue", "updateComponent ui_armybank",
          "updateComponent ui_gang_information"},
         {}},
        {"hero of a reason that only adds",
         cardGain(3, 1, heroPack({hero(5, 2001)})),
         {},
         {},
         {},
         {}},
        {"upgraded item",
         cardGain(2, 3, itemPack({item(7, 50, 1, 3)})),
         {"ui_equip_option"},
         {},
         {"post onFreshEquipTaskRedPoint", "equipOptionOldLevel", "onSubmitAction",
          "show ui_newitem 100"},
         {{3, 7, 50, 4, 3}}},
        {"items gained with a toast",
         cardGain(9, 3, itemPack({item(7, 50)})),
         {},
         {},
         {"post onFreshEquipTaskRedPoint", "toast [got Sword 1]"},
         {}},
        {"compose step, compose screen hidden",
         cardGain(12, 3, itemPack({item(7, 50)})),
         {"ui_equip_new"},
         {},
         {"post onFreshEquipTaskRedPoint"},
         {}},
        {"compose step, compose screens shown",
         cardGain(12, 3, itemPack({item(7, 50)})),
         {},
         {"ui_equip_new", "ui_equip_new_gang"},
         {"post onFreshEquipTaskRedPoint", "retEquipCompose", "retGangEquipCompose"},
         {}},
        {"one prop, more than held",
         cardGain(6, 4, itemPack({item(40, 40, 10)})),
         {},
         {},
         {"toast [got Gem 3]", "post onFreshFragmentRedPoint", "post onFreshEquipTaskRedPoint"},
         {}},
        {"one prop, fewer than held",
         cardGain(1, 4, itemPack({item(40, 40, 5)})),
         {},
         {},
         {"toast [got Gem 5]", "post onFreshFragmentRedPoint", "post onFreshEquipTaskRedPoint"},
         {}},
        {"props for the bag only",
         cardGain(5, 4, itemPack({item(41, 40)})),
         {"ui_bag"},
         {"ui_needalter"},
         {"update ui_bag", "update ui_needalter"},
         {}},
        {"two props of an exchange",
         cardGain(7, 4, itemPack({item(40, 40, 9), item(41, 40)})),
         {"ui_pvp"},
         {},
         {"setExchangeTip", "post onFreshFragmentRedPoint", "post onFreshEquipTaskRedPoint"},
         {}},
        {"kind 2 adds nothing",
         cardGain(0, 2, itemPack({item(7, 50)})),
         {},
         {"ui_playerInfo"},
         {"updateFightValue"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // A prop reply carries the new total, so the gain is the difference: 10 against the 7 held
        // toasts 3. A total of 5 is less than is held, and then the number itself is toasted, 5.
        player->add_prop(item(40, 40, 7));  // 7 of prop 40 held
        // The option screen reports this as the old level. It is where the 4 in the expected cards
        // comes from, even for the item whose new level is 3.
        screens.optionOldLevel = 4;
        // The blocks are gathered over all cases, so they are cleared here for the count of one
        // below to hold.
        screens.cardDisplays.clear();
        ui.existing = c.existing;
        ui.shown = c.shown;
        takeLog();
        EXPECT_EQ(receive(c.cmd), 1);
        EXPECT_EQ(takeLog(), c.expected);
        if (c.shownCards.empty()) {
            EXPECT_TRUE(screens.cardDisplays.empty());
            continue;
        }
        // The dereference on the next line needs an entry to exist, so this has to stop the test
        // and not merely report.
        ASSERT_EQ(screens.cardDisplays.size(), 1u);
        const showCardComponentPara& block = *screens.cardDisplays[0];
        EXPECT_EQ(block.showType, 1);
        EXPECT_EQ(block.tipsKind, 0);
        // The loop indexes both lists by the same number, so unequal sizes have to end the test
        // first.
        ASSERT_EQ(block.cards.size(), c.shownCards.size());
        for (size_t i = 0; i < block.cards.size(); ++i) {
            EXPECT_EQ(block.cards[i].cardType, c.shownCards[i].cardType);
            EXPECT_EQ(block.cards[i].thisId, c.shownCards[i].thisId);
            EXPECT_EQ(block.cards[i].baseId, c.shownCards[i].baseId);
            EXPECT_EQ(block.cards[i].oldLevel, c.shownCards[i].oldLevel);
            EXPECT_EQ(block.cards[i].newLevel, c.shownCards[i].newLevel);
        }
    }
}

TEST_F(PropertyReplies, AFetchedMaterialLeadsBackToTheComposeScreen) {
    // The dungeon entered for equipment 50: the entry reply keeps a reward holding it (level
    // at 6, result at 10, no-battle flag at 19, the reward's length at 53 and the reward from
    // 57).
    std::vector<std::string> levelRow(27, "0");
    // The entry reply names level 101 at offset 6, so the table needs a row with that id.
    levelRow[0] = "101";
    levelRow[2] = "1";
    table("questMapConfig.txt", {dungeontest::cells(levelRow)});
    // The table has to be written before it is loaded, and loaded before the entry reply refers to
    // the level.
    fuben->loadData();
    // The wanted equipment is set before the entry reply arrives, because the reward of that reply
    // is held against it: both name 50.
    fuben->setCurEquipID(50);
    msg::reward_data reward;
    reward.add_equip_list()->set_baseid(50);
    ASSERT_EQ(
        receive(withBody(CmdBytes(Cmd::stReturnEnterFuben::ID).u32(6, 101).u8(10, 1).u8(19, 1), 53,
                         32, bodyOf(reward))),
        1);
    // The rest depends on this state, so the test stops here if the entry did not produce it.
    ASSERT_TRUE(fuben->isRetHeroComponent());
    takeLog();

    // Reason 14 is the one that leads back. The item is added first, then the hero screen opens,
    // and the compose screen after it.
    const CmdBytes fetched = cardGain(14, 3, itemPack({item(7, 50)}));
    EXPECT_EQ(receive(fetched), 1);
    EXPECT_EQ(takeLog(), (Log{"post onFreshEquipTaskRedPoint", "show ui_hero 0 int=0 flag recorded",
                              "show ui_equip_new 299 recorded", "refreshHeroTips"}));

    // With this set, the way back leads to the gang screens instead. It holds for one return and
    // is cleared by it, as the check below shows.
    fuben->guildComposeOrigin = true;
    // The number is handed to the gang compose screen and appears in the log as "int=66".
    army->chosenMaterial = 66;
    // The first return left its screens marked as shown; without clearing them the second would
    // not start from the same state.
    ui.shown.clear();
    EXPECT_EQ(receive(cardGain(14, 4, itemPack({item(41, 40)}))), 1);
    EXPECT_FALSE(fuben->guildComposeOrigin);
    EXPECT_EQ(takeLog(), (Log{"post onFreshFragmentRedPoint", "post onFreshEquipTaskRedPoint",
                              "show ui_gang_home 0 recorded", "show ui_gang_information 0 recorded",
                              "show ui_equip_new_gang 299 int=66 recorded",
                              "updateComponent ui_gang_information"}));

    // Heroes never lead back.
    ui.shown.clear();
    // The hero reply is accepted with the same reason 14 but opens no screen, though items and
    // props with it did.
    EXPECT_EQ(receive(cardGain(14, 1, heroPack({hero(9, 2001)}))), 1);
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(PropertyReplies, CardGainsThatDoNotFitAddNothing) {
    // The last body byte is dropped while the stated length stays, so the body no longer fits in
    // the command.
    CmdBytes cut = cardGain(6, 1, heroPack({hero(5, 2001)}));
    cut.resize(cut.size() - 1);
    // The first command has 14 bytes, but the length field covers bytes 11 to 14 and needs 15. The
    // last two have bodies that do not parse, once for items and once for props.
    const std::vector<CmdBytes> refused = {
        CmdBytes(Cmd::stAddCardUserCmd::ID, 14).u32(7, 1), cut,
        withBody(CmdBytes(Cmd::stAddCardUserCmd::ID).u8(6, 0).u32(7, 3), 11, 32, kBroken),
        withBody(CmdBytes(Cmd::stAddCardUserCmd::ID).u8(6, 6).u32(7, 4), 11, 32, kBroken)};
    // With this screen shown, a reply that got past its checks would log updateFightValue, as the
    // accepted kind 2 does. The empty log therefore proves that the refusal comes before the
    // refreshes too.
    ui.shown = {"ui_playerInfo"};
    for (const CmdBytes& cmd : refused) EXPECT_EQ(receive(cmd), 0);
    EXPECT_EQ(player->heroBagsize(), 0u);
    EXPECT_EQ(player->item_bag_size(), 0u);
    EXPECT_EQ(player->prop_bag_size(), 0u);
    EXPECT_TRUE(takeLog().empty());
}

}  // namespace
