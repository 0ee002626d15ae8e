// The quality upgrade "ui_upgrade" and its result "ui_newitem_upgrade" on the fixture world's
// upgrade rows (tests/world/world.d/hero/starup.json): Adept 6301 -> 6302 asks for one Acolyte 6311
// (kind 1) and five Stone 1 6321 (kind 2) for 700; Warder 6303 -> 6304 asks for nothing (its
// six pieces 6331 to 6336 show instead) for 800; Sage 6305 -> 6306 asks for five kinds of
// stone, one more than the request carries; the world's Talon 5001 (9990 -> 9991, one potion
// 2002 of the three the bag holds, 900) goes through the world's gateway, which answers 10110
// with 5001. Counts follow the screen's rule (have "/" need, red when short); reminders read
// "R" + N.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ccbext/animateactionmanager.h"
#include "handler/replyscreenhooks.h"
#include "hero/hero_rig.h"
#include "layouts/UI_newitem_upgrate.h"
#include "layouts/UI_upgrate.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "screens/hero/heroupgradecomponent.h"
#include "screens/hero/heroupgradeeffectcomponent.h"
#include "ui/scrollmessage.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace heroupgradetest {
namespace {

constexpr const char* kUpgrade = "ui_upgrade";
constexpr const char* kResult = "ui_newitem_upgrade";
constexpr uint64_t kHero = 100;

class HeroUpgradeTest : public herotest::HeroWorldRig {
protected:
    void SetUp() override {
        HeroWorldRig::SetUp();
        if (!AnimateActionManager::getInstance()->isReady()) {
            ASSERT_TRUE(AnimateActionManager::getInstance()->init());
        }
        takeWorld();
        logInToWorld();
        MainCharacter* player = MainCharacter::getInstance();
        ASSERT_TRUE(runUntil([player] {
            return player->bagcards().size() >= 13 && player->prop_bag().size() >= 3;
        }));
        runFrames(30);
        hideMainMenu();
        for (const char* name : {"ui_hero", "ui_select", "ui_needalter"}) journalRow(name, name);
    }
    void TearDown() override {
        UIManager::sharedDirector()->remove(kUpgrade);
        UIManager::sharedDirector()->remove(kResult);
        runFrames(10);
        HeroWorldRig::TearDown();
    }

    // A bag of its own: hero 100 of `baseId` wearing `pieces` of its six, the Acolytes of
    // the given levels (ids 201...) and `stones` of each stone kind given.
    static void fillBag(uint32_t baseId, int pieces, const std::vector<uint32_t>& acolytes,
                        const std::vector<std::pair<uint32_t, uint32_t>>& stones) {
        MainCharacter* player = MainCharacter::getInstance();
        player->bagcards().clear();
        player->prop_bag().clear();
        msg::heroinfo hero;
        hero.set_qwthisid(kHero);
        hero.set_dwbaseid(baseId);
        hero.set_level(20);
        for (int k = 0; k < pieces; ++k) {
            msg::Equip* piece = hero.add_equip();
            piece->set_baseid(static_cast<uint32_t>(6331 + k));
            piece->set_thisid(static_cast<uint64_t>(300 + k));
            piece->set_level(static_cast<uint32_t>(k + 1));
        }
        player->add_card(hero);
        uint64_t id = 201;
        for (uint32_t level : acolytes) {
            msg::heroinfo card;
            card.set_qwthisid(id++);
            card.set_dwbaseid(6311);
            card.set_level(level);
            player->add_card(card);
        }
        uint64_t propId = 401;
        for (const auto& [item, count] : stones) {
            msg::iteminfo prop;
            prop.set_qwthisid(propId++);
            prop.set_dwbaseid(item);
            prop.set_num(count);
            player->add_prop(prop);
        }
    }

    void open(uint64_t hero = kHero) {
        auto* block = new UIComponentPara;
        block->setUInt64Param(hero);
        showScreen(kUpgrade, 0, block, UIManager::kComponentLayer, true);
    }
    HeroUpgradeComponent* upgrade() { return screenOf<HeroUpgradeComponent>(kUpgrade); }

    static std::string slot(int i, const std::string& rest) {
        return std::string(kUpgrade) + "/mc_material/mc_eathero_" + std::to_string(i) + "/" + rest;
    }
    std::string count(int i) {
        engine::Node* white = widget(slot(i, "txt_num"));
        engine::Node* red = widget(slot(i, "txt_num_red"));
        if (white && white->isVisible() && !textAt(slot(i, "txt_num")).empty())
            return "white:" + textAt(slot(i, "txt_num"));
        if (red && red->isVisible() && !textAt(slot(i, "txt_num_red")).empty())
            return "red:" + textAt(slot(i, "txt_num_red"));
        return "none";
    }
    engine::Color3B goldColour() { return upgrade()->getLayout()->getTxt_gold()->getColor(); }
    std::vector<std::string> tapOk() {
        ScrollMessageManager::sharedDirector()->getToastNode()->removeAllChildren();
        EXPECT_TRUE(tap(std::string(kUpgrade) + "/mc_ok"));
        runFrames(5);
        std::vector<std::string> texts;
        for (engine::Node* node :
             ScrollMessageManager::sharedDirector()->getToastNode()->getChildren())
            if (auto* toast = dynamic_cast<ScrollMessage*>(node)) texts.push_back(toast->getText());
        return texts;
    }
    size_t upgradeRequests() {
        return world->peers().recordsStartingWith("RECV gateway 10110 ").size();
    }
    void pump(int frames = 120) {
        for (int frame = 0; frame < frames; ++frame) {
            runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

TEST_F(HeroUpgradeTest, TheLowestLevelCardPaysAndAShortStoneAnswers72) {
    fillBag(6301, 6, {20, 5}, {{6321, 3}});
    open();
    EXPECT_EQ(count(0), "white:1/1");
    EXPECT_EQ(count(1), "red:3/5");
    // The level-5 Acolyte (202) pays; no stone pays five.
    EXPECT_EQ(upgrade()->getUsedCards(), (std::vector<uint64_t>{kHero, 202, 0}));
    EXPECT_EQ(textAt(std::string(kUpgrade) + "/txt_gold"), "700");
    EXPECT_EQ(textAt(std::string(kUpgrade) + "/txt_upgrateskill"), "Sees the next blow coming");
    EXPECT_EQ(tapOk(), std::vector<std::string>{"R72:"});
    pump(30);
    EXPECT_EQ(upgradeRequests(), 0u);
    screenshot("hero_upgrade_640x960.png");
}

TEST_F(HeroUpgradeTest, NoMaterialsShowTheSixPiecesAndFivePiecesAnswer72) {
    fillBag(6303, 6, {}, {});
    MainCharacter::getInstance()->getBaseInfo().money = 100;
    open();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(count(i), "white:1/1") << i;
    // All six worn: OK goes on to the money test (800 against 100).
    EXPECT_TRUE(tapOk().empty());
    EXPECT_TRUE(upgrade()->isMoneyPromptOpen());
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_needalter"));
    UIManager::sharedDirector()->hide("ui_needalter");
    UIManager::sharedDirector()->hide(kUpgrade);
    runFrames(5);

    // Five entries with every material paid.
    fillBag(6301, 5, {5}, {{6321, 5}});
    open();
    EXPECT_EQ(count(0), "white:1/1");
    EXPECT_EQ(count(1), "white:5/5");
    EXPECT_EQ(tapOk(), std::vector<std::string>{"R72:"});
}

TEST_F(HeroUpgradeTest, AMoneyGainAfterThePromptTurnsTheCostWhite) {
    fillBag(6303, 6, {}, {});
    PlayerBaseInfo& money = MainCharacter::getInstance()->getBaseInfo();
    money.money = 100;
    open();
    EXPECT_EQ(goldColour(), engine::Color3B(255, 0, 0));
    // Before the prompt a money change redraws nothing.
    money.money = 5000;
    ReplyScreenHooks::get().refreshHeroUpgradeMoney();
    EXPECT_EQ(goldColour(), engine::Color3B(255, 0, 0));
    money.money = 100;
    tapOk();
    ASSERT_TRUE(upgrade()->isMoneyPromptOpen());
    money.money = 5000;
    ReplyScreenHooks::get().refreshHeroUpgradeMoney();
    EXPECT_EQ(goldColour(), engine::Color3B(255, 255, 255));
}

TEST_F(HeroUpgradeTest, ARecipeBeyondTheRequestsFourMaterialsIsNeverSent) {
    fillBag(6305, 6, {}, {{6321, 1}, {6322, 1}, {6323, 1}, {6324, 1}, {6325, 1}});
    open();
    EXPECT_EQ(upgrade()->getUsedCards().size(), 6u);
    EXPECT_TRUE(upgrade()->canUpgradeHero());
    EXPECT_EQ(tapOk(), std::vector<std::string>{"R72:"});
    pump(30);
    EXPECT_EQ(upgradeRequests(), 0u);
}

// The world's Talon through the gateway: the request, the confirmation that shows the result
// over the screen and the new form, the three phases, and 1.0 s later the empty slots.
TEST_F(HeroUpgradeTest, TheConfirmationShowsTheResultThroughItsThreePhases) {
    // The world's bags again (the other cases replace them).
    open(5001);
    EXPECT_EQ(count(0), "white:3/1");
    EXPECT_TRUE(tapOk().empty());
    UIManager* screens = UIManager::sharedDirector();
    ASSERT_TRUE(runUntil(
        [this, screens] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return screens->isShow(kResult);
        },
        2000));
    EXPECT_EQ(upgradeRequests(), 1u);
    auto* result = screenOf<HeroUpgradeEffectComponent>(kResult);
    ASSERT_NE(result, nullptr);
    UI_newitem_upgrate* layout = result->getLayout();
    // Phase 1: the hero and the skill hidden, no touch taken.
    EXPECT_NE(layout->getChildByTag(HeroUpgradeEffectComponent::kFirstTag), nullptr);
    EXPECT_FALSE(layout->getMc_hero()->isVisible());
    EXPECT_FALSE(result->isTouchEnabled());
    tap(std::string(kResult) + "/mc_touch");
    runFrames(2);
    EXPECT_TRUE(screens->isShow(kResult));
    EXPECT_EQ(upgrade()->getHeroId(), 0u);
    // Phases 2 and 3 after phase 1's half second, touches 0.1 s later.
    runSeconds(0.6f);
    EXPECT_EQ(layout->getChildByTag(HeroUpgradeEffectComponent::kFirstTag), nullptr);
    EXPECT_NE(layout->getChildByTag(HeroUpgradeEffectComponent::kSecondTag), nullptr);
    EXPECT_NE(layout->getChildByTag(HeroUpgradeEffectComponent::kThirdTag), nullptr);
    EXPECT_TRUE(layout->getMc_hero()->isVisible());
    EXPECT_EQ(textAt(std::string(kResult) + "/mc_info/txt_info_0/txt_name"),
              "Burns with a new flame");
    runSeconds(0.2f);
    EXPECT_TRUE(result->isTouchEnabled());
    screenshot("hero_upgrade_result_640x960.png");
    // 1.0 s after the confirmation the upgrade screen is empty.
    runSeconds(0.5f);
    EXPECT_EQ(textAt(std::string(kUpgrade) + "/txt_gold"), "");
    EXPECT_EQ(count(0), "none");
    ASSERT_TRUE(tap(std::string(kResult) + "/mc_touch"));
    runSeconds(1);
    EXPECT_FALSE(screens->isShow(kResult));
    EXPECT_EQ(layout->getChildByTag(HeroUpgradeEffectComponent::kSecondTag), nullptr);
    EXPECT_EQ(layout->getChildByTag(HeroUpgradeEffectComponent::kThirdTag), nullptr);
}

TEST_F(HeroUpgradeTest, TheScreenAtBothHeights) {
    fillBag(6303, 6, {}, {});
    open();
    screenshot("hero_upgrade_pieces_640x960.png");
    UIManager::sharedDirector()->remove(kUpgrade);
    runFrames(5);
    useHeight(1136);
    open();
    EXPECT_EQ(count(5), "white:1/1");
    screenshot("hero_upgrade_pieces_640x1136.png");
}

}  // namespace
}  // namespace heroupgradetest
