// Creates a game account from a typed name and password: posts them to the registration
// service named "RegisteURL" in the server configuration, shows the service's answer as one
// of 27 result texts and, on success, makes the new account the one the next login uses (the
// name in the stored setting "userName", the password in protected storage only).
// Game thread; the password is never logged and not kept past the last reply awaited.
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "qar/base/singleton.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

class RegisteHttpService : public engine::Ref, public Qar::Singleton<RegisteHttpService> {
public:
    // What registration asks of the layers above it: the toasts, the connection state, the
    // player data and the login screens. Called on the game thread.
    class Delegate {
    public:
        virtual ~Delegate();
        // A passing toast with the text.
        virtual void showMessage(const std::string& text) = 0;
        // A passing toast with reminder text `number`.
        virtual void showReminder(int number) = 0;
        // Whether the connection is idle (no login running, not in game).
        virtual bool isConnectionIdle() = 0;
        // The typed name and password the next login uses.
        virtual void setLoginAccount(const std::string& name, const std::string& password) = 0;
        // The account is registered and stored: refresh the login screen, close the form.
        virtual void onRegistered() = 0;
    };

    // Reply codes 0 to 26 have a result text; 0 is success.
    static constexpr int kResultCount = 27;
    // The reminder shown for a reply without a code.
    static constexpr int kReminderNoCode = 110;

    // The result text of a reply code; null outside 0 to 26.
    static const char* resultText(int code);
    // The characters as a text (empty for null).
    static std::string changeString(const char* text);

    RegisteHttpService();
    ~RegisteHttpService() override;

    // Not owned; null shows toasts in the log only and takes the connection for idle.
    void setDelegate(Delegate* delegate) { delegate_ = delegate; }

    // Keeps name and password and posts "user=<name>&pwd=<password>", both form-encoded, to
    // the "RegisteURL" link; returns at once. Nothing is sent without that link (logged).
    void sendRegisteHttp(const std::string& userName, const std::string& password);
    // The response handler. The code is the reply's text before the first "|": empty shows
    // reminder 110; digits (blanks around them allowed) from 0 to 26 show their text, 0
    // registering the account; anything else is a failure ("注册失败").
    void onHttpRequestCompleted(engine::HttpClient* sender, engine::HttpResponse* response);
    // Unless a login is running: hands name and password to the player data, stores the name
    // under "userName" and the password under "password" in protected storage.
    void registeSuccess();
    // Leaves everything as it is, so the form stays open for another try.
    void registeFail();

private:
    void show(const std::string& text);
    // Reads the reply code; false when the text is not a code from 0 to 26.
    static bool readCode(const std::string& text, int& code);
    void forgetPassword();

    Delegate* delegate_ = nullptr;
    std::string userName_;
    std::string password_;  // never logged; wiped once no reply is awaited
    int awaited_ = 0;       // requests sent whose reply has not been handled
};
