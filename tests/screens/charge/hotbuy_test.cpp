// The timed discount offer "ui_hot_buy" on the world's offers 17100 (kind 100, 12 yuan, 20
// before, 6 "折", contents 17501: five entries) and 17101 (kind 101, 45 yuan, 90 before, 5
// "折", contents 17502: a hero, an entry of four pieces, an item): the offer list, the buy
// button by the notice's active flag, the prices ("元"), texts and up to four icons, paging
// round both ends, the time left (reminder 622 with the count-down; nothing past the end, an
// offer of kind 100 switched off at the first second after it, one of kind 101 kept), the
// timer reaching the screen through OthersManager, the pay view, the tips and the hiding,
// which removes "ui_newuser_reward". Without an offer in the table nothing is filled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "charge_rig.h"
#include "config/table_manager.h"
#include "layouts/UI_hot.h"
#include "manager/features/othersmanager.h"
#include "nak2000/widgets/nak_button.h"
#include "net/cmdtypes.h"
#include "net/gametime.h"
#include "screens/charge/hotbuycomponent.h"
#include "ui/uicomponentpara.h"

namespace hotbuytest {
namespace {

constexpr const char* kHot = "ui_hot_buy";

// The notice as the gateway sends it (187 bytes): the active flags at 15 + i, the seconds
// left of the first four offers at 91 + 8 i. The manager counts them from the moment it reads
// the notice, in 64 bits: a count of 2^64 - k seconds ends k seconds before that moment.
void notify(const std::vector<uint8_t>& active, const std::vector<uint64_t>& left) {
    std::vector<uint8_t> bytes(OthersManager::kHotBuySize, 0);
    bytes[0] = 10225 & 0xff;
    bytes[1] = 10225 >> 8;
    bytes[6] = 1;
    for (size_t i = 0; i < active.size(); ++i) bytes[15 + i] = active[i];
    for (size_t i = 0; i < left.size(); ++i) std::memcpy(&bytes[91 + 8 * i], &left[i], 8);
    ASSERT_TRUE(OthersManager::getInstance()->setHotBuyInfo(
        reinterpret_cast<const Cmd::stNotifyHotBuyInfo*>(bytes.data()), unsigned(bytes.size())));
}

// The count-down texts "R622 HH:MM:SS" (all the hours) of `left` seconds less each whole
// second that may have passed on the server clock between the notice (t0) and the reading
// (t1): the clock is the device's, which runs on while the test does.
std::vector<std::string> timeTexts(uint64_t left, uint32_t t0, uint32_t t1) {
    std::vector<std::string> texts;
    for (uint64_t passed = 0; passed <= uint64_t(t1 - t0) && passed <= left; ++passed) {
        const uint64_t s = left - passed;
        char text[64];
        std::snprintf(text, sizeof text, "R622 %02llu:%02llu:%02llu",
                      static_cast<unsigned long long>(s / 3600),
                      static_cast<unsigned long long>(s / 60 % 60),
                      static_cast<unsigned long long>(s % 60));
        texts.push_back(text);
    }
    return texts;
}

uint32_t serverNow() {
    return GameTime::getInstance()->getTimestamp();
}

class HotbuyTest : public chargetest::ChargeRig {
protected:
    void SetUp() override {
        ChargeRig::SetUp();
        notify({}, {});
    }
    void TearDown() override {
        UIManager::sharedDirector()->remove(kHot);
        runFrames(10);
        notify({}, {});
        ChargeRig::TearDown();
    }
    HotbuyComponent* hot() { return screenOf<HotbuyComponent>(kHot); }
    nak2000::NAK_Button* buy() { return hot()->getLayout()->getMc_shopsell_buy()->getBtn_buy(); }
    std::vector<bool> iconsShown() {
        UI_hot_mc_item_3* icons = hot()->getLayout()->getMc_item_3();
        return {icons->getMc_item1()->isVisible(), icons->getMc_item2()->isVisible(),
                icons->getMc_item3()->isVisible(), icons->getMc_item4()->isVisible()};
    }
    static std::string text(const std::string& path) { return textAt("ui_hot_buy/" + path); }
};

TEST_F(HotbuyTest, TheOffersAreTheRowsAboveKind99AndTheirButtonsFollowTheNotice) {
    showScreen(kHot, 0);
    ASSERT_NE(hot(), nullptr);
    EXPECT_EQ(hot()->getOfferCount(), 2);
    EXPECT_EQ(hot()->offerId(), 17100);
    EXPECT_FALSE(buy()->isEnabled());
    EXPECT_FALSE(buy()->isTouchable());
    EXPECT_FALSE(hot()->getLayout()->getTxt_timeleft()->isVisible());
    notify({1, 0}, {});
    hot()->update();
    EXPECT_TRUE(buy()->isEnabled());
    EXPECT_TRUE(buy()->isTouchable());
    ASSERT_TRUE(tap("ui_hot_buy/mc_right"));
    EXPECT_EQ(hot()->offerId(), 17101);
    EXPECT_FALSE(buy()->isEnabled());
}

TEST_F(HotbuyTest, AnOfferShowsItsPricesItsDiscountAndUpToFourContents) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        UIManager::sharedDirector()->remove(kHot);
        runFrames(10);
        useHeight(height);
        const uint32_t t0 = serverNow();
        notify({1, 1}, {86400, 3600});
        showScreen(kHot, 0);
        EXPECT_EQ(text("txt_price_now"), "12元");
        EXPECT_EQ(text("mc_shopsell_buy/txt_money"), "20元");
        EXPECT_EQ(text("txt_explain"), "Hot offer A");
        EXPECT_EQ(text("txt_title_per"), "6折");
        // Five entries: the first four.
        EXPECT_EQ(iconsShown(), (std::vector<bool>{true, true, true, true}));
        EXPECT_EQ(text("mc_item_3/mc_item1/txt_num"), "1");
        EXPECT_EQ(text("mc_item_3/mc_item2/txt_num"), "2");
        EXPECT_EQ(text("mc_item_3/mc_item3/txt_num"), "1");
        EXPECT_EQ(text("mc_item_3/mc_item4/txt_num"), "3");
        UI_hot_mc_item_3* icons = hot()->getLayout()->getMc_item_3();
        EXPECT_EQ(icons->getMc_item3()->getUIIntData(), 1);
        EXPECT_EQ(icons->getMc_item3()->getUIUInt32Data(), 1101u);
        EXPECT_EQ(icons->getMc_item4()->getUIIntData(), 2);
        EXPECT_EQ(icons->getMc_item4()->getUIUInt32Data(), 2003u);
        OthersManager::getInstance()->showHotBuyTimer();
        const std::vector<std::string> day = timeTexts(86400, t0, serverNow());
        EXPECT_EQ(day.front(), "R622 24:00:00");
        EXPECT_NE(std::find(day.begin(), day.end(), text("txt_timeleft")), day.end())
            << text("txt_timeleft");
        screenshot("hotbuy_640x" + std::to_string(height) + ".png");
        // The second: an entry of four pieces leaves its slot hidden.
        ASSERT_TRUE(tap("ui_hot_buy/mc_right"));
        EXPECT_EQ(text("txt_price_now"), "45元");
        EXPECT_EQ(text("mc_shopsell_buy/txt_money"), "90元");
        EXPECT_EQ(text("txt_title_per"), "5折");
        EXPECT_EQ(iconsShown(), (std::vector<bool>{true, false, true, false}));
        EXPECT_EQ(text("mc_item_3/mc_item1/txt_num"), "2");
    }
}

TEST_F(HotbuyTest, PagingGoesRoundBothEnds) {
    showScreen(kHot, 0);
    ASSERT_TRUE(tap("ui_hot_buy/btn_left"));
    EXPECT_EQ(hot()->getCurrentOffer(), 1);
    ASSERT_TRUE(tap("ui_hot_buy/btn_left"));
    EXPECT_EQ(hot()->getCurrentOffer(), 0);
    ASSERT_TRUE(tap("ui_hot_buy/mc_right"));
    ASSERT_TRUE(tap("ui_hot_buy/mc_right"));
    EXPECT_EQ(hot()->getCurrentOffer(), 0);
    // The offer stays when the screen is hidden and shown again.
    ASSERT_TRUE(tap("ui_hot_buy/mc_right"));
    ASSERT_TRUE(tap("ui_hot_buy/mc_close/btn_close"));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kHot));
    showScreen(kHot, 0);
    EXPECT_EQ(hot()->getCurrentOffer(), 1);
    EXPECT_EQ(text("txt_price_now"), "45元");
}

TEST_F(HotbuyTest, TheTimeLeftEndsAndAnOfferOfKind100IsSwitchedOff) {
    const uint64_t oneSecondBefore = std::numeric_limits<uint64_t>::max();
    // The texts of the rule for the two counts with time to spare.
    EXPECT_EQ(timeTexts(100, 0, 0), (std::vector<std::string>{"R622 00:01:40"}));
    EXPECT_EQ(timeTexts(90061, 0, 0), (std::vector<std::string>{"R622 25:01:01"}));
    struct Case {
        const char* what;
        uint64_t left;
        bool shown;
        uint64_t shownLeft;   // the time left shown at once; 0: none
        bool activeAfter[2];  // kind 100's offer, then kind 101's
    } cases[] = {
        {"100 seconds left", 100, true, 100, {true, true}},
        {"a day and more", 90061, true, 90061, {true, true}},
        {"no end", 0, false, 0, {false, true}},
        {"the first second after the end", oneSecondBefore, false, 0, {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t t0 = serverNow();
        notify({1, 1}, {c.left, c.left});
        UIManager::sharedDirector()->remove(kHot);
        runFrames(10);
        showScreen(kHot, 0);
        ASSERT_TRUE(buy()->isEnabled());
        OthersManager::getInstance()->showHotBuyTimer();
        EXPECT_EQ(hot()->getLayout()->getTxt_timeleft()->isVisible(), c.shown);
        if (c.shownLeft == 0) {
            EXPECT_EQ(text("txt_timeleft"), "");
        } else {
            const std::vector<std::string> texts = timeTexts(c.shownLeft, t0, serverNow());
            EXPECT_NE(std::find(texts.begin(), texts.end(), text("txt_timeleft")), texts.end())
                << text("txt_timeleft");
        }
        EXPECT_EQ(OthersManager::getInstance()->isHotBuyActive(0), c.activeAfter[0]);
        EXPECT_EQ(buy()->isEnabled(), c.activeAfter[0]);
        // Kind 101 keeps its button as the notice says.
        ASSERT_TRUE(tap("ui_hot_buy/mc_right"));
        OthersManager::getInstance()->showHotBuyTimer();
        EXPECT_EQ(OthersManager::getInstance()->isHotBuyActive(1), c.activeAfter[1]);
        EXPECT_EQ(buy()->isEnabled(), c.activeAfter[1]);
    }
}

TEST_F(HotbuyTest, BuyingOpensThePayViewOfTheOffer) {
    notify({1, 1}, {3600, 3600});
    showScreen(kHot, 0);
    ASSERT_TRUE(tap("ui_hot_buy/mc_shopsell_buy/btn_buy"));
    // The product name is column 3 followed by "钻", as for every pack not of kind 2.
    EXPECT_EQ(takePayViews(),
              (std::vector<std::vector<std::string>>{{"1200", "17501钻", order("kesra.hot12")}}));
    ASSERT_TRUE(tap("ui_hot_buy/mc_right"));
    ASSERT_TRUE(tap("ui_hot_buy/mc_shopsell_buy/btn_buy"));
    EXPECT_EQ(takePayViews(),
              (std::vector<std::vector<std::string>>{{"4500", "17502钻", order("kesra.hot45")}}));
}

TEST_F(HotbuyTest, AnIconShowsItsTipsAndHidingRemovesTheNewUserRewards) {
    journalRow("ui_itemtips", "tips");
    journalRow("ui_newuser_reward", "newuser");
    showScreen(kHot, 0);
    hot()->onTouchEndCompoment(hot()->getLayout()->getMc_item_3()->getMc_item3(), nullptr, nullptr);
    runSeconds(1);
    ASSERT_TRUE(UIManager::sharedDirector()->isShow("ui_itemtips"));
    const UIComponentPara* block =
        UIManager::sharedDirector()->getUICompomentPtrByName("ui_itemtips")->getComponentParam();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getIntParam(), 1);
    EXPECT_EQ(block->getUInt64Param(), 1101u);
    UIManager::sharedDirector()->hide("ui_itemtips");
    showScreen("ui_newuser_reward", 0);
    journal.clear();
    UIManager::sharedDirector()->hide(kHot);
    runSeconds(1);
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName("ui_newuser_reward"), nullptr);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "newuser.deleted"), journal.end());
}

// Without an offer in the table: offer id 0 finds no row, nothing is filled and paging does
// nothing.
class HotbuyWithoutOffers : public screenstest::ScreenRig {
protected:
    void SetUp() override {
        ScreenRig::SetUp();
        delete Table_Manager::getInstance();
        tables_.reset(new Table_Manager);
        tables_->parseTXTData("charge.txt", "h\nh\nh\n9001\t1\t6\t60\t0\t0\t0\ticon\tp60\n");
    }
    void TearDown() override {
        UIManager::sharedDirector()->remove(kHot);
        runFrames(10);
        ScreenRig::TearDown();
        tables_.reset();
    }
    std::unique_ptr<Table_Manager> tables_;
};

TEST_F(HotbuyWithoutOffers, NothingIsFilledAndPagingDoesNothing) {
    showScreen(kHot, 0);
    auto* hot =
        dynamic_cast<HotbuyComponent*>(UIManager::sharedDirector()->getUICompomentPtrByName(kHot));
    ASSERT_NE(hot, nullptr);
    EXPECT_EQ(hot->getOfferCount(), 0);
    EXPECT_EQ(hot->offerId(), 0);
    EXPECT_EQ(textAt("ui_hot_buy/txt_price_now"), "txt_price_now");
    EXPECT_EQ(textAt("ui_hot_buy/txt_explain"), "txt_explain");
    ASSERT_TRUE(tap("ui_hot_buy/mc_right"));
    ASSERT_TRUE(tap("ui_hot_buy/btn_left"));
    EXPECT_EQ(hot->getCurrentOffer(), 0);
    hot->showHotBuyTimer();
    EXPECT_FALSE(hot->getLayout()->getTxt_timeleft()->isVisible());
}

}  // namespace
}  // namespace hotbuytest
