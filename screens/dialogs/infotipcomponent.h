// The icon's meaning "ui_itemtips": the name, icon and description of one hero (kind 1) or
// item (any other kind) from its table row; the block's int is the kind, the low 32 bits of
// its 64-bit value the id. An id without a row leaves the texts of the previous showing. Kept
// by the screen manager between showings. Game thread only.
#pragma once

#include <cstdint>

#include "ui/uicompoment.h"

class UI_itemtips;

class InfoTipComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_itemtips";
    static constexpr int kHeroKind = 1;

    InfoTipComponent() = default;
    const char* getClassName() const override { return "InfoTipComponent"; }

    void onCreationComplete() override;
    // Takes the kind and the id from the block; without one they stay.
    void onShow() override;
    // Fills the icon, the name and the description from the row.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    UI_itemtips* getLayout() const { return layout_; }
    int kind() const { return kind_; }
    uint32_t id() const { return id_; }

private:
    UI_itemtips* layout_ = nullptr;  // child of the screen
    int kind_ = 0;
    uint32_t id_ = 0;
};
