// The sweep panel "ui_fuben_info": the small dialog over the dungeon level list for a level
// the player finished with three stars. It names the level, its tries and strength cost and
// its showcase reward, and offers three ways on: fight the level ("mc_ok"), sweep it once
// ("mc_sao") or sweep it up to ten times ("mc_sao10", from player level 40 or VIP 2). While
// the server's many-sweep cooldown runs, "mc_sao10" counts it down once a second as
// "MM:SS" and a touch offers to buy it off for gold (the confirm box's mode 37). The dungeon
// handler shows the panel after the sweep-data reply 10210 while FubenManager's sweep level
// id is set, and refreshes it with every further reply. Kept between showings. Game thread
// only.
#pragma once

#include <cstdint>

#include "ui/uicompoment.h"

class UI_fuben_info;

class SaoDangComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_fuben_info";
    // The most sweeps one request asks for.
    static constexpr int kMaxSweeps = 10;
    // Tries left from this many on are unlimited.
    static constexpr int kUnlimitedTries = 9999;
    // Many sweeps at once need this player level, or this VIP level.
    static constexpr uint32_t kManySweepLevel = 40;
    static constexpr int kManySweepVip = 2;
    static constexpr int kConfirmMode = 37;
    // The states "mc_sao10" keeps in its int user data.
    static constexpr int kCoolingDown = 0;
    static constexpr int kReady = 1;

    SaoDangComponent() = default;
    ~SaoDangComponent() override;
    const char* getClassName() const override { return "SaoDangComponent"; }

    void initUI() override;
    void onShow() override;
    void onHide() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // Fills the panel from the level's record and row, then the many-sweep button.
    void setUIData();
    // The many-sweep button: the count-down while the cooldown runs, else the sweep count.
    void setButton();
    // The once-a-second tick of the count-down; at the cooldown's end it stops and refreshes.
    void updateCDTimer(float unused = 0);
    // The sweeps "mc_sao10" asks for: the tries left and the fights the strength pays for,
    // at most ten (a level that costs no strength: the tries, at most ten). Without the
    // level's record or a current section, the count stored last.
    int getSaoTimes();
    // The confirm box's OK: the cooldown bought off, or the lack-of-gold prompt.
    void onConfirmBuySaoDangCD();

    // The cooldown's end and the purchases made, from the sweep-data reply the dungeon
    // manager keeps (little-endian at 6 and 10).
    static uint32_t cooldownEnd();
    static uint32_t cooldownsBought();
    // The price of the next purchase: min((bought + 1) x step, cap) of "clearSaoDangCDPrice".
    static uint32_t buyOffPrice(uint32_t bought);

    // --- read by the tests ---
    UI_fuben_info* getLayout() const { return layout_; }
    int getLevelId() const { return levelId_; }
    int getSweepCount() const { return sweepCount_; }
    uint32_t getCdEndTime() const { return cdEndTime_; }
    uint32_t getCdPrice() const { return cdPrice_; }
    bool isCountingDown() const { return counting_; }

private:
    static SaoDangComponent* shown();
    void stopTimer();
    void manySweeps();

    UI_fuben_info* layout_ = nullptr;  // child of the screen
    int levelId_ = 0;
    int sweepCount_ = 0;
    uint32_t cdEndTime_ = 0;
    uint32_t cdPrice_ = 0;
    bool counting_ = false;
};
