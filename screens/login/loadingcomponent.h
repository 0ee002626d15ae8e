// The connecting overlay "ui_loading": it covers the screen while the connection waits (for
// the login server, the gateway or a reply) with a waiting text and a short animation, and
// when the connection reports a time-out it shows a failure text and a retry button that
// starts the connection again from the phase where it stopped. The connection shows it on the
// alert layer at z-order 10000 and hides it; the screen manager keeps it between showings.
// Game thread only.
#pragma once

#include "ui/uicompoment.h"

class UI_loading;

namespace nak2000 {
class NAK_Animation;
}

class LoadingComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_loading";
    static constexpr int kReminderWaiting = 174;
    static constexpr int kReminderTimedOut = 175;

    LoadingComponent() = default;
    ~LoadingComponent() override;
    const char* getClassName() const override { return "LoadingComponent"; }

    void onCreationComplete() override;
    void onHide() override;
    // The time-out state while the connection's time-out flag is set, else the waiting state.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // Plays the waiting animation once, creating it on first use.
    void playAnimation();
    void endAnimation();
    // Starts the connection's worker job of the current phase: the login server in phase 0,
    // the gateway in phase 2, nothing in any other phase.
    void reConnect();

    UI_loading* getLayout() const { return layout_; }
    nak2000::NAK_Animation* getAnimation() const { return animation_; }

private:
    // The animation's play-end handler.
    void onAnimationEnd(engine::Ref* animation);
    void showText(int reminder);
    void showRetry(bool visible);

    UI_loading* layout_ = nullptr;                 // child of the screen
    nak2000::NAK_Animation* animation_ = nullptr;  // child of the layout
};
