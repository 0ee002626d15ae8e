// The new player's rewards "ui_newuser_reward": the rows drawn from a reply (the world's four
// days: 1 claimed, 2 claimable, 3 locked with five rewards, 4 locked with an item without a
// row), the count-down to the end of the day, the player bar's marker, the claim and its
// replies, and the world's gateway drawing the list when the screen shows. Texts follow the
// marker rule ("R620 %d", "R622 %s").
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "daily_rig.h"
#include "layouts/UI_newuser_rewards.h"
#include "layouts/UI_newuser_rewards_cell.h"
#include "nak2000/timers/nak_timer.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "proto/message.pb.h"
#include "screens/gifts/newuserrewardcomponent.h"

namespace newuserrewardtest {
namespace {

// Feeds the new player's reward screen with replies written as protobuf text and reads back what
// it drew, sent and announced. Most tests call open(), which shows the screen and hands it a reply
// directly, so no server takes part; rows(), holder() and touch() then work on the drawn rows and
// need that call first. The marker lives on the player bar, a second screen that the fixture keeps
// up around each test. Only the last test takes its reply from the fixture world's gateway after a
// login.
constexpr const char* kScreen = "ui_newuser_reward";
// State 2 is claimed, 1 claimable and 0 locked, so the numbers don't follow the order in which a
// day passes through them. Several tests rely on day 2 being the only claimable day and on item
// 28999 having no row.
constexpr const char* kWorldDays =
    "itemlist { day: 1 state: 2 reward { itemtype: 2 itemid: 2002 itemnum: 2 } } "
    "itemlist { day: 2 state: 1 reward { itemtype: 1 itemid: 1101 itemnum: 1 } "
    "reward { itemtype: 2 itemid: 800 itemnum: 3 } } "
    "itemlist { day: 3 state: 0 reward { itemtype: 2 itemid: 2101 itemnum: 5 } "
    "reward { itemtype: 2 itemid: 2003 itemnum: 1 } reward { itemtype: 2 itemid: 810 itemnum: 1 } "
    "reward { itemtype: 2 itemid: 805 itemnum: 2 } reward { itemtype: 2 itemid: 806 itemnum: 1 } } "
    "itemlist { day: 4 state: 0 reward { itemtype: 2 itemid: 28999 itemnum: 7 } }";

class NewUserRewardTest : public dailytest::DailyRig {
protected:
    // The player bar has to be up before a reply arrives: marker() reads a widget on it and would
    // be false in every test without it.
    void SetUp() override {
        DailyRig::SetUp();
        showScreen("ui_playerInfo", 0);
    }
    void TearDown() override {
        UIManager::sharedDirector()->remove("ui_playerInfo");
        DailyRig::TearDown();
    }
    NewUserRewardComponent* screen() { return screenOf<NewUserRewardComponent>(kScreen); }
    // Calling it again while the screen is up hands over a second reply, which replaces the first
    // one's rows.
    void open(const std::string& days) {
        showScreen(kScreen, 0);
        ASSERT_NE(screen(), nullptr);
        screen()->updateSignStateData(7, dailytest::fromText<msg::new_sign_award_data_list>(days));
        runFrames(1);
    }
    // Rows come in list order, so with kWorldDays index 0 is day 1 and index 3 is day 4.
    std::vector<UI_newuser_rewards_cell*> rows() {
        std::vector<UI_newuser_rewards_cell*> out;
        for (engine::Node* node : screen()->getList().getRows())
            if (auto* row = dynamic_cast<UI_newuser_rewards_cell*>(node)) out.push_back(row);
        return out;
    }
    // k counts from 1: k = 4 finds "mc_item4", the last holder of a row.
    static nak2000::NAK_UIContainer* holder(UI_newuser_rewards_cell* row, int k) {
        return row->getMc_item_3()->getChildContainerByName("mc_item" + std::to_string(k));
    }
    // False for a missing widget as well as for a hidden one.
    static bool marker() {
        engine::Node* mark = widget("ui_playerInfo/mc_othersnum1");
        return mark && mark->isVisible();
    }
    // Calls the two touch hooks directly, begin before end, so the widget's place on the screen
    // plays no part.
    void touch(nak2000::NAK_UISprite* widget) {
        screen()->onTouchBeginCompoment(widget, nullptr, nullptr);
        screen()->onTouchEndCompoment(widget, nullptr, nullptr);
        runFrames(1);
    }
    std::string rewardsText() { return screen()->getLayout()->getText_rewards()->getString(); }
    // The trailing space lets several days be joined with + into one message text.
    static std::string day(uint32_t n, uint32_t state) {
        return "itemlist { day: " + std::to_string(n) + " state: " + std::to_string(state) +
               " reward { itemtype: 2 itemid: 2002 itemnum: 1 } } ";
    }
};

TEST_F(NewUserRewardTest, ShowingAsksForTheDays) {
    // Empties the record first, so that the comparison sees only what showing the screen sends.
    takeRequests();
    showScreen(kScreen, 0);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{layouts().at("newuser_days")});
}

TEST_F(NewUserRewardTest, RowsStatesRewardsAndPlaces) {
    open(kWorldDays);
    const std::vector<UI_newuser_rewards_cell*> list = rows();
    ASSERT_EQ(list.size(), 4u);
    const float h = UI_newuser_rewards_cell::create()->getContentSize().height;
    // 20 points at the top, then each row's height and a gap of 20. With h = 100, H is 20 + 4 *
    // 120 = 500; row 1 sits at 500 - 120 = 380 and row 4 at 500 - 480 = 20.
    const float H = 20 + (h + 20) * 4;
    EXPECT_FLOAT_EQ(screen()->getListHeight(), H);
    // A claimable day shows mc_done and a claimed one mc_done1; a locked day shows neither. The
    // button works only for the claimable day.
    struct Case {
        bool done, done1, button;
        int holders;  // shown, from the first
    } cases[] = {{false, true, false, 1},
                 {true, false, true, 2},
                 {false, false, false, 4},
                 {false, false, false, 1}};
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        UI_newuser_rewards_cell* row = list[i];
        EXPECT_EQ(row->getTxt_number_available()->getString(), "R620 " + std::to_string(i + 1));
        EXPECT_EQ(row->getUIIntData(), int(i + 1));
        EXPECT_EQ(row->getMc_done()->isVisible(), cases[i].done);
        EXPECT_EQ(row->getMc_done1()->isVisible(), cases[i].done1);
        EXPECT_EQ(row->getMc_show()->getBtn_show()->isEnabled(), cases[i].button);
        EXPECT_EQ(row->getMc_show()->getBtn_show()->isTouchable(), cases[i].button);
        // Holders past the number of rewards hide, and day 3's fifth reward has no holder, so its
        // row stops at four.
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(holder(row, k)->isVisible(), k <= cases[i].holders) << "holder " << k;
        EXPECT_FLOAT_EQ(row->getPositionY(), H - float(i + 1) * (h + 20));
    }
    // Day 3's first four of five rewards; day 4's item without a row shows zeroes.
    EXPECT_EQ(dailytest::imageText(holder(list[2], 4)->getChildImageLabelByName("txt_num")), "2");
    EXPECT_EQ(dailytest::loaded(holder(list[3], 1)->getChildUILoader("loader_iconbottom")),
              "itemicon/img_item_0");
    // The count comes from the reply, not from the item's row, so it is still 7.
    EXPECT_EQ(dailytest::imageText(holder(list[3], 1)->getChildImageLabelByName("txt_num")), "7");
    // A day is claimable: the player bar's marker shows.
    EXPECT_TRUE(marker());
    EXPECT_TRUE(screen()->isHaveReward());
    screenshot("gifts_newuser_reward_640x960.png");
    useHeight(1136);
    // The screen is removed and opened again so that it is built at the new height.
    UIManager::sharedDirector()->remove(kScreen);
    runFrames(2);
    open(kWorldDays);
    screenshot("gifts_newuser_reward_640x1136.png");
}

TEST_F(NewUserRewardTest, ALockedDayCountsDownToTheEndOfTheDay) {
    open(kWorldDays);
    ASSERT_NE(screen()->getTimerId(), 0u);
    EXPECT_TRUE(nak2000::NAK_Timer::checkTimer(screen()->getTimerId()));
    // A second reply keeps the one timer.
    const uint64_t timer = screen()->getTimerId();
    screen()->updateSignStateData(0,
                                  dailytest::fromText<msg::new_sign_award_data_list>(kWorldDays));
    EXPECT_EQ(screen()->getTimerId(), timer);
    runSeconds(1.1f);
    const std::string text = rewardsText();
    // The time left depends on the clock at the run, so only the length (5 + 8 = 13 characters)
    // and the prefix are checked.
    ASSERT_EQ(text.size(), std::string("R622 00:00:00").size()) << text;
    EXPECT_EQ(text.substr(0, 5), "R622 ");
    // Removing the screen removes its timer.
    UIManager::sharedDirector()->remove(kScreen);
    runFrames(10);
    // The id was saved earlier because the removed screen can no longer be asked for it.
    EXPECT_FALSE(nak2000::NAK_Timer::checkTimer(timer));
}

TEST_F(NewUserRewardTest, TheSecondsToTheEndOfTheLocalDay) {
    const char* zone = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = zone ? zone : "";
    // The expected seconds hold for a day that ends in UTC, so the zone is fixed here and put back
    // below. tzset makes the C library take up each change.
    setenv("TZ", "UTC", 1);
    tzset();
    // 2025-12-30 in UTC (calendar.timegm): 00:00:00, 12:00:00, 23:59:58 and 23:59:59.
    EXPECT_EQ(NewUserRewardComponent::secondsToDayEnd(1767052800u), 86399u);
    // The day ends at 23:59:59, so noon leaves 86399 - 43200 = 43199 seconds.
    EXPECT_EQ(NewUserRewardComponent::secondsToDayEnd(1767096000u), 43199u);
    EXPECT_EQ(NewUserRewardComponent::secondsToDayEnd(1767139198u), 1u);
    // At the end itself nothing is left, never a wrapped count.
    EXPECT_EQ(NewUserRewardComponent::secondsToDayEnd(1767139199u), 0u);
    if (zone) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        // An empty TZ is not the same as an unset one, so a variable that was missing is removed
        // again.
        unsetenv("TZ");
    }
    tzset();
}

TEST_F(NewUserRewardTest, AllClaimedShowsReminder623WithoutATimerAndClearsTheMarker) {
    open(day(1, 2) + day(2, 2));
    EXPECT_EQ(screen()->getTimerId(), 0u);
    EXPECT_EQ(rewardsText(), "R623:");
    EXPECT_FALSE(marker());
    // An empty list is all claimed too.
    open("");
    EXPECT_EQ(rewardsText(), "R623:");
    EXPECT_FALSE(screen()->isHaveReward());
}

TEST_F(NewUserRewardTest, DaysAbove29AreDrawnButNeverRaiseTheMarker) {
    // Days 30 and 31 are the second and third rows here, so it is the day's number and not its
    // place in the list that keeps them from counting.
    open(day(29, 2) + day(30, 1) + day(31, 1));
    ASSERT_EQ(rows().size(), 3u);
    EXPECT_TRUE(rows()[1]->getMc_done()->isVisible());
    EXPECT_FALSE(screen()->isHaveReward());
    EXPECT_FALSE(marker());
    // Day 29 is the last that counts: claimable among 29 days, it raises the marker.
    std::string days;
    // Days 1 to 28 are claimed, which leaves day 29 as the only one that can raise the marker.
    for (uint32_t n = 1; n <= 28; ++n) days += day(n, 2);
    open(days + day(29, 1));
    EXPECT_TRUE(marker());
}

TEST_F(NewUserRewardTest, TheClaimSendsTheRowsDay) {
    open(kWorldDays);
    takeRequests();
    // Index 1 is day 2, the claimable row, and the request has to name that day.
    touch(rows()[1]->getMc_show()->getBtn_show());
    EXPECT_EQ(takeRequests(), std::vector<std::string>{layouts().at("newuser_claim_2")});
}

TEST_F(NewUserRewardTest, ClaimingTheLastClaimableDayClearsTheMarkerOnHiding) {
    open(kWorldDays);
    ASSERT_TRUE(marker());
    // The first argument is the result, 1 for success and 0 for failure; the second is the day.
    // Day 2 was the only claimable one, so nothing is left to claim.
    screen()->NotifyGainResult(1, 2);
    runSeconds(1);
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kScreen), nullptr);
    EXPECT_FALSE(marker());
}

TEST_F(NewUserRewardTest, AFailedClaimKeepsTheScreenWithReminder621) {
    open(kWorldDays);
    // Drops toasts from before the reply, so that only the failure's own text is compared.
    toasts();
    screen()->NotifyGainResult(0, 2);
    runFrames(2);
    EXPECT_EQ(toasts(), std::vector<std::string>{"R621:"});
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kScreen));
    // Day 2 is still unclaimed after the failure, so the marker stays.
    EXPECT_TRUE(marker());
}

TEST_F(NewUserRewardTest, TipsAndClose) {
    open(kWorldDays);
    touch(holder(rows()[1], 1));
    UIComponentPara* block = blockOf("ui_itemtips");
    ASSERT_NE(block, nullptr);
    // Day 2's first reward has itemtype 1 and itemid 1101; the tips get them as the int and the
    // 64-bit parameter.
    EXPECT_EQ(block->getIntParam(), 1);
    EXPECT_EQ(block->getUInt64Param(), 1101u);
    // The first tips must be gone, or the check for no tips below would find them.
    UIManager::sharedDirector()->remove("ui_itemtips");
    runFrames(1);
    // Item 28999 has no row: no tips.
    touch(holder(rows()[3], 1));
    EXPECT_EQ(blockOf("ui_itemtips"), nullptr);
    ASSERT_TRUE(tap("ui_newuser_reward/mc_close"));
    runSeconds(1);
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kScreen), nullptr);
}

TEST_F(NewUserRewardTest, TheWorldsGatewayDrawsTheDaysAndConfirmsAClaim) {
    // Takes out the installed sender, so that requests reach the world's gateway instead of the
    // test's record.
    GatewaySender::install(nullptr);
    logInToWorld();
    hideMainMenu();
    showScreen(kScreen, 0);
    // The reply arrives some frames after showing, so the test waits for all four days before it
    // reads the rows.
    ASSERT_TRUE(waitUntil([this] { return screen() && screen()->getDays() == 4; }))
        << world->peers().recordText();
    ASSERT_EQ(rows().size(), 4u);
    EXPECT_TRUE(rows()[1]->getMc_done()->isVisible());
    touch(rows()[1]->getMc_show()->getBtn_show());
    ASSERT_TRUE(waitUntil([] {
        return UIManager::sharedDirector()->getUICompomentPtrByName(kScreen) == nullptr;
    })) << world->peers().recordText();
    // Exactly one claim reached the gateway for the one touch.
    EXPECT_EQ(world->peers().recordsStartingWith("RECV gateway 10221 ").size(), 1u);
}

}  // namespace
}  // namespace newuserrewardtest
