// The bun shop "ui_active_fox" on the sample layout and the fixture world (tab 0: 32101 two
// "Lesson" hero cards for 100 + 200 money, 32102 one "Cloak" for 50 + 50 gold, 32103 one "Talon"
// for 300 + 300 money; tab 1: 32104 one "Potion" prop, 32105 one "Blade", 32106 three
// "Lesson"; "refreshBaoZiPu" price 10, maxPrice 50): the paid refresh's price (40 with 3 done,
// 50 with 5) and question (mode 25), the free refresh, the automatic selection of the highest
// exchangeable row, what counts (no line-up card, no worn item; exactly the number asked), the
// rows' bars, a dragging touch, the buns locked for 1.5 s after an opening (10201, its bytes
// from shops_requests.py), the good and the poor bun by the amount, the tabs by VIP level, the
// event's end removing the screen (also exactly at the end; shown after the end, it is
// released like any removed screen), and the world's answer to an opening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/labelbmfont.h"
#include "events/shops_rig.h"
#include "layouts/UI_active_fox.h"
#include "layouts/UI_active_fox_cell.h"
#include "layouts/UI_active_fox_explain.h"
#include "nak2000/layout/nak_uiassets.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_uisprite.h"
#include "screens/dialogs/choiceboxcomponent.h"
#include "screens/events/recovercomponent.h"

namespace recovertest {
namespace {

constexpr const char* kScreen = "ui_active_fox";

// The world's offers: three tabs of three rows.
msg::pack_baozipu worldPack() {
    msg::pack_baozipu pack;
    uint32_t id = 32101;
    for (int tab = 0; tab < 3; ++tab) {
        msg::baozipu_cell_info* cell = pack.add_list();
        cell->set_type(uint32_t(tab + 1));
        for (int row = 0; row < 3; ++row) cell->add_prop_list()->set_table_id(id++);
    }
    return pack;
}

class RecoverTest : public shopstest::ShopsRig {
protected:
    void SetUp() override {
        ShopsRig::SetUp();
        MainCharacter::getInstance()->set_battlecards({});
        // The event runs for 1000 s more.
        OthersManager::getInstance()->activity12Times = {uint64_t(now()) - 1000, 2000};
    }
    void TearDown() override {
        MainCharacter::getInstance()->set_battlecards({});
        ShopsRig::TearDown();
    }
    RecoverComponent* buns() { return screenOf<RecoverComponent>(kScreen); }
    void setOffers(uint32_t free = 0, uint32_t paid = 0, uint32_t refresh = 0) {
        OthersManager* others = OthersManager::getInstance();
        others->baoZiPuValues = {free, paid, 0, refresh};
        others->getBaoZiPuData() = worldPack();
    }
    void open() {
        showScreen(kScreen, 0, nullptr, UIManager::kComponentLayer, true);
        ASSERT_NE(buns(), nullptr);
        buns()->update();
    }
    // Row 1 and row 2 of tab 0 exchangeable, row 0 not: one "Lesson" (two asked), one
    // "Cloak" not worn, one "Talon" outside the line-up.
    static void bagsForRowsOneAndTwo() {
        screenstest::setHeroes({{5101, 9998}, {5102, 9990}});
        screenstest::setItems({{6101, 2205}});
    }
    // Which of a row's bars show: disabled, selected ("boss"), normal. The sample layout's
    // table shows two rows at a time: the table is scrolled to the top for rows 0 and 1 and to
    // the bottom for row 2 (the lowest offset shows the top of a top-down table).
    std::string bars(int row) { return barsOf(shown(row)); }
    UI_active_fox_cell* shown(int row) {
        nak2000::NAK_TableView* table = buns()->getTable();
        table->setContentOffset(row < 2 ? table->minContainerOffset() : table->maxContainerOffset(),
                                false);
        runFrames(1);
        return buns()->cellOfRow(row);
    }
    static std::string barsOf(UI_active_fox_cell* cell) {
        if (!cell) return "none";
        std::string out;
        if (cell->getMc_img_normalbar_disable()->isVisible()) out += "disabled";
        if (cell->getMc_img_normalbar_boss()->isVisible()) out += "boss";
        if (cell->getMc_normalbar()->isVisible()) out += "normal";
        return out;
    }
    void touch(engine::Node* node) {
        nak2000::NAK_UISprite* widget = nak2000::NAK_UISprite::widgetOf(node);
        ASSERT_NE(widget, nullptr);
        buns()->onTouchBeginCompoment(widget, nullptr, nullptr);
        buns()->onTouchEndCompoment(widget, nullptr, nullptr);
        runFrames(1);
    }
    ChoiceBoxComponent* box() {
        auto* box = screenOf<ChoiceBoxComponent>("ui_choisebox");
        return box && box->isVisible() ? box : nullptr;
    }
    UI_active_fox* layout() { return buns()->getLayout(); }
};

TEST_F(RecoverTest, ThePaidRefreshCostsTheStepsDoneAndOneUpToTheCap) {
    struct Case {
        uint32_t done, step, cap, price;
    };
    for (const Case& c : {Case{3, 10, 50, 40}, Case{5, 10, 50, 50}, Case{0, 10, 50, 10},
                          Case{4, 10, 50, 50}, Case{9, 10, 50, 50}, Case{2, 7, 100, 21}})
        EXPECT_EQ(RecoverComponent::refreshPriceFor(c.done, c.step, c.cap), c.price) << c.done;
}

TEST_F(RecoverTest, APaidRefreshAsksItsPriceAndAFreeOneIsSentAtOnce) {
    setPlayer(12, 40, 15000, 500);
    setOffers(0, 3);
    open();
    takeRequests();
    ASSERT_TRUE(tap("ui_active_fox/mc_refresh/btn_refresh"));
    runSeconds(0.3f);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getMode(), RecoverComponent::kRefreshMode);
    EXPECT_EQ(box()->getComponentParam()->getUInt64Param(), 1u);
    EXPECT_EQ(box()->getComponentParam()->getStringParam(), "R301 40");
    EXPECT_EQ(buns()->getRefreshPrice(), 40u);
    EXPECT_TRUE(takeRequests().empty());
    ASSERT_TRUE(tapOk());
    runSeconds(0.3f);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("bun_refresh_tab0")});
    // Five done: the cap, 50; with 49 gold reminder 1 and no question.
    setOffers(0, 5);
    setPlayer(12, 40, 15000, 49);
    ASSERT_TRUE(tap("ui_active_fox/mc_refresh/btn_refresh"));
    runSeconds(0.3f);
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(toasts(), std::vector<std::string>{"R1:"});
    // A free refresh left: 10199 at once, the count shown.
    setOffers(2, 5);
    buns()->update();
    EXPECT_EQ(textAt("ui_active_fox/mc_refresh/txt_count"), "2");
    EXPECT_TRUE(layout()->getMc_img_time()->isVisible());
    ASSERT_TRUE(tap("ui_active_fox/mc_refresh/btn_refresh"));
    runSeconds(0.3f);
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("bun_refresh_tab0")});
    // Hidden, the pending price is forgotten.
    UIManager::sharedDirector()->hide(kScreen);
    runSeconds(0.5f);
    EXPECT_EQ(buns()->getRefreshPrice(), 0u);
}

TEST_F(RecoverTest, TheHighestExchangeableRowIsSelectedByItself) {
    bagsForRowsOneAndTwo();
    setOffers();
    open();
    EXPECT_EQ(buns()->getSelectedRow(), 2);
    EXPECT_TRUE(buns()->canOpen());
    EXPECT_EQ(buns()->getTarget(), 600);
    EXPECT_EQ(bars(0), "disabled");
    EXPECT_EQ(bars(1), "normal");
    EXPECT_EQ(bars(2), "boss");
    EXPECT_EQ(bars(0), "disabled");
    UI_active_fox_cell* first = shown(0);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->getPositionX(), 32);
    EXPECT_EQ(first->getTxt_name()->getString(), "Lesson");
    EXPECT_EQ(first->getTxt_count()->getString(), "2");
    EXPECT_EQ(first->getTxt_all()->getString(), "R302:1");
    EXPECT_EQ(first->getTxt_money()->getString(), "100R177:");
    EXPECT_EQ(first->getTxt_vic()->getLabel()->getString(), "200R177:");
    EXPECT_FALSE(first->getMc_item1()->getTxt_num()->isVisible());
    EXPECT_EQ(shown(1)->getTxt_money()->getString(), "50R178:");
    // The player picks row 1: the automatic choice stops.
    touch(shown(1)->getMc_bar());
    EXPECT_EQ(buns()->getSelectedRow(), 1);
    EXPECT_EQ(buns()->getTarget(), 100);
    EXPECT_EQ(bars(1), "boss");
    EXPECT_EQ(bars(2), "normal");
    // A row that cannot be exchanged is not taken.
    touch(shown(0)->getMc_bar());
    EXPECT_EQ(buns()->getSelectedRow(), 1);
    buns()->update();
    EXPECT_EQ(buns()->getSelectedRow(), 1);
    screenshot("events_active_fox_640x960.png");
    // Nothing exchangeable: nothing can be opened.
    screenstest::setHeroes({});
    screenstest::setItems({});
    touch(layout()->getMc_battle());
    EXPECT_FALSE(buns()->canOpen());
    toasts();
    touch(layout()->getBtn_packetclose1());
    EXPECT_EQ(toasts(), std::vector<std::string>{"R109:"});
}

TEST_F(RecoverTest, LineUpCardsAndWornItemsDoNotCount) {
    struct Case {
        std::vector<screenstest::BagCard> heroes;
        std::vector<uint64_t> lineUp;
        int count;
        bool exchangeable;
    };
    setOffers();
    open();
    touch(layout()->getMc_rank());
    ASSERT_EQ(buns()->getTab(), 1);
    const std::vector<screenstest::BagCard> four = {
        {5101, 9998}, {5102, 9998}, {5103, 9998}, {5104, 9998}};
    // Row 2 of tab 1 asks for three "Lesson" cards.
    for (const Case& c : {Case{four, {5101}, 3, true}, Case{four, {5101, 5102}, 2, false},
                          Case{{{5101, 9998}, {5102, 9998}, {5103, 9998}}, {}, 3, true},
                          Case{{{5101, 9998}, {5102, 9993}}, {}, 1, false}}) {
        screenstest::setHeroes(c.heroes);
        MainCharacter::getInstance()->set_battlecards(c.lineUp);
        EXPECT_EQ(buns()->isCanExchange(2), c.exchangeable) << c.count;
        EXPECT_EQ(buns()->getRowCount(2), c.count);
    }
    // Row 1 asks for one "Blade": worn ones do not count.
    screenstest::setItems({{6101, 2201, 1, 5001}, {6102, 2201, 1, 5002}});
    EXPECT_FALSE(buns()->isCanExchange(1));
    EXPECT_EQ(buns()->getRowCount(1), 0);
    screenstest::setItems({{6101, 2201, 1, 5001}, {6103, 2201, 1, 0}});
    EXPECT_TRUE(buns()->isCanExchange(1));
    EXPECT_EQ(buns()->getRowCount(1), 1);
    // Row 0 asks for one "Potion" prop; the prop bag keeps one entry per prop (its id the
    // prop's), counted by its number.
    screenstest::setProps({});
    EXPECT_FALSE(buns()->isCanExchange(0));
    screenstest::setProps({{2002, 2002, 1}});
    EXPECT_TRUE(buns()->isCanExchange(0));
    EXPECT_EQ(buns()->getRowCount(0), 1);
    // Tab 2's row 1 asks for three.
    touch(layout()->getMc_exchange());
    setVip(3);
    touch(layout()->getMc_exchange());
    ASSERT_EQ(buns()->getTab(), 2);
    screenstest::setProps({{2002, 2002, 2}});
    EXPECT_FALSE(buns()->isCanExchange(1));
    screenstest::setProps({{2002, 2002, 3}});
    EXPECT_TRUE(buns()->isCanExchange(1));
    EXPECT_EQ(buns()->getRowCount(1), 3);
}

TEST_F(RecoverTest, ADraggingTouchDoesNothing) {
    bagsForRowsOneAndTwo();
    setOffers(0, 3);
    open();
    takeRequests();
    toasts();
    const auto drag = [this](engine::Node* node) {
        nak2000::NAK_UISprite* widget = nak2000::NAK_UISprite::widgetOf(node);
        buns()->onTouchBeginCompoment(widget, nullptr, nullptr);
        const engine::Point offset = buns()->getTable()->getContentOffset();
        buns()->getTable()->setContentOffset(engine::Point(offset.x, offset.y + 30), false);
        buns()->onTouchEndCompoment(widget, nullptr, nullptr);
        runFrames(1);
    };
    drag(shown(1)->getMc_bar());
    drag(layout()->getBtn_packetclose1());
    drag(layout()->getMc_refresh()->getBtn_refresh());
    drag(layout()->getMc_rank());
    drag(layout()->getBtn_close());
    EXPECT_EQ(buns()->getSelectedRow(), 2);
    EXPECT_EQ(buns()->getTab(), 0);
    EXPECT_TRUE(buns()->isIdle());
    EXPECT_EQ(box(), nullptr);
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_TRUE(toasts().empty());
    EXPECT_TRUE(buns()->isVisible());
}

TEST_F(RecoverTest, ASecondBunTouchWithinOneAndAHalfSecondsDoesNothing) {
    bagsForRowsOneAndTwo();
    setOffers();
    open();
    runSeconds(1.1f);
    takeRequests();
    touch(layout()->getBtn_packetclose1());
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("bun_open_tab0_bun1_row2")});
    EXPECT_FALSE(buns()->isIdle());
    EXPECT_FALSE(layout()->getBtn_packetclose1()->isTouchable());
    EXPECT_FALSE(layout()->getBtn_packetclose2()->isTouchable());
    EXPECT_EQ(layout()->getMc_gravityPoint1()->getChildByTag(RecoverComponent::kClickMeTag),
              nullptr);
    runSeconds(1.2f);
    touch(layout()->getBtn_packetclose2());
    EXPECT_TRUE(takeRequests().empty());
    runSeconds(0.4f);
    EXPECT_TRUE(buns()->isIdle());
    EXPECT_TRUE(layout()->getBtn_packetclose2()->isTouchable());
    touch(layout()->getBtn_packetclose2());
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("bun_open_tab0_bun2_row2")});
}

TEST_F(RecoverTest, TheAmountOpensTheGoodOrThePoorBun) {
    struct Case {
        int bun;
        uint32_t amount;
        bool good;
    };
    bagsForRowsOneAndTwo();
    setOffers();
    for (const Case& c :
         {Case{1, 600, true}, Case{2, 600, true}, Case{1, 599, false}, Case{2, 300, false}}) {
        open();
        touch(c.bun == 1 ? layout()->getBtn_packetclose1() : layout()->getBtn_packetclose2());
        ASSERT_FALSE(buns()->isIdle());
        buns()->setReward(c.amount);
        EXPECT_EQ(buns()->getResult(), c.amount);
        engine::Node* open =
            c.good ? (c.bun == 1 ? static_cast<engine::Node*>(layout()->getMc_img_packetopenbe1())
                                 : layout()->getMc_img_packetopenbe2())
                   : (c.bun == 1 ? static_cast<engine::Node*>(layout()->getMc_img_packetopenno1())
                                 : layout()->getMc_img_packetopenno2());
        EXPECT_TRUE(open->isVisible()) << c.amount;
        EXPECT_FALSE(
            (c.bun == 1 ? layout()->getBtn_packetclose1() : layout()->getBtn_packetclose2())
                ->isVisible());
        // The effect: "ccb/baozipu.ccbi" has one child node in the world, "baozipu2" two.
        engine::Node* effect = nullptr;
        for (engine::Node* child : layout()->getMc_gravityPoint()->getChildren())
            if (child->getZOrder() == RecoverComponent::kEffectZ) effect = child;
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->getChildren().size(), c.good ? 1u : 2u) << c.amount;
        const engine::Size size = layout()->getMc_gravityPoint()->getContentSize();
        EXPECT_FLOAT_EQ(effect->getPositionX(), size.width * 0.5f - 10);
        EXPECT_FLOAT_EQ(effect->getPositionY(), size.height * 0.5f + 50);
        if (c.good && c.bun == 1) screenshot("events_active_fox_640x960_good.png");
        runSeconds(1.6f);
        EXPECT_TRUE(buns()->isIdle());
        EXPECT_FALSE(open->isVisible());
        UIManager::sharedDirector()->remove(kScreen);
        runSeconds(1);
    }
    // An amount of 0 changes nothing.
    open();
    touch(layout()->getBtn_packetclose1());
    buns()->setReward(0);
    EXPECT_FALSE(layout()->getMc_img_packetopenbe1()->isVisible());
    EXPECT_FALSE(layout()->getMc_img_packetopenno1()->isVisible());
    EXPECT_TRUE(layout()->getBtn_packetclose1()->isVisible());
}

TEST_F(RecoverTest, TheTabsFollowTheVipLevel) {
    struct Case {
        int vip;
        bool second, third, thirdTab;
    };
    setOffers();
    for (const Case& c :
         {Case{0, false, false, false}, Case{1, false, false, false}, Case{2, true, false, false},
          Case{3, true, false, true}, Case{5, true, true, true}}) {
        setVip(c.vip);
        open();
        EXPECT_TRUE(layout()->getMc_battle()->getBtn_hero()->isSelected());
        EXPECT_EQ(layout()->getMc_rank()->getBtn_equip()->isTouchable(), c.second) << c.vip;
        EXPECT_EQ(layout()->getMc_exchange()->getBtn_item()->isTouchable(), c.third) << c.vip;
        toasts();
        touch(layout()->getMc_exchange());
        EXPECT_EQ(buns()->getTab(), c.thirdTab ? 2 : 0) << c.vip;
        EXPECT_EQ(toasts(),
                  c.thirdTab ? std::vector<std::string>{} : std::vector<std::string>{"R107:"});
        EXPECT_EQ(layout()->getMc_exchange()->getBtn_item()->isSelected(), c.thirdTab);
        UIManager::sharedDirector()->remove(kScreen);
        runSeconds(1);
    }
}

TEST_F(RecoverTest, TheScreenRemovesItselfOutsideTheEvent) {
    struct Case {
        int64_t startAgo, length;
        bool stays;
    };
    setOffers(0, 0, now() + 3661);
    for (const Case& c : {Case{1000, 1100, true}, Case{1000, 1000, false}, Case{1000, 999, false},
                          Case{-5, 1000, false}, Case{0, 1, true}}) {
        OthersManager::getInstance()->activity12Times = {uint64_t(int64_t(now()) - c.startAgo),
                                                         uint64_t(c.length)};
        showScreen(kScreen, 0, nullptr, UIManager::kComponentLayer, true);
        runSeconds(1.1f);
        EXPECT_EQ(buns() != nullptr, c.stays) << c.startAgo << " " << c.length;
        if (buns()) {
            const int64_t left = c.length - c.startAgo;
            EXPECT_EQ(textAt("ui_active_fox/txt_active_time"),
                      "R192:  " + std::string(left == 100 ? "00:01:40" : "00:00:01"));
            EXPECT_EQ(textAt("ui_active_fox/txt_time"), "01:01:01");
        }
        UIManager::sharedDirector()->remove(kScreen);
        runSeconds(1);
    }
}

// Shown while the event is over, the screen removes itself during its own showing; it is then
// released like any removed screen (its layout's assets given back), also when the screen it
// replaces was removed only two frames before and still waits for its own release.
TEST_F(RecoverTest, AScreenThatFindsTheEventOverWhenShownIsReleased) {
    const auto cached = [] {
        return nak2000::NAK_UIAssetsCache::sharedDirector()->findUIAssets(
            UI_active_fox::uiFileName());
    };
    UIManager* manager = UIManager::sharedDirector();
    setOffers();
    open();
    manager->remove(kScreen);
    runFrames(2);
    OthersManager::getInstance()->activity12Times = {uint64_t(now()) - 1000, 1000};
    manager->show(kScreen, 0, nullptr, true);
    EXPECT_EQ(buns(), nullptr);
    runSeconds(1);
    EXPECT_FALSE(cached());
    // Long after the last release: built, removed and released the same way.
    manager->show(kScreen, 0, nullptr, true);
    EXPECT_EQ(buns(), nullptr);
    EXPECT_TRUE(cached());
    runSeconds(1);
    EXPECT_FALSE(cached());
}

TEST_F(RecoverTest, TheRulesPanelAndTheCloseButton) {
    setOffers();
    open();
    EXPECT_FALSE(buns()->getExplain()->isVisible());
    touch(layout()->getMc_giftlistbutton()->getBtn_giftlistbutton());
    EXPECT_TRUE(buns()->getExplain()->isVisible());
    touch(buns()->getExplain());
    EXPECT_FALSE(buns()->getExplain()->isVisible());
    touch(layout()->getBtn_close());
    runFrames(10);
    EXPECT_EQ(buns(), nullptr);
}

TEST_F(RecoverTest, TheWorldsBunShopAnswersAnOpening) {
    useHeight(1136);
    GatewaySender::install(nullptr);
    logInToWorld();
    hideMainMenu();
    // The world's bags: two "Lesson" cards outside the line-up and one "Cloak" not worn, so
    // rows 0 and 1 of tab 0 can be exchanged; the world's answer is 100, row 1's two amounts.
    showScreen(kScreen, 0, nullptr, UIManager::kComponentLayer, true);
    ASSERT_NE(buns(), nullptr);
    EXPECT_EQ(buns()->getSelectedRow(), 1);
    EXPECT_EQ(buns()->getTarget(), 100);
    EXPECT_EQ(bars(0), "normal");
    EXPECT_EQ(bars(2), "disabled");
    touch(layout()->getBtn_packetclose1());
    for (int frame = 0; frame < 600 && buns()->getResult() == 0; ++frame) runFrames(1);
    EXPECT_EQ(buns()->getResult(), 100u) << world->peers().recordText();
    EXPECT_TRUE(layout()->getMc_img_packetopenbe1()->isVisible());
    screenshot("events_active_fox_640x1136.png");
}

}  // namespace
}  // namespace recovertest
