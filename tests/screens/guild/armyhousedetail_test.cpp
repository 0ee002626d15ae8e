// The guild house detail "ui_gang_information": the own house's upgrade offer (its "ganghouse"
// row of world.d/guild/guildbank.json, the materials owned or short, the money) and its running
// upgrade (the progress bar and count-down, the three speed-ups asked through the confirm
// box's mode 34 with their money and gold checks, greyed when none are left, the finished
// upgrade asking for the house once and then after a back-off); another member's house (harry
// and help, their counts, the greyed buttons); the luck names, the event lines by age and the
// rows the event area holds; the material slots' touches; hiding; the world's gateway opening
// the detail and answering a harry with the gold drop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ccbext/animateactionmanager.h"
#include "ccbext/animatenode.h"
#include "golddrop_check.h"
#include "guild_rig.h"
#include "handler/msgsender.h"
#include "layouts/UI_gang_information.h"
#include "layouts/UI_gang_information_cell.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "net/cmdhandler.h"
#include "net/gametime.h"
#include "proto/message.pb.h"
#include "screens/guild/armyhousedetailcomponent.h"

namespace armyhousedetailtest {
namespace {

// Both the name the screen is shown and removed by and the first part of each node path. kAll ends
// with a slash, so tests append a child path to it directly.
constexpr const char* kDetail = "ui_gang_information";
constexpr const char* kAll = "ui_gang_information/mc_touch_all/mc_all/";
// The player's own house and Brisk's, as world.d/guild/guildbank.json's gateway sends them.
constexpr const char* kOwnHouse =
    "charid: 7001 playername: \"Kestrel\" house_level: 2 total_tribute: 4200 "
    "exchange_tribute: 1300 today_luck: 4 remian_speedpup_count: 3 remian_gain_count: 2 "
    "remian_be_gain_count: 1 remian_help_speedpup_count: 1";
// No upgrade_finish_time is set here, so no upgrade runs at Brisk's house until a test adds one
// through other(); without it the help button stays greyed.
constexpr const char* kBriskHouse =
    "charid: 19102 playername: \"Brisk\" house_level: 3 total_tribute: 900 "
    "exchange_tribute: 100 today_luck: 2 remian_be_gain_count: 2";

// Signed, so a finish in the past such as now() - 5 and differences like finish - now() come out
// right.
int64_t now() {
    return int64_t(GameTime::getInstance()->getTimestamp());
}
// "%02u:%02u:%02u" of the seconds, typed from the count-down's rule.
std::string clockText(int64_t seconds) {
    // Hours are not wrapped at a day: 2700 gives "00:45:00" and 90000 gives "25:00:00".
    char text[32];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", unsigned(seconds / 3600),
                  unsigned(seconds / 60 % 60), unsigned(seconds % 60));
    return text;
}

// Drives the detail screen through shared singletons. A test writes house records straight into
// ArmyManager and bags, money and gold into MainCharacter, shows the screen with showDetail(),
// then reads node texts or drains the requests and toasts. Because the singletons outlive a test,
// SetUp and TearDown empty the bags and TearDown removes the screens; state that a test adds
// elsewhere has to be put back by it or by the rig.
class ArmyHouseDetailTest : public guildtest::GuildRig {
protected:
    // The rig is set up first, then the player is given charid 7001, the same as in kOwnHouse, and
    // guild 19001. The requests expected later carry these two numbers.
    void SetUp() override {
        GuildRig::SetUp();
        MainCharacter* player = MainCharacter::getInstance();
        player->getPlayerBaseInfo().charid = 7001;
        player->item_bag().clear();
        player->prop_bag().clear();
        ArmyManager::getInstance()->set_armyID(19001);
        journalRow("ui_needalter", "need");
    }
    // The screens go before the rig is taken down, in the reverse order of SetUp.
    void TearDown() override {
        UIManager::sharedDirector()->remove(kDetail);
        UIManager::sharedDirector()->remove("ui_choisebox");
        MainCharacter* player = MainCharacter::getInstance();
        player->item_bag().clear();
        player->prop_bag().clear();
        GuildRig::TearDown();
    }

    // The own house's record; the chosen place is the player's own (no member list: both -1).
    static corps::CorpsMemberDetail& own(const std::string& extra = "") {
        // The record is replaced whole, so nothing from an earlier call stays. MergeFrom then
        // overwrites the singular fields set in extra and appends repeated ones; a text like
        // "remian_speedpup_count: 0" therefore replaces the 3 only because the field counts as
        // set. The two house indices are not touched, so own() called after other() changes the
        // player's record but keeps the other house chosen.
        corps::CorpsMemberDetail& house = ArmyManager::getInstance()->getMyHouseInfo();
        house = fromText<corps::CorpsMemberDetail>(kOwnHouse);
        house.MergeFrom(fromText<corps::CorpsMemberDetail>(extra));
        return house;
    }
    // Another member's house, chosen on the map (the player's own place is 2).
    static corps::CorpsMemberDetail& other(const std::string& extra = "") {
        ArmyManager* army = ArmyManager::getInstance();
        // Differing indices are what make the chosen house someone else's; equal ones, as in the
        // tests that call only own(), mean the player's own.
        army->myHouseIndex = 2;
        army->viewedHouseIndex = 1;
        corps::CorpsMemberDetail& house = army->getOherHouseInfo();
        house = fromText<corps::CorpsMemberDetail>(kBriskHouse);
        house.MergeFrom(fromText<corps::CorpsMemberDetail>(extra));
        return house;
    }
    // What the upgrade of level 2 needs: 2 of prop 2002, 1 item 2205 not worn, 1 hero 9990.
    static void giveMaterials(uint32_t props) {
        // Only the number of props varies. The item and the hero are given in the needed number,
        // so props alone decides the outcome: 1 is short, 2 is enough. It adds to the bags and
        // does not empty them, so a caller that repeats it for a new count clears them first.
        MainCharacter* player = MainCharacter::getInstance();
        msg::iteminfo prop;
        prop.set_qwthisid(2002);
        prop.set_dwbaseid(2002);
        prop.set_num(props);
        player->add_prop(prop);
        msg::iteminfo item;
        item.set_qwthisid(6030);
        item.set_dwbaseid(2205);
        item.set_num(1);
        player->add_item(item);
        msg::heroinfo hero;
        hero.set_qwthisid(5001);
        hero.set_dwbaseid(9990);
        hero.set_level(10);
        player->add_card(hero);
    }
    // Any open detail is removed and frames are run before showing, so the screen is built anew
    // from the current records and height. The last second lets its periodic refresh run. A failed
    // ASSERT here leaves only this helper; the calling test carries on.
    void showDetail() {
        UIManager::sharedDirector()->remove(kDetail);
        runFrames(10);
        showScreen(kDetail, 0, nullptr, UIManager::kComponentLayer, true);
        ASSERT_NE(detail(), nullptr);
        runSeconds(1);
    }
    // Looked up at each call, not kept, because showDetail() replaces the screen. Pointers taken
    // from all() must likewise be fetched again after it.
    ArmyHouseDetailComponent* detail() { return screenOf<ArmyHouseDetailComponent>(kDetail); }
    UI_gang_information_mc_all* all() { return detail()->getLayout()->getMc_all(); }
    std::string text(const std::string& path) { return textAt(kAll + path); }
    // A missing node counts as hidden, so EXPECT_FALSE(shown(...)) also passes for null.
    bool shown(engine::Node* node) { return node && node->isVisible(); }
    // The confirm box's block, or null when it is not shown.
    UIComponentPara* box() {
        UICompoment* screen = UIManager::sharedDirector()->getUICompomentPtrByName("ui_choisebox");
        return screen && screen->isVisible() ? screen->getComponentParam() : nullptr;
    }
    // The shortage dialog's block, or null when it is not shown. Its int parameter is the kind
    // that is short, 2 for money and 3 for gold, and its uint32 parameter the amount.
    UIComponentPara* needAlter() {
        UICompoment* screen = UIManager::sharedDirector()->getUICompomentPtrByName("ui_needalter");
        return screen && screen->isVisible() ? screen->getComponentParam() : nullptr;
    }
    // The results of toasts() and takeRequests() are dropped on purpose: whatever opening the
    // screen caused is drained, so the next read holds only what the following tap or call did.
    void closeDialogs() {
        UIManager::sharedDirector()->remove("ui_choisebox");
        UIManager::sharedDirector()->remove("ui_needalter");
        runFrames(10);
        toasts();
        takeRequests();
    }
};

TEST_F(ArmyHouseDetailTest, TheLuckNames) {
    // The index is the luck value. 1 to 5 have names; 0 and the values past 5 give an empty text.
    const char* names[] = {"", "凶神附体", "不宜行走", "普普通通", "圣光保佑", "神女降临", "", ""};
    for (uint32_t luck = 0; luck < 8; ++luck)
        EXPECT_EQ(ArmyHouseDetailComponent::luckName(luck), names[luck]) << luck;
}

TEST_F(ArmyHouseDetailTest, TheEventLinesByAgeAndOwner) {
    // A fixed present makes the ages exact, whatever the real clock says.
    const int64_t t = 1800000000;
    // A unit changes only once its limit is passed: an age of 3600 is still 60 of R284 and 3601 is
    // 1 of R283, just as 60 is 60 of R285 and 61 is 1 of R284. The division drops the rest. An age
    // of zero, or a stamp in the future, uses R286 with no number.
    struct Case {
        int64_t stamp;
        const char* text;
        bool ownHouse;
        const char* line;
    } cases[] = {
        // The line "[" age "]" text splits at its colons: the age's marker ends with one
        // ("1R283:"), so a text without a colon makes two halves, joined by the own house's
        // separator (R287:) or the owner's name; a text with a colon makes three, left alone.
        {t - 3601, "Brisk helped", true, "[1R283R287:]Brisk helped"},
        {t - 7200, "Brisk helped", true, "[2R283R287:]Brisk helped"},
        {t - 3600, "Brisk helped", true, "[60R284R287:]Brisk helped"},
        {t - 61, "Brisk helped", true, "[1R284R287:]Brisk helped"},
        {t - 60, "Brisk helped", true, "[60R285R287:]Brisk helped"},
        {t - 1, "Brisk helped", true, "[1R285R287:]Brisk helped"},
        {t, "Brisk helped", true, "[R286R287:]Brisk helped"},
        {t + 500, "Brisk helped", true, "[R286R287:]Brisk helped"},
        {t - 90, "Kestrel harried", false, "[1R284Brisk]Kestrel harried"},
        {t - 90, "Brisk:helped", true, "[1R284:]Brisk:helped"},
        {t - 90, "Kestrel:harried", false, "[1R284:]Kestrel:harried"},
        {t - 90, "a:b:c", true, "[1R284:]a:b:c"},
    };
    for (const Case& c : cases) {
        // An event arrives as its stamp, an underscore and the text, for example "1799999910_Brisk
        // helped" for an age of 90.
        const std::string message = std::to_string(c.stamp) + "_" + c.text;
        EXPECT_EQ(ArmyHouseDetailComponent::formatInfoString(message, t, c.ownHouse, "Brisk"),
                  c.line)
            << message;
    }
    // The message has to split at the underscore into exactly two parts. With none, or with two as
    // in "1_a_b", the line is empty.
    EXPECT_EQ(ArmyHouseDetailComponent::formatInfoString("no stamp", t, true, ""), "");
    EXPECT_EQ(ArmyHouseDetailComponent::formatInfoString("1_a_b", t, true, ""), "");
}

TEST_F(ArmyHouseDetailTest, TheProgressShareIsClampedAndNeverDividesByZero) {
    // The share is the part already done, 1 - remaining / duration: 900 left of 3600 gives 0.75.
    // More time left than the duration, 5000 of 3600, is held at 0 instead of going negative, and
    // a duration of 0 gives 0.
    struct Case {
        int64_t remaining, duration;
        float share;
    } cases[] = {
        {3600, 3600, 0.0f}, {5000, 3600, 0.0f}, {1800, 3600, 0.5f},
        {900, 3600, 0.75f}, {1, 0, 0.0f},       {100, 0, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ArmyHouseDetailComponent::progressShare(c.remaining, c.duration), c.share)
            << c.remaining << " of " << c.duration;
}

TEST_F(ArmyHouseDetailTest, TheOwnHouseOffersItsUpgradeWithMaterialsAndPrice) {
    // Three props against the two needed, so the slot can show the owned and the needed number
    // apart, as "3/2".
    giveMaterials(3);
    own();
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        // The height is set before the screen is built, so the layout is made for it.
        useHeight(height);
        showDetail();
        EXPECT_TRUE(detail()->isOwnHouse());
        EXPECT_EQ(textAt("ui_gang_information/txt_title"), "R279:");
        EXPECT_EQ(text("txt_name"), "Lv: 2");
        // Level 2 yields 8 an hour; the level 3 house in the later test shows 12.
        EXPECT_EQ(text("txt_timer"), "R280 8");
        EXPECT_EQ(text("mc_upgrade_1/txt_contribution_1"), "Tribute 8 an hour");
        EXPECT_EQ(text("mc_upgrade_1/button_exchange/txt_money"), "12000");
        // The blocks exclude each other: the first offers an upgrade, the second shows a running
        // one and the third belongs to another member's house.
        EXPECT_TRUE(shown(all()->getMc_upgrade_1()));
        EXPECT_FALSE(shown(all()->getMc_upgrade_2()));
        EXPECT_FALSE(shown(all()->getMc_upgrade_3()));
        EXPECT_EQ(text("mc_personal/txt_lucky"), "圣光保佑");
        EXPECT_EQ(text("mc_personal/txt_accumulate"), "4200");
        EXPECT_EQ(text("mc_personal/txt_exchange"), "1300");
        // Exchangeable tribute is shown for the own house only; for another member both the number
        // and its title are hidden.
        EXPECT_TRUE(shown(all()->getMc_personal()->getTxt_exchange_title()));
        UI_gang_information_mc_item_3* slots = all()->getMc_upgrade_1()->getMc_item_3();
        // The slots keep kind, id and count: prop 2002 x2, item 2205 x1, hero 9990 x1.
        EXPECT_EQ(slots->getMc_item1()->getUIIntData(), 4);
        EXPECT_EQ(slots->getMc_item1()->getUIUInt64Data(), 2002u);
        EXPECT_EQ(slots->getMc_item1()->getUIUInt32Data(), 2u);
        // The slot kinds are 4 for a prop, 3 for an item and 1 for a hero. A touch on a slot
        // relies on this data to choose and fill the screen it opens.
        EXPECT_EQ(slots->getMc_item2()->getUIIntData(), 3);
        EXPECT_EQ(slots->getMc_item2()->getUIUInt64Data(), 2205u);
        EXPECT_EQ(slots->getMc_item3()->getUIIntData(), 1);
        EXPECT_EQ(slots->getMc_item3()->getUIUInt64Data(), 9990u);
        EXPECT_EQ(text("mc_upgrade_1/mc_item_3/mc_item1/txt_num"), "3/2");
        EXPECT_TRUE(detail()->materialsEnough());
        screenshot("guild_house_own_640x" + std::to_string(height) + ".png");
    }
}

TEST_F(ArmyHouseDetailTest, TheUpgradeChecksMaterialsThenMoneyThenSends) {
    // The rows pin both the order and the limit. With one prop the materials toast comes whether
    // the money is enough or not; with two, 11999 is refused and exactly 12000 passes.
    struct Case {
        uint32_t props;
        uint32_t money;
        const char* outcome;  // "sent", a toast, or "need"
    } cases[] = {
        {1, 50000, "R12:"},  // one prop short
        {1, 10, "R12:"},     // the materials are told before the money
        {2, 11999, "need"},
        {2, 12000, "sent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.props) + " props, money " + std::to_string(c.money));
        // giveMaterials() adds to what is there, so without emptying the bags the props of earlier
        // rows would pile up and the short row's single prop would no longer be the whole count.
        MainCharacter::getInstance()->prop_bag().clear();
        MainCharacter::getInstance()->item_bag().clear();
        giveMaterials(c.props);
        setMoney(c.money);
        own();
        // Reset so that the 20 expected after a successful tap must have been stored by that tap
        // and not by an earlier row.
        ArmyManager::getInstance()->chosenUpgradeValue = 0;
        showDetail();
        closeDialogs();
        ASSERT_TRUE(tap(std::string(kAll) + "mc_upgrade_1/button_exchange"));
        runFrames(5);
        const std::string outcome = c.outcome;
        if (outcome == "sent") {
            EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqHouseUpgrade"});
            EXPECT_EQ(ArmyManager::getInstance()->chosenUpgradeValue, 20u);
            EXPECT_TRUE(toasts().empty());
        } else if (outcome == "need") {
            EXPECT_TRUE(takeRequests().empty());
            ASSERT_NE(needAlter(), nullptr);
            EXPECT_EQ(needAlter()->getIntParam(), 2);
            // The dialog is given the whole price, 12000, not the 1 that is missing at 11999.
            EXPECT_EQ(needAlter()->getUInt32Param(), 12000u);
        } else {
            EXPECT_TRUE(takeRequests().empty());
            EXPECT_EQ(toasts(), std::vector<std::string>{outcome});
            EXPECT_EQ(needAlter(), nullptr);
        }
    }
}

TEST_F(ArmyHouseDetailTest, ARunningUpgradeShowsItsProgressAndTheSpeedUps) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        useHeight(height);
        // Level 2 takes 60 minutes; 45 of them are left.
        const int64_t finish = now() + 2700;
        own("upgrade_finish_time: " + std::to_string(finish));
        showDetail();
        EXPECT_FALSE(shown(all()->getMc_upgrade_1()));
        EXPECT_TRUE(shown(all()->getMc_upgrade_2()));
        EXPECT_FALSE(shown(all()->getMc_upgrade_3()));
        EXPECT_EQ(text("mc_upgrade_2/txt_contribution_2"), "Tribute 8 an hour");
        EXPECT_EQ(text("mc_upgrade_2/mc_moneybar1/txt_ing2"), "R282:");
        // The label was written at the last refresh, and the clock may have moved on a second
        // since. The text for left or for left + 1 is therefore accepted.
        const int64_t left = finish - now();
        const std::string bar = text("mc_upgrade_2/mc_moneybar1/txt_bar1");
        EXPECT_TRUE(bar == "R281 " + clockText(left) || bar == "R281 " + clockText(left + 1))
            << bar;
        const float scale = all()->getMc_upgrade_2()->getMc_moneybar1()->getMc_bar1()->getScaleX();
        // 2700 of 3600 seconds are left, so a quarter is done. One second moves the bar by about
        // 0.0003, so the tolerance allows for some seconds spent on showing the screen.
        EXPECT_NEAR(scale, 0.25f, 0.002f);
        UI_gang_information_mc_upgrade_2* running = all()->getMc_upgrade_2();
        EXPECT_TRUE(running->getMc_speedup_1()->isTouchable());
        // A greyed button is one in its selected state, so not selected means usable.
        EXPECT_FALSE(running->getMc_speedup_1()->getBtn_speedup_1()->isSelected());
        screenshot("guild_house_upgrading_640x" + std::to_string(height) + ".png");
    }
    // With no speed-up left the three are greyed and take no touch.
    own("upgrade_finish_time: " + std::to_string(now() + 2700) + " remian_speedpup_count: 0");
    // The screen is not shown again: its refresh each second has to pick up the changed record by
    // itself.
    runSeconds(1);
    UI_gang_information_mc_upgrade_2* running = all()->getMc_upgrade_2();
    EXPECT_FALSE(running->getMc_speedup_1()->isTouchable());
    EXPECT_FALSE(running->getMc_speedup_2()->isTouchable());
    EXPECT_FALSE(running->getMc_speedup_3()->isTouchable());
    EXPECT_TRUE(running->getMc_speedup_1()->getBtn_speedup_1()->isSelected());
    EXPECT_TRUE(running->getMc_speedup_2()->getBtn_speedup_2()->isSelected());
    EXPECT_TRUE(running->getMc_speedup_3()->getBtn_speedup_3()->isSelected());
    // A time left beyond the duration is an empty bar, not a full one.
    own("upgrade_finish_time: " + std::to_string(now() + 90000));
    runSeconds(1);
    // 90000 seconds left against a duration of 3600 would give a negative share; the bar is held
    // at 0.
    EXPECT_FLOAT_EQ(running->getMc_moneybar1()->getMc_bar1()->getScaleX(), 0.0f);
}

TEST_F(ArmyHouseDetailTest, TheSpeedUpsCheckTheirCountsAndPricesAndAskTheBox) {
    // The count is checked first: with 0 speed-ups the toast comes although money and gold are
    // plentiful. Then comes the price, 100000 money for type 1, 50 gold for type 2 and 120 gold
    // for type 3, each tried one below and exactly at it. Rows with money 0 show that the gold
    // types do not look at money.
    struct Case {
        uint32_t type;
        uint32_t speedUps;
        uint32_t money, gold;
        const char* outcome;  // a toast, "need K A" (kind, amount) or the box's text
    } cases[] = {
        {1, 0, 500000, 500, "R10:"},     {1, 3, 99999, 500, "need 2 100000"},
        {1, 3, 100000, 500, "R275:"},    {2, 0, 500000, 500, "R10:"},
        {2, 3, 500000, 49, "need 3 50"}, {2, 3, 0, 50, "R276:"},
        {3, 0, 500000, 500, "R10:"},     {3, 3, 500000, 119, "need 3 120"},
        {3, 3, 0, 120, "R277:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + ", money " + std::to_string(c.money) +
                     ", gold " + std::to_string(c.gold));
        setMoney(c.money);
        MainCharacter::getInstance()->getPlayerBaseInfo().gold = c.gold;
        own("upgrade_finish_time: " + std::to_string(now() + 2700) +
            " remian_speedpup_count: " + std::to_string(c.speedUps));
        showDetail();
        closeDialogs();
        // The containers take the touch; with none left they take none, so the box's own
        // refusal is checked through the operation the touch calls.
        detail()->onClickSpeedUp(c.type);
        runFrames(5);
        const std::string outcome = c.outcome;
        // Nothing may be sent yet, even in the accepted rows: the request goes out only after the
        // box's OK.
        EXPECT_TRUE(takeRequests().empty());
        // rfind with position 0 tests whether the outcome starts with "need ".
        if (outcome.rfind("need ", 0) == 0) {
            ASSERT_NE(needAlter(), nullptr);
            EXPECT_EQ("need " + std::to_string(needAlter()->getIntParam()) + " " +
                          std::to_string(needAlter()->getUInt32Param()),
                      outcome);
            EXPECT_EQ(box(), nullptr);
        } else if (outcome == "R275:" || outcome == "R276:" || outcome == "R277:") {
            ASSERT_NE(box(), nullptr);
            EXPECT_EQ(box()->getIntParam(), 34);
            // The box carries the type in its uint32 parameter and the house in its uint64 one.
            // After OK these two are the fields of the request, so the box needs nothing else from
            // the screen.
            EXPECT_EQ(box()->getUInt32Param(), c.type);
            EXPECT_EQ(box()->getUInt64Param(), 7001u);
            EXPECT_EQ(box()->getStringParam(), outcome);
            runSeconds(1);
            ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
            runSeconds(1);
            EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqHouseSpeedup 1: 7001 2: " +
                                                               std::to_string(c.type)});
        } else {
            EXPECT_EQ(toasts(), std::vector<std::string>{outcome});
            EXPECT_EQ(box(), nullptr);
        }
    }
    // The touch on the money speed-up's container asks the same.
    setMoney(100000);
    own("upgrade_finish_time: " + std::to_string(now() + 2700));
    showDetail();
    closeDialogs();
    ASSERT_TRUE(tap(std::string(kAll) + "mc_upgrade_2/mc_speedup_1"));
    runFrames(5);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getStringParam(), "R275:");
}

TEST_F(ArmyHouseDetailTest, AnotherHouseOffersHarryAndHelpForTheHouseAskedAbout) {
    // The player's own record is needed here too, because the counts of harries and helps the
    // player has left are kept in it.
    own();
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        useHeight(height);
        // A running upgrade is what makes help available, so without this time the second button
        // would be greyed.
        other("upgrade_finish_time: " + std::to_string(now() + 3600));
        showDetail();
        EXPECT_FALSE(detail()->isOwnHouse());
        EXPECT_EQ(textAt("ui_gang_information/txt_title"), "Brisk");
        EXPECT_EQ(text("txt_name"), "Lv: 3");
        EXPECT_EQ(text("txt_timer"), "R280 12");
        EXPECT_EQ(text("mc_upgrade_3/txt_contribution_2"), "Tribute 12 an hour");
        EXPECT_EQ(text("mc_upgrade_3/mc_go1/txt_time1"), "R223 2");
        // The 1 comes from the player's own remian_help_speedpup_count; Brisk's record sets none.
        EXPECT_EQ(text("mc_upgrade_3/mc_go2/txt_time2"), "R223 1");
        EXPECT_EQ(text("mc_personal/txt_lucky"), "不宜行走");
        EXPECT_EQ(text("mc_personal/txt_accumulate"), "900");
        EXPECT_FALSE(shown(all()->getMc_personal()->getTxt_exchange()));
        EXPECT_FALSE(shown(all()->getMc_personal()->getTxt_exchange_title()));
        EXPECT_FALSE(shown(all()->getMc_upgrade_1()));
        EXPECT_FALSE(shown(all()->getMc_upgrade_2()));
        EXPECT_TRUE(shown(all()->getMc_upgrade_3()));
        EXPECT_TRUE(all()->getMc_upgrade_3()->getMc_go1()->isTouchable());
        EXPECT_TRUE(all()->getMc_upgrade_3()->getMc_go2()->isTouchable());
        screenshot("guild_house_other_640x" + std::to_string(height) + ".png");
    }
    closeDialogs();
    ASSERT_TRUE(tap(std::string(kAll) + "mc_upgrade_3/mc_go1"));
    runFrames(5);
    // A harry is sent straight from the tap, with no confirm box, unlike help and the speed-ups.
    EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqHouseHarry 1: 19102"});
    // Help asks the box for the house shown; another house's record arriving before the OK
    // does not change whom the help goes to.
    ASSERT_TRUE(tap(std::string(kAll) + "mc_upgrade_3/mc_go2"));
    runFrames(5);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getStringParam(), "R278:");
    // Help takes the same way as the speed-ups with 0 as its type, so the request after OK has 0
    // in its second field.
    EXPECT_EQ(box()->getUInt32Param(), 0u);
    EXPECT_EQ(box()->getUInt64Param(), 19102u);
    ArmyManager::getInstance()->getOherHouseInfo().set_charid(19103);
    runSeconds(1);
    ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    runFrames(5);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqHouseSpeedup 1: 19102 2: 0"});
}

TEST_F(ArmyHouseDetailTest, HarryAndHelpAreRefusedWithoutCountsAndGreyedWhenNotDue) {
    // Each row sets one count to zero and leaves the others: the player's harries (R8:), the times
    // the house can still be harried (R9:) and the player's helps (R11:).
    struct Case {
        const char* own;
        const char* other;
        bool help;
        const char* toast;
    } cases[] = {
        {"remian_gain_count: 0", "", false, "R8:"},
        {"", "remian_be_gain_count: 0", false, "R9:"},
        {"remian_help_speedpup_count: 0", "", true, "R11:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        own(c.own);
        // The upgrade is kept running in every row, so the missing count is the only reason for a
        // refusal.
        other(std::string("upgrade_finish_time: ") + std::to_string(now() + 3600) + " " + c.other);
        showDetail();
        closeDialogs();
        if (c.help) {
            // The operations are called directly, so the refusal is tested in the operation
            // itself, whatever touch state the buttons have.
            detail()->onClickSpeedUp(ArmyHouseDetailComponent::kHelp);
        } else {
            detail()->onClickHouseHarry();
        }
        runFrames(5);
        EXPECT_TRUE(takeRequests().empty());
        EXPECT_EQ(toasts(), std::vector<std::string>{c.toast});
        EXPECT_EQ(box(), nullptr);
    }
    // Harry is greyed until the house's next gain time; help while no upgrade runs.
    own();
    other("now_gain_time: " + std::to_string(now() + 3600));
    showDetail();
    UI_gang_information_mc_upgrade_3* block = all()->getMc_upgrade_3();
    EXPECT_FALSE(block->getMc_go1()->isTouchable());
    EXPECT_TRUE(block->getMc_go1()->getBtn_go1()->isSelected());
    EXPECT_FALSE(block->getMc_go2()->isTouchable());
    EXPECT_TRUE(block->getMc_go2()->getBtn_go2()->isSelected());
    EXPECT_FALSE(shown(block->getMc_moneybar1())) << "no upgrade runs";
}

TEST_F(ArmyHouseDetailTest, AFinishedUpgradeAsksForTheHouseOnceThenAfterABackOff) {
    // A finish in the past is a finished upgrade that the record does not yet reflect, so the
    // screen must ask the server for the house again.
    own("upgrade_finish_time: " + std::to_string(now() - 5));
    showDetail();
    EXPECT_EQ(text("mc_upgrade_2/mc_moneybar1/txt_ing2"), "升级完成");
    EXPECT_EQ(text("mc_upgrade_2/mc_moneybar1/txt_bar1"), "升级完成");
    EXPECT_FLOAT_EQ(all()->getMc_upgrade_2()->getMc_moneybar1()->getMc_bar1()->getScaleX(), 1.0f);
    // The first field is the guild's id set in SetUp, the second the owner of the house.
    const std::string ask = "corps.ReqCorpsMemberDetail 1: 19001 2: 7001";
    EXPECT_EQ(takeRequests(), std::vector<std::string>{ask});
    // These steps bracket the waits instead of fixing them. Nothing comes in the first 5 seconds
    // and one request within the next 4; after that 12 seconds stay quiet and the next 5 bring
    // another. Changing the back-off means moving these windows too.
    runSeconds(5);
    EXPECT_TRUE(takeRequests().empty()) << "not every second";
    runSeconds(4);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{ask}) << "again after the back-off";
    runSeconds(12);
    EXPECT_TRUE(takeRequests().empty()) << "the back-off doubles";
    runSeconds(5);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{ask});
    // A reply with another finish is another finished upgrade: asked about at once.
    own("upgrade_finish_time: " + std::to_string(now() - 2));
    // The waiting belongs to one finish time, so a new one starts over and the request comes
    // within a second instead of after the longer wait.
    runSeconds(1);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{ask});
    // A reply that ends the upgrade stops the asking.
    own();
    // Twenty seconds outlast the first wait, which ended within 9, so a request still due would be
    // seen here.
    runSeconds(20);
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(ArmyHouseDetailTest, TheEventAreaHoldsTheLastEventsThatFit) {
    const int64_t t = now();
    std::string events;
    // All five events are 7200 seconds old, which reads as 2 hours; the seconds the test takes do
    // not change that, since the division drops the rest. Only the number in the text tells them
    // apart.
    for (int i = 1; i <= 5; ++i)
        events +=
            " recent_message: \"" + std::to_string(t - 7200) + "_event " + std::to_string(i) + "\"";
    own(events);
    showDetail();
    // An area 90 points high holds three rows of 30; the rows are rebuilt at the next showing.
    nak2000::NAK_ControlButton* area = all()->getMc_touch_1();
    area->setContentSize(engine::Size(area->getContentSize().width, 90));
    // Called by hand because the size changed after the screen was shown; the number of rows is
    // worked out when it is shown, 90 / 30 = 3.
    detail()->onShow();
    runSeconds(1);
    std::vector<std::string> lines;
    std::vector<float> ys;
    // Every child has to be an event row, so rows left from the first showing would appear here as
    // extra lines.
    for (engine::Node* child : area->getChildren()) {
        auto* row = dynamic_cast<UI_gang_information_cell*>(child);
        ASSERT_NE(row, nullptr);
        lines.push_back(row->getTxt_detail()->getString());
        ys.push_back(row->getPositionY());
    }
    // The last event of the record comes first, at height 0, and the earlier ones follow 30 apart;
    // events 2 and 1 find no room.
    EXPECT_EQ(lines, (std::vector<std::string>{"[2R283R287:]event 5", "[2R283R287:]event 4",
                                               "[2R283R287:]event 3"}));
    EXPECT_EQ(ys, (std::vector<float>{0, 30, 60}));
}

TEST_F(ArmyHouseDetailTest, AHouseLevelWithoutARowShowsOnlyTheUpgradeBlock) {
    // Nothing is running, yet the second block is shown: without a row for level 9 there is no
    // price or material to offer, so the first block stays hidden.
    own("house_level: 9");
    showDetail();
    EXPECT_FALSE(shown(all()->getMc_upgrade_1()));
    EXPECT_TRUE(shown(all()->getMc_upgrade_2()));
    EXPECT_FALSE(shown(all()->getMc_upgrade_3()));
}

TEST_F(ArmyHouseDetailTest, TheMaterialSlotsOpenTheirDetailAndCloseAndHideRemoveIt) {
    journalRow("ui_itemtips", "tips");
    journalRow("ui_equip_new_gang", "equip");
    own();
    showDetail();
    UIManager* screens = UIManager::sharedDirector();
    ASSERT_TRUE(tap(std::string(kAll) + "mc_upgrade_1/mc_item_3/mc_item3"));
    runFrames(5);
    UICompoment* tips = screens->getUICompomentPtrByName("ui_itemtips");
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->getZOrder(), 499);
    // The tips screen gets the slot's kind in its int parameter, 1 for a hero, and the id in the
    // uint64 one.
    EXPECT_EQ(tips->getComponentParam()->getIntParam(), 1);
    EXPECT_EQ(tips->getComponentParam()->getUInt64Param(), 9990u);
    screens->remove("ui_itemtips");
    runFrames(5);
    ASSERT_TRUE(tap(std::string(kAll) + "mc_upgrade_1/mc_item_3/mc_item1"));
    runFrames(5);
    UICompoment* equip = screens->getUICompomentPtrByName("ui_equip_new_gang");
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->getZOrder(), 299);
    // Here the int parameter holds the id itself and the uint32 one the number needed, unlike the
    // tips screen, where the int is the kind.
    EXPECT_EQ(equip->getComponentParam()->getIntParam(), 2002);
    EXPECT_EQ(equip->getComponentParam()->getUInt32Param(), 2u);
    EXPECT_EQ(ArmyManager::getInstance()->chosenMaterial, 2002u);
    screens->remove("ui_equip_new_gang");
    runFrames(5);

    // Set beforehand so that the false expected at the end must come from closing or hiding the
    // screen.
    ArmyManager::getInstance()->houseDetailRequested = true;
    ASSERT_TRUE(tap("ui_gang_information/btn_close"));
    runFrames(5);
    EXPECT_EQ(screens->getUICompomentPtrByName(kDetail), nullptr);
    // Shown afresh because the close button has removed it; hiding is then tried on its own.
    showDetail();
    screens->hide(kDetail);
    runFrames(5);
    EXPECT_EQ(screens->getUICompomentPtrByName(kDetail), nullptr) << "hiding removes it";
    EXPECT_FALSE(ArmyManager::getInstance()->houseDetailRequested);
}

// Against the world's gateway: a house touched on the map asks for its owner's house and
// the player's, and the answers open the detail; a harry is answered with its tribute, one
// harry less and the gold drop.
TEST_F(ArmyHouseDetailTest, TheGatewayOpensTheDetailAndAnswersAHarryWithTheGoldDrop) {
    // The manager is shared between tests, so it is initialised only if no earlier one has done
    // so.
    if (!AnimateActionManager::getInstance()->isReady()) {
        ASSERT_TRUE(AnimateActionManager::getInstance()->init());
    }
    GatewaySender::install(nullptr);
    logInToWorld();
    hideMainMenu();
    CmdHandler::getInstance()->setCmdCount(0);
    UIManager::sharedDirector()->hide("ui_loading");
    ArmyManager* army = ArmyManager::getInstance();
    army->set_armyID(19001);
    army->myHouseIndex = 2;
    army->viewedHouseIndex = 1;
    // The test never shows the screen itself: with this flag set, the two answers have to open it.
    army->houseDetailRequested = true;
    MsgSender::getInstance()->sendReqCorpsMemberDetail(19001, 19102);
    // The player's own house is asked for as well, since the screen takes the remaining harries
    // and helps from it.
    MsgSender::getInstance()->sendReqCorpsMemberDetail(19001, 7001);
    // Waits up to 1800 frames and stops as soon as the screen is shown and Brisk's record is the
    // one held. If the limit runs out, the ASSERT after it reports the gateway's record.
    for (int frame = 0; frame < 1800 && !(UIManager::sharedDirector()->isShow(kDetail) &&
                                          army->getOherHouseInfo().charid() == 19102);
         ++frame)
        runFrames(1);
    ASSERT_TRUE(UIManager::sharedDirector()->isShow(kDetail)) << world->peers().recordText();
    runSeconds(1);
    EXPECT_EQ(textAt("ui_gang_information/txt_title"), "Brisk");
    EXPECT_EQ(text("mc_upgrade_3/mc_go1/txt_time1"), "R223 2");
    // Drops toasts from logging in and opening, because the loop below ends at the first toast it
    // finds.
    toasts();
    ASSERT_TRUE(tap(std::string(kAll) + "mc_upgrade_3/mc_go1"));
    // Within this test the name hides the fixture's shown() helper.
    std::vector<std::string> shown;
    for (int frame = 0; frame < 1800 && shown.empty(); ++frame) {
        runFrames(1);
        shown = toasts();
    }
    EXPECT_EQ(shown, std::vector<std::string>{"R196 300"}) << world->peers().recordText();
    EXPECT_TRUE(guildtest::hasGoldDrop(detail()->getLayout()));
    // The count falls from 2 to 1 in the stored record, and the open screen follows without being
    // shown again.
    EXPECT_EQ(army->getMyHouseInfo().remian_gain_count(), 1u);
    EXPECT_EQ(text("mc_upgrade_3/mc_go1/txt_time1"), "R223 1");
}

}  // namespace
}  // namespace armyhousedetailtest
