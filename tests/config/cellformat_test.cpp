/*
 * Checks the parsers that turn the text of one table cell into typed records. They are lenient: a
 * missing or unreadable number reads 0, and a count of the pieces found or a validity flag tells
 * the caller what was really given. They differ in how they treat empty entries, which some keep
 * as blank records and others drop, and the tests pin that for each list format. The tests need no
 * set-up and do not depend on each other's order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/cellpoint.h"
#include "config/celltext.h"
#include "config/dialogstep.h"
#include "config/gridkey.h"
#include "config/racesettings.h"
#include "config/rewardentry.h"
#include "config/rewardpreview.h"
#include "config/skilleffectentry.h"
#include "config/unionrule.h"
#include "config/viplimit.h"

using namespace tablecell;

namespace {

// Brackets make empty pieces visible: "a::b" gives "[a][][b]", while a list without pieces gives
// an empty string. The pieces are views, so they are copied here while the text they point into
// still exists.
std::string joined(const std::vector<std::string_view>& pieces) {
    std::string out;
    for (std::string_view piece : pieces) out += "[" + std::string(piece) + "]";
    return out;
}

}  // namespace

TEST(CellText, SplitKeepsEmptyPiecesAndAnEmptyTextHasNone) {
    struct Case {
        const char* text;
        const char* separator;
        const char* pieces;
    };
    // Matches are taken from the left and do not overlap: "aaa" cut at "aa" leaves an empty piece
    // before the match and "a" after it. An empty separator cuts nothing and yields the whole
    // text.
    const Case cases[] = {
        {"", ":", ""},
        {"a", ":", "[a]"},
        {"a:b", ":", "[a][b]"},
        {"a::b", ":", "[a][][b]"},
        {":", ":", "[][]"},
        {"a:", ":", "[a][]"},
        {"a<br>b<br>", "<br>", "[a][b][]"},
        {"aaa", "aa", "[][a]"},
        {"a:b", "", "[a:b]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joined(CellText::split(c.text, c.separator)), c.pieces) << c.text;
    // Pieces that are no number become 0 instead of being dropped, so later numbers keep their
    // index.
    EXPECT_EQ(CellText::splitInts("1_x_-3_", "_"), (std::vector<int>{1, 0, -3, 0}));
    std::vector<std::vector<std::string>> entries =
        CellText::splitEntries("8:5|1001:ui_bag||2", "|", ":");
    // The empty entry between the two bars stays as an entry without fields, so "2" remains at
    // index 3.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0], (std::vector<std::string>{"8", "5"}));
    EXPECT_EQ(entries[1], (std::vector<std::string>{"1001", "ui_bag"}));
    EXPECT_TRUE(entries[2].empty());
    EXPECT_EQ(entries[3], (std::vector<std::string>{"2"}));
    // The search text is a backslash followed by the letter n, as typed in a cell, and each pair
    // becomes one real line break. An empty search text changes nothing.
    EXPECT_EQ(CellText::replaceAll("a\\nb\\n", "\\n", "\n"), "a\nb\n");
    EXPECT_EQ(CellText::replaceAll("abc", "", "x"), "abc");
}

TEST(RewardEntry, ListsOfKindIdAndCount) {
    struct Case {
        const char* text;
        std::vector<std::vector<int>> entries;  // kind, id, count, parts
    };
    // The last number of each entry counts the pieces found, not the numbers that could be read:
    // "x_y_z" has 3 parts and three zeros. A closing ":" adds a blank entry with 0 parts, and a
    // fourth piece is counted but its value is not kept.
    const Case cases[] = {
        {"", {}},
        {"3_1001_5", {{3, 1001, 5, 3}}},
        {"1_20_1:4_2002_10", {{1, 20, 1, 3}, {4, 2002, 10, 3}}},
        {"3_1001", {{3, 1001, 0, 2}}},
        {"3_1001_5_9", {{3, 1001, 5, 4}}},
        {"3_1001_5:", {{3, 1001, 5, 3}, {0, 0, 0, 0}}},
        {"x_y_z", {{0, 0, 0, 3}}},
        {" 3_ 7_ 2", {{3, 7, 2, 3}}},
    };
    for (const Case& c : cases) {
        std::vector<RewardEntry> got = RewardEntry::parseList(c.text);
        ASSERT_EQ(got.size(), c.entries.size()) << c.text;
        for (size_t at = 0; at < got.size(); ++at) {
            EXPECT_EQ((std::vector<int>{got[at].kind, got[at].id, got[at].count, got[at].parts}),
                      c.entries[at])
                << c.text << " entry " << at;
        }
    }
    // Tells a count that is missing from one written as 0, which the count field alone cannot do.
    EXPECT_TRUE(RewardEntry::parse("2_854_3").isComplete());
    EXPECT_FALSE(RewardEntry::parse("2_854").isComplete());
    EXPECT_FALSE(RewardEntry::parse("").isComplete());
}

// A dot separates entries, the first ":" parts the target from its effects, ";" separates effects
// and "-" the numbers. Empty entries and effects are dropped, so ".." makes no third entry and the
// closing ";;" no extra effects.
TEST(SkillEffectEntry, TargetsWithTheirEffects) {
    std::vector<SkillEffectEntry> got =
        SkillEffectEntry::parseList("1-3-4-2:1-120-500-0;7-30-0-5..0-0-1-0:31-0-2002-3;;");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].target.center, 1);
    EXPECT_EQ(got[0].target.rangeId, 3);
    EXPECT_EQ(got[0].target.relation, 4);
    EXPECT_EQ(got[0].target.maxCount, 2);
    ASSERT_EQ(got[0].effects.size(), 2u);
    EXPECT_EQ(got[0].effects[0].code, 1);
    EXPECT_EQ(got[0].effects[0].value, 120);
    EXPECT_EQ(got[0].effects[0].param, 500);
    EXPECT_EQ(got[0].effects[1].code, 7);
    EXPECT_EQ(got[0].effects[1].duration, 5);
    EXPECT_EQ(got[1].target.relation, 1);
    ASSERT_EQ(got[1].effects.size(), 1u);
    EXPECT_EQ(got[1].effects[0].code, 31);
    EXPECT_EQ(got[1].effects[0].param, 2002);
    EXPECT_EQ(got[1].effects[0].duration, 3);

    struct Case {
        const char* text;
        size_t entries;
        size_t effectsOfFirst;
        int relationOfFirst;
    };
    const Case cases[] = {
        {"", 0, 0, 0},
        {"...", 0, 0, 0},
        {"0-1-7", 1, 0, 7},              // no effect list; a missing number reads 0
        {"0-1-7-0:", 1, 0, 7},           // an empty effect list
        {"0-1-7-0:1-2:extra", 1, 1, 7},  // pieces after the second ":" are ignored
        {"0-1-5-0:9-9-9-9-9", 1, 1, 5},  // a fifth number is ignored
    };
    for (const Case& c : cases) {
        std::vector<SkillEffectEntry> entries = SkillEffectEntry::parseList(c.text);
        ASSERT_EQ(entries.size(), c.entries) << c.text;
        // Entry 0 exists only in a list that is not empty.
        if (entries.empty()) continue;
        EXPECT_EQ(entries[0].effects.size(), c.effectsOfFirst) << c.text;
        EXPECT_EQ(entries[0].target.relation, c.relationOfFirst) << c.text;
    }
}

// The "=" parts the conditions from the effects, and the "." parts scope and kind from the
// condition list. In both lists ";" separates the items and ":" the numbers of one item.
TEST(UnionRule, ScopeConditionsAndEffects) {
    UnionRule rule = UnionRule::parse("1-1.1001;1002=1:10");
    EXPECT_TRUE(rule.hasConditionText);
    EXPECT_TRUE(rule.hasEffectPart);
    EXPECT_EQ(rule.scope, 1);
    EXPECT_EQ(rule.kind, 1);
    ASSERT_EQ(rule.conditions.size(), 2u);
    EXPECT_EQ(rule.conditions[0].value, 1001);
    EXPECT_EQ(rule.conditions[0].parts, 1);
    EXPECT_EQ(rule.conditions[1].value, 1002);
    ASSERT_EQ(rule.effects.size(), 1u);
    EXPECT_EQ(rule.effects[0].kind, 1);
    EXPECT_EQ(rule.effects[0].value, 10);

    // Here a condition carries a count: "4:2" is value 4, count 2, with 2 parts. The plain "1001"
    // above has 1 part, which is how the two forms are told apart.
    UnionRule counted = UnionRule::parse("4-5.4:2;5:1=2:15;4:5");
    EXPECT_EQ(counted.scope, 4);
    EXPECT_EQ(counted.kind, 5);
    ASSERT_EQ(counted.conditions.size(), 2u);
    EXPECT_EQ(counted.conditions[0].value, 4);
    EXPECT_EQ(counted.conditions[0].count, 2);
    EXPECT_EQ(counted.conditions[0].parts, 2);
    ASSERT_EQ(counted.effects.size(), 2u);
    EXPECT_EQ(counted.effects[1].kind, 4);
    EXPECT_EQ(counted.effects[1].value, 5);

    struct Case {
        const char* text;
        bool conditionText;
        bool effectPart;
        size_t conditions;
        size_t effects;
    };
    // The flags speak of the text and not of the lists. "1-1=1:10" has condition text but no
    // conditions, and "1-1.1001=" has an effect part but no effects. A second "=" adds no further
    // effect.
    const Case cases[] = {
        {"", false, false, 0, 0},
        {"1-1.1001", true, false, 1, 0},  // no effect part: the rule does nothing
        {"1-1.=1:10", true, true, 0, 1},  // an empty condition list
        {"1-1=1:10", true, true, 0, 1},   // no "." at all
        {"=1:10", false, true, 0, 1},
        {"1-1.1001=", true, true, 1, 0},
        {"1-1.1001=1:10=2:5", true, true, 1, 1},
    };
    for (const Case& c : cases) {
        UnionRule got = UnionRule::parse(c.text);
        EXPECT_EQ(got.hasConditionText, c.conditionText) << c.text;
        EXPECT_EQ(got.hasEffectPart, c.effectPart) << c.text;
        EXPECT_EQ(got.conditions.size(), c.conditions) << c.text;
        EXPECT_EQ(got.effects.size(), c.effects) << c.text;
    }
}

TEST(DialogStep, StepsOfAStoryDialogue) {
    // The fields of a step are kind, text, speaker, line and sound, joined by "-". The text stays
    // a string because it may be a file name or a number whose leading zeros count, as in "00000".
    // In the spoken line "<br>" becomes a line break.
    std::vector<DialogStep> steps = DialogStep::parseScript(
        "0-1001-关羽-来者何人<br>报上名来-12:1-00000-我-在下:4-2001:999-intro.mp4:3-map_02--");
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].kind, 0);
    EXPECT_EQ(steps[0].text, "1001");
    EXPECT_EQ(steps[0].speaker, "关羽");
    EXPECT_EQ(steps[0].line, "来者何人\n报上名来");
    EXPECT_EQ(steps[0].soundId, 12);
    EXPECT_EQ(steps[0].parts, 5);
    EXPECT_EQ(steps[1].kind, 1);
    EXPECT_EQ(steps[1].text, "00000");
    EXPECT_EQ(steps[1].soundId, 0);
    EXPECT_EQ(steps[2].kind, 4);
    EXPECT_EQ(steps[2].text, "2001");
    EXPECT_EQ(steps[2].speaker, "");
    EXPECT_EQ(steps[3].kind, 999);
    EXPECT_EQ(steps[3].text, "intro.mp4");
    EXPECT_EQ(steps[4].kind, 3);
    EXPECT_EQ(steps[4].text, "map_02");
    // The two closing dashes leave two empty pieces, and these count as parts.
    EXPECT_EQ(steps[4].parts, 4);
    EXPECT_TRUE(DialogStep::parseScript("").empty());
    // The empty step is kept with kind 0, which is also the kind of a full step, so only its 0
    // parts mark it as blank.
    std::vector<DialogStep> gap = DialogStep::parseScript("0-1-a-b::1-2-c-d");
    ASSERT_EQ(gap.size(), 3u);
    EXPECT_EQ(gap[1].parts, 0);
    EXPECT_EQ(gap[1].kind, 0);
}

TEST(GridKey, ColumnAndRowJoinedByUnderscore) {
    struct Case {
        const char* key;
        bool valid;
        int column;
        int row;
    };
    // A key is valid only with exactly two pieces that are both numbers. "12_0" is valid with row
    // 0, but "3_" is not, although its missing row would read 0 too.
    const Case cases[] = {
        {"3_7", true, 3, 7}, {"12_0", true, 12, 0}, {"3", false, 3, 0},  {"3_7_1", false, 0, 0},
        {"", false, 0, 0},   {"a_7", false, 0, 7},  {"3_", false, 3, 0},
    };
    for (const Case& c : cases) {
        GridKey got = GridKey::parse(c.key);
        EXPECT_EQ(got.valid, c.valid) << c.key;
        EXPECT_EQ(got.text, c.key);
        // For a key that is not valid only the flag and the kept text are checked; the column and
        // row in its table line are not compared.
        if (!c.valid) continue;
        EXPECT_EQ(got.column, c.column) << c.key;
        EXPECT_EQ(got.row, c.row) << c.key;
    }
    std::vector<GridKey> list = GridKey::parseList("3_7:4_7::5_1");
    // The empty key stays in the list as one that is not valid, so the keys after it keep their
    // places.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1].text, "4_7");
    EXPECT_FALSE(list[2].valid);
    EXPECT_EQ(list[3].row, 1);
}

TEST(VipLimit, LevelsAndCountsWithIncompleteEntriesSkipped) {
    EXPECT_TRUE(VipLimit::parseList("").empty());
    std::vector<VipLimit> limits = VipLimit::parseList("0:5_3:10");
    ASSERT_EQ(limits.size(), 2u);
    EXPECT_EQ(limits[0].vipLevel, 0);
    EXPECT_EQ(limits[0].count, 5);
    EXPECT_EQ(limits[1].vipLevel, 3);
    EXPECT_EQ(limits[1].count, 10);
    // Of the four pieces "2", "1:4", "" and "5:6:7", the first has no count and the third is
    // empty, so both are dropped. The extra 7 is ignored. An index into the result is therefore
    // not the position in the cell.
    std::vector<VipLimit> gaps = VipLimit::parseList("2_1:4__5:6:7");
    ASSERT_EQ(gaps.size(), 2u);
    EXPECT_EQ(gaps[0].vipLevel, 1);
    EXPECT_EQ(gaps[1].count, 6);
}

TEST(RewardPreview, KindAndIdPairs) {
    std::vector<RewardPreview> one = RewardPreview::parseList("1:1001");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].kind, 1);
    EXPECT_EQ(one[0].id, 1001);
    EXPECT_EQ(one[0].parts, 2);
    // Unlike the limits above, an incomplete pair is kept: "2" becomes an entry with 1 part, and
    // the caller has to look at the parts.
    std::vector<RewardPreview> many = RewardPreview::parseList("3:201_5:999_2");
    ASSERT_EQ(many.size(), 3u);
    EXPECT_EQ(many[1].kind, 5);
    EXPECT_EQ(many[1].id, 999);
    EXPECT_EQ(many[2].parts, 1);
    EXPECT_TRUE(RewardPreview::parseList("").empty());
}

TEST(RaceSettings, OnlyExactlyFiveNumbersCount) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Validity rests on the number of pieces alone: "::::" has five empty pieces and passes. A
    // valid record can therefore still hold nothing but zeros.
    const Case cases[] = {{"1:2:120:30:5", true},
                          {"1:2:120:30", false},
                          {"1:2:120:30:5:6", false},
                          {"", false},
                          {"::::", true}};
    for (const Case& c : cases) EXPECT_EQ(RaceSettings::parse(c.text).valid, c.valid) << c.text;
    // The named getters read by position: the third number is the seconds and the fourth the
    // level.
    RaceSettings race = RaceSettings::parse("1:2:120:30:5");
    EXPECT_EQ(race.raceSeconds(), 120);
    EXPECT_EQ(race.playerLevel(), 30);
    EXPECT_EQ(race.values[4], 5);
}

// The caller names the separator, since cells write points both as "120:-40" and as "120_300".
// Only exactly two pieces make a valid point, and a minus sign belongs to its number.
TEST(CellPoint, TwoNumbersAndASeparator) {
    CellPoint point = CellPoint::parse("120:-40", ":");
    EXPECT_TRUE(point.valid);
    EXPECT_EQ(point.x, 120);
    EXPECT_EQ(point.y, -40);
    EXPECT_FALSE(CellPoint::parse("120", ":").valid);
    EXPECT_FALSE(CellPoint::parse("1:2:3", ":").valid);
    EXPECT_FALSE(CellPoint::parse("", ":").valid);
    EXPECT_TRUE(CellPoint::parse("120_300", "_").valid);
}
