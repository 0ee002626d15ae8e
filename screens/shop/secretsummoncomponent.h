// The summon shop "ui_summon": four offers on one scrolling page, each with a single and a
// ten-fold summon: props 852 (kind 1), money (kind 2, one free single summon a day), gold
// (kind 3, one free single summon every two days) and the god weapon (kind 4, gold, from a
// VIP level). The page shows the prices, the count-downs to the free summons (refreshed once
// a second by OthersManager's timer), the guarantee texts and the red points; each show and
// each "onUpdateShop" (the counter reply) rebuilds it 0.01 s later, keeping the scroll
// position after a summon. A paid gold or god-weapon summon asks in the confirm box (mode 26)
// first; the request is 10103. "btn_close" hides it. Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/geometry.h"
#include "ui/uicompoment.h"

class UI_summon;
class UI_summon_mc_page_random;
namespace nak2000 {
class NAK_ScrollView;
class NAK_UIContainer;
}  // namespace nak2000

class SecretSummonComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_summon";
    // The summon kinds the request carries.
    static constexpr int kItemSummon = 1;
    static constexpr int kMoneySummon = 2;
    static constexpr int kGoldSummon = 3;
    static constexpr int kGodWeaponSummon = 4;
    static constexpr uint32_t kSummonProp = 852;
    // The periods of the free summons, as the texts and red points count them.
    static constexpr uint64_t kFreeMoneySeconds = 86400;
    static constexpr uint64_t kFreeGoldSeconds = 172800;
    // The single summons are priced free an hour before their texts say so: the server
    // decides, and sends the summon free from then on.
    static constexpr uint64_t kEarlyFreeMoneySeconds = 82801;
    static constexpr uint64_t kEarlyFreeGoldSeconds = 169201;

    SecretSummonComponent();
    ~SecretSummonComponent() override;
    const char* getClassName() const override { return "SecretSummonComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(engine::Touch* touch, engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    void updateShopRandom();
    void delayUpdate(float delta);
    void refreshTips();
    void showFreeColdDownTime();
    void buyHero(int kind, int count);
    void onConfirmPick();

    // The gold guarantee text for n gold summons made.
    static std::string goldGuaranteeText(uint32_t made);
    // The god-weapon guarantee text for m summons made in a cycle of `cycle`.
    static std::string godWeaponGuaranteeText(uint32_t made, int64_t cycle);
    // A money price in ten thousands: "25万" for 250000.
    static std::string tenThousands(uint32_t price);

    UI_summon* getLayout() const { return layout_; }
    UI_summon_mc_page_random* getPage() const { return page_; }
    nak2000::NAK_ScrollView* getScrollView() const { return view_; }
    int getPendingKind() const { return pendingKind_; }
    int getPendingCount() const { return pendingCount_; }

private:
    // The free-summon texts: the free reminder, or the count-down followed by reminder 242.
    void showFreeTexts(int freeReminder);
    void onUpdateNotice(engine::Ref*) { update(); }

    UI_summon* layout_ = nullptr;                    // child of the screen
    nak2000::NAK_ScrollView* view_ = nullptr;        // child of "mc_touch"
    nak2000::NAK_UIContainer* container_ = nullptr;  // the view's container
    UI_summon_mc_page_random* page_ = nullptr;       // the four panels; one reference held
    engine::Point beganOffset_;
    bool keepOffset_ = false;
    int lastVipLevel_ = 0;
    int pendingKind_ = 0;
    int pendingCount_ = 0;
};
