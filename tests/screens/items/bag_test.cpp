// The bag "ui_bag" on the fixture world's rows (tests/world/world.json and
// tests/world/world.d/items/bag.json): the props 11001 "Wolf Piece" (hero pieces, 10 make one),
// 11002 "Shield Piece" (equipment pieces, 8), 11003 "Star Stone" (a stone chest whose column
// 18 reads "3_2001:3_2003:1_1101:3_2201_1:2_2002"), 11004 "Rename Card" (type 30), 11005
// "Gold Sack" (use kind 3), 11006 "Old Map" (use kind 2), 800 "Bread" (strength) and 805
// "Tonic" (energy), the rune 2302 "Rune of Ice", the heroes 9990 "Talon" and 1101 "Archer",
// the items 2201 "Blade" and 2003 "Helm". The bag of each case is set directly unless the case
// logs in; the player is at level 12 unless a case says otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "config/table_manager.h"
#include "engine/text/labelbmfont.h"
#include "layouts/UI_bag.h"
#include "layouts/UI_fuwenselect_cell.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_tableviewcell.h"
#include "net/recordingsender.h"
#include "screens/common/cardgrid.h"
#include "screens/items/bagcomponent.h"
#include "screens/rewards/superstonecomponentparam.h"
#include "support/borrowed_rows.h"
#include "support/cardbags.h"
#include "support/toasts.h"
#include "support/world.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace bagtest {
namespace {

// The cases show, refresh and remove the screen under this name. The widget paths passed to textAt
// spell "ui_bag" out again, so a rename has to touch both.
constexpr const char* kBag = "ui_bag";

using Card = screenstest::BagCard;
using screenstest::hex;
using screenstest::le;

using Rows = std::vector<std::vector<uint64_t>>;  // per table row the shown ids, 0 hidden

// Each case fills the player's bags, opens the screen and drives it by calling its touch handlers.
// Results are read from three places: the screen's own state and widgets, the requests kept in
// `sender`, and the lines that journaled screens write to `journal`.
class BagTest : public screenstest::WorldRig {
protected:
    // The player is a singleton that outlives a case, so the bags are emptied here as well as in
    // TearDown, and a case starts with only the cards it sets.
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        // From here on requests end up in `sender.sent`, where a case can count and compare them,
        // and no gateway answers. A case that needs an answer has to change the bag itself or
        // install null first.
        GatewaySender::install(&sender);
        MainCharacter* player = MainCharacter::getInstance();
        // Level 12 lies above 6, the last level without red points on fragments, so a case that
        // doesn't set a level can see them.
        player->getBaseInfo().level = 12;
        player->bagcards().clear();
        player->item_bag().clear();
        player->prop_bag().clear();
    }
    // The borrowed rows and the sender are given back before the rig goes down. Both involve
    // members of this fixture: a sender left installed would still be pointed at after the fixture
    // is destroyed.
    void TearDown() override {
        rows.restore();
        GatewaySender::install(nullptr);
        MainCharacter* player = MainCharacter::getInstance();
        player->bagcards().clear();
        player->item_bag().clear();
        player->prop_bag().clear();
        // Takes away the toasts still showing, so that the next case to read toasts doesn't find
        // this one's.
        screenstest::takeShownToasts();
        WorldRig::TearDown();
    }

    // The numbers of a card are, in order, its id, its base id, its count for a prop, the hero
    // wearing it for an item (0 for none) and its stars. {8002, 2302, 1, 0, 4} is thus one rune
    // 2302 with four stars.
    static void props(const std::vector<Card>& cards) { screenstest::setProps(cards); }
    static void items(const std::vector<Card>& cards) { screenstest::setItems(cards); }
    static void heroes(const std::vector<Card>& cards) { screenstest::setHeroes(cards); }

    void open() { showScreen(kBag, 0, nullptr, UIManager::kComponentLayer, true); }
    BagComponent* bag() { return screenOf<BagComponent>(kBag); }
    UI_bag* layout() { return bag()->getLayout(); }

    // Collects the row cells the table holds at this moment, keyed by row index. The map sorts
    // them, so callers get rows in order whatever the order of the children, and children of
    // another type are skipped.
    std::map<unsigned int, nak2000::NAK_TableViewCell*> rowCells() {
        std::map<unsigned int, nak2000::NAK_TableViewCell*> cells;
        for (engine::Node* child : bag()->getTableView()->getContainer()->getChildren())
            if (auto* cell = dynamic_cast<nak2000::NAK_TableViewCell*>(child))
                cells[cell->getIndex()] = cell;
        return cells;
    }
    // Null when the slot holds no card cell of this type, so callers test the result before using
    // it.
    static UI_fuwenselect_cell* slot(nak2000::NAK_TableViewCell* row, unsigned int k) {
        return dynamic_cast<UI_fuwenselect_cell*>(CardGridComponent::slotOf(row, k));
    }
    // Reads the grid as the player sees it, from the cells and not from the display list. Each row
    // gives kColumns entries, so a row without cards reads {0, 0, 0, 0} and not as an empty
    // vector.
    Rows shownRows() {
        Rows shown;
        for (const auto& [index, cell] : rowCells()) {
            std::vector<uint64_t> ids;
            for (unsigned int k = 0; k < CardGridComponent::kColumns; ++k) {
                UI_fuwenselect_cell* card = slot(cell, k);
                // The id counts only while the card is visible; a hidden cell may still carry a
                // number and has to read as 0.
                ids.push_back(card && card->isVisible() ? card->getUIUInt64Data() : 0);
            }
            shown.push_back(ids);
        }
        return shown;
    }
    // Looks only at visible cards in rows the table holds now. An id that is in the display list
    // but has no cell gives null, as does an id that isn't in the bag.
    UI_fuwenselect_cell* cellOf(uint64_t id) {
        for (const auto& [index, cell] : rowCells())
            for (unsigned int k = 0; k < CardGridComponent::kColumns; ++k)
                if (UI_fuwenselect_cell* card = slot(cell, k);
                    card && card->isVisible() && card->getUIUInt64Data() == id)
                    return card;
        return nullptr;
    }
    static bool shows(engine::Node* node) { return node && node->isVisible(); }
    // False both for a card without the point and for a card that isn't shown at all.
    bool redPoint(uint64_t id) {
        UI_fuwenselect_cell* cell = cellOf(id);
        return cell && shows(cell->getHero_info_0()->getMc_redpoint());
    }
    bool marked(uint64_t id) {
        UI_fuwenselect_cell* cell = cellOf(id);
        return cell && shows(cell->getHero_info_0()->getMc_select());
    }
    // A touch on the card's face, as the table hands it to the screen.
    void touchCard(uint64_t id) {
        UI_fuwenselect_cell* cell = cellOf(id);
        // A failed ASSERT leaves only this helper. The case runs on, so the id is printed to tell
        // which touch was missed.
        ASSERT_NE(cell, nullptr) << id;
        // Begin and end go to the same widget, like a finger lifted where it came down. The frame
        // run afterwards lets the screen redraw before the case looks at it.
        bag()->onTouchBeginCompoment(cell->getHero_info_0(), nullptr, nullptr);
        bag()->onTouchEndCompoment(cell->getHero_info_0(), nullptr, nullptr);
        runFrames(1);
    }
    // Hands the widget straight to the screen, whether it is visible or not. That lets a case
    // touch a hidden button and check that nothing follows.
    void touch(nak2000::NAK_UISprite* widget) {
        ASSERT_NE(widget, nullptr);
        bag()->onTouchBeginCompoment(widget, nullptr, nullptr);
        bag()->onTouchEndCompoment(widget, nullptr, nullptr);
        runFrames(1);
    }
    // The card ids in the screen's display list, in list order. Unlike shownRows() this doesn't
    // depend on which rows have cells.
    std::vector<uint64_t> listed() {
        std::vector<uint64_t> ids;
        for (const BagDisplayInfo& record : bag()->getDisplayList()) ids.push_back(record.cardId);
        return ids;
    }
    bool batchShown() { return shows(layout()->getMc_whole()); }
    bool optionShown() { return shows(layout()->getMc_option()); }

    // Reads the block from the screen object, not from the call that showed it, so it also works
    // after that screen has been hidden, as long as the manager still knows it by name. Null when
    // there is no such screen.
    static const UIComponentPara* blockOf(const std::string& name) {
        UICompoment* screen = UIManager::sharedDirector()->getUICompomentPtrByName(name);
        return screen ? screen->getComponentParam() : nullptr;
    }
    // Matches a whole line, not a part of one: "batch.onShow" has to stand in the journal exactly
    // so.
    bool journalHas(const std::string& line) {
        return std::find(journal.begin(), journal.end(), line) != journal.end();
    }

    testsupport::RecordingSender sender;
    std::vector<std::string> journal;
    // Holds a pointer to `journal`, so it is declared after it: members are built in this order
    // and destroyed in reverse, which keeps the journal alive for as long as the rows.
    screenstest::BorrowedRows rows{&journal};
};

TEST_F(BagTest, FourRecordsMakeTwoRowsTheFirstTwentyPointsTaller) {
    props({{11101, 11001, 3}, {11102, 11002, 3}, {11105, 11005, 7}, {11106, 11006, 1}});
    open();
    BagComponent* screen = bag();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getTab(), BagComponent::kPropTab);
    // A full last row is followed by an empty one. The cases agree with records / 4 + 1 in whole
    // numbers: four records give 2 rows, two give 1, and an empty list still gives 1.
    EXPECT_EQ(screen->numberOfCellsInTableView(screen->getTableView()), 2u);
    const engine::Size first = screen->tableCellSizeForIndex(screen->getTableView(), 0);
    const engine::Size second = screen->tableCellSizeForIndex(screen->getTableView(), 1);
    EXPECT_EQ(first.width, 145);
    EXPECT_EQ(first.height, 165);
    EXPECT_EQ(second.width, 145);
    EXPECT_EQ(second.height, 145);
    // Props in card id order; the second row is empty.
    EXPECT_EQ(shownRows(), (Rows{{11101, 11102, 11105, 11106}, {0, 0, 0, 0}}));
    // The first prop is selected; its description and the use caption show.
    EXPECT_EQ(screen->getSelectedCardId(), 11101u);
    EXPECT_TRUE(marked(11101));
    EXPECT_FALSE(marked(11102));
    EXPECT_EQ(textAt("ui_bag/txt_detail"), "Ten make a wolf");
    // The number in the text tells which reminder was picked as the caption: 252 for this prop,
    // 251 on the equipment tab and 634 on the batch button.
    EXPECT_EQ(textAt("ui_bag/mc_option/txt_option"), "R252:");
    // The index in brackets picks among widgets of the same name: [0] is the first card, 11101
    // with 3, and [2] the third, 11105 with 7.
    EXPECT_EQ(textAt("ui_bag/mc_touch/hero_info_0[0]/txt_level"), "3");
    EXPECT_EQ(textAt("ui_bag/mc_touch/hero_info_0[2]/txt_level"), "7");
    EXPECT_TRUE(layout()->getMc_item()->getBtn_item()->isSelected());
    EXPECT_FALSE(layout()->getMc_hero()->getBtn_hero()->isSelected());
    screenshot("items_bag_props_640x960.png");
}

TEST_F(BagTest, WornEquipmentIsNeverOnTheEquipmentTab) {
    // 6601 and 6604 name the heroes 5001 and 5002 as their wearers, so only 6602 and 6603 can be
    // listed.
    items({{6601, 2201, 1, 5001}, {6602, 2003}, {6603, 2201}, {6604, 2003, 1, 5002}});
    heroes({{5001, 9990, 10}, {5002, 1101, 5}});
    open();
    touch(layout()->getMc_equip());
    BagComponent* screen = bag();
    EXPECT_EQ(screen->getTab(), BagComponent::kEquipmentTab);
    // Quality first (Helm 3 before Blade 2), only the unworn pieces.
    EXPECT_EQ(listed(), (std::vector<uint64_t>{6602, 6603}));
    EXPECT_EQ(shownRows(), (Rows{{6602, 6603, 0, 0}}));
    EXPECT_EQ(textAt("ui_bag/mc_option/txt_option"), "R251:");
    EXPECT_TRUE(layout()->getMc_equip()->getBtn_equip()->isSelected());
    EXPECT_FALSE(layout()->getMc_item()->getBtn_item()->isSelected());
    screenshot("items_bag_equipment_640x960.png");
}

TEST_F(BagTest, HeroTabListsEveryHeroWithItsStars) {
    // The last number is the stars: 7 has to show the star bar with "7", while 0 hides the bar
    // instead of showing "0".
    heroes({{5001, 9990, 10, 0, 7}, {5002, 1101, 5, 0, 0}});
    open();
    touch(layout()->getMc_hero());
    EXPECT_EQ(bag()->getTab(), BagComponent::kHeroTab);
    ASSERT_EQ(listed().size(), 2u);
    UI_fuwenselect_cell* talon = cellOf(5001);
    UI_fuwenselect_cell* archer = cellOf(5002);
    ASSERT_NE(talon, nullptr);
    ASSERT_NE(archer, nullptr);
    EXPECT_TRUE(shows(talon->getHero_info_0()->getMc_starbar2()));
    EXPECT_EQ(talon->getHero_info_0()->getMc_starbar2()->getTxt_star()->getLabel()->getString(),
              "7");
    EXPECT_FALSE(shows(archer->getHero_info_0()->getMc_starbar2()));
    // A hero's count is 1.
    EXPECT_EQ(talon->getHero_info_0()->getTxt_level()->getLabel()->getString(), "1");
    // The same tab again changes nothing: the selection stays.
    touchCard(5002);
    touch(layout()->getMc_hero());
    EXPECT_EQ(bag()->getSelectedCardId(), 5002u);
}

TEST_F(BagTest, FragmentRedPointAboveLevelSixAndCanCompoundAtAnyLevel) {
    struct Case {
        uint32_t level;
        uint32_t wolves;
        bool point;
        bool compound;
    };
    // Ten wolf pieces make one. At level 6 ten pieces can be put together but show no point, at 7
    // the point appears, and nine pieces give neither. Twelve pieces, more than needed, still
    // count.
    const std::vector<Case> cases = {
        {6, 10, false, true}, {7, 10, true, true},  {12, 12, true, true},
        {7, 9, false, false}, {1, 10, false, true},
    };
    open();
    for (const Case& c : cases) {
        MainCharacter::getInstance()->getBaseInfo().level = c.level;
        props({{11101, 11001, c.wolves}, {11102, 11002, 3}});
        // The screen was opened once on an empty bag. The refresh makes it read the new props and
        // level in place.
        UIManager::sharedDirector()->updateComponent(kBag);
        runFrames(1);
        EXPECT_EQ(redPoint(11101), c.point) << c.level << " " << c.wolves;
        EXPECT_FALSE(redPoint(11102)) << "3 of 8 shield pieces";
        // A static call that needs no screen. The shield pieces stay at 3 of 8, so the wolf pieces
        // alone decide the answer.
        EXPECT_EQ(BagComponent::canCompound(), c.compound) << c.level << " " << c.wolves;
    }
}

TEST_F(BagTest, RuneShowsItsStarsAndNoOption) {
    props({{8002, 2302, 1, 0, 4}});
    open();
    UI_fuwenselect_cell* rune = cellOf(8002);
    ASSERT_NE(rune, nullptr);
    EXPECT_EQ(rune->getHero_info_0()->getMc_starbar2()->getTxt_star()->getLabel()->getString(),
              "4");
    EXPECT_FALSE(optionShown());
    EXPECT_FALSE(batchShown());
}

TEST_F(BagTest, TheLastPropUsedLeavesAnEmptyListAndAnInertOption) {
    props({{11105, 11005, 1}});
    open();
    touch(layout()->getMc_option());
    // One touch gives one message. The ASSERT also guards the access to sent[0] that follows.
    ASSERT_EQ(sender.sent.size(), 1u);
    // 10107: the id, a zero time stamp, the card at 6 and the u16 count at 14.
    EXPECT_EQ(hex(sender.sent[0]), le(10107, 2) + le(0, 4) + le(11105, 8) + le(1, 2));
    // The gateway takes the prop out and the property handler refreshes the bag.
    MainCharacter::getInstance()->remove_prop(11105);
    // The recording sender brings no answer, so the refresh that would follow one is made by hand
    // here, after the prop has left the bag.
    UIManager::sharedDirector()->updateComponent(kBag);
    runFrames(1);
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(shownRows(), (Rows{{0, 0, 0, 0}}));
    EXPECT_EQ(bag()->getSelectedCardId(), 0u);
    EXPECT_EQ(layout()->getTxt_detail()->getString(), "");
    EXPECT_FALSE(shows(layout()->getTxt_detail()));
    EXPECT_FALSE(optionShown());
    EXPECT_FALSE(batchShown());
    // Both buttons are hidden by now. Touching them with nothing selected must add no message to
    // the one already sent.
    touch(layout()->getMc_option());
    touch(layout()->getMc_whole());
    EXPECT_EQ(sender.sent.size(), 1u);
}

TEST_F(BagTest, BatchButtonOnlyForUseKindThreeOpeningWithTheWholeCount) {
    // The row replaces the batch screen by one that writes to the journal, its lines starting with
    // "batch". It has to be in place before the button shows that screen.
    rows.journalRow("ui_batch_getting", "batch");
    props({{11101, 11001, 12}, {11105, 11005, 7}, {11106, 11006, 1}});
    open();
    EXPECT_FALSE(batchShown()) << "the Wolf Piece is used one by one";
    touchCard(11105);
    EXPECT_TRUE(batchShown());
    EXPECT_EQ(textAt("ui_bag/mc_whole/txt_button"), "R634:");
    EXPECT_TRUE(marked(11105));
    EXPECT_FALSE(marked(11101));
    screenshot("items_bag_batch_640x960.png");
    touch(layout()->getMc_whole());
    EXPECT_TRUE(journalHas("batch.onShow"));
    const UIComponentPara* block = blockOf("ui_batch_getting");
    ASSERT_NE(block, nullptr);
    // The block carries the base id, not the card id 11105, together with the whole pile of 7.
    EXPECT_EQ(block->getIntParam(), 11005);
    EXPECT_EQ(block->getUInt32Param(), 7u);
    // Use kind 2: no option, no batch.
    touchCard(11106);
    EXPECT_FALSE(batchShown());
    EXPECT_FALSE(optionShown());
    EXPECT_EQ(textAt("ui_bag/txt_detail"), "Not used here");
}

TEST_F(BagTest, OptionOpensTheHeroDetailAndTheCompose) {
    rows.journalRow("ui_hero_detail", "detail");
    rows.journalRow("ui_equip_new", "compose");
    heroes({{5001, 9990, 10}});
    items({{6602, 2003}});
    open();
    touch(layout()->getMc_hero());
    touch(layout()->getMc_option());
    const UIComponentPara* detail = blockOf("ui_hero_detail");
    ASSERT_NE(detail, nullptr);
    // The hero detail gets the card id 5001 in its 64-bit number, whereas the compose screen below
    // is given the base id 2003 of the item and not its card id 6602.
    EXPECT_EQ(detail->getIntParam(), 1);
    EXPECT_EQ(detail->getUInt64Param(), 5001u);
    touch(layout()->getMc_equip());
    touch(layout()->getMc_option());
    const UIComponentPara* compose = blockOf("ui_equip_new");
    ASSERT_NE(compose, nullptr);
    EXPECT_TRUE(compose->getBoolParam());
    EXPECT_EQ(compose->getIntParam(), 2003);
    EXPECT_EQ(UIManager::sharedDirector()->getCurrentComponentName(), "ui_equip_new");
    // On these two tabs the option only opens a screen; nothing goes to the gateway.
    EXPECT_TRUE(sender.sent.empty());
}

TEST_F(BagTest, UsingAPropFollowsItsRow) {
    // Two rows the world lacks: the summon ticket 852 and the prop never used from the bag.
    Table_Manager* tables = Table_Manager::getInstance();
    // The fields are separated by tabs and the first is the base id that the cases below use. The
    // rows are added before the screen opens, so that it can find them when it lists the props.
    tables->parseDataLine("item.txt", "852\tTicket\t3\t3\t1");
    tables->parseDataLine("item.txt", "444\tKeepsake\t3\t1\t1");
    rows.journalRow("ui_summon", "summon");
    rows.journalRow("ui_change_name", "rename");
    rows.journalRow("ui_superstone", "stone");
    MainCharacter* player = MainCharacter::getInstance();
    PlayerBaseInfo& base = player->getBaseInfo();
    open();
    // A prop's case; its members start as the usual case (strength and energy with room, no
    // toast, no screen shown, nothing sent), and each row sets the members in which it differs.
    struct Case {
        const char* what = "";
        Card prop{};
        bool strengthFull = false;
        bool energyFull = false;
        std::vector<std::string> toasts;
        const char* shown = nullptr;  // the screen shown, or null
        bool sent = false;
    };
    std::vector<Case> cases;
    // A case named `what` for `prop`: the usual one with `change` applied.
    auto add = [&cases](const char* what, Card prop, void (*change)(Case&)) {
        Case c;
        c.what = what;
        c.prop = prop;
        // `change` is a plain function pointer, so the lambdas below can't capture anything; a
        // row's values have to be written inside its lambda.
        change(c);
        cases.push_back(c);
    };
    add("bread while the strength is full", {11201, 800}, [](Case& c) {
        c.strengthFull = true;
        c.toasts = {"R17:"};
    });
    // Energy is full here and strength is not, which shows that bread looks at strength alone. The
    // tonic with room is the mirror of this, with strength full.
    add("bread with room", {11201, 800}, [](Case& c) {
        c.energyFull = true;
        c.sent = true;
    });
    add("a tonic while the energy is full", {11202, 805}, [](Case& c) {
        c.energyFull = true;
        c.toasts = {"R18:"};
    });
    add("a tonic with room", {11202, 805}, [](Case& c) {
        c.strengthFull = true;
        c.sent = true;
    });
    add("the summon ticket", {11203, 852}, [](Case& c) { c.shown = "ui_summon"; });
    add("the rename card", {11104, 11004}, [](Case& c) { c.shown = "ui_change_name"; });
    // No change to the usual case: the touch gives no toast, shows no screen, sends nothing and
    // leaves the bag open.
    add("the keepsake", {11204, 444}, [](Case&) {});
    add("the gold sack", {11105, 11005, 7}, [](Case& c) { c.sent = true; });
    for (const Case& c : cases) {
        // Full means equal to the maximum, 60 of 60 and 30 of 30; with room the values are 10 of
        // 60 and 5 of 30.
        base.strength = c.strengthFull ? 60 : 10;
        base.maxStrength = 60;
        base.energy = c.energyFull ? 30 : 5;
        base.maxEnergy = 30;
        props({c.prop});
        UIManager* screens = UIManager::sharedDirector();
        // A row that opened another screen has left the bag hidden, so it is shown again each time
        // and picks up the single prop just set.
        screens->show(kBag, 0, nullptr, true);
        runFrames(2);
        // Drops what earlier rows and the showing of the bag left behind, so that what is checked
        // below comes from the one touch.
        sender.sent.clear();
        journal.clear();
        touch(layout()->getMc_option());
        EXPECT_EQ(screenstest::takeShownToasts(), c.toasts) << c.what;
        EXPECT_EQ(!sender.sent.empty(), c.sent) << c.what;
        if (c.shown) {
            EXPECT_TRUE(screens->isShow(c.shown)) << c.what;
            // The other screen takes the place of the bag instead of lying over it.
            EXPECT_FALSE(screens->isShow(kBag)) << c.what;
            // Hidden again so that the next row starts without it. The screen keeps its block,
            // which is read after the loop.
            screens->hide(c.shown);
        } else {
            EXPECT_TRUE(screens->isShow(kBag)) << c.what;
        }
    }
    // The summon screen gets 0, and the rename screen the id of the card to be used up, 11104, not
    // its base id 11004.
    EXPECT_EQ(blockOf("ui_summon")->getIntParam(), 0);
    EXPECT_EQ(blockOf("ui_change_name")->getUInt64Param(), 11104u);
}

TEST_F(BagTest, AStarStoneOffersTheEntriesOfTwoNumbers) {
    rows.journalRow("ui_superstone", "stone");
    props({{11103, 11003}});
    open();
    touch(layout()->getMc_option());
    // Touching the option only offers the choice. A use needs the chosen id as well, as in
    // use_prop(11103, 2001) further down.
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_superstone"));
    EXPECT_EQ(UIManager::sharedDirector()->getCurrentComponentName(), "ui_superstone");
    // The offers travel in a derived block. The cast gives null if the screen was shown with a
    // plain one.
    const auto* block = dynamic_cast<const SuperStoneComponentParam*>(blockOf("ui_superstone"));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getIntParam(), 11003);
    EXPECT_EQ(block->getUInt64Param(), 11103u);
    // "3_2001:3_2003:1_1101:3_2201_1:2_2002": the entry of three numbers is left out.
    const std::vector<BattleDropItem>& offers = block->getItems();
    ASSERT_EQ(offers.size(), 4u);
    // Type, id and count, in the order of the column. The entries carry no count, so it is 1:
    // "3_2001" becomes {3, 2001, 1} and "2_2002" becomes {2, 2002, 1}.
    const std::vector<std::vector<uint32_t>> expected = {
        {3, 2001, 1}, {3, 2003, 1}, {1, 1101, 1}, {2, 2002, 1}};
    for (size_t i = 0; i < offers.size(); ++i)
        EXPECT_EQ((std::vector<uint32_t>{offers[i].type, offers[i].id, offers[i].count}),
                  expected[i])
            << i;
}

TEST_F(BagTest, TheWorldsBagFillsEveryTab) {
    // Requests go to the world's gateway in this case.
    GatewaySender::install(nullptr);
    // Comes after the recording sender has been taken out, because the login fills the bag through
    // the gateway's answers.
    logInToWorld();
    hideMainMenu();
    MainCharacter* player = MainCharacter::getInstance();
    // Waits for the highest prop id of the list checked below, for at most 600 frames, so a
    // missing answer ends in the ASSERT with the peers' record and not in an endless loop.
    for (int frame = 0; frame < 600 && player->prop_bag().count(11106) == 0; ++frame) runFrames(1);
    ASSERT_EQ(player->prop_bag().count(11106), 1u) << world->peers().recordText();
    open();
    // The props in card id order: the growth screens' Soul Stones and Rebirth Stones, the
    // world's Potion and runes, then the bag's own.
    EXPECT_EQ(listed(), (std::vector<uint64_t>{853, 6190, 7101, 8001, 8002, 11101, 11102, 11103,
                                               11104, 11105, 11106}));
    EXPECT_TRUE(redPoint(11101));
    EXPECT_FALSE(redPoint(11102));
    EXPECT_TRUE(BagComponent::canCompound());
    screenshot("items_bag_world_640x960.png");
    // Equipment: only pieces no hero wears.
    touch(layout()->getMc_equip());
    // A hero id of 0 means that nobody wears the piece. The check that the list isn't empty
    // follows because this loop would also pass on an empty one.
    for (const BagDisplayInfo& record : bag()->getDisplayList())
        EXPECT_EQ(player->get_itemData(record.cardId)->info.heroid(), 0u) << record.cardId;
    EXPECT_FALSE(bag()->getDisplayList().empty());
    touch(layout()->getMc_hero());
    // The hero tab filters nothing, so its list is as long as the bag of heroes.
    EXPECT_EQ(bag()->getDisplayList().size(), player->bagcards().size());
    // A use through the world's gateway: the stone leaves the bag and the bag shows it gone.
    touch(layout()->getMc_item());
    // Calls the player directly and so skips the choice screen. 2001 is one of the ids the Star
    // Stone offers.
    player->use_prop(11103, 2001);
    for (int frame = 0; frame < 600 && player->prop_bag().count(11103) != 0; ++frame) runFrames(1);
    // The wait ends as soon as the prop has left the player's bag; one more frame lets the screen
    // catch up before its list is read.
    runFrames(1);
    EXPECT_EQ(bag()->recordOf(11103), nullptr);
    // Eleven props were listed before, and the one stone is gone.
    EXPECT_EQ(listed().size(), 10u);
}

TEST_F(BagTest, BothHeights) {
    for (int height : {960, 1136}) {
        // Set before the screen is opened, so that it is laid out for this height.
        useHeight(height);
        props({{11101, 11001, 12},
               {11102, 11002, 3},
               {11103, 11003},
               {11104, 11004},
               {11105, 11005, 7},
               {11106, 11006}});
        open();
        // The six props fill the first row of four and go on into the second; the first row has to
        // be the same at both heights.
        EXPECT_EQ(shownRows().front(), (std::vector<uint64_t>{11101, 11102, 11103, 11104}));
        screenshot("items_bag_" + std::string("640x") + std::to_string(height) + ".png");
        // Removed and not only hidden, because a hidden screen is kept and the next height needs
        // one built anew. The frames after it let the removal finish.
        UIManager::sharedDirector()->remove(kBag);
        runFrames(5);
    }
}

}  // namespace
}  // namespace bagtest
