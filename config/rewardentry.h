// One reward or material of a table cell: kind, id and count joined by "_" ("3_1001_5"). Lists
// join entries with ":". Kind 1 names a hero of the hero table; the other kinds name items,
// props and currencies of the item table.
#pragma once

#include <string_view>
#include <vector>

namespace tablecell {

struct RewardEntry {
    int kind = 0;
    int id = 0;
    int count = 0;
    int parts = 0;  // the pieces the entry had; only an entry of exactly three is a reward

    bool isComplete() const { return parts == 3; }

    // One entry; missing numbers read 0.
    static RewardEntry parse(std::string_view text);
    // Every entry of a list, incomplete ones included (some readers skip them, others count
    // them as unmet); an empty text has none.
    static std::vector<RewardEntry> parseList(std::string_view text);
};

}  // namespace tablecell
