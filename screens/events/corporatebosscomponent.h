// The world boss "ui_corporate_boss": the boss's health, the player's energy, the five best
// damage dealers, the fight's count-down or the time of the next fight, the fight's entry, the
// energy purchase, the chat and the rules. Everything is read from FubenManager's boss records
// (the boss reply opens the screen, the player's record refreshes it). A per-frame widget timer
// follows the server clock between replies: the phase (0 fight running, 1 the fight starts
// within the hour, 2 waiting) and the count-down. Removed by its back button and on entering
// the fight, so every opening builds it anew. Game thread only.
#pragma once

#include <cstdint>

#include "ui/uicompoment.h"

class UI_corporate_boss;

class CorporateBossComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_corporate_boss";
    enum Phase : int32_t { kRunning = 0, kPreparing = 1, kWaiting = 2 };
    static constexpr int64_t kPrepareSeconds = 3600;
    static constexpr uint32_t kFullEnergy = 100;
    static constexpr uint32_t kFightEnergy = 10;
    static constexpr uint32_t kEnergyPriceStep = 40;
    static constexpr uint32_t kEnergyPriceCap = 300;
    static constexpr int kBuyEnergyMode = 33;
    static constexpr int kRulesRow = 5;
    static constexpr int kDamageRows = 5;

    CorporateBossComponent() = default;
    ~CorporateBossComponent() override;
    const char* getClassName() const override { return "CorporateBossComponent"; }

    void onCreationComplete() override;
    void onShow() override {}
    void onHide() override {}
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The timer's handler: the phase by the server clock, the count-down while the fight runs.
    void setTimeLeft(uint64_t timerId);
    // The event text and the boss's current health by the phase.
    void setUIData();
    // The damage list, redrawn only after an update.
    void setRank();
    // The health bar and its text; without the flag a full bar and "100/100".
    void setHealth(bool fromRecord);
    void setEnergy();
    // The energy purchase: the VIP row's purchases, the price, the gold, the confirm box.
    void buyEnergy();

    static bool isWorldBossBegin(uint64_t start, uint64_t end);
    static bool isWorldBossPrepare(uint64_t start);
    static bool corporateBossIsAble();
    // The gold the next purchase costs after that many purchases.
    static uint32_t energyPrice(uint32_t bought);

    UI_corporate_boss* getLayout() const { return layout_; }
    int32_t getPhase() const { return phase_; }
    uint64_t getTimerId() const { return timerId_; }

private:
    UI_corporate_boss* layout_ = nullptr;  // child of the screen
    bool rankDirty_ = true;
    uint64_t timerId_ = 0;
    int32_t phase_ = kWaiting;
};
