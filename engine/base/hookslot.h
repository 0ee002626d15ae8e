// The installation point of one upward interface of the connection. The connection calls the
// layers above it (player data, screens, battle, configuration, feature handlers) only through
// such interfaces; each layer installs its implementation at start-up. Until one is
// installed, get() answers the interface's own object, whose every operation does nothing
// but log, the first time it is called, that it is not wired (some are called every frame).
//
// install() and get() may be called from any thread; an installed object must outlive every
// call made through it (install null before destroying it).
#pragma once

#include <atomic>
#include <mutex>
#include <set>
#include <string>

#include "engine/base/log.h"

namespace hookslot_detail {
// True the first time `operation` is named in this process, false on every later call. The
// record is never destroyed: a thread of the connection (the worker's jobs) may still call an
// unwired operation while the program ends and its statics go.
inline bool firstUnwiredCall(const char* operation) {
    static std::mutex* const mutex = new std::mutex;
    static std::set<std::string>* const named = new std::set<std::string>;
    std::lock_guard<std::mutex> lock(*mutex);
    return named->insert(operation).second;
}
}  // namespace hookslot_detail

template <class Hooks>
class HookSlot {
public:
    static Hooks& get() {
        Hooks* installed = installed_.load(std::memory_order_acquire);
        return installed != nullptr ? *installed : unwired();
    }
    // Not owned. Null puts the logging object back.
    static void install(Hooks* hooks) { installed_.store(hooks, std::memory_order_release); }
    // Whether an object is installed (the start-up's check, docs/upward-interfaces.md).
    static bool isInstalled() { return installed_.load(std::memory_order_acquire) != nullptr; }

protected:
    HookSlot() = default;
    ~HookSlot() = default;
    // The whole behaviour of an operation nobody has wired: one log line naming it, on its
    // first call only, so that an operation called every frame does not flood the log. Values
    // passed to the operation are never logged (some are credentials).
    static void unwiredCall(const char* operation) {
        if (hookslot_detail::firstUnwiredCall(operation))
            engine::log("connection: %s is not wired", operation);
    }

private:
    // Never destroyed, like the record of the operations named.
    static Hooks& unwired() {
        static Hooks* const fallback = new Hooks;
        return *fallback;
    }
    inline static std::atomic<Hooks*> installed_{nullptr};
};
