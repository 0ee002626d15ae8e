#include "config/table_manager.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "config/tableinfo.h"
#include "engine/base/log.h"
#include "engine/io/fileutils.h"
#include "qar/base/systemutil.h"

namespace {

constexpr std::string_view kDateSeparator = "<txtDateSeparator>";
constexpr std::string_view kNameSeparator = "<txtNameSeparator>";
constexpr const char* kPackName = "/orv_base_data.orvdata";
// A pack file beyond this cannot hold a valid stream of kMaxTextBytes; it is refused.
constexpr size_t kMaxPackBytes = 2 * size_t(Table_Manager::kMaxTextBytes);

bool isBlank(char c) {
    return c == '\r' || c == ' ' || c == '\n' || c == '\t';
}

bool hasContent(std::string_view line) {
    return std::any_of(line.begin(), line.end(), [](char c) { return !isBlank(c); });
}

}  // namespace

bool Table_Manager::loadTxt(std::string folder) {
    if (loaded_) {
        engine::log("[Table_Manager.loadTxt]had loaded");
        return true;
    }
    folder_ = std::move(folder);
    loaded_ = loadPakData(folder_);
    return loaded_;
}

bool Table_Manager::loadPakData(const std::string& folder) {
    const std::string path = folder + kPackName;
    std::vector<uint8_t> pack;
    if (!engine::FileUtils::getInstance()->getFileData(path, pack)) {
        engine::log("[Table_Manager::loadPakData]cannot open %s; no table loaded", path.c_str());
        return false;
    }
    if (pack.size() > kMaxPackBytes) {
        engine::log("[Table_Manager::loadPakData]cannot read %s (%zu bytes); no table loaded",
                    path.c_str(), pack.size());
        return false;
    }
    TextBuffer text;
    size_t length = 0;
    if (!inflate(pack.data(), pack.size(), path, text, length)) return false;
    std::vector<uint8_t>().swap(pack);  // the packed bytes are not needed while the rows are made
    return parsePack(std::move(text), length, path);
}

bool Table_Manager::loadPakBytes(const void* data, size_t size, const std::string& source) {
    TextBuffer text;
    size_t length = 0;
    return inflate(data, size, source, text, length) && parsePack(std::move(text), length, source);
}

void Table_Manager::FreeText::operator()(char* text) const {
    std::free(text);
}

bool Table_Manager::inflate(const void* data, size_t size, const std::string& source,
                            TextBuffer& text, size_t& length) {
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    if (bytes == nullptr || size < 4) {
        engine::log(
            "[Table_Manager::loadPakData]%s holds %zu bytes, fewer than its 4-byte "
            "length; no table loaded",
            source.c_str(), bytes == nullptr ? 0 : size);
        return false;
    }
    const uint32_t declared = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 |
                              uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
    if (declared > kMaxTextBytes) {
        engine::log(
            "[Table_Manager::loadPakData]%s declares %u bytes of text, more than the "
            "%u allowed; no table loaded",
            source.c_str(), declared, kMaxTextBytes);
        return false;
    }
    if (size - 4 > UINT32_MAX) {
        engine::log("[Table_Manager::loadPakData]%s holds %zu bytes, too many; no table loaded",
                    source.c_str(), size);
        return false;
    }
    text.reset(static_cast<char*>(std::malloc(size_t(declared) + 1)));
    if (!text) {
        engine::log(
            "[Table_Manager::loadPakData]%s: no memory for %u bytes of text; no table "
            "loaded",
            source.c_str(), declared);
        return false;
    }
    uint32_t produced = declared;
    if (!Qar::SystemUtil::zlibUncompress(bytes + 4, static_cast<uint32_t>(size - 4), text.get(),
                                         produced)) {
        engine::log(
            "[Table_Manager::loadPakData]%s: the zlib stream after the length does not "
            "inflate into %u bytes; no table loaded",
            source.c_str(), declared);
        text.reset();
        return false;
    }
    if (produced != declared) {
        engine::log(
            "[Table_Manager::loadPakData]%s inflates to %u bytes, not the %u declared; "
            "no table loaded",
            source.c_str(), produced, declared);
        text.reset();
        return false;
    }
    text.get()[declared] = '\0';
    // The text ends at its first zero byte, should it hold one.
    const void* zero = std::memchr(text.get(), 0, declared);
    length = zero ? static_cast<const char*>(zero) - text.get() : declared;
    return true;
}

bool Table_Manager::parsePack(TextBuffer text, size_t length, const std::string& source) {
    struct Entry {
        size_t start;  // where the entry begins in the text
        size_t contentBegin;
        size_t contentEnd;
        int table;  // -1: not a table of ours, or nothing to read
    };
    // Every entry is checked before any is parsed, so that a malformed pack adds nothing.
    std::vector<Entry> entries;
    const std::string_view whole(text.get(), length);
    size_t start = 0;
    while (length > 0) {
        size_t marker = whole.find(kDateSeparator, start);
        size_t stop = marker == std::string_view::npos ? length : marker;
        std::string_view entry = whole.substr(start, stop - start);
        size_t named = entry.find(kNameSeparator);
        if (named == std::string_view::npos) {
            engine::log(
                "[Table_Manager::loadPakData]%s: entry %zu (at byte %zu) has no %s; no "
                "table loaded",
                source.c_str(), entries.size() + 1, start + 4, std::string(kNameSeparator).c_str());
            return false;
        }
        // Whatever follows a second name marker of the entry is not part of the content.
        std::string_view content = entry.substr(named + kNameSeparator.size());
        content = content.substr(0, content.find(kNameSeparator));
        std::string_view name = entry.substr(0, named);
        int table = -1;
        if (name.empty() || content.empty())
            engine::log("[Table_Manager::parseTXTData]have no txt data");
        else
            table = TableInfo::indexOfFile(name);
        size_t contentBegin = content.data() - whole.data();
        entries.push_back({start, contentBegin, contentBegin + content.size(), table});
        if (marker == std::string_view::npos) break;
        start = marker + kDateSeparator.size();
    }
    // The entries become rows from the last to the first, and the text shrinks behind each,
    // so that the rows reuse the text's memory rather than adding to it.
    std::vector<std::unique_ptr<TemplateDataList>> staged(entries.size());
    for (size_t at = entries.size(); at-- > 0;) {
        const Entry& entry = entries[at];
        if (entry.table >= 0 && TableInfo::kTables[entry.table].logsRows) {
            parseRows(staged[at], entry.table, text.get() + entry.contentBegin,
                      text.get() + entry.contentEnd);
        } else if (entry.table >= 0) {
            parseRowsFromTheEnd(staged[at], entry.table, text, entry.contentBegin,
                                entry.contentEnd);
        }
        if (char* kept = static_cast<char*>(std::realloc(text.get(), entry.start + 1))) {
            text.release();
            text.reset(kept);
        }
    }
    text.reset();
    // Rows join their tables in the order of the entries.
    for (size_t at = 0; at < entries.size(); ++at) {
        if (!staged[at]) continue;
        std::unique_ptr<TemplateDataList>& list = tables_[entries[at].table];
        if (list)
            list->append(*staged[at]);
        else
            list = std::move(staged[at]);
    }
    for (const std::unique_ptr<TemplateDataList>& list : tables_)
        if (list) list->buildIndex();
    return true;
}

void Table_Manager::parseTXTData(const std::string& fileName, const std::string& content) {
    if (fileName.empty() || content.empty()) {
        engine::log("[Table_Manager::parseTXTData]have no txt data");
        return;
    }
    const int table = TableInfo::indexOfFile(fileName);
    if (table < 0) return;  // not a table of ours: every line of it is dropped
    std::vector<char> copy(content.begin(), content.end());
    parseRows(tables_[table], table, copy.data(), copy.data() + copy.size());
}

namespace {

// The number of lines of [begin, end): its line ends, and one more.
size_t linesIn(const char* begin, const char* end) {
    size_t lines = 1;
    for (const char* at = begin;
         (at = static_cast<const char*>(std::memchr(at, '\n', end - at))) != nullptr; ++at)
        ++lines;
    return lines;
}

// Where the lines of a content end that take part in the text's shrinking: about this much
// text is parsed between two shrinkings.
constexpr size_t kSegmentBytes = 256 * 1024;

}  // namespace

void Table_Manager::parseRows(std::unique_ptr<TemplateDataList>& list, int table, char* begin,
                              char* end) {
    // Every line but the headers may become a row: room for them all at once.
    const size_t lines = linesIn(begin, end);
    const bool created = !list;
    if (lines > 3) {
        if (created) list = std::make_unique<TemplateDataList>();
        list->reserve(list->getTableCount() + lines - 3);
    }
    parseLines(list, table, begin, end, 0);
    if (created && list && list->getTableCount() == 0) list.reset();  // lists hold rows
}

int Table_Manager::parseLines(std::unique_ptr<TemplateDataList>& list, int table, char* begin,
                              char* end, int counted) {
    for (char* line = begin; line < end;) {
        char* lineEnd = static_cast<char*>(std::memchr(line, '\n', end - line));
        if (lineEnd == nullptr) lineEnd = end;
        if (lineEnd > line) {
            // Carriage returns are dropped from the line in place; a line that held only one
            // still counts, so it can be a header.
            char* kept = lineEnd;
            if (char* first = static_cast<char*>(std::memchr(line, '\r', lineEnd - line)))
                kept = std::remove(first, lineEnd, '\r');
            std::string_view text(line, kept - line);
            if (counted >= 3 && hasContent(text)) addRowTo(list, table, text);
            ++counted;
        }
        line = lineEnd + 1;
    }
    return counted;
}

void Table_Manager::parseRowsFromTheEnd(std::unique_ptr<TemplateDataList>& list, int table,
                                        TextBuffer& text, size_t begin, size_t end) {
    // The headers, the first three non-empty lines, are passed over; the data begins after.
    size_t data = begin;
    for (int headers = 0; headers < 3;) {
        if (data >= end) return;  // no data line
        const char* lineEnd =
            static_cast<const char*>(std::memchr(text.get() + data, '\n', end - data));
        const size_t stop = lineEnd ? static_cast<size_t>(lineEnd - text.get()) : end;
        if (stop > data) ++headers;
        data = stop + 1;
    }
    if (data >= end) return;
    const bool created = !list;
    if (created) list = std::make_unique<TemplateDataList>();
    const size_t first = list->getTableCount();
    list->reserve(first + linesIn(text.get() + data, text.get() + end));
    std::vector<size_t> runs;
    for (size_t stop = end; stop > data;) {
        // A segment begins at the start of a line, about kSegmentBytes before its stop.
        size_t start = data;
        if (stop - data > kSegmentBytes) {
            const char* from = text.get() + data;
            const void* newline = memrchr(from, '\n', stop - kSegmentBytes - data);
            if (newline) start = static_cast<const char*>(newline) - text.get() + 1;
        }
        const size_t before = list->getTableCount();
        parseLines(list, table, text.get() + start, text.get() + stop, 3);
        runs.push_back(list->getTableCount() - before);
        // The rows own their text: what lies behind the segment is given back.
        if (char* kept = static_cast<char*>(std::realloc(text.get(), start + 1))) {
            text.release();
            text.reset(kept);
        }
        stop = start;
    }
    list->putRunsInOrder(first, runs);
    if (created && list->getTableCount() == 0) list.reset();  // lists hold rows
}

void Table_Manager::parseDataLine(std::string fileName, const std::string& line) {
    const int table = TableInfo::indexOfFile(fileName);
    if (table >= 0) addRow(table, line);
}

void Table_Manager::addRowTo(std::unique_ptr<TemplateDataList>& list, int table,
                             std::string_view line) {
    if (line.empty()) return;
    int64_t key = 0;
    Table_Template* row = TableInfo::kTables[table].make(line, key);
    if (!list) list = std::make_unique<TemplateDataList>();
    list->push(row, key);
}

const Table_Template* Table_Manager::findRow(int table, int64_t key) const {
    const TemplateDataList* list = tables_[table].get();
    return list ? list->find(key) : nullptr;
}

const TemplateDataList* Table_Manager::getTemplateDataList(const std::string& key) const {
    const int table = TableInfo::indexOfListKey(key);
    return table < 0 ? nullptr : tables_[table].get();
}

bool Table_Manager::checkLine(std::string line) {
    return hasContent(line);
}

void Table_Manager::replaceAllString(std::string& text, const std::string& pattern,
                                     const std::string& replacement) {
    if (pattern.empty()) return;
    if (!replacement.empty()) {
        // Searching from the start again could run forever once a replacement recreates the
        // pattern; a non-empty replacement therefore continues behind itself.
        Qar::SystemUtil::replace_all(text, pattern, replacement);
        return;
    }
    for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern))
        text.replace(at, pattern.size(), replacement);
}

void Table_Manager::deleteEndR(std::string& text) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
}
