// The confirm box's 44 modes as one table: the block in; the title, detail and captions; what
// OK does (the box's own action, the opener's callback and OK handler, in order); and what a
// later showing without a block leaves. Every expected text is typed from the modes' table
// and the marker rule (reminder N reads "R" + N and its callers' conversions).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "choicebox_fixture.h"
#include "screens/common/cardselectcomponentpara.h"

namespace choiceboxtest {
namespace {

// What a showing without a block does to the labels: leaves both, sets only the title, or
// fills both as with one.
enum class Bare { Leaves, TitleOnly, Fills };

struct ModeCase {
    int mode;
    uint32_t u32;
    uint64_t u64;
    std::string text;
    std::string title;
    std::string detail;
    Journal ok;  // what OK does, in order
    Bare bare;
    std::string bareDetail = "";  // the detail without a block where it differs
};

const Journal kCallback = {"callback"};

// The stand-in screens shown before each case, in this order.
const std::vector<std::string> kShownBefore = {"ui_mainbutton", "ui_dailysignin", "ui_superstone",
                                               "ui_pvpAllianceBattle"};

const std::vector<ModeCase> kModes = {
    // Mode 1 hides every screen at once, the box among them, so no callback is left to run.
    {1,
     0,
     1203,
     "",
     "R340",
     "R341",
     {"hide ui_dailysignin", "hide ui_superstone", "hide ui_pvpAllianceBattle",
      "show ui_playerInfo", "show ui_mainUI", "show ui_hero"},
     Bare::Fills},
    {2, 5, 0, "", "R343", "R342 5", kCallback, Bare::Leaves},
    {3, 0, 3901, "", "R346", "R347 999 Sword 1", kCallback, Bare::TitleOnly},
    {4, 0, 77, "", "R348", "R349", {"post onComfirmSelectCard 77", "callback"}, Bare::Fills},
    {5, 0, 0, "", "R350", "R351", kCallback, Bare::Fills},
    {8, 2, 0, "", "R357", "R356 200", kCallback, Bare::Fills, "R356 0"},
    {9, 0, 0, "", "R358", "R359", {"show ui_vip", "callback"}, Bare::Fills},
    {10, 0, 1, "for the north", "R360", "for the north", kCallback, Bare::TitleOnly},
    {11, 0, 3902, "", "R361", "R362Sword", {"hide ui_superstone", "callback"}, Bare::TitleOnly},
    {12, 0, 0, "", "R363", "R364", {"hide ui_pvpAllianceBattle", "callback"}, Bare::Fills},
    {13, 0, 0, "", "R365", "R366 30", kCallback, Bare::Fills},
    {14, 0, 0, "", "R367", "R368", kCallback, Bare::Fills},
    {15, 0, 0, "swap 15", "R369", "swap 15", kCallback, Bare::Leaves},
    {16, 0, 0, "", "R370", "R371", {"callback", "exitGame"}, Bare::Fills},
    {17, 0, 0, "", "R372", "R373", kCallback, Bare::Fills},
    {18, 0, 78, "", "R352", "R353", {"post onComfirmSelectFuWen 78", "callback"}, Bare::Fills},
    {19,
     0,
     0x1FFFFFFFFull,
     "",
     "R374",
     "R375 -1",
     {"hide ui_dailysignin", "show ui_charge", "callback"},
     Bare::TitleOnly},
    {20, 0, 0, "", "R376", "R377", kCallback, Bare::Fills},
    {21, 0, 0, "swap 21", "R369", "swap 21", kCallback, Bare::Leaves},
    {22, 0, 0, "swap 22", "R369", "swap 22", kCallback, Bare::Leaves},
    {23, 0, 0, "swap 23", "R369", "swap 23", kCallback, Bare::Leaves},
    {24, 0, 0, "", "R378", "R379", {"callback", "exitGame"}, Bare::Fills},
    {25, 0, 0, "fox 25", "R380", "fox 25", kCallback, Bare::Leaves},
    {26, 0, 0, "cards 26", "R381", "cards 26", kCallback, Bare::Leaves},
    {27,
     3,
     9001,
     "",
     "R382",
     "R383",
     {"callback", "corps.ReqChooseHouse 1: 9001 2: 3"},
     Bare::Fills},
    {28, 20, 0, "angel 28", "R384", "angel 28", {"handler", "callback", "gold 480"}, Bare::Leaves},
    {29, 0, 0, "box 29", "R385", "box 29", kCallback, Bare::Leaves},
    {30, 0, 0, "Title30_Detail30", "Title30", "Detail30", {"handler", "callback"}, Bare::Leaves},
    {31,
     0,
     0x50000001Full,
     "goods 31",
     "R386",
     "goods 31",
     {"callback", "corps.ReqGetCorpsGood 1: 31"},
     Bare::Leaves},
    {32, 0, 0, "leave 32", "R389", "leave 32", kCallback, Bare::Leaves},
    {33, 40, 0, "", "R390", "R391 40", {"callback", "boss.ReqSpeedUpOrBuy 1: 1"}, Bare::Leaves},
    {34, 1, 0, "speed 34", "R388", "speed 34", kCallback, Bare::Leaves},
    {35, 0, 0, "", "R344", "R345", {"post onStartRollTurnplate", "callback"}, Bare::Fills},
    {36, 6, 0, "", "R386", "R392 6", {"handler", "callback"}, Bare::Leaves},
    {37, 7, 0, "", "R393", "R394 7", kCallback, Bare::Leaves},
    {38, 0, 0, "", "R395", "R396 200", kCallback, Bare::Leaves},
    {39, 0, 0, "Bob", "R397", "R398 Bob", kCallback, Bare::Leaves},
    {40, 0, 0, "", "R399", "R400", {"show ui_vip", "callback"}, Bare::Fills},
    {41, 8, 0, "", "R401", "R402 8", kCallback, Bare::Leaves},
    {42, 9, 0, "", "R393", "R403 9", kCallback, Bare::Leaves},
    {43,
     3,
     0x100000032ull,
     "",
     "确认领取",
     "确认领取50钻石",
     {"callback", "massive.ReqGetTuiJianReward 1: 3"},
     Bare::Leaves},
    {44, 0, 0, "draw by force?", "提示", "draw by force?", kCallback, Bare::Leaves},
};

class ChoiceBoxModes : public ChoiceBoxRig {
protected:
    void showBefore() {
        for (const std::string& name : kShownBefore) showScreen(name, 0);
        journal.clear();
    }
};

TEST_F(ChoiceBoxModes, EveryModeShowsItsTextsAndDoesItsOwnOkAction) {
    for (const ModeCase& c : kModes) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        showBefore();
        MainCharacter::getInstance()->set_gold(kGold);
        ask(block(c.mode, c.u32, c.u64, c.text));
        EXPECT_EQ(box()->getMode(), c.mode);
        EXPECT_EQ(title(), c.title);
        EXPECT_EQ(detail(), c.detail);
        EXPECT_EQ(okCaption(), c.mode == 1 ? "R338" : "R336");
        EXPECT_EQ(cancelCaption(), c.mode == 1 ? "R339" : "R337");
        // Nothing happens before a button is pressed.
        EXPECT_TRUE(journal.empty());
        EXPECT_TRUE(sender.sent.empty());
        // The box's own action comes before the callback; requests are listed after both.
        EXPECT_EQ(press("mc_ok"), c.ok);
        EXPECT_FALSE(UIManager::sharedDirector()->isShow(kBox));
    }
}

TEST_F(ChoiceBoxModes, TheHeroLevelUpQuestionsTakeACardSelectionBlock) {
    MainCharacter::getInstance()->set_money(100000);
    for (int mode : {6, 7}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        auto* para = new CardSelectComponentPara();
        para->setIntParam(mode);
        para->targetCardId = 500 + mode;
        para->cardIds = {601, 602};
        para->setMessageBoxOnOkHandler(opener, static_cast<engine::SelCallFunc>(&Opener::onOk));
        ask(para);
        EXPECT_EQ(title(), "R352");
        EXPECT_EQ(detail(), mode == 6 ? "R354" : "R355");
        const std::string sent = mode == 6 ? "10070 506 601 602" : "10102 507 601 602";
        EXPECT_EQ(press("mc_ok"), (Journal{"callback", sent}));

        // A plain block has no cards: nothing is sent.
        ask(block(mode));
        EXPECT_EQ(press("mc_ok"), kCallback);
    }
}

TEST_F(ChoiceBoxModes, WithoutABlockTheModeStaysAndTheLabelsAreLeftAsTheTableSays) {
    for (const ModeCase& c : kModes) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        ask(block(c.mode, c.u32, c.u64, c.text));
        presetLabels("T0", "D0");
        ask(nullptr);
        EXPECT_EQ(box()->getMode(), c.mode);
        switch (c.bare) {
            case Bare::Leaves:
                EXPECT_EQ(title(), "T0");
                EXPECT_EQ(detail(), "D0");
                break;
            case Bare::TitleOnly:
                EXPECT_EQ(title(), c.title);
                EXPECT_EQ(detail(), "D0");
                break;
            case Bare::Fills:
                EXPECT_EQ(title(), c.title);
                EXPECT_EQ(detail(), c.bareDetail.empty() ? c.detail : c.bareDetail);
                break;
        }
        EXPECT_EQ(okCaption(), c.mode == 1 ? "R338" : "R336");
        UIManager::sharedDirector()->hide(kBox);
        runSeconds(1);
    }
}

TEST_F(ChoiceBoxModes, WithoutABlockTheActionsThatReadItDoNothing) {
    MainCharacter::getInstance()->set_money(100000);
    // 4 and 18 read the block's id as well.
    for (int mode : {4, 6, 7, 18, 27, 28, 30, 31, 33, 36, 43}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        ask(block(mode, 20, 99, "a_b"));
        UIManager::sharedDirector()->hide(kBox);
        runSeconds(1);
        ask(nullptr);
        EXPECT_EQ(press("mc_ok"), kCallback);
    }
}

TEST_F(ChoiceBoxModes, AModeOutsideTheTableOnlySetsTheCaptions) {
    for (int mode : {0, 45, -3}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        ask(block(44, 0, 0, "before"));
        presetLabels("T0", "D0");
        ask(block(mode, 1, 1, "x_y"));
        EXPECT_EQ(title(), "T0");
        EXPECT_EQ(detail(), "D0");
        EXPECT_EQ(okCaption(), "R336");
        EXPECT_EQ(cancelCaption(), "R337");
        EXPECT_EQ(press("mc_ok"), kCallback);
    }
}

TEST_F(ChoiceBoxModes, CancelOnlyClosesTheBoxExceptInModesOneAndTwentyFour) {
    for (const ModeCase& c : kModes) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        showBefore();
        MainCharacter::getInstance()->set_gold(kGold);
        ask(block(c.mode, c.u32, c.u64, c.text));
        Journal expected;
        if (c.mode == 1) expected = {"10088 1203 0 0"};
        if (c.mode == 24) expected = {"exitGame"};
        EXPECT_EQ(press("mc_cancel"), expected);
        EXPECT_FALSE(UIManager::sharedDirector()->isShow(kBox));
    }
}

}  // namespace
}  // namespace choiceboxtest
