/*
 * Keeps three independent process-wide logs, each created on first use and guarded by its own
 * mutex. Readers receive copies, so they can walk the result while other threads go on adding.
 */
#include "platform/desktop/calllog.h"

#include <utility>

namespace platform {
namespace desktop {

CallLog& CallLog::bridge() {
    static CallLog log;
    return log;
}

CallLog& CallLog::analytics() {
    static CallLog log;
    return log;
}

CallLog& CallLog::sharing() {
    static CallLog log;
    return log;
}

void CallLog::add(CallRecord record) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Dropping the oldest before appending keeps the size at kCapacity: the 10001st record pushes
    // out the first, while total_ goes on to 10001.
    if (records_.size() == kCapacity) records_.pop_front();
    records_.push_back(std::move(record));
    ++total_;
}

std::vector<CallRecord> CallLog::records() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::vector<CallRecord>(records_.begin(), records_.end());
}

std::vector<std::string> CallLog::operations() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> names;
    for (const CallRecord& record : records_) names.push_back(record.operation);
    return names;
}

std::size_t CallLog::total() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return total_;
}

void CallLog::tick() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++ticks_;
}

std::size_t CallLog::ticks() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return ticks_;
}

// Records and both counters are reset under one lock, so no reader sees an empty log with an old
// total.
void CallLog::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    records_.clear();
    total_ = 0;
    ticks_ = 0;
}

}  // namespace desktop
}  // namespace platform
