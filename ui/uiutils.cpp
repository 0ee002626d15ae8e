/*
 * Implements independent helpers for editing byte strings, unpacking colours, measuring distance,
 * reading the clock and deleting folders. Both splitStr overloads share one splitting loop and
 * differ only in what they do with a piece. The editing helpers change the caller's string or list
 * in place, while the conversions return new values. ccc4FInt builds on ccc4BInt, so both read the
 * packed bytes in the same order.
 */
#include "ui/uiutils.h"

#include <sys/stat.h>
#include <sys/time.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/io/fileutils.h"

namespace {

template <typename Append>
void split(const std::string& text, const std::string& separator, Append append) {
    if (text.empty()) return;
    if (separator.empty()) {
        append(text);
        return;
    }
    size_t start = 0;
    for (size_t found = text.find(separator); found != std::string::npos;
         found = text.find(separator, start)) {
        append(text.substr(start, found - start));
        // Continues behind the separator, so matches never overlap: "a,,b" split by "," gives "a",
        // "" and "b", and "aaa" split by "aa" gives "" and "a".
        start = found + separator.size();
    }
    append(text.substr(start));
}

bool isWhite(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

void splitStr(const std::string& text, const std::string& separator,
              std::vector<std::string>& pieces) {
    split(text, separator, [&](std::string piece) { pieces.push_back(std::move(piece)); });
}

void splitStr(const std::string& text, const std::string& separator, std::vector<int>& numbers) {
    // A piece in which atoi finds no number counts as 0, so "7,,x" yields 7, 0, 0 and positions
    // are kept.
    split(text, separator,
          [&](const std::string& piece) { numbers.push_back(atoi(piece.c_str())); });
}

std::string intToString(int value) {
    return std::to_string(value);
}

std::string int64ToString(uint64_t value) {
    return std::to_string(value);
}

void replaceAllStr(std::string& text, const std::string& search, const std::string& replacement) {
    if (search.empty() || replacement.find(search) != std::string::npos) {
        engine::log("replaceAllStr: refused to replace \"%s\" with \"%s\"", search.c_str(),
                    replacement.c_str());
        return;
    }
    // Starting over also catches matches that a replacement creates: removing "ab" from "aabb"
    // leaves "ab" and then nothing.
    for (size_t found = text.find(search); found != std::string::npos; found = text.find(search)) {
        text.replace(found, search.size(), replacement);
    }
}

void spliceStrList(std::vector<std::string>& list, const std::string& text) {
    list.erase(std::remove(list.begin(), list.end(), text), list.end());
}

void trimStrBegin(std::string& text) {
    size_t first = 0;
    while (first < text.size() && isWhite(text[first])) ++first;
    text.erase(0, first);
}

void trimStrEnd(std::string& text) {
    size_t end = text.size();
    while (end > 0 && isWhite(text[end - 1])) --end;
    text.erase(end);
}

void trimStr(std::string& text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return;
    size_t last = text.find_last_not_of(' ');
    text = text.substr(first, last - first + 1);
}

void lowerCaseStr(std::string& text) {
    for (char& c : text) {
        // Only ASCII letters change; the bytes of multi-byte UTF-8 characters fall outside this
        // range.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
}

engine::Color3B ccc3BInt(uint32_t rgb) {
    return engine::Color3B((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

engine::Color4B ccc4BInt(uint32_t argb) {
    // Alpha is the top byte but the last argument: 0x80FF0000 becomes 255, 0, 0, 128, and 0xFF0000
    // gets alpha 0.
    return engine::Color4B((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF,
                           (argb >> 24) & 0xFF);
}

engine::Color4F ccc4FInt(uint32_t argb) {
    engine::Color4B c = ccc4BInt(argb);
    return engine::Color4F(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
}

float getTowPointDistance(const engine::Point& a, const engine::Point& b) {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

int32_t getSystemCurrentTime() {
    struct timeval now;
    gettimeofday(&now, nullptr);
    uint64_t ms =
        static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_usec) / 1000u;
    // Keeps the low 32 bits, so the result can be negative and a later reading can be smaller than
    // an earlier one: 2147483648 ms comes back as -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(ms));
}

bool removeDirTree(const std::string& path) {
    struct stat info;
    // lstat looks at the link itself, where stat would report its target. If lstat fails, the
    // outcome is left to removeDirectoryTree.
    if (lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        engine::log("removeDirTree: %s is a symbolic link; not followed", path.c_str());
        return false;
    }
    return engine::FileUtils::removeDirectoryTree(path);
}
