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

const Journal kCallback = {"callback"};

// One mode's case. Its members start as the usual case (a block of zeros and no text, OK runs
// only the opener's callback, a showing without a block leaves both labels), and each row
// below names the members in which it differs.
struct ModeCase {
    int mode = 0;
    uint32_t u32 = 0;
    uint64_t u64 = 0;
    std::string text;
    std::string title;
    std::string detail;
    Journal ok = kCallback;  // what OK does, in order
    Bare bare = Bare::Leaves;
    std::string bareDetail = "";  // the detail without a block where it differs
};

// Builds a row of the table: `mode(2).u32(5).title("R343:").detail("R342 5")`.
class ModeRow {
public:
    explicit ModeRow(int mode) { c_.mode = mode; }
    ModeRow& u32(uint32_t v) {
        c_.u32 = v;
        return *this;
    }
    ModeRow& u64(uint64_t v) {
        c_.u64 = v;
        return *this;
    }
    ModeRow& text(const std::string& v) {
        c_.text = v;
        return *this;
    }
    ModeRow& title(const std::string& v) {
        c_.title = v;
        return *this;
    }
    ModeRow& detail(const std::string& v) {
        c_.detail = v;
        return *this;
    }
    ModeRow& ok(const Journal& v) {
        c_.ok = v;
        return *this;
    }
    ModeRow& bare(Bare v) {
        c_.bare = v;
        return *this;
    }
    ModeRow& bareDetail(const std::string& v) {
        c_.bareDetail = v;
        return *this;
    }
    operator ModeCase() const { return c_; }  // so that the table lists rows as its cases

private:
    ModeCase c_;
};

ModeRow mode(int number) {
    return ModeRow(number);
}

// The stand-in screens shown before each case, in this order.
const std::vector<std::string> kShownBefore = {"ui_mainbutton", "ui_dailysignin", "ui_superstone",
                                               "ui_pvpAllianceBattle"};

const std::vector<ModeCase> kModes = {
    // Mode 1 hides every screen at once, the box among them; the callback given with the
    // showing still runs after that.
    mode(1)
        .u64(1203)
        .title("R340:")
        .detail("R341:")
        .ok({"hide ui_dailysignin", "hide ui_superstone", "hide ui_pvpAllianceBattle",
             "show ui_playerInfo", "show ui_mainUI", "show ui_hero", "callback"})
        .bare(Bare::Fills),
    mode(2).u32(5).title("R343:").detail("R342 5"),
    mode(3).u64(3901).title("R346:").detail("R347 999 Sword 1").bare(Bare::TitleOnly),
    mode(4)
        .u64(77)
        .title("R348:")
        .detail("R349:")
        .ok({"post onComfirmSelectCard 77", "callback"})
        .bare(Bare::Fills),
    mode(5).title("R350:").detail("R351:").bare(Bare::Fills),
    mode(8).u32(2).title("R357:").detail("R356 200").bare(Bare::Fills).bareDetail("R356 0"),
    mode(9).title("R358:").detail("R359:").ok({"show ui_vip", "callback"}).bare(Bare::Fills),
    mode(10)
        .u64(1)
        .text("for the north")
        .title("R360:")
        .detail("for the north")
        .bare(Bare::TitleOnly),
    mode(11)
        .u64(3902)
        .title("R361:")
        .detail("R362:Sword")
        .ok({"hide ui_superstone", "callback"})
        .bare(Bare::TitleOnly),
    mode(12)
        .title("R363:")
        .detail("R364:")
        .ok({"hide ui_pvpAllianceBattle", "callback"})
        .bare(Bare::Fills),
    mode(13).title("R365:").detail("R366 30").bare(Bare::Fills),
    mode(14).title("R367:").detail("R368:").bare(Bare::Fills),
    mode(15).text("swap 15").title("R369:").detail("swap 15"),
    mode(16).title("R370:").detail("R371:").ok({"callback", "exitGame"}).bare(Bare::Fills),
    mode(17).title("R372:").detail("R373:").bare(Bare::Fills),
    mode(18)
        .u64(78)
        .title("R352:")
        .detail("R353:")
        .ok({"post onComfirmSelectFuWen 78", "callback"})
        .bare(Bare::Fills),
    mode(19)
        .u64(0x1FFFFFFFFull)
        .title("R374:")
        .detail("R375 -1")
        .ok({"hide ui_dailysignin", "show ui_charge", "callback"})
        .bare(Bare::TitleOnly),
    mode(20).title("R376:").detail("R377:").bare(Bare::Fills),
    mode(21).text("swap 21").title("R369:").detail("swap 21"),
    mode(22).text("swap 22").title("R369:").detail("swap 22"),
    mode(23).text("swap 23").title("R369:").detail("swap 23"),
    mode(24).title("R378:").detail("R379:").ok({"callback", "exitGame"}).bare(Bare::Fills),
    mode(25).text("fox 25").title("R380:").detail("fox 25"),
    mode(26).text("cards 26").title("R381:").detail("cards 26"),
    mode(27)
        .u32(3)
        .u64(9001)
        .title("R382:")
        .detail("R383:")
        .ok({"callback", "corps.ReqChooseHouse 1: 9001 2: 3"})
        .bare(Bare::Fills),
    mode(28)
        .u32(20)
        .text("angel 28")
        .title("R384:")
        .detail("angel 28")
        .ok({"handler", "callback", "gold 480"}),
    mode(29).text("box 29").title("R385:").detail("box 29"),
    mode(30)
        .text("Title30_Detail30")
        .title("Title30")
        .detail("Detail30")
        .ok({"handler", "callback"}),
    mode(31)
        .u64(0x50000001Full)
        .text("goods 31")
        .title("R386:")
        .detail("goods 31")
        .ok({"callback", "corps.ReqGetCorpsGood 1: 31"}),
    mode(32).text("leave 32").title("R389:").detail("leave 32"),
    mode(33).u32(40).title("R390:").detail("R391 40").ok({"callback", "boss.ReqSpeedUpOrBuy 1: 1"}),
    mode(34).u32(1).text("speed 34").title("R388:").detail("speed 34"),
    mode(35)
        .title("R344:")
        .detail("R345:")
        .ok({"post onStartRollTurnplate", "callback"})
        .bare(Bare::Fills),
    mode(36).u32(6).title("R386:").detail("R392 6").ok({"handler", "callback"}),
    mode(37).u32(7).title("R393:").detail("R394 7"),
    mode(38).title("R395:").detail("R396 200"),
    mode(39).text("Bob").title("R397:").detail("R398 Bob"),
    mode(40).title("R399:").detail("R400:").ok({"show ui_vip", "callback"}).bare(Bare::Fills),
    mode(41).u32(8).title("R401:").detail("R402 8"),
    mode(42).u32(9).title("R393:").detail("R403 9"),
    mode(43)
        .u32(3)
        .u64(0x100000032ull)
        .title("确认领取")
        .detail("确认领取50钻石")
        .ok({"callback", "massive.ReqGetTuiJianReward 1: 3"}),
    mode(44).text("draw by force?").title("提示").detail("draw by force?"),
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
        EXPECT_EQ(okCaption(), c.mode == 1 ? "R338:" : "R336:");
        EXPECT_EQ(cancelCaption(), c.mode == 1 ? "R339:" : "R337:");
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
        EXPECT_EQ(title(), "R352:");
        EXPECT_EQ(detail(), mode == 6 ? "R354:" : "R355:");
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
        EXPECT_EQ(okCaption(), c.mode == 1 ? "R338:" : "R336:");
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
        EXPECT_EQ(okCaption(), "R336:");
        EXPECT_EQ(cancelCaption(), "R337:");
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
