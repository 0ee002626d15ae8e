// The box reveal "ui_newitem_shine", the many-item popup "ui_manyitem" and the ten-draw result
// "ui_itemTenthReward" on the fixture world's rows (tests/world/world.d/shop/shopreply.json: the
// hero 23101 "Paladin", the items 23001 "Spear" and 23002 "Buckler", sounds 15 and 20 and the
// effect files of the reveals; tests/world/world.json: 1101 "Archer", 2003 "Helm"). The
// grid's places are typed from its rule: x = cx - 140 min(n, 3) / 2 + 140 (i mod 3),
// y = cy + (R + 1) 70 - 140 (i div 3 + 1) - 70 with R rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ccbext/animateactionmanager.h"
#include "engine/audio/recordingsoundbackend.h"
#include "engine/io/userdefault.h"
#include "layouts/UI_manyitem.h"
#include "layouts/UI_newitem_shine.h"
#include "layouts/UI_newitem_tenth.h"
#include "net/screenhooks.h"
#include "net/screenparams.h"
#include "proto/message.pb.h"
#include "screens/rewards/itemtenthrewardcomponent.h"
#include "screens/rewards/manyitemcomponent.h"
#include "screens/rewards/newitemshinecomponent.h"
#include "support/world.h"
#include "ui/screenparamspara.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace revealstest {
namespace {

// Each name is both the key a screen is shown, hidden and removed by and the first part of its
// widget paths. The tests below spell those paths out as literals, so a renamed screen has to be
// changed in both places.
constexpr const char* kShine = "ui_newitem_shine";
constexpr const char* kMany = "ui_manyitem";
constexpr const char* kTenth = "ui_itemTenthReward";

// The reward is text of the form "type:id:count". fromBox chooses the prompt (mc_fail_txt when
// true, mc_txt when false) and whether closing goes on to "ui_hero".
UIComponentPara* shineBlock(const std::string& reward, bool fromBox) {
    auto* block = new UIComponentPara();
    block->setStringparam(reward);
    block->setBoolParam(fromBox);
    return block;
}

class RevealsTest : public screenstest::WorldRig {
protected:
    // The base set-up comes first, then the world's rows, so both are in place before a test shows
    // a screen.
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        // The reveals' effect nodes come from the effects' library; the sounds play when on.
        if (!AnimateActionManager::getInstance()->isReady()) {
            // A fatal failure here makes gtest skip the test body, so no reveal runs without its
            // effects. The library is a shared instance that an earlier test may have made ready,
            // hence the check before init.
            ASSERT_TRUE(AnimateActionManager::getInstance()->init());
        }
        engine::UserDefault::getInstance()->setBool("sound_off_on", true);
        // The journal is shared by all tests in the process. Cleared here, it lets sounds() count
        // from zero for each test.
        engine::RecordingSoundBackend::clearJournal();
    }
    void TearDown() override {
        // The list includes "ui_hero", which closing the box opens on the props route. Every name
        // is removed whether or not the test showed it, so remove has to accept a name that is not
        // there.
        for (const char* name : {kShine, kMany, kTenth, "ui_hero"})
            UIManager::sharedDirector()->remove(name);
        WorldRig::TearDown();
    }
    // A missing node and a hidden one both give false. A false result therefore does not prove
    // that the path exists; pair it with a check that finds the same path shown, as the prompt
    // tests do for mc_txt and mc_fail_txt.
    static bool shown(const std::string& path) {
        engine::Node* node = widget(path);
        return node != nullptr && node->isVisible();
    }
    // Matches on the end part "sound/" plus the file name, so the folder in front of it does not
    // matter. Only effects are counted, not other journal entries.
    static int sounds(const std::string& file) {
        int count = 0;
        for (const auto& entry : engine::RecordingSoundBackend::journal())
            if (entry.kind == engine::RecordingSoundBackend::Kind::PlayEffect &&
                entry.path.find("sound/" + file) != std::string::npos)
                ++count;
        return count;
    }
    // Shown the clock not yet run, so the box's 2.0 s start here.
    void showShine(UIComponentPara* block) {
        UIManager::sharedDirector()->show(kShine, 100, block, true);
        runFrames(1);
    }
    // Looks the screen up at each call. Keep no pointer across a remove, since the next showing
    // makes another screen.
    NewItemShineComponent* shine() { return screenOf<NewItemShineComponent>(kShine); }
};

TEST_F(RevealsTest, TheBoxOpensOnlyAfterItHasLandedAndItsRewardGrowsOutOfIt) {
    showShine(shineBlock("1:23101:1", false));
    ASSERT_NE(shine(), nullptr);
    // Within the first 2.0 s a tap does nothing.
    runSeconds(1.5f);
    // tap() gives true although the box ignores the touch: it tells that the widget was hit, not
    // that the screen acted. The state on the next line is what proves the touch had no effect.
    EXPECT_TRUE(tap("ui_newitem_shine/mc_touch"));
    EXPECT_EQ(shine()->getState(), NewItemShineComponent::kFalling);
    EXPECT_FALSE(shown("ui_newitem_shine/mc_txt"));
    // 1.5 s + 0.6 s = 2.1 s, just past the 2.0 s the box needs to land.
    runSeconds(0.6f);
    EXPECT_EQ(shine()->getState(), NewItemShineComponent::kLanded);
    EXPECT_TRUE(shown("ui_newitem_shine/mc_txt"));
    EXPECT_FALSE(shown("ui_newitem_shine/mc_fail_txt"));
    EXPECT_TRUE(tap("ui_newitem_shine/mc_touch"));
    // Exactly one sound also shows that the early tap at 1.5 s did not start the opening.
    EXPECT_EQ(sounds("box_open.mp3"), 1);
    EXPECT_NE(shine()->getOpenNode(), nullptr);
    // The same mc_touch first opens the box and later closes the screen, so the reveal is given
    // time to finish before the second tap.
    runSeconds(0.3f);
    EXPECT_EQ(shine()->getState(), NewItemShineComponent::kRevealed);
    EXPECT_EQ(textAt("ui_newitem_shine/mc_hero/txt_name"), "Paladin");
    screenshot("newitem_shine_640x960.png");
    // From the dungeon's queue: closing opens no further screen.
    EXPECT_TRUE(tap("ui_newitem_shine/mc_touch"));
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kShine));
    EXPECT_FALSE(UIManager::sharedDirector()->isShow("ui_hero"));
}

// The mirror of the test above: with the flag true the two prompts change places and the closing
// tap leads on to another screen.
TEST_F(RevealsTest, TheBoxPropsRouteShowsItsPromptAndOpensTheHeroScreen) {
    showShine(shineBlock("3:23001:1", true));
    runSeconds(2.1f);
    EXPECT_TRUE(shown("ui_newitem_shine/mc_fail_txt"));
    EXPECT_FALSE(shown("ui_newitem_shine/mc_txt"));
    EXPECT_TRUE(tap("ui_newitem_shine/mc_touch"));
    runSeconds(0.3f);
    EXPECT_EQ(textAt("ui_newitem_shine/mc_hero/txt_name"), "Spear");
    EXPECT_TRUE(tap("ui_newitem_shine/mc_touch"));
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kShine));
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_hero"));
}

// The type decides how the icon is filled, not the id: 2003 gives "Helm" under type 2, but under
// type 4 the icon is shown with nothing filled in. The count 4 in "3:23002:4" does not alter the
// name.
TEST_F(RevealsTest, EachRewardTypeFillsItsIconOrNone) {
    const struct {
        const char* reward;
        const char* name;  // empty: the icon is not filled
    } cases[] = {
        {"1:1101:1", "Archer"}, {"2:2003:1", "Helm"}, {"3:23002:4", "Buckler"}, {"4:2003:1", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reward);
        showShine(shineBlock(c.reward, false));
        runSeconds(2.1f);
        EXPECT_TRUE(tap("ui_newitem_shine/mc_touch"));
        runSeconds(0.3f);
        EXPECT_EQ(shine()->getState(), NewItemShineComponent::kRevealed);
        EXPECT_TRUE(shown("ui_newitem_shine/mc_hero"));
        if (*c.name) {
            EXPECT_EQ(textAt("ui_newitem_shine/mc_hero/txt_name"), c.name);
        }
        UIManager::sharedDirector()->hide(kShine);
        // A new screen each time, so a type that fills nothing shows no earlier name.
        UIManager::sharedDirector()->remove(kShine);
    }
}

// The four texts are an empty one, a type without an id, two parts that are not numbers, and two
// empty parts. Unlike type 4, which shows an unfilled icon, these leave mc_hero hidden.
TEST_F(RevealsTest, AnEmptyOrMalformedRewardRevealsNothingAndStaysClosable) {
    for (const char* reward : {"", "7", "x:y", ":"}) {
        SCOPED_TRACE(reward);
        showShine(shineBlock(reward, false));
        runSeconds(2.1f);
        EXPECT_TRUE(tap("ui_newitem_shine/mc_touch"));
        // Two frames are enough here, against 0.3 s elsewhere, because no icon has to grow before
        // the state becomes kRevealed.
        runFrames(2);
        EXPECT_EQ(shine()->getState(), NewItemShineComponent::kRevealed);
        EXPECT_FALSE(shown("ui_newitem_shine/mc_hero"));
        EXPECT_TRUE(tap("ui_newitem_shine/mc_touch"));
        EXPECT_FALSE(UIManager::sharedDirector()->isShow(kShine));
    }
}

TEST_F(RevealsTest, TheBoxRevealDrawnAtTheOtherHeight) {
    useHeight(1136);
    showShine(shineBlock("1:23101:1", true));
    runSeconds(2.1f);
    EXPECT_TRUE(tap("ui_newitem_shine/mc_touch"));
    runSeconds(0.3f);
    EXPECT_EQ(textAt("ui_newitem_shine/mc_hero/txt_name"), "Paladin");
    screenshot("newitem_shine_640x1136.png");
}

// The many-item popup's block as UIDataManager::showRewardDataManyItem builds it.
UIComponentPara* manyBlock(std::vector<ScreenParams::Card> cards) {
    // Only the cards are set; the other parameters keep their defaults, as the grid needs nothing
    // else.
    ScreenParams params;
    params.cards = std::move(cards);
    return ScreenParamsPara::create(params);
}

TEST_F(RevealsTest, TheGridPlacesOneCardAtTheCentreAndFourInTwoRows) {
    showScreen(kMany, 100, manyBlock({{1, 23101}}));
    auto* many = screenOf<ManyItemComponent>(kMany);
    ASSERT_NE(many, nullptr);
    // The grid is measured from mc_center, so the expected places hold whatever the layout's own
    // position is. The point is reused for the second showing, which has the same layout.
    const engine::Point c = many->getLayout()->getMc_center()->getPosition();
    ASSERT_EQ(many->getCells().size(), 1u);
    // One card, one row (R = 1): x = cx - 70, y = cy + 140 - 140 - 70.
    EXPECT_FLOAT_EQ(many->getCells()[0]->getPositionX(), c.x - 70);
    EXPECT_FLOAT_EQ(many->getCells()[0]->getPositionY(), c.y - 70);
    EXPECT_NE(widget("ui_manyitem/mc_touch/mc_manyitem[0]"), nullptr);
    // Hiding gives up the taken list. Without it the four cards below would be ignored, as
    // AShowingWhileTheListIsTakenKeepsTheOldList shows.
    UIManager::sharedDirector()->hide(kMany);

    // The card of type 4 takes a cell like the others: the grid counts cards.
    showScreen(kMany, 100, manyBlock({{1, 23101}, {3, 23001}, {4, 23002}, {3, 2003}}));
    ASSERT_EQ(many->getCells().size(), 4u);
    // Four cards, two rows (R = 2): the first row at y = cy + 210 - 140 - 70, the fourth
    // alone at the left end of the second (x = cx - 210, y = cy + 210 - 280 - 70).
    const float xs[] = {c.x - 210, c.x - 70, c.x + 70, c.x - 210};
    // The x of the second card is cx - 210 + 140 = cx - 70, and of the third cx - 210 + 280 = cx +
    // 70. The fourth has 3 mod 3 = 0 and 3 div 3 = 1, so it returns to the left end, one step of
    // 140 lower.
    const float ys[] = {c.y, c.y, c.y, c.y - 140};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(many->getCells()[i]->getPositionX(), xs[i]);
        EXPECT_FLOAT_EQ(many->getCells()[i]->getPositionY(), ys[i]);
    }
    EXPECT_NE(widget("ui_manyitem/mc_touch/mc_manyitem[3]"), nullptr);
    EXPECT_EQ(widget("ui_manyitem/mc_touch/mc_manyitem[4]"), nullptr);
    screenshot("manyitem_640x960.png");
    // A refresh lays the grid out again over no old cells.
    UIManager::sharedDirector()->updateComponent(kMany);
    // Were the old cells left in place, the refresh would make this 8. The cast keeps the
    // comparison between signed values of one type.
    EXPECT_EQ(many->getLayout()->getMc_touch()->getChildrenCount(), static_cast<ssize_t>(4));
    EXPECT_TRUE(tap("ui_manyitem/mc_touch"));
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kMany));
}

// The second showing comes without a hide between. Its block has one card against two, so the
// sizes alone tell which list was kept.
TEST_F(RevealsTest, AShowingWhileTheListIsTakenKeepsTheOldList) {
    useHeight(1136);
    showScreen(kMany, 100, manyBlock({{1, 23101}, {3, 23001}}));
    showScreen(kMany, 100, manyBlock({{3, 2003}}));
    auto* many = screenOf<ManyItemComponent>(kMany);
    EXPECT_EQ(many->getCards().size(), 2u);
    EXPECT_EQ(many->getCells().size(), 2u);
    screenshot("manyitem_640x1136.png");
}

// The types follow the ids: places 0 and 4 of the five are the heroes 23101 and 1101 (type 1), the
// rest are items (type 3). Beyond five the ids repeat, so card 5 is 23101 again. Change the id
// list and the type rule together.
msg::comm_item_list drawn(int count) {
    msg::comm_item_list items;
    const uint32_t ids[] = {23101, 23001, 23002, 2003, 1101};
    for (int i = 0; i < count; ++i) {
        msg::comm_item_data* item = items.add_itemlist();
        item->set_itemtype(i % 5 == 0 || i % 5 == 4 ? 1 : 3);
        item->set_itemid(ids[i % 5]);
        item->set_itemnum(1);
    }
    return items;
}

class TenthTest : public RevealsTest {
protected:
    // As the random-card reply of kind 5 does: the screen, then its items.
    ItemTenthRewardComponent* draw(int count) {
        // The screen is shown with a null block; its cards arrive only through setData, which is
        // why the order matters.
        showScreen(kTenth, 300, nullptr, UIManager::kComponentLayer, true);
        ScreenHooks::get().setData(drawn(count));
        return screenOf<ItemTenthRewardComponent>(kTenth);
    }
    // Steps until the touch is enabled, so tests need not know how long a flight takes. The limit
    // of 900 frames turns a deal that never ends into a failed check instead of a hang.
    bool waitTouch(ItemTenthRewardComponent* screen) {
        for (int frame = 0; frame < 900 && !screen->isTouchEnabled(); ++frame) runFrames(1);
        return screen->isTouchEnabled();
    }
};

TEST_F(TenthTest, TenCardsAreDealtOneAfterAnotherThenATouchCloses) {
    ItemTenthRewardComponent* screen = draw(10);
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->getCardBox(), nullptr);
    EXPECT_FALSE(shown("ui_itemTenthReward/mc_newitem/mc_item_0"));
    // The box runs 1.8 s, then every card takes its 0.2 s flash and its flight.
    runSeconds(1.7f);
    EXPECT_EQ(screen->getDealt(), 0);
    EXPECT_TRUE(tap("ui_itemTenthReward/mc_touch"));
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kTenth));
    // At 2.3 s the first flash (1.8 s + 0.2 s = 2.0 s) is over, so at least one card is dealt. Ten
    // flashes alone would last until 3.8 s, so the deal cannot be complete.
    runSeconds(0.6f);
    EXPECT_GE(screen->getDealt(), 1);
    EXPECT_LT(screen->getDealt(), 10);
    EXPECT_FALSE(screen->isTouchEnabled());
    ASSERT_TRUE(waitTouch(screen));
    EXPECT_EQ(screen->getDealt(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(shown("ui_itemTenthReward/mc_newitem/mc_item_" + std::to_string(i))) << i;
    // Cards fill the places in list order: place 0 has the first id, 23101, and place 3 the
    // fourth, 2003.
    EXPECT_EQ(textAt("ui_itemTenthReward/mc_newitem/mc_item_0/txt_name"), "Paladin");
    EXPECT_EQ(textAt("ui_itemTenthReward/mc_newitem/mc_item_3/txt_name"), "Helm");
    screenshot("itemtenth_640x960.png");
    EXPECT_TRUE(tap("ui_itemTenthReward/mc_touch"));
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kTenth));
    // The hidden screen object still exists and can be asked: hiding has set the count back and
    // let go of the box.
    EXPECT_EQ(screen->getDealt(), 0);
    EXPECT_EQ(screen->getCardBox(), nullptr);
}

TEST_F(TenthTest, NineCardsAreDealtAndElevenShowNoneButBothEndClosable) {
    ItemTenthRewardComponent* screen = draw(9);
    ASSERT_TRUE(waitTouch(screen));
    EXPECT_EQ(screen->getDealt(), 9);
    EXPECT_FALSE(shown("ui_itemTenthReward/mc_newitem/mc_item_9"));
    EXPECT_TRUE(tap("ui_itemTenthReward/mc_touch"));
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kTenth));

    // Eleven is one more than the ten places, mc_item_0 to mc_item_9, and nothing is dealt at all.
    // The touch is enabled at once, without the wait for the box.
    screen = draw(11);
    EXPECT_TRUE(screen->isTouchEnabled());
    // Longer than the 2.0 s a first card would need, so a late deal would be noticed. The loop
    // also checks that the nine places filled before are hidden again.
    runSeconds(2.5f);
    EXPECT_EQ(screen->getDealt(), 0);
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(shown("ui_itemTenthReward/mc_newitem/mc_item_" + std::to_string(i))) << i;
    EXPECT_TRUE(tap("ui_itemTenthReward/mc_touch"));
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kTenth));
}

TEST_F(TenthTest, OneCardIsDealtAndAHiddenDrawStartsAfresh) {
    useHeight(1136);
    ItemTenthRewardComponent* screen = draw(10);
    // The same moment as in the ten-card test, with some cards dealt and others still waiting.
    runSeconds(2.3f);
    // Hidden mid-deal: the next showing deals all its cards from their own places.
    UIManager::sharedDirector()->hide(kTenth);
    screen = draw(1);
    ASSERT_TRUE(waitTouch(screen));
    // A deal carried over from the hidden draw would raise this above 1 or show mc_item_1.
    EXPECT_EQ(screen->getDealt(), 1);
    EXPECT_TRUE(shown("ui_itemTenthReward/mc_newitem/mc_item_0"));
    EXPECT_FALSE(shown("ui_itemTenthReward/mc_newitem/mc_item_1"));
    screenshot("itemtenth_640x1136.png");
}

}  // namespace
}  // namespace revealstest
