// The library's entry points that the Android side calls back, the native methods of
// "com/vandor/kesra/Platform", as an interface the application shell installs. On the phone
// the Java side calls the JNI exports (app/jniexports.cpp); a stand-in of the Android side
// (platform/desktop/) calls these instead, so that its answers reach the game the way the
// phone's do. Callable from any thread, as the natives are.
#pragma once

#include <array>
#include <string>

namespace platform {

class AndroidNatives {
public:
    static constexpr int kLoginTextCount = 8;
    using LoginTexts = std::array<std::string, kLoginTextCount>;

    virtual ~AndroidNatives() = default;

    // Platform.loginPlatformOK: the eight texts of a successful platform login, in the
    // order the Android side passes them.
    virtual void loginPlatformOK(const LoginTexts& texts) = 0;
    // Platform.openPayViewOK: the pay view the game opened is done.
    virtual void openPayViewOK() = 0;

    // Not owned; it must outlive every call made through it (install null before destroying
    // it). Null until the application shell installs its own.
    static void install(AndroidNatives* natives);
    static AndroidNatives* installed();
};

}  // namespace platform
