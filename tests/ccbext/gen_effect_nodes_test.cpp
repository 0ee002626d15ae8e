// The generator of the effect node classes refuses a broken table with the file, the line
// and what is wrong, and writes nothing then.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "support/temp_folder.h"

namespace {

// Runs the real script as a child process on a table written into the test's own temporary folder,
// and keeps its output for the checks on the messages.
class EffectNodeGenerator : public testing::Test {
protected:
    // Runs the generator on `data`; its exit status, with what it printed in `errors`.
    int run(const std::string& data) {
        const std::string file = folder.path() + "effectnodes.def";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the script reads it.
        std::ofstream(file) << data;
        const std::string command = "python3 " KESRA_SOURCE_DIR "/ccbext/gen_effect_nodes.py " +
                                    file + " " + folder.path() + "out 2>&1";
        // One test calls run many times, so old output must go or an earlier message could satisfy
        // a later check.
        errors.clear();
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return -1;
        char buffer[512];
        while (size_t got = fread(buffer, 1, sizeof buffer, pipe)) errors.append(buffer, got);
        // The loop above has read to the end of the output, so the script cannot block on a full
        // pipe while pclose waits. The value is a wait status, not the plain exit code, so compare
        // it only with 0.
        return pclose(pipe);
    }
    bool wroteSomething() { return std::ifstream(folder.path() + "out/effectnodes.cpp").good(); }

    testsupport::TempFolder folder;
    std::string errors;
};

// The table also holds a comment line and a class that is not registered, and both must be
// accepted.
TEST_F(EffectNodeGenerator, WritesTheClassesOfAGoodTable) {
    ASSERT_EQ(run("AnimateNode yes base\n# battle\nBOSSBaoZha yes none\nBoxDropDownNode no none\n"),
              0)
        << errors;
    std::ifstream header(folder.path() + "out/ccbext/effectnodes.h");
    std::string first;
    std::getline(header, first);
    EXPECT_EQ(first,
              "// Generated from ccbext/effectnodes.def by ccbext/gen_effect_nodes.py; do not "
              "edit.");
}

TEST_F(EffectNodeGenerator, RefusesABrokenTableNamingTheLine) {
    struct Case {
        const char* data;
        const char* message;
    };
    const Case cases[] = {
        {"AnimateNode yes base\nBOSSBaoZha yes\n", ":2: expected 3 fields"},
        {"AnimateNode yes base\nBOSS-BaoZha yes none\n", ":2: 'BOSS-BaoZha' is not"},
        {"AnimateNode yes base\nGoldDropNode yes none\n\nGoldDropNode no none\n",
         ":4: class 'GoldDropNode' already listed on line 2"},
        {"AnimateNode yes base\nGoldDropNode maybe none\n", ":2: registered must be yes or no"},
        {"AnimateNode yes base\nGoldDropNode yes some\n", ":2: callbacks must be one of"},
        {"GoldDropNode yes none\n", ":1: the first line must be the base class"},
        {"AnimateNode yes base\nOther yes base\n", ":2: the base class must be the first line"},
        {"AnimateNode no base\n", ":1: the base class must be registered"},
        {"# nothing\n", ":1: no classes listed"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(run(c.data), 0) << c.data;
        // Searched for as a part of the output, since the folder before the file name differs from
        // run to run.
        EXPECT_NE(errors.find(std::string("effectnodes.def") + c.message), std::string::npos)
            << c.data << " printed " << errors;
    }
    // The cases share one output folder, so a file left by any of them would still be there at the
    // end.
    EXPECT_FALSE(wroteSomething());
}

}  // namespace
