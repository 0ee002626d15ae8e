/*
 * Checks the static gates of ConditionManager, which decide from the player, the army and the
 * global settings whether a feature may be used, and what a closed gate tells the user. A test
 * puts the state into a DungeonWorld and config::globalset(), calls the gate, and compares the
 * answer and two logs: world.ui.reminders for notices given by number, world.ui.toasts for
 * filled-in texts. The bool argument mostly asks for the notice, but the section gates also use it
 * to decide how much is checked. The logs grow until cleared, so exact comparisons depend on the
 * order of the calls.
 */
#include "manager/features/conditionmanager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dungeonfakes.h"

using dungeontest::cells;
using dungeontest::DungeonWorld;

namespace {

class ConditionManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The gates fill in the placeholders: 638 takes the level limit, 637 the name of the
        // section to finish first, 639 the name of the bag and 642 the bank level needed.
        world.reminder(638, "等级%u开放");
        world.reminder(637, "先通关%s");
        world.reminder(639, "%s背包已满");
        world.reminder(642, "银行等级%u级可存入");
        world.table("vip.txt", {"0\t0", "1\t100", "2\t500"});
        // Level 10 is the pivot for the limits below: a limit of 10 is open, 11 is closed.
        world.player->getPlayerBaseInfo().level = 10;
    }
    // One unit of the record is worth ten in vip.txt: 10 here reaches the 100 asked for VIP 1,
    // while 9 gives 90 and stays at VIP 0.
    void vip(uint64_t charged) {
        msg::vip_get_step record;
        record.set_charge_num(charged);
        world.player->set_charge_info(record);
    }
    DungeonWorld world;
};

// One level gate: where its limit lives, and what it shows when closed.
struct LevelGate {
    const char* name;
    std::function<bool(bool)> gate;
    // Returns a reference so that the test can overwrite the setting the gate reads. The lambdas
    // below spell out the return type, as a deduced one would yield a copy.
    std::function<Qar::VarType&()> limit;
    int reminder;       // shown by number, 0 for none
    bool limitInToast;  // reminder 638 filled with the limit
};

TEST_F(ConditionManagerTest, LevelGates) {
    auto& g = config::globalset();
    const std::vector<LevelGate> gates = {
        {"GoldWeapon", ConditionManager::isCanUseGoldWeapon,
         [&]() -> Qar::VarType& { return g.heroGodWeapon_limit.level; }, 57, false},
        {"StarUp", ConditionManager::isCanUseStarUpUI,
         [&]() -> Qar::VarType& { return g.heroStarUp_limit.level; }, 56, false},
        {"Peiyang", ConditionManager::isCanUsePeiyangUI,
         [&]() -> Qar::VarType& { return g.heroPeiYang_limit.level; }, 58, false},
        {"DailyTask", ConditionManager::isCanUseDailyTask,
         [&]() -> Qar::VarType& { return g.dailytask_limit.level; }, 37, false},
        {"JoinDailyTask", ConditionManager::isCanJoinDailyTask,
         [&]() -> Qar::VarType& { return g.dailytask_limit.level; }, 37, false},
        {"Lueduo", ConditionManager::isCanUseLueduoFunc,
         [&]() -> Qar::VarType& { return g.lveduo_limit.level; }, 0, true},
        {"JJC", ConditionManager::isCanUseJJCFunc,
         [&]() -> Qar::VarType& { return g.jjc_openlevel; }, 0, true},
        {"Zuanshi", ConditionManager::isCanUseZuanshiZhanFunc,
         [&]() -> Qar::VarType& { return g.openlevel.diamond; }, 0, true},
        {"ArmyGroup", ConditionManager::isCanUseArmyGroupUI,
         [&]() -> Qar::VarType& { return g.armyGroup_level_limit; }, 0, true},
    };
    for (const LevelGate& c : gates) {
        world.ui.reminders.clear();
        world.ui.toasts.clear();
        // A setting absent from the file reads 0 and opens the gate.
        c.limit() = Qar::VarType();
        EXPECT_TRUE(c.gate(true)) << c.name;
        c.limit() = Qar::VarType("10");
        EXPECT_TRUE(c.gate(true)) << c.name;
        // One above the player's level. The silent call comes first, so that the check for empty
        // logs is made before the shown call adds its notice.
        c.limit() = Qar::VarType("11");
        EXPECT_FALSE(c.gate(false)) << c.name;
        EXPECT_TRUE(world.ui.reminders.empty() && world.ui.toasts.empty()) << c.name;
        EXPECT_FALSE(c.gate(true)) << c.name;
        if (c.limitInToast) {
            EXPECT_EQ(world.ui.toasts, std::vector<std::string>{"等级11开放"}) << c.name;
        } else {
            EXPECT_EQ(world.ui.reminders, std::vector<int>{c.reminder}) << c.name;
        }
        c.limit() = Qar::VarType();
    }
}

TEST_F(ConditionManagerTest, VipGates) {
    config::globalset().GodWeaponPick_vipLimit.viplevel = Qar::VarType("1");
    EXPECT_FALSE(ConditionManager::isCanUseGoldWeaponPick(true));
    EXPECT_EQ(world.ui.reminders, std::vector<int>{636});
    vip(10);  // 100 charged: VIP 1
    EXPECT_TRUE(ConditionManager::isCanUseGoldWeaponPick(true));

    struct Case {
        uint32_t level;
        uint64_t charged;
        bool open;
    };
    // Level 5 or VIP 1 is enough alone: level 5 opens without a charge and level 1 opens with 10
    // charged, while level 4 with 9 charged misses both.
    for (Case c : {Case{5, 0, true}, Case{4, 0, false}, Case{1, 10, true}, Case{4, 9, false}}) {
        world.player->getPlayerBaseInfo().level = c.level;
        vip(c.charged);
        EXPECT_EQ(ConditionManager::isCanFreePickCard(false), c.open)
            << c.level << " " << c.charged;
    }
    world.ui.reminders.clear();
    ConditionManager::isCanFreePickCard(true);
    EXPECT_EQ(world.ui.reminders, std::vector<int>{23});
}

// The gate asks in a fixed order: the player's level, then an army, then the player's own entry in
// the member list. Each stage removes one obstacle and expects the notice of the next.
TEST_F(ConditionManagerTest, ArmyShop) {
    config::globalset().armyGroup_level_limit = Qar::VarType("11");
    world.army->clear_data();
    // Below the guild level only the level reminder is shown.
    EXPECT_FALSE(ConditionManager::isCanUseArmyShop(true));
    EXPECT_EQ(world.ui.toasts, std::vector<std::string>{"等级11开放"});
    EXPECT_TRUE(world.ui.reminders.empty());
    config::globalset().armyGroup_level_limit = Qar::VarType("10");
    EXPECT_FALSE(ConditionManager::isCanUseArmyShop(true));
    EXPECT_EQ(world.ui.reminders, std::vector<int>{640});
    world.army->set_armyID(3);
    EXPECT_FALSE(ConditionManager::isCanUseArmyShop(true));
    // The log was not cleared: 640 is from the call without an army, 231 from this one, where the
    // army is set but the member list lacks the player.
    EXPECT_EQ(world.ui.reminders, (std::vector<int>{640, 231}));
    world.player->getPlayerBaseInfo().charid = 8;
    corps::RetCorpsMembers members;
    members.add_list()->set_charid(8);
    world.army->setArmyMemberHouseList(members);
    EXPECT_TRUE(ConditionManager::isCanUseArmyShop(true));
}

TEST_F(ConditionManagerTest, SectionGates) {
    auto sectionRow = [](int id, const std::string& name, int pre, int level) {
        return cells({std::to_string(id), name, "0", std::to_string(pre), "0", "0", "", "", "", "0",
                      "0", std::to_string(level), "0"});
    };
    // Section 13 follows 12 and needs level 15; 22 follows 99, which has no row.
    world.table("questSectionConfig.txt",
                {sectionRow(12, "沙漠", 0, 1), sectionRow(13, "阳光", 12, 15),
                 sectionRow(22, "塔", 99, 1)});
    world.fuben->loadData();
    // The section before 22 does not exist: false, shown or not, and nothing is said.
    EXPECT_FALSE(ConditionManager::isCanEnterFuwenTower(true));
    EXPECT_FALSE(ConditionManager::isCanEnterFuwenTower(false));
    // Unshown, the gate only needs both records.
    EXPECT_TRUE(ConditionManager::isCanEnterSunShine(false));
    EXPECT_FALSE(ConditionManager::isCanEnterSunShine(true));
    world.fuben->setSectionStatus(12, 1);
    // Section 12 is now finished, but level 10 is below 15. The toasts at the end show that the
    // earlier section is asked for before the level.
    EXPECT_FALSE(ConditionManager::isCanEnterSunShine(true));
    world.player->getPlayerBaseInfo().level = 15;
    EXPECT_TRUE(ConditionManager::isCanEnterSunShine(true));
    EXPECT_EQ(world.ui.toasts, (std::vector<std::string>{"先通关沙漠", "等级15开放"}));
}

TEST_F(ConditionManagerTest, MailAttachmentsNeedRoomInTheirBag) {
    config::globalset().maxPackSize = Qar::VarType("50");
    for (uint64_t id = 1; id <= 49; ++id) {
        msg::heroinfo hero;
        hero.set_qwthisid(id);
        world.player->add_card(hero);
    }
    // Held plus incoming must stay below maxPackSize: 49 + 1 reaches 50 and is refused, 49 + 0
    // passes. In the bags without cards 49 fits and 50 does not.
    EXPECT_FALSE(ConditionManager::isCanGetMailItem(ConditionManager::PACKET_HERO, 1, false));
    EXPECT_TRUE(ConditionManager::isCanGetMailItem(ConditionManager::PACKET_HERO, 0, true));
    EXPECT_TRUE(ConditionManager::isCanGetMailItem(ConditionManager::PACKET_PROP, 49, true));
    EXPECT_FALSE(ConditionManager::isCanGetMailItem(ConditionManager::PACKET_EQUIP, 50, true));
    EXPECT_FALSE(ConditionManager::isCanGetMailItem(ConditionManager::PACKET_HERO, 1, true));
    // 7 names none of the bags used above and is let through, even with 1000.
    EXPECT_TRUE(ConditionManager::isCanGetMailItem(ConditionManager::PacketType(7), 1000, true));
    EXPECT_EQ(world.ui.toasts, (std::vector<std::string>{"装备背包已满", "英雄背包已满"}));
}

TEST_F(ConditionManagerTest, FreeSummonTimers) {
    struct Case {
        int64_t ago;
        bool moneyOpen;
        bool diamondOpen;
    };
    // The wait must be exceeded, not just reached: 86400 seconds for money, 172800 for diamonds. A
    // last summon 5 seconds in the future does not block and opens both.
    const Case cases[] = {{86400, false, false},
                          {86401, true, false},
                          {172800, true, false},
                          {172801, true, true},
                          {-5, true, true}};
    for (const Case& c : cases) {
        bool money = false, diamond = false;
        // Stamps and gate calls share one callback because a clock tick between them would turn
        // 86400 into 86401 and open the money gate.
        dungeontest::withinOneSecond([&](uint32_t now) {
            world.player->lastFreeMoneySummon = uint64_t(int64_t(now) - c.ago);
            world.player->lastFreeDiamondSummon = uint64_t(int64_t(now) - c.ago);
            money = ConditionManager::isCanPickFreeByMoney(true);
            diamond = ConditionManager::isCanPickFreeByDiamond(true);
        });
        EXPECT_EQ(money, c.moneyOpen) << c.ago;
        EXPECT_EQ(diamond, c.diamondOpen) << c.ago;
    }
    EXPECT_TRUE(world.ui.reminders.empty() && world.ui.toasts.empty());
}

TEST_F(ConditionManagerTest, AnnouncementsOutsideABattleFlow) {
    config::globalset().showAnnounce_level_limit = Qar::VarType("10");
    EXPECT_TRUE(ConditionManager::isCanShowAnnounceUI(true));
    world.player->setUserStatus(USER_STATUS_BATTLE);
    EXPECT_FALSE(ConditionManager::isCanShowAnnounceUI(true));
    world.player->setUserStatus(USER_STATUS_NORMAL);
    world.player->getPlayerBaseInfo().level = 9;
    EXPECT_FALSE(ConditionManager::isCanShowAnnounceUI(true));
    EXPECT_TRUE(world.ui.reminders.empty() && world.ui.toasts.empty());
}

TEST_F(ConditionManagerTest, BankDepositsNeedTheBankLevel) {
    world.table("armybankinfo.txt", {"1\t0\t3\t100\t0\t0\t0\t0"});
    corps::RetBankInfo bank;
    bank.set_level(2);
    world.army->set_myArmyBankInfo(bank);
    // The bank table has no row 9: closed, and without a toast even when shown.
    EXPECT_FALSE(ConditionManager::isCanStoreMoneyInBank(9, true));
    // Too low a bank level is closed whether or not it is shown.
    EXPECT_FALSE(ConditionManager::isCanStoreMoneyInBank(1, false));
    EXPECT_TRUE(world.ui.toasts.empty());
    EXPECT_FALSE(ConditionManager::isCanStoreMoneyInBank(1, true));
    EXPECT_EQ(world.ui.toasts, std::vector<std::string>{"银行等级3级可存入"});
    bank.set_level(3);
    world.army->set_myArmyBankInfo(bank);
    EXPECT_TRUE(ConditionManager::isCanStoreMoneyInBank(1, true));
}

}  // namespace
