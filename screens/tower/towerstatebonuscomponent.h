// The new tower's bonus choice "ui_towerStatuBonus": the three offers of the tower record
// (codes of a bonus kind × 10 + a tier), each with its picture, name, amount and star price
// (30, 15 or 3 stars by tier), and the stars left; touching an offer the player can pay buys
// it (10157 with the offer 1 to 3) and closes the choice. Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "ui/uicompoment.h"

class UI_towerstatebonus;

namespace nak2000 {
class NAK_UIContainer;
}

class TowerStateBonusComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_towerStatuBonus";
    static constexpr int kOffers = 3;
    static constexpr int kPriceReminder = 572;
    static constexpr int kStarsLeftReminder = 573;
    static constexpr int kTooFewStarsReminder = 131;

    TowerStateBonusComponent() = default;
    ~TowerStateBonusComponent() override;
    const char* getClassName() const override { return "TowerStateBonusComponent"; }

    void onCreationComplete() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void setUIData();
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;
    void onClickHandel(int offer);

    // The star price of a tier (1 30, 2 15, 3 3; any other 0).
    static uint32_t priceOf(int tier);
    // The amount as the offer shows it: "N%" for the kinds 1 to 3, "N" for 4 and 5, else empty.
    static std::string amountText(int kind, int amount);

    UI_towerstatebonus* getLayout() const { return layout_; }
    nak2000::NAK_UIContainer* offerAt(int index) const;

private:
    UI_towerstatebonus* layout_ = nullptr;  // child of the screen
};
