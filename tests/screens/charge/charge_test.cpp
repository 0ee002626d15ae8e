// The recharge screen "ui_charge": the VIP block (reminder 323 with the amount still needed
// and the next level, "VIP%d", "%u/%u" and the bar; reminder 324, an empty counter and a
// full bar at the top level), the world's packs as cards in two columns (60 + reminder 328,
// reminder 329 with the diamonds, the price + reminder 209; the monthly card's reminders 325,
// 326 with its two figures + 646; bought before: 327, and 330 with column 4), the placement by
// the count of cards placed, and the touches: the pay view with the price in fen, the product
// name and the order text, reminder 24 for a monthly card in use, a drag that buys nothing,
// the VIP screen and the close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charge_rig.h"
#include "config/table_manager.h"
#include "layouts/UI_charge.h"
#include "layouts/UI_charge_cell.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "screens/charge/chargecomponent.h"

namespace chargescreentest {
namespace {

constexpr const char* kCharge = "ui_charge";

class ChargeScreenTest : public chargetest::ChargeRig {
protected:
    ChargeComponent* charge() { return screenOf<ChargeComponent>(kCharge); }
    std::vector<engine::Node*> cards() { return charge()->getList().getRows(); }
    static std::string card(int index, const std::string& label) {
        return std::string(kCharge) + "/mc_touch/mc_chargecell[" + std::to_string(index) + "]/" +
               label;
    }
    // The list moved so that the card's button stands in the middle of the view (the sample
    // layouts' list area is smaller than a card), then a tap on the button.
    bool tapCard(int index) {
        nak2000::NAK_Button* button = static_cast<UI_charge_cell*>(cards()[size_t(index)])
                                          ->getMc_chargecell()
                                          ->getBtn_chargeimg();
        bringIntoView(charge()->getList().getScrollView(), button);
        return tap(card(index, "btn_chargeimg"));
    }
    float barScale() { return charge()->getLayout()->getMc_moneybar()->getMc_bar()->getScaleX(); }
};

TEST_F(ChargeScreenTest, TheVipBlockShowsTheWayToTheNextLevel) {
    // The recharge in tenths of a yuan is the record's yuan times ten; level L needs the
    // `vip` row's column 1.
    struct Case {
        uint64_t yuan;
        const char* vip;
        const char* now;
        const char* after;
        const char* bar;
        float scale;
    } cases[] = {
        {0, "R323 10 1", "VIP0", "VIP1", "0/10", 0},
        {10, "R323 900 3", "VIP2", "VIP3", "100/1000", 0.1f},
        {499, "R323 10 5", "VIP4", "VIP5", "4990/5000", 0.998f},
        {149999, "R323 10 15", "VIP14", "VIP15", "1499990/1500000", 1499990.0f / 1500000},
        {150000, "R324:", "VIP15", "", "", 1},
        {1000000, "R324:", "VIP15", "", "", 1},
    };
    for (int height : {960, 1136}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.yuan << " yuan at 640x" << height);
            UIManager::sharedDirector()->remove(kCharge);
            runFrames(10);
            useHeight(height);
            setCharged(c.yuan);
            showScreen(kCharge, 0);
            ASSERT_NE(charge(), nullptr);
            EXPECT_EQ(textAt("ui_charge/txt_vip"), c.vip);
            EXPECT_EQ(textAt("ui_charge/txt_now"), c.now);
            EXPECT_EQ(textAt("ui_charge/txt_after"), c.after);
            EXPECT_EQ(textAt("ui_charge/mc_moneybar/txt_bar"), c.bar);
            EXPECT_FLOAT_EQ(barScale(), c.scale);
            EXPECT_FALSE(widget("ui_charge/mc_chargetitle")->isVisible());
        }
    }
}

TEST_F(ChargeScreenTest, TheWorldsPacksAreCardsAndTheTimedOffersAreNot) {
    struct Card {
        const char* name;
        const char* detail;
        const char* price;
    };
    const std::vector<Card> fresh = {{"60R328:", "R329 60", "6R209:"},
                                     {"R325:", "R326 300 100R646:", "25R209:"},
                                     {"300R328:", "R329 300", "30R209:"},
                                     {"980R328:", "R329 980", "98R209:"}};
    const std::vector<Card> bought = {{"60R328:", "R329 60", "6R209:"},
                                      {"R325:", "R327:", "25R209:"},
                                      {"300R328:", "R330 30", "30R209:"},
                                      {"980R328:", "R329 980", "98R209:"}};
    const std::vector<int> ids = {17001, 17002, 17003, 17004};
    for (int height : {960, 1136}) {
        for (const bool before : {false, true}) {
            SCOPED_TRACE(testing::Message() << "bought before " << before << " at 640x" << height);
            UIManager::sharedDirector()->remove(kCharge);
            runFrames(10);
            useHeight(height);
            setMonthRecord(before ? std::vector<uint32_t>{17002, 17003} : std::vector<uint32_t>{},
                           false);
            showScreen(kCharge, 0);
            ASSERT_EQ(cards().size(), 4u);
            const std::vector<Card>& expected = before ? bought : fresh;
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(textAt(card(i, "txt_name")), expected[size_t(i)].name) << i;
                EXPECT_EQ(textAt(card(i, "txt_name2")), expected[size_t(i)].name) << i;
                EXPECT_EQ(textAt(card(i, "txt_detail")), expected[size_t(i)].detail) << i;
                EXPECT_EQ(textAt(card(i, "txt_price")), expected[size_t(i)].price) << i;
                auto* button = static_cast<UI_charge_cell*>(cards()[size_t(i)])
                                   ->getMc_chargecell()
                                   ->getBtn_chargeimg();
                EXPECT_EQ(button->getUIIntData(), ids[size_t(i)]) << i;
            }
            if (!before) screenshot("charge_640x" + std::to_string(height) + ".png");
        }
    }
}

// Rows made here: the placement is typed from the rule, card c in column c mod 2 of row c / 2
// at (17 + (c mod 2)(w + 5), H - (c / 2 + 1)(h + 5)), H = 5 + (h + 5)(m / 2 + 1) for m cards.
TEST_F(ChargeScreenTest, CardsArePlacedByTheCountOfCardsPlaced) {
    auto row = [](int id, int kind) {
        Table_charge made;
        made.id = id;
        made.kind = kind;
        made.price = id;
        made.diamonds = 10 * id;
        return made;
    };
    const std::vector<Table_charge> owned = {row(1, 1), row(2, 1),   row(3, 100), row(4, 2),
                                             row(5, 1), row(6, 101), row(7, 1)};
    const Table_charge* r = owned.data();
    struct Case {
        const char* what;
        std::vector<const Table_charge*> rows;
        std::vector<int> ids;  // the cards in order
    } cases[] = {
        {"a skipped even index", {&r[0], &r[1], &r[2], &r[3]}, {1, 2, 4}},
        {"a skipped odd index", {&r[0], &r[2], &r[1], &r[3]}, {1, 2, 4}},
        {"a skipped first row", {&r[2], &r[0], &r[1]}, {1, 2}},
        {"a null entry and two skipped rows",
         {&r[0], nullptr, &r[5], &r[2], &r[4], &r[6]},
         {1, 5, 7}},
        {"four cards", {&r[0], &r[1], &r[3], &r[4]}, {1, 2, 4, 5}},
    };
    showScreen(kCharge, 0);
    ASSERT_NE(charge(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        charge()->update();
        ASSERT_EQ(cards().size(), 4u);  // the world's four, emptied by the next update
        VerticalScrollList* list = const_cast<VerticalScrollList*>(&charge()->getList());
        list->clear();
        charge()->updateCellInfo(c.rows);
        const std::vector<engine::Node*> placed = cards();
        ASSERT_EQ(placed.size(), c.ids.size());
        const engine::Size size = placed[0]->getContentSize();
        ASSERT_GT(size.width, 0);
        ASSERT_GT(size.height, 0);
        const int m = int(c.ids.size());
        const float height = 5 + (size.height + 5) * float(m / 2 + 1);
        for (int i = 0; i < m; ++i) {
            auto* cell = static_cast<UI_charge_cell*>(placed[size_t(i)]);
            EXPECT_EQ(cell->getMc_chargecell()->getBtn_chargeimg()->getUIIntData(),
                      c.ids[size_t(i)]);
            EXPECT_FLOAT_EQ(cell->getPositionX(), 17 + float(i % 2) * (size.width + 5)) << i;
            EXPECT_FLOAT_EQ(cell->getPositionY(), height - float(i / 2 + 1) * (size.height + 5))
                << i;
        }
        nak2000::NAK_ScrollView* view = list->getScrollView();
        EXPECT_FLOAT_EQ(view->getContentSize().height, height);
        EXPECT_FLOAT_EQ(list->getContainer()->getContentSize().height, height);
        EXPECT_FLOAT_EQ(view->getContentOffset().y, view->getViewSize().height - height);
    }
}

TEST_F(ChargeScreenTest, AnEmptyTableShowsNoCardAndLeavesTheListAlone) {
    showScreen(kCharge, 0);
    VerticalScrollList* list = const_cast<VerticalScrollList*>(&charge()->getList());
    list->clear();
    const engine::Size before = list->getScrollView()->getContentSize();
    charge()->updateCellInfo({});
    EXPECT_TRUE(cards().empty());
    EXPECT_EQ(list->getScrollView()->getContentSize().height, before.height);
    Table_charge offer;
    offer.id = 9;
    offer.kind = 100;
    charge()->updateCellInfo({&offer, nullptr});
    EXPECT_TRUE(cards().empty());
    EXPECT_EQ(list->getScrollView()->getContentSize().height, before.height);
}

TEST_F(ChargeScreenTest, ACardsButtonOpensThePayViewOfItsPack) {
    showScreen(kCharge, 0);
    ASSERT_TRUE(tapCard(0));
    EXPECT_EQ(takePayViews(),
              (std::vector<std::vector<std::string>>{{"600", "60钻", order("kesra.gold60")}}));
    // The desktop Android side reports its pay view done at once: the lock is free again.
    EXPECT_FALSE(GlobleSession::instance()->get_openPayViewLock());
    ASSERT_TRUE(tapCard(1));
    EXPECT_EQ(
        takePayViews(),
        (std::vector<std::vector<std::string>>{{"2500", "钻石包月", order("kesra.month25")}}));
    // While a pay view is open nothing more opens.
    GlobleSession::instance()->set_openPayViewLock(true);
    ASSERT_TRUE(tapCard(2));
    EXPECT_TRUE(takePayViews().empty());
    GlobleSession::instance()->set_openPayViewLock(false);
    ASSERT_TRUE(tapCard(2));
    EXPECT_EQ(takePayViews(),
              (std::vector<std::vector<std::string>>{{"3000", "300钻", order("kesra.gold300")}}));
    EXPECT_TRUE(screenstest::takeShownToasts().empty());
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kCharge));
}

TEST_F(ChargeScreenTest, AMonthlyCardInUseIsNotBoughtAgain) {
    setMonthRecord({17002}, true);
    showScreen(kCharge, 0);
    ASSERT_TRUE(tapCard(1));
    EXPECT_TRUE(takePayViews().empty());
    EXPECT_EQ(screenstest::takeShownToasts(), (std::vector<std::string>{"R24:"}));
    // A diamond pack still goes.
    ASSERT_TRUE(tapCard(0));
    EXPECT_EQ(takePayViews().size(), 1u);
}

TEST_F(ChargeScreenTest, ADragThatStartsOnACardBuysNothing) {
    showScreen(kCharge, 0);
    nak2000::NAK_Button* button =
        static_cast<UI_charge_cell*>(cards()[0])->getMc_chargecell()->getBtn_chargeimg();
    nak2000::NAK_ScrollView* view = charge()->getList().getScrollView();
    charge()->onTouchBeginCompoment(button, nullptr, nullptr);
    const engine::Point offset = view->getContentOffset();
    view->setContentOffset(engine::Point(offset.x, offset.y + 40), false);
    charge()->onTouchEndCompoment(button, nullptr, nullptr);
    EXPECT_TRUE(takePayViews().empty());
    // Without a move it is a tap.
    charge()->onTouchBeginCompoment(button, nullptr, nullptr);
    charge()->onTouchEndCompoment(button, nullptr, nullptr);
    EXPECT_EQ(takePayViews().size(), 1u);
}

TEST_F(ChargeScreenTest, TheVipButtonLeadsToTheVipScreenAndCloseRemovesTheScreen) {
    journalRow("ui_vip", "vip");
    journalRow("ui_charge_othermoney", "othermoney");
    showScreen(kCharge, 0);
    journal.clear();
    ASSERT_TRUE(tap("ui_charge/btn_vip"));
    runSeconds(1);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_vip"));
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kCharge));
    EXPECT_EQ(UIManager::sharedDirector()->getCurrentComponentName(), "ui_vip");
    UIManager::sharedDirector()->hide("ui_vip");
    showScreen(kCharge, 0);
    ASSERT_TRUE(tap("ui_charge/mc_close/btn_close"));
    runFrames(10);
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kCharge), nullptr);
}

// A card whose pack id is 0 stands for the custom amount.
TEST_F(ChargeScreenTest, APackIdOfZeroOpensTheCustomAmount) {
    journalRow("ui_charge_othermoney", "othermoney");
    showScreen(kCharge, 0);
    auto* button = static_cast<UI_charge_cell*>(cards()[0])->getMc_chargecell()->getBtn_chargeimg();
    button->setUIIntData(0);
    ASSERT_TRUE(tapCard(0));
    runSeconds(1);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_charge_othermoney"));
    EXPECT_TRUE(takePayViews().empty());
}

}  // namespace
}  // namespace chargescreentest
