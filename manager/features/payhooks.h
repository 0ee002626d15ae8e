// What the payment code asks of the application shell's global state (GlobleSession): the
// lock that stands while the platform's pay view is open. The shell installs its
// implementation; until then the lock reads as free, setting it logs that it is not wired,
// and nothing else happens. Game thread; the shell's implementation may see the lock
// released from the Android side's thread.
#pragma once

#include "engine/base/hookslot.h"

class PayHooks : public HookSlot<PayHooks> {
public:
    virtual ~PayHooks() = default;

    // GlobleSession::get_openPayViewLock / set_openPayViewLock.
    virtual bool get_openPayViewLock();
    virtual void set_openPayViewLock(bool locked);
};
