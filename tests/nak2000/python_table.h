// Runs one of the Python scripts kept beside the tests, which compute expected values on their
// own, and hands back its output as lines of words.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace naktest {

// The words of each line that `python3 tests/<folder>/<script> <arguments>` prints; empty
// when the script does not run.
inline std::vector<std::vector<std::string>> pythonTableIn(const std::string& folder,
                                                           const std::string& script,
                                                           const std::string& arguments = "") {
    std::vector<std::vector<std::string>> rows;
    const std::string command =
        "python3 '" KESRA_SOURCE_DIR "/tests/" + folder + "/" + script + "' " + arguments;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return rows;
    std::string output;
    char buffer[4096];
    while (size_t got = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, got);
    pclose(pipe);
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::vector<std::string> row;
        std::string word;
        while (words >> word) row.push_back(word);
        if (!row.empty()) rows.push_back(row);
    }
    return rows;
}

// The same for a script of tests/nak2000/.
inline std::vector<std::vector<std::string>> pythonTable(const std::string& script,
                                                         const std::string& arguments = "") {
    return pythonTableIn("nak2000", script, arguments);
}

}  // namespace naktest
