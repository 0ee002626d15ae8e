/*
 * Exercises the time-stamped log and the plain line log against real files in a temporary folder,
 * then reads those files back as lines. Captured standard output shows where a message went when
 * it didn't reach the file. The time prefix changes from run to run, so lines are compared by the
 * prefix's shape and the exact text after it.
 */
#include "qar/base/log.h"

#include <gtest/gtest.h>

#include <regex>

#include "qar/base/filelog.h"
#include "qar/packfixtures.h"

namespace {

using packfixtures::TempDir;

std::vector<std::string> lines(const std::string& path) {
    std::vector<std::string> out;
    std::istringstream in(packfixtures::readFile(path));
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

const std::regex kTimePrefix(R"(\d\d:\d\d:\d\d: )");

// The prefix is ten characters, eight for the clock plus a colon and a space, so "first message"
// (13) needs a line of 23. Checking the size first keeps both substr calls in range on a short
// line.
bool timed(const std::string& line, const std::string& text) {
    return line.size() == 10 + text.size() && std::regex_match(line.substr(0, 10), kTimePrefix) &&
           line.substr(10) == text;
}

TEST(Log, NamedLogBeginsWithTheBeginLineAndPrefixesTime) {
    TempDir dir;
    std::string path = dir.file("game.log");
    {
        Qar::log log(path);
        log.logMsg("first message");
        log.logMsg("an error", Qar::LogError);
    }
    auto got = lines(path);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_TRUE(timed(got[0], "------[Begin Log]------")) << got[0];
    EXPECT_TRUE(timed(got[1], "first message")) << got[1];
    EXPECT_TRUE(timed(got[2], "an error")) << got[2];

    // Opening the same path again adds one begin line to the three already there, giving 4; a log
    // that emptied the file would leave 1.
    Qar::log again(path);  // appends
    EXPECT_EQ(lines(path).size(), 4u);
}

TEST(Log, BelowTheDetailLevelOrWithoutAFileGoesToStandardOutput) {
    TempDir dir;
    std::string path = dir.file("game.log");
    Qar::log log(path);
    testing::internal::CaptureStdout();
    log.logMsg("quiet", Qar::LogDebug);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Log: quiet\n");
    // The one line is the begin line written at construction, so the debug message went to
    // standard output instead of the file, not to both.
    EXPECT_EQ(lines(path).size(), 1u);

    // Raising the level to LogError puts a message of the default level below it.
    log.setLogDetail(Qar::LogError);
    testing::internal::CaptureStdout();
    log.logMsg("normal");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Log: normal\n");

    Qar::log unnamed;
    testing::internal::CaptureStdout();
    unnamed.logMsg("nowhere", Qar::LogError);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Log: nowhere\n");

    Qar::log broken(dir.file("missing-folder/x.log"));
    testing::internal::CaptureStdout();
    broken.logMsg("still shown");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Log: still shown\n");
}

TEST(Log, SetNameWithTheCurrentNameWritesNoBeginLine) {
    TempDir dir;
    Qar::log log;
    log.setName(dir.file("a.log"));
    // The name is already current, so this call must add nothing; a second begin line would make
    // the count 2.
    log.setName(dir.file("a.log"));
    EXPECT_EQ(lines(dir.file("a.log")).size(), 1u);
    log.setName(dir.file("b.log"));
    log.logMsg("in b");
    EXPECT_EQ(lines(dir.file("a.log")).size(), 1u);
    auto b = lines(dir.file("b.log"));
    ASSERT_EQ(b.size(), 2u);
    EXPECT_TRUE(timed(b[0], "------[Begin Log]------"));
}

TEST(Log, PastOneMebibyteTheFileIsEmptiedAndContinues) {
    TempDir dir;
    std::string path = dir.file("big.log");
    Qar::log log(path);
    // With prefix and line end a message takes at least 1011 bytes, so 1100 of them exceed
    // 1,112,000 bytes and pass 1,048,576 once, after roughly 1037 messages. About 63 remain after
    // the emptying, hence the bound of 100 lines.
    std::string line(1000, 'x');
    uint64_t largest = 0;
    for (int i = 0; i < 1100; ++i) {
        log.logMsg(line);
        // Sampled after each message, because the small final file would hide an earlier
        // overshoot.
        largest = std::max<uint64_t>(largest, packfixtures::fileSize(path));
    }
    EXPECT_LE(largest, uint64_t(Qar::log::kMaxSize));
    auto got = lines(path);
    ASSERT_FALSE(got.empty());
    EXPECT_TRUE(timed(got[0], "------[Clean and Continue log]------")) << got[0];
    EXPECT_LT(got.size(), 100u);
}

TEST(FileLog, EmptiesTheFileAndWritesCrLfLines) {
    TempDir dir;
    std::string path = dir.file("plain.log");
    packfixtures::writeFile(path, "old contents");
    {
        Qar::FileLog log(path);
        EXPECT_TRUE(log.Write("one"));
        EXPECT_TRUE(log.Write("two"));
        EXPECT_EQ(packfixtures::readFile(path), "one\r\ntwo\r\n") << "each line is flushed";
    }
    testing::internal::CaptureStdout();
    Qar::FileLog nowhere(dir.file("missing-folder/x.log"));
    EXPECT_FALSE(nowhere.Write("lost"));
    testing::internal::GetCapturedStdout();
}

}  // namespace
