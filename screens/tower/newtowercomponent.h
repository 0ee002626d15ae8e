// The new tower "ui_newTower": the resets left today, the tower currency (prop 854) and
// today's place, the three difficulties (the kind-10 sections in table order: normal, hard,
// hell) with their locks by the difficulties opened (`curstep`) and the player's level, a run
// in progress in one difficulty locking the others, the reset (VIP 8 and above; below, the
// confirm box's mode 40), the exchange and the ranking. Removed from the screen framework
// when hidden, so every showing builds it afresh. Game thread only.
#pragma once

#include "ui/uicompoment.h"

class UI_newtower;

namespace engine {
class Node;
}

class NewTowerComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_newTower";
    static constexpr const char* kSectionScreen = "ui_newTowerSection";
    static constexpr const char* kBonusScreen = "ui_towerStatuBonus";
    static constexpr const char* kExchangeScreen = "ui_newtowerexchange";
    static constexpr const char* kRankScreen = "ui_newtowerrank";
    static constexpr int kTowerKind = 10;
    static constexpr uint32_t kCurrencyProp = 854;
    static constexpr int kHardLevel = 50;
    static constexpr int kHellLevel = 70;
    static constexpr int kResetVipLevel = 8;
    static constexpr int kVipMode = 40;
    static constexpr int kBonusZOrder = 1000;
    static constexpr int kResetsReminder = 266;
    static constexpr int kCurrencyReminder = 267;
    static constexpr int kPlaceReminder = 268;
    static constexpr int kOpenReminder = 269;
    static constexpr int kHardClosedReminder = 270;
    static constexpr int kHardLevelReminder = 271;
    static constexpr int kHellClosedReminder = 272;
    static constexpr int kHellLevelReminder = 273;
    static constexpr int kRunningReminder = 274;
    static constexpr int kPlainEffect = 0;
    static constexpr int kGreyEffect = 4;

    NewTowerComponent() = default;
    ~NewTowerComponent() override;
    const char* getClassName() const override { return "NewTowerComponent"; }

    void onCreationComplete() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onHide() override;
    void setUIData();
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The position (1, 2 or 3) of a section among the kind-10 sections; 0 for section 0; a
    // section that is none of them counts them all.
    static int runPosition(uint32_t sectionId);

    UI_newtower* getLayout() const { return layout_; }

private:
    UI_newtower* layout_ = nullptr;  // child of the screen
};
