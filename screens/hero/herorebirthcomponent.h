// The rebirth screen "ui_rebirth": the hero selected on the hero screen
// (MainCharacter::get_select_hero_thisid), the one material its rebirth costs with the owned
// and needed counts, the gold price and the rebirth description of the hero's `reborn` row;
// its OK button "mc_goldok" sends the rebirth request (10215) when gold and material suffice,
// else shows reminder 72. The hero screen opens it at z-order 0 without a block; the rebirth
// notice plays the success effect over the material panel and refreshes it. Kept by the screen
// manager between showings. Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "ui/uicompoment.h"

class UI_rebirth;
class UI_rebirth_mc_material;

class HeroRebirthComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_rebirth";
    static constexpr const char* kEffectFile = "ccb/peiyangchenggong.ccbi";
    static constexpr const char* kGoldIcon = "itemicon/img_soulup_gold";

    HeroRebirthComponent() = default;
    ~HeroRebirthComponent() override;
    const char* getClassName() const override { return "HeroRebirthComponent"; }

    void initUI() override;
    // The can-be-reborn flag of the selected hero, then setUIData.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onClick(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                 engine::Event* event) override;

    // Fills the screen from the selected hero: nothing without an owned hero; only the hero
    // cell while it cannot be reborn; otherwise the cell, the price, the material and the
    // description of its `reborn` row.
    void setUIData();
    void refreshHeroRebirthInfo(uint64_t heroId);
    void refreshHeroRebirthPrice(uint32_t price);
    // The row's material "type_id_count": the slot, the owned and needed counts, the flag.
    void refreshMaterialInfo(const std::string& material);
    // The row's description with each two-character "\n" made a line break.
    void refreshHeroRebirthDesc(uint32_t baseId);
    // Reminder 72 unless gold and the material suffice; else the rebirth request.
    void onClickHeroRebirth();
    // The success effect over the material panel; the kind is not used.
    void addRebirthEffectByType(int kind);

    UI_rebirth* getLayout() const { return layout_; }
    int getPrice() const { return price_; }
    bool isEnoughMaterial() const { return enoughMaterial_; }
    bool canRebirth() const { return canRebirth_; }

private:
    // "mc_material" of the working area, or null.
    UI_rebirth_mc_material* materialPanel() const;

    UI_rebirth* layout_ = nullptr;  // child of the screen
    int price_ = 0;
    bool enoughMaterial_ = false;
    bool canRebirth_ = false;
};
