// The guild bank "ui_armybank" and its deposit list "ui_armybank_draw" on the rows of
// world.d/guild/guildbank.json: the bank's texts, the deposit offer (1000000 at a rate of 50 for
// 86400 s: 100 in "%u万金币", 24 hours and an income of 5000; a term of 5399 s counting one
// hour; the bank level it needs; no offer left), the expected income in 64 bits, the day task
// (none, unknown, money or diamonds, materials), the level bar (half, past the need, a need of
// 0), the touches (deposit, day task, deposit list, tips, material slots, close, a drag); the
// deposit rows (locked, free, an empty entry), the early withdrawal through the confirm box's
// mode 44 for the deposit asked about, the free withdrawal; the world's gateway answering.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/text/labelbmfont.h"
#include "guild_rig.h"
#include "layouts/UI_gang_bank.h"
#include "layouts/UI_gang_deposit.h"
#include "layouts/UI_gang_deposit_cell.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_tableview.h"
#include "net/cmdhandler.h"
#include "proto/message.pb.h"
#include "screens/guild/armybankcomponent.h"
#include "screens/guild/armybankdrawcomponent.h"

namespace armybanktest {
namespace {

constexpr const char* kBank = "ui_armybank";
constexpr const char* kDraw = "ui_armybank_draw";
// Ends in a slash because text() appends the widget's path directly. Texts outside mc_all, such as
// txt_name, are read through textAt with their whole path.
constexpr const char* kAll = "ui_armybank/mc_touch/mc_all/";
// The gateway's bank (guildbank.json).
constexpr const char* kBankInfo =
    "money: 25000000 asset: 1234567 level: 2 exp: 150 interest: 50 ndeposit: 21001 "
    "taskid: 21101";
// One entry for each way a row can look: 21501 still has 7200 s to run, 21502 has 0 s left and
// 3600 s until it is drawn by itself, and the entry with sno 0 is the empty one.
constexpr const char* kDeposits =
    "list { sno: 21501 money: 1000000 timelast: 7200 contrib: 30 gold: 20 retmoney: 1005000 "
    "forcedrawlast: 90000 } list { sno: 21502 money: 2000000 timelast: 0 contrib: 50 gold: 0 "
    "retmoney: 2010000 forcedrawlast: 3600 } list { sno: 0 }";

// Gives "-" when the widget or its inner label is missing, so a missing label fails the comparison
// with a readable value instead of crashing the test.
std::string imageText(nak2000::NAK_ImageLabel* label) {
    return label && label->getLabel() ? label->getLabel()->getString() : "-";
}

// Tests write the bank into ArmyManager, show the screen and then read its widgets or call its
// touch handlers. ArmyManager, MainCharacter and UIManager are singletons that outlive a test, so
// whatever a test leaves in the bags or on the screen has to be cleared here.
class ArmyBankTest : public guildtest::GuildRig {
protected:
    void SetUp() override {
        GuildRig::SetUp();
        MainCharacter* player = MainCharacter::getInstance();
        // Empty bags are the starting point of the day task checks: the materials count as missing
        // until giveTaskMaterials() adds them.
        player->item_bag().clear();
        player->prop_bag().clear();
    }
    // Takes down the screens first, the deposit list and the confirm box included, because the
    // derived deposit list tests rely on this same method. The base class is torn down last.
    void TearDown() override {
        UIManager* screens = UIManager::sharedDirector();
        screens->remove(kBank);
        screens->remove(kDraw);
        screens->remove("ui_choisebox");
        MainCharacter::getInstance()->item_bag().clear();
        MainCharacter::getInstance()->prop_bag().clear();
        GuildRig::TearDown();
    }
    // Starts from kBankInfo on each call, so extras do not add up: after storeBank("level: 3 exp:
    // 20") a plain storeBank() is back at level 2. Fields named in extra replace the base values
    // through protobuf's MergeFrom. An open screen is redrawn by the caller's update().
    static void storeBank(const std::string& extra = "") {
        corps::RetBankInfo info = fromText<corps::RetBankInfo>(kBankInfo);
        info.MergeFrom(fromText<corps::RetBankInfo>(extra));
        ArmyManager::getInstance()->set_myArmyBankInfo(info);
    }
    // The day task's materials: prop 2002 (its stack under its base id) and item 2205.
    static void giveTaskMaterials() {
        msg::iteminfo prop;
        prop.set_qwthisid(2002);
        prop.set_dwbaseid(2002);
        prop.set_num(1);
        MainCharacter::getInstance()->add_prop(prop);
        msg::iteminfo item;
        // The item's own id 6030 differs from its base id 2205, and the task's slot asks for 2205,
        // so the item can only be matched through the base id.
        item.set_qwthisid(6030);
        item.set_dwbaseid(2205);
        item.set_num(1);
        MainCharacter::getInstance()->add_item(item);
    }
    // Builds the screen anew, then calls update() so that the stored bank is drawn without waiting
    // for a reply. The ASSERT_NE leaves only this helper and not the calling test, as a fatal
    // gtest check does in a function of its own.
    void showBank() {
        UIManager::sharedDirector()->remove(kBank);
        runFrames(10);
        showScreen(kBank, 0, nullptr, UIManager::kComponentLayer, true);
        ASSERT_NE(bank(), nullptr);
        bank()->update();
        runFrames(1);
    }
    ArmyBankComponent* bank() { return screenOf<ArmyBankComponent>(kBank); }
    UI_gang_bank_mc_all* all() { return bank()->getLayout()->getMc_all(); }
    std::string text(const std::string& path) { return textAt(kAll + path); }
    // A touch on the widget as the screen gets it, begun and ended without a drag.
    void touch(nak2000::NAK_UISprite* widget) {
        bank()->onTouchBeginCompoment(widget, nullptr, nullptr);
        bank()->onTouchEndCompoment(widget, nullptr, nullptr);
        runFrames(5);
    }
    // Null stands both for a screen that does not exist and for one that exists but is hidden. A
    // test that needs the difference asks UIManager directly, as the close button's check does.
    UICompoment* shownScreen(const std::string& name) {
        UICompoment* screen = UIManager::sharedDirector()->getUICompomentPtrByName(name);
        return screen && screen->isVisible() ? screen : nullptr;
    }
};

TEST_F(ArmyBankTest, TheExpectedIncomeIsCountedIn64BitsAndTheBarIsClamped) {
    // The results fit amount x rate x hours / 240000, that is a daily rate in ten-thousandths
    // spread over 24 hours: 1000000 x 50 x 24 is 1,200,000,000, and divided by 240,000 it gives
    // 5000.
    EXPECT_EQ(ArmyBankComponent::expectedIncome(1000000, 50, 24), 5000u);
    // 10,000,000 x 50 x 24 is 12,000,000,000, beyond 32 bits.
    EXPECT_EQ(ArmyBankComponent::expectedIncome(10000000, 50, 24), 50000u);
    // 2000000 x 50 x 1 is 100,000,000, which divided by 240,000 gives 416.67. The fraction is
    // dropped and not rounded up.
    EXPECT_EQ(ArmyBankComponent::expectedIncome(2000000, 50, 1), 416u);
    EXPECT_FLOAT_EQ(ArmyBankComponent::levelShare(150, 300), 0.5f);
    EXPECT_FLOAT_EQ(ArmyBankComponent::levelShare(400, 300), 1.0f);
    // A need of 0 counts as reached, with or without experience, which also keeps the share from
    // being a division by zero.
    EXPECT_FLOAT_EQ(ArmyBankComponent::levelShare(5, 0), 1.0f);
    EXPECT_FLOAT_EQ(ArmyBankComponent::levelShare(0, 0), 1.0f);
}

TEST_F(ArmyBankTest, TheBankShowsItsValuesTheOfferTheTaskAndTheLevel) {
    storeBank();
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        useHeight(height);
        // Drains what was sent earlier, so the next check sees only the requests of this showing.
        // showBank() also calls update(), so the single request expected there means that a redraw
        // does not ask for the bank again.
        takeRequests();
        showBank();
        EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqBankInfo"});
        EXPECT_EQ(textAt("ui_armybank/txt_name"), "Lv:2");
        // The total is shown in units of 万, ten thousand: 25000000 / 10000 is 2500. The player's
        // share below it is written out in full.
        EXPECT_EQ(text("txt_current_deposit"), "2500 万金币");
        EXPECT_EQ(text("txt_share_asset"), "1234567 金币");
        // The interest of 50 is in hundredths of a percent, the same scale expectedIncome() uses.
        EXPECT_EQ(text("txt_day_rate"), "0.50%");
        EXPECT_EQ(text("mc_personal/txt_lucky"), "100万金币");
        EXPECT_EQ(text("mc_personal/txt_accumulate_title"), "预计收益(24小时)");
        EXPECT_EQ(text("mc_personal/txt_accumulate"), "5000金币");
        EXPECT_EQ(text("mc_personal/txt_exchange"), "30");
        // This label carries the bank level a deposit needs. The bank's level 2 is enough for the
        // first deposit, so it stays hidden; the next test shows it.
        EXPECT_FALSE(all()->getMc_personal()->getTxt_ing2()->isVisible());
        EXPECT_TRUE(all()->getBtn_deposit()->isEnabled());
        EXPECT_FALSE(all()->getTxt_warn_max()->isVisible());
        EXPECT_TRUE(all()->getMc_upgrade_1()->isVisible());
        EXPECT_FALSE(all()->getTxt_warn_title()->isVisible());
        EXPECT_EQ(imageText(all()->getMc_upgrade_1()->getMc_up()->getTxt_unmber()), "5万金币");
        EXPECT_EQ(text("mc_upgrade_2/txt_contribution_2"), "增加20金融度");
        EXPECT_EQ(text("mc_upgrade_2/mc_moneybar1/txt_bar1"), "150/300");
        EXPECT_FLOAT_EQ(all()->getMc_upgrade_2()->getMc_moneybar1()->getMc_bar1()->getScaleX(),
                        0.5f);
        // Each slot keeps what its touch will need in its own UI data: the 64-bit value is the
        // base id, the 32-bit value the count, and the int is 4 on the prop's slot and 3 on the
        // item's. The touch test finds the id and the count again in the equipment screen's block.
        UI_gang_bank_mc_item_3* slots = all()->getMc_upgrade_1()->getMc_item_3();
        EXPECT_EQ(slots->getMc_item1()->getUIIntData(), 4);
        EXPECT_EQ(slots->getMc_item1()->getUIUInt64Data(), 2002u);
        EXPECT_EQ(slots->getMc_item1()->getUIUInt32Data(), 1u);
        EXPECT_EQ(slots->getMc_item2()->getUIIntData(), 3);
        EXPECT_EQ(slots->getMc_item2()->getUIUInt64Data(), 2205u);
        EXPECT_FALSE(bank()->materialsEnough());
        screenshot("guild_bank_640x" + std::to_string(height) + ".png");
    }
}

// The bank's ndeposit picks the row on offer: 21002 asks for a higher bank level, and 21003 is
// past the end of the table.
TEST_F(ArmyBankTest, TheOfferByDepositCountAndBankLevel) {
    // The second deposit needs bank level 3 and lasts 5399 s, one whole hour.
    storeBank("ndeposit: 21002");
    showBank();
    EXPECT_EQ(text("mc_personal/txt_lucky"), "200万金币");
    // 5399 / 3600 is 1.49 and is cut to one whole hour, and the income of 416 is worked out from
    // that one hour and not from the 5399 s.
    EXPECT_EQ(text("mc_personal/txt_accumulate_title"), "预计收益(1小时)");
    EXPECT_EQ(text("mc_personal/txt_accumulate"), "416金币");
    EXPECT_EQ(text("mc_personal/txt_exchange"), "50");
    EXPECT_TRUE(all()->getMc_personal()->getTxt_ing2()->isVisible());
    EXPECT_EQ(text("mc_personal/txt_ing2"), "银行等级3级可存入");
    // A bank level that is too low does not grey the button out. The refusal happens when it is
    // touched, and without any message.
    EXPECT_TRUE(all()->getBtn_deposit()->isEnabled());
    // More than the 2000000 the deposit costs, so the missing request can only come from the
    // bank's level and not from a lack of money.
    setMoney(5000000);
    takeRequests();
    // Called for its side effect: it empties the collected messages, so the check after the touch
    // sees only new ones.
    toasts();
    touch(all()->getBtn_deposit());
    EXPECT_TRUE(takeRequests().empty()) << "the bank's level is too low";
    EXPECT_TRUE(toasts().empty());
    // Past the last deposit of the table.
    storeBank("ndeposit: 21003");
    bank()->update();
    runFrames(1);
    EXPECT_FALSE(all()->getBtn_deposit()->isEnabled());
    EXPECT_FALSE(all()->getMc_personal()->isVisible());
    EXPECT_TRUE(all()->getTxt_warn_max()->isVisible());
    // touch() calls the screen's handlers directly and so goes past the button's disabled state.
    // The handler itself has to refuse when no deposit is on offer.
    touch(all()->getBtn_deposit());
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(ArmyBankTest, TheDayTaskAndTheLevelBarByTheirRows) {
    // No task: the block shows without task texts.
    storeBank("taskid: 0");
    // Set directly as well, because MergeFrom skips a zero in a protobuf field without presence,
    // and the id 21101 of kBankInfo would then remain.
    ArmyManager::getInstance()->get_myArmyBankInfo().set_taskid(0);
    showBank();
    EXPECT_TRUE(all()->getMc_upgrade_1()->isVisible());
    EXPECT_FALSE(all()->getTxt_warn_title()->isVisible());
    // The text the layout itself carries, so without a task the label has not been written to at
    // all. This holds because showBank() has just built the screen.
    EXPECT_EQ(imageText(all()->getMc_upgrade_1()->getMc_up()->getTxt_unmber()), "txt_unmber");
    // A task the table lacks: every task of the day is done.
    storeBank("taskid: 21999");
    bank()->update();
    EXPECT_FALSE(all()->getMc_upgrade_1()->isVisible());
    EXPECT_TRUE(all()->getTxt_warn_title()->isVisible());
    // A diamond task without materials.
    storeBank("taskid: 21102");
    bank()->update();
    EXPECT_TRUE(all()->getMc_upgrade_1()->isVisible());
    EXPECT_EQ(imageText(all()->getMc_upgrade_1()->getMc_up()->getTxt_unmber()), "30钻石");
    EXPECT_EQ(text("mc_upgrade_2/txt_contribution_2"), "增加15金融度");
    // The bags are still empty here, so a task that asks for no materials counts as fulfilled.
    EXPECT_TRUE(bank()->materialsEnough());
    // More experience than the level needs, and a level without a need: a full bar.
    UI_gang_bank_mc_moneybar1* bar = all()->getMc_upgrade_2()->getMc_moneybar1();
    // The level is 2 again, as in kBankInfo, so the need is 300: the text keeps the real 400 while
    // the bar stops at 1.
    storeBank("exp: 400");
    bank()->update();
    EXPECT_EQ(text("mc_upgrade_2/mc_moneybar1/txt_bar1"), "400/300");
    EXPECT_FLOAT_EQ(bar->getMc_bar1()->getScaleX(), 1.0f);
    // Level 3 has a need of 0 in the table, which takes levelShare() into its full bar case with
    // 20 experience.
    storeBank("level: 3 exp: 20");
    bank()->update();
    EXPECT_EQ(text("mc_upgrade_2/mc_moneybar1/txt_bar1"), "20/0");
    EXPECT_FLOAT_EQ(bar->getMc_bar1()->getScaleX(), 1.0f);
}

TEST_F(ArmyBankTest, TheDepositAndTheTaskTouches) {
    storeBank();
    showBank();
    struct Case {
        // The two amounts lie on either side of the deposit's price of 1000000: one coin short is
        // refused, the exact sum is accepted.
        uint32_t money;
        const char* outcome;
    } cases[] = {{999999, "金币不足"}, {1000000, "corps.ReqBankDepositOp"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        setMoney(c.money);
        takeRequests();
        toasts();
        touch(all()->getBtn_deposit());
        const std::string outcome = c.outcome;
        // The prefix tells a request name from a message text. Each outcome also requires the
        // other list to be empty, so a refusal cannot send and a deposit cannot complain.
        if (outcome.rfind("corps.", 0) == 0) {
            EXPECT_EQ(takeRequests(), std::vector<std::string>{outcome});
            EXPECT_TRUE(toasts().empty());
        } else {
            EXPECT_TRUE(takeRequests().empty());
            EXPECT_EQ(toasts(), std::vector<std::string>{outcome});
        }
    }
    // The day task: materials short, then owned.
    touch(all()->getMc_upgrade_1()->getMc_up());
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_EQ(toasts(), std::vector<std::string>{"R72:"});
    // The same touch as before, now with prop 2002 and item 2205 in the bags. The bags are filled
    // without the screen being told, so update() runs before the second touch.
    giveTaskMaterials();
    bank()->update();
    EXPECT_TRUE(bank()->materialsEnough());
    touch(all()->getMc_upgrade_1()->getMc_up());
    EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqBankTask 1: 21101"});
    // A touch whose content was dragged between its beginning and its end is no tap.
    setMoney(1000000);
    // touch() is split up here so that the content can move between the two calls. The money is
    // enough for the deposit, so only the 40 points of scrolling can keep the request from being
    // sent.
    bank()->onTouchBeginCompoment(all()->getBtn_deposit(), nullptr, nullptr);
    nak2000::NAK_ScrollView* view = bank()->getScrollView();
    view->setContentOffset(
        engine::Point(view->getContentOffset().x, view->getContentOffset().y + 40), false);
    bank()->onTouchEndCompoment(all()->getBtn_deposit(), nullptr, nullptr);
    runFrames(5);
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(ArmyBankTest, TheListTipsSlotsAndCloseButtons) {
    journalRow(kDraw, "draw");
    journalRow("ui_tips", "tips");
    journalRow("ui_equip_new_gang", "equip");
    storeBank();
    showBank();
    // The deposit list opens over the bank, which stays up: the following touches still go to the
    // bank's own widgets.
    touch(all()->getBtn_atm());
    EXPECT_NE(shownScreen(kDraw), nullptr);
    touch(bank()->getLayout()->getBtn_tips());
    ASSERT_NE(shownScreen("ui_tips"), nullptr);
    EXPECT_EQ(shownScreen("ui_tips")->getComponentParam()->getStringParam(),
              "<p><text>The bank pays interest on fixed terms</text></p>");
    touch(all()->getMc_upgrade_1()->getMc_item_3()->getMc_item1());
    UICompoment* equip = shownScreen("ui_equip_new_gang");
    ASSERT_NE(equip, nullptr);
    // The block repeats the slot's UI data, base id 2002 and count 1, and adds the id of the hero
    // selected at the moment.
    EXPECT_EQ(equip->getComponentParam()->getIntParam(), 2002);
    EXPECT_EQ(equip->getComponentParam()->getUInt32Param(), 1u);
    EXPECT_FALSE(equip->getComponentParam()->getBoolParam());
    EXPECT_EQ(equip->getComponentParam()->getUInt64Param(),
              MainCharacter::getInstance()->get_select_hero_thisid());
    touch(bank()->getLayout()->getBtn_close());
    // The lookup itself has to return null, so the close button removes the bank and does not
    // merely hide it.
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kBank), nullptr);
}

// Against the world's gateway: the showing's request is answered with the bank, and a deposit
// with the amount stored.
TEST_F(ArmyBankTest, TheGatewayAnswersTheBankAndADeposit) {
    // Without the rig's sender in place the requests reach the world's gateway, so this test looks
    // at the texts and messages that come back and not at takeRequests().
    GatewaySender::install(nullptr);
    logInToWorld();
    hideMainMenu();
    CmdHandler::getInstance()->setCmdCount(0);
    UIManager::sharedDirector()->hide("ui_loading");
    // Emptied first, so the text waited for below can only come from the gateway's reply and not
    // from data an earlier test stored.
    ArmyManager::getInstance()->get_myArmyBankInfo().Clear();
    showScreen(kBank, 0, nullptr, UIManager::kComponentLayer, true);
    ASSERT_NE(bank(), nullptr);
    // Ends as soon as the reply is drawn and gives up after 1800 frames. On a timeout the check
    // below fails and prints the world's record of the exchange.
    for (int frame = 0; frame < 1800 && text("txt_current_deposit") != "2500 万金币"; ++frame)
        runFrames(1);
    EXPECT_EQ(text("txt_current_deposit"), "2500 万金币") << world->peers().recordText();
    setMoney(1000000);
    // Clears the messages of the login and the showing, so the loop below stops at the deposit's
    // answer and not at an older message.
    toasts();
    touch(all()->getBtn_deposit());
    std::vector<std::string> shown;
    for (int frame = 0; frame < 1800 && shown.empty(); ++frame) {
        runFrames(1);
        shown = toasts();
    }
    EXPECT_EQ(shown, std::vector<std::string>{"您在银行成功存入1000000金币"});
}

// Reuses the bank fixture for its bags, shownScreen() and TearDown, which already removes the
// deposit list and the confirm box. Rows are reached by scrolling the table and touched through
// the screen's handler.
class ArmyBankDrawTest : public ArmyBankTest {
protected:
    static void storeDeposits(const std::string& text) {
        ArmyManager::getInstance()->set_myArmyBankTickets(
            fromText<corps::RetBankDepositList>(text));
    }
    void showDraw() {
        UIManager::sharedDirector()->remove(kDraw);
        runFrames(10);
        showScreen(kDraw, 0, nullptr, UIManager::kComponentLayer, true);
        ASSERT_NE(draw(), nullptr);
        draw()->update();
        runFrames(1);
    }
    ArmyBankDrawComponent* draw() { return screenOf<ArmyBankDrawComponent>(kDraw); }
    // Scrolls the row into view and returns its layout, or null if the table holds no cell for it.
    // Use the row before calling rowAt() again, since a scrolling table view may reuse its cells.
    UI_gang_deposit_cell* rowAt(unsigned int idx) {
        nak2000::NAK_TableView* table = draw()->getTable();
        const float content =
            ArmyBankDrawComponent::kCellHeight * float(draw()->numberOfCellsInTableView(table));
        // The view's height minus the content's height puts row 0 at the top, and each further row
        // adds one row height; 0 is the other end of the content and caps the offset. With three
        // rows of 179 in a view 400 high, row 0 gives 400 - 537 = -137, and row 1 gives 42, cut to
        // 0.
        const float offset = std::min(
            0.0f, table->getViewSize().height - content + ArmyBankDrawComponent::kCellHeight * idx);
        table->setContentOffset(engine::Point(0, offset), false);
        runFrames(1);
        engine::TableViewCell* cell = table->cellAtIndex(idx);
        return cell ? dynamic_cast<UI_gang_deposit_cell*>(
                          cell->getChildByTag(TableListComponent::kRowTag))
                    : nullptr;
    }
    // Sends only the end of a touch, without the beginning that the bank's touch() sends first.
    void touchRow(nak2000::NAK_UISprite* widget) {
        draw()->onTouchEndCompoment(widget, nullptr, nullptr);
        runFrames(5);
    }
    // Null means either that no confirm box is shown or that it came without a block, so tests
    // check it before they read the question.
    UIComponentPara* box() {
        UICompoment* screen = shownScreen("ui_choisebox");
        return screen ? screen->getComponentParam() : nullptr;
    }
};

TEST_F(ArmyBankDrawTest, TheRowsShowLockedAndFreeDepositsAndLeaveAnEmptyOneBlank) {
    storeDeposits(kDeposits);
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        useHeight(height);
        takeRequests();
        showDraw();
        EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqBankDepositList"});
        nak2000::NAK_TableView* table = draw()->getTable();
        // The empty entry counts as a row. It keeps its place in the table and is only made
        // invisible, so the row numbers match the positions in the list.
        EXPECT_EQ(draw()->numberOfCellsInTableView(table), 3u);
        EXPECT_EQ(draw()->tableCellSizeForIndex(table, 1).width, 607);
        EXPECT_EQ(draw()->tableCellSizeForIndex(table, 1).height, 179);
        UI_gang_deposit_cell* locked = rowAt(0);
        ASSERT_NE(locked, nullptr);
        UI_gang_deposit_cell_mc_personal* info = locked->getMc_personal();
        EXPECT_EQ(info->getTxt_lucky()->getString(), "1000000金币");
        EXPECT_EQ(info->getTxt_exchange()->getString(), "+30");
        EXPECT_EQ(info->getTxt_accumulate()->getString(), "1005000金币");
        EXPECT_EQ(info->getTxt_accumulate_on()->getString(), "预计收益");
        // The remaining 7200 s written as hours, minutes and seconds. Once that time is 0 the row
        // counts the second time instead, 3600 s as 01:00:00 until the deposit is drawn by itself.
        EXPECT_EQ(info->getTxt_ing_on()->getString(), "02:00:00后可免费取出");
        EXPECT_EQ(
            locked->getMc_upgrade()->getMc_upgrade1()->getMc_up()->getTxt_number()->getString(),
            "20");
        EXPECT_TRUE(locked->getMc_upgrade()->isVisible());
        EXPECT_FALSE(locked->getBtn_atm()->isVisible());
        // Both buttons carry the row number, 0 here and 1 on the free row below, and not the
        // deposit's sno. The handler has to look the deposit up in the list.
        EXPECT_EQ(locked->getMc_upgrade()->getUIUInt32Data(), 0u);
        UI_gang_deposit_cell* free = rowAt(1);
        ASSERT_NE(free, nullptr);
        // The title drops the word for expected once the deposit is free, because the income is
        // then certain.
        EXPECT_EQ(free->getMc_personal()->getTxt_accumulate_on()->getString(), "收益");
        EXPECT_EQ(free->getMc_personal()->getTxt_ing_on()->getString(), "01:00:00后自动取出");
        EXPECT_FALSE(free->getMc_upgrade()->isVisible());
        EXPECT_TRUE(free->getBtn_atm()->isVisible());
        EXPECT_EQ(free->getBtn_atm()->getUIUInt32Data(), 1u);
        UI_gang_deposit_cell* empty = rowAt(2);
        ASSERT_NE(empty, nullptr);
        EXPECT_FALSE(empty->isVisible());
        // Scrolls back to the first row, so the picture shows the list from its top and not from
        // the empty entry.
        rowAt(0);
        screenshot("guild_bank_draw_640x" + std::to_string(height) + ".png");
    }
}

TEST_F(ArmyBankDrawTest, TheWithdrawalsActOnTheDepositTouchedOrAskedAbout) {
    storeDeposits(kDeposits);
    showDraw();
    takeRequests();
    // A deposit whose time is up is drawn at once, without a question. The row number 1 on the
    // button turns into sno 21502 in the request.
    touchRow(rowAt(1)->getBtn_atm());
    EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqBankDraw 1: 21502"});
    // The empty entry's buttons do nothing.
    touchRow(rowAt(2)->getBtn_atm());
    // The handler is called directly, so this reaches the buttons even though their row is
    // invisible. A row with sno 0 has to be refused by the handler.
    touchRow(rowAt(2)->getMc_upgrade());
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_EQ(box(), nullptr);
    // Early: the box's mode 44 with the diamond price, its OK draws the deposit.
    touchRow(rowAt(0)->getMc_upgrade());
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getIntParam(), 44);
    // Reminder 644 with the entry's gold of 20 filled in, the price the row itself displays.
    EXPECT_EQ(box()->getStringParam(), "R644 20");
    EXPECT_EQ(draw()->getSelectedRow(), 0u);
    runSeconds(1);
    ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    runSeconds(1);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqBankDraw 1: 21501"});
    // A list refreshed between the question and its OK: the row now holds another deposit,
    // which is not drawn.
    touchRow(rowAt(0)->getMc_upgrade());
    ASSERT_NE(box(), nullptr);
    // The new entry goes in front, so row 0 now holds 21503 and the 21501 asked about has moved to
    // row 1. Using the remembered row number alone would draw 21503. The expected result is no
    // request at all, not even one for 21501 at its new place.
    storeDeposits("list { sno: 21503 money: 1000000 timelast: 60 gold: 5 } " +
                  std::string(kDeposits));
    draw()->update();
    runSeconds(1);
    ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    runSeconds(1);
    EXPECT_TRUE(takeRequests().empty());
    ASSERT_TRUE(tap("ui_armybank_draw/btn_close"));
    runFrames(5);
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kDraw), nullptr);
}

TEST_F(ArmyBankDrawTest, TheGatewayAnswersTheListAndAWithdrawal) {
    GatewaySender::install(nullptr);
    logInToWorld();
    hideMainMenu();
    CmdHandler::getInstance()->setCmdCount(0);
    UIManager::sharedDirector()->hide("ui_loading");
    ArmyManager::getInstance()->get_myArmyBankTickets().Clear();
    showScreen(kDraw, 0, nullptr, UIManager::kComponentLayer, true);
    ASSERT_NE(draw(), nullptr);
    // The row count doubles as the sign that the reply has arrived: the list was cleared above, so
    // it cannot be 3 beforehand. The count is taken without a table, which is why null can be
    // passed.
    for (int frame = 0; frame < 1800 && draw()->numberOfCellsInTableView(nullptr) != 3; ++frame)
        runFrames(1);
    ASSERT_EQ(draw()->numberOfCellsInTableView(nullptr), 3u) << world->peers().recordText();
    // Gives the table time to build its rows before rowAt() asks for one.
    runFrames(2);
    toasts();
    touchRow(rowAt(1)->getBtn_atm());
    std::vector<std::string> shown;
    for (int frame = 0; frame < 1800 && shown.empty(); ++frame) {
        runFrames(1);
        shown = toasts();
    }
    // The amount is the gateway's own. It does not follow kDeposits, where row 1 would return
    // 2010000.
    EXPECT_EQ(shown, std::vector<std::string>{"+1005000金币"});
}

}  // namespace
}  // namespace armybanktest
