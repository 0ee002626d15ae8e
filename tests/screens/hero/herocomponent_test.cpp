// The hero screen's frame on the fixture world: the strip, the portrait pager and its
// swipes, the selection at each showing, the info panel (name by quality, stars and suns,
// union skills in orange when active, reminder 253 for empty slots) and the cells' touches.
// Expected texts follow the world's rows and the reminder markers ("R253:", "R157:").
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/notificationcenter.h"
#include "hero/hero_screen_rig.h"
#include "layouts/UI_hero.h"

namespace herotest {
namespace {

class HeroScreen : public HeroRig {
protected:
    void SetUp() override {
        HeroRig::SetUp();
        enterWorld();
    }

    // "sun", "star" or "-" for each of the five slots of the info panel's bar.
    std::vector<std::string> stars() {
        std::vector<std::string> faces;
        for (int i = 0; i < 5; ++i) {
            const std::string slot =
                std::string(kHero) + "/mc_starbar/mc_star_" + std::to_string(i);
            faces.push_back(shown(slot + "/mc_onesun")    ? "sun"
                            : shown(slot + "/mc_onestar") ? "star"
                                                          : "-");
        }
        return faces;
    }
    // Each union-skill label as "text white" or "text orange".
    std::vector<std::string> unionSkills() {
        std::vector<std::string> labels;
        for (int i = 0; i < 4; ++i) {
            auto* label = dynamic_cast<nak2000::NAK_Label*>(
                widget(std::string(kHero) + "/hero_unionskill_container/mc_unionskill_" +
                       std::to_string(i) + "/txt_unionskill"));
            if (!label) {
                labels.push_back("missing");
                continue;
            }
            const engine::Color3B c = label->getColor();
            const char* colour = c.r == 255 && c.g == 255 && c.b == 255 ? "white"
                                 : c.r == 255 && c.g == 120 && c.b == 0 ? "orange"
                                                                        : "other";
            labels.push_back(label->getString() + " " + colour);
        }
        return labels;
    }
    // The names of the six quality labels, in order.
    std::vector<std::string> names() {
        std::vector<std::string> texts;
        for (const char* label : {"txt_heroname", "txt_heroname2", "txt_heroname3", "txt_heroname4",
                                  "txt_heroname5", "txt_heroname6"}) {
            texts.push_back(textAt(std::string(kHero) + "/mc_heroinfo/" + label));
        }
        return texts;
    }
};

TEST_F(HeroScreen, AnEmptyLineUpShowsItsOpenPositionsEmpty) {
    setLineUp({});
    showHero();
    // Level 12 opens five positions: five empty pictures, five add cells, one locked cell
    // whose text is the level that opens six positions (30) and reminder 157.
    SwipePager& pager = hero()->getPager();
    ASSERT_EQ(pager.getPageCount(), 5);
    for (int p = 0; p < 5; ++p) {
        auto* picture =
            dynamic_cast<nak2000::NAK_UILoader*>(pager.getContainer()->getChildByTag(p));
        ASSERT_TRUE(picture) << p;
        EXPECT_EQ(picture->getCurrentPath(), "itemicon/30000.webp") << p;
        EXPECT_EQ(picture->getUIUInt64Data(), 0u);
        EXPECT_EQ(loaded(cell(p, "loader_icon")), "itemicon/40000.webp") << p;
        EXPECT_TRUE(shown(cell(p, "mc_none"))) << p;
        EXPECT_FALSE(shown(cell(p, "mc_lock"))) << p;
        EXPECT_FALSE(shown(cell(p, "txt_lock_level"))) << p;
    }
    EXPECT_TRUE(shown(cell(5, "mc_lock")));
    EXPECT_EQ(textAt(cell(5, "txt_lock_level")), "30R157:");
    EXPECT_EQ(loaded(cell(5, "loader_icon")), "");
    EXPECT_EQ(hero()->getSelectedPosition(), 0);
    EXPECT_TRUE(shown(cell(0, "mc_select")));
    EXPECT_FALSE(shown(std::string(kHero) + "/mc_heroinfo"));
    EXPECT_EQ(unionSkills(), (std::vector<std::string>{"R253: white", "R253: white", "R253: white",
                                                       "R253: white"}));
    EXPECT_EQ(stars(), (std::vector<std::string>(5, "-")));
    EXPECT_EQ(MainCharacter::getInstance()->get_select_hero_thisid(), 0u);
    screenshot("hero_empty_960.png");
}

TEST_F(HeroScreen, AShowingSelectsTheFirstEmptyPositionUnlessAskedToKeep) {
    setLineUp({5001, 5002, 5003});
    showHero();
    EXPECT_EQ(hero()->getSelectedPosition(), 3);
    EXPECT_EQ(MainCharacter::getInstance()->get_select_hero_thisid(), 0u);
    ASSERT_TRUE(tapCell(1));
    EXPECT_EQ(hero()->getSelectedPosition(), 1);
    EXPECT_EQ(hero()->getPageIndex(), 1);
    EXPECT_EQ(MainCharacter::getInstance()->get_select_hero_thisid(), 5002u);
    UIManager::sharedDirector()->hide(kHero);
    runSeconds(1);
    showHero(keepBlock());
    EXPECT_EQ(hero()->getSelectedPosition(), 1);
    UIManager::sharedDirector()->hide(kHero);
    runSeconds(1);
    showHero();
    EXPECT_EQ(hero()->getSelectedPosition(), 3);
    // A full line-up keeps the selection.
    setLineUp({5001, 5002, 5003, 5004, 5005});
    UIManager::sharedDirector()->hide(kHero);
    runSeconds(1);
    showHero();
    EXPECT_EQ(hero()->getSelectedPosition(), 3);
}

TEST_F(HeroScreen, SwipesSnapBackTurnAPageAndStopAtTheLast) {
    showHero();
    ASSERT_EQ(hero()->getPager().getPageCount(), 5);
    EXPECT_EQ(hero()->getPageIndex(), 0);
    const float width = pageWidth();
    ASSERT_GT(width, 0);
    swipe(-40);
    EXPECT_EQ(hero()->getPageIndex(), 0);
    EXPECT_FLOAT_EQ(pagerX(), 0);
    swipe(-60);
    EXPECT_EQ(hero()->getPageIndex(), 1);
    EXPECT_EQ(hero()->getSelectedPosition(), 1);
    EXPECT_FLOAT_EQ(pagerX(), -width);
    EXPECT_EQ(MainCharacter::getInstance()->get_select_hero_thisid(), 5002u);
    swipe(60);
    EXPECT_EQ(hero()->getPageIndex(), 0);
    for (int i = 0; i < 6; ++i) swipe(-60);
    EXPECT_EQ(hero()->getPageIndex(), 4);
    EXPECT_FLOAT_EQ(pagerX(), -4 * width);
    EXPECT_EQ(MainCharacter::getInstance()->get_select_hero_thisid(), 5005u);
    // The strip follows: from the fourth cell on it shows cells 3 to 5.
    EXPECT_FLOAT_EQ(hero()->getStrip()->getContentOffset().x, -420);
}

TEST_F(HeroScreen, TheInfoPanelShowsStarsSunsAndUnionSkills) {
    showHero();
    // Talon: quality 3, 7 stars, union skills 701 (union 50 in the line-up: Frost), 702
    // (union 77: nobody), 703 (its own union 60), 704 (union 99: nobody).
    EXPECT_TRUE(shown(std::string(kHero) + "/mc_heroinfo"));
    EXPECT_EQ(names(), (std::vector<std::string>{"", "", "Talon", "", "", ""}));
    EXPECT_EQ(stars(), (std::vector<std::string>{"sun", "sun", "star", "star", "star"}));
    EXPECT_EQ(unionSkills(), (std::vector<std::string>{"Frost Pact orange", "Tide Call white",
                                                       "Own Blood orange", "Far Kin white"}));
    EXPECT_EQ(loaded(std::string(kHero) + "/loader_herosoul"), "itemicon/img_soul_2.webp");
    EXPECT_FALSE(shown(std::string(kHero) + "/mc_heroinfo/loader_career"));
    EXPECT_FALSE(shown(std::string(kHero) + "/zhuansheng"));
    screenshot("hero_talon_960.png");
    // Brine: no star, two union skills.
    ASSERT_TRUE(tapCell(2));
    EXPECT_EQ(names(), (std::vector<std::string>{"", "", "", "Brine", "", ""}));
    EXPECT_EQ(stars(), (std::vector<std::string>(5, "-")));
    EXPECT_EQ(unionSkills(), (std::vector<std::string>{"Frost Pact orange", "Tide Call white",
                                                       "R253: white", "R253: white"}));
    EXPECT_EQ(loaded(std::string(kHero) + "/loader_herosoul"), "");
    // Ember: ten stars are five suns; quality 6 shows the reborn mark.
    ASSERT_TRUE(tapCell(1));
    EXPECT_EQ(stars(), (std::vector<std::string>(5, "sun")));
    EXPECT_EQ(names(), (std::vector<std::string>{"", "", "", "", "", "Ember"}));
    EXPECT_TRUE(shown(std::string(kHero) + "/zhuansheng"));
}

TEST_F(HeroScreen, TheSelectedCellOpensHeroSelectAndALockedCellDoesNothing) {
    showHero();
    ASSERT_EQ(hero()->getSelectedPosition(), 0);
    ASSERT_TRUE(tapCell(5));
    EXPECT_EQ(hero()->getSelectedPosition(), 0);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow("ui_select"));
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kHero));
    ASSERT_TRUE(tapCell(0));
    UIComponentPara* block = shownWith("ui_select");
    ASSERT_TRUE(block);
    EXPECT_EQ(block->getIntParam(), 1);
    EXPECT_EQ(block->getUInt64Param(), 5001u);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kHero));
}

TEST_F(HeroScreen, ATapOnThePortraitOpensTheDetailAndTheListButtonTheCompendium) {
    showHero();
    // The detail area lies on the portrait, as in the game's layout.
    UI_hero* layout = hero()->getLayout();
    layout->getMc_touchhero()->setPosition(layout->getLoader_hero()->getPosition());
    swipe(0);
    runSeconds(0.5f);
    UIComponentPara* block = shownWith("ui_hero_detail");
    ASSERT_TRUE(block);
    EXPECT_EQ(block->getIntParam(), 1);
    EXPECT_EQ(block->getUInt64Param(), 5001u);
    ASSERT_TRUE(tap(std::string(kHero) + "/btn_herolist"));
    runSeconds(0.5f);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_heroList"));
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kHero));
}

TEST_F(HeroScreen, DrawsAt1136) {
    UIManager::sharedDirector()->remove(kHero);
    runFrames(10);
    useHeight(1136);
    showHero();
    EXPECT_EQ(names(), (std::vector<std::string>{"", "", "Talon", "", "", ""}));
    EXPECT_EQ(textAt(cell(5, "txt_lock_level")), "30R157:");
    screenshot("hero_talon_1136.png");
    setLineUp({});
    hero()->update();
    screenshot("hero_empty_1136.png");
}

TEST_F(HeroScreen, TheUpdateNoticeRefreshesTheScreen) {
    showHero();
    ASSERT_EQ(MainCharacter::getInstance()->get_select_hero_thisid(), 5001u);
    setLineUp({5003, 5002});
    engine::NotificationCenter::getInstance()->postNotification(HeroComponent::kUpdateNotice);
    EXPECT_EQ(MainCharacter::getInstance()->get_select_hero_thisid(), 5003u);
    EXPECT_EQ(names(), (std::vector<std::string>{"", "", "", "Brine", "", ""}));
}

}  // namespace
}  // namespace herotest
