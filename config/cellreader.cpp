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
    if (next(cell)) field.assign(cell.data(), cell.size());
}

}  // namespace tablecell
