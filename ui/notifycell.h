// One entry of a notice bar, and the bars' queue: the highest priority first (entries of equal
// priority in no defined order).
#pragma once

#include <cstdint>
#include <queue>
#include <string>
#include <vector>

struct NotifyCell {
    int32_t priority = 0;
    std::string text;  // rich-text markup (lower bar) or a plain line (upper bar)
};

struct NotifyCellOrder {
    bool operator()(const NotifyCell& a, const NotifyCell& b) const {
        return a.priority < b.priority;
    }
};

using NotifyQueue = std::priority_queue<NotifyCell, std::vector<NotifyCell>, NotifyCellOrder>;
