// The account login form "ui_login_login": the account name and password of the game's own
// accounts. It opens with the stored account name ("userName") and password (protected
// storage), stores what was typed whenever it closes or logs in, and its login button logs in
// with them through the player data. Nothing shows it but a caller that names it; it is kept
// between showings. The password goes to protected storage only and never to the log. Game
// thread only.
#pragma once

#include <string>

#include "ui/uicompoment.h"

class UI_login_login;

class MainLoginComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_login_login";
    // Where the account forms keep the account name (stored settings) and the password
    // (protected storage); account registration stores under the same names.
    static constexpr const char* kUserNameKey = "userName";
    static constexpr const char* kPasswordKey = "password";

    MainLoginComponent() = default;
    ~MainLoginComponent() override;
    const char* getClassName() const override { return "MainLoginComponent"; }

    void onCreationComplete() override;
    void initUI() override;
    void onHide() override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;
    KESRA_UI_OVERLOADS(UICompoment);

    // The typed account name and password to the player data and to storage.
    void saveLoginInfo();
    // Stores the account name and password as the forms keep them.
    static void storeAccount(const std::string& name, const std::string& password);
    static std::string storedPassword();

    UI_login_login* getLayout() const { return layout_; }

private:
    UI_login_login* layout_ = nullptr;  // child of the screen
};
