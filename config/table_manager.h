// The configuration tables of the base-data pack "orv_base_data.orvdata": unpacked once, every
// data line turned into a row of its table's row class, then answering which row of a table
// has an id and which rows a table has, in file order. Rows live as long as the manager and
// are never changed after loading; lookups hand out plain pointers to them.
//
// Loading can fail (missing, short, oversized or corrupt pack, an entry without its name
// marker): it then logs what and where, keeps nothing of that pack and returns false.
// Game thread only, like every lookup; nothing blocks but the file read of loadPakData.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/tableid.h"
#include "config/tablerows.h"
#include "config/templatedatalist.h"
#include "qar/base/singleton.h"

class Table_Manager : public Qar::Singleton<Table_Manager> {
public:
    // The largest unpacked text a pack may declare.
    static constexpr uint32_t kMaxTextBytes = 64u << 20;

    Table_Manager() = default;
    ~Table_Manager() override = default;

    // The process-wide instance, created empty on first use.
    static Table_Manager* sharedDirector() { return getInstance(); }

    // Loads the pack of `folder` unless a pack was loaded already (then logs "had loaded" and
    // changes nothing). True when the tables are loaded; a failed load can be tried again.
    bool loadTxt(std::string folder);
    // Reads `folder` + "/orv_base_data.orvdata" through engine::FileUtils (so a relative folder
    // resolves through its search paths) and loads it as loadPakBytes does.
    bool loadPakData(const std::string& folder);
    // Loads a pack held in memory: a 32-bit little-endian text length, then a zlib stream of
    // the text. `source` names the pack in log lines. Either every table of the pack is added
    // or, on any fault, none.
    bool loadPakBytes(const void* data, size_t size, const std::string& source);
    bool isLoaded() const { return loaded_; }

    // Splits one table's content into lines and adds a row for every data line: the first
    // three non-empty lines are headers, lines of only blanks are dropped.
    void parseTXTData(const std::string& fileName, const std::string& content);
    // Hands one data line to the row maker of the table named `fileName` ("vip.txt"); a name
    // the manager does not know drops the line.
    void parseDataLine(std::string fileName, const std::string& line);
    // True when the line holds a character other than "\r", " ", "\n" and "\t".
    static bool checkLine(std::string line);
    // Removes every occurrence of a non-empty pattern (replacement empty), searching again
    // from the start after each removal; a non-empty replacement is put in left to right.
    static void replaceAllString(std::string& text, const std::string& pattern,
                                 const std::string& replacement);
    // Removes one "\r" from the end of the text.
    static void deleteEndR(std::string& text);

    // The row list kept under `key` ("Table_vip"), or null while that table has no rows.
    const TemplateDataList* getTemplateDataList(const std::string& key) const;

#include "config/table_manager_tables.inc"

private:
    using TableSet = std::array<std::unique_ptr<TemplateDataList>, kTableCount>;
    struct FreeText {
        void operator()(char* text) const;
    };
    // The unpacked text, held by malloc so that it can shrink as its entries become rows.
    using TextBuffer = std::unique_ptr<char, FreeText>;

    bool inflate(const void* data, size_t size, const std::string& source, TextBuffer& text,
                 size_t& length);
    bool parsePack(TextBuffer text, size_t length, const std::string& source);
    // Adds a row to `list` (created when the first row comes) for every data line of one
    // table's content; the lines are edited in place.
    static void parseRows(std::unique_ptr<TemplateDataList>& list, int table, char* begin,
                          char* end);
    // The same for the content at [begin, end) of `text`, the lines taken in segments from the
    // last to the first and the text shrunk behind each segment, so that the rows take the
    // text's place as they are made rather than adding to it; the rows join the list in file
    // order. For the tables whose rows are not logged as they are made.
    static void parseRowsFromTheEnd(std::unique_ptr<TemplateDataList>& list, int table,
                                    TextBuffer& text, size_t begin, size_t end);
    // The rows of the lines of [begin, end), `counted` non-empty lines having been seen before
    // (the first three of a content are its headers); answers the count after them.
    static int parseLines(std::unique_ptr<TemplateDataList>& list, int table, char* begin,
                          char* end, int counted);
    static void addRowTo(std::unique_ptr<TemplateDataList>& list, int table, std::string_view line);
    void addRow(int table, std::string_view line) {
        addRowTo(tables_[table], table, line);
    }
    const Table_Template* findRow(int table, int64_t key) const;
    template <class Row>
    std::vector<const Row*> listRows(int table) const {
        std::vector<const Row*> out;
        if (const TemplateDataList* list = tables_[table].get()) {
            out.reserve(list->rows().size());
            for (const Table_Template* row : list->rows())
                out.push_back(static_cast<const Row*>(row));
        }
        return out;
    }

    TableSet tables_;     // per table its rows, created with the table's first row
    std::string folder_;  // the folder last handed to loadTxt
    bool loaded_ = false;
};
