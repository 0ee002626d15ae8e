// The skill table against a second transcription of it (data/skilltable_expected.txt, key by
// key), keys the table does not list, and the makers that the script classes enter.
#include "battle/skills/skilltable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "battle/skills/skillscriptfactory.h"

namespace {

// Maps each key to its class name, taking the first two words of a line. If the file can't be
// opened, the stream yields no lines and the map comes back empty, which the size check in the
// caller catches.
std::map<std::string, std::string> expectedTable() {
    std::map<std::string, std::string> table;
    std::ifstream in(std::string(KESRA_TEST_DATA_DIR) + "/skilltable_expected.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string key, name;
        words >> key >> name;
        // A repeated key overwrites the earlier one instead of adding an entry, so a duplicate
        // standing in for another key lowers the size below 130.
        table[key] = name;
    }
    return table;
}

TEST(SkillTable, EveryKeyRunsTheClassOfTheTable) {
    const auto expected = expectedTable();
    // Has to stop the test here: with an empty map the loop below would run zero times and check
    // nothing.
    ASSERT_EQ(expected.size(), 130u);
    std::set<std::string> classes;
    for (const auto& [key, name] : expected) {
        SCOPED_TRACE(key);
        SkillScriptKind kind;
        ASSERT_TRUE(findSkillScriptKind(key, kind));
        // A null name must end the test before the next line, which compares it with a std::string
        // and would read through the pointer.
        ASSERT_NE(getSkillScriptClassName(kind), nullptr);
        EXPECT_EQ(getSkillScriptClassName(kind), name);
        classes.insert(name);
    }
    // The 130 keys share 21 classes. As 21 distinct names need 21 distinct kinds, this and the
    // next check together show that no kind is left without a key.
    EXPECT_EQ(classes.size(), 21u);
    EXPECT_EQ(static_cast<int>(kSkillScriptKindCount), 21);

    // And the table lists no key besides these.
    ASSERT_EQ(kSkillTableKeyCount, 130);
    // The loop above showed that each expected key is in the table; this is the other direction.
    for (const auto& entry : skilltable::kEntries)
        EXPECT_EQ(expected.count(entry.key), 1u) << entry.key;
}

TEST(SkillTable, KeysFromAssetsIdAndSlot) {
    EXPECT_EQ(makeSkillKey(10011, 1), "10011_1");
    EXPECT_EQ(makeSkillKey(10046, 10), "10046_10");
    EXPECT_EQ(makeSkillKey(-3, 0), "-3_0");

    // The number in a class name need not be the hero's: hero 10011 in slot 1 runs
    // WarriorSkill_10002_2.
    EXPECT_STREQ(getSkillScriptClassName(getSkillScriptKind(10011, 0)), "WarriorNormalAttackSkill");
    EXPECT_STREQ(getSkillScriptClassName(getSkillScriptKind(10011, 1)), "WarriorSkill_10002_2");
    EXPECT_STREQ(getSkillScriptClassName(getSkillScriptKind(10015, 10)), "WarriorSkill_10015_2");
    EXPECT_STREQ(getSkillScriptClassName(getSkillScriptKind(10027, 1)), "WarriorSkill_10027_2");
}

TEST(SkillTable, UnlistedKeysAreRefusedAndRunTheNormalAttack) {
    // Near misses of listed keys: extra digits, a leading zero, stray spaces, a wrong separator or
    // a missing part. The lookup has to match the whole string exactly.
    const char* const keys[] = {"",         "10011_2",  "10011_100", "10011_01",
                                " 10011_1", "10011_1 ", "10011-1",   "10011",
                                "_1",       "99999_0",  "10001_0_0", "abc"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        // Preset to a kind other than the default, so that a failed lookup that wrote to its
        // output would show.
        SkillScriptKind kind = kSkillScript_WarriorSkill_10056_1;
        EXPECT_FALSE(findSkillScriptKind(key, kind));
        EXPECT_EQ(kind, kSkillScript_WarriorSkill_10056_1);
    }
    EXPECT_STREQ(getSkillScriptClassName(kDefaultSkillScriptKind), "WarriorNormalAttackSkill");
    // No key has the death-skill slot, and hero 10039 has no key at all.
    for (int hero : {10001, 10011, 10046, 10062})
        EXPECT_EQ(getSkillScriptKind(hero, 100), kDefaultSkillScriptKind) << hero;
    for (int slot : {0, 1, 2, 3, 10, 100})
        EXPECT_EQ(getSkillScriptKind(10039, slot), kDefaultSkillScriptKind) << slot;
}

TEST(SkillTable, NamesOfValuesThatAreNoKind) {
    // The two values just outside the valid range, one past the last kind and one below zero.
    EXPECT_EQ(getSkillScriptClassName(kSkillScriptKindCount), nullptr);
    EXPECT_EQ(getSkillScriptClassName(static_cast<SkillScriptKind>(-1)), nullptr);
}

// The factory is handed addresses it never looks into; these stand for scripts.
int bulletToken;
int heroToken;
// Counts maker calls, so a test can tell a maker that returned null from one that never ran.
int madeCount;

SkillScript* makeBullet() {
    ++madeCount;
    return reinterpret_cast<SkillScript*>(&bulletToken);
}
SkillScript* makeHero() {
    ++madeCount;
    return reinterpret_cast<SkillScript*>(&heroToken);
}
SkillScript* makeNothing() {
    ++madeCount;
    return nullptr;
}

// Registered makers are static state that outlives a test. A kind accepts only one maker, so a
// leftover would make the next test's registration fail; hence the clearing before and after.
class SkillScriptFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        SkillScriptFactory::clearCreators();
        madeCount = 0;
    }
    void TearDown() override { SkillScriptFactory::clearCreators(); }
};

TEST_F(SkillScriptFactoryTest, MakesTheScriptOfTheKeysKind) {
    ASSERT_TRUE(
        SkillScriptFactory::registerCreator(kSkillScript_WarriorNormalBulletSkill, &makeBullet));
    ASSERT_TRUE(SkillScriptFactory::registerCreator(kSkillScript_WarriorSkill_10002_2, &makeHero));
    EXPECT_TRUE(SkillScriptFactory::hasCreator(kSkillScript_WarriorSkill_10002_2));

    EXPECT_EQ(SkillScriptFactory::createSkillScript(10001, 0),
              reinterpret_cast<SkillScript*>(&bulletToken));
    EXPECT_EQ(SkillScriptFactory::createSkillScript(10011, 1),
              reinterpret_cast<SkillScript*>(&heroToken));
    EXPECT_EQ(madeCount, 2);
    // The default kind has no maker yet: nothing is made.
    EXPECT_EQ(SkillScriptFactory::createSkillScript(10011, 0), nullptr);
    // Still 2: the null came without any maker being called.
    EXPECT_EQ(madeCount, 2);
}

TEST_F(SkillScriptFactoryTest, RefusedRegistrations) {
    EXPECT_FALSE(SkillScriptFactory::registerCreator(kSkillScriptKindCount, &makeHero));
    EXPECT_FALSE(SkillScriptFactory::registerCreator(static_cast<SkillScriptKind>(-1), &makeHero));
    EXPECT_FALSE(SkillScriptFactory::registerCreator(kSkillScript_WarriorSkill_10001_2, nullptr));
    // The refused null maker leaves the kind free, so the registration below can succeed.
    EXPECT_FALSE(SkillScriptFactory::hasCreator(kSkillScript_WarriorSkill_10001_2));

    ASSERT_TRUE(SkillScriptFactory::registerCreator(kSkillScript_WarriorSkill_10001_2, &makeHero));
    // A second maker for the same kind is refused; the first stays.
    EXPECT_FALSE(
        SkillScriptFactory::registerCreator(kSkillScript_WarriorSkill_10001_2, &makeBullet));
    EXPECT_EQ(SkillScriptFactory::createSkillScript(kSkillScript_WarriorSkill_10001_2),
              reinterpret_cast<SkillScript*>(&heroToken));
    EXPECT_EQ(SkillScriptFactory::createSkillScript(kSkillScriptKindCount), nullptr);
}

TEST_F(SkillScriptFactoryTest, AMakerThatMakesNothingGivesNull) {
    ASSERT_TRUE(SkillScriptFactory::registerCreator(kDefaultSkillScriptKind, &makeNothing));
    // Hero 10039 has no key, so the pair falls back to the default kind and reaches makeNothing.
    EXPECT_EQ(SkillScriptFactory::createSkillScript(10039, 2), nullptr);
    EXPECT_EQ(madeCount, 1);
}

}  // namespace
