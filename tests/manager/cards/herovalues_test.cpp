// The hero values: kind and owned attack and defence with soul, develop, star, rune, equipment
// and union bonuses, the line-up totals, the rune and equipment values, the "%u" / "%.0fK"
// texts and the line-up sizes. Every expected number comes from make_player_fixtures.py.
#include <gtest/gtest.h>

#include "playerworld.h"

namespace {

using playertest::PlayerWorld;

class HeroValues : public ::testing::Test {
protected:
    void SetUp() override { world.fillBags(); }
    PlayerWorld world;
    propertymanager& values = *world.values;
};

std::vector<uint64_t> args(const std::string& key) {
    std::vector<uint64_t> out;
    std::istringstream in(key.substr(key.find(' ') + 1));
    for (uint64_t n; in >> n;) out.push_back(n);
    return out;
}

TEST_F(HeroValues, KindAttackAndDefenceByLevel) {
    const auto attacks = world.expected.keys("kindatt");
    ASSERT_FALSE(attacks.empty());
    for (const std::string& key : attacks) {
        const auto a = args(key);
        EXPECT_EQ(values.getAttByBaseid(a[0], a[1]), world.expected.number(key)) << key;
    }
    for (const std::string& key : world.expected.keys("kinddef")) {
        const auto a = args(key);
        EXPECT_EQ(values.getDefByBaseid(a[0], a[1]), world.expected.number(key)) << key;
    }
}

TEST_F(HeroValues, StarBonus) {
    for (const std::string& key : world.expected.keys("star")) {
        const auto a = args(key);
        EXPECT_EQ(propertymanager::starBonus(static_cast<int>(a[0]), a[1]),
                  world.expected.number(key))
            << key;
    }
    // The two cases worked out by hand: 1 × 20 × 3 × 2 × 0.5 and 2.25 × 20 × 2 × 1 × 0.5.
    EXPECT_EQ(propertymanager::starBonus(1, 2), 60u);
    EXPECT_EQ(propertymanager::starBonus(3, 1), 45u);
}

TEST_F(HeroValues, UnionBonusesOfTheLineUp) {
    for (const std::string& key : world.expected.keys("unionatt")) {
        EXPECT_EQ(values.unionAttackBonus(args(key)[0]), world.expected.number(key)) << key;
    }
    for (const std::string& key : world.expected.keys("uniondef")) {
        EXPECT_EQ(values.unionDefenceBonus(args(key)[0]), world.expected.number(key)) << key;
    }
}

TEST_F(HeroValues, OwnedAttackAndDefence) {
    for (const std::string& key : world.expected.keys("att")) {
        EXPECT_EQ(values.getAttByThisid(args(key)[0]), world.expected.number(key)) << key;
    }
    for (const std::string& key : world.expected.keys("def")) {
        EXPECT_EQ(values.getDefByThisid(args(key)[0]), world.expected.number(key)) << key;
    }
    EXPECT_EQ(values.getAttByThisid(0), 0u);
    EXPECT_EQ(values.getDefByThisid(999), 0u);
    EXPECT_EQ(values.getHeroPower(11),
              world.expected.number("att 11") + world.expected.number("def 11"));
}

TEST_F(HeroValues, LineUpTotals) {
    EXPECT_EQ(values.getTotalAtt(), world.expected.number("totalatt"));
    EXPECT_EQ(values.getTotalDef(), world.expected.number("totaldef"));
    EXPECT_EQ(values.getTeamPower(),
              world.expected.number("totalatt") + world.expected.number("totaldef"));
    world.player->set_battlecards({});
    EXPECT_EQ(values.getTeamPower(), 0u);
}

// Without runes, union bonus and equipment the value is the base value exactly.
TEST_F(HeroValues, PlainHeroEqualsItsBaseValue) {
    EXPECT_EQ(values.getAttByThisid(17), values.getWarriorBaseAttack(17));
    EXPECT_EQ(values.getAttByThisid(17), world.expected.number("kindatt 1001 1"));
}

TEST_F(HeroValues, RuneValuesByStar) {
    for (const std::string& key : world.expected.keys("runeatt")) {
        const auto a = args(key);
        const auto want = world.expected.numbers(key);
        uint32_t percent = 4242;
        EXPECT_EQ(values.getFuwenAttByBaseid(static_cast<uint32_t>(a[0]),
                                             static_cast<uint32_t>(a[1]), percent),
                  want[0])
            << key;
        // An item without row leaves the percentage alone.
        EXPECT_EQ(percent, want[1] == static_cast<uint64_t>(-1) ? 4242u : want[1]) << key;
    }
    for (const std::string& key : world.expected.keys("runedef")) {
        const auto a = args(key);
        const auto want = world.expected.numbers(key);
        uint32_t percent = 4242;
        EXPECT_EQ(values.getFuwenDefByBaseid(static_cast<uint32_t>(a[0]),
                                             static_cast<uint32_t>(a[1]), percent),
                  want[0])
            << key;
        EXPECT_EQ(percent, want[1] == static_cast<uint64_t>(-1) ? 4242u : want[1]) << key;
    }
    // Star 5 doubles the table values (x = 2).
    uint32_t percent = 0;
    EXPECT_EQ(values.getFuwenAttByBaseid(701, 5, percent), 2u * 37u);
    EXPECT_EQ(percent, 2u * 15u);
}

TEST_F(HeroValues, EquipmentValuesByLevel) {
    for (const std::string& key : world.expected.keys("equipatt")) {
        const auto a = args(key);
        EXPECT_EQ(
            world.items->getAttByBaseid(static_cast<uint32_t>(a[0]), static_cast<uint32_t>(a[1])),
            world.expected.number(key))
            << key;
    }
    for (const std::string& key : world.expected.keys("equipdef")) {
        const auto a = args(key);
        EXPECT_EQ(
            world.items->getDefByBaseid(static_cast<uint32_t>(a[0]), static_cast<uint32_t>(a[1])),
            world.expected.number(key))
            << key;
    }
    // An owned item at level 0 is worth nothing; item 21 is a level-2 sword.
    EXPECT_EQ(world.items->getAttByThisid(24), 0u);
    EXPECT_EQ(world.items->getAttByThisid(21), world.expected.number("equipatt 501 2"));
}

TEST_F(HeroValues, FormattedValues) {
    for (const std::string& key : world.expected.keys("format")) {
        const uint32_t value = static_cast<uint32_t>(args(key)[0]);
        EXPECT_EQ(propertymanager::getFormatedAttStr(value), world.expected.text(key)) << key;
        EXPECT_EQ(propertymanager::getFormatedDefStr(value), world.expected.text(key)) << key;
    }
    EXPECT_EQ(propertymanager::getFormatedAttStr(99999), "99999");
    EXPECT_EQ(propertymanager::getFormatedAttStr(100000), "100K");
    EXPECT_EQ(values.getAttStrByThisid(11), world.expected.text("att 11"));
}

TEST_F(HeroValues, BattleUnitValuesFromTheRow) {
    EXPECT_EQ(values.getWarriorSpeed(11), 12);
    EXPECT_EQ(values.getWarriorRange(11), 3);
    EXPECT_EQ(values.getWarriorMoveArea(11), 5);
    EXPECT_EQ(values.getWarriorSkillIDList(11), (std::vector<int>{10, 11, 12, 13}));
    EXPECT_EQ(values.getWarriorSkillRateList(11), (std::vector<int>{100, 20, 30, 40}));
    EXPECT_EQ(values.getWarriorAssetsID(1003), 7003);
    // Not owned, or owned without a row.
    EXPECT_EQ(values.getWarriorSpeed(999), 0);
    EXPECT_EQ(values.getWarriorRange(18), 0);
    EXPECT_TRUE(values.getWarriorSkillIDList(0).empty());
}

TEST_F(HeroValues, LineUpSizeByLevel) {
    EXPECT_EQ(values.getBattleNum(1), 1);
    EXPECT_EQ(values.getBattleNum(3), 2);
    EXPECT_EQ(values.getBattleNum(5), 1);  // no row
    EXPECT_EQ(values.getUserLevel(2), 2);
    EXPECT_EQ(values.getUserLevel(3), 4);
    EXPECT_EQ(values.getUserLevel(9), 0);
    // The first of two rows with the same quality and soul level.
    ASSERT_NE(values.getSoulupData(3, 1), nullptr);
    EXPECT_EQ(values.getSoulupData(3, 1)->attackBonus, 40);
    EXPECT_EQ(values.getSoulupData(4, 1), nullptr);
}

// Skill 2 (career 1 twice in the line-up: all +5 attack, +7 defence) belongs to 1002; with
// heroes 12 and 16 (both 1002) in the line-up it applies twice, to every line-up hero.
TEST_F(HeroValues, LineUpWideEffectsAddUp) {
    world.player->set_battlecards({11, 12, 16, 13});
    EXPECT_EQ(values.unionAttackBonus(12), 10u);
    EXPECT_EQ(values.unionDefenceBonus(16), 14u);
    EXPECT_EQ(values.unionAttackBonus(11), 10u + 10u);   // skill 1 as well
    EXPECT_EQ(values.unionDefenceBonus(11), 15u + 14u);  // skill 3 as well
    // The set is recomputed from scratch at each line-up.
    world.player->set_battlecards({12});
    EXPECT_EQ(values.unionAttackBonus(12), 0u);
    EXPECT_EQ(values.unionAttackBonus(11), 0u);
}

TEST_F(HeroValues, UnionSkillActivity) {
    // Skill 1 needs union ids 11 and 12 in the line-up: 11 (1001) and 12 (1002) are there.
    EXPECT_TRUE(values.isUnionSkillActivity(11, 1));
    world.player->set_battlecards({11, 0, 13});
    EXPECT_FALSE(values.isUnionSkillActivity(11, 1));
    EXPECT_EQ(values.unionAttackBonus(11), 0u);
    // Missing hero, missing skill, a rule without an effect part.
    EXPECT_FALSE(values.isUnionSkillActivity(0, 1));
    EXPECT_FALSE(values.isUnionSkillActivity(11, 77));
    EXPECT_FALSE(values.isUnionSkillActivity(13, 4));
    // The record form: scope 4 looks at the record alone.
    EXPECT_TRUE(values.isUnionSkillActivity(world.player->get_card(11), 3, false));
    EXPECT_FALSE(values.isUnionSkillActivity(world.player->get_card(12), 3, false));
}

TEST_F(HeroValues, ConditionsOfTheRuleGrammar) {
    const msg::heroinfo& hero = world.player->get_card(11);
    EXPECT_FALSE(values.isMeetUnionSkillConditions("", hero, true));
    EXPECT_FALSE(values.isMeetUnionSkillConditions("1-1", hero, true));
    EXPECT_FALSE(values.isMeetUnionSkillConditions("1-1.", hero, true));
    EXPECT_TRUE(values.isMeetUnionSkillConditions("1-1.11", hero, true));
    EXPECT_TRUE(values.isMeetUnionSkillConditions("1-3.1:2", hero, true));
    EXPECT_FALSE(values.isMeetUnionSkillConditions("1-3.1:3", hero, true));
    EXPECT_TRUE(values.isMeetUnionSkillConditions("1-5.3:2", hero, true));
    // Kind 6: the weapon is an empty record, so no slot holds a quality.
    EXPECT_FALSE(values.isMeetUnionSkillConditions("4-6.1:1", hero, true));
    EXPECT_FALSE(values.isMeetUnionSkillConditions("4-9.1", hero, true));
    // Scopes other than 1 and 4 give an empty group.
    EXPECT_FALSE(values.isMeetUnionSkillConditions("2-1.11", hero, true));
}

}  // namespace
