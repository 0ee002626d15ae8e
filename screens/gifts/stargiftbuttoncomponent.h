// The star gift button "ui_stargift_button", a small overlay on the main scene: the stars
// gathered since the last claimed gift against the stars the next gift needs, as a counter
// and a bar, and a glow while the next gift can be claimed. A touch opens the gift list
// "ui_stargift". The dungeon handler and manager refresh it by name as stars and claims
// change. Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "ui/uicompoment.h"

class UI_stargift_button;

namespace nak2000 {
class NAK_Animation;
}

class StarGiftButtonComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_stargift_button";
    static constexpr float kLayoutX = 5;
    static constexpr float kLayoutY = 110;
    static constexpr const char* kGlowFolder = "sceneObject";
    static constexpr const char* kGlowFile = "comic_starbackgrand.xml";
    static constexpr const char* kGlowName = "comic_starbackgrand";

    // Where the next gift stands: the stars since the last claimed gift's requirement (base)
    // and the stars from that base to the next gift's requirement (target).
    struct Progress {
        int32_t stars = 0;   // the star total
        int32_t base = 0;    // the requirement of the last claimed gift; 0 before any
        int32_t target = 0;  // the requirement of the next gift (the last gift's when all are
                             // claimed); 0 without one
        // The counter "stars − base / target − base" and the bar's share of it, within 0 and
        // 1: full when the target is not above the base (every gift claimed), so that the
        // share never divides by zero.
        std::string counter() const;
        float share() const;
    };
    // From the star gift rows in table order, the claimed index and the star total.
    static Progress progressOf(uint32_t claimedIndex, int32_t stars);

    StarGiftButtonComponent() = default;
    ~StarGiftButtonComponent() override;
    const char* getClassName() const override { return "StarGiftButtonComponent"; }

    // Builds the layout at (5, 110).
    void onCreationComplete() override;
    // The counter, the bar and the glow from the player's claimed index and star total.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    UI_stargift_button* getLayout() const { return layout_; }
    nak2000::NAK_Animation* getGlow() const { return glow_; }

private:
    void playGlow();
    void dropGlow();

    UI_stargift_button* layout_ = nullptr;    // child of the screen
    nak2000::NAK_Animation* glow_ = nullptr;  // a child of the layout while it plays
};
