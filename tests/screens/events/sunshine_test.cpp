// The sunshine shop "ui_sunshine" and its banner "ui_sunshine_begin" on the sample layouts and
// the fixture world (offers 32001 "Archer" for 30 tokens, 32002 "Sun Blade" x 2 for 5000
// money, bought, 32003 "Dawn Shield" for 50 gold; 32004 "Noon Gem" x 3 and 32005 "Sun Token"
// x 5 in the high shop): three offers in a content of 479 with cells at 306, 153 and 0 (at
// their layout x + 70), the texts of each mode, the scroll position kept by a redraw of the
// same length and a purchase and put at the top otherwise, the stone and gold refreshes
// ("lowRefreshPrice" 20, "highRefreshPrice" 200), the high shop's privilege (level 40, VIP 9)
// and period, its count-down each second, a dragging touch, the purchase question (mode 23),
// the sale entry and its return, and the banner leading into the high shop. The requests'
// bytes come from shops_requests.py.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ccbext/effectnodes.h"
#include "engine/text/labelbmfont.h"
#include "events/shops_rig.h"
#include "layouts/UI_sunshine.h"
#include "layouts/UI_sunshine_begin.h"
#include "layouts/UI_sunshine_cell.h"
#include "manager/dungeon/overlayhooks.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uisprite.h"
#include "screens/common/cardselectcomponentpara.h"
#include "screens/dialogs/choiceboxcomponent.h"
#include "screens/events/highsunshinecomponent.h"
#include "screens/events/sunshinecomponent.h"

namespace sunshinetest {
namespace {

constexpr const char* kShop = "ui_sunshine";
constexpr const char* kBanner = "ui_sunshine_begin";

msg::pack_sunshine_item offers(const std::vector<std::vector<uint32_t>>& list) {
    msg::pack_sunshine_item pack;
    for (const auto& o : list) {
        msg::sunshine_item* item = pack.add_sunshine_item_list();
        item->set_sunshine_id(o[0]);
        item->set_is_buy(o[1]);
        item->set_type(o[2]);
    }
    return pack;
}

// The world's list: three normal offers (the second bought) and two high ones.
msg::pack_sunshine_item worldOffers(uint32_t firstBought = 0) {
    return offers(
        {{32001, firstBought, 1}, {32002, 1, 1}, {32003, 0, 1}, {32004, 0, 2}, {32005, 0, 2}});
}

class SunshineTest : public shopstest::ShopsRig {
protected:
    SunShineComponent* shop() { return screenOf<SunShineComponent>(kShop); }
    void open(int mode = 0) {
        UIComponentPara* block = nullptr;
        if (mode != 0) {
            block = new UIComponentPara;
            block->setIntParam(mode);
        }
        showScreen(kShop, 0, block, UIManager::kComponentLayer, true);
        ASSERT_NE(shop(), nullptr);
    }
    void setOffers(const msg::pack_sunshine_item& pack, uint32_t refresh = 0) {
        OthersManager::getInstance()->setSunShineItemInfo(refresh, pack);
        shop()->update();
    }
    std::vector<UI_sunshine_cell*> cells() {
        std::vector<UI_sunshine_cell*> out;
        for (engine::Node* row : shop()->getList().getRows())
            out.push_back(dynamic_cast<UI_sunshine_cell*>(row));
        return out;
    }
    nak2000::NAK_ScrollView* view() { return shop()->getList().getScrollView(); }
    float top() {
        return shop()->getList().getViewSize().height - float(shop()->getContentHeight());
    }
    // A touch on the widget as the framework hands it over: begun and ended without a drag.
    void touch(engine::Node* node) {
        nak2000::NAK_UISprite* widget = nak2000::NAK_UISprite::widgetOf(node);
        ASSERT_NE(widget, nullptr);
        shop()->onTouchBeginCompoment(widget, nullptr, nullptr);
        shop()->onTouchEndCompoment(widget, nullptr, nullptr);
        runSeconds(0.3f);
    }
    ChoiceBoxComponent* box() {
        auto* box = screenOf<ChoiceBoxComponent>("ui_choisebox");
        return box && box->isVisible() ? box : nullptr;
    }
    static std::string text(const std::string& path) { return textAt("ui_sunshine/" + path); }
};

TEST_F(SunshineTest, ThreeOffersFillACellEach153PointsApartFromTheTop) {
    setPlayer(12, 40, 15000, 500);
    open();
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("sunshine_list")});
    setOffers(worldOffers(), now() + 3661);
    EXPECT_EQ(shop()->getMode(), 1);
    EXPECT_EQ(shop()->getContentHeight(), 479);
    const std::vector<UI_sunshine_cell*> list = cells();
    ASSERT_EQ(list.size(), 3u);
    // A fresh cell stands at its layout's x; each is moved 70 points right.
    const float layoutX = UI_sunshine_cell::create()->getPositionX();
    const float ys[] = {306, 153, 0};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_NE(list[i], nullptr);
        EXPECT_FLOAT_EQ(list[i]->getPositionY(), ys[i]) << i;
        EXPECT_FLOAT_EQ(list[i]->getPositionX(), layoutX + 70) << i;
        EXPECT_EQ(list[i]->getUIIntData(), int(i));
    }
    EXPECT_EQ(list[0]->getUIUInt32Data(), 32001u);
    EXPECT_EQ(list[0]->getTxt_name()->getString(), "Archer * 1");
    EXPECT_EQ(list[0]->getTxt_cost()->getString(), "R489::30");
    EXPECT_EQ(list[0]->getMc_item()->getTxt_level()->getLabel()->getString(), "1");
    EXPECT_EQ(list[0]->getMc_item()->getUIIntData(), 1);
    EXPECT_EQ(list[0]->getMc_item()->getUIUInt64Data(), 1101u);
    EXPECT_EQ(list[1]->getTxt_name()->getString(), "Sun Blade * 2");
    EXPECT_EQ(list[1]->getTxt_cost()->getString(), "R177::5000");
    EXPECT_EQ(list[2]->getTxt_name()->getString(), "Dawn Shield * 1");
    EXPECT_EQ(list[2]->getTxt_cost()->getString(), "R178::50");
    // The price marks: tokens, money ("mc_gold"), gold ("mc_stone").
    const bool sunshine[] = {true, false, false}, gold[] = {false, true, false},
               stone[] = {false, false, true};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(list[i]->getMc_sunshine()->isVisible(), sunshine[i]) << i;
        EXPECT_EQ(list[i]->getMc_gold()->isVisible(), gold[i]) << i;
        EXPECT_EQ(list[i]->getMc_stone()->isVisible(), stone[i]) << i;
    }
    // The bought offer's button is disabled.
    EXPECT_TRUE(list[0]->getMc_get()->getBtn_get()->isEnabled());
    EXPECT_FALSE(list[1]->getMc_get()->getBtn_get()->isEnabled());
    EXPECT_EQ(text("txt_sunshinenum"), "R489:0");
    EXPECT_EQ(text("txt_time"), "R490:01:01:01");
    EXPECT_EQ(text("txt_price"), "R491:");
    EXPECT_EQ(text("txt_refresh_stone"), "R492:0R204:");
    EXPECT_TRUE(shop()->getLayout()->getMc_hero()->getBtn_hero()->isSelected());
    EXPECT_FALSE(shop()->getLayout()->getMc_equip()->getBtn_equip()->isSelected());
    screenshot("events_sunshine_640x960.png");
}

TEST_F(SunshineTest, APassedRefreshTimeCountsZeroNeverAWrappedCount) {
    open();
    setOffers(worldOffers(), now() - 5);
    EXPECT_EQ(text("txt_time"), "R490:00:00:00");
    runSeconds(1.1f);
    EXPECT_EQ(text("txt_time"), "R490:00:00:00");
}

TEST_F(SunshineTest, ARedrawOfTheSameLengthKeepsTheOffsetAnotherGoesToTheTop) {
    setPlayer(12, 40, 15000, 500);
    open();
    // Six offers: a content taller than the view whatever the layout.
    const msg::pack_sunshine_item six = offers(
        {{32001, 0, 1}, {32002, 0, 1}, {32003, 0, 1}, {32001, 0, 1}, {32002, 0, 1}, {32003, 0, 1}});
    setOffers(six);
    EXPECT_EQ(shop()->getContentHeight(), 6 * 153 + 20);
    EXPECT_FLOAT_EQ(view()->getContentOffset().y, top());
    // The finger scrolled the list and touched it: the offset there is remembered.
    const engine::Point scrolled(0, top() + 200);
    view()->setContentOffset(scrolled, false);
    shop()->onTouchBeginCompoment(nullptr, nullptr, nullptr);
    // The list comes again with the same length (a purchase: one offer now bought).
    msg::pack_sunshine_item bought = six;
    bought.mutable_sunshine_item_list(2)->set_is_buy(1);
    setOffers(bought);
    EXPECT_FLOAT_EQ(view()->getContentOffset().y, scrolled.y);
    EXPECT_FALSE(cells()[2]->getMc_get()->getBtn_get()->isEnabled());
    // Another length: the top.
    setOffers(worldOffers());
    EXPECT_FLOAT_EQ(view()->getContentOffset().y, top());
}

TEST_F(SunshineTest, TwoStonesRefreshAtOnceAndGoToTheTopNoneAsksTheGoldPrice) {
    setPlayer(12, 40, 15000, 500);
    screenstest::setProps({{SunShineComponent::kStoneItem, SunShineComponent::kStoneItem, 2}});
    open();
    const msg::pack_sunshine_item six = offers(
        {{32001, 0, 1}, {32002, 0, 1}, {32003, 0, 1}, {32001, 0, 1}, {32002, 0, 1}, {32003, 0, 1}});
    setOffers(six);
    EXPECT_EQ(text("txt_refresh_stone"), "R492:2R204:");
    takeRequests();
    view()->setContentOffset(engine::Point(0, top() + 200), false);
    ASSERT_TRUE(tap("ui_sunshine/mc_refresh"));
    runSeconds(0.3f);
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("sunshine_stone_refresh")});
    // The new list of the same length shows its top all the same.
    setOffers(six);
    EXPECT_FLOAT_EQ(view()->getContentOffset().y, top());

    // No stone: the question of mode 8 for the normal shop, then lowRefreshPrice (20) of gold.
    screenstest::setProps({});
    ASSERT_TRUE(tap("ui_sunshine/mc_refresh"));
    runSeconds(0.3f);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getMode(), SunShineComponent::kRefreshMode);
    EXPECT_EQ(textAt("ui_choisebox/txt_detail"), "R356 20");
    EXPECT_TRUE(takeRequests().empty());
    ASSERT_TRUE(tapOk());
    runSeconds(0.3f);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("sunshine_gold_refresh_1")});
    // Less gold than the price: reminder 1 and nothing sent.
    setPlayer(12, 40, 15000, 19);
    shop()->onConfirmRefresh();
    EXPECT_EQ(toasts(), std::vector<std::string>{"R1:"});
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(SunshineTest, TheHighShopOpensToLevel40AndVip9OrDuringTheHighPeriod) {
    struct Case {
        uint32_t level;
        int vip;
        int periodLeft;  // seconds of the high period left (0: it ends now)
        bool opens;
    };
    for (const Case& c : {Case{40, 8, 100, true}, Case{40, 8, 0, false}, Case{40, 9, 0, true},
                          Case{39, 9, 0, false}, Case{12, 0, 1, true}, Case{12, 0, -30, false}}) {
        setPlayer(c.level, 40, 15000, 500);
        setVip(c.vip);
        OthersManager::getInstance()->sunshineEndTime = uint32_t(int64_t(now()) + c.periodLeft);
        open(1);
        setOffers(worldOffers());
        toasts();
        ASSERT_TRUE(tap("ui_sunshine/mc_equip/btn_equip"));
        EXPECT_EQ(shop()->getMode(), c.opens ? 2 : 1) << c.level << " " << c.vip;
        EXPECT_EQ(toasts(),
                  c.opens ? std::vector<std::string>{} : std::vector<std::string>{"R125:"})
            << c.level << " " << c.vip;
        if (c.opens) {
            EXPECT_EQ(shop()->getOffers().size(), 2u);
            EXPECT_EQ(text("txt_price"), "R493:");
            EXPECT_TRUE(shop()->getLayout()->getMc_equip()->getBtn_equip()->isSelected());
            EXPECT_FALSE(shop()->getLayout()->getMc_hero()->getBtn_hero()->isSelected());
        }
        ASSERT_TRUE(tap("ui_sunshine/mc_hero/btn_hero"));
        EXPECT_EQ(shop()->getMode(), 1);
        UIManager::sharedDirector()->removeAll();
        runSeconds(1);
    }
}

TEST_F(SunshineTest, TheHighShopShowsThePeriodsCountDownEverySecond) {
    // A privileged player: reminder 494, then the period's count-down from the next second on.
    setPlayer(40, 40, 15000, 500);
    setVip(9);
    OthersManager::getInstance()->sunshineEndTime = now() + 100;
    open(2);
    setOffers(worldOffers());
    EXPECT_EQ(text("txt_price"), "R493:");
    EXPECT_EQ(text("txt_refresh_stone"), "R494:");
    runSeconds(1.1f);
    EXPECT_EQ(text("txt_refresh_stone"), "R499 00:01:40");
    EXPECT_EQ(shop()->getMode(), 2);
    // Without the privilege the redraw writes reminder 495 with the count-down; the fixture
    // world gives 495 as a plain text (the charge screens' part), so it reads "R495:".
    setVip(0);
    setPlayer(12, 40, 15000, 500);
    setOffers(worldOffers());
    runSeconds(1.1f);
    EXPECT_EQ(text("txt_refresh_stone"), "R499 00:01:40");
    // The end second: the texts still show the period, at 00:00:00 (the end is not before the
    // server time), but the shop no longer takes purchases or refreshes (the server time is
    // not before the end).
    OthersManager::getInstance()->sunshineEndTime = now();
    shop()->getLayout()->getTxt_refresh_stone()->setString("layout");
    shop()->update();
    EXPECT_EQ(text("txt_refresh_stone").substr(0, 4), "R495");
    runSeconds(1.1f);
    EXPECT_EQ(text("txt_refresh_stone"), "R499 00:00:00");
    takeRequests();
    touch(cells()[0]->getMc_get());
    EXPECT_EQ(box(), nullptr);
    ASSERT_TRUE(tap("ui_sunshine/mc_refresh"));
    EXPECT_EQ(box(), nullptr);
    EXPECT_TRUE(takeRequests().empty());
    screenshot("events_sunshine_high_640x960.png");
    // A second later the period is over: the label keeps what it had.
    OthersManager::getInstance()->sunshineEndTime = now() - 1;
    shop()->update();
    runSeconds(1.1f);
    EXPECT_EQ(text("txt_refresh_stone"), "R499 00:00:00");
}

TEST_F(SunshineTest, APurchaseAsksWithThePriceAndTheNameAndSendsTheOffer) {
    setPlayer(12, 40, 15000, 500);
    screenstest::setProps({{SunShineComponent::kTokenItem, SunShineComponent::kTokenItem, 30}});
    open();
    setOffers(worldOffers());
    takeRequests();
    // Bought already: reminder 126.
    touch(cells()[1]->getMc_get());
    EXPECT_EQ(toasts(), std::vector<std::string>{"R126:"});
    EXPECT_EQ(box(), nullptr);
    // 30 tokens for 30: reminder 486 with the price and the name, mode 23.
    touch(cells()[0]->getMc_get());
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getMode(), SunShineComponent::kBuyMode);
    const UIComponentPara* block = box()->getComponentParam();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getUInt64Param(), 32001u);
    EXPECT_EQ(block->getUInt32Param(), 0u);
    EXPECT_EQ(block->getStringParam(), "R486 30 Archer");
    EXPECT_FALSE(block->getBoolParam());
    EXPECT_EQ(shop()->getChosenId(), 32001u);
    ASSERT_TRUE(tapOk());
    runSeconds(0.3f);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("buy_32001_mode1_cell0")});
    // Gold 50 with 49: reminder 1; with 500 reminder 488.
    setPlayer(12, 40, 15000, 49);
    touch(cells()[2]->getMc_get());
    EXPECT_EQ(toasts(), std::vector<std::string>{"R1:"});
    setPlayer(12, 40, 15000, 500);
    touch(cells()[2]->getMc_get());
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getComponentParam()->getStringParam(), "R488 50 Dawn Shield");
    ASSERT_TRUE(tapOk());
    runSeconds(0.3f);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("buy_32003_mode1_cell2")});
    // Tokens short (29 for 30): reminder 127; money short: reminder 26.
    screenstest::setProps({{SunShineComponent::kTokenItem, SunShineComponent::kTokenItem, 29}});
    touch(cells()[0]->getMc_get());
    EXPECT_EQ(toasts(), std::vector<std::string>{"R127:"});
    setOffers(offers({{32002, 0, 1}}));
    setPlayer(12, 40, 4999, 500);
    touch(cells()[0]->getMc_get());
    EXPECT_EQ(toasts(), std::vector<std::string>{"R26:"});
    setPlayer(12, 40, 5000, 500);
    touch(cells()[0]->getMc_get());
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getComponentParam()->getStringParam(), "R487 5000 Sun Blade");
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(SunshineTest, AHighPurchaseCarriesTheModeAndTheFlag) {
    setPlayer(40, 40, 15000, 500);
    setVip(9);
    open(2);
    setOffers(worldOffers());
    takeRequests();
    touch(cells()[0]->getMc_get());
    ASSERT_NE(box(), nullptr);
    EXPECT_TRUE(box()->getComponentParam()->getBoolParam());
    EXPECT_EQ(box()->getComponentParam()->getStringParam(), "R488 120 Noon Gem");
    ASSERT_TRUE(tapOk());
    runSeconds(0.3f);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("buy_32004_mode2_cell0")});
    // A high refresh asks, then charges highRefreshPrice (200).
    ASSERT_TRUE(tap("ui_sunshine/mc_refresh"));
    runSeconds(0.3f);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(textAt("ui_choisebox/txt_detail"), "R356 200");
    ASSERT_TRUE(tapOk());
    runSeconds(0.3f);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("sunshine_gold_refresh_2")});
}

TEST_F(SunshineTest, ADraggingTouchDoesNothingButCloseStillCloses) {
    setPlayer(40, 40, 15000, 500);
    setVip(9);
    screenstest::setProps({{SunShineComponent::kStoneItem, SunShineComponent::kStoneItem, 2}});
    open();
    setOffers(offers({{32001, 0, 1},
                      {32002, 0, 1},
                      {32003, 0, 1},
                      {32001, 0, 1},
                      {32002, 0, 1},
                      {32003, 0, 1}}));
    takeRequests();
    const auto drag = [this](engine::Node* node) {
        nak2000::NAK_UISprite* widget = nak2000::NAK_UISprite::widgetOf(node);
        shop()->onTouchBeginCompoment(widget, nullptr, nullptr);
        const engine::Point offset = view()->getContentOffset();
        view()->setContentOffset(engine::Point(offset.x, offset.y + 40), false);
        shop()->onTouchEndCompoment(widget, nullptr, nullptr);
        runSeconds(0.3f);
    };
    drag(cells()[0]->getMc_get());
    drag(cells()[0]->getMc_item());
    drag(widget("ui_sunshine/mc_refresh"));
    drag(widget("ui_sunshine/mc_equip/btn_equip"));
    drag(widget("ui_sunshine/mc_sale"));
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(shop()->getMode(), 1);
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_TRUE(shop()->isVisible());
    EXPECT_EQ(screenOf<UICompoment>("ui_itemtips"), nullptr);
    drag(widget("ui_sunshine/mc_close"));
    runSeconds(0.5f);
    EXPECT_FALSE(shop()->isVisible());
}

TEST_F(SunshineTest, TheIconOpensItsTipsAndTheSaleGoesToTheCardOptionScreenAndBack) {
    open();
    setOffers(worldOffers());
    touch(cells()[0]->getMc_item());
    UICompoment* tips = screenOf<UICompoment>("ui_itemtips");
    ASSERT_NE(tips, nullptr);
    ASSERT_NE(tips->getComponentParam(), nullptr);
    EXPECT_EQ(tips->getComponentParam()->getIntParam(), 1);
    EXPECT_EQ(tips->getComponentParam()->getUInt64Param(), 1101u);
    UIManager::sharedDirector()->hide("ui_itemtips");
    runSeconds(0.5f);

    ASSERT_TRUE(tap("ui_sunshine/mc_sale"));
    runSeconds(0.5f);
    EXPECT_FALSE(shop()->isVisible());
    UICompoment* option = screenOf<UICompoment>("ui_equip_option");
    ASSERT_NE(option, nullptr);
    EXPECT_TRUE(option->isVisible());
    auto* block = dynamic_cast<CardSelectComponentPara*>(option->getComponentParam());
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->optionMode, SunShineComponent::kSaleMode);
    // The sale's answer shows the shop again at 359 without a block: the mode stays, the list
    // is asked for again.
    takeRequests();
    UIManager::sharedDirector()->hide("ui_equip_option");
    OverlayHooks::get().showScreen(kShop, 359, nullptr, true);
    runSeconds(0.5f);
    EXPECT_TRUE(shop()->isVisible());
    EXPECT_EQ(shop()->getMode(), 1);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("sunshine_list")});
}

TEST_F(SunshineTest, TheBannerPlaysItsEffectAndLeadsIntoTheHighShop) {
    useHeight(1136);
    showScreen(kBanner, 0, nullptr, UIManager::kComponentLayer, true);
    auto* banner = screenOf<HighSunShineComponent>(kBanner);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(textAt("ui_sunshine_begin/mc_info/txt_detail"), "R170:");
    SoulLevelUp* effect = banner->getEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getParent(), banner->getLayout());
    EXPECT_FLOAT_EQ(effect->getPositionX(),
                    banner->getLayout()->getMc_gravityPoint()->getPositionX());
    EXPECT_FLOAT_EQ(effect->getPositionY(),
                    banner->getLayout()->getMc_gravityPoint()->getPositionY());
    // The effect stays after its timeline (0.5 s in the world).
    runSeconds(1);
    EXPECT_EQ(effect->getParent(), banner->getLayout());
    screenshot("events_sunshine_begin_640x1136.png");
    takeRequests();
    ASSERT_TRUE(tap("ui_sunshine_begin/mc_touch"));
    runSeconds(0.5f);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_EQ(banner->getEffect(), nullptr);
    ASSERT_NE(shop(), nullptr);
    EXPECT_TRUE(shop()->isVisible());
    EXPECT_EQ(shop()->getMode(), 2);
    EXPECT_EQ(shop()->getZOrder(), 359);
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{expected("sunshine_list"),
                                                        expected("sunshine_high_banner")}));
    screenshot("events_sunshine_640x1136.png");
}

TEST_F(SunshineTest, TheBannerAt960) {
    showScreen(kBanner, 0, nullptr, UIManager::kComponentLayer, true);
    ASSERT_NE(screenOf<HighSunShineComponent>(kBanner), nullptr);
    screenshot("events_sunshine_begin_640x960.png");
}

}  // namespace
}  // namespace sunshinetest
