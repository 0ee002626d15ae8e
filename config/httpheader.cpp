#include "config/httpheader.h"

#include <climits>
#include <cstdlib>
#include <vector>

#include "engine/log.h"

namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::string::size_type start = 0;
    while (start < text.size()) {
        std::string::size_type end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        result.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

std::string withoutBlanks(const std::string& text) {
    std::string result;
    for (char c : text)
        if (c != ' ' && c != '\r') result += c;
    return result;
}

// atoi's reading (leading blanks, a sign, digits up to the first other character), held
// within int instead of overflowing.
int readInt(const std::string& text) {
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

std::string getHttpHeaderLocation(const std::string& headerText) {
    for (const std::string& line : lines(headerText)) {
        engine::log("---------%s", line.c_str());
        if (line.find("Location") == std::string::npos) continue;
        std::string::size_type colon = line.find(':');
        return colon == std::string::npos ? std::string() : withoutBlanks(line.substr(colon + 1));
    }
    return std::string();
}

int getHttpHeaderContentSize(const std::string& headerText) {
    for (const std::string& line : lines(headerText)) {
        if (line.find("Content-Length") == std::string::npos) continue;
        std::string compact = withoutBlanks(line);
        std::string::size_type colon = compact.find(':');
        if (colon == std::string::npos || compact.find(':', colon + 1) != std::string::npos)
            return 0;
        return readInt(compact.substr(colon + 1));
    }
    return 0;
}
