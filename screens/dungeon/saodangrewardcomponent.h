// The single sweep result card "ui_saodang_result": the rewards of the last level entry (up
// to four icons, then the experience and gold), its figure sliding in from the left in
// 0.2 s; once it has arrived a touch on "mc_touch" closes the card and puts the player back
// to idle. The sweep list and the dungeon manager's entry hide it by name. Kept between
// showings. Game thread only.
#pragma once

#include "ui/uicompoment.h"

class UI_saodang_result;

namespace nak2000 {
class NAK_UIContainer;
class NAK_UILoader;
}  // namespace nak2000

class SaodangRewardComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_saodang_result";
    static constexpr int kIconSlots = 4;
    static constexpr float kFigureStartX = -373;
    static constexpr float kFigureEndX = -24;
    static constexpr float kSlideSeconds = 0.2f;

    SaodangRewardComponent() = default;
    ~SaodangRewardComponent() override;
    const char* getClassName() const override { return "SaodangRewardComponent"; }

    void initUI() override;
    void onShow() override;
    void onHide() override { touchEnabled_ = false; }
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    virtual void onUpdate() {}
    virtual void preload() {}
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    void playAnimation();
    void playAnimationEnd();

    UI_saodang_result* getLayout() const { return layout_; }
    bool isTouchEnabled() const { return touchEnabled_; }
    nak2000::NAK_UIContainer* iconCell(int index) const;

private:
    nak2000::NAK_UILoader* pieceOf(int index) const;

    UI_saodang_result* layout_ = nullptr;  // child of the screen
    bool touchEnabled_ = false;
};
