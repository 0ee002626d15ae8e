// The timed discount offer "ui_hot_buy": the recharge packs of the `charge` table above kind
// 99 that the server's hot-buy notice switches on, one at a time with paging round both
// ends: the price now and before ("元"), the discount ("折"), the explanation, up to four
// contents icons (`giftexchange`) and the time left, refreshed once a second by
// `OthersManager::timer`. An offer of kind 100 is switched off at its end. The buy button
// hands the offer to the pay view as the recharge screen's cards do. Kept between showings;
// the offer list is fixed when the screen is made. Game thread only.
#pragma once

#include <array>
#include <cstdint>

#include "ui/uicompoment.h"

class UI_hot;

class HotbuyComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_hot_buy";
    static constexpr int kLastListedKind = 99;  // offers are the kinds above
    static constexpr int kEndsWithCountDown = 100;
    static constexpr size_t kMostOffers = 10;
    static constexpr int kIcons = 4;
    static constexpr int kTimeLeft = 622;  // a format taking the count-down text
    static constexpr int kTipsZOrder = 499;

    HotbuyComponent() = default;
    ~HotbuyComponent() override;
    const char* getClassName() const override { return "HotbuyComponent"; }

    // The layout, the hidden count-down and the offer list; the buy button off while there
    // is an offer (the notice switches it on).
    void onCreationComplete() override;
    void onShow() override {}
    // Removes "ui_newuser_reward".
    void onHide() override;
    // The current offer: its buy button by its active flag, its prices, texts and contents.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) override {}
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The time left of the current offer; an offer of kind 100 past its end is switched off.
    void showHotBuyTimer();
    void setIconTips(nak2000::NAK_UISprite* icon);

    uint16_t getCurrentOffer() const { return current_; }
    uint16_t getOfferCount() const { return count_; }
    uint16_t offerId() const { return count_ == 0 ? 0 : offers_[current_]; }
    UI_hot* getLayout() const { return layout_; }

private:
    void setBuyable(bool buyable);

    UI_hot* layout_ = nullptr;  // child of the screen
    uint16_t current_ = 0;
    uint16_t count_ = 0;
    std::array<uint16_t, kMostOffers> offers_{};
};
