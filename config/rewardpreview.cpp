/*
 * Cuts the cell at underscores first and each entry at colons second, the opposite nesting to
 * RewardEntry.
 */
#include "config/rewardpreview.h"

#include "config/celltext.h"

namespace tablecell {

std::vector<RewardPreview> RewardPreview::parseList(std::string_view text) {
    std::vector<RewardPreview> entries;
    for (std::string_view entry : CellText::split(text, "_")) {
        std::vector<int> values = CellText::splitInts(entry, ":");
        RewardPreview preview;
        // "1:1001:5" still sets kind and id, but its 3 parts tell it from a pair.
        preview.parts = static_cast<int>(values.size());
        if (values.size() > 0) preview.kind = values[0];
        if (values.size() > 1) preview.id = values[1];
        entries.push_back(preview);
    }
    return entries;
}

}  // namespace tablecell
