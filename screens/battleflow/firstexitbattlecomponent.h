// The sequence after the tutorial battle, "ui_firstExitBattle", in two visits of one screen.
// First visit (step 1): the battle's closing animation with the opening music; when it ends a
// hand points (step 2) and a touch anywhere opens the role creation "ui_3to1" (step 3). Second
// visit, once the gateway has confirmed the role: the new player's name flies in on an
// animation; when it ends the scene's entrance plays while the name fades out (step 4), and its
// end enters the main scene. The screen is destroyed when hidden. Game thread only.
#pragma once

#include "ccbext/animatecompleteddelegate.h"
#include "ui/uicompoment.h"

namespace engine {
class LabelTTF;
}
namespace nak2000 {
class NAK_Animation;
class NAK_ControlButton;
}  // namespace nak2000

class SoulLevelUp;

class FirstExitBattleComponent : public UICompoment, public AnimateCompletedDelegate {
public:
    static constexpr const char* kScreenName = "ui_firstExitBattle";
    static constexpr const char* kCreateRoleScreen = "ui_3to1";
    static constexpr const char* kBattleEndFile = "ccb/qianqiyindao_2.ccbi";
    static constexpr const char* kNameFlyFile = "ccb/qianqiyindao_22.ccbi";
    static constexpr const char* kEnterSceneFile = "ccb/qianqiyindao_21.ccbi";
    static constexpr const char* kNameFont = "fonts/FZDaHei-B02S.TTF";
    static constexpr const char* kTouchName = "mc_firstexit_touch";
    static constexpr float kNameFontSize = 35;
    static constexpr float kNameWidth = 300;
    static constexpr float kNameHeight = 50;
    static constexpr float kNameY = -80;
    static constexpr unsigned kNameColour = 0xff0000;
    static constexpr float kNameFadeSeconds = 2.0f;
    static constexpr int kOpeningMusic = 99;
    // The hand's height by the design resolution kind: 1 is 640x960, 2 is 640x1136.
    static constexpr float kHandYSmall = 180;
    static constexpr float kHandYTall = 250;

    FirstExitBattleComponent() = default;
    ~FirstExitBattleComponent() override;
    const char* getClassName() const override { return "FirstExitBattleComponent"; }

    void onCreationComplete() override;
    // Step 1: the closing animation; step 3: the name's flight; other steps nothing.
    void onShow() override;
    void completedAnimationSequenceNamed(AnimateNode* node, const char* name, bool hasList,
                                         bool hasLoop) override;
    // Only at step 2: the role creation opens.
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;
    KESRA_UI_OVERLOADS(UICompoment);
    // The screen is removed, so the next showing builds a new one.
    void onHide() override;

    void playFirstBattleEndCCB();
    void playGuideCreateUserAnim();
    void createTouchObject();
    void removeGuideAnim();
    void playUserNameFlyCCB();
    void playFirstEnterSceneCCB();
    void runPlayerNameLableAlphaAction();

    int getStep() const { return step_; }
    nak2000::NAK_Animation* getHand() const { return hand_; }
    engine::LabelTTF* getNameLabel() const { return nameLabel_; }

private:
    SoulLevelUp* addAnimation(const char* file, int zOrder);

    int step_ = 1;
    nak2000::NAK_Animation* hand_ = nullptr;       // child of the screen; null once removed
    engine::LabelTTF* nameLabel_ = nullptr;        // retained
    nak2000::NAK_ControlButton* touch_ = nullptr;  // child of the screen
};
