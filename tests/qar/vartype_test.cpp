/*
 * Pins down how a value held as text is read as numbers, ordered, copied and split. The text is
 * the value itself; its list and map are extra data that a copy leaves behind and a move takes
 * along. The ordering has to hold up for std::map keys, and stringtok fills the lists that the
 * copy tests look at.
 */
#include "qar/base/vartype.h"

#include <gtest/gtest.h>

namespace {

using Qar::VarType;

// Results are compared as plain strings, because VarType's own equality is looser: "007" equals
// "7" and the empty text equals "0".
std::vector<std::string> texts(const std::vector<VarType>& values) {
    std::vector<std::string> out;
    for (const VarType& v : values) out.push_back(v.text);
    return out;
}

TEST(VarType, ConstructionKeepsTheText) {
    EXPECT_EQ(VarType().text, "");
    EXPECT_EQ(VarType("abc").text, "abc");
    EXPECT_EQ(VarType(static_cast<const char*>(nullptr)).text, "");
    EXPECT_EQ(VarType(std::string("x y")).text, "x y");
    EXPECT_EQ(VarType(-5).text, "-5");
    EXPECT_EQ(VarType(4000000000u).text, "4000000000");
    EXPECT_EQ(VarType(1.5).text, "1.500000");
    // 301 digits before the point, the point and six decimals make 308.
    EXPECT_EQ(VarType(1e300).text.size(), 308u) << "a large double keeps all its digits";
}

TEST(VarType, NumbersReadFromTheText) {
    VarType v("300");
    EXPECT_EQ(v.asInt64(), 300);
    EXPECT_EQ(v.asInt32(), 300);
    EXPECT_EQ(v.asInt16(), 300);
    EXPECT_EQ(v.asUInt16(), 300);
    // 300 does not fit in eight bits and wraps to 300 - 256 = 44.
    EXPECT_EQ(v.asUInt8(), uint8_t(300));
    EXPECT_DOUBLE_EQ(v.asDouble(), 300.0);
    EXPECT_TRUE(v.asBool());
    EXPECT_EQ(VarType("-2").asInt8(), -2);
    EXPECT_EQ(VarType("18446744073709551615").asUInt64(), 18446744073709551615ull);
    EXPECT_FLOAT_EQ(VarType("0.25").asFloat(), 0.25f);
    EXPECT_EQ(VarType("abc").asInt32(), 0);
    EXPECT_TRUE(VarType("Yes").asBool());
    EXPECT_TRUE(VarType("TRUE").asBool());
    EXPECT_FALSE(VarType("0").asBool());
    EXPECT_FALSE(VarType("").asBool());

    VarType changed("7");
    EXPECT_EQ(changed.asInt32(), 7);
    changed.clear();
    changed.text = "8";
    EXPECT_EQ(changed.asInt32(), 8) << "clear empties the caches";
}

// Two texts made only of digits compare by number. A sign or a letter in both makes it a byte
// comparison, so "-5" comes before "-6".
TEST(VarType, OrderingOfDigitsNumericAndOfOtherTextsByBytes) {
    EXPECT_TRUE(VarType("9") < VarType("10"));
    EXPECT_FALSE(VarType("10") < VarType("9"));
    EXPECT_TRUE(VarType("10") < VarType("9a")) << "bytes compare: '1' before '9'";
    EXPECT_TRUE(VarType(-5) < VarType(-6)) << "-5 orders by its bytes";
    EXPECT_TRUE(VarType("-1") < VarType("-10"));
    EXPECT_TRUE(VarType("ab") < VarType("abc")) << "a prefix comes first";
    EXPECT_TRUE(VarType("a\x7f") < VarType("a\x80")) << "bytes compare unsigned";
    EXPECT_EQ(VarType(""), VarType("0")) << "the empty text is 0";
    EXPECT_EQ(VarType("007"), VarType("7"));
    // A conversion that clamps at the 64-bit limit would make these two equal.
    EXPECT_TRUE(VarType("99999999999999999998") < VarType("99999999999999999999"))
        << "digit texts beyond 64 bits stay distinct";
    EXPECT_TRUE(VarType("9223372036854775807") < VarType("9223372036854775808"));
    EXPECT_TRUE(VarType("999999999999999999") < VarType("1000000000000000000"));
}

// A map keyed by a mix of numbers and names must find every key: the order has to be a
// strict weak ordering even across the two kinds.
TEST(VarType, MixedKeysAllFoundInAMap) {
    std::vector<std::string> keys = {
        "10", "1a",  "9", "-1", "5", "", "a", "100", "09", "zz", "2", "-", "18446744073709551616",
        "1",  "10a", "9a"};
    std::map<VarType, int> map;
    // "09" finds the entry made for "9" and only overwrites its number, so the key keeps the text
    // "9" expected below.
    for (size_t i = 0; i < keys.size(); ++i) map[VarType(keys[i])] = int(i);
    EXPECT_EQ(map.size(), keys.size() - 1) << "\"09\" and \"9\" are one key";
    for (const std::string& key : keys) EXPECT_NE(map.find(VarType(key)), map.end()) << key;

    std::vector<std::string> order;
    for (const auto& entry : map) order.push_back(entry.first.text);
    // Digit texts come before all the others, even "100" before "-". Comparing mixed pairs by
    // bytes alone would give a cycle: "9" < "10" by number, then "10" < "1a" and "1a" < "9" by
    // bytes, and lookups could miss keys.
    EXPECT_EQ(order,
              (std::vector<std::string>{"", "1", "2", "5", "9", "10", "100", "18446744073709551616",
                                        "-", "-1", "10a", "1a", "9a", "a", "zz"}));
}

TEST(VarType, CopyTakesOnlyTheTextAndMoveTakesEverything) {
    VarType filled("a:b");
    Qar::stringtok(filled.list, filled.text, ":");
    filled.map[VarType("k")] = VarType("v");
    ASSERT_EQ(filled.list.size(), 2u);

    VarType copy(filled);
    EXPECT_EQ(copy.text, "a:b");
    EXPECT_TRUE(copy.list.empty());
    EXPECT_TRUE(copy.map.empty());

    VarType assigned("old");
    assigned.list.push_back(VarType("x"));
    assigned = filled;
    EXPECT_EQ(assigned.text, "a:b");
    EXPECT_TRUE(assigned.list.empty());

    VarType moved(std::move(filled));
    EXPECT_EQ(moved.list.size(), 2u);
    EXPECT_EQ(moved.map.size(), 1u);

    // Values kept in a growing vector keep their lists.
    std::vector<VarType> values;
    // Growth relocates the elements, and std::vector copies instead of moving when a copyable
    // type's move constructor may throw; a copy would lose the lists.
    for (int i = 0; i < 100; ++i) {
        values.emplace_back("1:2:3");
        Qar::stringtok(values.back().list, values.back().text, ":");
    }
    for (const VarType& v : values) EXPECT_EQ(v.list.size(), 3u);

    VarType self("p:q");
    Qar::stringtok(self.list, self.text, ":");
    // The source lives in the list that the assignment empties, so its text has to be taken before
    // that list is destroyed.
    self = self.list[1];
    EXPECT_EQ(self.text, "q") << "assigning from a value inside its own list";
}

TEST(VarType, StringtokTable) {
    struct Case {
        std::string text;
        const char* delimiters;
        int limit;
        std::vector<std::string> expected;
    };
    // A positive limit is the number of tokens split off before the rest is kept whole: with 1,
    // "a:b::c" gives "a" and then "b::c". Zero or -1 sets no limit. A run of delimiters counts as
    // one and yields no empty token.
    for (const Case& c : std::vector<Case>{
             {"a:b::c", ":", 0, {"a", "b", "c"}},
             {"a:b::c", ":", 2, {"a", "b", "c"}},
             {"a:b::c", ":", 1, {"a", "b::c"}},
             {"a:b:", ":", 1, {"a", "b:"}},
             {"::a", ":", 0, {"a"}},
             {"a::", ":", 0, {"a"}},
             {":::", ":", 0, {}},
             {"", ":", 0, {}},
             {"abc", ":", 0, {"abc"}},
             {"1_2;3_4", "_;", -1, {"1", "2", "3", "4"}},
             {"x y\tz", " \t\n", 0, {"x", "y", "z"}},
         }) {
        std::vector<VarType> list;
        Qar::stringtok(list, c.text, c.delimiters, c.limit);
        EXPECT_EQ(texts(list), c.expected) << "'" << c.text << "' limit " << c.limit;
    }
    std::vector<VarType> appended{VarType("first")};
    Qar::stringtok(appended, "a b");
    EXPECT_EQ(texts(appended), (std::vector<std::string>{"first", "a", "b"})) << "appends";

    std::vector<std::string> plain;
    Qar::stringtok(plain, "p,q", ",");
    EXPECT_EQ(plain, (std::vector<std::string>{"p", "q"}));
}

}  // namespace
