/*
 * Counts the non-empty name parts, then maps two caller-supplied numbers onto row ids and joins
 * the parts found there.
 */
#include "config/randomname.h"

#include "config/table_manager.h"

std::string RandomName::pick(unsigned first, unsigned second) {
    // Both counts restart together; otherwise a kind already counted would be added again while
    // the other is still 0.
    if (firstParts_ == 0 || secondParts_ == 0) {
        firstParts_ = secondParts_ = 0;
        for (const Table_playername* row : tables_.getTable_playernameList()) {
            if (!row->firstPart.empty()) ++firstParts_;
            if (!row->secondPart.empty()) ++secondParts_;
        }
    }
    std::string name;
    // With no part of a kind there is nothing to choose from (and nothing to divide by).
    if (firstParts_ > 0) {
        // Ids start at 1: with 5 first parts, 12 gives 12 % 5 + 1 = 3.
        int id = static_cast<int>(first % static_cast<unsigned>(firstParts_)) + 1;
        if (const Table_playername* row = tables_.getTable_playername(id)) name += row->firstPart;
    }
    if (secondParts_ > 0) {
        int id = static_cast<int>(second % static_cast<unsigned>(secondParts_)) + 1;
        if (const Table_playername* row = tables_.getTable_playername(id)) name += row->secondPart;
    }
    return name;
}
