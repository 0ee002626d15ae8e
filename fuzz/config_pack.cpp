// Base-data packs from arbitrary bytes. The first byte chooses what the rest is: a whole pack
// file, or an unpacked text that is packed here first, so that the line and cell rules are
// reached past zlib's checks.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "config/table_manager.h"
#include "config/tableinfo.h"
#include "qar/base/systemutil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Table_Manager tables;
    if (data[0] & 1) {
        tables.loadPakBytes(data + 1, size - 1, "fuzz");
    } else {
        std::vector<uint8_t> stream;
        const uint32_t length = static_cast<uint32_t>(size - 1);
        if (!Qar::SystemUtil::zlibCompress(data + 1, length, stream)) return 0;
        std::vector<uint8_t> pack = {uint8_t(length), uint8_t(length >> 8), uint8_t(length >> 16),
                                     uint8_t(length >> 24)};
        pack.insert(pack.end(), stream.begin(), stream.end());
        tables.loadPakBytes(pack.data(), pack.size(), "fuzz");
    }
    // Every row that was made can be found and listed.
    for (const TableInfo& info : TableInfo::kTables) {
        if (const TemplateDataList* list = tables.getTemplateDataList(info.listKey)) {
            for (const Table_Template* row : list->getTalbeList())
                if (list->getTable(row->getKeyword()) == nullptr) __builtin_trap();
        }
    }
    return 0;
}
