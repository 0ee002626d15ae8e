// The rune slot "ui_fuwen": the rune in one of the hero's rune slots, with its icon, its stars
// and suns, its name and its stats, and the ways on: change it ("ui_fuwenEquipSelect", the
// rune preselected) or star it up ("ui_fuwenstarup"). The block's 64-bit value is the hero,
// its int the rune's index in the hero's rune list. Game thread only.
#pragma once

#include <cstdint>

#include "ui/uicompoment.h"

class UI_fuwen;
namespace msg {
class Fuwen;
}

class FuWenComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_fuwen";

    FuWenComponent() = default;
    ~FuWenComponent() override;
    const char* getClassName() const override { return "FuWenComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // Draws the rune: the icon cell, the stars, the name and the stats line. Nothing without
    // the hero, the rune entry, its prop record or its item row.
    void setUIData();
    // The star bar of the panel for a star count (stars up to 5, suns from 6).
    void setStars(int star);

    int getRuneIndex() const { return runeIndex_; }
    uint64_t getHeroCardId() const { return heroCardId_; }
    UI_fuwen* getLayout() const { return layout_; }

private:
    // The hero's rune list entry runeIndex, or null.
    const msg::Fuwen* shownRune() const;

    UI_fuwen* layout_ = nullptr;  // child of the screen
    int runeIndex_ = -1;
    uint64_t heroCardId_ = 0;
};
