/*
 * Default bodies for the callbacks: each hands its own name to unwiredCall and ignores its
 * arguments.
 */
#include "platform/androidnativehooks.h"

namespace platform {

void AndroidNativeHooks::loginPlatformOK(const LoginTexts&) {
    unwiredCall("Platform.loginPlatformOK");
}

void AndroidNativeHooks::openPayViewOK() {
    unwiredCall("Platform.openPayViewOK");
}

}  // namespace platform
