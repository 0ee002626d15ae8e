// The rune star-up's success "ui_fuwenStarSucess", shown by the gateway's confirmation: the
// rune's card pops up (scale 0.2 to 1.33 in 0.3 s) over the star-up background, then its stat
// rows, each the value before and after the star-up, fly in from the right one after another
// (NodeAnimateActionManager, a row every 0.15 s, each in 0.3 s). A touch on "mc_touch" closes it
// and shows "ui_hero", once the last row has arrived. The block's 64-bit value is the rune;
// the star before comes from OthersManager's star-up record. Game thread only.
#pragma once

#include <cstdint>

#include "screens/items/nodeanimatecompleteddelegate.h"
#include "ui/uicompoment.h"

class UI_newitem;

class FuWenStarSuccessComponent : public UICompoment, public NodeAnimateCompletedDelegate {
public:
    static constexpr const char* kScreenName = "ui_fuwenStarSucess";
    static constexpr const char* kBackgroundFile = "ccb/qianghua_hou.ccbi";
    static constexpr const char* kFrontFile = "ccb/qianghua_qian.ccbi";
    static constexpr float kPopFrom = 0.2f;
    static constexpr float kPopTo = 1.33f;
    static constexpr float kPopSeconds = 0.3f;
    static constexpr float kRowInterval = 0.15f;
    static constexpr float kRowMove = 0.3f;

    FuWenStarSuccessComponent() = default;
    ~FuWenStarSuccessComponent() override;
    const char* getClassName() const override { return "FuWenStarSuccessComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The background effect at "mc_center", z-order 1 in the layout.
    void playUpgradeBGAnimation();
    // The card and the stat rows of item columns 6 to 9 (each row appended to the fly-in).
    void setUIData();
    // The front effect at "mc_center" (z-order 3), then the card's pop.
    void playCardAnimation();
    void showCardAnimation();
    // The end of the pop: the fly-in of the stat rows.
    void playCardAnimationEnd();
    void completedNodeAnimate() override;

    uint64_t getTargetRuneId() const { return targetRuneId_; }
    bool isAnimationDone() const { return animationDone_; }
    UI_newitem* getLayout() const { return layout_; }
    engine::Node* getCardNode() const { return cardNode_; }

private:
    float starFactor_ = 0.2f;
    int infoRowCount_ = 4;
    UI_newitem* layout_ = nullptr;  // child of the screen
    uint64_t targetRuneId_ = 0;
    bool animationDone_ = false;
    engine::Node* cardNode_ = nullptr;  // the layout's mc_hero
};
