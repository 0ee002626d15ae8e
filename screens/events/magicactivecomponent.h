// The magic box event "ui_active_magicbox": three boxes (bronze, silver, gold) of up to eight
// prizes each; a try costs money or gold, or is free when the server says so, and is limited
// per day. The server has fixed the prize of the next try (the box's `reward`) before it: the
// try asks the confirm box (mode 29) unless it is free, then the prize roll runs round the
// eight prizes and stops on that prize, and only then is the reward asked for, with the gold
// price of the try for the purchase record. A reward that is none of the box's prizes is asked
// for at once, without a roll. The screen copies OthersManager's record at each update; the
// server's next record (new reward, tries left, free flag) redraws it. Closing removes the
// screen, so the next show starts afresh on box 0. Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "layouts/UI_active_magicbox.h"
#include "proto/massive.pb.h"
#include "screens/events/boxevent.h"

class MagicActiveComponent : public boxevent::BoxLayoutComponent<UI_active_magicbox> {
public:
    static constexpr const char* kScreenName = "ui_active_magicbox";
    static constexpr int kConfirmMode = 29;
    static constexpr int kFree = 220;
    static constexpr int kMoneyPrice = 221;
    static constexpr int kGoldPrice = 222;
    static constexpr int kTriesLeft = 223;
    static constexpr int kAskMoney = 224;
    static constexpr int kAskGold = 225;
    static constexpr int kNoGold = 1;
    static constexpr int kNoMoney = 26;
    static constexpr int kNoTriesLeft = 80;
    static constexpr size_t kAskBuffer = 60;

    MagicActiveComponent() = default;
    const char* getClassName() const override { return "MagicActiveComponent"; }

    // The charged price forgotten.
    void onHide() override;
    // The record copied; with boxes: setData, setTitleInfo, setBtnState.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) override {}
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The current box's prizes, its winning cell, its price and tries left.
    void setData();
    void setTitleInfo();
    void setBtnState();
    // A free try rolls at once; otherwise the confirm box asks with the price.
    void clickTry();
    // The confirm box's OK.
    void onConfirmJoinMagicActive();

    int getWinningCell() const { return target_; }
    uint32_t getChargedPrice() const { return chargedPrice_; }

private:
    const char* screenName() const override { return kScreenName; }
    void claim() override;
    void buy() override;
    const massive::magic_box_cell* currentBox() const;

    uint32_t startTime_ = 0;
    uint32_t duration_ = 0;
    std::vector<massive::magic_box_cell> boxes_;
    uint32_t chargedPrice_ = 0;
};
