// The battle-start guide "ui_battle_firstguide", opened by name from the new-player guide's
// event list before a battle starts: an attention animation plays over the guide's texts
// until the player touches "mc_touch"; then the texts go, the marker "mc_move" flies to
// (58, 61) shrinking to 0.66 in 1.0 s, and when it has arrived the guide hides itself and
// posts "onStartBattle", which the battle scene observes. Game thread only.
#pragma once

#include "engine/base/geometry.h"
#include "ui/uicompoment.h"

class UI_battle_firstguide;

namespace engine {
class Node;
}

class BattleBeginGuideComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_battle_firstguide";
    static constexpr const char* kStartNotice = "onStartBattle";
    static constexpr const char* kStartEffect = "ccb/xingdongli_chufa.ccbi";
    static constexpr const char* kLoopEffect = "ccb/xingdongli_xunhuan.ccbi";
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr float kFlightScale = 0.66f;
    static constexpr float kFlightEndX = 58;
    static constexpr float kFlightEndY = 61;

    BattleBeginGuideComponent() = default;
    ~BattleBeginGuideComponent() override;
    const char* getClassName() const override { return "BattleBeginGuideComponent"; }

    // Builds the layout, its backdrop "mc_back" under everything (z-order -2).
    void onCreationComplete() override;
    // The starting effect (z-order 3) and the looping animation (z-order -1), both centred
    // on "mc_gravityPoint".
    void onShow() override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;
    KESRA_UI_OVERLOADS(UICompoment);

    // Drops the looping animation, hides the backdrop and the texts and starts the marker's
    // flight; a flight already under way starts again from where the marker is.
    void playAnimation();
    // The flight's end.
    void MoveActionFinKeyFrameCallBack();
    // Hides the guide and posts "onStartBattle" without an object.
    void playAnimationEnd();

    UI_battle_firstguide* getLayout() const { return layout_; }
    engine::Node* getLoopNode() const { return loopNode_; }

private:
    void dropLoopNode();

    UI_battle_firstguide* layout_ = nullptr;  // child of the screen
    engine::Node* loopNode_ = nullptr;        // retained; null once the flight started
};
