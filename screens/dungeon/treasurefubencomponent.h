// The treasure dig "ui_randomfuben": the dungeon list shows it after the server has accepted
// the entry of a gold level (which the list reports passed at once; no battle is fought). It
// plays the dig animation "animiAssets/treasureMap.xml" once; from its frame 16 the rewards
// kept by the dungeon manager show as tips, the level list is rebuilt when it was the screen
// before, and a touch on "mc_touch" may close the dig; at the animation's end the player is
// idle again and the dig hides. Each showing digs again. Kept between showings. Game thread
// only.
#pragma once

#include "ui/uicompoment.h"

class UI_randomfuben;

namespace nak2000 {
class NAK_ActionAnimation;
}

class TreasureFubenComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_randomfuben";
    static constexpr const char* kAnimationFolder = "animiAssets";
    static constexpr const char* kAnimationFile = "treasureMap.xml";
    // The frame from which the dig may be closed and its rewards show.
    static constexpr int kRewardFrame = 16;
    // Where the animation stands in the layout: x, and y for a window 1136 high or another.
    static constexpr float kAnimationX = 64;
    static constexpr float kAnimationY = -76;
    static constexpr float kAnimationYTall = -176;

    TreasureFubenComponent() = default;
    ~TreasureFubenComponent() override;
    const char* getClassName() const override { return "TreasureFubenComponent"; }

    void onCreationComplete() override;
    // The children of the layout's "mc_touch" take no touches of their own.
    void initUI() override;
    void onShow() override;
    void onHide() override;
    void update() override {}
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    void playGetAnimation();
    // Frame 16: closable, the list rebuilt, the rewards' tips and the dig's sound.
    void onEnterFrame(engine::Ref* animation);
    // The end: the player idle, the dig hidden.
    void onPlayGetAnimationEnd(engine::Ref* animation);

    // --- read by the tests ---
    UI_randomfuben* getLayout() const { return layout_; }
    bool isClosable() const { return closable_; }
    // The animation under way; null once it has ended.
    nak2000::NAK_ActionAnimation* getAnimation() const { return animation_; }

private:
    void endWithoutAnimation();

    UI_randomfuben* layout_ = nullptr;                   // child of the screen
    nak2000::NAK_ActionAnimation* animation_ = nullptr;  // child of the layout while it plays
    bool closable_ = false;
};
