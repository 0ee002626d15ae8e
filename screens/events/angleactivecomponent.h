// The angel event "ui_active_angel": the player pays gold to summon an angel that gives back
// an amount of gold the server announces beforehand. The screen shows the event's days and
// summons left, the price of the next summon, the last lucky players, the time left (once a
// second while shown) and the summon and recharge buttons. A summon is asked in the confirm
// box's mode 28 (whose OK takes the price off the shown gold and calls `angelAppear`); one
// second later the request massive.ReqSummonAngel goes out and the gold popup
// "ui_active_angel_get" shows. No second summon starts until one second after that popup is
// closed. The event record is OthersManager's (massive.RetAngelDiamondInfo). The screen
// removes itself at the end of the event. Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "proto/massive.pb.h"
#include "ui/uicompoment.h"

class UI_active_angel;
namespace timedevent {
class SecondTicker;
}

class AngleActiveComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_active_angel";
    static constexpr const char* kPopupName = "ui_active_angel_get";
    static constexpr int kSummonMode = 28;
    static constexpr int kNoSummonsLeft = 2;
    static constexpr int kNotEnoughGold = 1;
    static constexpr int kDaysAndSummons = 293;  // whole days, summons left
    static constexpr int kPrice = 294;
    static constexpr int kSummonQuestion = 295;
    static constexpr int kNoLuckyPlayer = 296;
    static constexpr int kNoSummonLeftText = 297;
    static constexpr int kTimeLeft = 298;
    static constexpr int kLuckyPlayer = 299;  // name, gold won
    static constexpr uint32_t kDaySeconds = 86400;
    static constexpr float kSummonDelay = 1.0f;
    static constexpr float kNextSummonDelay = 1.0f;

    AngleActiveComponent() = default;
    ~AngleActiveComponent() override;
    const char* getClassName() const override { return "AngleActiveComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;
    // setInfo, then the record copied again.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The record copied and shown; nothing more for a duration of 0.
    void setInfo();
    void setUserInfo(const std::vector<massive::angel_reward_user>& users);
    // The time left; at or after the end the screen is removed; a closed popup lets the next
    // summon start one second later.
    void setTime(float = 0);
    // Asks the confirm box (mode 28) for a summon at the price.
    void clickcall();
    // The confirm box's OK: no other summon until the popup has closed, the request a second
    // later.
    void angelAppear();
    // Keeps price and gold won for the popup, sends the request and shows the popup.
    void refreshbackground(float = 0);
    // The next summon is allowed.
    void getdata(float = 0);

    bool isSummonAllowed() const { return summonAllowed_; }
    UI_active_angel* getLayout() const { return layout_; }

private:
    void copyRecord();

    UI_active_angel* layout_ = nullptr;           // child of the screen
    timedevent::SecondTicker* ticker_ = nullptr;  // child of the screen: setTime every second
    uint32_t starttime_ = 0;
    uint32_t timelast_ = 0;
    uint32_t price_ = 0;
    uint32_t leftnum_ = 0;
    uint32_t getgold_ = 0;
    std::vector<massive::angel_reward_user> users_;
    bool summonAllowed_ = true;
};
