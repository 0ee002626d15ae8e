// The discovery banner "ui_discovery_open": a discovery of a dungeon section has started; the
// banner shows how long it lasts (whole hours, or whole minutes under an hour, nothing under
// a minute) over the animation "ccb/tansuokaishi-1.ccbi". The dungeon handler queues it in
// FubenEndUIManager with the discovery's end (a server time stamp) as the block's 64-bit
// value. A touch on "mc_touch" closes it once the animation is in place; hiding advances the
// queue and puts the discovery mark on the world map. Kept between showings. Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "ui/uicompoment.h"

class SoulLevelUp;
class UI_discovery_begin;

class DiscoveryBeginComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_discovery_open";
    static constexpr const char* kAnimationFile = "ccb/tansuokaishi-1.ccbi";

    DiscoveryBeginComponent() = default;
    ~DiscoveryBeginComponent() override;
    const char* getClassName() const override { return "DiscoveryBeginComponent"; }

    void initUI() override;
    void onShow() override;
    void onHide() override;
    virtual void onUpdate() {}
    virtual void preload() {}
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;
    KESRA_UI_OVERLOADS(UICompoment);

    // The animation made when there is none; the banner takes touches from then on.
    void playAnimation();

    // What the banner says of a discovery ending at `end` when the server's clock reads `now`:
    // over an hour the whole hours and reminder 405, over a minute the whole minutes and
    // reminder 628, else nothing (an end in the past too).
    static std::string remainingText(uint64_t end, uint64_t now);

    UI_discovery_begin* getLayout() const { return layout_; }
    SoulLevelUp* getAnimation() const { return animation_; }
    uint64_t getEndTime() const { return endTime_; }
    bool isReady() const { return ready_; }

private:
    UI_discovery_begin* layout_ = nullptr;  // child of the screen
    SoulLevelUp* animation_ = nullptr;      // child of the layout
    uint64_t endTime_ = 0;
    bool ready_ = false;
};
