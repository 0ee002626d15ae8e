// The fixed-layout requests a screen test expects, typed by hand in a Python script beside
// the test (lines "request NAME HEX", laid out with tests/peer/request_layouts.py's `cmd`, or
// cases "NAME HEX"), and the requests a recording sender caught, in the same hexadecimal.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "nak2000/python_table.h"
#include "net/recordingsender.h"
#include "support/cardbags.h"

namespace screenstest {

// The script's requests by name: `python3 tests/<folder>/<script>`.
inline std::map<std::string, std::string> requestLayouts(const std::string& folder,
                                                         const std::string& script) {
    std::map<std::string, std::string> table;
    for (const auto& row : naktest::pythonTableIn(folder, script))
        if (row.size() == 3 && row[0] == "request") table[row[1]] = row[2];
    return table;
}

// The script's cases by name, from its rows of two words "NAME HEX": `python3
// tests/<folder>/<script>`.
inline std::map<std::string, std::string> namedCases(const std::string& folder,
                                                     const std::string& script) {
    std::map<std::string, std::string> out;
    for (const auto& words : naktest::pythonTableIn(folder, script))
        if (words.size() == 2) out[words[0]] = words[1];
    return out;
}

// The named case of `cases`; a name they lack fails the test and gives "".
inline std::string caseNamed(const std::map<std::string, std::string>& cases,
                             const std::string& name) {
    const auto found = cases.find(name);
    EXPECT_NE(found, cases.end()) << name;
    return found == cases.end() ? "" : found->second;
}

// The requests the sender caught since the last call, in hexadecimal, then cleared.
inline std::vector<std::string> takeSentHex(testsupport::RecordingSender& sender) {
    std::vector<std::string> out;
    for (const std::vector<uint8_t>& cmd : sender.sent) out.push_back(hex(cmd));
    sender.sent.clear();
    return out;
}

}  // namespace screenstest
