// The quality upgrade's result "ui_newitem_upgrade", shown by the gateway's confirmation: the
// upgraded hero and the skill of its form, over three effect phases. Phase 1
// ("ccb/jinhuatexiao_55_1.ccbi") plays alone; when it ends, phases 2 and 3 start and stay, the
// hero and the skill show, and 0.1 s later a touch on "mc_touch" closes the screen. Kept
// between showings. Game thread only.
#pragma once

#include "ccbext/animatecompleteddelegate.h"
#include "ui/uicompoment.h"

class UI_newitem_upgrate;

class HeroUpgradeEffectComponent : public UICompoment, public AnimateCompletedDelegate {
public:
    static constexpr const char* kScreenName = "ui_newitem_upgrade";
    static constexpr int kFirstTag = 100;
    static constexpr int kSecondTag = 200;
    static constexpr int kThirdTag = 300;
    static constexpr float kTouchDelay = 0.1f;

    HeroUpgradeEffectComponent() = default;
    ~HeroUpgradeEffectComponent() override;
    const char* getClassName() const override { return "HeroUpgradeEffectComponent"; }

    void onCreationComplete() override;
    // The hero and the skill hidden, touches off, the hero filled, then phase 1.
    void onShow() override;
    // Phases 2 and 3 taken off the layout.
    void onHide() override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;
    KESRA_UI_OVERLOADS(UICompoment);

    void setUIData();
    void setUpgradeInfo(int baseId);
    void playFirstEffect();
    // The end of phase 1 starts phases 2 and 3.
    void completedAnimationSequenceNamed(AnimateNode* node, const char* name, bool hasList,
                                         bool hasLoop) override;
    void enableTouch(float);

    UI_newitem_upgrate* getLayout() const { return layout_; }
    bool isTouchEnabled() const { return touchEnabled_; }

private:
    // An effect of the file at "mc_center" under the tag; null when it cannot be made.
    AnimateNode* addEffect(const char* file, int tag, int zOrder);

    UI_newitem_upgrate* layout_ = nullptr;  // child of the screen
    bool touchEnabled_ = false;
};
