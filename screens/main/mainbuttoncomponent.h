// The main menu "ui_mainbutton": the row of six buttons at the bottom of the main scene. Each
// button brings the scene back to its base (world map, player bar, menu) and opens or closes
// one feature screen by name. Three red marks tell where something can be done: the hero
// button (a line-up hero can wear equipment or be upgraded), the shop button (a free summon is
// due, checked once a second while the menu shows) and the bag button (fragments can be put
// together); the hero and bag marks change only on their notifications. Shown at z-order 99 by
// the main scene's entry; it stays while its buttons hide the other screens. Game thread only.
#pragma once

#include <string>

#include "ui/uicompoment.h"

class UI_mainbutton;

namespace engine {
class Ref;
}

class MainButtonComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_mainbutton";
    static constexpr const char* kMapScreen = "ui_mainUI";
    static constexpr const char* kPlayerBar = "ui_playerInfo";
    // The hero effect is the layout's child of this tag.
    static constexpr int kHeroEffectTag = 100;
    static constexpr int kPressedButtonZ = 100;
    static constexpr int kRedPointZ = 102;
    static constexpr int kHeroEffectZ = 103;
    static constexpr float kTipSeconds = 1.0f;
    // The shop and bag marks show from this level on.
    static constexpr uint32_t kTipLevel = 7;
    // Up to this level "ui_hero" opens with the 64-bit value 1 in its block.
    static constexpr uint32_t kHeroGuideLevel = 14;
    // Up to this level a line-up hero that can be upgraded lights the hero mark.
    static constexpr uint32_t kUpgradeTipLevel = 30;
    static constexpr const char* kHeroEffectFile = "ccb/ui03-1.ccbi";

    // Observes "onStartTipTimer", "onStopTipTimer", "onFreshFragmentRedPoint" and
    // "onFreshEquipTaskRedPoint".
    MainButtonComponent();
    // Removes every observer of the screen and stops the tip timer.
    ~MainButtonComponent() override;
    const char* getClassName() const override { return "MainButtonComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;
    void onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                               engine::Event* event) override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onClick(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                 engine::Event* event) override;

    // (Re)schedules refreshTips once a second; stopTipTimer unschedules it.
    void startTipTimer(engine::Ref* unused = nullptr);
    void stopTipTimer(engine::Ref* unused = nullptr);
    bool isTipTimerRunning() const;
    // The shop mark, from level 7 on.
    void refreshTips(float unused = 0);
    // The shop mark shows exactly when a free summon (diamond or money) is due.
    void refreshShopTip();
    // From level 7 on the bag mark shows exactly when some fragment can be put together.
    void refreshBagTip(engine::Ref* unused = nullptr);
    // The hero mark and its effect: both while haveTip, neither otherwise; never a second
    // effect.
    void refreshHeroTip(engine::Ref* unused = nullptr);
    // True when a line-up hero could wear equipment it lacks, or, up to level 30, when a
    // line-up hero can be upgraded.
    static bool haveTip();
    // The three marks at z-order 102, hidden.
    void setAllRedPointUnvisable();

    UI_mainbutton* getLayout() const { return layout_; }

private:
    // The screen the button opens, "" for the world map's button; false for a widget that is
    // not one of the six buttons.
    static bool screenOfButton(const std::string& button, std::string& screen);
    void showBase();
    void openHero();

    UI_mainbutton* layout_ = nullptr;  // child of the screen
};
