// The super stone choice "ui_superstone" on the fixture world's rows (tests/world/world.json
// and tests/world/world.d/items/bag.json): the stone 11003 "Star Stone" (use kind 1) as card
// 11103, the items 2001 "Sword", 2003 "Helm", 2201 "Blade" and 2002 "Potion" on offer, the
// hero 1101 "Archer". The blocks are built here as the bag builds them; the use request's
// bytes are typed from its layout (the stone's card at 6, the chosen item in the u16 count
// field at 14).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "config/table_manager.h"
#include "layouts/UI_superstone.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_tableviewcell.h"
#include "net/recordingsender.h"
#include "screens/hero/selectcell.h"
#include "screens/rewards/superstonecomponent.h"
#include "support/cardbags.h"
#include "support/toasts.h"
#include "support/world.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace superstonetest {
namespace {

using screenstest::le;
using Rows = std::vector<std::vector<uint32_t>>;  // per table row the shown item ids, 0 blank

constexpr const char* kStone = "ui_superstone";
// The card names the one stone in the prop bag, and 11003 is the item that stone is an instance
// of. The request carries the card, not the item's id.
constexpr uint64_t kStoneCard = 11103;

// The item's id travels in the block's int and the card in its 64-bit value. The offers keep the
// order of the vector, and the cells show them in that order.
SuperStoneComponentParam* stoneBlock(const std::vector<BattleDropItem>& offers) {
    auto* block = new SuperStoneComponentParam;
    block->setIntParam(11003);
    block->setUInt64Param(kStoneCard);
    for (const BattleDropItem& offer : offers) block->addItem(offer);
    return block;
}

// The hero stands third on purpose: it takes the last cell of the first row, and the potion as
// offer 3 opens the second row.
const std::vector<BattleDropItem> kFour = {{3, 2001, 1}, {3, 2003, 1}, {1, 1101, 1}, {2, 2002, 1}};

class SuperStoneTest : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        // The recorder replaces the gateway, so a request ends up in sender.sent, where the tests
        // read its bytes.
        GatewaySender::install(&sender);
        screenstest::setProps({{kStoneCard, 11003}});
    }
    void TearDown() override {
        // The recorder is a member of the fixture and dies with it, so it is taken out first and
        // no pointer to it stays installed.
        GatewaySender::install(nullptr);
        MainCharacter::getInstance()->prop_bag().clear();
        // The result is dropped: taking the toasts keeps them from being counted in the next test.
        screenstest::takeShownToasts();
        WorldRig::TearDown();
    }

    void open(UIComponentPara* block) {
        showScreen(kStone, 0, block, UIManager::kComponentLayer, true);
    }
    SuperStoneComponent* stone() { return screenOf<SuperStoneComponent>(kStone); }

    // The container's children come in no promised order and may include nodes that are no cells.
    // Keying the cells by their index gives the rows from top to bottom.
    std::map<unsigned int, nak2000::NAK_TableViewCell*> rowCells() {
        std::map<unsigned int, nak2000::NAK_TableViewCell*> cells;
        for (engine::Node* child : stone()->getTableView()->getContainer()->getChildren())
            if (auto* cell = dynamic_cast<nak2000::NAK_TableViewCell*>(child))
                cells[cell->getIndex()] = cell;
        return cells;
    }
    // Each card is found by its tag, kSlotTag plus its column, and the result is null when there
    // is no such card.
    static SelectCell* slot(nak2000::NAK_TableViewCell* row, int j) {
        return dynamic_cast<SelectCell*>(row->getChildByTag(SuperStoneComponent::kSlotTag + j));
    }
    // The shown cells' item ids by row; a hidden cell is -1, a blank one 0.
    std::vector<std::vector<int>> shownRows() {
        std::vector<std::vector<int>> shown;
        for (const auto& [index, cell] : rowCells()) {
            std::vector<int> ids;
            for (int j = 0; j < SuperStoneComponent::kPerRow; ++j) {
                SelectCell* card = slot(cell, j);
                ids.push_back(card && card->isVisible() ? card->getHero_info_0()->getUIIntData()
                                                        : -1);
            }
            shown.push_back(ids);
        }
        return shown;
    }
    // The shown cell in offer order (row by row), or null.
    SelectCell* cellAt(size_t offer) {
        // With three cards a row, offer 2 is row 0, column 2, and offer 3 is row 1, column 0. A
        // row the table has not built gives null.
        auto cells = rowCells();
        auto row = cells.find(static_cast<unsigned int>(offer / SuperStoneComponent::kPerRow));
        return row == cells.end() ? nullptr : slot(row->second, static_cast<int>(offer % 3));
    }
    // The handlers are called directly with the card's inner widget as the touched one, so no
    // screen position is involved. A failed assertion leaves only this helper, and the test goes
    // on after it.
    void touchOffer(size_t offer) {
        SelectCell* cell = cellAt(offer);
        ASSERT_NE(cell, nullptr) << offer;
        stone()->onTouchBeginCompoment(cell->getHero_info_0(), nullptr, nullptr);
        stone()->onTouchEndCompoment(cell->getHero_info_0(), nullptr, nullptr);
        runFrames(1);
    }
    // Counting over all visible cards catches a second mark that a look at one offer would miss,
    // so the tests use it together with marked.
    int marks() {
        int count = 0;
        for (const auto& [index, cell] : rowCells())
            for (int j = 0; j < SuperStoneComponent::kPerRow; ++j)
                if (SelectCell* card = slot(cell, j);
                    card && card->isVisible() && card->getHero_info_0()->getMc_select() &&
                    card->getHero_info_0()->getMc_select()->isVisible())
                    ++count;
        return count;
    }
    bool marked(size_t offer) {
        SelectCell* cell = cellAt(offer);
        return cell && cell->getHero_info_0()->getMc_select()->isVisible();
    }

    testsupport::RecordingSender sender;
};

// Three offers fill one row exactly and still get a second one, all hidden. The expected counts
// fit offers / 3 + 1: 3 and 4 offers give 2 rows, and the block without offers in a later test
// gives 1.
TEST_F(SuperStoneTest, ThreeAndFourOffersGiveTwoRows) {
    struct Case {
        std::vector<BattleDropItem> offers;
        std::vector<std::vector<int>> rows;
    };
    const std::vector<Case> cases = {
        {{{3, 2001, 1}, {3, 2003, 1}, {3, 2201, 1}}, {{2001, 2003, 2201}, {-1, -1, -1}}},
        {kFour, {{2001, 2003, 0}, {2002, -1, -1}}},
    };
    for (const Case& c : cases) {
        open(stoneBlock(c.offers));
        SuperStoneComponent* screen = stone();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->numberOfCellsInTableView(screen->getTableView()), 2u);
        // The first row is 20 higher than the second, so the size has to be asked for with the
        // row's index.
        EXPECT_EQ(screen->tableCellSizeForIndex(screen->getTableView(), 0).height, 165);
        EXPECT_EQ(screen->tableCellSizeForIndex(screen->getTableView(), 1).height, 145);
        EXPECT_EQ(screen->tableCellSizeForIndex(screen->getTableView(), 1).width, 145);
        EXPECT_EQ(shownRows(), c.rows) << c.offers.size();
        // The cells at x = 0, 155 and 310.
        EXPECT_EQ(cellAt(1)->getPositionX(), 155);
        EXPECT_EQ(cellAt(2)->getPositionX(), 310);
        EXPECT_EQ(screen->getPropId(), kStoneCard);
        // 0 stands for no choice, the same value a blank card carries as its id.
        EXPECT_EQ(screen->getChosenItem(), 0);
    }
    screenshot("rewards_superstone_640x960.png");
}

TEST_F(SuperStoneTest, OkBeforeAChoiceIsReminder128) {
    open(stoneBlock(kFour));
    ASSERT_TRUE(tap("ui_superstone/mc_ok/btn_ok"));
    // Only the reminder comes up: without a choice the question box must stay closed and nothing
    // may be sent.
    EXPECT_EQ(screenstest::takeShownToasts(), (std::vector<std::string>{"R128:"}));
    EXPECT_FALSE(UIManager::sharedDirector()->isShow("ui_choisebox"));
    EXPECT_TRUE(sender.sent.empty());
}

TEST_F(SuperStoneTest, AHeroOnOfferIsBlankAndCannotBeChosen) {
    open(stoneBlock(kFour));
    SelectCell* hero = cellAt(2);
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->isVisible());
    // The card is visible but holds id 0, which is how shownRows tells it from a hidden one.
    EXPECT_EQ(hero->getHero_info_0()->getUIIntData(), 0);
    touchOffer(2);
    EXPECT_EQ(stone()->getChosenItem(), 0);
    EXPECT_EQ(marks(), 0);
    // After a choice, the hero's cell does not take it over either.
    touchOffer(1);
    touchOffer(2);
    EXPECT_EQ(stone()->getChosenItem(), 2003);
    EXPECT_TRUE(marked(1));
}

TEST_F(SuperStoneTest, OneMarkOnly) {
    open(stoneBlock(kFour));
    touchOffer(0);
    EXPECT_EQ(stone()->getChosenItem(), 2001);
    EXPECT_TRUE(marked(0));
    EXPECT_EQ(marks(), 1);
    // Touching another card moves the choice and the mark together; the old mark has to go without
    // a second touch on its card.
    touchOffer(3);
    EXPECT_EQ(stone()->getChosenItem(), 2002);
    EXPECT_TRUE(marked(3));
    EXPECT_FALSE(marked(0));
    EXPECT_EQ(marks(), 1);
    screenshot("rewards_superstone_chosen_640x960.png");
}

TEST_F(SuperStoneTest, TheConfirmedChoiceUsesTheStone) {
    open(stoneBlock(kFour));
    touchOffer(1);
    ASSERT_TRUE(tap("ui_superstone/mc_ok/btn_ok"));
    runSeconds(1);
    UIManager* screens = UIManager::sharedDirector();
    ASSERT_TRUE(screens->isShow("ui_choisebox"));
    // OK does not send yet. It opens the question box, whose block carries the choice on: the item
    // in the 64-bit value and the stone's card as text. The request leaves only after the second
    // tap below.
    const UIComponentPara* ask =
        screens->getUICompomentPtrByName("ui_choisebox")->getComponentParam();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->getIntParam(), 11);
    EXPECT_EQ(ask->getUInt64Param(), 2003u);
    EXPECT_EQ(ask->getStringParam(), "11103");
    EXPECT_NE(dump("ui_choisebox").find("\tR362:Helm\n"), std::string::npos)
        << dump("ui_choisebox");
    EXPECT_TRUE(sender.sent.empty());
    ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    runSeconds(1);
    ASSERT_EQ(sender.sent.size(), 1u);
    // The widths 2, 4, 8 and 2 put the card at 2 + 4 = 6 and the item at 6 + 8 = 14, for 16 bytes
    // in all.
    EXPECT_EQ(screenstest::hex(sender.sent[0]),
              le(10107, 2) + le(0, 4) + le(kStoneCard, 8) + le(2003, 2));
    EXPECT_FALSE(screens->isShow(kStone));
}

TEST_F(SuperStoneTest, CancelHidesAndSendsNothing) {
    open(stoneBlock(kFour));
    // A choice is made first, so that cancelling has something to throw away.
    touchOffer(0);
    ASSERT_TRUE(tap("ui_superstone/mc_cancel/btn_cancel"));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kStone));
    EXPECT_TRUE(sender.sent.empty());
}

TEST_F(SuperStoneTest, EachShowingTakesItsOwnBlock) {
    open(stoneBlock(kFour));
    touchOffer(0);
    UIManager::sharedDirector()->hide(kStone);
    runFrames(5);
    // A block with only the stone's id in its int: that id, and no offer.
    auto* plain = new UIComponentPara;
    plain->setIntParam(-2);
    open(plain);
    EXPECT_EQ(stone()->getChosenItem(), 0);
    EXPECT_TRUE(stone()->getOffers().empty());
    // The int is widened with its sign before it becomes unsigned, so -2 turns into
    // 18446744073709551614 and not 4294967294.
    EXPECT_EQ(stone()->getPropId(), static_cast<uint64_t>(int64_t{-2}));
    EXPECT_EQ(shownRows(), (std::vector<std::vector<int>>{{-1, -1, -1}}));
}

TEST_F(SuperStoneTest, AnItemBeyondTheCountFieldIsNotSent) {
    // The item needs a row of its own first, because the fixture's tables have none that the test
    // could use with so large an id.
    Table_Manager::getInstance()->parseDataLine("item.txt", "70001\tGreat Axe\t1\t5");
    open(stoneBlock({{3, 70001, 1}}));
    touchOffer(0);
    EXPECT_EQ(stone()->getChosenItem(), 70001);
    // The confirmation is called directly, without the question box. The item's field has 16 bits
    // and ends at 65535; cut to fit, 70001 would become 70001 - 65536 = 4465, another item, so
    // nothing is sent at all.
    stone()->onConfirmExchange();
    EXPECT_TRUE(sender.sent.empty());
}

TEST_F(SuperStoneTest, BothHeights) {
    for (int height : {960, 1136}) {
        useHeight(height);
        open(stoneBlock(kFour));
        EXPECT_EQ(shownRows().size(), 2u);
        screenshot("rewards_superstone_640x" + std::to_string(height) + ".png");
        // Removing the screen makes the next round build it for the other height instead of
        // reusing this one.
        UIManager::sharedDirector()->remove(kStone);
        runFrames(5);
    }
}

}  // namespace
}  // namespace superstonetest
