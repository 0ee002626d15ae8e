// The artifact roll event "ui_god_weapon_active": three boxes (bronze, silver, gold) of eight
// prizes each on a wheel. The server has chosen the prize of the next roll (the box's
// `reward`); the player picks a box and pays its gold price in the confirm box (mode 29), the
// prize roll runs round the wheel and stops on that prize, and only then is the reward asked
// for, with the price for the purchase record. A reward that is none of the box's prizes is
// asked for at once, without a roll. The screen shows the event's dates, the box's price or,
// on a box with no rolls left, the recharge shortcut. It reads OthersManager's record, which
// the server's answer replaces and redraws the shown screen with. Created on its first
// showing, kept while hidden, removed by "mc_return". Game thread only.
#pragma once

#include <cstdint>

#include "layouts/UI_active_artifact.h"
#include "proto/massive.pb.h"
#include "screens/events/boxevent.h"

class GodWeaponActiveComponent : public boxevent::BoxLayoutComponent<UI_active_artifact> {
public:
    static constexpr const char* kScreenName = "ui_god_weapon_active";
    static constexpr const char* kChargeScreen = "ui_charge";
    static constexpr int kConfirmMode = 29;
    static constexpr int kPrice = 222;
    static constexpr int kRollsLeft = 223;
    static constexpr int kAsk = 225;
    static constexpr int kNoRollsMoney = 645;
    static constexpr int kNoGold = 1;
    static constexpr int kNoRollsLeft = 80;

    GodWeaponActiveComponent() = default;
    const char* getClassName() const override { return "GodWeaponActiveComponent"; }

    // The price sent forgotten.
    void onHide() override;
    // refreshView.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) override {}
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // With boxes in the record: setData, setTitleInfo, setBtnState.
    void refreshView();
    void setData();
    void setTitleInfo();
    void setBtnState();
    void clickTry();
    // The confirm box's OK.
    void onConfirmJoinMagicActive();

    int getTarget() const { return target_; }
    uint32_t getPriceSent() const { return priceSent_; }
    bool isRollAllowed() const { return isIdle(); }

private:
    const char* screenName() const override { return kScreenName; }
    void claim() override;
    void buy() override;
    const massive::new_box_cell* currentBox() const;

    uint32_t priceSent_ = 0;
};
