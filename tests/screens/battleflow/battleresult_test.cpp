// The battle result screen's opening, on the fixture world's pack: the banner by battle type
// and outcome, the stars, the reward layout (count, slot places, the tutorial's fixed reward),
// the plunder gold and its share offer, the arena texts, the robbery amounts, the guild-boss
// damage, and the star flight into the star-gift bar. Expected texts follow the reminder
// markers ("R" + number, then the values) and the screen's rules; places follow the slot rule
// x = 320 + (i − n / 2) × 140 + 6.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battleflow/battleresult_rig.h"
#include "ccbext/animatenode.h"
#include "ccbext/effectnodes.h"
#include "engine/audio/recordingsoundbackend.h"
#include "layouts/UI_battle_result.h"
#include "manager/dungeon/battletypes.h"
#include "nak2000/animation/nak_animation.h"
#include "proto/corps.pb.h"

namespace battleresulttest {
namespace {

// Fixture for the opening itself. The helpers fill the managers that the rig renewed in SetUp, so
// each test starts without rewards or opponents and has to set them before showResult.
class BattleResultScreen : public BattleResultRig {
protected:
    // Writes straight into the message the dungeon manager holds, by casting away the const of its
    // getter. The ids land in three separate lists, and the screen fills its slots with heroes
    // first, then materials, then equipment.
    static void setRewards(const std::vector<int>& heroes, const std::vector<int>& materials,
                           const std::vector<int>& equipment) {
        msg::reward_data& reward =
            const_cast<msg::reward_data&>(FubenManager::getInstance()->getRewardData());
        // Without this the add calls would append to whatever an earlier call in the same test had
        // left.
        reward.Clear();
        for (int id : heroes) reward.add_hero_list()->set_baseid(static_cast<uint32_t>(id));
        for (int id : materials) reward.add_material_list()->set_baseid(static_cast<uint32_t>(id));
        for (int id : equipment) reward.add_equip_list()->set_baseid(static_cast<uint32_t>(id));
    }
    static float slotX(int i) {
        engine::Node* slot = widget(path("mc_rewardbar/loader_item_" + std::to_string(i)));
        // NAN equals nothing, not even itself, so a missing slot fails every position check
        // instead of passing as 0.
        return slot ? slot->getPosition().x : NAN;
    }
    // The id given here has to be the one passed to duel, since the plunder is worked out from the
    // gold of the opponent the result block names.
    static void addOpponent(uint32_t id, int gold) {
        auto* user = new BaseUser();
        user->charId = id;
        user->gold = gold;
        PVPUserManager::sharedDirector()->addUser(user);
    }
    // A block of type 2 with three stars, which puts the reward display at 3.1 s; checks on the
    // plunder must run the clock past that.
    static BattleResultComponentParam* duel(uint32_t opponent, bool win) {
        BattleResultComponentParam* block = result(2, win, 3, 10000);
        block->opponentCharId = opponent;
        return block;
    }
};

TEST_F(BattleResultScreen, AWinWithoutStarsShowsTheRewardOnTheFrameAfterTheBanner) {
    setRewards({1101}, {}, {});
    // Zero seconds shows the screen without running the opening, so the light is up while the
    // banner and the touches are still to come.
    showResult(result(4, true, 0), 0);
    EXPECT_TRUE(shown("mc_win_light"));
    EXPECT_FALSE(shown("mc_win"));
    EXPECT_FALSE(screen()->isTouchEnabled());
    // The banner at 0.5 s; the reward display one frame later, no star ever.
    runSeconds(0.5f);
    // The spare frames let the reward display, which follows the banner by a frame, take place
    // even if the banner only falls due at the very end of the half second.
    runFrames(2);
    EXPECT_TRUE(shown("mc_win"));
    EXPECT_TRUE(shown("mc_rewardbar"));
    EXPECT_TRUE(shown("mc_reward_back"));
    // Even one star would appear at 1.3 s, so three more seconds are enough to prove that none is
    // on its way.
    runSeconds(3);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(shown("mc_stargroup_" + std::to_string(i))) << i;
    EXPECT_EQ(screen()->getRewardCount(), 1);
    EXPECT_TRUE(shown("mc_rewardbar/loader_item_0"));
    EXPECT_FALSE(shown("mc_rewardbar/loader_item_1"));
    EXPECT_TRUE(screen()->isTouchEnabled());
}

TEST_F(BattleResultScreen, FiveStarsShowAsThreeAndTheNewTowerCountsThreeTimesSeven) {
    showResult(result(8, true, 5), 0.5f + 0.8f + 0.1f);
    // The first star's animation (0.3 s) has ended at 1.6 s.
    runSeconds(0.4f);
    // The clock is at 1.4 + 0.4 = 1.8 s. Stars begin at 1.3, 1.7 and 2.1 s, so the first has
    // settled and the third has not begun; the second is halfway through its animation and is left
    // unchecked.
    EXPECT_TRUE(shown("mc_stargroup_0"));
    EXPECT_FALSE(shown("mc_stargroup_2"));
    runSeconds(2);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(shown("mc_stargroup_" + std::to_string(i))) << i;
    // The count is cut to three before it is multiplied, giving 21; the raw five stars would have
    // given 35.
    EXPECT_EQ(textAt(path("mc_rewardbar/txt_reward")), "R311:" + std::to_string(3 * 7));
}

TEST_F(BattleResultScreen, FiveRewardEntriesShowFourSlotsPlacedForFive) {
    // Hero 1101, the fragment 2101, the potion 2002, equipment 2001 and 2003; an entry without
    // a row (item 4242) takes no slot.
    setRewards({1101}, {2101, 4242, 2002}, {2001, 2003});
    showResult(result(4, true, 1), 4);
    // Six entries went in, and the one without a row is left out of the count as well, which also
    // shifts the potion up to slot 2.
    EXPECT_EQ(screen()->getRewardCount(), 5);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(shown("mc_rewardbar/loader_item_" + std::to_string(i))) << i;
        // The places are reckoned for all five entries although only four slots show: -24, 116,
        // 256 and 396. The half must stay a fraction, as a whole-number 5 / 2 would move each slot
        // 70 to the right.
        EXPECT_FLOAT_EQ(slotX(i), 320 + (i - 2.5f) * 140 + 6) << i;
    }
    // rfind with position 0 finding the text at 0 means "starts with", so the rest of the file
    // name is left open. A missing loader answers "missing" and fails the check too.
    EXPECT_EQ(loaded("mc_rewardbar/loader_item_0/loader_itemicon").rfind("itemicon/111", 0), 0u);
    EXPECT_EQ(
        loaded("mc_rewardbar/loader_item_0/loader_itembottom").rfind("itemicon/img_miditem_3", 0),
        0u);
    // The fragment gets the piece mark; the potion none.
    EXPECT_EQ(
        loaded("mc_rewardbar/loader_item_1/loader_piece").rfind("itemicon/img_itempiece_128", 0),
        0u);
    EXPECT_EQ(loaded("mc_rewardbar/loader_item_2/loader_piece"), "");
}

TEST_F(BattleResultScreen, TheTutorialAlwaysShowsHero1001AndAHundredOfEach) {
    // These rewards differ from what the tutorial must show, so the checks below can pass only if
    // the fixed reward replaces them.
    setRewards({1101}, {2101}, {});
    showResult(result(4, true, 1, kFirstBattleQuestId), 4);
    const engine::Node* bar = widget(path("mc_rewardbar"));
    // Stops the test here if the bar is absent, because its width is read through this pointer
    // below.
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(shown("mc_rewardbar/loader_item_1"));
    // The single reward sits in slot 1, not slot 0, and is placed from the bar's own width rather
    // than by the slot rule.
    EXPECT_FLOAT_EQ(slotX(1), bar->getContentSize().width * 0.5f - 9);
    // Hero 1001 of the world: quality 2, icon 101.
    EXPECT_EQ(loaded("mc_rewardbar/loader_item_1/loader_itemicon").rfind("itemicon/101", 0), 0u);
    EXPECT_EQ(
        loaded("mc_rewardbar/loader_item_1/loader_itembottom").rfind("itemicon/img_miditem_2", 0),
        0u);
    EXPECT_EQ(textAt(path("mc_rewardbar/txt_gold")), " + 100");
    EXPECT_EQ(textAt(path("mc_rewardbar/txt_exp")), " + 100");
    EXPECT_TRUE(shown("mc_rewardbar/mc_icon_gold"));
    EXPECT_TRUE(shown("mc_rewardbar/mc_icon_exp"));
    EXPECT_FALSE(shown("mc_stargift_button"));
}

TEST_F(BattleResultScreen, PlunderIsATwentiethOfTheOpponentsGoldUpToAHundredThousand) {
    // A twentieth of 3000000 is 150000 and is cut to 100000; 30000 gives 1500 and 20000 gives
    // 1000. The last two also enclose the share limit: 1000 is not enough for the offer, 1500 is.
    struct Case {
        int gold;
        uint32_t plunder;
        bool share;
    } cases[] = {{3000000, 100000, true}, {30000, 1500, true}, {20000, 1000, false}};
    uint32_t opponent = 7100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        // Counting up first gives the ids 7101 to 7103, a new one for each case, so no case can
        // find the gold of an earlier opponent.
        addOpponent(++opponent, c.gold);
        // The reward display follows the third star, at 3.1 s.
        showResult(duel(opponent, true), 4.2f);
        EXPECT_EQ(screen()->getPlunderGold(), c.plunder);
        EXPECT_TRUE(shown("mc_pvp"));
        EXPECT_EQ(textAt(path("mc_pvp/txt_gold")), std::to_string(c.plunder));
        EXPECT_EQ(shown("btn_show"), c.share);
        EXPECT_EQ(screen()->getShareTitle(), c.share ? "掠夺战胜利" : "");
        EXPECT_EQ(screen()->getShareText(), c.share ? "R633 " + std::to_string(c.plunder) : "");
        UIManager::sharedDirector()->hide(kResult);
        // Lets the hiding finish before the next case shows the same screen again.
        runSeconds(1);
    }
    // Dropped from 500 points above onto its place in 0.8 s.
    const float home = screen()->getLayout()->getMc_pvp()->getPosition().y;
    // Shown up to 3.15 s, only 0.05 s after the reward display, the panel has barely begun its 0.8
    // s drop and must still be well above its place.
    addOpponent(7200, 30000);
    showResult(duel(7200, true), 3.15f);
    EXPECT_GT(screen()->getLayout()->getMc_pvp()->getPosition().y, home + 100);
    // The gold drop falls from the middle of the window's top.
    bool drop = false;
    // The drop node has no name to look it up by, so it is picked out of the screen's children by
    // its type.
    for (engine::Node* child : screen()->getChildren()) {
        if (!dynamic_cast<GoldDropNode*>(child)) continue;
        drop = true;
        EXPECT_FLOAT_EQ(child->getPosition().x, 320);
        EXPECT_FLOAT_EQ(child->getPosition().y, static_cast<float>(height()));
    }
    // The position checks sit inside the loop and would be skipped without a word if no drop had
    // been made; the flag turns that into a failure.
    EXPECT_TRUE(drop);
    runSeconds(1);
    EXPECT_FLOAT_EQ(screen()->getLayout()->getMc_pvp()->getPosition().y, home);
}

TEST_F(BattleResultScreen, TheArenaTellsTheRankRiseAndOffersSharingIt) {
    AthleticsManager* arena = AthleticsManager::getInstance();
    // Ranks count downwards: beating the opponent at 12 lifts the player from 40 to 12, and the
    // share text names only the new rank.
    arena->counters[0] = 40;  // own rank
    arena->counters[1] = 12;  // the opponent's
    showResult(result(9, true, 1, 10000), 3);
    EXPECT_EQ(textAt(path("mc_rewardbar/txt_reward")), "R313 40 12");
    EXPECT_TRUE(shown("btn_show"));
    EXPECT_EQ(screen()->getShareTitle(), "竞技场胜利");
    EXPECT_EQ(screen()->getShareText(), "R632 12");
    UIManager::sharedDirector()->hide(kResult);
    runSeconds(1);
    // With both ranks equal there is nothing to gain, so the plain text replaces the one with
    // values and the share offer goes away, even though the screen was shown with it before.
    arena->counters[1] = 40;
    showResult(result(9, true, 1, 10000), 3);
    EXPECT_EQ(textAt(path("mc_rewardbar/txt_reward")), "R312:");
    EXPECT_FALSE(shown("btn_show"));
}

TEST_F(BattleResultScreen, TheRobberyShowsTheGuildsThePlayersAndTheContributionAmounts) {
    corps::RetCorpFightMoney money;
    // Three different amounts, so that a value landing in the wrong text is noticed.
    money.set_corp(300);
    money.set_me(40);
    money.set_contri(5);
    RewardManager::sharedDirector()->set_armyRobReward(money);
    showResult(result(11, true, 0, 10000), 2);
    EXPECT_TRUE(shown("mc_mc_army_account"));
    EXPECT_EQ(textAt(path("mc_mc_army_account/txt_army_number")), "+300");
    EXPECT_EQ(textAt(path("mc_mc_army_account/txt_personage_number")), "+40");
    EXPECT_EQ(textAt(path("mc_mc_army_account/txt_contribution_number")), "+5");
}

TEST_F(BattleResultScreen, ADefeatShowsTheAdviceThenTheExitAndTakesTouches) {
    engine::RecordingSoundBackend::clearJournal();
    // At 0.9 s the banner is up and the advice is not; it comes by 1.1 s, and the exit by 1.7 s.
    showResult(result(4, false, 0), 0.9f);
    EXPECT_TRUE(shown("mc_lost"));
    EXPECT_TRUE(shown("mc_lost_light"));
    EXPECT_FALSE(shown("mc_fail"));
    runSeconds(0.2f);
    EXPECT_TRUE(shown("mc_fail"));
    EXPECT_EQ(textAt(path("mc_fail/txt_fail")), "R306:");
    EXPECT_EQ(textAt(path("mc_fail/txt_fail2")), "R307:");
    // Touches stay off while the advice is already readable and are taken only once the exit has
    // appeared.
    EXPECT_FALSE(screen()->isTouchEnabled());
    runSeconds(0.6f);
    EXPECT_TRUE(shown("mc_exit"));
    EXPECT_TRUE(screen()->isTouchEnabled());
    EXPECT_FALSE(shown("mc_win"));
    EXPECT_FALSE(shown("mc_rewardbar"));
}

TEST_F(BattleResultScreen, TheGuildBossAlwaysEndsWithTheNeutralBannerAndTheDamage) {
    boss::UserInfo info;
    // More than 32 bits can hold (4294967295 at most), so the text comes out right only if the
    // damage stays 64 bits wide all the way.
    info.set_hurtvalue(5000000000ull);
    FubenManager::getInstance()->set_corporateBossUserInfo(info);
    // A win with two stars and a defeat with none must look the same: the outcome picks neither
    // the banner nor the text panel.
    for (bool win : {true, false}) {
        SCOPED_TRACE(win);
        showResult(result(10, win, win ? 2 : 0, kBossLevel), 3);
        EXPECT_TRUE(shown("mc_finish"));
        EXPECT_FALSE(shown("mc_win"));
        EXPECT_FALSE(shown("mc_lost"));
        EXPECT_TRUE(shown("mc_hurt"));
        EXPECT_FALSE(shown("mc_fail"));
        EXPECT_EQ(textAt(path("mc_hurt/txt_fail")), "R308 5000000000");
        EXPECT_TRUE(shown("mc_exit"));
        EXPECT_TRUE(screen()->isTouchEnabled());
        UIManager::sharedDirector()->hide(kResult);
        runSeconds(1);
    }
}

TEST_F(BattleResultScreen, TheSoundsFollowTheOutcome) {
    // The journal is shared by the whole program, so sounds from before this showing have to be
    // dropped before counting.
    engine::RecordingSoundBackend::clearJournal();
    addOpponent(7300, 30000);
    showResult(duel(7300, true), 4.2f);
    // Counts only played effects whose path contains the file, so other kinds of journal entry for
    // the same file do not add to the number.
    auto count = [](const std::string& file) {
        int n = 0;
        for (const auto& entry : engine::RecordingSoundBackend::journal())
            if (entry.kind == engine::RecordingSoundBackend::Kind::PlayEffect &&
                entry.path.find("sound/" + file) != std::string::npos)
                ++n;
        return n;
    };
    EXPECT_EQ(count("battle_win.mp3"), 1);
    // One sound for each star of the duel's three, while the reward sound comes once for the whole
    // display.
    EXPECT_EQ(count("battle_star.mp3"), 3);
    EXPECT_EQ(count("ui_reward.mp3"), 1);
    EXPECT_EQ(count("battle_lose.mp3"), 0);
}

TEST_F(BattleResultScreen, Screenshots) {
    setRewards({1101}, {2101, 2002}, {2001});
    for (int height : {960, 1136}) {
        // Removed rather than hidden, and before the height changes, so that the picture is not
        // taken of a screen laid out for the other height.
        UIManager::sharedDirector()->remove(kResult);
        runFrames(10);
        useHeight(height);
        showResult(result(4, true, 3), 4);
        screenshot("battleflow_result_win_640x" + std::to_string(height) + ".png");
        UIManager::sharedDirector()->remove(kResult);
        runFrames(10);
        showResult(result(4, false, 0), 2);
        screenshot("battleflow_result_lost_640x" + std::to_string(height) + ".png");
    }
}

// --- the star flight ---

class StarFlight : public BattleResultRig {
protected:
    // The flying stars: the layout's children with the star tags 1 to 3 that are not the
    // appear animations' (those stand on the star groups).
    std::vector<int> flyingTags() {
        std::vector<int> tags;
        UI_battle_result* layout = screen()->getLayout();
        for (engine::Node* child : layout->getChildren()) {
            auto* animate = dynamic_cast<AnimateNode*>(child);
            // The appear animations carry a delegate and the flying stars none; that is the only
            // difference used here, since both are animation nodes.
            if (!animate || animate->getAniDelegate() != nullptr) continue;
            if (child->getTag() >= 1 && child->getTag() <= 3) tags.push_back(child->getTag());
        }
        // The tags come in the order of the layout's children, so comparing with a list such as 2,
        // 3 checks the order as well as the set.
        return tags;
    }
    // Shows a won level and runs to the end of the reward layout, where the flight starts.
    void winUntilFlight(int type, int quest, int stars) {
        showResult(result(type, true, stars, quest), 0);
        // The reward display comes at 0.5 s without stars, at 2.3 s with one and at 3.1 s with
        // three; five stars are cut to three here as on the screen. The half second added below
        // covers the reward layout, and the two frames let the flight start.
        const float rewardAt = 0.5f + (stars <= 0 ? 0 : 1.8f + 0.4f * (std::min(stars, 3) - 1));
        runSeconds(rewardAt + 0.5f);
        runFrames(2);
    }
};

TEST_F(StarFlight, ALevelAlreadyAtThreeStarsFliesNothingAndHidesTheButton) {
    // The stars already held have to be set before the showing, because the flight is made only of
    // stars that are new to the level.
    FubenManager::getInstance()->setFubenStatus(kLevel, 3);
    winUntilFlight(4, kLevel, 3);
    EXPECT_FALSE(shown("mc_stargift_button"));
    EXPECT_TRUE(flyingTags().empty());
    EXPECT_EQ(screen()->getStarFlight(), nullptr);
    // With no flight to wait for, touches come back shortly after the layout.
    runSeconds(0.2f);
    EXPECT_TRUE(screen()->isTouchEnabled());
}

TEST_F(StarFlight, OneStarToThreeFliesStarsTwoAndThreeAndUpdatesTheBarOnce) {
    FubenManager::getInstance()->setFubenStatus(kLevel, 1);
    // The bar counts from the claimed gift's stars to the next gift's: 9001 stands at 10 and 9002
    // at 20, so it shows the total less 10, out of 10.
    MainCharacter::getInstance()->starGift = 9001;  // base 10, target 20
    winUntilFlight(4, kLevel, 3);
    EXPECT_TRUE(shown("mc_stargift_button"));
    ASSERT_NE(screen()->getStarFlight(), nullptr);
    EXPECT_EQ(screen()->getStarFlight()->oldStars, 1);
    EXPECT_EQ(flyingTags(), (std::vector<int>{2, 3}));
    // The manager's total does not yet hold the stars of this win; the screen adds them itself
    // when they land, which is why 2 is added to this same number below.
    const int total = FubenManager::getInstance()->getTotalStar();
    // Before the flight lands: the bar without the new stars.
    EXPECT_EQ(textAt(path("mc_stargift_button/txt_starnum")), std::to_string(total - 10) + " / 10");
    EXPECT_FALSE(screen()->isStarBarUpdated());
    // A little over the length of the flight, so the stars have landed and the bar has taken them
    // in.
    runSeconds(1.05f);
    EXPECT_TRUE(screen()->isStarBarUpdated());
    EXPECT_EQ(textAt(path("mc_stargift_button/txt_starnum")),
              std::to_string(total + 2 - 10) + " / 10");
    // The arrival mark on the button.
    bool arrived = false;
    for (engine::Node* child : screen()->getLayout()->getMc_stargift_button()->getChildren())
        if (dynamic_cast<SoulLevelUp*>(child)) arrived = true;
    EXPECT_TRUE(arrived);
    // Once a showing: a second pass changes nothing.
    screen()->passTime();
    EXPECT_EQ(textAt(path("mc_stargift_button/txt_starnum")),
              std::to_string(total + 2 - 10) + " / 10");
}

TEST_F(StarFlight, NoStarsToFiveFliesThreeAndCountsThreeAdded) {
    // The level has no stars set in this test, so the whole win is new. Gift 9002 moves the base
    // to 20, and the next gift at 30 leaves 10 to fill.
    MainCharacter::getInstance()->starGift = 9002;  // base 20, target 30
    winUntilFlight(4, kLevel, 5);
    EXPECT_EQ(flyingTags(), (std::vector<int>{1, 2, 3}));
    // The result said five stars, but the flight records the count after the cut to three, and
    // that is what the bar adds.
    EXPECT_EQ(screen()->getStarFlight()->newStars, 3);
    runSeconds(1.05f);
    const int total = FubenManager::getInstance()->getTotalStar();
    EXPECT_EQ(textAt(path("mc_stargift_button/txt_starnum")),
              std::to_string(total + 3 - 20) + " / 10");
}

TEST_F(StarFlight, TheStarsFlyAlongTheCurveIntoTheButton) {
    winUntilFlight(4, kLevel, 3);
    UI_battle_result* layout = screen()->getLayout();
    // The stars are expected to end 20 above this position, not exactly on it.
    const engine::Point target = layout->getMc_stargift_button()->getPosition();
    runSeconds(1.05f);
    for (engine::Node* child : layout->getChildren()) {
        auto* animate = dynamic_cast<AnimateNode*>(child);
        // Leaves out the appear animations, which stay on their star groups, by the same test as
        // flyingTags.
        if (!animate || animate->getAniDelegate() != nullptr) continue;
        EXPECT_FLOAT_EQ(child->getPosition().x, target.x) << child->getTag();
        EXPECT_FLOAT_EQ(child->getPosition().y, target.y + 20) << child->getTag();
    }
}

TEST_F(StarFlight, WithNoGiftClaimedTheBaseIsZeroAndTheTargetTheFirstRows) {
    MainCharacter::getInstance()->starGift = 0;
    const std::vector<const Table_stargift*> gifts =
        Table_Manager::getInstance()->getTable_stargiftList();
    ASSERT_FALSE(gifts.empty());
    // The target is the first row's stars unless those are 0, in which case the last row's are
    // taken. It is worked out from the table so that the test holds whatever rows the world has.
    const int target = gifts.front()->stars != 0 ? gifts.front()->stars : gifts.back()->stars;
    FubenManager::getInstance()->setFubenStatus(kLevel, 2);
    winUntilFlight(4, kLevel, 3);
    // The text is read before the landing, so the one new star (2 to 3) is not in it, and with a
    // base of zero the total stands undiminished.
    const int total = FubenManager::getInstance()->getTotalStar();
    EXPECT_EQ(textAt(path("mc_stargift_button/txt_starnum")),
              std::to_string(total) + " / " + std::to_string(target));
}

TEST_F(StarFlight, EveryGiftClaimedFillsTheBarWithoutDividingByZero) {
    MainCharacter::getInstance()->starGift = 9003;  // the last row: target = base = 30
    winUntilFlight(4, kLevel, 3);
    runSeconds(1.05f);
    const int total = FubenManager::getInstance()->getTotalStar();
    // With no next gift the distance is 30 - 30 = 0. The first number may well be negative: a
    // total of 4 would give 4 + 3 - 30 = -23.
    EXPECT_EQ(textAt(path("mc_stargift_button/txt_starnum")),
              std::to_string(total + 3 - 30) + " / 0");
    engine::Node* bar = widget(path("mc_stargift_button/mc_starbar_bar"));
    ASSERT_NE(bar, nullptr);
    // The bar is set to full instead of being scaled by a share of zero.
    EXPECT_FLOAT_EQ(bar->getScaleX(), 1);
}

TEST_F(StarFlight, TheButtonGlowsWhileTheNextGiftIsReached) {
    winUntilFlight(4, kLevel, 3);
    nak2000::NAK_UIContainer* button = screen()->getLayout()->getMc_stargift_button();
    // Counts the animations directly on the button, which tells a glow kept from an earlier call
    // apart from a second one laid over it.
    auto glows = [button] {
        int n = 0;
        for (engine::Node* child : button->getChildren())
            if (dynamic_cast<nak2000::NAK_Animation*>(child)) ++n;
        return n;
    };
    // The calls below pass the added stars and the target. With a total of 5, three added make 8:
    // targets of 8 and 7 are reached, 9 is not.
    const int total = FubenManager::getInstance()->getTotalStar();
    // Added and held stars reach the target: the glow plays, made once.
    screen()->addAllStarEffect(3, total + 3);
    EXPECT_EQ(glows(), 1);
    screen()->addAllStarEffect(3, total + 2);
    EXPECT_EQ(glows(), 1);
    // Below it the glow goes.
    screen()->addAllStarEffect(3, total + 4);
    EXPECT_EQ(glows(), 0);
}

TEST_F(StarFlight, ATaskLevelNeverFliesAndHidesTheButton) {
    // Three stars on a level that holds none would otherwise fly; only the task naming this level,
    // added by the rig, prevents it.
    winUntilFlight(4, kTaskLevel, 3);
    EXPECT_FALSE(shown("mc_stargift_button"));
    EXPECT_TRUE(flyingTags().empty());
    EXPECT_EQ(screen()->getStarFlight(), nullptr);
}

TEST_F(StarFlight, OtherBattleTypesNeverFly) {
    // The same level and stars as in the cases that fly, with only the battle type changed.
    winUntilFlight(5, kLevel, 3);
    EXPECT_FALSE(shown("mc_stargift_button"));
    EXPECT_TRUE(flyingTags().empty());
}

TEST_F(StarFlight, HidingDropsTheFlightAndClearsTheUpdatedMark) {
    winUntilFlight(4, kLevel, 3);
    runSeconds(1.05f);
    // Makes sure the mark was set at all, as finding it clear after the hiding would otherwise
    // prove nothing.
    ASSERT_TRUE(screen()->isStarBarUpdated());
    UIManager::sharedDirector()->hide(kResult);
    runSeconds(1);
    EXPECT_EQ(screen()->getStarFlight(), nullptr);
    // The bar is updated once a showing, so a mark left standing would keep the next showing from
    // counting its stars.
    EXPECT_FALSE(screen()->isStarBarUpdated());
    EXPECT_FALSE(screen()->isTouchEnabled());
}

}  // namespace
}  // namespace battleresulttest
