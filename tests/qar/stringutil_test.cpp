/*
 * Runs the string helpers through tables of inputs and expected results, covering splitting,
 * replacing, trimming, paths, wildcards, number parsing and formatting. Helpers that edit in place
 * get a copy of the table's text, so a failure can still print the original. Most cases sit at
 * edges such as empty text, missing pieces or a pattern longer than the text. The last tests cover
 * URL encoding and the formatter whose result is a pointer into storage it keeps.
 */
#include "qar/base/stringutil.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace {

using Pieces = std::vector<std::string>;

TEST(StringUtil, SplitSkipsDelimiterRunsAndHonoursTheLimit) {
    struct Case {
        std::string text, delimiters;
        unsigned limit;
        Pieces expected;
    };
    // The limit counts cuts, with 0 meaning no limit: "a,b,c" with limit 1 gives "a" and "b,c". A
    // leading delimiter uses up a cut, so ",a,b" with limit 1 stays "a,b". Empty text gives one
    // empty piece, while text made only of delimiters gives none.
    for (const Case& c : std::vector<Case>{
             {",,a,,b,", ",", 0, {"a", "b"}},
             {"a,b,c", ",", 1, {"a", "b,c"}},
             {",a,b", ",", 1, {"a,b"}},
             {"a,b,c", ",", 0, {"a", "b", "c"}},
             {"a,b,c", ",", 2, {"a", "b", "c"}},
             {"a,b,,c,d", ",", 2, {"a", "b", "c,d"}},
             {"", ",", 0, {""}},
             {",,,", ",", 0, {}},
             {"abc", ",", 0, {"abc"}},
             {"1_2-3", "_-", 0, {"1", "2", "3"}},
             {"a b\tc\nd", "\t\n ", 0, {"a", "b", "c", "d"}},
         }) {
        EXPECT_EQ(StringUtil::split(c.text, c.delimiters, c.limit), c.expected)
            << "'" << c.text << "' limit " << c.limit;
    }
    EXPECT_EQ(StringUtil::split("x y"), (Pieces{"x", "y"})) << "default delimiters";
    // Commas and spaces both separate here, and a run of them makes no empty entry.
    EXPECT_EQ(StringUtil::parseStringVector("1, 2,,3 4"), (Pieces{"1", "2", "3", "4"}));
}

TEST(StringUtil, ReplaceGoesOnAfterEachReplacement) {
    struct Case {
        std::string text, searched, replacement, expected;
    };
    // The search resumes behind the inserted text. In "aaa" with "a" to "ba", looking at the
    // replacement again would find its own "a" and never finish. An empty searched text leaves the
    // input as it is.
    for (const Case& c : std::vector<Case>{
             {"a.b.c", ".", "..", "a..b..c"},
             {"aaa", "a", "ba", "bababa"},
             {"abcabc", "bc", "", "aa"},
             {"text", "", "x", "text"},
             {"", "a", "b", ""},
         }) {
        std::string text = c.text;
        StringUtil::replace(text, c.searched, c.replacement);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(StringUtil, ColoursAndRectangles) {
    // The highest byte comes first: FF, 80, 00, FF print as 255 128 0 255.
    EXPECT_EQ(StringUtil::toColorString(0xFF8000FFu), "255 128 0 255");
    EXPECT_EQ(StringUtil::toColorString(0), "0 0 0 0");
    EXPECT_EQ(StringUtil::parseColor("255,0,0"), 0xFF000000u) << "a missing piece counts 0";
    EXPECT_EQ(StringUtil::parseColor("1 2, 3,4"), 0x01020304u);
    EXPECT_EQ(StringUtil::parseColor(""), 0u);

    // The pieces are 10, 20, x, 40 and 50. The "x" takes the place of the width and counts as 0,
    // so 40 becomes the height and the fifth piece is ignored.
    QarRect rect = StringUtil::parseRect("10, 20 x 40,50");
    EXPECT_EQ(rect.x, 10);
    EXPECT_EQ(rect.y, 20);
    EXPECT_EQ(rect.w, 0) << "an unreadable piece gives 0";
    EXPECT_EQ(rect.h, 40);
    EXPECT_EQ(StringUtil::toString(StringUtil::parseRect("1,2,3,4")), "1 2 3 4");
}

TEST(StringUtil, TrimAndCase) {
    struct Case {
        std::string text;
        bool left, right;
        std::string expected;
    };
    // Spaces, tabs and carriage returns are trimmed, but a newline is not. In the first case the
    // text ends in a newline, so the right side stays untouched, including the space and carriage
    // return before it.
    for (const Case& c : std::vector<Case>{
             {" \t a b \r\n", true, true, "a b \r\n"},
             {" \ta b\r ", true, true, "a b"},
             {"  x  ", true, false, "x  "},
             {"  x  ", false, true, "  x"},
             {" \t\r", true, true, ""},
             {"", true, true, ""},
         }) {
        std::string text = c.text;
        StringUtil::trim(text, c.left, c.right);
        EXPECT_EQ(text, c.expected) << "'" << c.text << "'";
    }
    // The last two bytes encode one non-ASCII letter in UTF-8; changing either alone would corrupt
    // it.
    std::string text = "MiXed 9\xC3\x84";
    StringUtil::toLowerCase(text);
    EXPECT_EQ(text, "mixed 9\xC3\x84") << "only ASCII letters change";
    StringUtil::toUpperCase(text);
    EXPECT_EQ(text, "MIXED 9\xC3\x84");
}

TEST(StringUtil, StartsAndEndsWith) {
    EXPECT_TRUE(StringUtil::startsWith("Hello.PNG", "hello"));
    // By default only the text is lowered, so a pattern containing capitals can't match; callers
    // must pass it in lower case or turn the lowering off.
    EXPECT_FALSE(StringUtil::startsWith("Hello.PNG", "Hello")) << "the pattern is not lowered";
    EXPECT_TRUE(StringUtil::startsWith("Hello.PNG", "Hello", false));
    EXPECT_TRUE(StringUtil::endsWith("Hello.PNG", ".png"));
    EXPECT_FALSE(StringUtil::endsWith("Hello.PNG", ".png", false));
    // An empty pattern is reported as no match, unlike the usual prefix rule.
    EXPECT_FALSE(StringUtil::startsWith("abc", ""));
    // The pattern is longer than the text, so the length has to be compared before the start of
    // the tail is computed.
    EXPECT_FALSE(StringUtil::endsWith("abc", "xabc"));
    EXPECT_TRUE(StringUtil::endsWith("abc", "abc"));
}

TEST(StringUtil, PathsAndFileNames) {
    // Backslashes become slashes and one closing slash is added unless already present.
    EXPECT_EQ(StringUtil::standardisePath("a\\b"), "a/b/");
    EXPECT_EQ(StringUtil::standardisePath("a/b/"), "a/b/");
    EXPECT_EQ(StringUtil::standardisePath(""), "") << "the current folder must not become the root";

    struct Case {
        std::string path, name, folder, base, extension;
    };
    // The folder keeps its closing slash and has its backslashes turned, so folder plus name gives
    // a usable path. Only the last dot splits off the extension: "a.tar.gz" gives "a.tar" and
    // "gz". A path ending in a slash has an empty name.
    for (const Case& c : std::vector<Case>{
             {"ui\\icons/hero.png", "hero.png", "ui/icons/", "hero", "png"},
             {"hero.png", "hero.png", "", "hero", "png"},
             {"a.tar.gz", "a.tar.gz", "", "a.tar", "gz"},
             {"README", "README", "", "README", ""},
             {"ccb/effect\\fire.ccbi", "fire.ccbi", "ccb/effect/", "fire", "ccbi"},
             {"dir/", "", "dir/", "", ""},
         }) {
        std::string name, folder, base, extension, fullFolder;
        StringUtil::splitFilename(c.path, name, folder);
        EXPECT_EQ(name, c.name) << c.path;
        EXPECT_EQ(folder, c.folder) << c.path;
        StringUtil::splitBaseFilename(name, base, extension);
        EXPECT_EQ(base, c.base) << c.path;
        EXPECT_EQ(extension, c.extension) << c.path;
        // The one-step split must give the same parts as the two calls above; joining them with
        // "|" compares all three at once.
        StringUtil::splitFullFilename(c.path, base, extension, fullFolder);
        EXPECT_EQ(base + "|" + extension + "|" + fullFolder,
                  c.base + "|" + c.extension + "|" + c.folder);
    }
}

TEST(StringUtil, WildcardMatch) {
    struct Case {
        std::string text, pattern;
        bool caseSensitive, expected;
    };
    // A star takes any run, even an empty one, and the pattern must cover the whole text. Several
    // cases need the matcher to go back: in "abcbd" against "a*bd" the first "b" is followed by
    // "c", so the star must grow to "bc" before "bd" fits. Likewise "m*iss*ppi" matches with an
    // empty first star and "issi" for the second.
    for (const Case& c : std::vector<Case>{
             {"hero.png", "*.png", true, true},
             {"hero.png", "*.jpg", true, false},
             {"hero.png", "h*o.p*", true, true},
             {"hero.png", "hero.png", true, true},
             {"hero.png", "hero", true, false},
             {"hero", "hero.png", true, false},
             {"HERO.PNG", "*.png", true, false},
             {"HERO.PNG", "*.png", false, true},
             {"", "", true, true},
             {"", "*", true, true},
             {"abc", "*", true, true},
             {"a", "a*", true, true},
             {"aa", "*a", true, true},
             {"aab", "*ab", true, true},
             {"abcbd", "a*bd", true, true},
             {"abcbe", "a*bd", true, false},
             {"mississippi", "*sip*", true, true},
             {"mississippi", "m*iss*ppi", true, true},
             {"ab", "a**b", true, true},
         }) {
        EXPECT_EQ(StringUtil::match(c.text, c.pattern, c.caseSensitive), c.expected)
            << "'" << c.text << "' ~ '" << c.pattern << "'";
    }
}

TEST(StringUtil, ToStringUsesStreamFormatting) {
    EXPECT_EQ(StringUtil::toString(42), "42");
    EXPECT_EQ(StringUtil::toString(42, 5, '0'), "00042");
    EXPECT_EQ(StringUtil::toString(-7, 4, ' ', std::ios::left), "-7  ");
    EXPECT_EQ(StringUtil::toString(255u, 0, ' ', std::ios::hex), "ff");
    // The largest 64-bit value would come out changed if it passed through a narrower or signed
    // type.
    EXPECT_EQ(StringUtil::toString(uint64_t(18446744073709551615ull)), "18446744073709551615");
    EXPECT_EQ(StringUtil::toString(int64_t(-9000000000ll)), "-9000000000");
    EXPECT_EQ(StringUtil::toString(1.5f), "1.5");
    // Without the fixed flag the precision counts significant digits, so 3 gives "3.14"; with
    // fixed, below, it counts decimals, so 2 gives "2.00".
    EXPECT_EQ(StringUtil::toString(3.14159f, 3), "3.14");
    // The order is precision, width, fill: "2.5" has three characters, so width 6 adds three
    // stars.
    EXPECT_EQ(StringUtil::toString(2.5, 2, 6, '*'), "***2.5");
    EXPECT_EQ(StringUtil::toString(2.0, 2, 0, ' ', std::ios::fixed), "2.00");
    EXPECT_EQ(StringUtil::toString(true), "true");
    EXPECT_EQ(StringUtil::toString(false), "false");
    // The second argument chooses yes and no in place of true and false.
    EXPECT_EQ(StringUtil::toString(true, true), "yes");
    EXPECT_EQ(StringUtil::toString(false, true), "no");
    EXPECT_EQ(StringUtil::toString(Pieces{"a", "b", "c"}), "a b c");
    EXPECT_EQ(StringUtil::toString(Pieces{}), "");
}

TEST(StringUtil, ParseNumbersFromTheStart) {
    // Leading blanks are skipped and reading stops at the first character that doesn't fit; text
    // with no number at its start gives 0.
    EXPECT_EQ(StringUtil::parseInt("42abc"), 42);
    EXPECT_EQ(StringUtil::parseInt("  -17"), -17);
    EXPECT_EQ(StringUtil::parseInt("abc"), 0);
    EXPECT_EQ(StringUtil::parseInt(""), 0);
    // Above 2147483647, so it fails if parsed as a signed 32-bit number.
    EXPECT_EQ(StringUtil::parseUnsignedInt("4000000000"), 4000000000u);
    EXPECT_EQ(StringUtil::parseLong("-9000000000"), -9000000000l);
    EXPECT_EQ(StringUtil::parseUnsignedLong("18446744073709551615"), 18446744073709551615ul);
    EXPECT_FLOAT_EQ(StringUtil::parseFloat("2.5e1x"), 25.0f);
    EXPECT_EQ(StringUtil::parseFloat("x"), 0.0f);

    // Only the beginning is examined, in either letter case, which is why "10" and "truex" count
    // as true. Leading blanks are not skipped, so " true" is false.
    for (const char* yes : {"true", "TRUE", "Yes", "1", "10", "truex"})
        EXPECT_TRUE(StringUtil::parseBool(yes)) << yes;
    for (const char* no : {"false", "no", "0", "", " true"})
        EXPECT_FALSE(StringUtil::parseBool(no)) << no;

    // Unlike the parse calls, this needs the number to reach the end of the text: "1x" and "1 "
    // fail, though a blank in front is accepted.
    for (const char* number : {"1", "-2.5", "3e4", " 7"})
        EXPECT_TRUE(StringUtil::isNumber(number)) << number;
    for (const char* other : {"", "abc", "1x", "1 ", "--1"})
        EXPECT_FALSE(StringUtil::isNumber(other)) << other;
}

std::string unhex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

TEST(StringUtil, UrlencodeMatchesPythonQuotePlus) {
    std::ifstream in(KESRA_TEST_DATA_DIR "/urlencode_vectors.txt");
    std::string hex, expected;
    int count = 0;
    while (in >> hex >> expected) {
        EXPECT_EQ(StringUtil::urlencode(unhex(hex)), expected) << hex;
        ++count;
    }
    // If the vector file can't be opened the loop runs zero times, and without this count the test
    // would pass.
    EXPECT_GE(count, 256);
    // Empty text can't be a field in a whitespace-separated file, so it is checked here.
    EXPECT_EQ(StringUtil::urlencode(""), "");
}

TEST(StringUtil, Avar2KeepsTheFirst1022Characters) {
    std::string longText(2000, 'z');
    // The text is copied into a string at once, because a later call on the same thread may reuse
    // the storage behind the returned pointer.
    std::string result = StringUtil::avar2("%s", longText.c_str());
    EXPECT_EQ(result, std::string(1022, 'z'));
    EXPECT_STREQ(StringUtil::avar2("%d_%d_%d", 1, 2, 3), "1_2_3");
}

TEST(StringUtil, Avar2ResultIsNotOverwrittenByAnotherThread) {
    // Keeps the raw pointer across the other thread's call. With one buffer shared by all threads,
    // the 500 letters would replace this text.
    const char* mine = StringUtil::avar2("game thread %d", 1);
    std::thread other([] { StringUtil::avar2("%s", std::string(500, 'o').c_str()); });
    // Joining first means the other call has finished before the text is compared, so the result
    // doesn't depend on timing.
    other.join();
    EXPECT_STREQ(mine, "game thread 1");
}

}  // namespace
