// The star information prompt "ui_starinfo": the player's gold against 300 (the gold and the
// bar, what is left, the button's text of reminder 562 from 300 on) and its accept button,
// which closes the prompt and the gift list and leads to the summon screen (block int 0) from
// 300 gold on, otherwise to the recharge screen without a block. The two screens it opens
// are borrowed journal rows.
#include <gtest/gtest.h>

#include <string>

#include "gifts_rig.h"
#include "layouts/UI_starinfo.h"
#include "nak2000/widgets/nak_image.h"
#include "screens/gifts/starinfocomponent.h"

namespace starinfotest {
namespace {

// Both the registered screen name and the first segment of the widget paths given to textAt and
// tap.
constexpr const char* kInfo = "ui_starinfo";

class StarInfoTest : public giftstest::GiftsRig {
protected:
    void SetUp() override {
        GiftsRig::SetUp();
        journalRow("ui_charge", "charge");
        journalRow("ui_summon", "summon");
        journalRow("ui_stargift", "gift");
    }
    // Writes straight into the player's data and tells no screen about it, so both tests set the
    // gold before they show the prompt.
    static void setGold(uint32_t gold) {
        MainCharacter::getInstance()->getPlayerBaseInfo().gold = gold;
    }
    StarInfoComponent* info() { return screenOf<StarInfoComponent>(kInfo); }
    // Follows the getters down to the innermost bar without a null check, so info() has to be
    // checked first, as the test does with its ASSERT_NE.
    float barScale() {
        return info()
            ->getLayout()
            ->getMc_starinfo()
            ->getMc_loadingbar()
            ->getMc_bar()
            ->getMc_bar_defaultName_0()
            ->getScaleX();
    }
    static std::string text(const std::string& path) {
        return textAt(std::string(kInfo) + "/mc_starinfo/" + path);
    }
};

TEST_F(StarInfoTest, TheGoldIsMeasuredAgainstThreeHundred) {
    struct Case {
        uint32_t gold;
        const char* count;
        const char* left;
        const char* button;  // the layout's own text below 300
        // The bar is clamped at both ends of the table: 150 / 300 gives 0.5, while 500 / 300 gives
        // 1 and not 1.67. What is left stops at 0 in the same way, where 300 - 500 would fall
        // below it.
        float bar;
    } cases[] = {
        {0, "0 / 300", "300", "txt_button", 0},
        {150, "150 / 300", "150", "txt_button", 0.5f},
        {299, "299 / 300", "1", "txt_button", 299.0f / 300},
        {300, "300 / 300", "0", "R562:", 1},
        {500, "500 / 300", "0", "R562:", 1},
    };
    for (int height : {960, 1136}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.gold << " gold at 640x" << height);
            // Every case starts from a removed prompt, so the texts read belong to a showing made
            // with this gold and this height and not to the previous case.
            UIManager::sharedDirector()->remove(kInfo);
            runFrames(10);
            useHeight(height);
            setGold(c.gold);
            showScreen(kInfo, 9);
            ASSERT_NE(info(), nullptr);
            EXPECT_EQ(text("mc_loadingbar/txt_crystalnum"), c.count);
            EXPECT_EQ(text("txt_left"), c.left);
            EXPECT_EQ(text("mc_accept/txt_button"), c.button);
            EXPECT_FLOAT_EQ(barScale(), c.bar);
        }
        // Taken after the inner loop, so the picture shows the last case, 500 gold.
        screenshot("gifts_starinfo_640x" + std::to_string(height) + ".png");
    }
}

TEST_F(StarInfoTest, AcceptLeadsToTheSummonScreenFromThreeHundredGoldOn) {
    struct Case {
        uint32_t gold;
        const char* shown;
    } cases[] = {{300, "summon"}, {1000, "summon"}, {299, "charge"}, {0, "charge"}};
    UIManager* screens = UIManager::sharedDirector();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gold << " gold");
        // The screen opened by the previous case would otherwise still be up: the summon screen of
        // the 1000 gold case would fail the check of the 299 gold case.
        for (const char* name : {"ui_charge", "ui_summon"}) screens->hide(name);
        setGold(c.gold);
        showScreen("ui_stargift", 0);
        showScreen(kInfo, 9);
        journal.clear();
        ASSERT_TRUE(tap(std::string(kInfo) + "/mc_starinfo/mc_accept"));
        runSeconds(1);
        EXPECT_FALSE(screens->isShow(kInfo));
        EXPECT_FALSE(screens->isShow("ui_stargift"));
        const bool summon = std::string(c.shown) == "summon";
        EXPECT_EQ(screens->isShow("ui_summon"), summon);
        EXPECT_EQ(screens->isShow("ui_charge"), !summon);
        UICompoment* next = screens->getUICompomentPtrByName(summon ? "ui_summon" : "ui_charge");
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->getZOrder(), 0);
        if (summon) {
            // The two outcomes differ in the block itself: the summon screen gets one holding 0,
            // the recharge screen gets none, so a null block and a block with 0 are not
            // interchangeable here.
            ASSERT_NE(next->getComponentParam(), nullptr);
            EXPECT_EQ(next->getComponentParam()->getIntParam(), 0);
        } else {
            EXPECT_EQ(next->getComponentParam(), nullptr);
        }
    }
}

}  // namespace
}  // namespace starinfotest
