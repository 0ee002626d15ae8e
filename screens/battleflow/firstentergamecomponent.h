// The opening of a new account, "ui_firstEnterGame": the login handler shows it once per run
// for an account without a role. The opening animation plays over a skip picture in the top
// right corner with the opening music; when the animation ends, or when the player touches
// the skip picture, the tutorial battle starts and the screen goes (it is destroyed when
// hidden, so each showing is a fresh one). Game thread only.
#pragma once

#include "ccbext/animatecompleteddelegate.h"
#include "ui/uicompoment.h"

class FirstEnterGameComponent : public UICompoment, public AnimateCompletedDelegate {
public:
    static constexpr const char* kScreenName = "ui_firstEnterGame";
    static constexpr const char* kOpeningFile = "ccb/qianqiyindao_1.ccbi";
    static constexpr const char* kSkipPicture = "sceneAssets/img_movie_skip.rgba.jpg";
    static constexpr const char* kSkipName = "img_movie_skip";
    static constexpr int kOpeningMusic = 99;
    // The skip picture's lower-left corner stands at (window width - picture width, window
    // height - 100).
    static constexpr float kSkipFromTop = 100;

    FirstEnterGameComponent() = default;
    const char* getClassName() const override { return "FirstEnterGameComponent"; }

    // Hides the login screen, plays the opening with its music and puts the skip picture up.
    void onShow() override;
    // Any touch is the skip: the effects stop and the tutorial battle starts.
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;
    KESRA_UI_OVERLOADS(UICompoment);
    // The opening's end: the tutorial battle starts.
    void completedAnimationSequenceNamed(AnimateNode* node, const char* name, bool hasList,
                                         bool hasLoop) override;
    // The screen is removed, so the next showing builds a new one.
    void onHide() override;

    bool hasStartedBattle() const { return started_; }

private:
    void startTutorialBattle();

    // The skip and the opening's end come to one start: the screen's hide effect may still
    // run when the animation ends after a skip.
    bool started_ = false;
};
