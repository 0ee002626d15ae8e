// The effect text of skill rows read into targets and effects, malformed texts refused, and the
// areas of skillRangeData rows with their reach.
#include "battle/skills/skilleffectdata.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/table_manager.h"
#include "config/tablerows.h"

namespace {

struct Four {
    int32_t a, b, c, d;
};

void expectTarget(const SkillTarget& target, Four want) {
    EXPECT_EQ(target.center, want.a);
    EXPECT_EQ(target.rangeID, want.b);
    EXPECT_EQ(target.relation, want.c);
    EXPECT_EQ(target.maxCount, want.d);
}

void expectEffects(const SkillEffectData& entry, const std::vector<Four>& want) {
    const auto& effects = entry.getSkillEffectList();
    ASSERT_EQ(effects.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(effects[i].code, want[i].a);
        EXPECT_EQ(effects[i].value, want[i].b);
        EXPECT_EQ(effects[i].param, want[i].c);
        EXPECT_EQ(effects[i].duration, want[i].d);
    }
}

TEST(SkillEffectText, EntriesTargetsAndEffectsInTextOrder) {
    SkillEffectDataList list;
    ASSERT_TRUE(parseSkillEffectText(
        "1-9001-4-3:1-150-200-0;7-30-0-5.0-9002-1-0:31-0-700-2;400-10-0-0", 700, list));
    ASSERT_EQ(list.size(), 2u);
    expectTarget(list[0]->getSkillTarget(), {1, 9001, 4, 3});
    expectEffects(*list[0], {{1, 150, 200, 0}, {7, 30, 0, 5}});
    expectTarget(list[1]->getSkillTarget(), {0, 9002, 1, 0});
    expectEffects(*list[1], {{31, 0, 700, 2}, {400, 10, 0, 0}});
}

TEST(SkillEffectText, EmptyPiecesAreSkipped) {
    struct Case {
        const char* text;
        size_t entries;
        size_t effectsOfFirst;
    };
    const Case cases[] = {
        {"", 0, 0},
        {"...", 0, 0},
        // Without "." the text is one entry.
        {"1-2-3-4:5-6-7-8", 1, 1},
        {".1-2-3-4:5-6-7-8..1-2-3-4:5-6-7-8.", 2, 1},
        {"1-2-3-4:;;5-6-7-8;;9-9-9-9;", 1, 2},
        // An entry may have no effects: it selects units and applies nothing.
        {"1-2-3-4:", 1, 0},
        {"1-2-3-4:;;", 1, 0},
        // Pieces after a second ":" are ignored.
        {"1-2-3-4:5-6-7-8:not read", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SkillEffectDataList list;
        EXPECT_TRUE(parseSkillEffectText(c.text, 1, list));
        ASSERT_EQ(list.size(), c.entries);
        if (c.entries) {
            EXPECT_EQ(list[0]->getSkillEffectList().size(), c.effectsOfFirst);
        }
    }
}

TEST(SkillEffectText, NumbersAreTheLeadingDigitsOfTheirPiece) {
    SkillEffectData entry;
    ASSERT_TRUE(entry.parse("-x-12ab-2147483647:007-9 -+5-"));
    expectTarget(entry.getSkillTarget(), {0, 0, 12, 2147483647});
    expectEffects(entry, {{7, 9, 0, 0}});
}

TEST(SkillEffectText, MalformedTextIsRefusedWhole) {
    const char* const cases[] = {
        "1-2-3-4",                   // no ":"
        "1-2-3:5-6-7-8",             // three target fields
        "1-2-3-4-5:5-6-7-8",         // five target fields
        "1-2-3-4:5-6-7",             // three effect fields
        "1-2-3-4:5-6-7-8;1",         // a second effect of one field
        "1-2-3-4:5-6-7-8-",          // a trailing "-" makes a fifth field
        "1-2-3-4:5--6-7-8",          // a sign is a separator
        "1-2-3-2147483648:5-6-7-8",  // beyond 32 bits
        "1-2-3-4:99999999999999999999-6-7-8",
        "1-2-3-4:5-6-7-8.garbage",  // one bad entry refuses the text
        ":",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        SkillEffectDataList list;
        list.push_back(std::make_unique<SkillEffectData>());
        EXPECT_FALSE(parseSkillEffectText(text, 1, list));
        EXPECT_TRUE(list.empty());
    }
}

TEST(SkillEffectText, RefusedPartsKeepTheirValues) {
    SkillTarget target;
    ASSERT_TRUE(target.parse("1-2-3-4"));
    EXPECT_FALSE(target.parse("9-9-9"));
    expectTarget(target, {1, 2, 3, 4});

    SkillEffect effect;
    EXPECT_FALSE(effect.parse("1-2"));
    EXPECT_EQ(effect.code, 0);
    EXPECT_EQ(effect.duration, 0);
}

TEST(SkillEffectText, PairReferencesWithoutOwning) {
    SkillEffectDataList list;
    ASSERT_TRUE(parseSkillEffectText("1-2-3-4:5-6-7-8;9-10-11-12", 1, list));
    const SkillEffectData& entry = *list[0];
    {
        SkillTargetAndEffect pair(&entry.getSkillTarget(), &entry.getSkillEffectList()[1]);
        EXPECT_EQ(pair.getSkillTarget()->rangeID, 2);
        EXPECT_EQ(pair.getSkillEffect()->code, 9);
    }
    // The pair is gone; what it referred to is not.
    EXPECT_EQ(entry.getSkillEffectList()[1].duration, 12);
}

std::string rows(const std::vector<std::string>& lines) {
    std::string text = "header\nheader\nheader\n";
    for (const auto& line : lines) text += line + "\n";
    return text;
}

Table_skillRangeData rangeRow(int shape, int size) {
    Table_skillRangeData row;
    row.shape = shape;
    row.size = size;
    return row;
}

TEST(SkillRange, ShapesAndSizes) {
    // A row's case: its shape and size, the range it gives, and the measures that are not 0.
    struct Case {
        int shape = 0;
        int size = 0;
        SkillRange::Shape want = SkillRange::kNothing;
        int radius = 0, length = 0, width = 0, reach = 0;
    };
    std::vector<Case> cases;
    // The row (`shape`, `size`) giving `want`, with `change` setting its measures.
    auto add = [&cases](int shape, int size, SkillRange::Shape want, void (*change)(Case&)) {
        Case c;
        c.shape = shape;
        c.size = size;
        c.want = want;
        change(c);
        cases.push_back(c);
    };
    add(0, 500, SkillRange::kSingle, [](Case&) {});
    add(1, 350, SkillRange::kCircle, [](Case& c) {
        c.radius = 350;
        c.reach = 350;
    });
    // length * 10000 + width
    add(2, 4000120, SkillRange::kRect, [](Case& c) {
        c.length = 400;
        c.width = 120;
        c.reach = 400;
    });
    add(3, 1009999, SkillRange::kRect, [](Case& c) {
        c.length = 100;
        c.width = 9999;
        c.reach = 9999;
    });
    add(3, 80, SkillRange::kRect, [](Case& c) {
        c.width = 80;
        c.reach = 80;
    });
    add(4, 350, SkillRange::kNothing, [](Case&) {});
    add(-1, 350, SkillRange::kNothing, [](Case&) {});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shape << " " << c.size);
        const SkillRange range = SkillRange::fromRow(rangeRow(c.shape, c.size));
        EXPECT_EQ(range.shape, c.want);
        EXPECT_EQ(range.radius, c.radius);
        EXPECT_EQ(range.length, c.length);
        EXPECT_EQ(range.width, c.width);
        EXPECT_EQ(range.getReach(), c.reach);
    }
}

class SkillRowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Table_Manager* tables = Table_Manager::sharedDirector();
        // id, shape, size
        tables->parseTXTData("skillRangeData.txt",
                             rows({"9101\t1\t300", "9102\t2\t4500080", "9103\t0\t900",
                                   "9104\t7\t900", "9105\t3\t1000600"}));
        // id, name, image, sound, voice, three values, effects, description, text
        tables->parseTXTData(
            "skillData.txt",
            rows({"9201\tcut\timg\t0\t0\t0\t0\t0\t1-9101-4-0:1-100-50-0.0-9104-3-0:8-10-0-3\td\tt",
                  "9202\tbad\timg\t0\t0\t0\t0\t0\t1-9101-4:1-100-50-0\td\tt"}));
    }
};

TEST_F(SkillRowTest, TheRowsEffectColumnIsRead) {
    const Table_skillData* row = Table_Manager::sharedDirector()->getTable_skillData(9201);
    ASSERT_NE(row, nullptr);
    const SkillEffectDataList list = buildSkillEffectDataList(*row);
    ASSERT_EQ(list.size(), 2u);
    expectTarget(list[0]->getSkillTarget(), {1, 9101, 4, 0});
    expectEffects(*list[1], {{8, 10, 0, 3}});

    const Table_skillData* bad = Table_Manager::sharedDirector()->getTable_skillData(9202);
    ASSERT_NE(bad, nullptr);
    EXPECT_TRUE(buildSkillEffectDataList(*bad).empty());
}

TEST_F(SkillRowTest, MaxRangeIsTheLargestReach) {
    struct Case {
        const char* text;
        int reach;
    };
    const Case cases[] = {
        {"", 0},
        {"0-9101-1-0:", 300},
        // Rectangle 450 x 80 beats the circle of 300.
        {"0-9101-1-0:.0-9102-4-0:", 450},
        // Rectangle 100 x 600: the width is the larger.
        {"0-9105-4-0:.0-9101-1-0:", 600},
        // Single shape, unknown shape and a missing row count 0.
        {"0-9103-1-0:.0-9104-1-0:.0-9999-1-0:", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SkillEffectDataList list;
        ASSERT_TRUE(parseSkillEffectText(c.text, 1, list));
        EXPECT_EQ(getSkillEffectMaxRange(list), c.reach);
    }
}

}  // namespace
