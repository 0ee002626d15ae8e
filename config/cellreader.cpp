#include "config/cellreader.h"

#include "config/celltext.h"

namespace tablecell {

bool CellReader::next(std::string_view& cell) {
    if (done_) return false;
    size_t tab = line_.find('\t', at_);
    if (tab == std::string_view::npos) {
        cell = line_.substr(at_);
        done_ = true;
    } else {
        cell = line_.substr(at_, tab - at_);
        at_ = tab + 1;
    }
    return true;
}

void CellReader::readInt(int& field) {
    std::string_view cell;
    if (next(cell)) field = CellText::toInt(cell);
}

void CellReader::readText(std::string& field) {
    std::string_view cell;
    // A new string of the cell's length rather than an assignment, which would give a text of
    // 16 to 29 bytes room for 30 (a table keeps hundreds of thousands of these).
    if (next(cell)) field = std::string(cell.data(), cell.size());
}

}  // namespace tablecell
