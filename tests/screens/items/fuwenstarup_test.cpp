// The rune star-up "ui_fuwenstarup" and its success "ui_fuwenStarSucess" on the rune bag of
// rune_bag.h, the target being the Archer's 7103 (item 7003, quality 4, 7 stars, no stored
// experience). Expected figures are worked by hand from the experience rule: the threshold of
// s stars is 60 x 2^(q-1) x (2^min(s,10) - 1), a rune eaten gives 60 x 2^(q-1) x 2^min(s,10)
// plus its stored experience, the cost is twice the experience; the stat rows show
// value x (1 + 0.2 x star) before and after ("%d", or "%.1f%%" of a tenth for columns 8 and 9).
#include "screens/items/fuwenstarup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "ccbext/animateactionmanager.h"
#include "ccbext/upgradefrontnode.h"
#include "engine/scene/notificationcenter.h"
#include "items/rune_bag.h"
#include "layouts/UI_fuwen_upgrate.h"
#include "layouts/UI_fuwenselect_cell.h"
#include "layouts/UI_newitem.h"
#include "manager/features/othersmanager.h"
#include "manager/player/gatewaysender.h"
#include "nak2000/python_table.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_tableviewcell.h"
#include "net/recordingsender.h"
#include "screens/dialogs/selectnotifydata.h"
#include "screens/items/fuwenstarsuccesscomponent.h"
#include "screens/items/nodeanimateactionmanager.h"
#include "screens/items/runestats.h"
#include "support/borrowed_rows.h"
#include "support/temp_folder.h"
#include "support/world.h"
#include "ui/scrollmessage.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace fuwenstaruptest {
namespace {

constexpr const char* kStarUp = "ui_fuwenstarup";
constexpr const char* kSuccess = "ui_fuwenStarSucess";
constexpr uint64_t kTarget = 7103;

using runetest::hex;

TEST(RuneExperience, ThresholdsAndFoodValues) {
    struct Case {
        int quality;
        uint32_t star;
        uint64_t threshold;
        uint64_t food;  // with no stored experience
    } cases[] = {
        // Quality 1: 60 x (2^s - 1); eaten, 60 x 2^s.
        {1, 0, 0, 60},
        {1, 1, 60, 120},
        {1, 2, 180, 240},
        {1, 3, 420, 480},
        {1, 10, 61380, 61440},
        // Quality 3: four times as much.
        {3, 0, 0, 240},
        {3, 1, 240, 480},
        {3, 2, 720, 960},
        {3, 3, 1680, 1920},
        // Stars above 10 count as 10.
        {1, 11, 61380, 61440},
        {3, 12, 245520, 245760},
        // Quality 2 at 0 stars: 120.
        {2, 0, 0, 120},
        // Quality 4 at 7 and 8 stars (the target of the screen's cases).
        {4, 7, 60960, 61440},
        {4, 8, 122400, 122880},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.quality) + " " + std::to_string(c.star));
        EXPECT_EQ(runestats::threshold(c.quality, c.star), c.threshold);
        EXPECT_EQ(runestats::foodValue(c.quality, c.star, 0), c.food);
    }
    EXPECT_EQ(runestats::foodValue(2, 0, 5), 125u);  // plus the stored experience
}

TEST(RuneExperience, TheStarUpRequestByteForByte) {
    const auto cases = naktest::pythonTableIn("screens/items", "rune_requests.py");
    ASSERT_EQ(cases.size(), 6u) << "rune_requests.py did not run";
    int checked = 0;
    for (const auto& c : cases) {
        if (c[0] != "10193") continue;
        std::vector<uint64_t> fed;
        if (c[4] != "-") {
            size_t at = 0;
            while (at <= c[4].size()) {
                const size_t comma = std::min(c[4].find(',', at), c[4].size());
                fed.push_back(std::stoull(c[4].substr(at, comma - at)));
                at = comma + 1;
            }
        }
        SCOPED_TRACE(fed.size());
        const CmdWriter request = FuWenStarUp::starUpRequest(std::stoull(c[1]), fed);
        const std::vector<uint8_t>& bytes = request.bytes();
        EXPECT_EQ(bytes.size(), 16 + 8 * fed.size());
        EXPECT_EQ(hex(bytes), c.back());
        ++checked;
    }
    EXPECT_EQ(checked, 3);  // 0, 1 and 20 runes
}

class StarUp : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        GatewaySender::install(&sender);
        if (!AnimateActionManager::getInstance()->isReady()) {
            ASSERT_TRUE(AnimateActionManager::getInstance()->init());
        }
        runetest::fillRuneBag();
        MainCharacter::getInstance()->getBaseInfo().money = 15000;
    }
    void TearDown() override {
        UIManager::sharedDirector()->remove(kStarUp);
        UIManager::sharedDirector()->remove(kSuccess);
        runFrames(10);
        rows_.restore();
        GatewaySender::install(nullptr);
        runetest::emptyRuneBag();
        OthersManager::getInstance()->runeStarUpId = 0;
        OthersManager::getInstance()->runeStarUpValue = 0;
        WorldRig::TearDown();
    }

    void open(uint64_t target = kTarget) {
        auto* block = new UIComponentPara;
        block->setUInt64Param(target);
        showScreen(kStarUp, 300, block, UIManager::kComponentLayer, true);
    }
    FuWenStarUp* screen() { return screenOf<FuWenStarUp>(kStarUp); }

    std::vector<std::vector<uint64_t>> shownRows() {
        return runetest::gridRows(screen()->getTableView());
    }
    UI_fuwenselect_cell* cellOf(uint64_t id) {
        return runetest::gridCell(screen()->getTableView(), id);
    }
    // A touch on the rune's face through the screen's hooks, as the table hands them on; the
    // toasts it raised.
    std::vector<std::string> touchRune(uint64_t id) {
        ScrollMessageManager::sharedDirector()->getToastNode()->removeAllChildren();
        UI_fuwenselect_cell* card = cellOf(id);
        EXPECT_NE(card, nullptr) << id;
        if (!card) return {"no card"};
        screen()->onTouchBeginCompoment(card->getHero_info_0(), nullptr, nullptr);
        screen()->onTouchEndCompoment(card->getHero_info_0(), nullptr, nullptr);
        runFrames(1);
        return toasts();
    }
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (engine::Node* node :
             ScrollMessageManager::sharedDirector()->getToastNode()->getChildren())
            if (auto* toast = dynamic_cast<ScrollMessage*>(node)) out.push_back(toast->getText());
        return out;
    }
    std::string tips() {
        return screen()->getLayout()->getMc_tips()->getTxt_detail_0()->getString();
    }

    testsupport::RecordingSender sender;
    std::vector<std::string> journal;
    screenstest::BorrowedRows rows_{&journal};
};

TEST_F(StarUp, TheFreeRunesTheWeakestFirst) {
    open();
    ASSERT_NE(screen(), nullptr);
    // Free and not the target: 7104 (q1), 7108 (q2), 7105 (30098, q4, 0 stars), 7107 (q4, 2
    // stars), 7106 (30099, q5). Five runes: 5 / 4 + 1 = 2 rows.
    EXPECT_EQ(screen()->numberOfCellsInTableView(screen()->getTableView()), 2u);
    EXPECT_EQ(shownRows(),
              (std::vector<std::vector<uint64_t>>{{7104, 7108, 7105, 7107}, {7106, 0, 0, 0}}));
    for (uint64_t id : {7104u, 7108u, 7105u, 7107u, 7106u}) {
        UI_fuwenselect_cell_hero_info_0* face = cellOf(id)->getHero_info_0();
        EXPECT_FALSE(face->getMc_equipstate()->isVisible());
        EXPECT_FALSE(face->getMc_select()->isVisible());
    }
    // Nothing picked: 0, then the target's 0 + 60960 against 122400; the cost 0.
    EXPECT_EQ(tips(), "R447:0,R448:60960/122400\nR449:0");
    screenshot("items_fuwenstarup_640x960.png");
}

TEST_F(StarUp, DrawsAt1136) {
    useHeight(1136);
    open();
    EXPECT_EQ(screen()->numberOfCellsInTableView(screen()->getTableView()), 2u);
    screenshot("items_fuwenstarup_640x1136.png");
}

TEST_F(StarUp, PicksAddTheirFoodValuesAndTheValuableOnesAsk) {
    open();
    // 7108, quality 2 at 0 stars: 120; the cost 240.
    EXPECT_TRUE(touchRune(7108).empty());
    EXPECT_EQ(screen()->getFoodIds(), (std::vector<uint64_t>{7108}));
    EXPECT_EQ(screen()->expOfSelectFuwen(), 120u);
    EXPECT_EQ(tips(), "R447:120,R448:60960/122400\nR449:240");
    EXPECT_TRUE(cellOf(7108)->getHero_info_0()->getMc_select()->isVisible());
    // The base ids 30098 (q4: 480) and 30099 (q5: 960) are picked without asking.
    touchRune(7105);
    touchRune(7106);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow("ui_choisebox"));
    EXPECT_EQ(screen()->getFoodIds(), (std::vector<uint64_t>{7108, 7105, 7106}));
    EXPECT_EQ(screen()->expOfSelectFuwen(), 120u + 480 + 960);
    // 7107 (item 7003, quality 4) asks first: mode 18 with the rune, and nothing is picked yet.
    touchRune(7107);
    runSeconds(1);
    ASSERT_TRUE(UIManager::sharedDirector()->isShow("ui_choisebox"));
    const UIComponentPara* ask =
        UIManager::sharedDirector()->getUICompomentPtrByName("ui_choisebox")->getComponentParam();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->getIntParam(), 18);
    EXPECT_EQ(ask->getUInt64Param(), 7107u);
    EXPECT_EQ(screen()->getFoodIds().size(), 3u);
    // Its OK posts the notice that picks it: 60 x 8 x 4 + 30 = 1950 more.
    ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    runSeconds(1);
    EXPECT_EQ(screen()->getFoodIds(), (std::vector<uint64_t>{7108, 7105, 7106, 7107}));
    EXPECT_EQ(screen()->expOfSelectFuwen(), 3510u);
    EXPECT_EQ(tips(), "R447:3510,R448:60960/122400\nR449:7020");
    // A second confirmation of the same rune feeds it once.
    engine::NotificationCenter::getInstance()->postNotification(FuWenStarUp::kConfirmNotice,
                                                                SelectNotifyData::create(7107));
    EXPECT_EQ(screen()->getFoodIds().size(), 4u);
    // A picked rune touched again is unpicked.
    touchRune(7108);
    EXPECT_EQ(screen()->getFoodIds(), (std::vector<uint64_t>{7105, 7106, 7107}));
    EXPECT_FALSE(cellOf(7108)->getHero_info_0()->getMc_select()->isVisible());
}

TEST_F(StarUp, WithoutPicksOrMoneyNothingIsSent) {
    rows_.journalRow("ui_needalter", "ui_needalter");
    open();
    ASSERT_TRUE(tap(std::string(kStarUp) + "/button_ok"));
    EXPECT_EQ(toasts(), (std::vector<std::string>{"R53:"}));
    touchRune(7106);  // 960: the cost 1920
    MainCharacter::getInstance()->getBaseInfo().money = 1919;
    ASSERT_TRUE(tap(std::string(kStarUp) + "/button_ok"));
    runSeconds(1);
    ASSERT_TRUE(UIManager::sharedDirector()->isShow("ui_needalter"));
    const UIComponentPara* prompt =
        UIManager::sharedDirector()->getUICompomentPtrByName("ui_needalter")->getComponentParam();
    EXPECT_EQ(prompt->getIntParam(), 2);
    EXPECT_EQ(prompt->getUInt32Param(), 1920u);
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kStarUp));
}

TEST_F(StarUp, TheStarUpIsSentAndRecorded) {
    open();
    touchRune(7108);  // the cost 240
    MainCharacter::getInstance()->getBaseInfo().money = 240;
    ASSERT_TRUE(tap(std::string(kStarUp) + "/button_ok"));
    runSeconds(1);
    ASSERT_EQ(sender.sent.size(), 1u);
    const auto cases = naktest::pythonTableIn("screens/items", "rune_requests.py");
    ASSERT_EQ(cases.size(), 6u);
    EXPECT_EQ(hex(sender.sent[0]), cases[4].back());  // 7103 fed with 7108
    EXPECT_EQ(OthersManager::getInstance()->runeStarUpId, kTarget);
    EXPECT_EQ(OthersManager::getInstance()->runeStarUpValue, 7u);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kStarUp));
    // Hidden, it forgets the target and the picks.
    EXPECT_EQ(screen()->getTargetRuneId(), 0u);
    EXPECT_TRUE(screen()->getFoodIds().empty());
}

TEST_F(StarUp, CancelGoesBackToTheHeroScreen) {
    rows_.journalRow("ui_hero", "ui_hero");
    open();
    ASSERT_TRUE(tap(std::string(kStarUp) + "/button_cancel"));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kStarUp));
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_hero"));
    EXPECT_TRUE(sender.sent.empty());
}

TEST_F(StarUp, ALaterNoticeNeverReachesARemovedScreen) {
    open();
    FuWenStarUp* first = screen();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(engine::NotificationCenter::getInstance()->removeAllObservers(first), 1);
    // Observe again as the screen did, then remove the screen: its destructor lets go.
    engine::NotificationCenter::getInstance()->addObserver(
        first, static_cast<engine::SelCallFuncO>(&FuWenStarUp::onComfirmSelectCard),
        FuWenStarUp::kConfirmNotice);
    UIManager::sharedDirector()->remove(kStarUp);
    runFrames(10);
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kStarUp), nullptr);
    // The destructor took the observer away: none is left under the freed screen's address
    // (only compared, never reached), and a post finds nobody to call.
    EXPECT_EQ(engine::NotificationCenter::getInstance()->removeAllObservers(first), 0);
    engine::NotificationCenter::getInstance()->postNotification(FuWenStarUp::kConfirmNotice,
                                                                SelectNotifyData::create(7108));
}

class StarSuccess : public StarUp {
protected:
    void SetUp() override {
        StarUp::SetUp();
        // The effect files, written from their descriptions.
        const std::string ccb = folder.path() + "ccb/";
        ASSERT_EQ(std::system(("mkdir -p '" + ccb + "'").c_str()), 0);
        for (const auto& [json, ccbi] :
             {std::pair<std::string, std::string>{"tests/screens/items/data/qianghua_hou.json",
                                                  "qianghua_hou.ccbi"},
              {"tests/ccbext/data/ccb/qianghua_qian.json", "qianghua_qian.ccbi"}}) {
            const std::string command =
                "python3 '" KESRA_SOURCE_DIR "/tests/support/make_ccbi.py' '" +
                std::string(KESRA_SOURCE_DIR) + "/" + json + "' '" + ccb + ccbi + "'";
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
        }
        addSearchPathFirst(folder.path());
    }

    // Shows the success screen as the gateway's confirmation does, without the rig's second of
    // frames, so the test sees the pop and the fly-in from their start.
    void showSuccess(uint64_t rune, uint32_t starBefore) {
        OthersManager::getInstance()->runeStarUpId = rune;
        OthersManager::getInstance()->runeStarUpValue = starBefore;
        auto* block = new UIComponentPara;
        block->setUInt64Param(rune);
        UIManager::sharedDirector()->show(kSuccess, 10000, block, false);
        runFrames(1);
    }
    FuWenStarSuccessComponent* success() { return screenOf<FuWenStarSuccessComponent>(kSuccess); }
    std::string rowText(int row, const char* label) {
        return textAt(std::string(kSuccess) + "/mc_info/txt_info_" + std::to_string(row) + "/" +
                      label);
    }
    bool rowShown(int row) {
        engine::Node* node =
            widget(std::string(kSuccess) + "/mc_info/txt_info_" + std::to_string(row));
        return node && node->isVisible();
    }

    testsupport::TempFolder folder;
};

TEST_F(StarSuccess, TheCardPopsAndItsRowsFlyInThenATouchCloses) {
    rows_.journalRow("ui_hero", "ui_hero");
    showSuccess(kTarget, 6);  // 7103: six stars before, seven now
    FuWenStarSuccessComponent* screen = success();
    ASSERT_NE(screen, nullptr);
    UI_newitem* layout = screen->getLayout();
    // The background (z-order 1) and the front effect (z-order 3) in the layout.
    int fronts = 0;
    int backgrounds = 0;
    for (engine::Node* child : layout->getChildren()) {
        if (dynamic_cast<UpgradeFrontNode*>(child) && child->getZOrder() == 3) ++fronts;
        // The background's root is a plain node holding the particles and the lit sprite.
        if (std::string(child->getClassName()) == "Node" && child->getZOrder() == 1 &&
            child->getChildren().size() == 2)
            ++backgrounds;
    }
    EXPECT_EQ(fronts, 1);
    EXPECT_EQ(backgrounds, 1);
    // The four columns, before (f = 2.2) and after (f = 2.4).
    const std::vector<std::vector<std::string>> rows = {{"R418:", "660", "720"},
                                                        {"R419:", "440", "480"},
                                                        {"R444:", "6.6%", "7.2%"},
                                                        {"R445:", "2.2%", "2.4%"}};
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(rowShown(row));
        EXPECT_EQ(rowText(row, "txt_name"), rows[row][0]);
        EXPECT_EQ(rowText(row, "txt_number0"), rows[row][1]);
        EXPECT_EQ(rowText(row, "txt_number1"), rows[row][2]);
    }
    EXPECT_EQ(textAt(std::string(kSuccess) + "/mc_hero/txt_attack"), "480");
    // The pop: from 0.2 to 1.33 in 0.3 s.
    EXPECT_NEAR(screen->getCardNode()->getScale(), 0.2f, 0.065f);  // one frame into the pop
    runSeconds(0.2f);
    EXPECT_GT(screen->getCardNode()->getScale(), 0.2f);
    EXPECT_LT(screen->getCardNode()->getScale(), 1.33f);
    runSeconds(0.15f);  // 0.35 s: popped; the rows are off to the right
    EXPECT_FLOAT_EQ(screen->getCardNode()->getScale(), 1.33f);
    ASSERT_EQ(NodeAnimateActionManager::getInstance()->getNodes().size(), 4u);
    // Before the last row has arrived (0.3 + 4 x 0.15 + 0.3 = 1.2 s) a touch does nothing.
    runSeconds(0.6f);  // 0.95 s
    EXPECT_FALSE(screen->isAnimationDone());
    ASSERT_TRUE(tap(std::string(kSuccess) + "/mc_touch"));
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kSuccess));
    EXPECT_FALSE(UIManager::sharedDirector()->isShow("ui_hero"));
    screenshot("items_fuwenstarsuccess_640x960.png");
    runSeconds(0.4f);  // 1.35 s: all home
    EXPECT_TRUE(screen->isAnimationDone());
    EXPECT_TRUE(NodeAnimateActionManager::getInstance()->getNodes().empty());
    ASSERT_TRUE(tap(std::string(kSuccess) + "/mc_touch"));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kSuccess));
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_hero"));
    EXPECT_FALSE(screen->isAnimationDone());
    EXPECT_EQ(screen->getTargetRuneId(), 0u);
}

TEST_F(StarSuccess, OnlyColumnsEightAndNineGiveTwoPercentRows) {
    useHeight(1136);
    showSuccess(7102, 4);  // 7102: four stars before, five now
    EXPECT_EQ(rowText(0, "txt_name"), "R444:");
    EXPECT_EQ(rowText(0, "txt_number0"), "2.7%");  // 15 x 1.8 x 0.1
    EXPECT_EQ(rowText(0, "txt_number1"), "3.0%");  // 15 x 2 x 0.1
    EXPECT_EQ(rowText(1, "txt_name"), "R445:");
    EXPECT_EQ(rowText(1, "txt_number0"), "4.5%");
    EXPECT_EQ(rowText(1, "txt_number1"), "5.0%");
    EXPECT_FALSE(rowShown(2));
    EXPECT_FALSE(rowShown(3));
    runSeconds(1.5f);
    EXPECT_TRUE(success()->isAnimationDone());
    screenshot("items_fuwenstarsuccess_640x1136.png");
}

TEST_F(StarSuccess, ARemovedScreenIsNeverToldOfItsFlyIn) {
    showSuccess(kTarget, 6);
    runSeconds(0.5f);  // the fly-in under way
    ASSERT_FALSE(NodeAnimateActionManager::getInstance()->getNodes().empty());
    UIManager::sharedDirector()->remove(kSuccess);
    runFrames(10);
    EXPECT_TRUE(NodeAnimateActionManager::getInstance()->getNodes().empty());
    EXPECT_EQ(NodeAnimateActionManager::getInstance()->getDelegate(), nullptr);
    runSeconds(1);
}

// Removed during the card's pop (0.3 s), before it became the fly-in's delegate: its rows
// leave the fly-in's list with it, so the next showing's rows fly in and end (0.3 + 4 x 0.15
// + 0.3 = 1.2 s) and a touch closes it; whether the next showing comes once the removed screen
// is freed or at once, while it is still waiting to be freed.
TEST_F(StarSuccess, AScreenRemovedDuringThePopLeavesNoRowsForItsNextShowing) {
    rows_.journalRow("ui_hero", "ui_hero");
    NodeAnimateActionManager* flyIn = NodeAnimateActionManager::getInstance();
    for (bool waitForTheFree : {true, false}) {
        SCOPED_TRACE(waitForTheFree ? "shown again once freed" : "shown again at once");
        showSuccess(kTarget, 6);
        runSeconds(0.1f);  // the pop under way
        ASSERT_EQ(flyIn->getNodes().size(), 4u);
        ASSERT_EQ(flyIn->getDelegate(), nullptr);
        UIManager::sharedDirector()->remove(kSuccess);
        if (waitForTheFree) {
            runSeconds(1);
            EXPECT_TRUE(flyIn->getNodes().empty());
            EXPECT_FALSE(flyIn->isRunning());
        }

        showSuccess(kTarget, 6);
        FuWenStarSuccessComponent* screen = success();
        ASSERT_NE(screen, nullptr);
        runSeconds(1.0f);
        EXPECT_FALSE(screen->isAnimationDone());
        runSeconds(0.4f);
        EXPECT_TRUE(screen->isAnimationDone());
        EXPECT_TRUE(flyIn->getNodes().empty());
        ASSERT_TRUE(tap(std::string(kSuccess) + "/mc_touch"));
        runSeconds(1);
        EXPECT_FALSE(UIManager::sharedDirector()->isShow(kSuccess));
        EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_hero"));
        UIManager::sharedDirector()->remove(kSuccess);
        runSeconds(1);
    }
}

}  // namespace
}  // namespace fuwenstaruptest
