/*
 * Turns the text of a font file into lookup tables and places characters with them.
 * getConfiguration resolves the path, asks the cache and reads the file; createWithText cuts the
 * text into lines, hands each to parseLine and then checks the rules that need the whole file.
 * parseLine splits a line into pairs, converts the numbers and fills the members its tag calls
 * for. Any problem discards the half-built object, so a caller gets a complete configuration or
 * null. After that, layout and the getters only read the tables.
 */
#include "engine/text/bmfontconfiguration.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/base/refcache.h"
#include "engine/base/utf8.h"
#include "engine/io/fileutils.h"

namespace engine {

namespace {

// Any number of a sane font file is far smaller; the bound keeps sums and products in range.
constexpr long kMaxValue = 1L << 21;

// The function-local static is built at first use, so it is ready whatever the order in which
// other static objects are initialised.
RefCache<BMFontConfiguration>& cache() {
    static RefCache<BMFontConfiguration> configurations;
    return configurations;
}

// The carriage return counts as blank because lines are cut at '\n' only, so "\r\n" endings leave
// one at the end of each line.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The key=value pairs after a line's tag. False for a quote that is never closed.
bool splitPairs(const std::string& line, std::size_t from,
                std::map<std::string, std::string>* pairs, std::string* problem) {
    // Each round skips blanks, reads a key up to '=' or a blank, then its value: `size=32 face="A
    // B"` gives size 32 and face A B. With a blank before '=', the key is taken for a bare word
    // and dropped. When a key repeats, the later value wins.
    std::size_t i = from;
    const std::size_t n = line.size();
    while (i < n) {
        while (i < n && isBlank(line[i])) ++i;
        if (i >= n) break;
        const std::size_t keyStart = i;
        while (i < n && !isBlank(line[i]) && line[i] != '=') ++i;
        std::string key = line.substr(keyStart, i - keyStart);
        if (i >= n || line[i] != '=') continue;  // a bare word carries nothing
        ++i;
        std::string value;
        // Quotes let a value contain blanks. There is no escape character, so the next quote ends
        // the value.
        if (i < n && line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string::npos) {
                *problem = "the value of " + key + " has no closing quote";
                return false;
            }
            value = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            const std::size_t valueStart = i;
            while (i < n && !isBlank(line[i])) ++i;
            value = line.substr(valueStart, i - valueStart);
        }
        (*pairs)[key] = value;
    }
    return true;
}

// Reads the integer of `key`. Absent: `fallback` when given, else a problem. Present but not
// a whole number inside ±kMaxValue: a problem.
bool readNumber(const std::map<std::string, std::string>& pairs, const char* key, int* out,
                const int* fallback, std::string* problem) {
    auto found = pairs.find(key);
    if (found == pairs.end()) {
        // The fallback is a pointer so that null can mean the key is required.
        if (fallback) {
            *out = *fallback;
            return true;
        }
        *problem = std::string("no ") + key;
        return false;
    }
    const std::string& text = found->second;
    // strtol reports overflow through errno and does not clear it on success, so an error left by
    // an earlier call would make a good number fail.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Comparing `end` with the end of the text rejects trailing characters, as in 12px or 1.5. An
    // empty value needs its own test: strtol stops where it started, which is also the end.
    if (text.empty() || end != text.c_str() + text.size() || errno != 0 || value > kMaxValue ||
        value < -kMaxValue) {
        *problem = std::string(key) + "=" + text.substr(0, 20) + " is not a number in range";
        return false;
    }
    *out = static_cast<int>(value);
    return true;
}

// Packs an ordered pair into one key, the first character in the upper 32 bits: (1, 2) gives
// 0x100000002 and (2, 1) gives 0x200000001.
uint64_t kerningKey(char32_t first, char32_t second) {
    return (static_cast<uint64_t>(first) << 32) | second;
}

}  // namespace

BMFontConfiguration* BMFontConfiguration::getConfiguration(const std::string& fntFile) {
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(fntFile);
    if (fullPath.empty()) {
        log("[BMFontConfiguration] font file %s not found", fntFile.c_str());
        return nullptr;
    }
    // The key is the resolved path, so different names that lead to the same path share one
    // configuration.
    if (BMFontConfiguration* cached = cache().find(fullPath)) return cached;
    std::vector<uint8_t> data;
    if (!files->getFileData(fullPath, data)) return nullptr;
    // The slash is kept because parseLine appends page names directly: data/a.fnt gives data/.
    const std::size_t slash = fullPath.rfind('/');
    const std::string directory =
        slash == std::string::npos ? std::string() : fullPath.substr(0, slash + 1);
    BMFontConfiguration* configuration =
        createWithText(std::string(data.begin(), data.end()), directory, fullPath);
    // A failure is not cached, so the next request reads and parses the file again.
    if (!configuration) return nullptr;
    // createWithText returns an autoreleased object; this reference is the cache's and keeps the
    // configuration alive after the autorelease takes effect.
    configuration->retain();
    cache().insert(fullPath, configuration);
    return configuration;
}

void BMFontConfiguration::purgeCache() {
    cache().purge();
}

BMFontConfiguration* BMFontConfiguration::createWithText(const std::string& text,
                                                         const std::string& directory,
                                                         const std::string& name) {
    std::size_t begin = 0;
    // Left in place, a UTF-8 byte order mark would become part of the first tag, and that line
    // would be skipped as unknown.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) begin = 3;
    if (text.compare(begin, 3, "BMF") == 0) {
        log("[BMFontConfiguration] %s is a binary font file; only the text form is read",
            name.c_str());
        return nullptr;
    }
    const std::size_t first = text.find_first_not_of(" \t\r\n", begin);
    if (first != std::string::npos && text[first] == '<') {
        log("[BMFontConfiguration] %s is an XML font file; only the text form is read",
            name.c_str());
        return nullptr;
    }

    auto* configuration = new BMFontConfiguration;
    int number = 0;
    // With `<=` an empty text, or the empty piece after a final newline, still goes through as a
    // blank line, which parseLine accepts. The last piece sets begin to size() + 1, which ends the
    // loop.
    while (begin <= text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        ++number;
        if (!configuration->parseLine(text.substr(begin, end - begin), number, directory, name)) {
            configuration->release();
            return nullptr;
        }
        begin = end + 1;
    }

    // These rules span several lines, so they wait until all are read. A declared page count of 0
    // counts as undeclared and is not compared.
    const char* problem = nullptr;
    if (!configuration->hasCommon_) {
        problem = "it has no common line";
    } else if (configuration->pages_.empty()) {
        problem = "it lists no page";
    } else if (configuration->declaredPages_ > 0 &&
               static_cast<std::size_t>(configuration->declaredPages_) !=
                   configuration->pages_.size()) {
        problem = "the number of page lines differs from the pages it declares";
    } else if (configuration->characters_.empty()) {
        problem = "it defines no character";
    } else {
        for (const auto& entry : configuration->characters_) {
            const Character& c = entry.second;
            if (!configuration->pages_.count(c.page)) {
                problem = "a character lies on a page it does not list";
                break;
            }
            // Checked once every line is read: a later "common" line may change the size.
            if ((configuration->scaleW_ > 0 && c.x + c.width > configuration->scaleW_) ||
                (configuration->scaleH_ > 0 && c.y + c.height > configuration->scaleH_)) {
                problem = "a character lies outside the page";
                break;
            }
            // The used extent is the furthest right and bottom edge: rectangles ending at x 40 and
            // 64 give 64. It is gathered even when the file declares no page size. readNumber
            // limits each term to 2^21, so a sum reaches at most 2^22 and fits an int.
            configuration->usedWidth_ = std::max(configuration->usedWidth_, c.x + c.width);
            configuration->usedHeight_ = std::max(configuration->usedHeight_, c.y + c.height);
        }
    }
    if (problem) {
        log("[BMFontConfiguration] %s refused: %s", name.c_str(), problem);
        configuration->release();
        return nullptr;
    }
    // Only an accepted configuration is autoreleased; the failure paths above release it directly,
    // so the creator's reference is given up exactly once.
    configuration->autorelease();
    return configuration;
}

// Reads one line into the members; `number` serves only the log line. A false answer makes
// createWithText discard the object, so members already written by a failing line need no undoing.
// A repeated page id or character id replaces the earlier entry.
bool BMFontConfiguration::parseLine(const std::string& line, int number,
                                    const std::string& directory, const std::string& name) {
    std::size_t i = 0;
    while (i < line.size() && isBlank(line[i])) ++i;
    const std::size_t tagStart = i;
    while (i < line.size() && !isBlank(line[i])) ++i;
    const std::string tag = line.substr(tagStart, i - tagStart);
    if (tag.empty()) return true;

    std::map<std::string, std::string> pairs;
    std::string problem;
    // Gives the optional numbers below an address to pass as their fallback.
    const int zero = 0;
    // The split runs before the tag is looked at, so an open quote refuses the file even on a line
    // whose tag is otherwise ignored.
    bool ok = splitPairs(line, i, &pairs, &problem);
    if (ok && tag == "info") {
        auto face = pairs.find("face");
        if (face != pairs.end()) faceName_ = face->second;
        ok = readNumber(pairs, "size", &fontSize_, &zero, &problem);
    } else if (ok && tag == "common") {
        // The chain stops at the first number that fails, so `problem` describes that one. The
        // line height alone is required here.
        ok = readNumber(pairs, "lineHeight", &lineHeight_, nullptr, &problem) &&
             readNumber(pairs, "base", &base_, &zero, &problem) &&
             readNumber(pairs, "scaleW", &scaleW_, &zero, &problem) &&
             readNumber(pairs, "scaleH", &scaleH_, &zero, &problem) &&
             readNumber(pairs, "pages", &declaredPages_, &zero, &problem);
        if (ok && lineHeight_ < 1) {
            ok = false;
            problem = "the line height is below 1";
        } else if (ok && (scaleW_ < 0 || scaleH_ < 0 || declaredPages_ < 0)) {
            ok = false;
            problem = "a negative page size or count";
        }
        hasCommon_ = true;
    } else if (ok && tag == "page") {
        int id = 0;
        ok = readNumber(pairs, "id", &id, nullptr, &problem);
        auto file = pairs.find("file");
        if (ok && (file == pairs.end() || file->second.empty())) {
            ok = false;
            problem = "a page without a file name";
        } else if (ok && id < 0) {
            ok = false;
            problem = "a negative page id";
        }
        // `ok` implies that the file entry was found, which makes the iterator valid here.
        // Directory data/ and file a.png give data/a.png.
        if (ok) pages_[id] = directory + file->second;
    } else if (ok && tag == "char") {
        Character c;
        int id = 0;
        // The id and the rectangle are required; offsets, advance and page default to 0. Offsets
        // and advance may be negative, as they move the drawing position rather than select
        // pixels.
        ok = readNumber(pairs, "id", &id, nullptr, &problem) &&
             readNumber(pairs, "x", &c.x, nullptr, &problem) &&
             readNumber(pairs, "y", &c.y, nullptr, &problem) &&
             readNumber(pairs, "width", &c.width, nullptr, &problem) &&
             readNumber(pairs, "height", &c.height, nullptr, &problem) &&
             readNumber(pairs, "xoffset", &c.xOffset, &zero, &problem) &&
             readNumber(pairs, "yoffset", &c.yOffset, &zero, &problem) &&
             readNumber(pairs, "xadvance", &c.xAdvance, &zero, &problem) &&
             readNumber(pairs, "page", &c.page, &zero, &problem);
        // readNumber's bound does not cover this: 2^21 is 2097152, while the last code point
        // 0x10FFFF is 1114111. The test must precede the cast, which would turn a negative id into
        // a large unsigned value.
        if (ok && (id < 0 || id > 0x10FFFF)) {
            ok = false;
            problem = "a character id outside Unicode";
        } else if (ok && (c.x < 0 || c.y < 0 || c.width < 0 || c.height < 0)) {
            ok = false;
            problem = "a character with a negative position or size";
        }
        if (ok) {
            c.id = static_cast<char32_t>(id);
            characters_[c.id] = c;
        }
    } else if (ok && tag == "kerning") {
        int first = 0;
        int second = 0;
        int amount = 0;
        ok = readNumber(pairs, "first", &first, nullptr, &problem) &&
             readNumber(pairs, "second", &second, nullptr, &problem) &&
             readNumber(pairs, "amount", &amount, nullptr, &problem);
        if (ok && (first < 0 || second < 0)) {
            ok = false;
            problem = "a kerning pair of negative characters";
        }
        // Zero amounts need no entry, since getKerning answers 0 for a pair it does not find.
        if (ok && amount != 0) {
            kernings_[kerningKey(static_cast<char32_t>(first), static_cast<char32_t>(second))] =
                amount;
        }
    }
    // "chars", "kernings" and unknown tags only announce or decorate; their counts are not
    // trusted.
    if (!ok) {
        log("[BMFontConfiguration] %s line %d (%s): %s", name.c_str(), number, tag.c_str(),
            problem.c_str());
    }
    return ok;
}

// The result points into characters_, as do the placements made by layout, so a caller must keep
// the configuration alive while using either.
const BMFontConfiguration::Character* BMFontConfiguration::getCharacter(char32_t id) const {
    auto found = characters_.find(id);
    return found == characters_.end() ? nullptr : &found->second;
}

int BMFontConfiguration::getKerning(char32_t first, char32_t second) const {
    auto found = kernings_.find(kerningKey(first, second));
    return found == kernings_.end() ? 0 : found->second;
}

// Walks the decoded text with a pen that moves right and a line top that moves down from the full
// height. With line height 20, "A\nB" is 40 high: A hangs from 40 and B from 20. If A has y offset
// 3 and height 12, its origin lies at y = 40 - 3 - 12 = 25.
std::vector<BMFontConfiguration::Placement> BMFontConfiguration::layout(const std::string& text,
                                                                        float charGap,
                                                                        Size* size) const {
    const std::u32string characters = decodeUTF8(text);
    int lines = 1;
    // Each break adds a line even with nothing after it, so "A\n" is two lines high.
    for (char32_t c : characters) lines += c == U'\n' ? 1 : 0;
    const float height = static_cast<float>(lines) * static_cast<float>(lineHeight_);

    std::vector<Placement> placements;
    float widest = 0;
    float pen = 0;
    float lineTop = height;
    char32_t previous = 0;
    bool lineStarted = false;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        if (c == U'\n') {
            pen = 0;
            lineTop -= static_cast<float>(lineHeight_);
            lineStarted = false;
            continue;
        }
        const Character* character = getCharacter(c);
        // A character the font lacks leaves the pen and `previous` untouched, so its neighbours
        // are kerned as if they were adjacent.
        if (!character) continue;
        // Kerning and gap are added before a character, not after the one before it, so a line
        // neither starts nor ends with a gap. After an advance of 10, with kerning -1 and gap 2,
        // the next pen position is 11.
        if (lineStarted) pen += static_cast<float>(getKerning(previous, c)) + charGap;
        Placement placement;
        placement.index = i;
        placement.character = character;
        placement.origin = Point(pen + static_cast<float>(character->xOffset),
                                 lineTop - static_cast<float>(character->yOffset) -
                                     static_cast<float>(character->height));
        placements.push_back(placement);
        pen += static_cast<float>(character->xAdvance);
        // A rectangle may reach past the pen, so both count: with the pen at 10 after the advance
        // and a rectangle from x 2 that is 11 wide, the line reaches 13.
        widest = std::max(widest,
                          std::max(pen, placement.origin.x + static_cast<float>(character->width)));
        previous = c;
        lineStarted = true;
    }
    // Empty text needs its own case because `lines` starts at 1 and would make it one line high.
    // Text made only of characters the font lacks has width 0 but keeps its height.
    if (size) *size = Size(characters.empty() ? 0 : widest, characters.empty() ? 0 : height);
    return placements;
}

}  // namespace engine
