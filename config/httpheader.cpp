/*
 * Reads single values out of raw HTTP header text by cutting it into lines and taking the first
 * line that contains the wanted name. Both readers share the same line splitter and blank remover,
 * and matching is case-sensitive.
 */
#include "config/httpheader.h"

#include <vector>

#include "config/celltext.h"
#include "engine/base/log.h"

namespace {

// Cuts at '\n' only, so a '\r' stays at the end of its line. Empty lines inside the text are kept,
// but a final '\n' adds none.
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

}  // namespace

std::string getHttpHeaderLocation(const std::string& headerText) {
    // Only the status line and the address are logged: other header lines carry values such
    // as cookies that must not reach the log.
    std::vector<std::string> all = lines(headerText);
    std::string status = all.empty() ? std::string() : all.front();
    if (!status.empty() && status.back() == '\r') status.pop_back();
    for (const std::string& line : all) {
        if (line.find("Location") == std::string::npos) continue;
        std::string::size_type colon = line.find(':');
        // Cutting at the first colon keeps later ones, such as those after a scheme or before a
        // port.
        std::string location =
            colon == std::string::npos ? std::string() : withoutBlanks(line.substr(colon + 1));
        engine::log("---------%s Location: %s", status.c_str(),
                    addressWithoutQuery(location).c_str());
        return location;
    }
    engine::log("---------%s", status.c_str());
    return std::string();
}

std::string addressWithoutQuery(const std::string& address) {
    return address.substr(0, address.find_first_of("?#"));
}

int getHttpHeaderContentSize(const std::string& headerText) {
    for (const std::string& line : lines(headerText)) {
        if (line.find("Content-Length") == std::string::npos) continue;
        std::string compact = withoutBlanks(line);
        // "Content-Length: 120\r" is compacted to "Content-Length:120" and gives 120, while
        // "Content-Length: 1:2" has a second colon and gives 0.
        std::string::size_type colon = compact.find(':');
        if (colon == std::string::npos || compact.find(':', colon + 1) != std::string::npos)
            return 0;
        return tablecell::CellText::toInt(std::string_view(compact).substr(colon + 1));
    }
    return 0;
}
