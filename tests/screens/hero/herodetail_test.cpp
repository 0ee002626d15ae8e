// The hero detail on the fixture world's hero 4001 "Warden" (card 400101 of the world's bag,
// level 7): the skill list's height and rows (own skill columns 1001, 0, 5, 0, 0, 0; upgrade
// skills with a 60- and a 61-byte description; union skills with a 61-byte and a short one),
// the texts, the growth buttons of a special experience hero (base id 9998: reminder 635),
// the soul-up gate of the player's level, the level-up's card option block, and the way to
// the compendium.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "hero/hero_rig.h"
#include "layouts/UI_herodetail.h"
#include "layouts/UI_skill_infocell.h"
#include "layouts/UI_skill_titlecell.h"
#include "manager/player/maincharacter.h"
#include "nak2000/layout/nak_uiobject.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "net/cmdhandler.h"
#include "screens/common/cardselectcomponentpara.h"
#include "screens/hero/herodetailcomponent.h"
#include "support/world.h"
#include "ui/scrollmessage.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

namespace herodetailtest {

// The world's card of hero 4001 (tests/world/world.json, its bag push).
constexpr uint64_t kWarden = 400101;
constexpr const char* kDetail = "ui_hero_detail";

// The list's height as the screen's rule gives it for the world's rows: two counted own
// skills (1001 and 5), two upgrade skills of which one (4102, 61 bytes) is long, two union
// skills of which one (4201, 61 bytes) is long.
constexpr int kListHeight =
    52 + 58 * 2 + 20 + 58 * 2 + 37 * 1 + 42 + 10 + 58 * 2 + 37 * 1 + 20 + 20;

class HeroDetailTest : public herotest::HeroWorldRig {
protected:
    void SetUp() override {
        HeroWorldRig::SetUp();
        takeWorld();
        logInToWorld();
        ASSERT_TRUE(runUntil([] { return MainCharacter::getInstance()->get_cardData(kWarden); }))
            << world->peers().recordText();
        // The login's requests that the world leaves unanswered keep the connecting overlay
        // over the screens, where it would take the taps: they are forgotten and the overlay
        // hidden.
        CmdHandler::getInstance()->setCmdCount(0);
        UIManager::sharedDirector()->hide("ui_loading");
        hideMainMenu();
        runSeconds(0.5f);
    }

    void showDetail(uint64_t heroId, int mode = HeroDetailComponent::kHeroMode) {
        auto* block = new UIComponentPara;
        block->setIntParam(mode);
        block->setUInt64Param(heroId);
        showScreen(kDetail, 10, block);
    }
    HeroDetailComponent* detail() { return screenOf<HeroDetailComponent>(kDetail); }

    std::vector<engine::Node*> skillRows() {
        nak2000::NAK_UIContainer* container = detail()->getSkillContainer();
        return container ? container->getChildren() : std::vector<engine::Node*>();
    }

    static std::vector<std::string> toasts() {
        std::vector<std::string> texts;
        for (engine::Node* node :
             ScrollMessageManager::sharedDirector()->getToastNode()->getChildren())
            if (auto* toast = dynamic_cast<ScrollMessage*>(node)) texts.push_back(toast->getText());
        return texts;
    }
    // Taps the widget of the detail and answers the toasts that followed.
    std::vector<std::string> press(const std::string& widgetName) {
        ScrollMessageManager::sharedDirector()->getToastNode()->removeAllChildren();
        journal.clear();
        EXPECT_TRUE(tap(std::string(kDetail) + "/" + widgetName)) << widgetName;
        runSeconds(1);
        return toasts();
    }
};

// The sections' rows in order: title, own skill 5 (1001 is never shown), title, the upgrade
// skills, title, the union skills; each at its place below the previous one.
TEST_F(HeroDetailTest, SkillListStacksTheThreeSectionsInAListOfTheComputedHeight) {
    showDetail(kWarden);
    HeroDetailComponent* screen = detail();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getCellContainerHeight(), kListHeight);
    nak2000::NAK_ScrollView* view = screen->getSkillView();
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(screen->getSkillContainer()->getContentSize().height, kListHeight);
    EXPECT_FLOAT_EQ(view->getContentSize().height, kListHeight);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->getViewSize().height - kListHeight);

    const std::vector<engine::Node*> rows = skillRows();
    ASSERT_EQ(rows.size(), 8u);
    auto* ownTitle = dynamic_cast<UI_skill_titlecell*>(rows[0]);
    auto* bash = dynamic_cast<UI_skill_infocell*>(rows[1]);
    auto* upgradeTitle = dynamic_cast<UI_skill_titlecell*>(rows[2]);
    auto* edge1 = dynamic_cast<UI_skill_infocell*>(rows[3]);
    auto* edge2 = dynamic_cast<UI_skill_infocell*>(rows[4]);
    auto* unionTitle = dynamic_cast<UI_skill_titlecell*>(rows[5]);
    auto* oath = dynamic_cast<UI_skill_infocell*>(rows[6]);
    auto* bond = dynamic_cast<UI_skill_infocell*>(rows[7]);
    ASSERT_TRUE(ownTitle && bash && upgradeTitle && edge1 && edge2 && unionTitle && oath && bond);

    // The titles show their own section's image only.
    EXPECT_TRUE(ownTitle->getMc_skilltitle1()->isVisible());
    EXPECT_FALSE(ownTitle->getMc_skilltitle2()->isVisible());
    EXPECT_FALSE(ownTitle->getMc_skilltitle3()->isVisible());
    EXPECT_TRUE(upgradeTitle->getMc_skilltitle3()->isVisible());
    EXPECT_FALSE(upgradeTitle->getMc_skilltitle1()->isVisible());
    EXPECT_TRUE(unionTitle->getMc_skilltitle2()->isVisible());
    EXPECT_FALSE(unionTitle->getMc_skilltitle3()->isVisible());

    // Places: 20 points below the top, the title (at x 13), 2 points back up, then the rows.
    const float title = ownTitle->getContentSize().height;
    const float info = bash->getContentSize().height;
    float cursor = kListHeight - 20 - title;
    EXPECT_FLOAT_EQ(ownTitle->getPositionX(), 13);
    EXPECT_FLOAT_EQ(ownTitle->getPositionY(), cursor);
    cursor += 2 - info;
    EXPECT_FLOAT_EQ(bash->getPositionX(), 0);
    EXPECT_FLOAT_EQ(bash->getPositionY(), cursor);
    // The own section ends 20 points lower; the upgrade title follows at once.
    cursor -= 20 + title;
    EXPECT_FLOAT_EQ(upgradeTitle->getPositionY(), cursor);
    cursor += 2 - info;
    EXPECT_FLOAT_EQ(edge1->getPositionY(), cursor);
    cursor -= info;
    EXPECT_FLOAT_EQ(edge2->getPositionY(), cursor);
    cursor -= 20 + title;
    EXPECT_FLOAT_EQ(unionTitle->getPositionY(), cursor);
    cursor += 2 - info;
    EXPECT_FLOAT_EQ(oath->getPositionY(), cursor);
    cursor -= info;
    EXPECT_FLOAT_EQ(bond->getPositionY(), cursor);

    // Skill 5 is column 23's, index 0 (column 22 is 0), so it keeps its back.
    EXPECT_EQ(bash->getMc_skill_name()->getTxt_name()->getString(), "Shield Bash");
    EXPECT_EQ(bash->getTxt_skill_detail()->getString(), "Stuns the first foe");
    EXPECT_TRUE(bash->getMc_skill_back()->isVisible());

    // 60 bytes keep the normal back; 61 bytes enlarge it (anchor (0, 0.25), 1.5 high).
    struct Back {
        const char* about;
        UI_skill_infocell* row;
        const char* name;
        size_t descriptionBytes;
        bool enlarged;
        bool shown;
    };
    const Back backs[] = {
        {"4101: odd id, 60 bytes", edge1, "Edge I", 60, false, true},
        {"4102: even id, 61 bytes", edge2, "Edge II", 61, true, false},
        {"union index 0, 61 bytes", oath, "Oath", 61, true, true},
        {"union index 1, short", bond, "Bond", 15, false, false},
    };
    for (const Back& c : backs) {
        SCOPED_TRACE(c.about);
        EXPECT_EQ(c.row->getMc_skill_name()->getTxt_name()->getString(), c.name);
        EXPECT_EQ(c.row->getTxt_skill_detail()->getString().size(), c.descriptionBytes);
        engine::Node* back = c.row->getMc_skill_back();
        EXPECT_FLOAT_EQ(back->getScaleY(), c.enlarged ? 1.5f : 1.0f);
        EXPECT_FLOAT_EQ(back->getAnchorPoint().y, c.enlarged ? 0.25f : 0.0f);
        EXPECT_EQ(back->isVisible(), c.shown);
    }

    // The reached upgrade skill is 4101 (its row names hero 4001): it is lit, 4102 is not.
    const engine::Color3B lit(255, 120, 0);
    const engine::Color3B edge1Colour = edge1->getMc_skill_name()->getTxt_name()->getColor();
    const engine::Color3B edge2Colour = edge2->getMc_skill_name()->getTxt_name()->getColor();
    EXPECT_TRUE(edge1Colour.r == lit.r && edge1Colour.g == lit.g && edge1Colour.b == lit.b);
    EXPECT_FALSE(edge2Colour.r == lit.r && edge2Colour.g == lit.g && edge2Colour.b == lit.b);
}

TEST_F(HeroDetailTest, ShowsTheHerosTextsAndHidesTheOverlay) {
    showDetail(kWarden);
    EXPECT_EQ(textAt("ui_hero_detail/txt_hero_name"), "Warden Lv7");
    EXPECT_EQ(textAt("ui_hero_detail/txt_deteil"), "Guards the gate");
    UI_herodetail* layout = detail()->getLayout();
    EXPECT_FALSE(layout->getMc_touch()->isVisible());
    EXPECT_FALSE(layout->getMc_touch()->isTouchable());
    EXPECT_FALSE(layout->getMc_equip_hero()->isVisible());
    EXPECT_TRUE(layout->getBtn_upgrate()->isVisible());
    for (int height : {960, 1136}) {
        useHeight(height);
        UIManager::sharedDirector()->remove(kDetail);
        showDetail(kWarden);
        screenshot("hero_detail_640x" + std::to_string(height) + ".png");
    }
}

// A hero the player does not own leaves the texts and empties the skill list.
TEST_F(HeroDetailTest, AHeroNotOwnedEmptiesOnlyTheSkillList) {
    showDetail(kWarden);
    ASSERT_FALSE(skillRows().empty());
    showDetail(12345);
    EXPECT_TRUE(skillRows().empty());
    EXPECT_EQ(textAt("ui_hero_detail/txt_hero_name"), "Warden Lv7");
}

// Base id 9998 is a special experience hero: its growth buttons only show reminder 635.
TEST_F(HeroDetailTest, SpecialExperienceHerosGrowthButtonsShowReminder635) {
    msg::heroinfo special;
    special.set_qwthisid(999801);
    special.set_dwbaseid(9998);
    special.set_level(3);
    MainCharacter::getInstance()->add_card(special);
    MainCharacter::getInstance()->getPlayerBaseInfo().level = 30;
    journalRow("ui_equip_option", "option");
    journalRow("ui_upgrade", "upgrade");
    journalRow("ui_soulup", "soulup");
    showDetail(999801);
    for (const char* button : {"btn_levelup", "btn_upgrate", "btn_soulup"}) {
        SCOPED_TRACE(button);
        if (!UIManager::sharedDirector()->isShow(kDetail)) showDetail(999801);
        EXPECT_EQ(press(button), std::vector<std::string>{"R635:"});
        EXPECT_TRUE(UIManager::sharedDirector()->isShow(kDetail));
        EXPECT_TRUE(journal.empty());
    }
}

// The soul-up opens from player level 20 on; up to level 19 it is reminder 55.
TEST_F(HeroDetailTest, SoulupNeedsPlayerLevel20) {
    journalRow("ui_soulup", "soulup");
    struct Case {
        uint32_t level;
        std::vector<std::string> toasts;
        bool opens;
    };
    for (const Case& c :
         {Case{12, {"R55:"}, false}, Case{19, {"R55:"}, false}, Case{20, {}, true}}) {
        SCOPED_TRACE(c.level);
        MainCharacter::getInstance()->getPlayerBaseInfo().level = c.level;
        showDetail(kWarden);
        EXPECT_EQ(press("btn_soulup"), c.toasts);
        EXPECT_EQ(UIManager::sharedDirector()->isShow(kDetail), !c.opens);
        EXPECT_EQ(UIManager::sharedDirector()->isShow("ui_soulup"), c.opens);
        if (c.opens) {
            UIComponentPara* block = screenOf<UICompoment>("ui_soulup")->getComponentParam();
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(block->getUInt32Param(), 1u);
            EXPECT_EQ(block->getUInt64Param(), kWarden);
        }
    }
}

// The level-up asks the card option screen for hero cards to feed the hero (mode 4); a hero
// at the player's level is reminder 41 and nothing opens.
TEST_F(HeroDetailTest, LevelUpOpensTheCardOptionScreenWithTheHeroAsTarget) {
    journalRow("ui_equip_option", "option");
    journalRow("ui_bag", "bag");
    showDetail(kWarden);
    EXPECT_TRUE(press("btn_levelup").empty());
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kDetail));
    ASSERT_TRUE(UIManager::sharedDirector()->isShow("ui_equip_option"));
    auto* block = dynamic_cast<CardSelectComponentPara*>(
        screenOf<UICompoment>("ui_equip_option")->getComponentParam());
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->optionMode, 4);
    EXPECT_EQ(block->itemType, 0);
    EXPECT_EQ(block->targetCardId, kWarden);

    UIManager::sharedDirector()->hide("ui_equip_option");
    runSeconds(0.5f);
    MainCharacter::getInstance()->getPlayerBaseInfo().level = 7;
    showDetail(kWarden);
    EXPECT_EQ(press("btn_levelup"), std::vector<std::string>{"R41:"});
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kDetail));
    EXPECT_FALSE(UIManager::sharedDirector()->isShow("ui_equip_option"));
}

// The other buttons: the quality upgrade and hero select with the hero's id, close.
TEST_F(HeroDetailTest, UpgradeChangeAndCloseButtons) {
    journalRow("ui_upgrade", "upgrade");
    journalRow("ui_select", "select");
    journalRow("ui_bag", "bag");
    showDetail(kWarden);
    press("btn_upgrate");
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kDetail));
    ASSERT_TRUE(UIManager::sharedDirector()->isShow("ui_upgrade"));
    EXPECT_EQ(screenOf<UICompoment>("ui_upgrade")->getComponentParam()->getUInt64Param(), kWarden);

    showDetail(kWarden);
    press("btn_change");
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kDetail));
    ASSERT_TRUE(UIManager::sharedDirector()->isShow("ui_select"));
    UIComponentPara* select = screenOf<UICompoment>("ui_select")->getComponentParam();
    EXPECT_EQ(select->getIntParam(), 1);
    EXPECT_EQ(select->getUInt64Param(), kWarden);

    showDetail(kWarden);
    press("btn_close");
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kDetail));
}

// The compendium button asks the gateway for the record (10186) and opens the compendium at
// z-order 12, hiding the hero screen and the detail.
TEST_F(HeroDetailTest, CompendiumButtonSendsTheRecordRequestAndOpensTheCompendium) {
    journalRow("ui_hero", "hero");
    showScreen("ui_hero", 0);
    showDetail(kWarden);
    press("btn_herolist");
    EXPECT_TRUE(world->peers().waitForRecord("RECV gateway 10186")) << world->peers().recordText();
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kDetail));
    EXPECT_FALSE(UIManager::sharedDirector()->isShow("ui_hero"));
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_heroList"));
}

}  // namespace herodetailtest
