/*
 * Checks the string hash against known MPQ values and a table made by a Python script, then the
 * slot table built on it. Names are entered with createHashTable and looked up through two
 * separate searches that must agree. A name starts at its home slot and moves on to the next when
 * that is taken, so several tests need two names with the same home.
 */
#include "qar/base/stringhash.h"

#include <gtest/gtest.h>

#include <map>

#include "qar/packfixtures.h"

namespace {

using Qar::StringHash;

TEST(StringHash, EmptyTextHashesToTheSeedForEveryKind) {
    for (uint32_t kind = 0; kind < 5; ++kind)
        EXPECT_EQ(StringHash::hashString("", kind), 0x7FED7FEDu) << kind;
}

TEST(StringHash, PublishedMpqConstants) {
    EXPECT_EQ(StringHash::cryptTableValue(0), 0x55C636E2u);
    EXPECT_EQ(StringHash::hashString("(hash table)", 3), 0xC3AF3770u);
    EXPECT_EQ(StringHash::hashString("(block table)", 3), 0xEC83B3A3u);
}

TEST(StringHash, MatchesThePythonReference) {
    packfixtures::TempDir dir;
    ASSERT_TRUE(packfixtures::makeFixtures(dir.path));
    auto rows = packfixtures::readTable(dir.file("hashes.txt"));
    // Keeps an empty or missing table from passing, since the loop would then check nothing.
    ASSERT_GE(rows.size(), 8u);
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 5u);
        std::string text = packfixtures::unhex(row[0]);
        // Column 0 holds the text in hex, and columns 1 to 4 hold its hash for kinds 0 to 3.
        for (uint32_t kind = 0; kind < 4; ++kind)
            EXPECT_EQ(StringHash::hashString(text, kind), std::stoul(row[1 + kind], nullptr, 16))
                << row[0] << " kind " << kind;
    }
}

TEST(StringHash, KindOutsideTheTableGivesZero) {
    testing::internal::CaptureStdout();
    // Kinds 0 to 4 are valid; 5 gives 0 and a message, where an unchecked kind would index past
    // the table.
    EXPECT_EQ(StringHash::hashString("a", 5), 0u);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("StringHash::hashString"),
              std::string::npos);
}

TEST(StringHash, CaseAndSlashNameTheSameEntry) {
    StringHash hash;
    int slot = hash.createHashTable("ui/Hero.png");
    ASSERT_GE(slot, 0);
    // Entering uses one spelling and searching four. Letter case and slash direction have to be
    // levelled before hashing, or each spelling would lead to its own slot.
    for (const char* name : {"ui/Hero.png", "UI\\HERO.PNG", "ui\\hero.png", "Ui/hErO.pNg"}) {
        EXPECT_EQ(hash.getHashTablePos(name), slot) << name;
        EXPECT_EQ(hash.getHashSaveTablePos(name), slot) << name;
    }
    EXPECT_EQ(hash.getHashTablePos("ui/hero.jpg"), -1);
    EXPECT_EQ(hash.getHashSaveTablePos("ui/hero.jpg"), -1);
}

// Two names whose walks start at the same slot.
std::pair<std::string, std::string> collidingNames() {
    std::map<int, std::string> seen;
    for (int i = 0;; ++i) {
        std::string name = "name" + std::to_string(i);
        // emplace refuses a slot already seen and returns the earlier entry, which then pairs with
        // the new name. There are finitely many home slots, so the endless loop must reach a
        // repeat.
        auto [it, fresh] = seen.emplace(StringHash::homeSlot(name), name);
        if (!fresh) return {it->second, name};
    }
}

TEST(StringHash, CollidingNamesTakeTheNextSlotAndReenteringKeepsTheSlot) {
    auto [first, second] = collidingNames();
    StringHash hash;
    int home = StringHash::homeSlot(first);
    EXPECT_EQ(hash.createHashTable(first), home);
    // The modulo covers a home in the last slot, where the next one is slot 0.
    EXPECT_EQ(hash.createHashTable(second), (home + 1) % StringHash::kTableSize);
    EXPECT_EQ(hash.createHashTable(first), home) << "a name entered again keeps its slot";
    EXPECT_EQ(hash.getHashTablePos(second), (home + 1) % StringHash::kTableSize);
}

TEST(StringHash, FullTableEntersNothing) {
    StringHash hash;
    for (int i = 0; i < StringHash::kTableSize; ++i)
        ASSERT_GE(hash.createHashTable("f" + std::to_string(i)), 0) << i;
    // With no free slot to stop at, the walk has to end after one full round; the searches below
    // have the same need.
    EXPECT_EQ(hash.createHashTable("one more"), -1);
    EXPECT_EQ(hash.getHashTablePos("one more"), -1);
    EXPECT_EQ(hash.getHashSaveTablePos("one more"), -1);
    EXPECT_GE(hash.getHashTablePos("f4999"), 0);
}

TEST(StringHash, AdoptedSlotsAreNeverTaken) {
    auto [first, second] = collidingNames();
    StringHash writer;
    int home = writer.createHashTable(first);
    StringHash other;
    other.slotTable() = writer.slotTable();
    // The copied slots must count as taken: the first name is recognised at its old slot, and the
    // second steps past it as it would in the writer.
    other.adoptSlotTable();
    EXPECT_EQ(other.createHashTable(first), home);
    EXPECT_EQ(other.createHashTable(second), (home + 1) % StringHash::kTableSize);
}

}  // namespace
