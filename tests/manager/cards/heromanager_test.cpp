// The battle heroes: the line-up by position, the hero objects of both sides, the save record,
// the quality texts and the rebirth checks.
#include "manager/cards/heromanager.h"

#include <gtest/gtest.h>

#include "playerworld.h"
#include "proto/serialize.pb.h"

namespace {

using playertest::PlayerWorld;

class BattleHeroes : public ::testing::Test {
protected:
    void SetUp() override { world.fillBags(); }

    // Reduces the line-up to position and hero id in an ordered map, so one comparison checks who
    // stands where and also that no other position is filled.
    std::map<int, uint64_t> positions() {
        std::map<int, uint64_t> out;
        for (const auto& [pos, card] : heroes.get_battle_cards()) out[pos] = card.thisid;
        return out;
    }

    PlayerWorld world;
    // Bound to the manager inside world, so it must be declared after world: members are
    // initialised in declaration order.
    heromanager& heroes = *world.heroes;
};

TEST_F(BattleHeroes, LineUpSitsAtPositionsSevenOn) {
    // Line-up 11 12 0 13: the empty place stays absent.
    EXPECT_EQ(positions(), (std::map<int, uint64_t>{{7, 11}, {8, 12}, {10, 13}}));
    // Hero 13 is the fourth entry of the line-up, index 3, hence position 7 + 3 = 10.
    EXPECT_EQ(heroes.get_battle_cards().at(10).baseid, 1003u);
    // A new line-up replaces the old one: 12 stays at 8 as the second entry, and the former places
    // 7 and 10 disappear.
    world.player->set_battlecards({0, 12});
    EXPECT_EQ(positions(), (std::map<int, uint64_t>{{8, 12}}));
    // Ids not in the bag leave their place absent.
    world.player->set_battlecards({999, 11});
    EXPECT_EQ(positions(), (std::map<int, uint64_t>{{8, 11}}));
}

TEST_F(BattleHeroes, SameLineUpRebuildsNothing) {
    heroes.change_battle_cardspos(7, 8);  // a change only a rebuild would undo
    // After the swap position 7 holds 12, yet the original list needs no refresh, so the answer
    // does not come from comparing the list with the current positions place by place.
    EXPECT_FALSE(heroes.need_refresh({11, 12, 0, 13}));
    world.player->set_battlecards({11, 12, 0, 13});
    EXPECT_EQ(positions(), (std::map<int, uint64_t>{{7, 12}, {8, 11}, {10, 13}}));
    // Another hero in place of one: every position is rebuilt.
    EXPECT_TRUE(heroes.need_refresh({11, 16, 0, 13}));
    world.player->set_battlecards({11, 16, 0, 13});
    EXPECT_EQ(positions(), (std::map<int, uint64_t>{{7, 11}, {8, 16}, {10, 13}}));
    // A shorter list counts as a change too: 13 is no longer in it.
    EXPECT_TRUE(heroes.need_refresh({11, 16}));
}

TEST_F(BattleHeroes, HeroObjectsOfBothSides) {
    // The hero objects are built from the battle cards, so the line-up has to be set before this
    // call. Hero 12 gets position 8 from its card.
    heroes.init_battle_heros(0);
    ASSERT_NE(heroes.get_hero(12), nullptr);
    EXPECT_EQ(heroes.get_hero(12)->getpos(), 8);
    ASSERT_NE(heroes.get_hero(12)->getinfo(), nullptr);
    EXPECT_EQ(heroes.get_hero(12)->getinfo()->name, "Beta");
    // The enemy takes id 77, base id 1002 and position 3, which is clear of the player's own
    // places from 7 on.
    heroes.addenemy(77, 1002, 3, 0);
    heroes.addenemy(0, 0, 4, 0);  // an empty place
    ASSERT_NE(heroes.get_herobypos(3), nullptr);
    EXPECT_EQ(heroes.get_herobypos(3)->getid(), 77u);  // held only by an enemy
    EXPECT_EQ(heroes.get_herobypos(4), nullptr);
    EXPECT_EQ(heroes.get_herobypos(7)->getid(), 11u);

    // The swap must reach the hero objects and the battle cards alike; if only one side changed,
    // lookup by position and the line-up would disagree.
    heroes.change_battle_heropos(7, 8);
    EXPECT_EQ(heroes.get_herobypos(7)->getid(), 12u);
    EXPECT_EQ(heroes.get_hero(12)->getpos(), 7);
    EXPECT_EQ(heroes.get_battle_cards().at(7).thisid, 12u);

    heroes.removehero(12);
    EXPECT_EQ(heroes.get_hero(12), nullptr);
    heroes.removeEnemyByPos(3);
    EXPECT_EQ(heroes.get_herobypos(3), nullptr);
    // One call has to empty all three collections: battle cards, own heroes and enemies.
    heroes.clear();
    EXPECT_TRUE(heroes.get_battle_cards().empty());
    EXPECT_TRUE(heroes.get_battle_heros().empty());
    EXPECT_TRUE(heroes.get_enemies().empty());
}

TEST_F(BattleHeroes, SaveRecordRoundTrip) {
    Proto::Serialize record;
    // A leftover entry put in before saving. The size of 3 below, not 4, proves that savedata
    // replaces the list instead of appending to it.
    record.add_embattles()->set_pos(99);
    heroes.savedata(record);
    ASSERT_EQ(record.embattles_size(), 3);
    EXPECT_EQ(record.embattles(0).pos(), 7u);
    EXPECT_EQ(record.embattles(0).thisid(), 11u);
    EXPECT_EQ(record.embattles(0).baseid(), 1001u);
    // Entries are written by ascending position and empty places are skipped, so index 2 is
    // position 10, not 9.
    EXPECT_EQ(record.embattles(2).pos(), 10u);

    Proto::Serialize other;
    auto add = [&](uint32_t pos, uint64_t id) {
        Proto::embattleInfo* entry = other.add_embattles();
        entry->set_pos(pos);
        entry->set_thisid(id);
        entry->set_baseid(1);
    };
    add(9, 1);
    add(9, 2);  // a later entry of the same position wins
    heroes.setdata(other);
    // Loading also drops the line-up held before: 7, 8 and 10 are gone and only the loaded
    // position remains.
    EXPECT_EQ(positions(), (std::map<int, uint64_t>{{9, 2}}));
}

TEST_F(BattleHeroes, QualityTexts) {
    EXPECT_EQ(heromanager::getHeroQualityLevel("Alpha+2"), 2);
    EXPECT_EQ(heromanager::getHeroQualityLevel("Alpha"), 0);
    // The number counts only when the text has exactly one plus sign; with two, the result is 0,
    // just as with none.
    EXPECT_EQ(heromanager::getHeroQualityLevel("Gamma+1+2"), 0);
    EXPECT_EQ(heromanager::getHeroQualityLevel(""), 0);
    EXPECT_EQ(heroes.getHeroQualityLevelByThisID(13), 5);
    // The lookup by id falls back to 1, unlike the text form above, which falls back to 0.
    EXPECT_EQ(heroes.getHeroQualityLevelByThisID(18), 1);   // no row
    EXPECT_EQ(heroes.getHeroQualityLevelByThisID(999), 1);  // not owned
}

TEST_F(BattleHeroes, ExperienceHeroes) {
    EXPECT_TRUE(heroes.isSpecialExpHero(14));
    EXPECT_TRUE(heroes.isSpecialExpHero(15));
    EXPECT_FALSE(heroes.isSpecialExpHero(11));
    // Asking has a side effect: each of the two true answers leaves one reminder, and the false
    // answer for hero 11 leaves none.
    EXPECT_EQ(world.ui.reminders, (std::vector<int>{635, 635}));
}

// The reborn row of 1001: level 3 at least, 50 gold and 2 pieces of 801.
TEST_F(BattleHeroes, Rebirth) {
    EXPECT_TRUE(heroes.isHeroCanRebirth(11));   // level 3
    EXPECT_FALSE(heroes.isHeroCanRebirth(17));  // level 1
    EXPECT_FALSE(heroes.isHeroCanRebirth(12));  // no row
    EXPECT_FALSE(heroes.isHeroCanRebirth(0));

    // The material check also depends on the selected hero, so the selection must be made before
    // asking. With 12 selected further down, the same question about 11 fails although the gold is
    // still 50.
    world.player->set_select_hero_thisid(11);
    // One below the price and then the exact price: 49 fails, 50 passes, so the limit is
    // inclusive.
    world.player->set_gold(49);
    EXPECT_FALSE(heroes.isHaveItemToRebirth(11));
    world.player->set_gold(50);
    EXPECT_TRUE(heroes.isHaveItemToRebirth(11));
    EXPECT_FALSE(heroes.isHaveItemToRebirth(0));
    world.player->set_select_hero_thisid(12);
    EXPECT_FALSE(heroes.isHaveItemToRebirth(11));

    // The request carries the id passed in, 11, even though hero 12 is the selected one by now.
    heroes.sendRequesHeroRebirth(11);
    ASSERT_EQ(world.sender.sent.size(), 1u);
    // The hero id fills the last eight bytes: it starts at offset 6, and 6 + 8 = 14.
    EXPECT_EQ(world.sender.sent[0].size(), 14u);
    EXPECT_EQ(PlayerWorld::u16(world.sender.sent[0], 0), 10215);
    EXPECT_EQ(PlayerWorld::u64(world.sender.sent[0], 6), 11u);
}

}  // namespace
