#include "qar/base/systemutil.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

std::string unhex(const std::string& hex) {
    std::string out;
    if (hex == "-") return out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

struct Vector {
    std::string input;
    uint32_t crc;
    std::string stream;
};

std::vector<Vector> loadVectors() {
    std::ifstream in(KESRA_TEST_DATA_DIR "/zlib_vectors.txt");
    std::vector<Vector> out;
    std::string input, stream;
    unsigned long crc;
    while (in >> input >> crc >> stream)
        out.push_back({unhex(input), uint32_t(crc), unhex(stream)});
    return out;
}

TEST(SystemUtil, Crc32AndZlibMatchPythonZlib) {
    auto vectors = loadVectors();
    ASSERT_GE(vectors.size(), 5u);
    for (const auto& v : vectors) {
        SCOPED_TRACE(v.input.size());
        EXPECT_EQ(Qar::SystemUtil::GeneratorCRC32(v.input.data(), v.input.size()), v.crc);
        std::vector<uint8_t> packed;
        ASSERT_TRUE(Qar::SystemUtil::zlibCompress(v.input.data(), v.input.size(), packed));
        EXPECT_EQ(std::string(packed.begin(), packed.end()), v.stream);

        std::string back(v.input.size() + 1, '\0');
        uint32_t size = back.size();
        ASSERT_TRUE(
            Qar::SystemUtil::zlibUncompress(v.stream.data(), v.stream.size(), &back[0], size));
        EXPECT_EQ(back.substr(0, size), v.input);
    }
}

TEST(SystemUtil, Crc32CheckValue) {
    EXPECT_EQ(Qar::SystemUtil::GeneratorCRC32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(Qar::SystemUtil::GeneratorCRC32("", 0), 0u);
}

TEST(SystemUtil, UncompressIntoTooSmallBufferFailsWithFatalLine) {
    std::string input(500, 'x');
    std::vector<uint8_t> packed;
    ASSERT_TRUE(Qar::SystemUtil::zlibCompress(input.data(), input.size(), packed));
    char small[100];
    uint32_t size = sizeof small;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Qar::SystemUtil::zlibUncompress(packed.data(), packed.size(), small, size));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "QAR_FATAL: (Classes/qar/base/systemutil)zlibUncompress 失败\n");
}

TEST(SystemUtil, IncompressibleInputStillCompresses) {
    std::string noise;
    uint32_t x = 12345;
    for (int i = 0; i < 70000; ++i) noise.push_back(char((x = x * 1103515245 + 12345) >> 16));
    std::vector<uint8_t> packed;
    ASSERT_TRUE(Qar::SystemUtil::zlibCompress(noise.data(), noise.size(), packed));
    EXPECT_GT(packed.size(), noise.size());
}

TEST(SystemUtil, ReplaceAllEndsWhenReplacementContainsSearched) {
    struct Case {
        std::string text, searched, replacement, expected;
    };
    for (const Case& c : std::vector<Case>{
             {"a b c", " ", "%20", "a%20b%20c"},
             {"aaa", "a", "aa", "aaaaaa"},
             {"none", "x", "y", "none"},
             {"", "a", "b", ""},
         }) {
        std::string text = c.text;
        Qar::SystemUtil::replace_all(text, c.searched, c.replacement);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(SystemUtil, PathsAndNames) {
    EXPECT_EQ(Qar::SystemUtil::replaceSlash("ui/a/b.png"), "ui\\a\\b.png");
    EXPECT_EQ(Qar::SystemUtil::getShortName("a/b/c.txt"), "c.txt");
    EXPECT_EQ(Qar::SystemUtil::getShortName("c.txt"), "c.txt");

    char tmpl[] = "/tmp/kesra-mkdir-XXXXXX";
    std::string root = mkdtemp(tmpl);
    Qar::SystemUtil::makeDir(root + "/x/y/z");
    struct stat st;
    EXPECT_EQ(stat((root + "/x/y").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_NE(stat((root + "/x/y/z").c_str(), &st), 0)
        << "a last component without '/' is a file name";
    EXPECT_EQ(system(("rm -rf " + root).c_str()), 0);
}

TEST(SystemUtil, FindFilesListsFilesAndSkipsDotNames) {
    char tmpl[] = "/tmp/kesra-find-XXXXXX";
    std::string root = mkdtemp(tmpl);
    Qar::SystemUtil::makeDir(root + "/sub/.git/");
    std::ofstream(root + "/a.txt") << "abc";
    std::ofstream(root + "/.hidden") << "h";
    std::ofstream(root + "/sub/b.bin") << "12345";
    std::ofstream(root + "/sub/.git/c") << "c";
    ASSERT_EQ(symlink(root.c_str(), (root + "/sub/loop").c_str()), 0);

    auto listed = [](const std::vector<Qar::FileSimpleInfo>& list) {
        std::vector<std::string> out;
        for (const auto& f : list)
            out.push_back(f.path + "|" + f.name + "|" + std::to_string(f.size));
        std::sort(out.begin(), out.end());
        return out;
    };
    std::vector<Qar::FileSimpleInfo> list(1);
    Qar::SystemUtil::FindFiles(root, list, false);
    EXPECT_EQ(listed(list), (std::vector<std::string>{root + "/a.txt|a.txt|3"}));

    Qar::SystemUtil::FindFiles(root, list, true);
    EXPECT_EQ(listed(list),
              (std::vector<std::string>{root + "/a.txt|a.txt|3", root + "/sub/b.bin|b.bin|5"}))
        << "a link to a folder is not entered";

    Qar::SystemUtil::InnerFindFiles(root + "/sub", list, false);
    EXPECT_EQ(list.size(), 3u) << "InnerFindFiles appends";
    Qar::SystemUtil::FindFiles(root + "/missing", list, true);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(system(("rm -rf " + root).c_str()), 0);

    EXPECT_EQ(Qar::SystemUtil::GetCurrentUseMemory(), 0u);
    EXPECT_EQ(Qar::SystemUtil::GetAvailableMemory(), 0u);
}

TEST(SystemUtil, TimeTexts) {
    EXPECT_EQ(Qar::SystemUtil::getFormatTime(3725), "02:05") << "minutes within the hour";
    EXPECT_EQ(Qar::SystemUtil::getFormatTime(59), "00:59");
    EXPECT_EQ(Qar::SystemUtil::getFormatTimeHMS(25 * 3600 + 61), "25:01:01");
    EXPECT_EQ(Qar::SystemUtil::getFormatTimeHMS(0), "00:00:00");
    EXPECT_EQ(Qar::SystemUtil::getFormatTimeHMS(400 * 3600), "400:00:00");

    const char* saved = getenv("TZ");
    std::string old = saved ? saved : "";
    setenv("TZ", "UTC0", 1);
    tzset();
    EXPECT_EQ(Qar::SystemUtil::getLocalTime(0), "[01月01日 00:00:00]");
    EXPECT_EQ(Qar::SystemUtil::getLocalTime(1700000000), "[11月14日 22:13:20]");
    setenv("TZ", "CST-8", 1);
    tzset();
    EXPECT_EQ(Qar::SystemUtil::getLocalTime(1700000000), "[11月15日 06:13:20]");
    if (saved)
        setenv("TZ", old.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// Font size 20: an ASCII byte counts 10, any other character 20.
TEST(SystemUtil, ChIndexByWidthStepsByUtf8Characters) {
    struct Case {
        std::string text;
        int width, fontSize;
        size_t expected;
    };
    for (const Case& c : std::vector<Case>{
             {"ab", 15, 20, 1},
             {"ab", 25, 20, 2},
             {"ab", 19, 21, 1},  // 21 / 2 counts 10
             {"ab", 20, 21, 2},
             {"", 0, 20, 0},
             {"a", 5, 20, 0},
             {"\xE4\xB8\xAD"
              "a",
              20, 20, 3},  // three-byte character, then 'a'
             {"\xE4\xB8\xAD"
              "a",
              19, 20, 0},
             {"\xC3\xA9"
              "ab",
              30, 20, 3},  // two bytes: 'a' starts at 2
             {"\xC3\xA9"
              "ab",
              25, 20, 2},
             {"\xF0\x9F\x98\x80"
              "a",
              20, 20, 4},  // four bytes
             {"\xF0\x9F\x98\x80"
              "ab",
              100, 20, 6},
             {"a\xE4\xB8", 100, 20, 3},  // truncated tail fits as one character
             {"a\xE4\xB8", 15, 20, 1},
             {"a\xF0", 100, 20, 2},
             {"\x80\x80"
              "a",
              40, 20, 2},  // stray continuation bytes, one each
             {"\xF8"
              "a",
              25, 20, 1},  // invalid lead byte
             {"\xC0"
              "ab",
              30, 20, 2},  // overlong lead: one byte
         }) {
        EXPECT_EQ(Qar::SystemUtil::getChIndexByWidth(c.text, c.width, c.fontSize), c.expected)
            << testing::PrintToString(c.text) << " width " << c.width;
    }
}

TEST(SystemUtil, StringLineEndsEvenWhenACharacterIsWiderThanTheWidth) {
    struct Case {
        std::string text;
        int width, fontSize, lines;
    };
    for (const Case& c : std::vector<Case>{
             {"", 20, 20, 0},
             {"abcd", 20, 20, 2},
             {"abcde", 20, 20, 3},
             {"\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD", 40, 20, 2},
             {"\xE4\xB8\xAD", 10, 20, 1},
             {"\xE4\xB8\xAD\xE4\xB8\xAD"
              "a",
              5, 20, 3},
             {"ab", -1, 20, 2},
             {"a\xE4", 10, 20, 2},
         }) {
        EXPECT_EQ(Qar::SystemUtil::getStringLine(c.text, c.width, c.fontSize), c.lines)
            << testing::PrintToString(c.text) << " width " << c.width;
    }
}

TEST(SystemUtil, CharVecSplitsWholeUtf8Characters) {
    using Chars = std::vector<std::string>;
    struct Case {
        std::string text;
        Chars expected;
    };
    for (const Case& c : std::vector<Case>{
             {"a\xE4\xB8\xAD\xC3\xA9\xF0\x9F\x98\x80",
              {"a", "\xE4\xB8\xAD", "\xC3\xA9", "\xF0\x9F\x98\x80"}},
             {std::string("a\0b", 3), {"a"}},
             {std::string("\xE4\0\xAD", 3), {"\xE4"}},
             {"a\xE4\xB8", {"a", "\xE4\xB8"}},
             {"\x80x", {"\x80", "x"}},
             {"", {}},
         }) {
        Chars list{"kept"};
        Qar::SystemUtil::getCharVecForCN(c.text, list);
        Chars expected{"kept"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(list, expected) << testing::PrintToString(c.text);
    }
}

TEST(SystemUtil, FormatStringKeepsTheFirst1023CharactersPerThread) {
    std::string longText(2000, 'y');
    EXPECT_EQ(std::string(formatString("%s", longText.c_str())), std::string(1023, 'y'));
    const char* mine = formatString("%d_%d_%d", 1, 2, 3);
    std::thread other([] { formatString("other thread"); });
    other.join();
    EXPECT_STREQ(mine, "1_2_3");

    char dest[4] = {0};
    EXPECT_EQ(qar_memcpy(dest, "abc", 3), dest);
    EXPECT_STREQ(dest, "abc");
}

}  // namespace
