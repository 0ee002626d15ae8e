/*
 * Bodies that pass the entry point's name to unwiredCall and ignore the texts.
 */
#include "platform/androidnatives.h"

namespace platform {

void AndroidNatives::loginPlatformOK(const LoginTexts&) {
    unwiredCall("Platform.loginPlatformOK");
}

void AndroidNatives::openPayViewOK() {
    unwiredCall("Platform.openPayViewOK");
}

}  // namespace platform
