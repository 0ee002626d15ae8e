// The library's entry points that the Android side calls back, the native methods of
// "com/vandor/kesra/Platform", as an interface the application shell installs. On the phone
// the Java side calls the JNI exports (app/jniexports.cpp); a stand-in of the Android side
// (platform/desktop/) calls these instead, so that its answers reach the game the way the
// phone's do. Callable from any thread, as the natives are; until the shell installs its
// object, every operation logs that it is not wired and does nothing.
#pragma once

#include <array>
#include <string>

#include "engine/base/hookslot.h"

namespace platform {

class AndroidNativeHooks : public HookSlot<AndroidNativeHooks> {
public:
    static constexpr int kLoginTextCount = 8;
    using LoginTexts = std::array<std::string, kLoginTextCount>;

    virtual ~AndroidNativeHooks() = default;

    // Platform.loginPlatformOK: the eight texts of a successful platform login, in the
    // order the Android side passes them.
    virtual void loginPlatformOK(const LoginTexts& texts);
    // Platform.openPayViewOK: the pay view the game opened is done.
    virtual void openPayViewOK();
};

}  // namespace platform
