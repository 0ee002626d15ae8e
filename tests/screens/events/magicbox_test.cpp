// The magic box event "ui_active_magicbox" (MagicActiveComponent) on the world's record
// (events-c.json): the prices by kind (free, money, gold), the tries left and the dates; five
// prizes leaving the last three cells as they were; the free try (no confirm box, price 0),
// the gold try (its price recorded with the claim), the money try (0) through mode 29 and its
// roll onto the third prize in 25 moves; a reward that is none of the prizes (claimed without
// a roll); the shortages (26, 1, 80); the tabs and the return while the highlight runs; the
// tips; and the world's gateway answering the free try.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/events_rig.h"
#include "handler/msgsender.h"
#include "layouts/UI_active_magicbox.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/events/magicactivecomponent.h"

namespace magicboxtest {
namespace {

// Serves both as the key for showing, hiding and removing the screen and as the head of the paths
// in text(). The tap() calls spell the same name out in full, so a rename has to touch them too.
constexpr const char* kScreen = "ui_active_magicbox";

class MagicBoxTest : public eventstest::EventsRig {
protected:
    // The pointer stays usable while the screen is merely hidden. After remove(), or after the
    // return button, it must be fetched again with another open().
    MagicActiveComponent* open() {
        showScreen(kScreen, 0, nullptr, UIManager::kComponentLayer, true);
        return screenOf<MagicActiveComponent>(kScreen);
    }
    static int highlightCell(MagicActiveComponent* screen) {
        // The namespace has to be spelled out: inside the class the plain name finds this
        // one-argument member and the call would not compile. The result counts cells from 0 and
        // is -1 while the highlight sits in none of them.
        return eventstest::highlightCell(
            screen->getLayout()->getMc_img_color(),
            eventstest::boxTouchAreas(screen->getLayout()->getMc_item_group()));
    }
    static std::string text(const char* element) {
        return textAt(std::string(kScreen) + "/" + element);
    }
    // Runs the frames of a running roll to its end; the frames taken.
    int rollToTheEnd(MagicActiveComponent* screen) {
        int frames = 0;
        // With waits of 10 + k² at 20 a frame, a roll of 26 moves takes roughly 270 to 300 frames,
        // so 3000 is a bound that stops a stuck roll from hanging the test. When no roll runs, the
        // loop is skipped and the result is 0.
        while (!screen->isIdle() && frames < 3000) {
            runFrames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(MagicBoxTest, PricesTriesAndDatesByBox) {
    setMagic(eventstest::kMagicRecord);
    MagicActiveComponent* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getBox(), 0);
    // Money: reminder 221 and the price; tries with 223; the start 2026-12-26 16:00 UTC and
    // three days later, with reminder 215.
    EXPECT_EQ(text("txt_money"), "R221:1000");
    EXPECT_EQ(text("txt_today"), "R223 4");
    // Month, day, hour and minute go into the text as plain numbers without padding, hence "16 0"
    // for 16:00.
    EXPECT_EQ(text("txt_timer"), "R215 12 26 16 0~R215 12 29 16 0");
    // The winning cell counts from 1, while highlight cells and the mc_item_ names count from 0: 3
    // here is cell 2, where the money try's roll ends.
    EXPECT_EQ(screen->getWinningCell(), 3);
    EXPECT_TRUE(screen->getLayout()->getMc_bronze()->getBtn_hero()->isSelected());
    screenshot("events_magicbox_640x960.png");
    // Gold: reminder 222; free: reminder 220 alone.
    ASSERT_TRUE(tap("ui_active_magicbox/mc_silver/btn_equip"));
    EXPECT_EQ(text("txt_money"), "R222:50");
    // 0 means the box's reward matches none of its prizes, which is the case that later claims
    // without a roll.
    EXPECT_EQ(screen->getWinningCell(), 0);
    EXPECT_TRUE(screen->getLayout()->getMc_silver()->getBtn_equip()->isSelected());
    EXPECT_FALSE(screen->getLayout()->getMc_bronze()->getBtn_hero()->isSelected());
    ASSERT_TRUE(tap("ui_active_magicbox/mc_gold/btn_item"));
    EXPECT_EQ(text("txt_money"), "R220:");
    EXPECT_EQ(text("txt_today"), "R223 1");
    EXPECT_EQ(screen->getWinningCell(), 8);
}

// The order of the tabs carries this test: silver fills all eight cells first, then bronze with
// its five prizes is laid over them, so what remains in the last three can only be silver's.
TEST_F(MagicBoxTest, FivePrizesLeaveTheLastThreeCellsAsTheyWere) {
    setMagic(eventstest::kMagicRecord);
    MagicActiveComponent* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(tap("ui_active_magicbox/mc_silver/btn_equip"));
    UI_active_magicbox_mc_item_group* group = screen->getLayout()->getMc_item_group();
    const std::string picture = group->getMc_item_7()->getLoader_icon()->getCurrentPath();
    // Silver's prizes 6 to 8: 31003, 31002, 31001.
    EXPECT_EQ(group->getMc_item_5()->getUIUInt32Data(), 31003u);
    ASSERT_TRUE(tap("ui_active_magicbox/mc_bronze/btn_hero"));
    // The fifth cell shows that bronze was really applied; without it, a tab that did nothing
    // would also leave the last three cells unchanged.
    EXPECT_EQ(group->getMc_item_4()->getUIUInt32Data(), 31005u);
    EXPECT_EQ(group->getMc_item_5()->getUIUInt32Data(), 31003u);
    EXPECT_EQ(group->getMc_item_6()->getUIUInt32Data(), 31002u);
    EXPECT_EQ(group->getMc_item_7()->getUIUInt32Data(), 31001u);
    EXPECT_EQ(group->getMc_item_7()->getLoader_icon()->getCurrentPath(), picture);
    // Guards the comparison above, which two empty paths would pass as well.
    EXPECT_FALSE(picture.empty());
}

TEST_F(MagicBoxTest, AFreeTryRollsAtOnceAndReportsNoPrice) {
    setMagic(eventstest::kMagicRecord);
    // The extra moves are drawn from this second, so it must be set before the roll starts: 24
    // moves and 2 extra make 26.
    eventstest::seedSecond() = eventstest::kExtra2Of3;  // 26 moves
    MagicActiveComponent* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(tap("ui_active_magicbox/mc_gold/btn_item"));
    ASSERT_TRUE(tap("ui_active_magicbox/button_exchange/btn_buy"));
    EXPECT_FALSE(shown("ui_choisebox"));
    EXPECT_FALSE(screen->isIdle());
    EXPECT_EQ(screen->getRoll().totalMoves(), 26);
    // 26 mod 8 is 2, so the offset is 14: the roll begins on cell 6 and its 26th move lands on (14
    // + 25) mod 8 = 7, the eighth prize.
    EXPECT_EQ(screen->getRoll().offset(), 8 + 8 - 2);
    // The tabs are ignored and the return refused meanwhile.
    ASSERT_TRUE(tap("ui_active_magicbox/mc_bronze/btn_hero"));
    EXPECT_EQ(screen->getBox(), 2);
    ASSERT_TRUE(tap("ui_active_magicbox/mc_return/btn_return"));
    EXPECT_EQ(toasts(), std::vector<std::string>{"R624:"});
    // A second touch on the try starts nothing new.
    ASSERT_TRUE(tap("ui_active_magicbox/button_exchange/btn_buy"));
    // Nothing has been sent at this point: with a roll, the claim leaves at its end, which is why
    // the same check after rollToTheEnd() finds exactly one.
    EXPECT_TRUE(takeCarried().empty());
    rollToTheEnd(screen);
    EXPECT_EQ(highlightCell(screen), 7);
    EXPECT_EQ(screen->getChargedPrice(), 0u);
    // The claim carries the box's type, not its tab index: the third tab has index 2 and claims 3.
    EXPECT_EQ(takeCarried(), std::vector<std::string>{"massive.ReqGetMagicBoxReward 1: 3"});
    EXPECT_EQ(bytes.back(), expected("magic_3"));
    EXPECT_TRUE(takeBuys().empty());
}

TEST_F(MagicBoxTest, AMoneyTryAsksAndRollsOntoTheThirdPrizeIn25Moves) {
    setMagic(eventstest::kMagicRecord);
    eventstest::seedSecond() = eventstest::kExtra1Of3;  // 25 moves
    player().money = 15000;
    MagicActiveComponent* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(tap("ui_active_magicbox/button_exchange/btn_buy"));
    runSeconds(1);
    ASSERT_TRUE(shown("ui_choisebox"));
    EXPECT_EQ(textAt("ui_choisebox/txt_title"), "R385:");
    EXPECT_EQ(textAt("ui_choisebox/txt_detail"), "R224 1000");
    // The price stays 0 although the confirm box names 1000, because a money price is not recorded
    // as a charge; accordingly no buy is reported below.
    EXPECT_EQ(screen->getChargedPrice(), 0u);
    ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    // 25 mod 8 is 1, so the offset is 10: the first move lands on cell 2, and after three full
    // rounds the 25th, (10 + 24) mod 8, lands there again.
    EXPECT_EQ(screen->getRoll().offset(), 3 + 8 - 1);
    const std::vector<int> reference = referenceCells(3, 25);
    int last = -1;
    // Frames in which the highlight only waits carry a negative cell, so the last non-negative
    // entry is where the reference roll ends.
    for (int cell : reference)
        if (cell >= 0) last = cell;
    EXPECT_EQ(last, 2);
    rollToTheEnd(screen);
    EXPECT_EQ(highlightCell(screen), 2);
    EXPECT_EQ(takeCarried(), std::vector<std::string>{"massive.ReqGetMagicBoxReward 1: 1"});
    EXPECT_EQ(bytes.back(), expected("magic_1"));
    EXPECT_TRUE(takeBuys().empty());
    screenshot("events_magicbox_rolled_640x960.png");
}

TEST_F(MagicBoxTest, AGoldTryRecordsItsPriceAndAnUnknownRewardIsClaimedWithoutARoll) {
    setMagic(eventstest::kMagicRecord);
    player().gold = 500;
    MagicActiveComponent* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(tap("ui_active_magicbox/mc_silver/btn_equip"));
    ASSERT_TRUE(tap("ui_active_magicbox/button_exchange/btn_buy"));
    runSeconds(1);
    EXPECT_EQ(textAt("ui_choisebox/txt_detail"), "R225 50");
    // The gold price is already recorded while the confirm box is still asking, before mc_ok is
    // touched.
    EXPECT_EQ(screen->getChargedPrice(), 50u);
    ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    // The silver reward is none of its prizes: no roll, the claim at once with the price.
    EXPECT_TRUE(screen->isIdle());
    // The highlight was not placed in any cell, since winning cell 0 gives a roll no target.
    EXPECT_EQ(highlightCell(screen), -1);
    EXPECT_EQ(takeCarried(), std::vector<std::string>{"massive.ReqGetMagicBoxReward 1: 2"});
    EXPECT_EQ(bytes.back(), expected("magic_2"));
    EXPECT_EQ(takeBuys(), std::vector<std::string>{"魔盒抽取 x1 @50"});
    // Hiding forgets the price.
    UIManager::sharedDirector()->hide(kScreen);
    runSeconds(1);
    EXPECT_FALSE(shown(kScreen));
    EXPECT_EQ(screen->getChargedPrice(), 0u);
}

TEST_F(MagicBoxTest, ShortagesAndNoTriesLeftSendNothing) {
    struct Case {
        const char* record;
        uint32_t money;
        uint32_t gold;
        std::vector<std::string> toasts;
        bool asks;
    };
    // The pairs 999 and 1000 money, 49 and 50 gold pin the limit: having exactly the price is
    // enough. A free flag outranks zero tries left, and type 5 neither asks nor complains even
    // with gold and tries in hand.
    const Case cases[] = {
        {"boxlist { type: 1 neednum: 1000 itemstr: \"2-31001-1\" leftnum: 1 }",
         999,
         0,
         {"R26:"},
         false},
        {"boxlist { type: 1 neednum: 1000 itemstr: \"2-31001-1\" leftnum: 1 }", 1000, 0, {}, true},
        {"boxlist { type: 2 neednum: 50 itemstr: \"2-31001-1\" leftnum: 1 }",
         0,
         49,
         {"R1:"},
         false},
        {"boxlist { type: 2 neednum: 50 itemstr: \"2-31001-1\" leftnum: 1 }", 0, 50, {}, true},
        {"boxlist { type: 2 neednum: 50 itemstr: \"2-31001-1\" leftnum: 0 }",
         0,
         50,
         {"R80:"},
         false},
        {"boxlist { type: 2 neednum: 50 itemstr: \"2-31001-1\" leftnum: 0 freeflag: 1 }",
         0,
         0,
         {},
         false},
        {"boxlist { type: 5 neednum: 50 itemstr: \"2-31001-1\" leftnum: 3 }", 0, 500, {}, false},
    };
    for (const Case& c : cases) {
        setMagic(c.record);
        player().money = c.money;
        player().gold = c.gold;
        MagicActiveComponent* screen = open();
        ASSERT_NE(screen, nullptr);
        // No tab is touched first: the single box sits under the opening tab whatever its type, so
        // the kind of price follows the record and not the tab.
        ASSERT_TRUE(tap("ui_active_magicbox/button_exchange/btn_buy"));
        runSeconds(1);
        EXPECT_EQ(toasts(), c.toasts) << c.record;
        EXPECT_EQ(shown("ui_choisebox"), c.asks) << c.record;
        // Clears up for the next case: a confirm box left open would falsify its check, and
        // removing the screen makes open() build a new one.
        UIManager::sharedDirector()->hide("ui_choisebox");
        rollToTheEnd(screen);
        takeCarried();
        UIManager::sharedDirector()->remove(kScreen);
        runFrames(5);
    }
    // A box beyond the list: the try does nothing.
    setMagic("boxlist { type: 2 neednum: 50 itemstr: \"2-31001-1\" leftnum: 1 }");
    MagicActiveComponent* screen = open();
    // The list holds one box, index 0, while this tab selects index 2. The selection itself is
    // still accepted, as the box number at the end shows.
    ASSERT_TRUE(tap("ui_active_magicbox/mc_gold/btn_item"));
    ASSERT_TRUE(tap("ui_active_magicbox/button_exchange/btn_buy"));
    EXPECT_TRUE(toasts().empty());
    EXPECT_FALSE(shown("ui_choisebox"));
    EXPECT_EQ(screen->getBox(), 2);
}

TEST_F(MagicBoxTest, TipsTheReturnAndTheOtherHeight) {
    setMagic(eventstest::kMagicRecord);
    MagicActiveComponent* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(tap("ui_active_magicbox/mc_item_group/mc_item_2"));
    runSeconds(1);
    EXPECT_EQ(tipsShown(), "2 31003");
    UIManager::sharedDirector()->hide("ui_itemtips");
    runFrames(5);
    // An empty cell of bronze remembers nothing: no tips.
    UIManager::sharedDirector()->remove(kScreen);
    runFrames(5);
    // The new screen opens on bronze, whose five prizes do not reach mc_item_6, and no other tab
    // has filled that cell beforehand.
    screen = open();
    screen->onTouchEndCompoment(screen->getLayout()->getMc_item_group()->getMc_item_6(), nullptr,
                                nullptr);
    runSeconds(1);
    EXPECT_EQ(tipsShown(), "");
    // Leaves on the third tab on purpose, so that box 0 after reopening shows the selection is not
    // kept across a removal.
    ASSERT_TRUE(tap("ui_active_magicbox/mc_gold/btn_item"));
    screen->onTouchEndCompoment(screen->getLayout()->getMc_return(), nullptr, nullptr);
    runFrames(10);
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kScreen), nullptr);
    useHeight(1136);
    screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getBox(), 0);
    screenshot("events_magicbox_640x1136.png");
}

TEST_F(MagicBoxTest, TheWorldsGatewayAnswersTheFreeTry) {
    logInToWorld();
    GatewaySender::install(nullptr);
    hideMainMenu();
    MsgSender::sendMessage(massive::ReqMagicBoxInfo());
    MagicActiveComponent* screen = open();
    ASSERT_NE(screen, nullptr);
    // The screen may open before the answer arrives; waiting for all three boxes also makes
    // boxlist[2] valid further down.
    ASSERT_TRUE(waitFor(
        [] { return OthersManager::getInstance()->getMagicBoxData().boxlist.size() == 3; }));
    runSeconds(1);
    ASSERT_TRUE(tap("ui_active_magicbox/mc_gold/btn_item"));
    ASSERT_TRUE(tap("ui_active_magicbox/button_exchange/btn_buy"));
    // The free try starts its roll within the tap, so being idle here means the roll has ended,
    // not that it has yet to begin.
    ASSERT_TRUE(waitFor([screen] { return screen->isIdle(); }));
    EXPECT_EQ(highlightCell(screen), 7);
    ASSERT_TRUE(waitFor([] { return UIManager::sharedDirector()->isShow("ui_rewardbox"); }));
    ASSERT_TRUE(waitFor(
        [] { return OthersManager::getInstance()->getMagicBoxData().boxlist[2].freeflag() == 0; }));
    runSeconds(1);
    // With the free flag gone the same box falls back to its gold price, and the try has used up
    // the one that was left.
    EXPECT_EQ(text("txt_money"), "R222:200");
    EXPECT_EQ(text("txt_today"), "R223 0");
}

}  // namespace
}  // namespace magicboxtest
