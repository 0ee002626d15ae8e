/*
 * Tests that UserDefault keeps text, numbers and flags, writes them to a file on flush() and reads
 * them back unchanged. Most tests flush through one instance and read through a fresh one on the
 * same path, so that values come from disk and not from memory. A shared list of awkward keys is
 * used by the writing and the checking helper, also across a process boundary, where the test
 * program starts itself again. The rest covers concurrent use, malformed files and a path that
 * cannot be read.
 */
#include "engine/io/userdefault.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

// POSIX leaves it to the program to declare this variable itself.
extern char** environ;

namespace {

using engine::UserDefault;

// Keys as the game makes them: account names go into keys, so any text must work.
struct OddKey {
    // Names the case in a failure message, where the key itself could be unreadable, empty or
    // thousands of characters long.
    const char* what;
    std::string key;
    std::string value;
};
// One list for writer and reader, so both always agree, in the second process too. The strings
// with a NUL byte are given their lengths, 3 + 1 + 6 = 10 and 3, because construction from a plain
// literal would stop at the NUL.
const std::vector<OddKey>& oddKeys() {
    static const std::vector<OddKey> keys = {
        {"empty key", "", "nothing"},
        {"spaces", "guide_ my account _zone_3", "1_2_5_"},
        {"equals signs", "a=b=c", "x=y"},
        {"line breaks", "line\nbreak\r\n", "value\nwith\nlines"},
        {"percent and hash", "#100%", "%41"},
        {"UTF-8", "guide_玩家一号_zone_1", "账号"},
        {"NUL byte", std::string("nul\0inside", 10), std::string("v\0v", 3)},
        {"long", std::string(5000, 'k'), std::string(20000, 'v')},
    };
    return keys;
}

// Stores the odd keys and a few typed values in a settings file and flushes it.
bool writeTheOddKeys(const std::string& path) {
    UserDefault settings(path);
    for (const OddKey& odd : oddKeys()) settings.setString(odd.key, odd.value);
    settings.setInt("zone", 12);
    settings.setInt("min", INT_MIN);
    settings.setInt("max", INT_MAX);
    settings.setBool("sound_off_on", false);
    // Nothing reaches the file without this call; the instance is gone once the function returns.
    return settings.flush();
}

void expectTheOddKeys(UserDefault& settings) {
    for (const OddKey& odd : oddKeys()) {
        // No stored value is "missing", so a lost key cannot pass for a found one. In the same way
        // the flag below is read with the default true, the opposite of what was stored.
        EXPECT_EQ(settings.getString(odd.key, "missing"), odd.value) << odd.what;
    }
    EXPECT_EQ(settings.getInt("zone"), 12);
    EXPECT_EQ(settings.getInt("min"), INT_MIN);
    EXPECT_EQ(settings.getInt("max"), INT_MAX);
    EXPECT_FALSE(settings.getBool("sound_off_on", true));
}

const char kChildFileVariable[] = "KESRA_USERDEFAULT_CHILD_FILE";

TEST(UserDefault, MissingKeysAndValuesOfAnotherTypeReadAsTheDefault) {
    testsupport::TempFolder folder;
    UserDefault settings(folder.path() + "settings.txt");
    EXPECT_TRUE(settings.getBool("sound_off_on", true));
    EXPECT_EQ(settings.getInt("zone"), 0);
    EXPECT_EQ(settings.getInt("zone", 7), 7);
    EXPECT_EQ(settings.getString("account"), "");
    EXPECT_EQ(settings.getString("account", "none"), "none");

    settings.setString("text", "abc");
    // The whole text has to be a number: "12abc" reads as the default, not as 12. The next value,
    // 99999999999, is all digits but above INT_MAX, 2147483647, and is not cut down to fit.
    settings.setString("number with tail", "12abc");
    settings.setString("too large", "99999999999");
    EXPECT_EQ(settings.getInt("text", -1), -1);
    EXPECT_EQ(settings.getInt("number with tail", -1), -1);
    EXPECT_EQ(settings.getInt("too large", -1), -1);
    EXPECT_TRUE(settings.getBool("text", true));
    settings.setInt("zone", 5);
    // Numbers are readable as text too, so the type lies in the getter and not in the stored
    // value.
    EXPECT_EQ(settings.getString("zone"), "5");
    settings.setString("empty", "");
    // An empty value that was stored differs from a missing key, so the default is not used.
    EXPECT_EQ(settings.getString("empty", "default"), "");
}

TEST(UserDefault, OddKeysSurviveAFlushAndAFreshInstance) {
    testsupport::TempFolder folder;
    std::string path = folder.path() + "settings.txt";
    ASSERT_TRUE(writeTheOddKeys(path));
    UserDefault again(path);
    expectTheOddKeys(again);
}

TEST(UserDefault, ChangesAreOnDiskOnlyAfterAFlush) {
    testsupport::TempFolder folder;
    std::string path = folder.path() + "settings.txt";
    UserDefault settings(path);
    settings.setString("account", "first");
    ASSERT_TRUE(settings.flush());
    settings.setString("account", "second");
    // A fresh instance sees the file as last flushed, while "second" is still only in the memory
    // of the first.
    EXPECT_EQ(UserDefault(path).getString("account"), "first");
    ASSERT_TRUE(settings.flush());
    EXPECT_EQ(UserDefault(path).getString("account"), "second");
}

TEST(UserDefault, TheFileIsReplacedWholeAndReadableByItsUserOnly) {
    testsupport::TempFolder folder;
    std::string path = folder.path() + "settings.txt";
    UserDefault settings(path);
    for (int round = 0; round < 3; ++round) {
        settings.setInt("round", round);
        ASSERT_TRUE(settings.flush());
    }
    // After three flushes the folder holds nothing else, so no helper file stays behind from the
    // rewriting.
    EXPECT_EQ(folder.entries(), std::set<std::string>{"settings.txt"});
    EXPECT_EQ(testsupport::fileMode(path), 0600u);
}

TEST(UserDefault, SettingsWrittenAndFlushedAreReadByANewProcess) {
    testsupport::TempFolder folder;
    std::string path = folder.path() + "settings.txt";
    ASSERT_TRUE(writeTheOddKeys(path));
    // The test program runs again as a new process and reads the file in the test below.
    std::vector<std::string> environment;
    // The child's environment is prepared before fork(), so that the child has nothing to allocate
    // and can go straight to execve().
    for (char** entry = environ; *entry; ++entry) environment.push_back(*entry);
    environment.push_back(std::string(kChildFileVariable) + "=" + path);
    std::vector<char*> envp;
    // The pointers are taken in a second pass, once the vector is complete. Growing it could move
    // the strings and leave earlier pointers dangling.
    for (std::string& entry : environment) envp.push_back(&entry[0]);
    envp.push_back(nullptr);
    // On Linux this path leads to the running executable, wherever it was started from. It is a
    // char array because execve() takes pointers to non-const characters.
    char program[] = "/proc/self/exe";
    char filter[] = "--gtest_filter=UserDefault.DISABLED_ReadsTheSettingsOfAnEarlierProcess";
    char alsoDisabled[] = "--gtest_also_run_disabled_tests";
    char* argv[] = {program, filter, alsoDisabled, nullptr};
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        execve(program, argv, envp.data());
        // Reached only if execve() failed. _exit() ends the copy without running the parent's exit
        // handlers or flushing its duplicated output buffers, and 127 fails the status check
        // below.
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit status, so this is settled before the status is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the new process did not read the same settings";
}

// Run only by the test above, in the new process.
TEST(UserDefault, DISABLED_ReadsTheSettingsOfAnEarlierProcess) {
    // gtest leaves out tests with the DISABLED_ prefix unless told otherwise, so the variable is
    // expected to be set by the parent whenever this runs.
    const char* path = getenv(kChildFileVariable);
    ASSERT_NE(path, nullptr);
    UserDefault settings(path);
    expectTheOddKeys(settings);
}

TEST(UserDefault, ASecondThreadReadsAndWritesWhileTheFirstFlushes) {
    testsupport::TempFolder folder;
    std::string path = folder.path() + "settings.txt";
    UserDefault settings(path);
    constexpr int kRounds = 300;
    std::thread other([&] {
        for (int i = 0; i < kRounds; ++i) {
            settings.setInt("other_" + std::to_string(i), i);
            EXPECT_EQ(settings.getInt("other_" + std::to_string(i)), i);
            // The main thread may or may not have written this key yet, so the result is ignored;
            // the call is there to read while the other side writes. The main loop does the same
            // with the "other_" keys.
            settings.getString("mine_" + std::to_string(i));
        }
    });
    for (int i = 0; i < kRounds; ++i) {
        settings.setString("mine_" + std::to_string(i), "v" + std::to_string(i));
        // Flushes at 0, 50, 100 and so on up to 250, six times, while the other thread is changing
        // the settings.
        if (i % 50 == 0) {
            EXPECT_TRUE(settings.flush());
        }
        settings.getInt("other_" + std::to_string(i));
    }
    // Has to come before the last flush, which could otherwise miss the other thread's final
    // values. The thread also uses settings by reference and must not outlive it.
    other.join();
    ASSERT_TRUE(settings.flush());
    UserDefault again(path);
    for (int i = 0; i < kRounds; ++i) {
        EXPECT_EQ(again.getInt("other_" + std::to_string(i), -1), i);
        EXPECT_EQ(again.getString("mine_" + std::to_string(i)), "v" + std::to_string(i));
    }
}

TEST(UserDefault, AFileWithMalformedLinesIsKeptBesideTheRewrittenOne) {
    testsupport::TempFolder folder;
    std::string path = folder.path() + "settings.txt";
    // One good line, one without an equals sign, and one whose percent sign is not followed by hex
    // digits. The good line is still read.
    std::string original = "zone=3\nbroken line\naccount=%zz\n";
    std::ofstream(path, std::ios::binary) << original;
    UserDefault settings(path);
    EXPECT_EQ(settings.getInt("zone"), 3);
    settings.setInt("zone", 4);
    ASSERT_TRUE(settings.flush());
    // The copy must match byte for byte, so that nothing in the unreadable lines is lost when the
    // file itself is rewritten.
    std::ifstream kept(path + ".bad", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()),
              original);
    EXPECT_EQ(UserDefault(path).getInt("zone"), 4);
}

TEST(UserDefault, ASettingsFileThatCannotBeReadIsNotOverwritten) {
    testsupport::TempFolder folder;
    // A folder where the file should be: it exists, yet cannot be read as a file.
    std::string path = folder.path() + "settings.txt";
    ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
    // Something inside the folder that must still be there at the end, as proof that flush() did
    // not clear the path to write its file.
    ASSERT_EQ(mkdir((path + "/keep").c_str(), 0700), 0);
    UserDefault settings(path);
    settings.setString("account", "someone");
    // The settings go on working in memory; that they cannot be saved is told by the result of
    // flush().
    EXPECT_EQ(settings.getString("account"), "someone");
    EXPECT_FALSE(settings.flush());
    struct stat info;
    EXPECT_EQ(stat((path + "/keep").c_str(), &info), 0);
}

}  // namespace
