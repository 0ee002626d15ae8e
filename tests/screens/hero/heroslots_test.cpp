// The hero screen's equipment and rune slots on the fixture world: a level-45 player in rune
// mode (the locks of the third and fourth slots, reminder 61, the choice screen for the empty
// second slot with and without a free rune), an equipment entry whose level names another
// slot, and the mode kept from one showing to the next unless the main menu reset it.
#include <gtest/gtest.h>

#include <string>

#include "hero/hero_screen_rig.h"

namespace herotest {
namespace {

class HeroSlots : public HeroRig {
protected:
    void SetUp() override {
        HeroRig::SetUp();
        enterWorld();
    }
    static std::string rune(int k, const std::string& rest = "") {
        return std::string(kHero) + "/mc_fuwenbar/mc_fuwen" + std::to_string(k) +
               (rest.empty() ? "" : "/" + rest);
    }
    static std::string equip(int k, const std::string& rest = "") {
        return std::string(kHero) + "/mc_equip/mc_wepon" + std::to_string(k) +
               (rest.empty() ? "" : "/" + rest);
    }
    static nak2000::NAK_UISprite* sprite(const std::string& path) {
        return nak2000::NAK_UISprite::widgetOf(widget(path));
    }
    void closeStandIn(const std::string& name) {
        UIManager::sharedDirector()->hide(name);
        runSeconds(0.5f);
    }
};

TEST_F(HeroSlots, ALevel45PlayerInRuneMode) {
    setLevel(45);
    OthersManager::getInstance()->heroScreenState = 1;
    showHero(keepBlock());
    ASSERT_EQ(MainCharacter::getInstance()->get_select_hero_thisid(), 5001u);
    EXPECT_TRUE(hero()->isRuneMode());
    EXPECT_TRUE(shown(std::string(kHero) + "/mc_fuwenbar"));
    EXPECT_FALSE(shown(std::string(kHero) + "/mc_equip"));
    EXPECT_TRUE(shown(std::string(kHero) + "/btn_equip"));
    EXPECT_FALSE(shown(std::string(kHero) + "/btn_fuwen"));
    // Slots open at 24, 40, 50 and 60: the third and fourth are locked.
    EXPECT_FALSE(shown(rune(0, "mc_lockimg")));
    EXPECT_FALSE(shown(rune(1, "mc_lockimg")));
    EXPECT_TRUE(shown(rune(2, "mc_lockimg")));
    EXPECT_TRUE(shown(rune(3, "mc_lockimg")));
    // The first holds Talon's rune 8001 (Rune of Fire, small icon 241); the second is empty
    // and the free rune 8002 can go in.
    EXPECT_EQ(sprite(rune(0))->getUIIntData(), 0);
    EXPECT_EQ(loaded(rune(0, "loader_icon")), "itemicon/241.webp");
    EXPECT_EQ(sprite(rune(1))->getUIIntData(), -1);
    EXPECT_EQ(sprite(rune(1))->getUIUInt32Data(), 1u);
    EXPECT_TRUE(shown(rune(1, "mc_equipable")));
    EXPECT_FALSE(shown(rune(2, "mc_equipable")));
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(shown(rune(k, "mc_redpoint_equip"))) << k;
    screenshot("hero_runes_960.png");

    EXPECT_EQ(tapToasts(rune(2)), (std::vector<std::string>{"R61:"}));
    EXPECT_FALSE(UIManager::sharedDirector()->isShow("ui_fuwenEquipSelect"));
    ASSERT_TRUE(tap(rune(1)));
    runSeconds(0.5f);
    UIComponentPara* block = shownWith("ui_fuwenEquipSelect");
    ASSERT_TRUE(block);
    EXPECT_EQ(block->getIntParam(), 1);
    closeStandIn("ui_fuwenEquipSelect");

    // With the free rune worn by Ember there is none to put in: state 2, no marker, and the
    // choice screen still opens.
    MainCharacter::getInstance()->get_prop(8002).set_heroid(5002);
    hero()->update();
    EXPECT_EQ(sprite(rune(1))->getUIUInt32Data(), 2u);
    EXPECT_FALSE(shown(rune(1, "mc_equipable")));
    ASSERT_TRUE(tap(rune(1)));
    runSeconds(0.5f);
    block = shownWith("ui_fuwenEquipSelect");
    ASSERT_TRUE(block);
    EXPECT_EQ(block->getIntParam(), 1);
    closeStandIn("ui_fuwenEquipSelect");

    ASSERT_TRUE(tap(rune(0)));
    runSeconds(0.5f);
    block = shownWith("ui_fuwen");
    ASSERT_TRUE(block);
    EXPECT_EQ(block->getUInt64Param(), 5001u);
    EXPECT_EQ(block->getIntParam(), 0);
}

TEST_F(HeroSlots, AnEntryWhoseLevelNamesAnotherSlotDoesNotFillIt) {
    showHero();
    ASSERT_TRUE(tapCell(2));
    ASSERT_EQ(MainCharacter::getInstance()->get_select_hero_thisid(), 5003u);
    EXPECT_FALSE(hero()->isRuneMode());
    EXPECT_TRUE(shown(std::string(kHero) + "/mc_equip"));
    // Brine wears 2201 in slot 1, 2202 with the level of slot 3, 2203 in slot 3, 2204 in 4.
    EXPECT_EQ(sprite(equip(1))->getUIUInt32Data(), 2u);
    EXPECT_EQ(sprite(equip(1))->getUIIntData(), 2202);
    EXPECT_EQ(sprite(equip(1))->getUIUInt64Data(), 0u);
    EXPECT_EQ(loaded(equip(1, "loader_icon")), "itemicon/gray222.webp");
    EXPECT_EQ(loaded(equip(1, "loader_iconbottom")), "itemicon/img_item_2.webp");
    EXPECT_EQ(sprite(equip(2))->getUIUInt64Data(), 6023u);
    EXPECT_EQ(loaded(equip(2, "loader_icon")), "itemicon/223.webp");
    // The free Cloak 6030 can go into slot 5; nothing else is owned unworn.
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(shown(equip(k, "mc_redpoint_equip")), k == 4) << k;
        EXPECT_EQ(shown(equip(k, "mc_equipable")), k == 4) << k;
    }
    screenshot("hero_equipment_960.png");
    ASSERT_TRUE(tap(equip(1)));
    runSeconds(0.5f);
    UIComponentPara* block = shownWith("ui_equip_new");
    ASSERT_TRUE(block);
    EXPECT_EQ(block->getUInt64Param(), 5003u);
    EXPECT_EQ(block->getIntParam(), 2202);
    EXPECT_FALSE(block->getBoolParam());
    EXPECT_EQ(block->getStringParam(), "2");
    closeStandIn("ui_equip_new");
    ASSERT_TRUE(tap(equip(2)));
    runSeconds(0.5f);
    block = shownWith("ui_equip_new");
    ASSERT_TRUE(block);
    EXPECT_TRUE(block->getBoolParam());
    EXPECT_EQ(block->getStringParam(), "3");
    closeStandIn("ui_equip_new");
    // Ember's set has five pieces: no marker whatever is owned.
    ASSERT_TRUE(tapCell(1));
    for (int k = 0; k < 6; ++k) EXPECT_FALSE(shown(equip(k, "mc_equipable"))) << k;
    EXPECT_EQ(sprite(equip(5))->getUIIntData(), 0);
}

TEST_F(HeroSlots, TheModeIsKeptUnlessTheMainMenuResetsIt) {
    showHero();
    // Below the rune level (24) the switch only tells why.
    EXPECT_EQ(tapToasts(std::string(kHero) + "/btn_fuwen"), (std::vector<std::string>{"R57:"}));
    EXPECT_FALSE(hero()->isRuneMode());
    setLevel(45);
    ASSERT_TRUE(tap(std::string(kHero) + "/btn_fuwen"));
    EXPECT_TRUE(hero()->isRuneMode());
    EXPECT_TRUE(shown(std::string(kHero) + "/mc_fuwenbar"));
    UIManager::sharedDirector()->hide(kHero);
    runSeconds(1);
    EXPECT_EQ(OthersManager::getInstance()->heroScreenState, 1);
    showHero();
    EXPECT_TRUE(hero()->isRuneMode());
    ASSERT_TRUE(tap(std::string(kHero) + "/btn_equip"));
    EXPECT_FALSE(hero()->isRuneMode());
    ASSERT_TRUE(tap(std::string(kHero) + "/btn_fuwen"));
    UIManager::sharedDirector()->hide(kHero);
    runSeconds(1);
    // What the main menu does before it opens the screen.
    OthersManager::getInstance()->heroScreenState = 0;
    showHero();
    EXPECT_FALSE(hero()->isRuneMode());
    EXPECT_TRUE(shown(std::string(kHero) + "/mc_equip"));
}

}  // namespace
}  // namespace herotest
