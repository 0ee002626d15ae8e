// The registration form "ui_login_enroll": an account name and a password typed twice. Its
// button registers the account over HTTP (RegisteHttpService) when both passwords are the
// same, byte for byte, else shows reminder 90 and sends nothing; a registration that succeeds
// makes the account the login's, stores it as the login form does, refreshes "ui_login" and
// closes this form. Shown by the login form at z-order 10 as the current screen; kept between
// showings. Game thread only.
#pragma once

#include "handler/registehttpservice.h"
#include "ui/uicompoment.h"

class UI_login_enroll;

class MainRegisterComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_login_enroll";
    static constexpr int kReminderPasswordsDiffer = 90;

    // What registration asks of the screens: toasts, the connection's state, the player data,
    // the login screen and this form. Installed on the registration service by the form's
    // button before each registration.
    class Registration : public RegisteHttpService::Delegate {
    public:
        void showMessage(const std::string& text) override;
        void showReminder(int number) override;
        bool isConnectionIdle() override;
        void setLoginAccount(const std::string& name, const std::string& password) override;
        void onRegistered() override;
    };
    static Registration& registration();

    MainRegisterComponent() = default;
    ~MainRegisterComponent() override;
    const char* getClassName() const override { return "MainRegisterComponent"; }

    void onCreationComplete() override;
    void initUI() override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;
    KESRA_UI_OVERLOADS(UICompoment);

    UI_login_enroll* getLayout() const { return layout_; }

private:
    void registerAccount();

    UI_login_enroll* layout_ = nullptr;  // child of the screen
};
