// The purchase quantity dialog "ui_batch_shop" on the world's shop rows (world.d/shop/shop.json):
// the steps inside the allowance with their reminders, the totals (worked out by
// shop_prices.py beside this file), the funds check and the purchase request 10105 (its
// bytes from the same script's struct layout).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layouts/UI_batchshopping.h"
#include "manager/features/othersmanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_label.h"
#include "net/recordingsender.h"
#include "proto/massive.pb.h"
#include "proto/message.pb.h"
#include "screens/shop/batchshopcomponent.h"
#include "screens/startup/screensstartup.h"
#include "shop/shop_rig.h"
#include "support/cardbags.h"
#include "support/world.h"
#include "ui/scrollmessage.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicompomentcreater.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace batchshoptest {
namespace {

constexpr const char* kDialog = "ui_batch_shop";
using shoptest::Journal;
// Each call starts a Python process and returns its output without the line end. The calls below
// pass "--total" with row, units already bought, quantity and a discount flag, or "--request" with
// row and quantity.
std::string python(const std::string& args) {
    return shoptest::prices(args);
}

using screenstest::hex;

class BatchShopTest : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        GatewaySender::install(&sender);
        UICompomentCreater::registerController(
            "NeedAlterComponent", [this] { return new shoptest::StandIn("alter", &journal); });
        setPlayer(2, {}, false, 15000, 500);
    }
    void TearDown() override {
        UICompomentCreater::unregisterController("NeedAlterComponent");
        // Registers the screens' own makers again, so that later tests get the real screen under
        // this name.
        registerScreenControllers(true);
        GatewaySender::install(nullptr);
        // The player and the discount data are singletons; this returns them to VIP 0, no
        // purchases and no discount.
        setPlayer(0, {}, false, 15000, 500);
        WorldRig::TearDown();
    }

    // `used` pairs a goods id, not a row id, with the number bought. `vip` indexes the charge
    // table below and must be 0 to 3.
    static void setPlayer(int vip, const std::vector<std::pair<uint32_t, uint32_t>>& used,
                          bool discountRuns, uint32_t money, uint32_t gold) {
        static const uint64_t kCharge[] = {0, 1, 10, 100};
        msg::vip_get_step record;
        record.set_charge_num(kCharge[vip]);
        MainCharacter* player = MainCharacter::getInstance();
        player->set_charge_info(record);
        player->getBaseInfo().money = money;
        player->getBaseInfo().gold = gold;
        msg::shop_buy_limit limits;
        for (const auto& [goods, count] : used) {
            msg::buy_limit_cell* cell = limits.add_buylimit();
            cell->set_itemid(goods);
            cell->set_limitnum(count);
        }
        player->setShopBuyLimit(limits);
        OthersManager* others = OthersManager::getInstance();
        others->discountOpen = discountRuns;
        // Emptied even when no discount runs, so an entry from an earlier call cannot linger.
        others->getDiscountInfo().goods.clear();
        massive::disc_goods_data entry;
        entry.set_id(18003);
        entry.set_discount(80);
        if (discountRuns) others->getDiscountInfo().goods[18003] = entry;
    }

    // Row and goods id travel separately in the block, which lets a test pair a row with goods
    // other than its own.
    BatchShopComponent* open(int row, uint32_t goods) {
        auto* block = new UIComponentPara;
        block->setIntParam(row);
        block->setUInt32Param(goods);
        showScreen(kDialog, 100, block, UIManager::kComponentLayer, true);
        return screenOf<BatchShopComponent>(kDialog);
    }

    // The button pressed; the toasts that followed.
    Journal press(BatchShopComponent* dialog, nak2000::NAK_UISprite* button) {
        // Older toasts are removed first, so the returned list holds just those that came from
        // this press.
        shoptest::clearToasts();
        dialog->onTouchEndCompoment(button, nullptr, nullptr);
        runFrames(1);
        return shoptest::toasts();
    }

    static std::string count(BatchShopComponent* dialog) {
        return dialog->getLayout()->getTxt_count()->getString();
    }
    static std::string price(BatchShopComponent* dialog) {
        return dialog->getLayout()->getTxt_price()->getString();
    }

    testsupport::RecordingSender sender;
    Journal journal;
};

TEST_F(BatchShopTest, StepsStayInsideAnAllowanceOfThree) {
    // Row 18003 ("2:3_6:8") at VIP 2 with nothing bought: three purchases left.
    BatchShopComponent* dialog = open(18003, 18101);
    ASSERT_NE(dialog, nullptr);
    UI_batchshopping* layout = dialog->getLayout();
    EXPECT_EQ(layout->getTxt_goodname()->getString(), "Ranger");
    EXPECT_EQ(count(dialog), "1");
    // At 1 already, both minus buttons leave the quantity alone and say so with a toast.
    EXPECT_EQ(press(dialog, layout->getBtn_minus()), Journal{"toast R19:"});
    EXPECT_EQ(press(dialog, layout->getBtn_minus10()), Journal{"toast R19:"});
    // 1 + 10 is cut to the 3 allowed without a toast; the reminder comes only when the quantity
    // already stands at the limit, as in the next two presses.
    EXPECT_TRUE(press(dialog, layout->getBtn_plus10()).empty());
    EXPECT_EQ(count(dialog), "3");
    EXPECT_EQ(press(dialog, layout->getBtn_plus()), Journal{"toast R20:"});
    EXPECT_EQ(press(dialog, layout->getBtn_plus10()), Journal{"toast R20:"});
    EXPECT_EQ(count(dialog), "3");
    EXPECT_EQ(price(dialog), "R178:: " + python("--total 18003 0 3 0"));
    // 3 - 10 is likewise raised to 1 in silence.
    EXPECT_TRUE(press(dialog, layout->getBtn_minus10()).empty());
    EXPECT_EQ(count(dialog), "1");
    EXPECT_TRUE(press(dialog, layout->getBtn_plus()).empty());
    EXPECT_TRUE(press(dialog, layout->getBtn_minus()).empty());
    EXPECT_EQ(count(dialog), "1");
    screenshot("batch_shop_640x960.png");
}

TEST_F(BatchShopTest, NoLimitRaisesWithoutBoundAndPricesEveryUnit) {
    // Row 18001 has no limit; row 18003 bought twice prices every further unit at its cap.
    BatchShopComponent* dialog = open(18001, 18001);
    ASSERT_NE(dialog, nullptr);
    UI_batchshopping* layout = dialog->getLayout();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(press(dialog, layout->getBtn_plus10()).empty());
    EXPECT_TRUE(press(dialog, layout->getBtn_plus()).empty());
    // 1 + 3 * 10 + 1 = 32, with no reminder on the way.
    EXPECT_EQ(count(dialog), "32");
    EXPECT_EQ(price(dialog), "R177:: " + python("--total 18001 0 32 0"));
    // Hiding resets the quantity; the next opening starts at 1.
    UIManager::sharedDirector()->hide(kDialog);
    runSeconds(1);
    // Reading the dialog after the hide relies on hiding keeping the screen object; the layout
    // pointer is used again after the reopening below for the same reason.
    EXPECT_EQ(dialog->getQuantity(), 1);
    // Bought once, two left: the second unit already costs the cap.
    setPlayer(2, {{18101, 1}}, false, 15000, 500);
    dialog = open(18003, 18101);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(press(dialog, layout->getBtn_plus()).empty());
    EXPECT_EQ(price(dialog), "R178:: " + python("--total 18003 1 2 0"));
}

TEST_F(BatchShopTest, DiscountFollowsTheGoodsId) {
    setPlayer(2, {}, true, 15000, 500);
    // The discount entry is keyed by 18003, the goods id in the block, while the row is 18004.
    // Looking it up by row id would miss it and give the full price.
    BatchShopComponent* dialog = open(18004, 18003);
    ASSERT_NE(dialog, nullptr);
    UI_batchshopping* layout = dialog->getLayout();
    EXPECT_TRUE(press(dialog, layout->getBtn_plus()).empty());
    EXPECT_TRUE(press(dialog, layout->getBtn_plus()).empty());
    EXPECT_EQ(price(dialog), "R177:: " + python("--total 18004 0 3 1"));
    UIManager::sharedDirector()->hide(kDialog);
    runSeconds(1);
    // The same row opened with another goods id: no discount.
    dialog = open(18004, 18004);
    ASSERT_NE(dialog, nullptr);
    // The last argument is now 0: the discount still runs, but goods 18004 have no entry in it.
    EXPECT_EQ(price(dialog), "R177:: " + python("--total 18004 0 1 0"));
}

TEST_F(BatchShopTest, OkChecksTheFundsThenSendsThePurchase) {
    struct Case {
        const char* about;
        int row;
        uint32_t goods;
        uint32_t money, gold;
        int quantity;
        Journal alters;
        bool sent;
    };
    const Case cases[] = {
        {"money enough", 18001, 18001, 300, 0, 3, {}, true},
        {"money one short", 18001, 18001, 299, 0, 3, {"alter 2 300"}, false},
        {"gold enough", 18005, 18004, 0, 80, 2, {}, true},
        {"gold one short", 18005, 18004, 0, 79, 2, {"alter 3 80"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.about);
        setPlayer(2, {}, false, c.money, c.gold);
        BatchShopComponent* dialog = open(c.row, c.goods);
        ASSERT_NE(dialog, nullptr);
        // Starts at 1 because the dialog opens with a quantity of 1.
        for (int i = 1; i < c.quantity; ++i) press(dialog, dialog->getLayout()->getBtn_plus());
        // Sender and journal are cleared after the stepping, so what they hold later comes from
        // the ok press.
        sender.sent.clear();
        journal.clear();
        press(dialog, dialog->getLayout()->getBtn_ok());
        runSeconds(1);
        EXPECT_EQ(journal, c.alters);
        if (c.sent) {
            ASSERT_EQ(sender.sent.size(), 1u);
            // The whole command is compared as hex, so a wrong length or field position fails as
            // well as a wrong value.
            EXPECT_EQ(hex(sender.sent[0]), python("--request " + std::to_string(c.row) + " " +
                                                  std::to_string(c.quantity)));
            EXPECT_FALSE(UIManager::sharedDirector()->isShow(kDialog));
        } else {
            EXPECT_TRUE(sender.sent.empty());
            EXPECT_TRUE(UIManager::sharedDirector()->isShow(kDialog));
        }
        // A refused case leaves screens up, and they must be gone before the next case opens the
        // dialog afresh.
        UIManager::sharedDirector()->hideAllExcept("");
        runSeconds(1);
    }
}

TEST_F(BatchShopTest, RowWithoutAShopRowShowsAndSendsNothing) {
    BatchShopComponent* dialog = open(0, 0);
    ASSERT_NE(dialog, nullptr);
    press(dialog, dialog->getLayout()->getBtn_ok());
    // Nothing was cleared beforehand, so this covers the opening as well as the ok press. The
    // empty journal shows that no missing funds were reported either.
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_TRUE(journal.empty());
}

TEST_F(BatchShopTest, CloseAndCancelHide) {
    for (const char* button : {"btn_close", "btn_cancle"}) {
        SCOPED_TRACE(button);
        ASSERT_NE(open(18001, 18001), nullptr);
        // Taps by widget path instead of calling the handler, so the buttons must also be visible
        // and reachable by a touch.
        ASSERT_TRUE(tap(std::string(kDialog) + "/" + button));
        runSeconds(1);
        EXPECT_FALSE(UIManager::sharedDirector()->isShow(kDialog));
    }
}

TEST_F(BatchShopTest, TallWindow) {
    // The height is set before the dialog is shown, so the dialog is built for the tall window.
    useHeight(1136);
    ASSERT_NE(open(18002, 18002), nullptr);
    screenshot("batch_shop_640x1136.png");
}

}  // namespace
}  // namespace batchshoptest
