// The artifact roll event "ui_god_weapon_active" (GodWeaponActiveComponent) on the world's
// record (events-c.json): the boxes' prizes, prices, rolls left and dates; the buttons by box
// and rolls left; the gold try through the confirm box, the roll frame by frame against
// prize_roll.py and its claim with the price; the touches refused or ignored while it runs;
// a reward matching two prizes (the later one) and one matching none (claimed without a roll);
// the shortages; the tips; the recharge shortcut; the return; and the world's gateway
// answering the info request and the claim with the reward box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/events_rig.h"
#include "handler/msgsender.h"
#include "layouts/UI_active_artifact.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/events/godweaponactivecomponent.h"

namespace godweapontest {
namespace {

using eventstest::fromText;

constexpr const char* kScreen = "ui_god_weapon_active";

class GodWeaponTest : public eventstest::EventsRig {
protected:
    GodWeaponActiveComponent* open() {
        showScreen(kScreen, 0, nullptr, UIManager::kComponentLayer, true);
        return screenOf<GodWeaponActiveComponent>(kScreen);
    }
    static int highlightCell(GodWeaponActiveComponent* screen) {
        return eventstest::highlightCell(
            screen->getLayout()->getMc_img_color(),
            eventstest::boxTouchAreas(screen->getLayout()->getMc_item_group()));
    }
    static std::string text(const char* element) {
        return textAt(std::string(kScreen) + "/" + element);
    }
    static bool visible(engine::Node* node) { return node && node->isVisible(); }
};

TEST_F(GodWeaponTest, TheBronzeBoxShowsItsPrizesPriceRollsAndDates) {
    setWorldArtifact();
    GodWeaponActiveComponent* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getBox(), 0);
    // Reminder 222 then the price; 223 with the rolls left; 215 with the start's month, day,
    // hour and minute (2026-12-25 08:30 UTC) and the end's (ten days later).
    EXPECT_EQ(text("txt_money"), "R222:20");
    EXPECT_EQ(text("txt_today"), "R223 5");
    EXPECT_EQ(text("txt_timer"), "R215 12 25 8 30~R215 1 4 8 30");
    EXPECT_EQ(screen->getTarget(), 3);
    UI_active_artifact* layout = screen->getLayout();
    EXPECT_TRUE(layout->getMc_bronze()->getBtn_hero()->isSelected());
    EXPECT_FALSE(layout->getMc_silver()->getBtn_equip()->isSelected());
    EXPECT_TRUE(visible(layout->getButton_exchange()));
    EXPECT_FALSE(visible(layout->getButton_topup()));
    EXPECT_FALSE(visible(layout->getMc_img_color()));
    // The prizes: items and, in the last cell, hero 1101, each cell with its row's kind and key.
    UI_active_artifact_mc_item_group* group = layout->getMc_item_group();
    EXPECT_EQ(group->getMc_item_0()->getUIIntData(), 2);
    EXPECT_EQ(group->getMc_item_0()->getUIUInt32Data(), 31001u);
    EXPECT_EQ(group->getMc_item_5()->getUIUInt32Data(), 31006u);
    EXPECT_EQ(group->getMc_item_7()->getUIIntData(), 1);
    EXPECT_EQ(group->getMc_item_7()->getUIUInt32Data(), 1101u);
    EXPECT_FALSE(group->getMc_item_1()->getLoader_icon()->getCurrentPath().empty());
    screenshot("events_godweapon_640x960.png");
}

TEST_F(GodWeaponTest, TheBoxesTargetsAndButtonsByRollsLeft) {
    setWorldArtifact();
    GodWeaponActiveComponent* screen = open();
    ASSERT_NE(screen, nullptr);
    UI_active_artifact* layout = screen->getLayout();
    // Silver: its reward is prizes 2 and 7, the later one counts.
    ASSERT_TRUE(tap("ui_god_weapon_active/mc_silver/btn_equip"));
    EXPECT_EQ(screen->getBox(), 1);
    EXPECT_EQ(screen->getTarget(), 7);
    EXPECT_TRUE(layout->getMc_silver()->getBtn_equip()->isSelected());
    EXPECT_FALSE(layout->getMc_bronze()->getBtn_hero()->isSelected());
    EXPECT_EQ(text("txt_money"), "R222:100");
    ASSERT_TRUE(tap("ui_god_weapon_active/mc_gold/btn_item"));
    EXPECT_EQ(screen->getTarget(), 5);
    EXPECT_EQ(text("txt_money"), "R222:300");
    EXPECT_TRUE(visible(layout->getButton_exchange()));

    // No rolls left: the gold box (type 2) shows the recharge button and reminder 645 with the
    // money; the bronze box keeps the exchange button and its price.
    struct Case {
        int box;
        const char* boxes;
        bool exchange;
        const char* money;
    };
    const std::string none =
        "boxlist { id: 1 type: 1 neednum: 20 itemstr: \"2-31001-1\" leftnum: 0 } "
        "boxlist { id: 2 type: 2 neednum: 100 itemstr: \"2-31001-1\" leftnum: 0 money: 70 } "
        "boxlist { id: 3 type: 2 neednum: 300 itemstr: \"2-31001-1\" leftnum: 0 money: 3000 }";
    const std::string some =
        "boxlist { id: 1 type: 1 neednum: 20 itemstr: \"2-31001-1\" leftnum: 1 } "
        "boxlist { id: 2 type: 2 neednum: 100 itemstr: \"2-31001-1\" leftnum: 1 } "
        "boxlist { id: 3 type: 7 neednum: 300 itemstr: \"2-31001-1\" leftnum: 1 }";
    const Case cases[] = {
        {2, none.c_str(), false, "R645 3000"}, {1, none.c_str(), false, "R645 70"},
        {0, none.c_str(), true, "R222:20"},    {2, some.c_str(), true, ""},
        {1, some.c_str(), true, "R222:100"},
    };
    for (const Case& c : cases) {
        setArtifact(std::string(eventstest::kArtifactTimes) + c.boxes);
        const char* tabs[] = {"ui_god_weapon_active/mc_bronze/btn_hero",
                              "ui_god_weapon_active/mc_silver/btn_equip",
                              "ui_god_weapon_active/mc_gold/btn_item"};
        ASSERT_TRUE(tap(tabs[c.box]));
        EXPECT_EQ(visible(layout->getButton_exchange()), c.exchange) << c.box;
        EXPECT_EQ(visible(layout->getButton_topup()), !c.exchange) << c.box;
        EXPECT_EQ(text("txt_money"), c.money) << c.box;
    }
    ASSERT_TRUE(tap("ui_god_weapon_active/mc_gold/btn_item"));
    setArtifact(std::string(eventstest::kArtifactTimes) + none);
    screen->update();
    screenshot("events_godweapon_topup_640x960.png");
    // The recharge shortcut.
    ASSERT_TRUE(tap("ui_god_weapon_active/button_topup/btn_topup"));
    runSeconds(1);
    EXPECT_TRUE(shown("ui_charge"));
}

TEST_F(GodWeaponTest, AGoldTryRollsOntoTheChosenPrizeFrameByFrameAndThenClaims) {
    setWorldArtifact();
    player().gold = 500;
    eventstest::seedSecond() = eventstest::kExtra1Of3;  // 25 moves
    GodWeaponActiveComponent* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(tap("ui_god_weapon_active/mc_gold/btn_item"));
    ASSERT_TRUE(tap("ui_god_weapon_active/button_exchange/btn_buy"));
    runSeconds(1);
    // The confirm box, mode 29: reminder 385 and the price in reminder 225.
    EXPECT_TRUE(shown("ui_choisebox"));
    EXPECT_EQ(textAt("ui_choisebox/txt_detail"), "R225 300");
    EXPECT_EQ(screen->getPriceSent(), 300u);
    EXPECT_TRUE(takeCarried().empty());

    ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    ASSERT_FALSE(screen->isRollAllowed());
    EXPECT_EQ(screen->getRoll().totalMoves(), 25);
    EXPECT_EQ(screen->getRoll().offset(), 5 + 8 - 1);
    // Frame by frame as the reference: the highlight stands where the last move put it. A
    // tap and a screenshot each take one frame of the roll too.
    const std::vector<int> reference = referenceCells(5, 25);
    ASSERT_FALSE(reference.empty());
    const auto expectedAt = [&reference](size_t tick) {
        int cell = -1;
        for (size_t n = 0; n <= tick && n < reference.size(); ++n)
            if (reference[n] >= 0) cell = reference[n];
        return cell;
    };
    int frames = 0;
    while (highlightCell(screen) < 0 && frames++ < 3) runFrames(1);
    ASSERT_EQ(highlightCell(screen), reference[0]);
    size_t tick = 0;
    screenshot("events_godweapon_roll_start_640x960.png");
    ++tick;
    EXPECT_EQ(highlightCell(screen), expectedAt(tick));
    while (tick + 1 < reference.size()) {
        if (tick == reference.size() / 2) {
            screenshot("events_godweapon_roll_middle_640x960.png");
            ++tick;
            // Touches that would disturb the roll: the return refused with 624, the tabs and
            // the recharge ignored.
            ASSERT_TRUE(tap("ui_god_weapon_active/mc_return/btn_return"));
            ++tick;
            EXPECT_EQ(toasts(), std::vector<std::string>{"R624:"});
            EXPECT_TRUE(shown(kScreen));
            ASSERT_TRUE(tap("ui_god_weapon_active/mc_bronze/btn_hero"));
            ++tick;
            EXPECT_EQ(screen->getBox(), 2);
            EXPECT_EQ(highlightCell(screen), expectedAt(tick)) << "frame " << tick;
            continue;
        }
        EXPECT_TRUE(takeCarried().empty()) << "nothing is claimed before the end";
        runFrames(1);
        ++tick;
        ASSERT_EQ(highlightCell(screen), expectedAt(tick)) << "frame " << tick;
    }
    // The last move on prize 5 (cell 4), then the claim: box 3 with its price.
    EXPECT_EQ(highlightCell(screen), 4);
    EXPECT_TRUE(screen->isRollAllowed());
    EXPECT_EQ(takeCarried(), std::vector<std::string>{"massive.ReqGetNewBoxReward 1: 3"});
    EXPECT_EQ(bytes.back(), expected("artifact_3"));
    EXPECT_EQ(takeBuys(), std::vector<std::string>{"新魔盒神器普通抽取 x1 @300"});
    screenshot("events_godweapon_roll_stop_640x960.png");
    runFrames(10);
    EXPECT_TRUE(takeCarried().empty());
    EXPECT_EQ(highlightCell(screen), 4);
    // A tab touch once the roll is over hides the highlight.
    ASSERT_TRUE(tap("ui_god_weapon_active/mc_bronze/btn_hero"));
    EXPECT_EQ(highlightCell(screen), -1);
}

TEST_F(GodWeaponTest, ARewardThatIsNoPrizeIsClaimedWithoutARoll) {
    // The silver box's reward is none of its prizes; the bronze box's was prize 3 before.
    setArtifact(std::string(eventstest::kArtifactTimes) +
                "boxlist { id: 1 type: 1 neednum: 20 itemstr: \"2-31001-1;2-31002-5;2-31003-1\" "
                "leftnum: 5 reward { itemtype: 2 itemid: 31003 itemnum: 1 } } "
                "boxlist { id: 2 type: 2 neednum: 100 itemstr: \"2-31002-5;2-31001-2\" "
                "leftnum: 3 reward { itemtype: 2 itemid: 31008 itemnum: 4 } }");
    player().gold = 500;
    GodWeaponActiveComponent* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getTarget(), 3);
    ASSERT_TRUE(tap("ui_god_weapon_active/mc_silver/btn_equip"));
    EXPECT_EQ(screen->getTarget(), 0);
    ASSERT_TRUE(tap("ui_god_weapon_active/button_exchange/btn_buy"));
    runSeconds(1);
    ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    // No roll: the claim at once, the highlight hidden.
    EXPECT_TRUE(screen->isRollAllowed());
    EXPECT_FALSE(screen->getLayout()->getMc_img_color()->isVisible());
    EXPECT_EQ(takeCarried(), std::vector<std::string>{"massive.ReqGetNewBoxReward 1: 2"});
    EXPECT_EQ(bytes.back(), expected("artifact_2"));
    EXPECT_EQ(takeBuys(), std::vector<std::string>{"新魔盒神器普通抽取 x1 @100"});
}

TEST_F(GodWeaponTest, ShortagesTipsAndTheReturn) {
    setWorldArtifact();
    player().gold = 99;
    GodWeaponActiveComponent* screen = open();
    ASSERT_NE(screen, nullptr);
    // Silver costs 100 gold: reminder 1, nothing asked.
    ASSERT_TRUE(tap("ui_god_weapon_active/mc_silver/btn_equip"));
    ASSERT_TRUE(tap("ui_god_weapon_active/button_exchange/btn_buy"));
    EXPECT_EQ(toasts(), std::vector<std::string>{"R1:"});
    EXPECT_FALSE(shown("ui_choisebox"));
    // No rolls left on a box of type 1: reminder 80.
    setArtifact(std::string(eventstest::kArtifactTimes) +
                "boxlist { id: 1 type: 1 neednum: 20 itemstr: \"2-31001-1\" leftnum: 0 }");
    ASSERT_TRUE(tap("ui_god_weapon_active/mc_bronze/btn_hero"));
    ASSERT_TRUE(tap("ui_god_weapon_active/button_exchange/btn_buy"));
    EXPECT_EQ(toasts(), std::vector<std::string>{"R80:"});
    EXPECT_TRUE(takeCarried().empty());

    // The tips of a prize: its kind and row key.
    setWorldArtifact();
    screen->update();
    ASSERT_TRUE(tap("ui_god_weapon_active/mc_item_group/mc_item_1"));
    runSeconds(1);
    EXPECT_EQ(tipsShown(), "2 31002");
    UIManager::sharedDirector()->hide("ui_itemtips");
    screen->onTouchEndCompoment(screen->getLayout()->getMc_item_group()->getMc_item_7(), nullptr,
                                nullptr);
    runSeconds(1);
    EXPECT_EQ(tipsShown(), "1 1101");
    UIManager::sharedDirector()->hide("ui_itemtips");

    // The return removes the screen; the next show builds it afresh on box 0.
    ASSERT_TRUE(tap("ui_god_weapon_active/mc_gold/btn_item"));
    screen->onTouchEndCompoment(screen->getLayout()->getMc_return(), nullptr, nullptr);
    runFrames(10);
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kScreen), nullptr);
    GodWeaponActiveComponent* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getBox(), 0);
}

TEST_F(GodWeaponTest, AnEmptyRecordLeavesTheLayoutAsItIs) {
    GodWeaponActiveComponent* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getTarget(), 0);
    ASSERT_TRUE(tap("ui_god_weapon_active/button_exchange/btn_buy"));
    EXPECT_TRUE(toasts().empty());
    EXPECT_FALSE(shown("ui_choisebox"));
    useHeight(1136);
    UIManager::sharedDirector()->remove(kScreen);
    runFrames(5);
    setWorldArtifact();
    ASSERT_NE(open(), nullptr);
    screenshot("events_godweapon_640x1136.png");
}

TEST_F(GodWeaponTest, TheWorldsGatewayAnswersTheInfoAndTheGoldClaim) {
    logInToWorld();
    GatewaySender::install(nullptr);
    hideMainMenu();
    MsgSender::getInstance()->sendReqNewBoxInfo();
    GodWeaponActiveComponent* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(waitFor(
        [] { return OthersManager::getInstance()->get_newMagicBoxData().boxlist.size() == 3; }));
    runSeconds(1);
    EXPECT_EQ(text("txt_money"), "R222:20");
    player().gold = 1000;
    eventstest::seedSecond() = eventstest::kExtra0Of3;
    ASSERT_TRUE(tap("ui_god_weapon_active/mc_gold/btn_item"));
    ASSERT_TRUE(tap("ui_god_weapon_active/button_exchange/btn_buy"));
    runSeconds(1);
    ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    ASSERT_TRUE(waitFor([screen] { return screen->isRollAllowed(); }));
    EXPECT_EQ(highlightCell(screen), 4);
    // The gateway's reward box and its new record: one roll left, the next prize cell 1.
    ASSERT_TRUE(waitFor([] { return UIManager::sharedDirector()->isShow("ui_rewardbox"); }));
    ASSERT_TRUE(waitFor([] {
        return OthersManager::getInstance()->get_newMagicBoxData().boxlist[2].leftnum() == 1;
    }));
    runSeconds(1);
    EXPECT_EQ(text("txt_today"), "R223 1");
    EXPECT_EQ(screen->getTarget(), 1);
    EXPECT_NE(
        world->peers().recordText().find("6d6173736976652e5265714765744e6577426f78526577617264"),
        std::string::npos);
}

}  // namespace
}  // namespace godweapontest
