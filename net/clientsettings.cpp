/*
 * Reads settings text line by line and stores each value that passes its format check. loadFile
 * hands its text to loadText, applyLine splits a line into key and value, and set joins the same
 * path at assign, where the value is checked and stored. Later assignments replace earlier ones,
 * so the order of loading decides which value holds.
 */
#include "net/clientsettings.h"

#include <fstream>
#include <sstream>

#include "qar/base/trace.h"

namespace {

// The carriage return is included because files are read in binary mode, where a Windows line
// ending leaves one at the end of the line.
constexpr const char* kSpaces = " \t\r\n";

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Exactly 2 * size hex digits into `out`; false (out untouched) otherwise.
bool parseHex(const std::string& text, uint8_t* out, size_t size) {
    if (text.size() != 2 * size) return false;
    // All digits are checked before the first byte is written, since assign passes the live key
    // arrays as `out`.
    for (char c : text) {
        if (hexDigit(c) < 0) return false;
    }
    for (size_t i = 0; i < size; ++i) {
        out[i] = static_cast<uint8_t>(hexDigit(text[2 * i]) << 4 | hexDigit(text[2 * i + 1]));
    }
    return true;
}

bool parseDecimalU32(const std::string& text, uint32_t& out) {
    // Ten digits are enough for the largest value, 4294967295, and cannot overflow the 64-bit sum.
    // 4294967296 passes this test but fails the range check below; leading zeros count towards the
    // ten.
    if (text.empty() || text.size() > 10) return false;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    if (value > 0xFFFFFFFFu) return false;
    out = static_cast<uint32_t>(value);
    return true;
}

bool isSixDigits(const std::string& text) {
    if (text.size() != 6) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// 32 lower-case hexadecimal digits.
bool isLowerHex32(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

bool parseTable(const std::string& text, CEncrypt::SPTable& out) {
    if (text == "standard") {
        out = CEncrypt::standardSPTable();
        return true;
    }
    // The table takes 4096 hex digits, group by group, each entry most significant byte first.
    // Entry 1 of group 1 starts at byte 4 * (64 + 1) = 260. Decoding into a local buffer keeps
    // `out` unchanged if the text is malformed.
    uint8_t bytes[8 * 64 * 4];
    if (!parseHex(text, bytes, sizeof bytes)) return false;
    for (int group = 0; group < 8; ++group) {
        for (int index = 0; index < 64; ++index) {
            const uint8_t* entry = bytes + 4 * (group * 64 + index);
            out[group][index] = uint32_t{entry[0]} << 24 | uint32_t{entry[1]} << 16 |
                                uint32_t{entry[2]} << 8 | uint32_t{entry[3]};
        }
    }
    return true;
}

}  // namespace

// Every setting gets a value here, so one that is absent or malformed in the file still has
// something to fall back on.
ClientSettings::ClientSettings()
    : protocolVersion_(20150629),
      initialKey_{0x3a, 0x1f, 0x5c, 0x7e, 0x9b, 0x2d, 0x40, 0x68},
      sessionKeyFiller_{0x7c, 0x2e, 0x91, 0x4a, 0xb3, 0x5d, 0x06, 0xf8},
      placeholderPassword_("271828"),
      migrationSalt_("5d2f8a61c09e47b3a8f1e6d25c7b9043"),
      desSpTable_(CEncrypt::standardSPTable()) {}

bool ClientSettings::loadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Qar::TRACE("[ClientSettings] cannot read %s", path.c_str());
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return loadText(text.str(), path);
}

bool ClientSettings::loadText(const std::string& text, const std::string& origin) {
    std::istringstream lines(text);
    std::string line;
    bool allGood = true;
    for (int number = 1; std::getline(lines, line); ++number) {
        // A faulty line only clears the flag; the lines after it are still applied.
        if (!applyLine(line, origin, number)) allGood = false;
    }
    return allGood;
}

bool ClientSettings::set(const std::string& key, const std::string& value) {
    // "host" and 0 stand in for the file name and line number in log lines.
    return assign(trimmed(key), trimmed(value), "host", 0);
}

bool ClientSettings::applyLine(const std::string& text, const std::string& origin, int line) {
    const std::string content = trimmed(text);
    if (content.empty() || content[0] == '#') return true;
    // Only the first '=' separates, so "a = b=c" gives the value "b=c". A line that starts with
    // '=' has an empty key, which assign reports as unknown.
    const size_t equals = content.find('=');
    if (equals == std::string::npos) {
        Qar::TRACE("[ClientSettings] %s:%d: not a \"key = value\" line, ignored", origin.c_str(),
                   line);
        return false;
    }
    return assign(trimmed(content.substr(0, equals)), trimmed(content.substr(equals + 1)), origin,
                  line);
}

bool ClientSettings::assign(const std::string& key, const std::string& value,
                            const std::string& origin, int line) {
    // The two flags keep an unknown key apart from a bad value, as each has its own log line.
    bool known = true;
    bool good = false;
    if (key == "protocol_version") {
        good = parseDecimalU32(value, protocolVersion_);
    } else if (key == "initial_key") {
        good = parseHex(value, initialKey_.data(), initialKey_.size());
    } else if (key == "session_key_filler") {
        good = parseHex(value, sessionKeyFiller_.data(), sessionKeyFiller_.size());
    } else if (key == "placeholder_password") {
        // The text settings are copied only after their check, while the parse functions above
        // write to the member themselves, and only on success.
        good = isSixDigits(value);
        if (good) placeholderPassword_ = value;
    } else if (key == "migration_salt") {
        good = isLowerHex32(value);
        if (good) migrationSalt_ = value;
    } else if (key == "des_sp_table") {
        good = parseTable(value, desSpTable_);
    } else {
        known = false;
    }
    // The key's name may be logged, its value never.
    if (!known) {
        Qar::TRACE("[ClientSettings] %s:%d: unknown key \"%s\" ignored", origin.c_str(), line,
                   key.c_str());
    } else if (!good) {
        Qar::TRACE("[ClientSettings] %s:%d: the value of \"%s\" is malformed; the setting is kept",
                   origin.c_str(), line, key.c_str());
    }
    return known && good;
}
