// The round banner "ui_battle_round" over a running battle: the battle scene shows it at
// z-order 9 for a new round (wave), the round in the block's int and the number of rounds in
// its 64-bit value (the low word is read). Each showing slides the banner image in from the
// left and the round text (the last round's own text, or the round text filled with the
// round number) in from the right, 0.4 s each, and hides the layout 2.0 s later; the screen
// is kept and shown again for every round. Game thread only.
#pragma once

#include <cstdint>

#include "engine/base/geometry.h"
#include "ui/uicompoment.h"

class UI_battle_round;

class BattleRoundComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_battle_round";
    static constexpr int kRoundReminder = 314;      // filled with the round number
    static constexpr int kLastRoundReminder = 315;  // the last round
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kShownSeconds = 2.0f;

    BattleRoundComponent() = default;
    ~BattleRoundComponent() override;
    const char* getClassName() const override { return "BattleRoundComponent"; }

    // Builds the layout, centred in the window, and remembers where the banner image and the
    // round text rest.
    void onCreationComplete() override;
    // The round and the number of rounds from the block (both 0 without one).
    void onShow() override;
    // The banner's slide-in from the start, and the hiding 2.0 s later.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    // Hides the layout (the end of a showing).
    void MoveActionFinishCallBack();

    int getRound() const { return round_; }
    int getRoundCount() const { return roundCount_; }
    UI_battle_round* getLayout() const { return layout_; }
    const engine::Point& getBannerHome() const { return bannerHome_; }
    const engine::Point& getTextHome() const { return textHome_; }

private:
    UI_battle_round* layout_ = nullptr;  // child of the screen
    engine::Point bannerHome_;
    engine::Point textHome_;
    int32_t round_ = 0;
    int32_t roundCount_ = 0;
};
