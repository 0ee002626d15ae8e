// The string and colour helpers, case by case as their behaviour is laid down, and the folder
// deletion that never follows a symbolic link.
#include "ui/uiutils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A separator at the end yields a last empty piece, so "a,b," gives three, but an empty text
// yields none at all. Pieces are added behind what the vector already holds; a caller who wants
// only the new ones must pass an empty vector.
TEST(UiUtils, SplitKeepsEmptyPiecesAndAppends) {
    struct Case {
        const char* text;
        const char* separator;
        std::vector<std::string> pieces;
    } cases[] = {
        {"1_2_3", "_", {"1", "2", "3"}},  {"1__3", "_", {"1", "", "3"}},
        {"a,b,", ",", {"a", "b", ""}},    {"abc", ";", {"abc"}},
        {"x--y--", "--", {"x", "y", ""}}, {"", "_", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> pieces;
        splitStr(c.text, c.separator, pieces);
        EXPECT_EQ(pieces, c.pieces) << c.text;
    }
    std::vector<std::string> kept{"old"};
    splitStr("n", "_", kept);
    EXPECT_EQ(kept, (std::vector<std::string>{"old", "n"}));

    std::vector<int> numbers{9};
    splitStr("1_2_3", "_", numbers);
    // Gives 4, 0, 0, 7: the empty piece and "x" both count as 0, and the blank before the 7 is
    // skipped. The empty text after it adds nothing.
    splitStr("4__x_ 7", "_", numbers);
    splitStr("", "_", numbers);
    EXPECT_EQ(numbers, (std::vector<int>{9, 1, 2, 3, 4, 0, 0, 7}));
}

TEST(UiUtils, NumbersAsText) {
    EXPECT_EQ(intToString(-42), "-42");
    EXPECT_EQ(intToString(0), "0");
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest value has no
    // direct literal.
    EXPECT_EQ(intToString(-2147483647 - 1), "-2147483648");
    // The highest unsigned 64-bit value must not come out as -1.
    EXPECT_EQ(int64ToString(18446744073709551615ull), "18446744073709551615");
}

// Since each search starts at the beginning again, a replacement that holds the search text would
// be found anew without end; such a call leaves the text as it was.
TEST(UiUtils, ReplaceSearchesFromTheStartEachTime) {
    struct Case {
        const char* text;
        const char* search;
        const char* replacement;
        const char* result;
    } cases[] = {
        {"a-b-c", "-", "", "abc"},
        // "aaa" -> "ba" -> (no "aa" left)
        {"aaa", "aa", "b", "ba"},
        // "aab": "ab" -> "b" gives "ab", again gives "b"
        {"aab", "ab", "b", "b"},
        {"xyz", "q", "r", "xyz"},
        // Refused: the replacement holds the search text, and an empty search.
        {"abab", "ab", "xab", "abab"},
        {"abc", "", "x", "abc"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        replaceAllStr(text, c.search, c.replacement);
        EXPECT_EQ(text, c.result) << c.text << " / " << c.search;
    }
    std::vector<std::string> list{"a", "b", "a", "c"};
    // Takes out every equal entry, not just the first, and keeps the order of the rest.
    spliceStrList(list, "a");
    EXPECT_EQ(list, (std::vector<std::string>{"b", "c"}));
}

// The three differ in what they strip. trimStr() takes only spaces, so a tab or line break at an
// end stays and shields what is behind it, and a text of spaces alone comes back unchanged.
// trimStrBegin() and trimStrEnd() take the other white space too, and empty such a text.
TEST(UiUtils, Trims) {
    struct Case {
        const char* text;
        const char* trim;
        const char* begin;
        const char* end;
    } cases[] = {
        {"  two words  ", "two words", "two words  ", "  two words"},
        {"\tlead  ", "\tlead", "lead  ", "\tlead"},
        {"   ", "   ", "", ""},
        {"\r\n x \v\f", "\r\n x \v\f", "x \v\f", "\r\n x"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        std::string a = c.text, b = c.text, e = c.text;
        trimStr(a);
        trimStrBegin(b);
        trimStrEnd(e);
        EXPECT_EQ(a, c.trim) << '"' << c.text << '"';
        EXPECT_EQ(b, c.begin) << '"' << c.text << '"';
        EXPECT_EQ(e, c.end) << '"' << c.text << '"';
    }
    // The last two bytes are one non-ASCII capital letter in UTF-8; only ASCII letters are
    // lowered, so they stay.
    std::string mixed = "MiXeD 123 \xC3\x84";
    lowerCaseStr(mixed);
    EXPECT_EQ(mixed, "mixed 123 \xC3\x84");
}

// The bytes are read from the top as red, green, blue, with alpha above them in the four-part
// forms: 0x80112233 is alpha 0x80, red 0x11, green 0x22, blue 0x33. The float form divides each
// byte by 255.
TEST(UiUtils, ColoursFromPackedIntegers) {
    engine::Color3B c3 = ccc3BInt(0xFF8000);
    EXPECT_EQ(c3.r, 255);
    EXPECT_EQ(c3.g, 128);
    EXPECT_EQ(c3.b, 0);
    engine::Color4B c4 = ccc4BInt(0x80112233);
    EXPECT_EQ(c4.r, 0x11);
    EXPECT_EQ(c4.g, 0x22);
    EXPECT_EQ(c4.b, 0x33);
    EXPECT_EQ(c4.a, 0x80);
    engine::Color4F f = ccc4FInt(0x80FF0000);
    EXPECT_FLOAT_EQ(f.r, 1.0f);
    EXPECT_FLOAT_EQ(f.g, 0.0f);
    EXPECT_FLOAT_EQ(f.b, 0.0f);
    EXPECT_FLOAT_EQ(f.a, 128.0f / 255);
    // The differences are 3 and 4, so the distance is 5.
    EXPECT_FLOAT_EQ(getTowPointDistance(engine::Point(1, 2), engine::Point(4, 6)), 5.0f);
}

class RemoveDirTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test runs at the same time out of each other's folder.
        root = ::testing::TempDir() + "ui_rmtree_" + std::to_string(getpid());
        mkdir(root.c_str(), 0700);
    }
    void TearDown() override { std::system(("rm -rf '" + root + "'").c_str()); }
    void file(const std::string& path) { std::ofstream(path) << "x"; }
    static bool exists(const std::string& path) {
        // lstat() looks at the link itself, so a link counts as present even when its target is
        // gone.
        struct stat info;
        return lstat(path.c_str(), &info) == 0;
    }
    std::string root;
};

TEST_F(RemoveDirTreeTest, DeletesTheTreeAndOnlyUnlinksLinks) {
    std::string outside = root + "/outside";
    std::string tree = root + "/tree";
    mkdir(outside.c_str(), 0700);
    file(outside + "/keep.txt");
    mkdir(tree.c_str(), 0700);
    mkdir((tree + "/sub").c_str(), 0700);
    file(tree + "/a.txt");
    file(tree + "/sub/b.txt");
    // The link sits one level down, so the deletion meets it while recursing; following it would
    // delete keep.txt outside the tree.
    ASSERT_EQ(symlink(outside.c_str(), (tree + "/sub/link").c_str()), 0);

    EXPECT_TRUE(removeDirTree(tree));
    EXPECT_FALSE(exists(tree));
    EXPECT_TRUE(exists(outside + "/keep.txt"));

    // A link given as the folder is refused, and what it points to stays.
    std::string link = root + "/link";
    ASSERT_EQ(symlink(outside.c_str(), link.c_str()), 0);
    EXPECT_FALSE(removeDirTree(link));
    EXPECT_TRUE(exists(outside + "/keep.txt"));
    EXPECT_FALSE(removeDirTree(root + "/missing"));
}

}  // namespace
