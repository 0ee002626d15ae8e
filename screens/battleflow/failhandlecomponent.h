// The advice after a lost dungeon battle, "ui_failhandle": the server's answer to the battle's
// failure request names a mode, shown at z-order 101 as the block's int. Mode 1 shows the box
// panel "mc_box": a touch on "mc_touch" asks the server once more (kind 2, value 0) and
// switches to mode 2 without redrawing; mode 2 shows the hero panel "mc_hero", whose touch
// opens the hero screen. "btn_close" closes it. Kept between showings. Game thread only.
#pragma once

#include <cstdint>

#include "ui/uicompoment.h"

class UI_failhandler;

class FailHandleComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_failhandle";
    static constexpr const char* kHeroScreen = "ui_hero";
    static constexpr int kModeBox = 1;
    static constexpr int kModeHero = 2;
    static constexpr uint32_t kAdviceKind = 2;

    FailHandleComponent() = default;
    ~FailHandleComponent() override;
    const char* getClassName() const override { return "FailHandleComponent"; }

    void onCreationComplete() override;
    // The sound, and the mode from the block (the last one stays without a block).
    void onShow() override;
    // The mode's panel.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    int getMode() const { return mode_; }
    UI_failhandler* getLayout() const { return layout_; }

private:
    UI_failhandler* layout_ = nullptr;  // child of the screen
    int32_t mode_ = 0;
};
