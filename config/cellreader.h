// Walks the tab-separated cells of one data line of a configuration table, left to right, the
// way a row class stores them: cell k into column k, empty cells included.
#pragma once

#include <string>
#include <string_view>

namespace tablecell {

class CellReader {
public:
    explicit CellReader(std::string_view line) : line_(line), done_(line.empty()) {}

    // The next cell, or false once the line has none left (an empty line has no cell).
    bool next(std::string_view& cell);

    // Reads the next cell into an int or text field; a field without a cell is left alone.
    void readInt(int& field);
    void readText(std::string& field);

private:
    std::string_view line_;
    size_t at_ = 0;
    bool done_;
};

}  // namespace tablecell
