// The player state: caps, setters and their notices, the level-up deferral, the line-up and
// its commands, VIP level, month bag and gifts, the platform login record and its storage,
// the tutorial battle, the log-out dialogs and the reset.
#include "manager/player/maincharacter.h"

#include <gtest/gtest.h>

#include <ctime>

#include "engine/io/userdefault.h"
#include "manager/dungeon/fubenenduimanager.h"
#include "platform/protectedstorage.h"
#include "playerworld.h"

namespace {

using playertest::PlayerWorld;
using playertest::PostCounter;

class PlayerState : public ::testing::Test {
protected:
    // Declared first because members are initialised in this order and the two references below
    // are taken from it.
    PlayerWorld world;
    MainCharacter& player = *world.player;
    std::vector<std::vector<uint8_t>>& sent = world.sender.sent;
};

// A new character has six places that hold 0. This differs from the state after clearAllData,
// where the line-up has no places.
TEST_F(PlayerState, StartsWithSixEmptyLineUpPlaces) {
    EXPECT_EQ(player.battlecards(), std::vector<uint64_t>(6, 0));
    EXPECT_EQ(player.get_leaderid(), 0u);
    EXPECT_EQ(player.getlevel(), 0u);
}

// The records: open_hard_energy_str_level 30, hard_strength_max 150, hard_energy_max 120.
TEST_F(PlayerState, CapsSwitchStrictlyAboveTheHardCapLevel) {
    struct Case {
        uint32_t level;
        uint32_t strengthCap;
        uint32_t energyCap;
    };
    // The eighth argument, 60, is the ordinary strength cap and the eleventh, 40, the energy cap.
    // They still hold at level 30; from level 31 the hard caps of the record, 150 and 120, replace
    // them.
    for (const Case& c : {Case{29, 60, 40}, Case{30, 60, 40}, Case{31, 150, 120}}) {
        player.modifyPlayerBaseInfo(1, c.level, 0, 0, 0, 0, 0, 60, 0, 0, 40, 0, 0, 0, 0, "p");
        EXPECT_EQ(player.getStrLimit(), c.strengthCap) << c.level;
        // 1000 lies above every cap in the table, so the value read back is the cap to which the
        // setter cut it.
        player.set_str(1000);
        player.set_energy(1000);
        EXPECT_EQ(player.getPlayerBaseInfo().getStrength(), c.strengthCap) << c.level;
        EXPECT_EQ(player.getPlayerBaseInfo().getEnergy(), c.energyCap) << c.level;
        EXPECT_TRUE(player.checkStrFull());
        EXPECT_TRUE(player.checkEnergyFull());
        // One point below the cap is enough for the strength to count as not full.
        player.set_str(c.strengthCap - 1);
        EXPECT_FALSE(player.checkStrFull());
    }
}

TEST_F(PlayerState, ModifyReplacesEverythingPostsAndStamps) {
    playertest::setServerTime(1700000123);
    PostCounter posts("onUpdatePlayerInfo");
    // The character id needs more than 32 bits and the experience is the largest 32-bit value, so
    // a narrowed or sign-extended field would show up in the checks.
    player.modifyPlayerBaseInfo(0x100000002ull, 7, 0xFFFFFFFFu, 10, 20, 30, 40, 50, 60, 70, 80, 90,
                                3, 100, 2, "name");
    const PlayerBaseInfo& info = player.getPlayerBaseInfo();
    EXPECT_EQ(info.getCharid(), 0x100000002ull);
    EXPECT_EQ(info.getExp(), 0xFFFFFFFFull);
    EXPECT_EQ(info.getDeergyElapse(), 90u);
    EXPECT_EQ(info.getState(), 3);
    EXPECT_EQ(info.getName(), "name");
    EXPECT_EQ(posts.count, 1);
    // The server clock keeps running after it was set, so the stamp may be up to two seconds later
    // than the set time.
    EXPECT_GE(info.updateStamp1, 1700000123u);
    EXPECT_LE(info.updateStamp1, 1700000125u);
    EXPECT_EQ(info.updateStamp2, info.updateStamp1);

    player.set_money(5);
    player.set_gold(6);
    player.set_exp(7);
    player.set_exploit(8);
    player.set_campID(9);
    // One notice from the full update and one from each of the five setters.
    EXPECT_EQ(posts.count, 6);
}

TEST_F(PlayerState, AddsAndSubtractions) {
    // The values that matter here are money 100, strength 10 of 60, energy 8 of 40 and exploit 5.
    player.modifyPlayerBaseInfo(1, 5, 0, 100, 0, 0, 10, 60, 0, 8, 40, 0, 0, 5, 0, "p");
    player.add_money(23);
    player.add_exp(5);
    player.add_exploit(2);
    EXPECT_EQ(player.getPlayerBaseInfo().getMoney(), 123u);
    EXPECT_EQ(player.getExploit(), 7u);
    player.minusexploit(3);
    EXPECT_EQ(player.getExploit(), 4u);
    // Taking 10 from 4 stops at 0; an unsigned value would otherwise wrap round to a huge number.
    player.minusexploit(10);
    EXPECT_EQ(player.getExploit(), 0u);

    // A cost above what is left is refused as a whole and takes nothing, while a cost equal to it
    // succeeds and leaves 0.
    EXPECT_FALSE(player.dec_str(11));
    EXPECT_EQ(player.getPlayerBaseInfo().getStrength(), 10u);
    EXPECT_TRUE(player.dec_str(10));
    EXPECT_EQ(player.getPlayerBaseInfo().getStrength(), 0u);
    EXPECT_FALSE(player.dec_energy(9));
    EXPECT_TRUE(player.dec_energy(8));

    // Strength and energy are both 0 at this point, so the fills bring them up to their caps of 60
    // and 40. The add that follows is cut to the cap as well.
    EXPECT_EQ(player.fill_str(), 60u);
    EXPECT_EQ(player.fill_energy(), 40u);
    player.add_str(100);
    EXPECT_EQ(player.getPlayerBaseInfo().getStrength(), 60u);
}

TEST_F(PlayerState, StaminaFullTimeIsStored) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // The settings are shared by the process, so a value left by another test has to be emptied
    // before the check that nothing is stored.
    settings->setString("localnotication_2", "");
    player.modifyPlayerBaseInfo(1, 5, 0, 0, 0, 0, 60, 60, 0, 0, 40, 0, 0, 0, 0, "p");
    player.set_str(60);  // already full: nothing stored
    EXPECT_EQ(settings->getString("localnotication_2"), "");

    // The full time is computed from the system clock during the call. Reading the clock on both
    // sides gives a window that holds even when a second passes: 3 × 300 = 900 seconds after
    // either reading.
    const int64_t before = time(nullptr);
    player.set_str(57);  // 3 points × 300 s
    const int64_t after = time(nullptr);
    const std::string stored = settings->getString("localnotication_2");
    ASSERT_EQ(stored.compare(0, 2, "2@"), 0) << stored;
    // The stored text is "2@" followed by the time in seconds, so the number starts at the third
    // character.
    const int64_t at = std::stoll(stored.substr(2));
    EXPECT_GE(at, before + 900);
    EXPECT_LE(at, after + 900);
}

TEST_F(PlayerState, LevelUpQueuesTheScreenAndReportsIt) {
    auto queue = dungeontest::freshInstance<FubenEndUIManager>();
    queue->setState(FUBENENDUI_STATE_WAITING);  // keep the queued screen queued
    PostCounter posts("onUpdatePlayerInfo");
    // The level rises from 0 to 5 outside a battle, so the screen goes to the end-of-dungeon queue
    // and the shell is told at once.
    player.set_level(5);
    EXPECT_EQ(queue->queuedCount(), 1u);
    EXPECT_EQ(world.shell.calls, (std::vector<std::string>{"levelup"}));
    EXPECT_EQ(posts.count, 1);

    // Equal or lower: the notice only.
    player.set_level(5);
    player.set_level(4);
    EXPECT_EQ(queue->queuedCount(), 1u);
    EXPECT_EQ(world.shell.calls.size(), 1u);
    // The first rise posted one notice, and the equal and the lower level posted one each.
    EXPECT_EQ(posts.count, 3);
    EXPECT_FALSE(player.isLevelUpPending());
}

TEST_F(PlayerState, LevelUpDuringABattleWaitsForItsEnd) {
    auto queue = dungeontest::freshInstance<FubenEndUIManager>();
    queue->setState(FUBENENDUI_STATE_WAITING);
    // The status must be set before the level, since it decides whether set_level queues the
    // screen or just marks it as pending.
    player.setUserStatus(USER_STATUS_BATTLE);
    player.set_level(8);
    EXPECT_TRUE(player.isLevelUpPending());
    EXPECT_EQ(queue->queuedCount(), 0u);
    EXPECT_TRUE(world.ui.shows.empty());

    // Leaving the battle opens the screen directly, without the queue, and passes the new level 8
    // as its parameter. The pending mark is dropped, so a second battle doesn't bring the screen
    // back.
    player.setUserStatus(USER_STATUS_NORMAL);
    ASSERT_EQ(world.ui.shows.size(), 1u);
    EXPECT_EQ(world.ui.shows[0].name, "ui_role_levelup");
    EXPECT_EQ(world.ui.shows[0].zOrder, 399);
    EXPECT_EQ(world.ui.shows[0].params.intParam, 8);
    EXPECT_FALSE(player.isLevelUpPending());

    // Once only.
    player.setUserStatus(USER_STATUS_BATTLE);
    player.setUserStatus(USER_STATUS_NORMAL);
    EXPECT_EQ(world.ui.shows.size(), 1u);
}

TEST_F(PlayerState, LineUpCommands) {
    world.fillBags();  // line-up 11 12 0 13
    // The new leader takes place 0 and hero 11 drops out. The command is the six-byte header and
    // one 64-bit id, 14 bytes in total.
    player.set_leadercard(16);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 14u);
    EXPECT_EQ(PlayerWorld::u16(sent[0], 0), 10030);
    EXPECT_EQ(PlayerWorld::u64(sent[0], 6), 16u);
    EXPECT_EQ(player.battlecards(), (std::vector<uint64_t>{16, 12, 0, 13}));

    player.change_battlecard(4, 17);  // index = size: nothing
    // The line-up becomes 16, 12, 17, 13. The command lists the members without the leader: a
    // count byte at 6, then 12, 17 and 13 from byte 7, eight bytes each.
    player.change_battlecard(2, 17);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(PlayerWorld::u16(sent[1], 0), 10032);
    ASSERT_EQ(sent[1].size(), 7u + 8u * 3u);
    EXPECT_EQ(sent[1][6], 3);
    EXPECT_EQ(PlayerWorld::u64(sent[1], 7), 12u);
    EXPECT_EQ(PlayerWorld::u64(sent[1], 15), 17u);
    EXPECT_EQ(PlayerWorld::u64(sent[1], 23), 13u);

    player.change_battlecard(0, 11);  // the leader's place goes through set_leadercard
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(PlayerWorld::u16(sent[2], 0), 10030);

    // This replaces the whole line-up, and the leader is part of the list here: 13 comes first and
    // leads, and 12, which isn't named, is out.
    player.change_battlemembers({13, 11});
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[3].size(), 7u + 16u);
    EXPECT_EQ(sent[3][6], 2);
    EXPECT_EQ(PlayerWorld::u64(sent[3], 7), 13u);
    EXPECT_EQ(player.get_leaderid(), 13u);
    EXPECT_TRUE(player.is_battlecard(11));
    EXPECT_FALSE(player.is_battlecard(12));
}

// With no place 0 to overwrite, the leader is added as the first entry. Until then the leader id
// reads as 0.
TEST_F(PlayerState, LeaderOfAnEmptyLineUpIsAppended) {
    player.set_battlecards({});
    EXPECT_EQ(player.get_leaderid(), 0u);
    player.set_leadercard(42);
    EXPECT_EQ(player.battlecards(), (std::vector<uint64_t>{42}));
}

TEST_F(PlayerState, SwapsSendOnlyWhenTheLeaderMoves) {
    player.set_battlecards({1, 2, 3});
    // Swapping two members changes the local order without a command. A place swapped with itself
    // does nothing, and neither does index 3, which is past the end of a list of three.
    player.swap_battlecard(1, 2);
    player.swap_battlecard(1, 1);
    player.swap_battlecard(0, 3);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(player.battlecards(), (std::vector<uint64_t>{1, 3, 2}));

    // The line-up is now 1, 3, 2, so place 2 holds hero 2. The command carries the new leader and
    // then the old one: 6 + 2 × 8 = 22 bytes.
    player.swap_battlecard(0, 2);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 22u);
    EXPECT_EQ(PlayerWorld::u16(sent[0], 0), 10033);
    EXPECT_EQ(PlayerWorld::u64(sent[0], 6), 2u);   // the old entry 2 leads
    EXPECT_EQ(PlayerWorld::u64(sent[0], 14), 1u);  // the old leader
    EXPECT_EQ(player.battlecards(), (std::vector<uint64_t>{2, 3, 1}));
}

TEST_F(PlayerState, VipLevelFromTheChargeRecord) {
    for (const std::string& key : world.expected.keys("vip")) {
        msg::vip_get_step record;
        // The charge follows the four characters "vip " in the key, and the expected level is
        // stored under the whole key.
        record.set_charge_num(std::stoull(key.substr(4)));
        player.set_charge_info(record);
        EXPECT_EQ(static_cast<uint64_t>(player.getCurrentVipLevel()), world.expected.number(key))
            << key;
    }
    msg::vip_get_step none;
    player.set_charge_info(none);
    EXPECT_FALSE(player.isHaveCharged());
    none.set_charge_num(10);
    player.set_charge_info(none);
    EXPECT_TRUE(player.isHaveCharged());
}

TEST_F(PlayerState, MonthBagInUseStrictlyInsideItsPeriod) {
    playertest::setServerTime(1700000000);
    msg::month_consume bag;
    bag.set_bagid(3);
    bag.set_starttime(1700000000 - 100);
    bag.set_endtime(1700000000 + 100);
    // The list of bought bags is separate from the bag in use: 7 is in the list, while 3 is the
    // current bag but isn't listed as bought.
    bag.add_bagbuyinfo()->set_bagid(7);
    player.set_month_bag_info(bag);
    EXPECT_TRUE(player.isInUseMonthBag());
    EXPECT_TRUE(player.isBoughtThisBag(7));
    EXPECT_FALSE(player.isBoughtThisBag(3));

    // The period now starts 50 seconds after the server time, so the bag isn't in use yet.
    bag.set_starttime(1700000000 + 50);
    player.set_month_bag_info(bag);
    EXPECT_FALSE(player.isInUseMonthBag());
    bag.set_starttime(1700000000 - 100);
    // The period covers the present again, so the refusal comes from bag id 0 alone.
    bag.set_bagid(0);
    player.set_month_bag_info(bag);
    EXPECT_FALSE(player.isInUseMonthBag());
}

TEST_F(PlayerState, GiftsAndSweepByLevel) {
    struct Case {
        uint32_t level;
        uint8_t mark;
        bool loginGift;
        bool sweep;
    };
    for (const Case& c :
         {Case{12, 0, false, false}, Case{13, 0, true, false}, Case{13, 2, true, false},
          Case{13, 1, false, false}, Case{19, 0, true, false}, Case{20, 0, true, true}}) {
        // The level is written straight into the record, which bypasses set_level and its level-up
        // screen and notice.
        player.getBaseInfo().level = c.level;
        player.setUserLoginGiftInfo(1, 2, c.mark);
        EXPECT_EQ(player.isShowLoginGift(), c.loginGift) << c.level << " " << int(c.mark);
        EXPECT_EQ(player.canSaoDang(), c.sweep) << c.level;
    }
}

TEST_F(PlayerState, ShopLimitsAndRuneExchangeTimes) {
    msg::shop_buy_limit limits;
    auto add = [&](uint32_t item, uint32_t count) {
        msg::buy_limit_cell* cell = limits.add_buylimit();
        cell->set_itemid(item);
        cell->set_limitnum(count);
    };
    // Item 5 is listed twice, with 1 and then 3. The answer is 3, neither the first count nor the
    // sum of 4.
    add(5, 1);
    add(6, 2);
    add(5, 3);
    player.setShopBuyLimit(limits);
    EXPECT_EQ(player.getUsedLimitNumByItemID(5), 3u);  // the last entry counts
    EXPECT_EQ(player.getUsedLimitNumByItemID(6), 2u);
    EXPECT_EQ(player.getUsedLimitNumByItemID(7), 0u);

    EXPECT_EQ(player.getNewFuwenExchangeTime(9), 0u);
    msg::pack_pvp_exchange exchange;
    msg::pvp_exchange* entry = exchange.add_data_list();
    entry->set_baseid(9);
    entry->set_time(44);
    player.setNewFuwenExchangeInfo(exchange);
    EXPECT_EQ(player.getNewFuwenExchangeTime(9), 44u);
    // The entry points into the message, so this edits the record in place. The manager still has
    // to be given it again, and the time then becomes 45.
    entry->set_time(45);
    player.setNewFuwenExchangeInfo(exchange);
    EXPECT_EQ(player.getNewFuwenExchangeTime(9), 45u);
}

TEST_F(PlayerState, SummonCountersFillTheBlock) {
    // Ten 32-bit values fill seven counters. The pairs 1 and 2, 3 and 4, and 6 and 7 each form one
    // 64-bit value with the first as its low half, so 1 and 2 give 0x0000000200000001. The other
    // four stand alone.
    player.setSummonCounters({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(player.counterValue1, 0x0000000200000001ull);
    EXPECT_EQ(player.lastFreeMoneySummon, 0x0000000400000003ull);
    EXPECT_EQ(player.counterValue3, 5u);
    EXPECT_EQ(player.lastFreeDiamondSummon, 0x0000000700000006ull);
    EXPECT_EQ(player.summonCount, 8u);
    EXPECT_EQ(player.counterValue6, 9u);
    EXPECT_EQ(player.counterValue7, 10u);
    // A list that is too short is refused as a whole, so the counters of the earlier call remain.
    player.setSummonCounters({1, 2});  // refused
    EXPECT_EQ(player.summonCount, 8u);
}

TEST_F(PlayerState, PaymentResult) {
    EXPECT_EQ(player.getPayResult(), 0);
    // The return from the payment sets two things at once: the finish flag becomes 1 and the
    // result is kept until it is set again.
    player.onPayReturn(3);
    EXPECT_EQ(player.getPayFinishFlag(), 1);
    EXPECT_EQ(player.getPayResult(), 3);
    player.setPayResult(0);
    EXPECT_EQ(player.getPayResult(), 0);
}

TEST_F(PlayerState, LoginWithoutAZoneShowsReminder86Only) {
    // Zone 0 means that no zone is chosen, so the login ends at the reminder and raises no alert.
    player.set_loginZone(0);
    player.login();
    EXPECT_EQ(world.ui.reminders, (std::vector<int>{86}));
    EXPECT_TRUE(world.ui.alerts.empty());
}

TEST_F(PlayerState, PlatformLoginRecord) {
    // The login screen isn't on show yet, so this call opens it; the same call further down finds
    // it open and just updates it.
    player.onLoginPlatOK(2, "acc", 3, "accid", "t5", "t6", 7, "tok", "t9", "t10", "t11");
    EXPECT_EQ(world.shell.calls, (std::vector<std::string>{"logined"}));
    ASSERT_EQ(world.ui.shows.size(), 1u);
    EXPECT_EQ(world.ui.shows[0].name, "ui_login");
    EXPECT_EQ(world.ui.shows[0].zOrder, 100);
    EXPECT_TRUE(world.ui.shows[0].hasParams);
    EXPECT_FALSE(world.ui.shows[0].params.boolParam);
    const PlatformLoginRecord record = player.platformRecord();
    EXPECT_EQ(record.platformType, 2);
    EXPECT_EQ(record.account, "acc");
    EXPECT_EQ(record.value3, 3);
    EXPECT_EQ(record.accid, "accid");
    EXPECT_EQ(record.text5, "t5");
    EXPECT_EQ(record.text6, "");  // the sixth value is ignored
    EXPECT_EQ(record.value7, 7);
    EXPECT_EQ(record.token, "tok");
    EXPECT_EQ(record.text11, "t11");

    // With the login screen on show it is refreshed instead.
    player.onLoginPlatOK(2, "acc", 3, "accid", "t5", "t6", 7, "tok", "t9", "t10", "t11");
    EXPECT_EQ(world.ui.componentUpdates, (std::vector<std::string>{"ui_login"}));
    EXPECT_EQ(world.ui.shows.size(), 1u);
}

// The token goes to protected storage only; account and account id to the stored settings.
TEST_F(PlayerState, EndOfThePlatformLoginStoresTheRecord) {
    player.setAccount("who");
    player.setAccid("id-1");
    player.setToken("secret-token");
    // The setters change the record in memory; this call writes it out, with the token taking a
    // different way from the account and the account id.
    player.endLoginPlatform();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    EXPECT_EQ(settings->getString("account"), "who");
    EXPECT_EQ(settings->getString("saccid"), "id-1");
    EXPECT_EQ(settings->getString("token"), "");
    std::string token;
    ASSERT_TRUE(platform::ProtectedStorage::shared().get("token", token));
    EXPECT_EQ(token, "secret-token");
    // The file itself is searched as well, because an empty "token" entry alone wouldn't show
    // whether the text had been written under another key.
    EXPECT_EQ(playertest::readFile(settings->filePath()).find("secret-token"), std::string::npos);
}

TEST_F(PlayerState, LastUserTypeAndName) {
    player.setLastUserType(2);
    player.setLastUserName("someone");
    EXPECT_EQ(player.getLastUserType(), 2);
    EXPECT_EQ(player.getLastUserName(), "someone");
}

TEST_F(PlayerState, TutorialBattle) {
    // Entering sends a bare six-byte command for which no reply is awaited, puts a level 1 hero
    // with the fixed id 100000000 into the bag, makes it the whole line-up and starts quest 9999.
    player.firstEnterBattle();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 6u);
    EXPECT_EQ(PlayerWorld::u16(sent[0], 0), 10108);
    EXPECT_EQ(world.sender.journal, (std::vector<std::string>{"send", "reduce"}));
    EXPECT_EQ(player.get_card(100000000).dwbaseid(), 9003u);
    EXPECT_EQ(player.get_card(100000000).level(), 1u);
    EXPECT_EQ(player.battlecards(), (std::vector<uint64_t>{100000000}));
    EXPECT_EQ(world.battle.quests, (std::vector<uint32_t>{9999}));

    // Leaving sends the same command id again and takes the temporary hero out of both the bag and
    // the line-up, so neither keeps a reference to it.
    player.firstExitBattle();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(PlayerWorld::u16(sent[1], 0), 10108);
    EXPECT_EQ(player.get_cardData(100000000), nullptr);
    EXPECT_TRUE(player.battlecards().empty());
    ASSERT_EQ(world.ui.shows.size(), 1u);
    EXPECT_EQ(world.ui.shows[0].name, "ui_firstExitBattle");
    EXPECT_EQ(world.ui.shows[0].zOrder, 0);
}

TEST_F(PlayerState, FirstEntryScreenOncePerLogin) {
    player.firstEnterGame();
    player.firstEnterGame();
    ASSERT_EQ(world.ui.shows.size(), 1u);
    EXPECT_EQ(world.ui.shows[0].name, "ui_firstEnterGame");
    EXPECT_FALSE(world.ui.shows[0].hasParams);
    // The mark that the screen was shown is part of the data cleared here, so the next entry shows
    // it again.
    player.clearAllData();
    player.firstEnterGame();
    EXPECT_EQ(world.ui.shows.size(), 2u);
}

TEST_F(PlayerState, LogOutDialogs) {
    player.logoutGame();
    EXPECT_EQ(world.screens.alerts, (std::vector<std::string>{"ui_choisebox@1000 mode 24"}));
    player.logoutGameSingle();
    ASSERT_EQ(world.ui.shows.size(), 1u);
    EXPECT_EQ(world.ui.shows[0].name, "ui_messagebox");
    EXPECT_EQ(world.ui.shows[0].zOrder, 1000);
    EXPECT_EQ(world.ui.shows[0].params.stringParam, "注销_请重新登陆游戏");
    // Calling an empty function object would throw, so the test stops here if the button has no
    // action. The exit reaches the shell when the action runs, not when the box opens.
    ASSERT_TRUE(world.ui.shows[0].params.onOk);
    world.ui.shows[0].params.onOk();
    EXPECT_EQ(world.shell.calls, (std::vector<std::string>{"exit"}));
}

TEST_F(PlayerState, ClearAllDataKeepsWhatItShould) {
    world.fillBags();
    player.modifyPlayerBaseInfo(5, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, "p");
    player.set_select_hero_thisid(11);
    msg::vip_get_step vip;
    // A charge of 300 gives VIP level 3. The last check therefore tells a kept record from a
    // cleared one.
    vip.set_charge_num(300);
    player.set_charge_info(vip);
    player.set_loginZone(4);
    player.set_input_username("u");
    player.set_input_password("pw");
    player.setToken("t");
    player.onPayReturn(2);
    // The counter is created after the preparation, whose calls also post notices, so the count of
    // 1 belongs to the clearing alone.
    PostCounter posts("onUpdatePlayerInfo");

    player.clearAllData();
    EXPECT_EQ(posts.count, 1);
    EXPECT_TRUE(player.battlecards().empty());
    // The sizes are unsigned, so a sum of 0 means that each of the three bags is empty.
    EXPECT_EQ(player.heroBagsize() + player.item_bag_size() + player.prop_bag_size(), 0u);
    EXPECT_EQ(player.getPlayerBaseInfo().getLevel(), 0u);
    EXPECT_EQ(player.getPlayerBaseInfo().getName(), "");
    EXPECT_EQ(player.get_loginZone(), 0);
    EXPECT_EQ(player.get_input_username(), "");
    EXPECT_EQ(player.get_input_password(), "");
    EXPECT_EQ(player.getToken(), "");
    EXPECT_EQ(player.getPayResult(), 0);
    EXPECT_EQ(player.getPayFinishFlag(), 0);
    // Kept: the selected hero and the VIP record.
    EXPECT_EQ(player.get_select_hero_thisid(), 11u);
    EXPECT_EQ(player.getCurrentVipLevel(), 3);
}

}  // namespace
