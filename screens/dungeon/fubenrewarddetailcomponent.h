// The level reward detail "ui_fuben_reward_detail": the rewards a level may give, before it is
// fought, in the four places of its box. The block's 32-bit value names the level; its
// "rewardPreview" column lists the rewards ("kind:id" entries separated by "_"), of which the
// first four are shown with their names (a kind 5 of id 999 is shown as the item of kind 3).
// Kept once shown; hidden by its close button. Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/uicompoment.h"

class UI_fuben_rewarddetail;

class FubenRewardDetailComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_fuben_reward_detail";
    static constexpr int kPlaces = 4;

    struct Reward {
        int kind = 0;
        uint32_t id = 0;
        bool operator==(const Reward& other) const { return kind == other.kind && id == other.id; }
    };

    FubenRewardDetailComponent() = default;
    ~FubenRewardDetailComponent() override;
    const char* getClassName() const override { return "FubenRewardDetailComponent"; }

    void onCreationComplete() override;
    void onShow() override {}
    void onHide() override {}
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The rewards of a "rewardPreview" text, at most four; an entry that is not two numbers
    // is skipped (logged).
    static std::vector<Reward> parseRewards(const std::string& text);
    // The places filled from the level's rewards; the places past them hidden.
    void setUIData(uint32_t levelId);

    UI_fuben_rewarddetail* getLayout() const { return layout_; }

private:
    UI_fuben_rewarddetail* layout_ = nullptr;  // child of the screen
};
