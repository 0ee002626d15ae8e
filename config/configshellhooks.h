// What the client configuration asks of the application shell: the platform identifier the
// Android side reported, and one statistics report sent to the built-in statistics address.
// The shell installs its object at start-up (installApplicationHooks); until then the
// identifier is 0 and a report is dropped, each operation logging once that it is not wired.
// Callable from any thread.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/hookslot.h"

class ConfigShellHooks : public HookSlot<ConfigShellHooks> {
public:
    virtual ~ConfigShellHooks() = default;

    // 0 until the Android side has reported one.
    virtual int32_t platformId();
    // Called on the game thread, at most once per run and code.
    virtual void reportStatistics(int code, const std::string& text);
};
