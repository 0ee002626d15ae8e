// The prop-use quantity dialog "ui_batch_getting" on the world's props 810 to 816 (gains 250,
// 1000, 50 and 200; tests/world/world.json) and item 2001 (not a money or gold prop): the
// steps between 1 and the number owned, the gain line, the use request 10107 with its 16-bit
// count, and the number owned taken as at most 65535.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layouts/UI_batchgetting.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_label.h"
#include "net/recordingsender.h"
#include "proto/message.pb.h"
#include "screens/shop/batchgettingcomponent.h"
#include "support/world.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace batchgettingtest {
namespace {

// The tests put one prop in the player's bag, show the dialog with a parameter block naming that
// prop and its count, and drive it by handing the layout's own buttons to its touch handler.
// Results are read from the labels, from the quantity and owned getters, and from the command
// bytes kept by the fixture's recording sender. The player and the installed sender outlive a
// single test, so the fixture sets them up and puts them back around each one.
constexpr const char* kDialog = "ui_batch_getting";

class BatchGettingTest : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        GatewaySender::install(&sender);
    }
    void TearDown() override {
        // The gateway holds a pointer to a member of this fixture, so it has to let go before the
        // fixture is destroyed.
        GatewaySender::install(nullptr);
        MainCharacter::getInstance()->prop_bag().clear();
        WorldRig::TearDown();
    }

    // The bag is emptied first, so the prop given here is the only one in it. The block repeats
    // the prop id and the number owned for the dialog to read.
    BatchGettingComponent* open(uint32_t item, uint32_t owned) {
        MainCharacter* player = MainCharacter::getInstance();
        player->prop_bag().clear();
        msg::iteminfo prop;
        // One number serves as both the unique key and the base id, which is why the request test
        // can expect 815 as the 64-bit key.
        prop.set_qwthisid(item);
        prop.set_dwbaseid(item);
        prop.set_num(owned);
        player->add_prop(prop);
        auto* block = new UIComponentPara;
        block->setIntParam(static_cast<int>(item));
        block->setUInt32Param(owned);
        showScreen(kDialog, 100, block);
        return screenOf<BatchGettingComponent>(kDialog);
    }
    // Calls the handler directly, with no hit test and no frames run between presses, so thousands
    // of presses stay cheap.
    static void press(BatchGettingComponent* dialog, nak2000::NAK_UISprite* button, int times = 1) {
        for (int i = 0; i < times; ++i) dialog->onTouchEndCompoment(button, nullptr, nullptr);
    }
    static std::string text(nak2000::NAK_Label* label) { return label->getString(); }

    testsupport::RecordingSender sender;
};

TEST_F(BatchGettingTest, GainLineByProp) {
    struct Case {
        uint32_t item;
        int quantity;
        const char* line;  // typed from the gains of the world's rows
    };
    // Each line is gain times quantity: 815 gains 50, so three give 150; 816 gains 200, so two
    // give 400. Item 2001 gains neither currency and must leave the line empty.
    const Case cases[] = {
        {815, 3, "获得钻石:150"},
        {816, 2, "获得钻石:400"},
        {810, 3, "获得金币:750"},
        {811, 1, "获得金币:1000"},
        {2001, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        BatchGettingComponent* dialog = open(c.item, 9);
        ASSERT_NE(dialog, nullptr);
        // The dialog opens at 1, so one press fewer than the quantity is needed; 811 gets none and
        // checks the line as first shown.
        press(dialog, dialog->getLayout()->getBtn_plus(), c.quantity - 1);
        EXPECT_EQ(text(dialog->getLayout()->getTxt_price()), c.line);
        EXPECT_EQ(text(dialog->getLayout()->getTxt_count()), std::to_string(c.quantity));
        UIManager::sharedDirector()->hide(kDialog);
        runSeconds(1);
    }
}

TEST_F(BatchGettingTest, StepsStayBetweenOneAndTheNumberOwned) {
    BatchGettingComponent* dialog = open(815, 4);
    ASSERT_NE(dialog, nullptr);
    UI_batchgetting* layout = dialog->getLayout();
    EXPECT_EQ(text(layout->getTxt_goodname()), "Gem Pouch");
    // 1 + 10 passes the 4 owned, so the step lands on 4 instead of being refused; minus ten from 4
    // lands on 1 in the same way.
    press(dialog, layout->getBtn_plus10());
    EXPECT_EQ(dialog->getQuantity(), 4);
    press(dialog, layout->getBtn_plus());
    EXPECT_EQ(dialog->getQuantity(), 4);
    press(dialog, layout->getBtn_minus10());
    EXPECT_EQ(dialog->getQuantity(), 1);
    press(dialog, layout->getBtn_minus());
    EXPECT_EQ(dialog->getQuantity(), 1);
    // 1 + 2 - 1 leaves 2, and two at 50 each make the 100 expected below.
    press(dialog, layout->getBtn_plus(), 2);
    press(dialog, layout->getBtn_minus());
    EXPECT_EQ(dialog->getQuantity(), 2);
    EXPECT_EQ(text(layout->getTxt_price()), "获得钻石:100");
    screenshot("batch_getting_640x960.png");
}

TEST_F(BatchGettingTest, OkUsesThePropsAndHidesAndTheNextOpeningStartsAtOne) {
    BatchGettingComponent* dialog = open(815, 20);
    ASSERT_NE(dialog, nullptr);
    press(dialog, dialog->getLayout()->getBtn_plus10());
    press(dialog, dialog->getLayout()->getBtn_plus(), 2);
    // Drops whatever was recorded so far, so the count of one below covers the ok press alone.
    sender.sent.clear();
    press(dialog, dialog->getLayout()->getBtn_ok());
    runSeconds(1);
    // 10107: the prop's 64-bit key at 6, the count as u16 at 14.
    ASSERT_EQ(sender.sent.size(), 1u);
    const std::vector<uint8_t>& cmd = sender.sent[0];
    ASSERT_GE(cmd.size(), 16u);
    EXPECT_EQ(cmd[0] | cmd[1] << 8, 10107);
    uint64_t key = 0;
    // The key is little-endian: the loop starts at its highest byte, 13, and shifts down to byte
    // 6.
    for (int i = 7; i >= 0; --i) key = key << 8 | cmd[6 + i];
    EXPECT_EQ(key, 815u);
    // 1 + 10 + 2 = 13.
    EXPECT_EQ(cmd[14] | cmd[15] << 8, 13);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kDialog));
    dialog = open(815, 20);
    EXPECT_EQ(dialog->getQuantity(), 1);
    EXPECT_EQ(text(dialog->getLayout()->getTxt_count()), "1");
}

TEST_F(BatchGettingTest, MoreThanARequestCarriesIsCappedAt65535) {
    BatchGettingComponent* dialog = open(810, 70000);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getOwned(), 65535);
    // Uncapped, this would reach 1 + 7000 * 10 = 70001, well past both the number owned and the
    // cap.
    press(dialog, dialog->getLayout()->getBtn_plus10(), 7000);
    EXPECT_EQ(dialog->getQuantity(), 65535);
    sender.sent.clear();
    press(dialog, dialog->getLayout()->getBtn_ok());
    ASSERT_EQ(sender.sent.size(), 1u);
    // Both count bytes must be 255. A plain cut of 70000 to 16 bits would have sent 4464.
    EXPECT_EQ(sender.sent[0][14] | sender.sent[0][15] << 8, 65535);
}

TEST_F(BatchGettingTest, TallWindow) {
    useHeight(1136);
    ASSERT_NE(open(816, 5), nullptr);
    screenshot("batch_getting_640x1136.png");
}

}  // namespace
}  // namespace batchgettingtest
