// The star information prompt "ui_starinfo", shown when a reward box closes over the star
// gift list: the player's gold against 300 as a number and a bar, the gold still missing,
// and a button that closes the prompt and the gift list and leads to the summon screen
// (300 gold or more) or to the recharge screen. Game thread only.
#pragma once

#include <cstdint>

#include "ui/uicompoment.h"

class UI_starinfo;

class StarInfoComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_starinfo";
    static constexpr uint32_t kSummonGold = 300;
    static constexpr int kSummonReminder = 562;

    StarInfoComponent() = default;
    ~StarInfoComponent() override;
    const char* getClassName() const override { return "StarInfoComponent"; }

    void onCreationComplete() override;
    // The gold, the bar and what is left, from the player's gold now.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    UI_starinfo* getLayout() const { return layout_; }

private:
    UI_starinfo* layout_ = nullptr;  // child of the screen
};
