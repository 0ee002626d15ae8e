// The storm purchase on the fixture world: before the storm state has a price of its own the
// button and the price label keep what the layout gives them (a touch asks the configured
// price 100, globalset "fengbao"), the server's price after; state 1 disabling "btn_buy" and
// the price still shown; gold exactly the price asking in the confirm box (mode 42) and one
// gold less opening the lack-of-money prompt; cancelling sending nothing; OK sending the
// purchase, which the world's gateway answers with the bought state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/labelbmfont.h"
#include "hero/growth_rig.h"
#include "layouts/UI_hero_storm.h"
#include "manager/features/othersmanager.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "screens/hero/buytempestcomponent.h"

namespace stormscreentest {
namespace {

constexpr const char* kScreen = "ui_hero_storm";

// The hex of the carrier's message type name, as it stands in the request's bytes.
std::string hexOf(const std::string& text) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : text) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

class StormTest : public growthtest::GrowthRig {
protected:
    void open() { showScreen(kScreen, 0, nullptr, UIManager::kComponentLayer, false); }
    BuyTempestComponent* screen() { return screenOf<BuyTempestComponent>(kScreen); }
    std::string price() {
        nak2000::NAK_ImageLabel* label = screen()->getLayout()->getTxt_go();
        return label && label->getLabel() ? label->getLabel()->getString() : "(none)";
    }
    nak2000::NAK_Button* buy() { return screen()->getLayout()->getBtn_buy(); }
    void setState(uint32_t state, uint32_t price) {
        FengBaoState& storm = OthersManager::getInstance()->getFengBaoState();
        storm.state = state;
        storm.id = 1;
        storm.price = price;
        // As the storm-state reply's handler refreshes it.
        UIManager::sharedDirector()->updateComponent(kScreen);
    }
    // The purchases the gateway read: carriers whose zero-padded type name is
    // "massive.ReqBuyFengBao" (the main scene's state requests name "...State").
    size_t purchases() {
        size_t n = 0;
        for (const std::string& hex : received(10001))
            if (hex.find(hexOf("massive.ReqBuyFengBao") + "00") != std::string::npos) ++n;
        return n;
    }
    bool choiceShown() { return UIManager::sharedDirector()->isShow("ui_choisebox"); }
};

TEST_F(StormTest, NothingIsShownUntilTheServerSendsAPrice) {
    // What the layout itself gives the label: a layout built afresh.
    UI_hero_storm* fresh = UI_hero_storm::create();
    ASSERT_NE(fresh, nullptr);
    fresh->retain();
    nak2000::NAK_ImageLabel* own = fresh->getTxt_go();
    const std::string layoutText = own && own->getLabel() ? own->getLabel()->getString() : "(none)";
    const auto layoutAlignment = own ? own->getAlignment() : nak2000::NAK_ImageLabel::kRight;
    fresh->release();
    ASSERT_NE(layoutText, "100");

    open();
    EXPECT_EQ(price(), layoutText);
    EXPECT_EQ(screen()->getLayout()->getTxt_go()->getAlignment(), layoutAlignment);
    buy()->setEnabled(false);
    setState(0, 0);
    EXPECT_FALSE(buy()->isEnabled());  // before a server price the layout's state stays
    EXPECT_EQ(price(), layoutText);
    // A touch before then asks the configured price.
    EXPECT_EQ(BuyTempestComponent::price(), 100u);
    setState(0, 120);
    EXPECT_EQ(price(), "120");
    EXPECT_EQ(screen()->getLayout()->getTxt_go()->getAlignment(), nak2000::NAK_ImageLabel::kRight);
    EXPECT_TRUE(buy()->isEnabled());
    EXPECT_EQ(BuyTempestComponent::price(), 120u);
    setState(1, 120);
    EXPECT_FALSE(buy()->isEnabled());
    EXPECT_EQ(price(), "120");
    screenshot("hero_storm_" + std::to_string(height()) + ".png");
}

TEST_F(StormTest, GoldExactlyThePriceAsksAndOneLessOpensThePrompt) {
    setState(0, 120);
    open();
    MainCharacter* player = MainCharacter::getInstance();
    player->getBaseInfo().gold = 119;
    ASSERT_TRUE(tap("ui_hero_storm/btn_buy"));
    runFrames(2);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_needalter"));
    EXPECT_FALSE(choiceShown());
    EXPECT_EQ(screen()->getPendingPrice(), 0u);
    UIManager::sharedDirector()->hide("ui_needalter");
    runSeconds(0.5f);

    player->getBaseInfo().gold = 120;
    ASSERT_TRUE(tap("ui_hero_storm/btn_buy"));
    runFrames(2);
    ASSERT_TRUE(choiceShown());
    UICompoment* box = UIManager::sharedDirector()->getUICompomentPtrByName("ui_choisebox");
    ASSERT_NE(box->getComponentParam(), nullptr);
    EXPECT_EQ(box->getComponentParam()->getIntParam(), BuyTempestComponent::kConfirmMode);
    EXPECT_EQ(box->getComponentParam()->getUInt32Param(), 120u);
    EXPECT_EQ(screen()->getPendingPrice(), 120u);
    // Cancelling sends nothing.
    ASSERT_TRUE(tap("ui_choisebox/mc_cancel"));
    runSeconds(0.5f);
    EXPECT_FALSE(choiceShown());
    EXPECT_EQ(purchases(), 0u);
}

TEST_F(StormTest, OkBuysAndTheBoughtStateDisablesTheButton) {
    open();
    ASSERT_TRUE(tap("ui_hero_storm/btn_buy"));
    runFrames(2);
    ASSERT_TRUE(choiceShown());
    ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    // The world's gateway answers the purchase with the state 1, price 100.
    ASSERT_TRUE(pumpUntil([] {
        return OthersManager::getInstance()->getFengBaoState().state == 1;
    })) << world->peers().recordText();
    EXPECT_EQ(purchases(), 1u);
    EXPECT_FALSE(buy()->isEnabled());
    EXPECT_EQ(price(), "100");
    // Hidden, the screen forgets the price it asked about.
    runSeconds(0.5f);
    ASSERT_FALSE(choiceShown());
    ASSERT_TRUE(tap("ui_hero_storm/btn_close"));
    runSeconds(0.5f);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kScreen));
    EXPECT_EQ(screen()->getPendingPrice(), 0u);
}

TEST_F(StormTest, ScreenshotAtTheOtherHeight) {
    useHeight(1136);
    open();
    screenshot("hero_storm_1136.png");
}

}  // namespace
}  // namespace stormscreentest
