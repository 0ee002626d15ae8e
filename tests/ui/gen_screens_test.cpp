// The factory's generator refuses a broken data file with the file, the line and what is
// wrong, and writes nothing: each case changes one line of ui/screens.def.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const std::string kData = std::string(KESRA_SOURCE_DIR) + "/ui/screens.def";
const std::string kScript = std::string(KESRA_SOURCE_DIR) + "/ui/gen_screens.py";

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the generator on `data` (written to a temporary file); answers its exit status and
// what it printed, with the temporary path replaced by "DATA" and "[written]" added when it
// wrote the table.
int generate(const std::string& data, std::string* output) {
    // Per process: ctest runs the cases of this file side by side.
    const std::string tag = std::to_string(getpid());
    const std::string dir = ::testing::TempDir() + "gen_screens_case_" + tag;
    const std::string path = ::testing::TempDir() + "screens_case_" + tag + ".def";
    std::ofstream(path) << data;
    std::system(("rm -rf '" + dir + "'").c_str());
    FILE* pipe =
        popen(("python3 -B '" + kScript + "' '" + path + "' '" + dir + "' 2>&1").c_str(), "r");
    if (!pipe) return -1;
    char buffer[512];
    output->clear();
    while (size_t got = fread(buffer, 1, sizeof buffer, pipe)) output->append(buffer, got);
    int status = pclose(pipe);
    for (size_t at = output->find(path); at != std::string::npos; at = output->find(path)) {
        output->replace(at, path.size(), "DATA");
    }
    if (FILE* made = std::fopen((dir + "/screentable.inc").c_str(), "r")) {
        std::fclose(made);
        *output += "[written]";
    }
    return status;
}

// The data file with the first occurrence of `from` replaced by `to`.
std::string changed(const std::string& from, const std::string& to) {
    std::string data = readAll(kData);
    size_t at = data.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) data.replace(at, from.size(), to);
    return data;
}

// The line number of the first line that starts with `text`.
int lineOf(const std::string& text) {
    std::istringstream lines(readAll(kData));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.rfind(text, 0) == 0) return number;
    }
    return 0;
}

TEST(GenScreens, TheCommittedTableIsAccepted) {
    std::string output;
    EXPECT_EQ(generate(readAll(kData), &output), 0) << output;
    EXPECT_EQ(output, "[written]");
}

TEST(GenScreens, BrokenLinesFailWithTheirLine) {
    const std::string hero = "DATA:" + std::to_string(lineOf("\"ui_hero\"")) + ": ";
    struct Case {
        std::string from;
        std::string to;
        std::string message;
    } cases[] = {
        {"\"ui_hero\"  ", "\"ui_login\" ", hero + "screen \"ui_login\" appears twice"},
        {"HeroComponent ", "LoginCompoment ", hero + "controller LoginCompoment appears twice"},
        {"script HeroComponentEffect", "# HeroComponentEffect",
         hero + "unknown effect script HeroComponentEffect"},
        {"\"ui_hero\"", "ui_hero", hero + "expected"},
        {"# 11 to 20", "# 12 to 20",
         "DATA:" + std::to_string(lineOf("# 11 to 20")) + ": section says 12"},
        {"\"ui_hot_buy\"", "# \"ui_hot_buy\"", "DATA:0: 143 screens, 144 expected"},
    };
    for (const Case& c : cases) {
        std::string output;
        EXPECT_NE(generate(changed(c.from, c.to), &output), 0) << c.message;
        EXPECT_EQ(output.rfind(c.message, 0), 0u) << output;
        EXPECT_EQ(output.find("[written]"), std::string::npos) << c.message;
    }
}

}  // namespace
