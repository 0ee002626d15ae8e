// The storm purchase "ui_hero_storm": the small gold offer the hero screen advertises with its
// storm entry. It shows the price and a buy button that is enabled while the storm state says
// the purchase has not been made; buying with enough gold asks in the confirm box (mode 42) and
// its OK sends the purchase (massive::ReqBuyFengBao), too little gold opens the lack-of-money
// prompt (kind 3). The price is the storm state's once the server has sent one, the configured
// price (globalset "fengbao") before; until then the button and the price label keep what the
// layout gives them. Kept by the screen manager. Game thread only.
#pragma once

#include <cstdint>

#include "ui/uicompoment.h"

class UI_hero_storm;

class BuyTempestComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_hero_storm";
    static constexpr int kConfirmMode = 42;
    static constexpr int kGoldKind = 3;

    BuyTempestComponent() = default;
    ~BuyTempestComponent() override;
    const char* getClassName() const override { return "BuyTempestComponent"; }

    void initUI() override;
    // Forgets the price of a pending confirmation.
    void onHide() override { pendingPrice_ = 0; }
    void update() override { updateBtnState(); }
    KESRA_UI_OVERLOADS(UICompoment);
    void onClick(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                 engine::Event* event) override;

    // Nothing before the server has sent a price (the button and the label keep the layout's
    // state); then "btn_buy" enabled exactly while the state is 0 and the price label,
    // right-aligned.
    void updateBtnState();
    // The confirm box's OK (its callback): the purchase at the remembered price.
    void onConfirmBuyItemSotrm();

    // The price shown and checked: the storm state's when it has one, else the configured.
    static uint32_t price();

    UI_hero_storm* getLayout() const { return layout_; }
    uint32_t getPendingPrice() const { return pendingPrice_; }

private:
    void buy();

    UI_hero_storm* layout_ = nullptr;  // child of the screen
    uint32_t pendingPrice_ = 0;
};
