/*
 * Chooses the bridge the game talks to and implements the desktop one as a table of methods keyed
 * by class path, name and signature. A call enters invoke, which records it, looks up the key and
 * runs the answer found there, if any. The login and pay view answers go back into the game
 * through AndroidNativeHooks before invoke returns. The method table, the installation file and
 * the fixture account have separate mutexes, and none is held while an answer or a hook is being
 * called from here.
 */
#include "platform/desktop/desktopandroidbridge.h"

#include <fcntl.h>
#include <unistd.h>

#include <random>
#include <utility>

#include "engine/base/log.h"
#include "engine/io/fileutils.h"
#include "engine/io/keyvaluefile.h"
#include "platform/androidnativehooks.h"
#include "platform/desktop/calllog.h"
#include "platform/jni/jnibridge.h"

namespace platform {

AndroidBridge& AndroidBridge::shared() {
    // The Java machine that loaded the library, when there is one; else the stand-in.
    if (AndroidBridge* attached = jni::attachedBridge()) return *attached;
    return desktop::DesktopAndroidBridge::shared();
}

namespace desktop {

namespace {

const char kMainActivity[] = "com/vandor/kesra/MainActivity";
const char kInstallation[] = "com/vandor/kesra/Installation";
// The platform reports of a new role and of a login: five texts.
const char kFiveTexts[] =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// The static methods of the app's Android classes that the game calls.
struct KnownMethod {
    const char* classPath;
    const char* method;
    const char* signature;
};
// These entries start without an answer: calls to them succeed and do nothing.
// restoreDefaultMethods later gives some of them an answer under the same key, so the class path,
// name and signature there must match the ones here exactly, or a second entry would appear
// instead.
const KnownMethod kVoidMethods[] = {
    // Browser, exit and system alert
    {kMainActivity, "openURL", "(Ljava/lang/String;)V"},
    {kMainActivity, "exitGame", "()V"},
    {kMainActivity, "showSystemAlert", "(Ljava/lang/String;)V"},
    // Platform account and payment
    {kMainActivity, "openPlatformLoginView", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {kMainActivity, "openPlatformPayView", "(ILjava/lang/String;Ljava/lang/String;)V"},
    {kMainActivity, "setSDKZoneID", "(Ljava/lang/String;)V"},
    {kMainActivity, "switchAccountVandor", "()V"},
    {kMainActivity, "createRoleVandor", kFiveTexts},
    {kMainActivity, "roleLevelUpVandor",
     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"},
    {kMainActivity, "loginGameOK", kFiveTexts},
    // Video
    {kMainActivity, "playVideo", "(Ljava/lang/String;I)V"},
    // Announcement web view
    {kMainActivity, "createAndroidWebView", "()V"},
    {kMainActivity, "showAndroidWebView", "(IIIILjava/lang/String;)V"},
    {kMainActivity, "hideAndroidWebView", "()V"},
    {kMainActivity, "goBackAndroidWebView", "()V"},
    {kMainActivity, "destoryAndroidWebView", "()V"},
};

// What an Android phone reports when it hides the Wi-Fi address from apps.
const char kHiddenMacAddress[] = "02:00:00:00:00:00";

// Makes 16 random bytes, marks them as a version 4 UUID and writes them as 36 characters of
// lower-case hex and dashes.
std::string newIdentifier() {
    unsigned char bytes[16];
    bool filled = false;
    int fd = open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        // A short read counts as a failure; the whole buffer is then filled again from
        // std::random_device, so no byte is left uninitialised.
        filled = read(fd, bytes, sizeof bytes) == static_cast<ssize_t>(sizeof bytes);
        close(fd);
    }
    if (!filled) {
        std::random_device device;
        for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(device());
    }
    // The form of a random (version 4) UUID.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);
    // Keeps the low six bits and sets the top two to binary 10, so 0xff becomes 0xbf and this
    // byte's first hex digit is 8, 9, a or b. The line before forces the digit 4 in the same way:
    // 0xff becomes 0x4f.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 16; ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0f];
    }
    return text;
}

}  // namespace

const char DesktopAndroidBridge::kInstallationIdFile[] = "installation_id.txt";

DesktopAndroidBridge& DesktopAndroidBridge::shared() {
    static DesktopAndroidBridge bridge;
    return bridge;
}

DesktopAndroidBridge::DesktopAndroidBridge() {
    restoreDefaultMethods();
}

// Builds a complete table first and swaps it in under the lock, so a concurrent invoke sees either
// the old table or the new one, never a half-filled one. Methods added through defineMethod are
// dropped and removed ones return.
void DesktopAndroidBridge::restoreDefaultMethods() {
    std::map<Key, Answer> methods;
    for (const KnownMethod& known : kVoidMethods) {
        // A null answer still makes the method known; only a missing key counts as "not found".
        methods[Key(known.classPath, known.method, known.signature)] = nullptr;
    }
    // The answer captures this, so the table must not outlive the bridge; as a member, it doesn't.
    methods[Key(kInstallation, "id", "()Ljava/lang/String;")] =
        [this](const std::vector<JniValue>&) { return JniValue(installationId()); };
    methods[Key(kMainActivity, "getWifiMacString", "()Ljava/lang/String;")] =
        [](const std::vector<JniValue>&) { return JniValue(kHiddenMacAddress); };
    // No translations on this machine: a key stands for itself.
    methods[Key(kMainActivity, "getLocallizedString", "(Ljava/lang/String;)Ljava/lang/String;")] =
        [](const std::vector<JniValue>& arguments) { return arguments.at(0); };
    // Replaces the empty entry made by the loop above. The login callback runs on the calling
    // thread, so the game receives loginPlatformOK while it is still inside its own call to open
    // the view.
    methods[Key(kMainActivity, "openPlatformLoginView",
                "(Ljava/lang/String;Ljava/lang/String;)V")] = [this](const std::vector<JniValue>&) {
        answerPlatformLogin();
        return JniValue(false);
    };
    // A browser page is only logged here (the store page of a forced update, a web link).
    methods[Key(kMainActivity, "openURL", "(Ljava/lang/String;)V")] =
        [](const std::vector<JniValue>& arguments) {
            engine::log("[DesktopAndroidBridge] open URL: %s", arguments.at(0).toString().c_str());
            return JniValue(false);
        };
    // The pay view is recorded and closed at once, as a phone's pay view reports its end.
    methods[Key(kMainActivity, "openPlatformPayView", "(ILjava/lang/String;Ljava/lang/String;)V")] =
        [](const std::vector<JniValue>& arguments) {
            // The price in fen, the product name and the order text (no secret among them).
            std::string shown;
            for (const JniValue& argument : arguments)
                shown += (shown.empty() ? "" : ", ") + argument.toString();
            engine::log("[DesktopAndroidBridge] pay view: %s", shown.c_str());
            // With no hooks installed the pay view is only logged and the game hears nothing back.
            if (AndroidNativeHooks::isInstalled()) AndroidNativeHooks::get().openPayViewOK();
            return JniValue(false);
        };
    // The lock is declared after the local table, so it is released first and the old answers are
    // destroyed outside it.
    std::lock_guard<std::mutex> lock(mutex_);
    methods_.swap(methods);
}

// A null answer defines a method that yields "" for a string result and false for a boolean one.
void DesktopAndroidBridge::defineMethod(const std::string& classPath, const std::string& method,
                                        const std::string& signature, Answer answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    methods_[Key(classPath, method, signature)] = std::move(answer);
}

// The signature is not compared, so every overload of the name goes.
void DesktopAndroidBridge::removeMethod(const std::string& classPath, const std::string& method) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = methods_.begin(); it != methods_.end();) {
        if (std::get<0>(it->first) == classPath && std::get<1>(it->first) == method) {
            // erase returns the next entry; advancing the erased iterator instead would be
            // undefined.
            it = methods_.erase(it);
        } else {
            ++it;
        }
    }
}

// The lock spans loading, making and saving, so two threads asking at the same time on first use
// don't each make an identifier.
std::string DesktopAndroidBridge::installationId() {
    std::lock_guard<std::mutex> lock(installationMutex_);
    std::string path = engine::FileUtils::getInstance()->getWritablePath() + kInstallationIdFile;
    engine::KeyValueFile::Entries entries;
    // Indexing inserts an empty text when "id" is absent, so a file without the entry and one with
    // an empty entry both lead to a new identifier.
    if (engine::KeyValueFile::load(path, entries) == engine::KeyValueFile::LoadResult::Loaded &&
        !entries["id"].empty()) {
        return entries["id"];
    }
    std::string id = newIdentifier();
    entries.clear();
    entries["id"] = id;
    // A failed save is only logged and the caller still gets the identifier. No copy is kept in
    // memory, so the next call turns to the file again.
    if (!engine::KeyValueFile::save(path, entries, 0600)) {
        engine::log("[DesktopAndroidBridge] the installation identifier could not be stored in %s",
                    path.c_str());
    }
    return id;
}

void DesktopAndroidBridge::setPlatformAccount(std::optional<PlatformAccount> account) {
    std::lock_guard<std::mutex> lock(accountMutex_);
    account_ = std::move(account);
}

void DesktopAndroidBridge::answerPlatformLogin() {
    std::optional<PlatformAccount> account;
    {
        // The account is copied so that the hook below runs without accountMutex_; code reached
        // from the hook can then call setPlatformAccount without deadlock.
        std::lock_guard<std::mutex> lock(accountMutex_);
        account = account_;
    }
    if (!account) return;
    if (!AndroidNativeHooks::isInstalled()) {
        engine::log("[DesktopAndroidBridge] the platform login view has nobody to answer");
        return;
    }
    // As the platform's login reports it: the account, its id, the token sixth; the texts
    // this platform does not fill stay empty.
    AndroidNativeHooks::LoginTexts texts;
    // Positions 0, 1 and 5 of the eight are filled; the other five remain default-constructed,
    // empty strings.
    texts[0] = account->name;
    texts[1] = account->id;
    texts[5] = account->token;
    AndroidNativeHooks::get().loginPlatformOK(texts);
}

// Returns false only when the exact class path, name and signature are unknown, and then leaves
// result untouched. A void method leaves it untouched too.
bool DesktopAndroidBridge::invoke(const std::string& classPath, const std::string& method,
                                  const std::string& signature, const JniSignature& parsed,
                                  const std::vector<JniValue>& arguments, JniValue& result) {
    CallRecord record;
    record.receiver = classPath;
    record.operation = method;
    record.signature = signature;
    for (const JniValue& argument : arguments) record.arguments.push_back(argument.toString());

    Answer answer;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto found = methods_.find(Key(classPath, method, signature));
        record.found = found != methods_.end();
        // Copying the answer lets it run after the lock is released, and keeps it alive if another
        // thread replaces or removes the method meanwhile.
        if (record.found) answer = found->second;
    }
    // Recorded before the answer runs, so an unknown method is logged as well, with found false,
    // and the call precedes anything its answer causes to be logged.
    CallLog::bridge().add(record);
    if (!record.found) return false;
    if (parsed.result() == JniSignature::Result::Void) {
        if (answer) answer(arguments);
    } else {
        if (answer) {
            // A value-returning method without an answer gets a default matching its signature: ""
            // for a string, otherwise false.
            result = answer(arguments);
        } else if (parsed.result() == JniSignature::Result::String) {
            result = JniValue("");
        } else {
            result = JniValue(false);
        }
    }
    return true;
}

}  // namespace desktop
}  // namespace platform
