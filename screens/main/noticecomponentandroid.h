// The web announcement "ui_announcement_net_version": a frame (UI_announcement2) with a close
// and a back button over which the Android side lays a native web view showing the operator's
// announcement page. The view is created with the screen, laid over the frame's touch area
// and loaded on every showing, hidden on every hiding and destroyed with the screen; all five
// calls are static methods of the Android activity. The page's address is the server
// configuration's link named after the channel; only http and https addresses reach the web
// view. Closing offers the daily sign-in calendar a sixth of a second later when a sign-in
// award waits. Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "ui/uicompoment.h"

class UI_announcement2;

class NoticeComponentAndroid : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_announcement_net_version";
    static constexpr const char* kActivityClass = "com/vandor/kesra/MainActivity";
    static constexpr const char* kShowSignature = "(IIIILjava/lang/String;)V";
    // The follow-up waits this many widget-timer ticks after closing.
    static constexpr int kHideDelayTicks = 10;

    // Where the web view goes, in frame pixels.
    struct ViewRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    NoticeComponentAndroid() = default;
    ~NoticeComponentAndroid() override;
    const char* getClassName() const override { return "NoticeComponentAndroid"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;
    void update() override {}
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) override {}
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    void createWebView();
    void destoryWebView();
    // Starts the timer of the sign-in follow-up.
    void hideDelayToDo();
    void onHideDelayTimer(uint64_t timerId);

    // The view over an area of w0 x h0 points at the horizontal scale, centred in the frame
    // (both sizes take the horizontal scale; each value truncated toward zero).
    static ViewRect webViewRect(float areaWidth, float areaHeight, float scaleX, float frameWidth,
                                float frameHeight);
    // The configured page address for the channel; empty without such a link, and empty
    // (logged) for an address that is neither http nor https.
    static std::string pageAddress();
    static bool isWebAddress(const std::string& address);

    UI_announcement2* getLayout() const { return layout_; }

private:
    static void callActivity(const char* method);

    UI_announcement2* layout_ = nullptr;  // child of the screen
    uint64_t hideTimerId_ = 0;
};
