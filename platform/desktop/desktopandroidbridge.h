// The Android side as it stands in on this machine: it knows the static methods of the app's
// classes that the game calls, records every call in `CallLog::bridge()`, and answers the
// value-returning ones. "com/vandor/kesra/Installation" "id" returns an identifier made once
// and kept under the writable path, so it is the same in every run. Given a fixture account,
// its platform login view ("openPlatformLoginView") logs that account in at once, through
// the library's native Platform.loginPlatformOK (platform/androidnativehooks.h); without one it
// answers nothing, as a login view the player never finishes. Tests may define or remove
// methods to stand for another Android side. Callable from any thread.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/androidbridge.h"

namespace platform {
namespace desktop {

class DesktopAndroidBridge : public AndroidBridge {
public:
    // What the Android side does when the method is called; its result is the method's (and
    // is ignored for void methods).
    using Answer = std::function<JniValue(const std::vector<JniValue>& arguments)>;

    // The platform account the login view answers with: the account name, its account id and
    // its login token (a credential: never logged or recorded).
    struct PlatformAccount {
        std::string name;
        std::string id;
        std::string token;
    };

    // The file under the writable path that keeps the installation identifier.
    static const char kInstallationIdFile[];

    static DesktopAndroidBridge& shared();

    DesktopAndroidBridge();

    // Adds (or replaces) a method. An answer must not call back into the bridge.
    void defineMethod(const std::string& classPath, const std::string& method,
                      const std::string& signature, Answer answer = nullptr);
    // Removes every method of that name, so that calls to it are "not found".
    void removeMethod(const std::string& classPath, const std::string& method);
    // Back to the methods of the app's Android side.
    void restoreDefaultMethods();

    // The installation identifier (made and stored on first use).
    std::string installationId();

    // The account a later "openPlatformLoginView" logs in with; none (the start) answers
    // nothing.
    void setPlatformAccount(std::optional<PlatformAccount> account);

protected:
    bool invoke(const std::string& classPath, const std::string& method,
                const std::string& signature, const JniSignature& parsed,
                const std::vector<JniValue>& arguments, JniValue& result) override;

private:
    using Key = std::tuple<std::string, std::string, std::string>;

    // The login view's answer: the fixture account's login handed to the library's native.
    void answerPlatformLogin();

    std::mutex mutex_;
    std::map<Key, Answer> methods_;  // guarded by mutex_
    std::mutex installationMutex_;   // serialises making and storing the identifier
    std::mutex accountMutex_;
    std::optional<PlatformAccount> account_;  // guarded by accountMutex_
};

}  // namespace desktop
}  // namespace platform
