#include "config/tableinfo.h"

#include <algorithm>
#include <iterator>

namespace {

// The registry is in the byte order of the names, which is also the order of the file names
// and of the list keys (every name is followed by the same text), so both searches are binary.
template <const char* TableInfo::*Field>
int search(std::string_view wanted) {
    const TableInfo* begin = std::begin(TableInfo::kTables);
    const TableInfo* end = std::end(TableInfo::kTables);
    const TableInfo* at =
        std::lower_bound(begin, end, wanted, [](const TableInfo& info, std::string_view text) {
            return std::string_view(info.*Field) < text;
        });
    if (at == end || std::string_view(at->*Field) != wanted) return -1;
    return static_cast<int>(at - begin);
}

}  // namespace

int TableInfo::indexOfFile(std::string_view fileName) {
    return search<&TableInfo::fileName>(fileName);
}

int TableInfo::indexOfListKey(std::string_view listKey) {
    return search<&TableInfo::listKey>(listKey);
}
