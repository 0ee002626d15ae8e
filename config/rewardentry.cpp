/*
 * Splits a list at colons and each entry at underscores, keeping incomplete entries so that
 * callers can judge them.
 */
#include "config/rewardentry.h"

#include "config/celltext.h"

namespace tablecell {

RewardEntry RewardEntry::parse(std::string_view text) {
    RewardEntry entry;
    std::vector<std::string_view> parts = CellText::split(text, "_");
    // Extra pieces count too: "3_1001_5_9" fills all three numbers but has 4 parts.
    entry.parts = static_cast<int>(parts.size());
    if (parts.size() > 0) entry.kind = CellText::toInt(parts[0]);
    if (parts.size() > 1) entry.id = CellText::toInt(parts[1]);
    if (parts.size() > 2) entry.count = CellText::toInt(parts[2]);
    return entry;
}

std::vector<RewardEntry> RewardEntry::parseList(std::string_view text) {
    std::vector<RewardEntry> entries;
    for (std::string_view piece : CellText::split(text, ":")) entries.push_back(parse(piece));
    return entries;
}

}  // namespace tablecell
