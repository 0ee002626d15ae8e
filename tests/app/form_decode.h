// Python's decoding of a form body (tests/app/decode_form.py): the independent check of what
// the statistics reports carry.
#pragma once

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace formtest {

using Fields = std::vector<std::pair<std::string, std::string>>;

// The fields of the form body in the file `path`, in order.
inline Fields decodeForm(const std::string& path) {
    std::string command = std::string(KESRA_PYTHON) + " " + KESRA_SOURCE_DIR +
                          "/tests/app/decode_form.py '" + path + "'";
    Fields fields;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return fields;
    std::string out;
    std::array<char, 512> chunk;
    while (size_t n = fread(chunk.data(), 1, chunk.size(), pipe)) out.append(chunk.data(), n);
    pclose(pipe);
    size_t start = 0;
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        std::string line = out.substr(start, end - start);
        size_t tab = line.find('\t');
        if (tab != std::string::npos)
            fields.emplace_back(line.substr(0, tab), line.substr(tab + 1));
        start = end + 1;
    }
    return fields;
}

// The same for a body held in memory (written to `scratch` first).
inline Fields decodeFormText(const std::string& body, const std::string& scratch) {
    std::ofstream(scratch, std::ios::binary) << body;
    return decodeForm(scratch);
}

}  // namespace formtest
