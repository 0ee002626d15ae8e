// The daily purchase limits of a shop row by VIP level (shopsell column 8): entries joined by
// "_", each a VIP level and a count joined by ":". An empty text means no limit.
#pragma once

#include <string_view>
#include <vector>

namespace tablecell {

struct VipLimit {
    int vipLevel = 0;
    int count = 0;

    // The entries in text order; an entry with fewer than two parts is skipped.
    static std::vector<VipLimit> parseList(std::string_view text);
};

}  // namespace tablecell
