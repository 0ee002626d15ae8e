// The banner of the high sunshine period "ui_sunshine_begin", queued after the battle-end
// screens when the server announces the period: reminder 170 and the opening effect
// "ccb/tansuokaishi-2.ccbi" standing at "mc_gravityPoint" from show to hide. A touch on it
// leads into the high shop ("ui_sunshine" in mode 2) and asks for its list. Game thread only.
#pragma once

#include "ui/uicompoment.h"

class SoulLevelUp;
class UI_sunshine_begin;

class HighSunShineComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_sunshine_begin";
    static constexpr const char* kShopScreen = "ui_sunshine";
    static constexpr const char* kEffectFile = "ccb/tansuokaishi-2.ccbi";
    static constexpr int kDetail = 170;
    static constexpr int kShopZ = 359;
    static constexpr int kHighMode = 2;

    HighSunShineComponent() = default;
    ~HighSunShineComponent() override;
    const char* getClassName() const override { return "HighSunShineComponent"; }

    void onCreationComplete() override;
    // Reminder 170 in "mc_info"'s "txt_detail".
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onShow() override;
    // The effect node removed and forgotten.
    void onHide() override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The effect node made once (null when the file's root is no SoulLevelUp) at
    // "mc_gravityPoint", kept after its timeline ends.
    void playAnimation();

    SoulLevelUp* getEffect() const { return effect_; }
    UI_sunshine_begin* getLayout() const { return layout_; }

private:
    UI_sunshine_begin* layout_ = nullptr;  // child of the screen
    SoulLevelUp* effect_ = nullptr;        // child of the layout while shown
};
