// The bags: the checksums of commands 10035, 10050 and 10052 against the CRC-32 of the
// protoc-encoded bags (make_player_fixtures.py), the queries, the card requests, and the
// equipment moves that must leave no hero holding a stale entry of an item.
#include <gtest/gtest.h>

#include <algorithm>

#include "manager/cards/heromanager.h"
#include "playerworld.h"

namespace {

using playertest::PlayerWorld;

class Bags : public ::testing::Test {
protected:
    void SetUp() override { world.fillBags(); }

    // The equipment entries of a hero as "thisid@slot".
    std::vector<std::string> equipOf(uint64_t heroId) {
        std::vector<std::string> out;
        for (const msg::Equip& e : player.get_card(heroId).equip())
            out.push_back(std::to_string(e.thisid()) + "@" + std::to_string(e.level()));
        return out;
    }

    PlayerWorld world;
    MainCharacter& player = *world.player;
    std::vector<std::vector<uint8_t>>& sent = world.sender.sent;
};

TEST_F(Bags, ChecksumCommandsCarryTheCrcOfTheEncodedBags) {
    player.check_heroinfo_crc();
    player.check_iteminfo_crc();
    player.check_propinfo_crc();
    ASSERT_EQ(sent.size(), 3u);
    const uint16_t ids[] = {10035, 10050, 10052};
    const char* names[] = {"crc hero", "crc item", "crc prop"};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(sent[i].size(), 10u);
        EXPECT_EQ(PlayerWorld::u16(sent[i], 0), ids[i]);
        EXPECT_EQ(PlayerWorld::u32(sent[i], 6), world.expected.number(names[i])) << names[i];
    }
    // No reply is awaited for any of them.
    EXPECT_EQ(world.sender.journal,
              (std::vector<std::string>{"send", "reduce", "send", "reduce", "send", "reduce"}));
}

TEST_F(Bags, EmptyBagSendsChecksumZero) {
    player.set_bagcards(msg::pack_hero(), 0);
    player.check_heroinfo_crc();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(PlayerWorld::u16(sent[0], 0), 10035);
    EXPECT_EQ(PlayerWorld::u32(sent[0], 6), 0u);
}

TEST_F(Bags, HeroBagValueIsStoredAsBaseDataOne) {
    player.set_bagcards(msg::pack_hero(), 37);
    EXPECT_EQ(world.baseData->getValue(1).text, "37");
}

TEST_F(Bags, AbsentCardGivesABlankRecordWithIdZero) {
    player.get_card(999).set_qwthisid(555);  // an earlier caller changed the blank record
    EXPECT_EQ(player.get_card(998).qwthisid(), 0u);
    EXPECT_EQ(player.get_item(998).qwthisid(), 0u);
    EXPECT_EQ(player.get_prop(998).qwthisid(), 0u);
    EXPECT_EQ(player.get_cardData(998), nullptr);
    EXPECT_EQ(player.get_card(11).qwthisid(), 11u);
}

TEST_F(Bags, AddingAnExistingHeroOverwritesItsRecord) {
    msg::heroinfo hero = player.get_card(12);
    hero.set_level(9);
    player.add_card(hero);
    EXPECT_EQ(player.get_card(12).level(), 9u);
    EXPECT_EQ(player.heroBagsize(), 8u);
    ASSERT_NE(player.get_cardData(12)->heroInfo, nullptr);
}

TEST_F(Bags, CardsWithoutRowKeepANullRow) {
    EXPECT_EQ(player.get_cardData(18)->heroInfo, nullptr);
    EXPECT_EQ(player.get_itemData(27)->itemInfo, nullptr);
    // Item 27 has no row: counted by base id, not by type.
    EXPECT_EQ(player.get_item_num(999), 1u);
    EXPECT_EQ(player.get_item_type_size(1), 2u);  // 21 and 23 are swords
}

TEST_F(Bags, CountsAndQueries) {
    EXPECT_EQ(player.get_item_num(501), 1u);   // 21 is worn by hero 11, 23 is not
    EXPECT_EQ(player.get_prop_num(801), 12u);  // the prop whose id is 801
    EXPECT_EQ(player.get_prop_num(702), 0u);
    EXPECT_EQ(player.get_fuwen_num(), 3u);
    EXPECT_EQ(player.get_hero_num_by_baseid(1001), 2u);
    EXPECT_EQ(player.get_hero_num_by_baseid(4242), 0u);  // no row
    EXPECT_EQ(player.get_hero_num_by_unionid(12, 0), 2u);
    EXPECT_EQ(player.get_hero_num_by_unionid(12, 16), 1u);
    EXPECT_FALSE(player.get_item_isused(player.get_itemData(21)));
    EXPECT_EQ(player.getBattleCardsData().size(), 3u);
}

TEST_F(Bags, LevelPreviewAfterFeeding) {
    for (const std::string& key : world.expected.keys("herolevel")) {
        std::istringstream in(key.substr(10));
        uint64_t id = 0, add = 0;
        in >> id >> add;
        EXPECT_EQ(player.getHeroLevelupNum(id, add), world.expected.number(key)) << key;
    }
}

TEST_F(Bags, HeroesOfTheLineUpThatCanWearAnItem) {
    std::string name;
    // 503 is in 1001's list and hero 11 does not wear it.
    EXPECT_EQ(player.getCanEquipHeroByItem(503, name), 1u);
    EXPECT_EQ(name, "Alpha+2");
    // Hero 11 wears 501; 1002 lists it and hero 12 wears nothing.
    name.clear();
    EXPECT_EQ(player.getCanEquipHeroByItem(501, name), 1u);
    EXPECT_EQ(name, "Beta");
    player.set_battlecards({});
    EXPECT_EQ(player.getCanEquipHeroByItem(503, name), 0u);
}

TEST_F(Bags, LevelChecks) {
    player.set_level(2);
    EXPECT_TRUE(player.checkHeroOrEquipLevel(12, 0));   // level 1 < 2
    EXPECT_FALSE(player.checkHeroOrEquipLevel(11, 0));  // level 3
    EXPECT_TRUE(player.checkHeroOrEquipLevel(23, 1));   // level 1
    EXPECT_FALSE(player.checkHeroOrEquipLevel(22, 2));  // level 3
    EXPECT_FALSE(player.checkHeroOrEquipLevel(11, 7));
    EXPECT_EQ(world.ui.reminders, (std::vector<int>{41, 39}));
}

TEST_F(Bags, UpgradeMaterials) {
    std::vector<HeroUpgradeMaterial> list;
    player.getMaterialList(nullptr, list);
    EXPECT_TRUE(list.empty());
    player.getMaterialList(world.tables->getTable_heroupgrate(1002), list);
    ASSERT_EQ(list.size(), 2u);  // "junk" is not a triple
    EXPECT_EQ(list[0].kind, 1);
    EXPECT_EQ(list[0].baseid, 9998u);
    EXPECT_EQ(list[0].needed, 1);
    EXPECT_EQ(list[1].kind, 2);
    EXPECT_EQ(list[1].baseid, 801u);
    EXPECT_EQ(list[1].needed, 3);
}

TEST_F(Bags, UpgradeCardChoice) {
    // The lowest level among heroes of the base id, not yet chosen.
    HeroUpgradeMaterial hero{1002, 0, 1, 1};
    std::vector<uint64_t> chosen;
    player.getHeroUpgradeCard(hero, chosen);
    EXPECT_EQ(chosen, (std::vector<uint64_t>{12}));
    EXPECT_EQ(hero.found, 1);
    player.getHeroUpgradeCard(hero, chosen);
    EXPECT_EQ(chosen, (std::vector<uint64_t>{12, 16}));
    player.getHeroUpgradeCard(hero, chosen);
    EXPECT_EQ(chosen.back(), 0u);

    // The first prop of the base id decides, even when a later one would suffice: 34 has 3.
    HeroUpgradeMaterial prop{801, 0, 5, 2};
    chosen.clear();
    player.getHeroUpgradeCard(prop, chosen);
    EXPECT_EQ(chosen, (std::vector<uint64_t>{0}));
    EXPECT_EQ(prop.found, 3);
    HeroUpgradeMaterial enough{801, 0, 3, 2};
    chosen.clear();
    player.getHeroUpgradeCard(enough, chosen);
    EXPECT_EQ(chosen, (std::vector<uint64_t>{34}));

    HeroUpgradeMaterial other{801, 0, 1, 7};
    player.getHeroUpgradeCard(other, chosen);
    EXPECT_EQ(chosen.back(), 0u);
}

TEST_F(Bags, QualityUpgradeNeedsEveryMaterial) {
    EXPECT_TRUE(player.canUpgradeHeroQuality(12));   // 9998 hero 14 and prop 34 (3 pieces)
    EXPECT_FALSE(player.canUpgradeHeroQuality(13));  // 20 pieces wanted
    EXPECT_FALSE(player.canUpgradeHeroQuality(11));  // no upgrade row
}

TEST_F(Bags, CardRequestsLayout) {
    player.levelup_card(0, {1});
    player.levelup_card(11, {14, 15});
    player.send_change_item(11, 23);
    player.send_item_levelup(0, {});
    player.send_item_levelup(21, {});
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].size(), 32u);
    EXPECT_EQ(PlayerWorld::u16(sent[0], 0), 10070);
    EXPECT_EQ(PlayerWorld::u64(sent[0], 6), 11u);
    EXPECT_EQ(PlayerWorld::u16(sent[0], 14), 2);
    EXPECT_EQ(PlayerWorld::u64(sent[0], 16), 14u);
    EXPECT_EQ(PlayerWorld::u64(sent[0], 24), 15u);
    EXPECT_EQ(sent[1].size(), 24u);
    EXPECT_EQ(PlayerWorld::u16(sent[1], 0), 10100);
    EXPECT_EQ(PlayerWorld::u64(sent[1], 6), 11u);
    EXPECT_EQ(PlayerWorld::u64(sent[1], 14), 23u);
    EXPECT_EQ(PlayerWorld::u16(sent[1], 22), 0);
    // An empty material list: n = 0 and no money check.
    EXPECT_EQ(sent[2].size(), 16u);
    EXPECT_EQ(PlayerWorld::u16(sent[2], 0), 10102);
    EXPECT_EQ(PlayerWorld::u16(sent[2], 14), 0);
}

TEST_F(Bags, ItemLevelUpCostsMoney) {
    // Materials 23 (501 level 1: 100 + 1 × 10) and 22 (502 level 3: 120 + 3 × 15), 27 no row.
    const uint32_t cost = 110 + 165;
    player.set_money(cost - 1);
    player.send_item_levelup(21, {23, 22, 27});
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(world.screens.needs, (std::vector<std::string>{"2:275"}));
    player.set_money(cost);
    player.send_item_levelup(21, {23, 22, 27});
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 16u + 24u);
    EXPECT_EQ(PlayerWorld::u16(sent[0], 14), 3);
}

TEST_F(Bags, UsingProps) {
    msg::iteminfo potion;
    potion.set_qwthisid(41);
    potion.set_dwbaseid(802);
    potion.set_num(1);
    player.add_prop(potion);
    msg::iteminfo junk;
    junk.set_qwthisid(42);
    junk.set_dwbaseid(803);
    player.add_prop(junk);

    player.use_prop(42, 1);  // use kind 2: nothing
    player.use_prop(34, 3);  // pieces: 3 owned, 10 per use
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(world.ui.reminders, (std::vector<int>{87}));

    player.use_prop(801, 3);  // 12 owned: the count sent is 10
    player.use_prop(41, 2);   // type 16 plays sound 15
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].size(), 16u);
    EXPECT_EQ(PlayerWorld::u16(sent[0], 0), 10107);
    EXPECT_EQ(PlayerWorld::u64(sent[0], 6), 801u);
    EXPECT_EQ(PlayerWorld::u16(sent[0], 14), 10);
    EXPECT_EQ(PlayerWorld::u16(sent[1], 14), 2);
    EXPECT_EQ(world.shell.calls, (std::vector<std::string>{"sound 15"}));
}

// The reply to 10100: the item goes on the hero's slot and counts in the hero's attack.
TEST_F(Bags, ItemPutOnAnEmptySlot) {
    const uint32_t before = world.values->getAttByThisid(12);
    player.set_item_to_hero(12, 23, 1);
    EXPECT_EQ(equipOf(12), (std::vector<std::string>{"23@1"}));
    EXPECT_EQ(player.get_item(23).heroid(), 12u);
    EXPECT_EQ(world.values->getAttByThisid(12), before + world.expected.number("equipatt 501 1"));
}

// An item moved from hero 11 to hero 12 leaves hero 11: worn once, counted once.
TEST_F(Bags, MovedItemLeavesItsFormerWearer) {
    const uint32_t attack11 = world.values->getAttByThisid(11);
    player.romove_item_from_hero(11, 21);
    player.set_item_to_hero(12, 21, 1);
    EXPECT_EQ(equipOf(11), (std::vector<std::string>{"22@2"}));
    EXPECT_EQ(equipOf(12), (std::vector<std::string>{"21@1"}));
    EXPECT_EQ(player.get_item(21).heroid(), 12u);
    EXPECT_EQ(world.values->getAttByThisid(11), attack11 - world.expected.number("equipatt 501 2"));
}

// The same move when the reply names no former owner: the item's own wearer is used.
TEST_F(Bags, MovedItemLeavesItsWearerWithoutTheRemoveCall) {
    player.set_item_to_hero(12, 21, 1);
    EXPECT_EQ(equipOf(11), (std::vector<std::string>{"22@2"}));
    EXPECT_EQ(equipOf(12), (std::vector<std::string>{"21@1"}));
}

// A slot holds one item: the new one replaces the old, which is no longer worn.
TEST_F(Bags, ItemReplacesWhatTheSlotHeld) {
    const uint32_t attack11 = world.values->getAttByThisid(11);
    player.set_item_to_hero(11, 23, 1);
    EXPECT_EQ(equipOf(11), (std::vector<std::string>{"22@2", "23@1"}));
    EXPECT_EQ(player.get_item(21).heroid(), 0u);
    EXPECT_EQ(player.get_item_num(501), 1u);  // 21 is free now, 23 is worn
    EXPECT_EQ(world.values->getAttByThisid(11), attack11 - world.expected.number("equipatt 501 2") +
                                                    world.expected.number("equipatt 501 1"));
    // Putting the same item on again changes nothing.
    player.set_item_to_hero(11, 23, 1);
    EXPECT_EQ(equipOf(11), (std::vector<std::string>{"22@2", "23@1"}));
}

TEST_F(Bags, ItemMovesThatAreRefused) {
    player.set_item_to_hero(0, 23, 1);
    player.set_item_to_hero(11, 0, 1);
    player.set_item_to_hero(999, 23, 1);  // no such hero
    player.set_item_to_hero(11, 27, 3);   // item without row
    EXPECT_EQ(equipOf(11), (std::vector<std::string>{"21@1", "22@2"}));
    EXPECT_EQ(player.get_item(27).heroid(), 0u);
}

TEST_F(Bags, RemovingCards) {
    player.remove_card(999);
    player.remove_card(std::vector<uint64_t>{14, 15});
    player.remove_item(27);
    player.remove_prop(std::vector<uint64_t>{31, 32});
    EXPECT_EQ(player.heroBagsize(), 6u);
    EXPECT_EQ(player.item_bag_size(), 6u);
    EXPECT_EQ(player.prop_bag_size(), 3u);
}

TEST_F(Bags, HeroBagFullAtThePackSize) {
    // maxPackSize is 200 in the records.
    EXPECT_FALSE(player.isHeroBagFull());
    for (uint64_t id = 100; player.heroBagsize() < 200; ++id) {
        msg::heroinfo hero;
        hero.set_qwthisid(id);
        hero.set_dwbaseid(1002);
        player.add_card(hero);
    }
    EXPECT_TRUE(player.isHeroBagFull());
}

}  // namespace
