// The hero screen's red points, entry locks, growth entries and effects on the fixture world:
// the upgrade point of a hero wearing five pieces and of one wearing six (materials owned),
// levels 6 and 7, the storm entry by its state and price (0 leaves it hidden), the storm
// entry without its gravity point, one upgrade guide effect over many refreshes, the locks
// and their reminders, the growth entries' blocks, the observers gone with the screen and
// the reply's refreshHeroTips.
#include <gtest/gtest.h>

#include <string>

#include "ccbext/effectnodes.h"
#include "engine/scene/notificationcenter.h"
#include "handler/replyscreenhooks.h"
#include "hero/hero_screen_rig.h"
#include "nak2000/widgets/nak_button.h"
#include "screens/common/cardselectcomponentpara.h"
#include "screens/startup/installedhooks.h"

namespace herotest {
namespace {

class HeroTips : public HeroRig {
protected:
    void SetUp() override {
        HeroRig::SetUp();
        enterWorld();
    }
    static std::string at(const std::string& rest) { return std::string(kHero) + "/" + rest; }
    int childrenTagged(engine::Node* node, int tag) {
        int count = 0;
        for (engine::Node* child : node->getChildren()) count += child->getTag() == tag;
        return count;
    }
};

TEST_F(HeroTips, TheUpgradePointNeedsSixPiecesAndLevel7) {
    showHero();
    // Talon wears six pieces and the Potion of its upgrade is owned.
    EXPECT_TRUE(shown(at("mc_redpoint_upgrate")));
    EXPECT_TRUE(shown(cell(0, "mc_redpoint_hero")));
    EXPECT_FALSE(shown(at("mc_redpoint_levelup")));
    EXPECT_FALSE(shown(at("mc_redpoint_bag")));
    // Ember wears five, whatever it owns; Brine could put on the free Cloak.
    EXPECT_FALSE(shown(cell(1, "mc_redpoint_hero")));
    EXPECT_TRUE(shown(cell(2, "mc_redpoint_hero")));
    ASSERT_TRUE(tapCell(1));
    EXPECT_FALSE(shown(at("mc_redpoint_upgrate")));
    UIManager::sharedDirector()->hide(kHero);
    runSeconds(1);

    setLineUp({5001});
    setLevel(6);
    showHero(keepBlock());
    ASSERT_EQ(MainCharacter::getInstance()->get_select_hero_thisid(), 5001u);
    EXPECT_FALSE(shown(at("mc_redpoint_upgrate")));
    setLevel(7);
    hero()->update();
    EXPECT_TRUE(shown(at("mc_redpoint_upgrate")));
}

TEST_F(HeroTips, TheStormEntryFollowsTheStormState) {
    FengBaoState& storm = OthersManager::getInstance()->getFengBaoState();
    showHero();
    // Price 0: as the showing left it, hidden.
    EXPECT_FALSE(shown(at("mc_storm")));
    EXPECT_EQ(hero()->getStormEffect(), nullptr);
    storm.price = 100;
    hero()->update();
    EXPECT_TRUE(shown(at("mc_storm")));
    engine::Node* effect = hero()->getStormEffect();
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->getParent(), hero()->getLayout()->getMc_storm());
    EXPECT_EQ(effect->getZOrder(), -1);
    const size_t children = hero()->getLayout()->getMc_storm()->getChildrenCount();
    hero()->update();
    EXPECT_EQ(hero()->getStormEffect(), effect);
    EXPECT_EQ(hero()->getLayout()->getMc_storm()->getChildrenCount(), children);
    storm.state = 1;
    hero()->update();
    EXPECT_FALSE(shown(at("mc_storm")));
    EXPECT_EQ(hero()->getStormEffect(), nullptr);
    EXPECT_EQ(hero()->getLayout()->getMc_storm()->getChildrenCount(), children - 1);
    // Hiding takes the effect away.
    storm.state = 0;
    hero()->update();
    ASSERT_TRUE(hero()->getStormEffect());
    UIManager::sharedDirector()->hide(kHero);
    runSeconds(1);
    EXPECT_EQ(hero()->getStormEffect(), nullptr);
}

TEST_F(HeroTips, AStormEntryWithoutItsPointKeepsNoEffect) {
    OthersManager::getInstance()->getFengBaoState().price = 100;
    showHero();
    UI_hero_mc_storm* entry = hero()->getLayout()->getMc_storm();
    entry->removeChild(entry->getUIChildByName("mc_gravityPoint"));
    hero()->removeStormEffect();
    const size_t children = entry->getChildrenCount();
    hero()->update();
    hero()->update();
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(hero()->getStormEffect(), nullptr);
    EXPECT_EQ(entry->getChildrenCount(), children);
}

TEST_F(HeroTips, TheUpgradeGuideIsAddedOnce) {
    showHero();
    nak2000::NAK_Button* button = hero()->getLayout()->getBtn_upgrate();
    for (int i = 0; i < 4; ++i) hero()->update();
    EXPECT_EQ(childrenTagged(button, HeroComponent::kJinhuaEffectTag), 1);
    engine::Node* guide = button->getChildByTag(HeroComponent::kJinhuaEffectTag);
    ASSERT_TRUE(guide);
    EXPECT_TRUE(dynamic_cast<JinhuaEffectNode*>(guide));
    EXPECT_FLOAT_EQ(guide->getPositionX(), button->getContentSize().width / 2);
    // A hero that cannot be upgraded gets none.
    button->removeChildByTag(HeroComponent::kJinhuaEffectTag);
    ASSERT_TRUE(tapCell(1));
    EXPECT_EQ(childrenTagged(button, HeroComponent::kJinhuaEffectTag), 0);
}

TEST_F(HeroTips, TheEntryLocksAndTheGrowthEntries) {
    showHero();
    // Level 12: soul-up opens at 20, runes at 24.
    EXPECT_TRUE(shown(at("mc_lock_0")));
    EXPECT_FALSE(shown(at("mc_lock_1")));
    EXPECT_TRUE(shown(at("mc_lock_2")));
    EXPECT_EQ(tapToasts(at("mc_lock_0")), (std::vector<std::string>{"R58:"}));
    EXPECT_EQ(tapToasts(at("mc_lock_2")), (std::vector<std::string>{"R57:"}));
    EXPECT_EQ(tapToasts(at("btn_bag")), (std::vector<std::string>{"R55:"}));
    // Rebirth is open: its entry shows with its glow.
    EXPECT_TRUE(shown(at("mc_rebirth")));
    EXPECT_EQ(
        childrenTagged(hero()->getLayout()->getMc_rebirth(), HeroComponent::kRebirthEffectTag), 1);
    ASSERT_TRUE(tap(at("btn_levelup")));
    runSeconds(0.5f);
    auto* option = dynamic_cast<CardSelectComponentPara*>(shownWith("ui_equip_option"));
    ASSERT_TRUE(option);
    EXPECT_EQ(option->optionMode, 4);
    EXPECT_EQ(option->itemType, 0);
    EXPECT_EQ(option->targetCardId, 5001u);
    EXPECT_EQ(MainCharacter::getInstance()->heroScreenMark1, 0u);
    EXPECT_EQ(MainCharacter::getInstance()->heroScreenMark2, 4u);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kHero));
    UIManager::sharedDirector()->hide("ui_equip_option");
    showHero(keepBlock());
    setLevel(20);
    ASSERT_TRUE(tap(at("btn_bag")));
    runSeconds(0.5f);
    UIComponentPara* block = shownWith("ui_soulup");
    ASSERT_TRUE(block);
    EXPECT_EQ(block->getUInt32Param(), 1u);
    EXPECT_EQ(block->getUInt64Param(), 5001u);
    UIManager::sharedDirector()->hide("ui_soulup");
    showHero(keepBlock());
    ASSERT_TRUE(tap(at("btn_upgrate")));
    runSeconds(0.5f);
    block = shownWith("ui_upgrade");
    ASSERT_TRUE(block);
    EXPECT_EQ(block->getUInt64Param(), 5001u);
}

TEST_F(HeroTips, AnEmptyPositionHasNoGrowthEntry) {
    setLineUp({5001});
    showHero();
    ASSERT_EQ(hero()->getSelectedPosition(), 1);
    EXPECT_EQ(tapToasts(at("btn_levelup")), (std::vector<std::string>{"R40:"}));
    EXPECT_EQ(tapToasts(at("btn_upgrate")), (std::vector<std::string>{"R40:"}));
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kHero));
}

TEST_F(HeroTips, TheScreensObserversGoWithIt) {
    engine::NotificationCenter* notices = engine::NotificationCenter::getInstance();
    const int before = notices->getObserverCount();
    auto* screen = new HeroComponent;
    EXPECT_EQ(notices->getObserverCount(), before + 1);
    screen->release();
    EXPECT_EQ(notices->getObserverCount(), before);
    notices->postNotification(HeroComponent::kUpdateNotice);
}

TEST_F(HeroTips, TheReplysRefreshReachesTheScreen) {
    EXPECT_FALSE(installedReplyScreenHooks().refreshHeroTips());
    showHero();
    hero()->getLayout()->getMc_redpoint_upgrate()->setVisible(false);
    EXPECT_TRUE(installedReplyScreenHooks().refreshHeroTips());
    EXPECT_TRUE(shown(at("mc_redpoint_upgrate")));
}

}  // namespace
}  // namespace herotest
