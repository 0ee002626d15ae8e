// The player bar "ui_playerInfo" at the top of the main scene: level, name, the experience
// orb (a bar-kind progress timer filling upward over the orb's picture, with its liquid
// surface), stamina and energy with their bars, money, gold, VIP, combat power, the unread
// mail badge, the activity and new-player badges, the charge buttons and the two daily-task
// shortcuts with their glow effects. Its buttons show the other screens by name; the two
// shortcuts send the request of their task's activity first. Redrawn on every
// "onUpdatePlayerInfo" and by the hooks the lower layers reach through the screens' installed
// interfaces. Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/uicompoment.h"

class UI_info;

namespace engine {
class ProgressTimer;
}

class PlayerInfoComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_playerInfo";
    static constexpr const char* kEffectFile = "ccb/ui01_1.ccbi";
    static constexpr const char* kBugReportText = "BUG收集";
    static constexpr int kEffectSlots = 3;
    static constexpr int kEffectZOrder = 10;
    // Money above this shows in units of ten thousand.
    static constexpr uint32_t kMoneyShortAbove = 1000000;
    static constexpr uint32_t kMoneyUnit = 10000;
    static constexpr int kMoneyUnitReminder = 602;

    PlayerInfoComponent();
    ~PlayerInfoComponent() override;
    const char* getClassName() const override { return "PlayerInfoComponent"; }

    // The bar when it is built, else null.
    static PlayerInfoComponent* find();

    void onCreationComplete() override;
    // updatePlayInfo, setBtnSprite, refreshChargeBtnStatus.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // Level, name, orb, stamina, energy, money, gold, VIP; then combat power and mail.
    void updatePlayInfo();
    void updateFightValue();
    void updateMailNum();
    // The daily-task badge: shown for a count of 1 or more.
    void updateOthersNum(int count);
    // The new-player reward button, with its badge for a count above 0.
    void updateOthersNum1(int count);
    void updateHotBuy(uint8_t state);
    void showActivityBtn();
    void refreshChargeBtnStatus();
    // The two daily-task shortcuts from the first two shown tasks of a shortcut type.
    void setBtnSprite();
    // The glow effect of a slot (0 and 1 the first shortcut's, 2 the second's).
    void ActiveBtnEffect(int slot);
    // Opens the activity of the daily task, sending its request first.
    void clickBtnShowUi(int taskId);

    // --- the bar's arithmetic ---
    // The orb's fill: 1 when the need is below the experience, else experience / need; 0
    // for a need of 0 with no experience.
    static float orbRatio(uint64_t experience, uint64_t need);
    // The orb surface's width at fill height r, relative to the orb: 2 sqrt(r - r^2).
    static float surfaceScale(float ratio);
    // A bar's x scale: value / maximum, at most 1; for a maximum of 0, 1 with a value and
    // 0 without.
    static float barRatio(uint32_t value, uint32_t maximum);
    static std::string moneyText(uint32_t money);
    // Daily-task types that may sit on a shortcut, and those that first need the daily-task
    // level.
    static bool isShortcutType(int type);
    static bool needsDailyTaskLevel(int type);

    UI_info* getLayout() const { return layout_; }
    engine::ProgressTimer* getOrb() const { return orb_; }
    engine::Node* getEffect(int slot) const;
    bool isFirstShortcutSet() const { return firstShortcutSet_; }
    bool isSecondShortcutSet() const { return secondShortcutSet_; }

private:
    void onUpdatePlayerInfo(engine::Ref* object);
    void updateOrb();
    // The shortcut's loader: shown with the task, or emptied and hidden for none.
    void fillShortcut(int shortcut, int taskId, const std::string& icon);
    void clearShortcut(int shortcut);
    void removeEffect(int slot);

    UI_info* layout_ = nullptr;                          // child of the screen
    engine::ProgressTimer* orb_ = nullptr;               // child of the layout
    std::array<engine::Node*, kEffectSlots> effects_{};  // each retained, child of the layout
    bool firstShortcutSet_ = false;
    bool secondShortcutSet_ = false;
};
