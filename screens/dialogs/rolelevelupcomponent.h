// The level-up popup "ui_role_levelup": the level page (old and new level, the strength and
// energy caps, what the level unlocks) under a light turning once every 5 s; a touch turns it
// into the gift page of the player's level, or closes it when that level has no gift; a touch
// on the gift page closes it. Showing plays sound row 21 and has the dungeons recompute their
// sections (the new level may open some); hiding hands over to the next screen of the
// end-of-dungeon queue. The level comes in the parameter block's int. Game thread only.
#pragma once

#include <cstdint>

#include "ui/uicompoment.h"

class UI_role_levelup;

class RoleLevelupComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_role_levelup";
    static constexpr int kLevelPage = 1;
    static constexpr int kGiftPage = 2;
    static constexpr float kLightTurnSeconds = 5;

    RoleLevelupComponent() = default;
    ~RoleLevelupComponent() override;
    const char* getClassName() const override { return "RoleLevelupComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The level bars (nothing below level 2).
    void showInfo();
    // The gift page of the player's level; false, with the page unchanged, when the level has
    // no gift row.
    bool showReward();
    // Shows the node and turns it endlessly, 360 degrees every 5 s.
    void startRotationLight(engine::Node* light);

    int getPage() const { return page_; }
    int getLevel() const { return level_; }
    UI_role_levelup* getLayout() const { return layout_; }

private:
    UI_role_levelup* layout_ = nullptr;  // child of the screen
    int32_t page_ = kLevelPage;
    int32_t level_ = 0;
};
