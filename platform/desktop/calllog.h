// What the desktop stand-ins of the Android side, the analytics SDK and the sharing kit were
// asked to do, in call order, for tests to read back. Bounded: past `kCapacity` records the
// oldest are dropped (`total` still counts them). Callable from any thread.
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace platform {
namespace desktop {

struct CallRecord {
    std::string receiver;                // the class path, or the SDK class ("umeng::MobClickCpp")
    std::string operation;               // the method or operation name
    std::string signature;               // the JNI signature; empty for the SDKs
    std::vector<std::string> arguments;  // each argument as text
    bool found = true;                   // false when the Android side had no such method
};

class CallLog {
public:
    static constexpr std::size_t kCapacity = 10000;

    // The logs of the three stand-ins.
    static CallLog& bridge();
    static CallLog& analytics();
    static CallLog& sharing();

    void add(CallRecord record);
    std::vector<CallRecord> records() const;
    // The operations of the records, in order, for compact test expectations.
    std::vector<std::string> operations() const;
    std::size_t total() const;
    // Per-frame calls are counted, not recorded, so that they never push real records out.
    void tick();
    std::size_t ticks() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::deque<CallRecord> records_;  // guarded by mutex_
    std::size_t total_ = 0;           // guarded by mutex_
    std::size_t ticks_ = 0;           // guarded by mutex_
};

}  // namespace desktop
}  // namespace platform
