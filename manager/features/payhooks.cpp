/*
 * The base class's answers: they log and store nothing, so do_user_charge finds the lock free.
 */
#include "manager/features/payhooks.h"

#include "engine/base/log.h"

bool PayHooks::get_openPayViewLock() {
    engine::log("manager: GlobleSession::get_openPayViewLock is not wired");
    return false;
}

void PayHooks::set_openPayViewLock(bool) {
    engine::log("manager: GlobleSession::set_openPayViewLock is not wired");
}
