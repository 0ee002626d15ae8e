/*
 * Neither lock call keeps any state: both only log, and the lock reads as free.
 */
#include "manager/features/paycalls.h"

#include "engine/base/log.h"

bool PayCalls::get_openPayViewLock() {
    engine::log("manager: GlobleSession::get_openPayViewLock is not wired");
    return false;
}

void PayCalls::set_openPayViewLock(bool) {
    engine::log("manager: GlobleSession::set_openPayViewLock is not wired");
}
