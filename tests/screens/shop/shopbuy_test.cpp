// The shop's goods list "ui_shopbuy" on the fixture world's shop rows (tests/world/world.d/
// shop.json: rows 18001 to 18005, goods 18001 to 18004 and hero 18101): the cards' texts and
// prices as one table whose expected values come from shop_prices.py beside this file, the
// list's geometry, the discount marks, the buttons, a drag, the rebuild notice. The player's
// VIP level, purchases and the discount are set directly in each case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/table_manager.h"
#include "engine/scene/notificationcenter.h"
#include "layouts/UI_shopsell_cell.h"
#include "manager/features/othersmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "proto/massive.pb.h"
#include "proto/message.pb.h"
#include "screens/shop/shopbuycomponent.h"
#include "screens/startup/screensstartup.h"
#include "shop/shop_rig.h"
#include "support/world.h"
#include "ui/uicompomentcreater.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace shopbuytest {
namespace {

constexpr const char* kList = "ui_shopbuy";
// The script's line for one card, split at its tabs: name label, price, discounted price.
std::vector<std::string> expected(int row, int vip, int used, bool discountRuns) {
    const std::string out =
        shoptest::prices(std::to_string(row) + " " + std::to_string(vip) + " " +
                         std::to_string(used) + " " + (discountRuns ? "1" : "0"));
    std::vector<std::string> fields;
    for (size_t at = 0;;) {
        const size_t tab = out.find('\t', at);
        fields.push_back(out.substr(at, tab - at));
        if (tab == std::string::npos) break;
        at = tab + 1;
    }
    return fields;
}

bool shown(engine::Node* node) {
    return node && node->isVisible();
}

class ShopBuyTest : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        // A VIP level above the world's last (3), for the rows whose last limit it passes.
        Table_Manager::getInstance()->parseDataLine("vip.txt", "4\t5000");
        UICompomentCreater::registerController(
            "BatchShopComponent", [this] { return new shoptest::StandIn("batch", &journal); });
    }
    void TearDown() override {
        UICompomentCreater::unregisterController("BatchShopComponent");
        registerScreenControllers(true);
        setPlayer(0, {}, false);
        WorldRig::TearDown();
    }

    // VIP level (charge needed of the world's vip rows, the record counting tenths), the
    // purchases of today by goods id, the discount of the world's part running or not.
    static void setPlayer(int vip, const std::vector<std::pair<uint32_t, uint32_t>>& used,
                          bool discountRuns) {
        static const uint64_t kCharge[] = {0, 1, 10, 100, 500};
        msg::vip_get_step record;
        record.set_charge_num(kCharge[vip]);
        MainCharacter::getInstance()->set_charge_info(record);
        msg::shop_buy_limit limits;
        for (const auto& [goods, count] : used) {
            msg::buy_limit_cell* cell = limits.add_buylimit();
            cell->set_itemid(goods);
            cell->set_limitnum(count);
        }
        MainCharacter::getInstance()->setShopBuyLimit(limits);
        OthersManager* others = OthersManager::getInstance();
        others->discountOpen = discountRuns;
        others->getDiscountInfo().goods.clear();
        if (!discountRuns) return;
        for (const auto& [goods, percent] :
             {std::pair<uint32_t, uint32_t>{18003, 80}, {18004, 100}}) {
            massive::disc_goods_data entry;
            entry.set_id(goods);
            entry.set_discount(percent);
            others->getDiscountInfo().goods[goods] = entry;
        }
    }

    ShopBuyComponent* open() {
        showScreen(kList, 0, nullptr, UIManager::kComponentLayer, true);
        return screenOf<ShopBuyComponent>(kList);
    }

    static UI_shopsell_cell* cardOf(ShopBuyComponent* list, int rowId) {
        for (engine::Node* row : list->getList().getRows()) {
            auto* card = dynamic_cast<UI_shopsell_cell*>(row);
            if (card && card->getUIIntData() == rowId) return card;
        }
        return nullptr;
    }
    // The price button of the card pressed and let go without the list moving (the sample
    // layout places the button outside the window, so the finger is played by the calls).
    static void pressBuy(ShopBuyComponent* list, UI_shopsell_cell* card) {
        list->onTouchBeginCompoment(nullptr, nullptr);
        list->onTouchEndCompoment(card->getMc_shopsell_buy(), nullptr, nullptr);
    }

    std::vector<std::string> journal;
};

struct CardCase {
    const char* about;
    int row;
    int vip;
    uint32_t used;  // purchases of the row's goods today
    bool discountRuns;
};

TEST_F(ShopBuyTest, CardsShowNamesLimitsAndPricesByTheRule) {
    const CardCase cases[] = {
        {"limits 0:0_3:5 at VIP 0: VIP 1 needed", 18002, 0, 0, false},
        {"limits 0:0_3:5 at VIP 3, two bought: three left, price stepped", 18002, 3, 2, false},
        {"limits 0:0_3:5 at VIP 3, five bought: none left", 18002, 3, 5, false},
        {"limits 0:0_3:5 at VIP 4: above the last level, no text", 18002, 4, 0, false},
        {"bundle of 1 shows the bare name", 18001, 2, 0, false},
        {"purchases past the cap cost the cap", 18003, 2, 2, false},
        {"discounted goods at 80 while the discount runs", 18004, 2, 0, true},
        {"the same goods while no discount runs", 18004, 2, 0, false},
        {"an entry at 100 is no discount", 18005, 2, 0, true},
        {"goods absent from the discount map", 18001, 2, 0, true},
    };
    ShopBuyComponent* list = open();
    ASSERT_NE(list, nullptr);
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.about);
        const uint32_t goods =
            static_cast<uint32_t>(Table_Manager::getInstance()->getTable_shopsell(c.row)->itemId);
        setPlayer(c.vip, {{goods, c.used}}, c.discountRuns);
        list->updateShopBuy();
        const std::vector<std::string> want =
            expected(c.row, c.vip, static_cast<int>(c.used), c.discountRuns);
        ASSERT_EQ(want.size(), 3u);
        UI_shopsell_cell* card = cardOf(list, c.row);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getUIUInt32Data(), goods);
        EXPECT_EQ(card->getTxt_itemname()->getString(), want[0]);
        EXPECT_EQ(card->getMc_shopsell_buy()->getTxt_money()->getString(), want[1]);
        const bool discounted = want[2] != "-";
        EXPECT_EQ(shown(card->getTxt_price_now()), discounted);
        EXPECT_EQ(shown(card->getMc_img_discount()), discounted);
        EXPECT_EQ(shown(card->getMc_img_discount1()), discounted);
        EXPECT_EQ(shown(card->getMc_img_price_now()), discounted);
        if (discounted) {
            EXPECT_EQ(card->getTxt_price_now()->getString(), want[2]);
        }
    }
}

TEST_F(ShopBuyTest, CurrencyPicksTheCoinOrTheGem) {
    setPlayer(2, {}, true);
    ShopBuyComponent* list = open();
    ASSERT_NE(list, nullptr);
    // 18001 in money, 18005 in gold, neither discounted; 18004 in money, discounted.
    UI_shopsell_cell* money = cardOf(list, 18001);
    UI_shopsell_cell* gold = cardOf(list, 18005);
    UI_shopsell_cell* scroll = cardOf(list, 18004);
    ASSERT_TRUE(money && gold && scroll);
    EXPECT_TRUE(shown(money->getMc_shopsell_buy()->getMc_gold()));
    EXPECT_FALSE(shown(money->getMc_shopsell_buy()->getMc_crystal()));
    EXPECT_FALSE(shown(gold->getMc_shopsell_buy()->getMc_gold()));
    EXPECT_TRUE(shown(gold->getMc_shopsell_buy()->getMc_crystal()));
    EXPECT_FALSE(shown(money->getMc_gold1()));
    EXPECT_FALSE(shown(money->getMc_crystal1()));
    // Paid in money while discounted: the second coin stays, the second gem goes.
    EXPECT_TRUE(shown(scroll->getMc_gold1()));
    EXPECT_FALSE(shown(scroll->getMc_crystal1()));
    EXPECT_FALSE(shown(scroll->getMc_shopsell_buy()->getMc_crystal()));
}

TEST_F(ShopBuyTest, CardsStandThirteenApartFromTheTop) {
    ShopBuyComponent* list = open();
    ASSERT_NE(list, nullptr);
    const std::vector<engine::Node*> rows = list->getList().getRows();
    const size_t count = Table_Manager::getInstance()->getTable_shopsellList().size();
    ASSERT_EQ(rows.size(), count);
    ASSERT_GE(count, 5u);
    const float h = rows[0]->getContentSize().height;
    const float height = 13 + static_cast<float>(count) * (h + 13);
    EXPECT_FLOAT_EQ(list->getList().getContainer()->getContentSize().height, height);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_FLOAT_EQ(rows[i]->getPositionX(), 20) << i;
        EXPECT_FLOAT_EQ(rows[i]->getPositionY(), height - static_cast<float>(i + 1) * (h + 13))
            << i;
    }
    // The first build shows the top of the list.
    nak2000::NAK_ScrollView* view = list->getList().getScrollView();
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->getViewSize().height - height);
    EXPECT_FALSE(list->isFirstBuild());
    screenshot("shopbuy_640x960.png");
    // A rebuild keeps the offset where the player left it.
    view->setContentOffset(engine::Point(0, -40));
    engine::NotificationCenter::getInstance()->postNotification("onUpdateShopBuy");
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -40);
    EXPECT_EQ(list->getList().getRows().size(), count);
}

TEST_F(ShopBuyTest, ShowingRebuildsAHundredthOfASecondLater) {
    ShopBuyComponent* list = open();
    ASSERT_NE(list, nullptr);
    const size_t count = list->getList().getRows().size();
    list->update();
    // The offset goes back to (0, 0) at once; the cards are built again a frame later.
    EXPECT_FLOAT_EQ(list->getList().getScrollView()->getContentOffset().y, 0);
    runFrames(2);
    EXPECT_EQ(list->getList().getRows().size(), count);
}

TEST_F(ShopBuyTest, PriceButtonOpensTheQuantityDialogOrTheVipQuestion) {
    setPlayer(3, {{18002, 2}}, false);
    ShopBuyComponent* list = open();
    ASSERT_NE(list, nullptr);
    // Three purchases left: the quantity dialog with the row and its goods.
    UI_shopsell_cell* dust = cardOf(list, 18002);
    ASSERT_NE(dust, nullptr);
    pressBuy(list, dust);
    EXPECT_EQ(journal, (std::vector<std::string>{"batch 18002 18002"}));
    EXPECT_FALSE(UIManager::sharedDirector()->isShow("ui_choisebox"));
    // Used up: the open-VIP question (mode 9), no dialog.
    UIManager::sharedDirector()->hide(ShopBuyComponent::kBatchScreen);
    runSeconds(1);
    journal.clear();
    setPlayer(3, {{18002, 5}}, false);
    list->buyCard(18002, 18002);
    runSeconds(1);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_choisebox"));
    EXPECT_EQ(textAt("ui_choisebox/txt_title"), "R358:");
}

TEST_F(ShopBuyTest, VipTooLowAsksTheVipQuestion) {
    setPlayer(0, {}, false);
    ShopBuyComponent* list = open();
    ASSERT_NE(list, nullptr);
    list->buyCard(18002, 18002);
    runSeconds(1);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_choisebox"));
    // No limit: straight to the dialog.
    UIManager::sharedDirector()->hide("ui_choisebox");
    runSeconds(1);
    list->buyCard(18001, 18001);
    runSeconds(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"batch 18001 18001"}));
}

TEST_F(ShopBuyTest, DragEndingOnAPriceButtonBuysNothing) {
    setPlayer(2, {}, false);
    ShopBuyComponent* list = open();
    ASSERT_NE(list, nullptr);
    UI_shopsell_cell* ore = cardOf(list, 18001);
    ASSERT_NE(ore, nullptr);
    // The touch begins, the list moves under the finger, the touch ends on the button.
    list->onTouchBeginCompoment(nullptr, nullptr);
    nak2000::NAK_ScrollView* view = list->getList().getScrollView();
    view->setContentOffset(view->getContentOffset() + engine::Point(0, 30));
    list->onTouchEndCompoment(ore->getMc_shopsell_buy(), nullptr, nullptr);
    runSeconds(1);
    EXPECT_TRUE(journal.empty());
    // Without the move it buys.
    pressBuy(list, ore);
    runSeconds(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"batch 18001 18001"}));
}

TEST_F(ShopBuyTest, CloseRemovesTheScreen) {
    ShopBuyComponent* list = open();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(tap(std::string(kList) + "/btn_close"));
    runSeconds(1);
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kList), nullptr);
    // The next showing starts with a fresh list at its top.
    ShopBuyComponent* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isFirstBuild());
    nak2000::NAK_ScrollView* view = again->getList().getScrollView();
    EXPECT_FLOAT_EQ(
        view->getContentOffset().y,
        view->getViewSize().height - again->getList().getContainer()->getContentSize().height);
}

TEST_F(ShopBuyTest, TallWindow) {
    useHeight(1136);
    setPlayer(2, {{18101, 2}}, true);
    ASSERT_NE(open(), nullptr);
    screenshot("shopbuy_640x1136.png");
}

// An empty table: no card, content height 0, the offset at the view's height.
class ShopBuyEmptyTest : public screenstest::ScreenRig {};

TEST_F(ShopBuyEmptyTest, EmptyTableGivesAnEmptyList) {
    ASSERT_TRUE(Table_Manager::getInstance()->getTable_shopsellList().empty());
    showScreen(kList, 0);
    auto* list = screenOf<ShopBuyComponent>(kList);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->getList().getRows().empty());
    EXPECT_FLOAT_EQ(list->getList().getContainer()->getContentSize().height, 0);
    nak2000::NAK_ScrollView* view = list->getList().getScrollView();
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->getViewSize().height);
}

}  // namespace
}  // namespace shopbuytest
