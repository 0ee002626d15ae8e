// The settings panel "ui_settings": the player's name, level, combat power, experience,
// stamina and energy with the time to the next regenerated point, the sound switch, the
// gift-code entry (behind the server configuration's switch), the announcement entry and the
// account switch (when the platform offers one). While the screen object exists its
// once-a-second timer also adds one stamina and one energy point each 300 seconds of server
// time below the maximum, on the client; the server's values overwrite them on every property
// update. Texts are reminder formats; every result is cut to 50 bytes at a character's start.
// Game thread only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "config/reminderformat.h"
#include "ui/uicompoment.h"

class UI_settings;

class SettingComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_settings";
    static constexpr const char* kSoundSetting = "sound_off_on";
    static constexpr const char* kActivityClass = "com/vandor/kesra/MainActivity";
    // Seconds from one regenerated point to the next.
    static constexpr uint32_t kPointSeconds = 300;
    // The longest text a formatted result keeps, in bytes.
    static constexpr size_t kMaxTextBytes = 50;
    static constexpr int kResetConfirmMode = 17;
    static constexpr int kResetDelayTicks = 5;

    SettingComponent() = default;
    ~SettingComponent() override;
    const char* getClassName() const override { return "SettingComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override {}
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) override {}
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The regeneration and count-down step.
    void onCountDownTimer(uint64_t timerId = 0);
    // The confirm box's callback of the account switch, and its delayed call.
    void onConfirmResetGame();
    void onDelayResetGame(uint64_t timerId);

    // The reminder filled with the values, cut to kMaxTextBytes at a character's start.
    static std::string panelText(int reminder, std::initializer_list<ReminderArg> values);

    uint64_t getCountDownTimerId() const { return countDownTimerId_; }
    UI_settings* getLayout() const { return layout_; }

private:
    void toggleSound();
    void showSoundButtons(bool soundOn);

    UI_settings* layout_ = nullptr;  // child of the screen
    uint64_t countDownTimerId_ = 0;
    uint64_t resetTimerId_ = 0;
};
