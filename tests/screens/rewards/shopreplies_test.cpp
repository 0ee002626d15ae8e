// The world's answers to the shop's requests (tests/world/world.d/shop/shopreply.json) through the
// loopback gateway into the reveals: a single summon 10103 answered by the random-card reply
// of kind 13 (the hero 23101 "Paladin" in "ui_newitem" with the guarantee line) and by the
// counters (one gold summon made: reminder 245 with 4); a ten-fold summon answered by kind 5
// with ten items ("ui_itemTenthReward" deals them all); a purchase 10105 answered by kind 2
// (the equipment 23001 "Spear" in "ui_rewardbox"); the box prop 23103 used (10107) answered by
// kind 3 ("ui_newitem_shine" with "1:23101:1" from the box prop's route).
#include <gtest/gtest.h>

#include <functional>

#include "ccbext/animateactionmanager.h"
#include "handler/msgsender.h"
#include "manager/player/maincharacter.h"
#include "net/cmdhandler.h"
#include "screens/rewards/itemtenthrewardcomponent.h"
#include "screens/rewards/newitemcomponent.h"
#include "screens/rewards/newitemshinecomponent.h"
#include "support/cardbags.h"
#include "support/world.h"
#include "ui/uimanager.h"

namespace shoprepliestest {
namespace {

class ShopRepliesTest : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        if (!AnimateActionManager::getInstance()->isReady()) {
            ASSERT_TRUE(AnimateActionManager::getInstance()->init());
        }
        logInToWorld();
        // The login's requests the world leaves unanswered keep the connecting overlay over
        // the screens: they are forgotten and the overlay hidden.
        CmdHandler::getInstance()->setCmdCount(0);
        UIManager::sharedDirector()->hide("ui_loading");
        hideMainMenu();
    }
    void TearDown() override {
        MainCharacter::getInstance()->prop_bag().clear();
        for (const char* name :
             {NewItemComponent::kScreenName, ItemTenthRewardComponent::kScreenName,
              NewItemShineComponent::kScreenName, "ui_rewardbox"})
            UIManager::sharedDirector()->remove(name);
        WorldRig::TearDown();
    }
    bool runUntil(const std::function<bool()>& done, int frames = 900) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            runFrames(1);
        }
        return done();
    }
};

TEST_F(ShopRepliesTest, ASingleSummonRevealsItsHeroWithTheGuaranteeLine) {
    MsgSender::getInstance()->sendReqRandomBugHero(3, 1, 0);
    ASSERT_TRUE(runUntil([this] {
        auto* reveal = screenOf<NewItemComponent>(NewItemComponent::kScreenName);
        return reveal && UIManager::sharedDirector()->isShow(NewItemComponent::kScreenName) &&
               reveal->isClosable();
    })) << world->peers().recordText();
    EXPECT_EQ(MainCharacter::getInstance()->summonCount, 1u);
    EXPECT_EQ(textAt("ui_newitem/mc_hero/txt_name"), "Paladin");
    EXPECT_EQ(textAt("ui_newitem/txt_shopinfo"), "R245 4");
}

TEST_F(ShopRepliesTest, ATenFoldSummonDealsTheTenItemsDrawn) {
    MsgSender::getInstance()->sendReqRandomBugHero(3, 10, 0);
    ASSERT_TRUE(runUntil([this] {
        auto* draw = screenOf<ItemTenthRewardComponent>(ItemTenthRewardComponent::kScreenName);
        return draw && draw->isTouchEnabled();
    })) << world->peers().recordText();
    auto* draw = screenOf<ItemTenthRewardComponent>(ItemTenthRewardComponent::kScreenName);
    EXPECT_EQ(draw->getDealt(), 10);
    EXPECT_EQ(textAt("ui_itemTenthReward/mc_newitem/mc_item_1/txt_name"), "Spear");
}

TEST_F(ShopRepliesTest, APurchaseShowsItsGoodsInTheRewardBox) {
    MsgSender::getInstance()->sendReqRandomBuyCard(18001, 1);
    ASSERT_TRUE(runUntil([] { return UIManager::sharedDirector()->isShow("ui_rewardbox"); }))
        << world->peers().recordText();
    EXPECT_EQ(textAt("ui_rewardbox/mc_item_0/txt_name"), "Spear");
}

TEST_F(ShopRepliesTest, TheBoxPropOpensTheBoxRevealFromTheBoxPropsRoute) {
    screenstest::setProps({{23103, 23003}});
    MainCharacter::getInstance()->use_prop(23103, 1);
    ASSERT_TRUE(runUntil([] {
        return UIManager::sharedDirector()->isShow(NewItemShineComponent::kScreenName);
    })) << world->peers().recordText();
    auto* shine = screenOf<NewItemShineComponent>(NewItemShineComponent::kScreenName);
    EXPECT_EQ(shine->getRewardText(), "1:23101:1");
    EXPECT_TRUE(shine->opensHeroScreen());
}

}  // namespace
}  // namespace shoprepliestest
