/*
 * Checks a text file of key and value pairs, from the escaping of single strings up to whole
 * files. Escaping keeps line breaks and equals signs out of the stored texts, which is what lets a
 * file hold one entry a line. The file tests write into a temporary folder, then compare the
 * loaded entries, the result code or the folder's contents.
 */
#include "engine/io/keyvaluefile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "support/temp_folder.h"

namespace {

using engine::KeyValueFile;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(KeyValueFile, EscapedTextsHoldNoLineBreakEqualsSignOrCommentMark) {
    // The sample with a zero byte is given its length, 8, because a plain literal would end at
    // that byte.
    const std::string samples[] = {"",        "plain",   "a=b",    "two\nlines",
                                   "cr\rlf",  "100%",    "#first", std::string("nul\0byte", 8),
                                   "账号 名", "\x7f\x01"};
    for (const std::string& sample : samples) {
        std::string escaped = KeyValueFile::escape(sample);
        // The length of 5 puts the zero byte into the set of characters searched for.
        EXPECT_EQ(escaped.find_first_of(std::string("\n\r=#\0", 5)), std::string::npos) << escaped;
        std::string back;
        ASSERT_TRUE(KeyValueFile::unescape(escaped, back)) << escaped;
        EXPECT_EQ(back, sample);
    }
    // UTF-8 stays readable in the file.
    EXPECT_EQ(KeyValueFile::escape("账号"), "账号");
}

TEST(KeyValueFile, UnescapeRefusesABrokenPercentSequence) {
    std::string text;
    for (const char* broken : {"%", "%4", "a%zz", "%G0", "ok%2"}) {
        EXPECT_FALSE(KeyValueFile::unescape(broken, text)) << broken;
    }
    // 3D is the code of the equals sign, and its hex digits are accepted in either case.
    EXPECT_TRUE(KeyValueFile::unescape("%3d%3D", text));
    EXPECT_EQ(text, "==");
}

TEST(KeyValueFile, SavedEntriesLoadBackAndTheFileHasTheGivenMode) {
    testsupport::TempFolder folder;
    std::string path = folder.path() + "values.txt";
    // The key and value holding "=" and a line break would split wrongly if they were saved
    // unescaped.
    KeyValueFile::Entries entries = {{"", "empty key"}, {"k=1", "v\n2"}, {"名字", "值"}};
    ASSERT_TRUE(KeyValueFile::save(path, entries, 0600));
    KeyValueFile::Entries loaded;
    ASSERT_EQ(KeyValueFile::load(path, loaded), KeyValueFile::LoadResult::Loaded);
    EXPECT_EQ(loaded, entries);
    EXPECT_EQ(testsupport::fileMode(path), 0600u);
}

TEST(KeyValueFile, MalformedLinesAreSkippedAndCounted) {
    testsupport::TempFolder folder;
    std::string path = folder.path() + "values.txt";
    writeAll(path, "# comment\ngood=1\nno equals sign\nbad=%zz\n\nlast=2");
    KeyValueFile::Entries loaded;
    int malformed = 0;
    ASSERT_EQ(KeyValueFile::load(path, loaded, &malformed), KeyValueFile::LoadResult::Loaded);
    // The line without an equals sign and the one with the broken escape are counted; the comment
    // and the blank line are not. The last entry loads although no line break ends it.
    EXPECT_EQ(malformed, 2);
    EXPECT_EQ(loaded, (KeyValueFile::Entries{{"good", "1"}, {"last", "2"}}));
}

TEST(KeyValueFile, MissingAndUnreadableFilesAreToldApart) {
    testsupport::TempFolder folder;
    KeyValueFile::Entries loaded;
    EXPECT_EQ(KeyValueFile::load(folder.path() + "none", loaded),
              KeyValueFile::LoadResult::Missing);
    // A folder opens but cannot be read as a file, whoever runs the test.
    EXPECT_EQ(KeyValueFile::load(folder.path(), loaded), KeyValueFile::LoadResult::Unreadable);
}

TEST(KeyValueFile, AFailedSaveLeavesTheOldFileAndNoTemporaryFile) {
    testsupport::TempFolder folder;
    std::string path = folder.path() + "values.txt";
    ASSERT_TRUE(KeyValueFile::save(path, {{"a", "1"}}, 0600));
    std::string before = readAll(path);
    // A folder in the way makes the final rename fail after the temporary file was written.
    std::string blocked = folder.path() + "blocked";
    ASSERT_EQ(mkdir(blocked.c_str(), 0700), 0);
    // Makes the blocking folder non-empty, so it cannot be replaced as an empty one might be.
    ASSERT_EQ(mkdir((blocked + "/inside").c_str(), 0700), 0);
    EXPECT_FALSE(KeyValueFile::save(blocked, {{"b", "2"}}, 0600));
    EXPECT_EQ(readAll(path), before);
    // Here the parent folder does not exist, so the save fails without reaching the rename.
    EXPECT_FALSE(KeyValueFile::save(folder.path() + "missing/values.txt", {{"b", "2"}}, 0600));
    EXPECT_EQ(folder.entries(), (std::set<std::string>{"blocked", "values.txt"}))
        << "a temporary file was left behind";
}

}  // namespace
