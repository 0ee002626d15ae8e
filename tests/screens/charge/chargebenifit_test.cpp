// The recharge benefit screen "ui_chargebenifht": the next level's pictures
// ("itemicon/img_txt_title" and "itemicon/img_chargebenifit_vip" + the level), its reward, its
// description element "mc_txt_vipN" and reminder 323 with the amount still needed; at the top
// level the current level's and "txt_vip" as it was; a reward of five entries shows no icon;
// the show effect slides "mc_vip" in; the buttons to the recharge and VIP screens and the close.
#include <gtest/gtest.h>

#include <string>

#include "charge_rig.h"
#include "layouts/UI_chargebenifit.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/charge/chargebenifitcomponent.h"

namespace chargebenifittest {
namespace {

constexpr const char* kBenefit = "ui_chargebenifht";

class ChargeBenifitTest : public chargetest::ChargeRig {
protected:
    void TearDown() override {
        UIManager::sharedDirector()->remove(kBenefit);
        runFrames(10);
        ChargeRig::TearDown();
    }
    ChargeBenifitComponent* benefit() { return screenOf<ChargeBenifitComponent>(kBenefit); }
    UI_chargebenifit* layout() { return benefit()->getLayout(); }
    int shownDescriptions(int* which) {
        int shown = 0;
        for (int level = 1; level <= 10; ++level) {
            engine::Node* text = layout()->getMc_txt_vip()->getChildContainerByName(
                "mc_txt_vip" + std::to_string(level));
            if (text && text->isVisible()) {
                ++shown;
                *which = level;
            }
        }
        return shown;
    }
};

TEST_F(ChargeBenifitTest, TheNextLevelIsShownWithItsRewardAndWhatIsMissing) {
    struct Case {
        uint64_t yuan;
        int level;        // the level shown
        const char* vip;  // "" where the text stays
        int description;  // the one element shown, 0 for none
        int icons;
    } cases[] = {
        {0, 1, "R323 10 1", 1, 0},            // VIP 0 of 16 rows: level 1 (no reward in its row)
        {10, 3, "R323 900 3", 3, 2},          // level 3's two rewards
        {300, 5, "R323 2000 5", 5, 0},        // level 5's five entries: no icon
        {500, 6, "R323 5000 6", 6, 2},        // level 6's two rewards
        {20000, 11, "R323 100000 11", 0, 2},  // no element above 10
        {100000, 15, "R323 500000 15", 0, 4},
    };
    for (int height : {960, 1136}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.yuan << " yuan at 640x" << height);
            UIManager::sharedDirector()->remove(kBenefit);
            runFrames(10);
            useHeight(height);
            setCharged(c.yuan);
            showScreen(kBenefit, 0);
            ASSERT_NE(benefit(), nullptr);
            EXPECT_EQ(benefit()->getShownLevel(), c.level);
            EXPECT_EQ(textAt("ui_chargebenifht/txt_vip"), c.vip);
            int which = 0;
            EXPECT_EQ(shownDescriptions(&which), c.description ? 1 : 0);
            EXPECT_EQ(which, c.description);
            int icons = 0;
            for (engine::Node* item : {static_cast<engine::Node*>(layout()->getMc_item0()),
                                       static_cast<engine::Node*>(layout()->getMc_item1()),
                                       static_cast<engine::Node*>(layout()->getMc_item2()),
                                       static_cast<engine::Node*>(layout()->getMc_item3())})
                if (item->isVisible()) ++icons;
            EXPECT_EQ(icons, c.icons);
            if (c.yuan == 10) {  // level 3: 2_2001_3:2_2002_6
                EXPECT_EQ(layout()->getMc_item1()->getUIUInt32Data(), 2002u);
                EXPECT_EQ(textAt("ui_chargebenifht/mc_item0/txt_num"), "3");
                EXPECT_EQ(textAt("ui_chargebenifht/mc_item1/txt_num"), "6");
            }
            if (c.yuan == 500) {
                EXPECT_EQ(layout()->getMc_item0()->getUIUInt32Data(), 2001u);
                EXPECT_EQ(textAt("ui_chargebenifht/mc_item1/txt_num"), "12");
                screenshot("charge_benefit_640x" + std::to_string(height) + ".png");
            }
        }
    }
}

TEST_F(ChargeBenifitTest, AtTheTopLevelTheCurrentLevelIsShownAndTheTextStays) {
    setCharged(10);
    showScreen(kBenefit, 0);
    ASSERT_EQ(textAt("ui_chargebenifht/txt_vip"), "R323 900 3");
    UIManager::sharedDirector()->hide(kBenefit);
    runSeconds(1);
    setCharged(150000);  // VIP 15, the top row
    showScreen(kBenefit, 0);
    EXPECT_EQ(benefit()->getShownLevel(), 15);
    EXPECT_EQ(textAt("ui_chargebenifht/txt_vip"), "R323 900 3");
    EXPECT_TRUE(layout()->getMc_item3()->isVisible());
    EXPECT_EQ(layout()->getMc_item0()->getUIIntData(), 1);
    EXPECT_EQ(layout()->getMc_item0()->getUIUInt32Data(), 1101u);
}

TEST_F(ChargeBenifitTest, TheButtonsLeadToTheRechargeAndVipScreens) {
    journalRow("ui_charge", "charge");
    journalRow("ui_vip", "vip");
    struct Case {
        const char* button;
        const char* screen;  // null: only hides
    } cases[] = {{"ui_chargebenifht/mc_ok/btn_ok", "ui_charge"},
                 {"ui_chargebenifht/mc_vip/btn_vip", "ui_vip"},
                 {"ui_chargebenifht/mc_close/btn_close", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        showScreen(kBenefit, 0);
        ASSERT_TRUE(tap(c.button));
        runSeconds(1);
        EXPECT_FALSE(UIManager::sharedDirector()->isShow(kBenefit));
        if (c.screen) {
            EXPECT_TRUE(UIManager::sharedDirector()->isShow(c.screen));
            EXPECT_EQ(UIManager::sharedDirector()->getCurrentComponentName(), c.screen);
            UIManager::sharedDirector()->hide(c.screen);
            runSeconds(1);
        }
    }
}

}  // namespace
}  // namespace chargebenifittest
