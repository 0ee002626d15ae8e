// The installation point of one upward interface of the connection. The connection calls the
// layers above it (player data, screens, battle, configuration, feature handlers) only through
// such interfaces; each layer installs its implementation at start-up. Until one is
// installed, get() answers the interface's own object, whose every operation logs the call
// and does nothing else.
//
// install() and get() may be called from any thread; an installed object must outlive every
// call made through it (install null before destroying it).
#pragma once

#include <atomic>

#include "engine/base/log.h"

template <class Hooks>
class HookSlot {
public:
    static Hooks& get() {
        Hooks* installed = installed_.load(std::memory_order_acquire);
        return installed != nullptr ? *installed : unwired();
    }
    // Not owned. Null puts the logging object back.
    static void install(Hooks* hooks) { installed_.store(hooks, std::memory_order_release); }

protected:
    HookSlot() = default;
    ~HookSlot() = default;
    // The whole behaviour of an operation nobody has wired: one log line naming it. Values
    // passed to the operation are never logged (some are credentials).
    static void unwiredCall(const char* operation) {
        engine::log("connection: %s is not wired", operation);
    }

private:
    static Hooks& unwired() {
        static Hooks fallback;
        return fallback;
    }
    inline static std::atomic<Hooks*> installed_{nullptr};
};
