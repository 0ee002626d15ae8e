// The item rules: composing, what a hero's slots could get, levels from fed experience and
// the pieces an amount takes. The compose table of the fixture pack (make_player_fixtures.py)
// holds a two-item cycle and an item made of itself.
#include "manager/cards/itemmanager.h"

#include <gtest/gtest.h>

#include "playerworld.h"

namespace {

using playertest::PlayerWorld;

class ItemRules : public ::testing::Test {
protected:
    void SetUp() override { world.fillBags(); }

    void giveItem(uint64_t id, uint32_t baseId) {
        msg::iteminfo item;
        item.set_qwthisid(id);
        item.set_dwbaseid(baseId);
        item.set_level(1);
        world.player->add_item(item);
    }
    void setPieces(uint32_t count) {
        msg::iteminfo pieces = world.player->get_prop(801);
        pieces.set_num(count);
        world.player->add_prop(pieces);
    }

    PlayerWorld world;
    ItemManager& items = *world.items;
};

TEST_F(ItemRules, ComposeRows) {
    EXPECT_TRUE(items.canMixEquip(601));
    EXPECT_FALSE(items.canMixEquip(501));
    ASSERT_NE(items.getequipmix(601), nullptr);
    EXPECT_EQ(items.getequipmix(601)->id, 1);  // the first of two rows in file order
    EXPECT_EQ(items.getbase(0), nullptr);
    ASSERT_NE(items.getbase(501), nullptr);
    EXPECT_EQ(items.getbase(501)->name, "Sword");
}

TEST_F(ItemRules, OwnedItemsNeedNoComposing) {
    // One unworn 501 (23); 21 is worn.
    EXPECT_TRUE(items.canGetThisEquip(501, 1));
    EXPECT_FALSE(items.canGetThisEquip(501, 2));  // no compose row for 501
    EXPECT_FALSE(items.canGetThisEquip(502, 1));  // 22 is worn
}

// 601 takes 2 × 501 and 5 pieces of 801 per item.
TEST_F(ItemRules, ComposingFromMaterials) {
    EXPECT_FALSE(items.canGetThisEquip(601, 1));  // one free 501, two wanted
    giveItem(51, 501);
    EXPECT_TRUE(items.canGetThisEquip(601, 1));  // 12 pieces ≥ 5
    setPieces(4);
    EXPECT_FALSE(items.canGetThisEquip(601, 1));
    setPieces(12);
    // Zero owned and count 0 goes on to the recipe: every need is 0.
    EXPECT_TRUE(items.canGetThisEquip(601, 0));
}

// Asked for 3 while 1 is owned: 2 missing, 4 × 501 and 10 pieces needed.
TEST_F(ItemRules, MissingCountMultipliesTheMaterials) {
    giveItem(60, 601);
    giveItem(51, 501);
    giveItem(52, 501);
    EXPECT_FALSE(items.canGetThisEquip(601, 3));  // 3 × 501
    giveItem(53, 501);
    EXPECT_TRUE(items.canGetThisEquip(601, 3));
    setPieces(9);
    EXPECT_FALSE(items.canGetThisEquip(601, 3));
}

// 602 takes one 601, which is composed in turn.
TEST_F(ItemRules, MaterialsAreComposedRecursively) {
    EXPECT_FALSE(items.canGetThisEquip(602, 1));
    giveItem(51, 501);
    EXPECT_TRUE(items.canGetThisEquip(602, 1));
}

// 611 needs 612, which needs 611; 613 needs itself: not obtainable, and no endless descent.
TEST_F(ItemRules, CyclicComposeTableIsNotObtainable) {
    EXPECT_FALSE(items.canGetThisEquip(611, 1));
    EXPECT_FALSE(items.canGetThisEquip(612, 1));
    EXPECT_FALSE(items.canGetThisEquip(613, 1));
    // Owning the one wanted is still enough.
    giveItem(61, 612);
    EXPECT_TRUE(items.canGetThisEquip(612, 1));
    EXPECT_TRUE(items.canGetThisEquip(611, 1));
}

TEST_F(ItemRules, OtherMaterialKinds) {
    // A first entry of another kind: false; a later one is passed over.
    EXPECT_FALSE(items.canGetThisEquip(620, 1));
    EXPECT_TRUE(items.canGetThisEquip(621, 1));
    // An entry that is not a triple.
    EXPECT_FALSE(items.canGetThisEquip(622, 1));
}

TEST_F(ItemRules, SlotsAHeroCouldFill) {
    const msg::heroinfo& hero = world.player->get_card(11);
    EXPECT_TRUE(items.isWearEquipByIndex(hero, 501, 1));
    EXPECT_FALSE(items.isWearEquipByIndex(hero, 501, 2));
    // Slot 3 wants 503, whose only item (24) is free.
    EXPECT_TRUE(items.isHeroHaveCanWearEquip(hero));
    world.player->remove_item(24);
    EXPECT_FALSE(items.isHeroHaveCanWearEquip(hero));
    // 1002 lists two items only, not six; 4242 has no row.
    EXPECT_FALSE(items.isHeroHaveCanWearEquip(world.player->get_card(12)));
    EXPECT_FALSE(items.isHeroHaveCanWearEquip(world.player->get_card(18)));
}

TEST_F(ItemRules, LevelsFromFedExperience) {
    for (const std::string& key : world.expected.keys("equiplevel")) {
        std::istringstream in(key.substr(11));
        uint32_t level = 0, exp = 0, add = 0;
        in >> level >> exp >> add;
        msg::iteminfo item;
        item.set_level(level);
        item.set_exp(exp);
        EXPECT_EQ(items.getLevelUpNum(item, add), world.expected.number(key)) << key;
    }
}

TEST_F(ItemRules, PiecesAnAmountTakes) {
    for (const std::string& key : world.expected.keys("neednum")) {
        std::istringstream in(key.substr(8));
        uint32_t base = 0, amount = 0;
        in >> base >> amount;
        EXPECT_EQ(items.getNeedNumByBaseID(base, amount), world.expected.number(key)) << key;
    }
    EXPECT_EQ(items.getNeedNumByBaseID(801, 10), 1u);
    EXPECT_EQ(items.getItemProduce(801), 10u);
    EXPECT_EQ(items.getItemProduce(999), 0u);
}

TEST_F(ItemRules, WeaponAndArmourAreEmptyRecords) {
    EXPECT_EQ(items.getHeroWeapon(11).dwbaseid(), 0u);
    EXPECT_EQ(items.getHeroArmor(world.player->get_card(11)).dwbaseid(), 0u);
}

}  // namespace
