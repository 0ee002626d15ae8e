#include "qar/base/stringutil.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <sstream>

#include "qar/base/systemutil.h"

namespace {

const char* const kTrimmed = " \t\r";

// A base, adjustment or float format given in `flags` replaces the stream's default of its
// group (a plain setf would OR std::ios::hex into dec, and dec would win).
void applyFlags(std::ostringstream& out, std::ios::fmtflags flags) {
    for (std::ios::fmtflags group :
         {std::ios::basefield, std::ios::adjustfield, std::ios::floatfield}) {
        if (flags & group) out.setf(flags & group, group);
        flags &= ~group;
    }
    if (flags) out.setf(flags);
}

// `precision` below 0 keeps the stream's default (integers have none).
template <typename Number>
std::string formatNumber(Number value, int precision, unsigned short width, char fill,
                         std::ios::fmtflags flags) {
    std::ostringstream out;
    if (precision >= 0) out.precision(precision);
    out.width(width);
    out.fill(fill);
    applyFlags(out, flags);
    out << value;
    return out.str();
}

template <typename Number>
Number parseNumber(const std::string& text) {
    std::istringstream in(text);
    Number value = 0;
    if (!(in >> value)) return 0;
    return value;
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// A copy of `path` with every '\\' turned into '/'.
std::string forwardSlashes(const std::string& path) {
    std::string out = path;
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

// The first four integers of `text` split at ',' and ' '; a missing or unreadable one is 0.
std::array<int, 4> firstFourInts(const std::string& text) {
    std::vector<std::string> pieces = StringUtil::split(text, ", ");
    std::array<int, 4> values = {0, 0, 0, 0};
    for (size_t i = 0; i < values.size() && i < pieces.size(); ++i)
        values[i] = StringUtil::parseInt(pieces[i]);
    return values;
}

}  // namespace

std::string StringUtil::formatToString(const char* format, ...) {
    // "%f" of a large double runs to over 300 digits, so the text is sized by a first pass.
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int length = vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(length > 0 ? size_t(length) : 0, '\0');
    if (length > 0) vsnprintf(&text[0], text.size() + 1, format, again);
    va_end(again);
    return text;
}

const char* StringUtil::avar2(const char* format, ...) {
    // One buffer per thread, as formatString keeps it; its last byte is never written.
    thread_local char buffer[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof buffer - 1, format, args);
    va_end(args);
    return buffer;
}

void StringUtil::replace(std::string& text, const std::string& searched,
                         const std::string& replacement) {
    Qar::SystemUtil::replace_all(text, searched, replacement);
}

std::vector<std::string> StringUtil::split(const std::string& text, const std::string& delimiters,
                                           unsigned int maxSplits) {
    std::vector<std::string> pieces;
    unsigned int steps = 0;
    std::string::size_type start = 0;
    do {
        std::string::size_type at = text.find_first_of(delimiters, start);
        if (at == start) {
            start = at + 1;
        } else if (at == std::string::npos || (maxSplits != 0 && steps == maxSplits)) {
            pieces.push_back(text.substr(start));
            break;
        } else {
            pieces.push_back(text.substr(start, at - start));
            start = at + 1;
        }
        start = text.find_first_not_of(delimiters, start);
        ++steps;
    } while (start != std::string::npos);
    return pieces;
}

std::string StringUtil::toColorString(uint32_t colour) {
    char text[20];
    snprintf(text, sizeof text, "%u %u %u %u", colour >> 24, (colour >> 16) & 0xFF,
             (colour >> 8) & 0xFF, colour & 0xFF);
    return text;
}

QarRect StringUtil::parseRect(const std::string& text) {
    const std::array<int, 4> values = firstFourInts(text);
    QarRect rect;
    rect.x = float(values[0]);
    rect.y = float(values[1]);
    rect.w = float(values[2]);
    rect.h = float(values[3]);
    return rect;
}

uint32_t StringUtil::parseColor(const std::string& text) {
    const std::array<int, 4> values = firstFourInts(text);
    return (uint32_t(values[0]) << 24) + (uint32_t(values[1]) << 16) + (uint32_t(values[2]) << 8) +
           uint32_t(values[3]);
}

void StringUtil::trim(std::string& text, bool left, bool right) {
    if (right) text.erase(text.find_last_not_of(kTrimmed) + 1);
    if (left) text.erase(0, text.find_first_not_of(kTrimmed));
}

void StringUtil::toLowerCase(std::string& text) {
    for (char& c : text) c = lowerAscii(c);
}

void StringUtil::toUpperCase(std::string& text) {
    for (char& c : text) c = upperAscii(c);
}

bool StringUtil::startsWith(const std::string& text, const std::string& pattern, bool lower) {
    if (pattern.empty() || pattern.size() > text.size()) return false;
    std::string start = text.substr(0, pattern.size());
    if (lower) toLowerCase(start);
    return start == pattern;
}

bool StringUtil::endsWith(const std::string& text, const std::string& pattern, bool lower) {
    if (pattern.empty() || pattern.size() > text.size()) return false;
    std::string end = text.substr(text.size() - pattern.size());
    if (lower) toLowerCase(end);
    return end == pattern;
}

std::string StringUtil::standardisePath(const std::string& path) {
    std::string out = forwardSlashes(path);
    // An empty path names the current folder; appending '/' would make it the root.
    if (!out.empty() && out.back() != '/') out += '/';
    return out;
}

void StringUtil::splitFilename(const std::string& path, std::string& name, std::string& folder) {
    std::string forward = forwardSlashes(path);
    std::string::size_type slash = forward.rfind('/');
    if (slash == std::string::npos) {
        name = forward;
        folder.clear();
    } else {
        name = forward.substr(slash + 1);
        folder = forward.substr(0, slash + 1);
    }
}

void StringUtil::splitBaseFilename(const std::string& name, std::string& base,
                                   std::string& extension) {
    std::string::size_type dot = name.rfind('.');
    if (dot == std::string::npos) {
        base = name;
        extension.clear();
    } else {
        base = name.substr(0, dot);
        extension = name.substr(dot + 1);
    }
}

void StringUtil::splitFullFilename(const std::string& path, std::string& base,
                                   std::string& extension, std::string& folder) {
    std::string name;
    splitFilename(path, name, folder);
    splitBaseFilename(name, base, extension);
}

bool StringUtil::match(const std::string& text, const std::string& pattern, bool caseSensitive) {
    std::string s = text;
    std::string p = pattern;
    if (!caseSensitive) {
        toLowerCase(s);
        toLowerCase(p);
    }
    // Greedy walk that, on a mismatch, lets the last '*' take one more character and retries
    // from just after it; linear in practice and never recursive.
    const std::string::size_type none = std::string::npos;
    std::string::size_type si = 0, pi = 0, star = none, resume = 0;
    while (si < s.size()) {
        if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            resume = si;
        } else if (pi < p.size() && p[pi] == s[si]) {
            ++pi;
            ++si;
        } else if (star != none) {
            pi = star + 1;
            si = ++resume;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

std::string StringUtil::toString(float value, unsigned short precision, unsigned short width,
                                 char fill, std::ios::fmtflags flags) {
    return formatNumber(value, precision, width, fill, flags);
}

std::string StringUtil::toString(double value, unsigned short precision, unsigned short width,
                                 char fill, std::ios::fmtflags flags) {
    return formatNumber(value, precision, width, fill, flags);
}

std::string StringUtil::toString(int value, unsigned short width, char fill,
                                 std::ios::fmtflags flags) {
    return formatNumber(value, -1, width, fill, flags);
}

std::string StringUtil::toString(unsigned int value, unsigned short width, char fill,
                                 std::ios::fmtflags flags) {
    return formatNumber(value, -1, width, fill, flags);
}

std::string StringUtil::toString(long value, unsigned short width, char fill,
                                 std::ios::fmtflags flags) {
    return formatNumber(value, -1, width, fill, flags);
}

std::string StringUtil::toString(unsigned long value, unsigned short width, char fill,
                                 std::ios::fmtflags flags) {
    return formatNumber(value, -1, width, fill, flags);
}

std::string StringUtil::toString(long long value, unsigned short width, char fill,
                                 std::ios::fmtflags flags) {
    return formatNumber(value, -1, width, fill, flags);
}

std::string StringUtil::toString(unsigned long long value, unsigned short width, char fill,
                                 std::ios::fmtflags flags) {
    return formatNumber(value, -1, width, fill, flags);
}

std::string StringUtil::toString(const QarRect& rect) {
    std::ostringstream out;
    out << rect.x << ' ' << rect.y << ' ' << rect.w << ' ' << rect.h;
    return out.str();
}

std::string StringUtil::toString(bool value, bool yesNo) {
    if (yesNo) return value ? "yes" : "no";
    return value ? "true" : "false";
}

std::string StringUtil::toString(const std::vector<std::string>& texts) {
    std::string out;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i != 0) out += ' ';
        out += texts[i];
    }
    return out;
}

float StringUtil::parseFloat(const std::string& text) {
    return parseNumber<float>(text);
}

int StringUtil::parseInt(const std::string& text) {
    return parseNumber<int>(text);
}

unsigned int StringUtil::parseUnsignedInt(const std::string& text) {
    return parseNumber<unsigned int>(text);
}

long StringUtil::parseLong(const std::string& text) {
    return parseNumber<long>(text);
}

unsigned long StringUtil::parseUnsignedLong(const std::string& text) {
    return parseNumber<unsigned long>(text);
}

bool StringUtil::parseBool(const std::string& text) {
    return startsWith(text, "true") || startsWith(text, "yes") || startsWith(text, "1");
}

bool StringUtil::isNumber(const std::string& text) {
    std::istringstream in(text);
    float value;
    in >> value;
    return !in.fail() && in.eof();
}

std::string StringUtil::urlencode(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        unsigned char byte = static_cast<unsigned char>(c);
        if (c == ' ') {
            out += '+';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

std::vector<std::string> StringUtil::parseStringVector(const std::string& text) {
    return split(text, ", ");
}
