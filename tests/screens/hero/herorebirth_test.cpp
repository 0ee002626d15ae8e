// The rebirth screen on the fixture world's growth part (growth_rig.h): card 6111 (Sable,
// level 25) reborn from level 20 for three rebirth stones 6190 (the bag holds exactly three)
// and 300 gold (the player has 500), with the description "Born again\nStronger" written with
// a backslash and an n in its row. The request's bytes as the gateway read them against
// growth_costs.py, the gateway's rebirth notice and its effect, a hero one level short
// refreshing only its cell, and the refusals.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ccbext/animatenode.h"
#include "engine/animation/animationmanager.h"
#include "engine/text/labelbmfont.h"
#include "hero/growth_rig.h"
#include "layouts/UI_rebirth.h"
#include "nak2000/python_table.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "screens/hero/herorebirthcomponent.h"

namespace rebirthscreentest {
namespace {

using growthtest::kSable;
using growthtest::rgb;
using growthtest::text;

constexpr const char* kScreen = "ui_rebirth";

class RebirthTest : public growthtest::GrowthRig {
protected:
    void SetUp() override {
        GrowthRig::SetUp();
        MainCharacter::getInstance()->set_select_hero_thisid(kSable);
    }
    void open() {
        showScreen(kScreen, 0, nullptr, UIManager::kComponentLayer, false);
        clearToasts();
    }
    HeroRebirthComponent* screen() { return screenOf<HeroRebirthComponent>(kScreen); }
    UI_rebirth_mc_ui_develop* area() { return screen()->getLayout()->getMc_ui_develop(); }
    UI_rebirth_mc_material* material() { return area()->getMc_material(); }
    nak2000::NAK_Label* gold() { return material()->getMc_money()->getTxt_gold(); }
    std::vector<std::string> press(const std::string& path) {
        clearToasts();
        EXPECT_TRUE(tap(std::string(kScreen) + "/" + path)) << path;
        runFrames(2);
        return toasts();
    }
    int effects() {
        int count = 0;
        for (engine::Node* child : material()->getChildren()) {
            auto* node = dynamic_cast<AnimateNode*>(child);
            if (node && node->getAniManager() &&
                node->getAniManager()->hasTimelineNamed("chenggong"))
                ++count;
        }
        return count;
    }
};

TEST_F(RebirthTest, ShowsTheHeroItsMaterialPriceAndDescription) {
    open();
    EXPECT_TRUE(screen()->canRebirth());
    EXPECT_EQ(text(area()->getMc_mainhero()->getTxt_name()), "Sable");
    EXPECT_EQ(text(area()->getMc_mainhero()->getTxt_level()), "25");
    EXPECT_TRUE(material()->isVisible());
    // Owned equal to needed is enough: the white label.
    UI_rebirth_mc_eathero_0* slot = material()->getMc_eathero_0();
    EXPECT_EQ(text(slot->getTxt_num()), "3/3");
    EXPECT_EQ(text(slot->getTxt_num_red()), "");
    EXPECT_TRUE(screen()->isEnoughMaterial());
    EXPECT_EQ(text(gold()), "300");
    EXPECT_EQ(rgb(gold()), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(screen()->getPrice(), 300);
    // One backslash-n pair: two lines.
    EXPECT_EQ(text(area()->getMc_info()->getTxt_rebirth_desc()), "Born again\nStronger");
    screenshot("hero_rebirth_" + std::to_string(height()) + ".png");
}

TEST_F(RebirthTest, OkSendsTheRequestAndTheNoticePlaysTheEffect) {
    std::map<std::string, std::string> expected;
    for (const auto& row : naktest::pythonTableIn("screens/hero", "growth_costs.py"))
        if (row.size() == 3) expected[row[0] + " " + row[1]] = row[2];
    ASSERT_TRUE(expected.count("request rebirth")) << "growth_costs.py did not run";
    open();
    EXPECT_TRUE(press("mc_ui_develop/mc_goldok").empty());
    // The world's gateway answers with the rebirth notice for the hero, which the property
    // handler hands to the screen.
    ASSERT_TRUE(pumpUntil([this] { return effects() > 0; })) << world->peers().recordText();
    EXPECT_TRUE(sentOnce(10215, expected.at("request rebirth")));
    EXPECT_EQ(effects(), 1);
    EXPECT_EQ(MainCharacter::getInstance()->get_select_hero_thisid(), kSable);
}

TEST_F(RebirthTest, AHeroOneLevelShortRefreshesOnlyItsCell) {
    open();
    MainCharacter* player = MainCharacter::getInstance();
    player->get_card(kSable).set_level(19);
    player->getBaseInfo().gold = 10;
    player->prop_bag()[6190].info.set_num(1);
    area()->getMc_info()->getTxt_rebirth_desc()->setString("before");
    screen()->update();
    EXPECT_FALSE(screen()->canRebirth());
    EXPECT_EQ(text(area()->getMc_mainhero()->getTxt_level()), "19");
    // The material, the price and the description keep what they showed.
    EXPECT_EQ(text(material()->getMc_eathero_0()->getTxt_num()), "3/3");
    EXPECT_EQ(text(gold()), "300");
    EXPECT_EQ(rgb(gold()), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(text(area()->getMc_info()->getTxt_rebirth_desc()), "before");
}

TEST_F(RebirthTest, TooLittleGoldOrMaterialAnswersReminder72) {
    MainCharacter* player = MainCharacter::getInstance();
    player->getBaseInfo().gold = 299;
    open();
    EXPECT_EQ(rgb(gold()), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(press("mc_ui_develop/mc_goldok"), (std::vector<std::string>{"R72:"}));
    player->getBaseInfo().gold = 300;
    player->prop_bag()[6190].info.set_num(2);
    screen()->update();
    EXPECT_EQ(rgb(gold()), (std::vector<int>{255, 255, 255}));
    UI_rebirth_mc_eathero_0* slot = material()->getMc_eathero_0();
    EXPECT_EQ(text(slot->getTxt_num_red()), "2/3");
    EXPECT_EQ(text(slot->getTxt_num()), "");
    EXPECT_EQ(press("mc_ui_develop/mc_goldok"), (std::vector<std::string>{"R72:"}));
    runSeconds(0.5f);
    EXPECT_TRUE(received(10215).empty());
}

TEST_F(RebirthTest, WithoutAnOwnedHeroTheScreenKeepsWhatItShowed) {
    open();
    MainCharacter::getInstance()->set_select_hero_thisid(999999);
    area()->getMc_mainhero()->getTxt_name()->setString("kept");
    screen()->update();
    EXPECT_EQ(text(area()->getMc_mainhero()->getTxt_name()), "kept");
    EXPECT_TRUE(press("mc_ui_develop/mc_goldok") == std::vector<std::string>{"R72:"});
}

TEST_F(RebirthTest, BackReturnsToTheHeroScreen) {
    journalRow("ui_hero", "hero");
    open();
    EXPECT_TRUE(press("btn_back").empty());
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kScreen));
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_hero"));
}

TEST_F(RebirthTest, ScreenshotAtTheOtherHeight) {
    useHeight(1136);
    open();
    screenshot("hero_rebirth_1136.png");
}

}  // namespace
}  // namespace rebirthscreentest
