// Runs one of the tests' Python scripts (tests/manager/data/...) and hands back what it
// printed, line by line without line ends, for tests whose expected values it computes.
#pragma once

#include <string>
#include <vector>

#include "support/script_process.h"

namespace managertest {

inline std::vector<std::string> scriptLines(const std::string& script,
                                            const std::vector<std::string>& arguments,
                                            int maxLines = 200) {
    testsupport::ScriptProcess process("tests/manager/data/" + script, arguments, maxLines);
    std::vector<std::string> lines;
    for (std::string line : process.firstLines()) {
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace managertest
