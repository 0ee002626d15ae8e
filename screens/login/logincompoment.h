// The login screen "ui_login": the chosen zone, the platform account and the version; it opens
// the platform's login view on the Android side, the zone list on a touch of the zone, and its
// login button hands the platform account to the connection behind the connecting overlay.
// Shown at z-order 100 by the root scene at start-up and by the platform's login answer; it
// removes itself when hidden, so every showing builds a fresh screen. Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "ui/uicompoment.h"

class UI_login;

class LoginCompoment : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_login";
    // The account label shows at most this many bytes of the account name.
    static constexpr size_t kAccountLabelBytes = 15;
    // Seconds from the showing to the opening of the platform login view.
    static constexpr float kOpenLoginViewDelay = 1.0f;

    LoginCompoment() = default;
    ~LoginCompoment() override;
    const char* getClassName() const override { return "LoginCompoment"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    void refreshView();
    void refreshZoneView();
    void refreshAccountView();
    void setVersionInfo();
    // Hides the login button and makes the layout ignore touches.
    void disableLoginBtn();

    // The one-shot call scheduled by onShow; it leads to enterAndroidLoginView.
    void loadTolvaThirdPlatform(float elapsed);
    void onOpenLoginSDKView();
    void enterLoginView();
    // Opens the platform login view unless it is marked open; a call while it is marked open
    // clears the mark only when it comes in a later second than the previous such call.
    void enterAndroidLoginView();

    // The login button: checks account, token and zone, loads the base data and the game
    // configuration on the first login of the process, then starts the connection.
    void login();
    // What the first login of the process loads, once each: the base-data tables and what is
    // read from them (dungeons, guide, daily tasks), then the game configuration made anew
    // (the downloads may have changed its files). The desktop host's screen fixtures load the
    // same before the screens they show.
    static void loadFirstLoginData();
    // Puts the zone first in "selectedzone" (decimal numbers joined by ":", each once).
    static void saveLoginZone(int zone);
    // The recent-zone list with `zone` put first: the same rule as saveLoginZone, on a text.
    static std::string withZoneFirst(const std::string& stored, int zone);

    UI_login* getLayout() const { return layout_; }

private:
    void addEffect();
    void setLayoutTouchable(bool touchable);

    UI_login* layout_ = nullptr;  // child of the screen
    int64_t lastGuardedCall_ = 0;
};
