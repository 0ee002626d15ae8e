// Icon cells filled from fixture tables (tests/ui/data/uidata/*.txt): icon and frame names by
// size, the level, attack and defence texts, the piece overlay, the star and sun bar, hero
// badges, reward entries, material counts and the clears. Attack and defence are checked
// against data/uidata/expected.py, which computes them from the same fixture rows.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "config/table_manager.h"
#include "engine/base/ref.h"
#include "engine/text/labelbmfont.h"
#include "manager/cards/cardbase.h"
#include "nak2000/python_table.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "ui/uidatamanager.h"
#include "ui/uidatamanager_fixture.h"

namespace {

using namespace nak2000;
using uidatatest::FixtureTables;

// Fills icon cells through UIDataManager and reads back what they would display. A test builds a
// cell with makeCell, runs fills or clears on it, and inspects the children by name through path,
// text, shown and starBar. Table rows come from the fixture tables, and most attack and defence
// texts are compared with values that a Python script computes, keyed by kind, id and level. The
// child names in makeCell are the contract with the fills: a name changed on one side alone leaves
// that child untouched. Cells are not released by the tests but go when the autorelease pool is
// drained.
const std::string kDigitsFnt =
    std::string(KESRA_SOURCE_DIR) + "/tests/engine/data/fonts/digits.fnt";

// A cell with every child the fills and clears name, the backgrounds, name bottom and stars
// hidden as a layout might leave them.
NAK_UIContainer* makeCell() {
    NAK_UIContainer* cell = NAK_UIContainer::create();
    // Takes one object through two pointers: the name is set on its widget side and the child is
    // added through its node side. Both arguments have to be the same object.
    auto add = [](NAK_UIContainer* parent, engine::Node* node, NAK_UISprite* widget,
                  const std::string& name) {
        widget->setUIName(name);
        parent->addChild(node);
    };
    // A new loader has an empty path, so any path read later was set by a fill.
    for (const char* name : {"loader_icon", "loader_iconbottom", "loader_piece", "loader_career",
                             "loader_herostep", "loader_herosoul"}) {
        NAK_UILoader* loader = NAK_UILoader::createWithSize(10, 10);
        add(cell, loader, loader, name);
    }
    // These begin hidden so that a visible one proves a fill showed it; a check that one is hidden
    // proves something only after a fill that could have shown it.
    for (const char* name : {"mc_img_itembottom2", "mc_img_itembottom3", "mc_namebottom",
                             "mc_star_0", "mc_star_1", "mc_star_2", "mc_star_3", "mc_star_4"}) {
        NAK_UIContainer* box = NAK_UIContainer::create();
        box->setVisible(false);
        add(cell, box, box, name);
    }
    // The bar, its slots and both pictures of each slot begin visible, so a slot that no call has
    // touched reads as B in starBar. The slots share the names mc_star_0 to mc_star_4 with the
    // quality stars placed directly in the cell; the parent tells the two sets apart.
    NAK_UIContainer* bar = NAK_UIContainer::create();
    add(cell, bar, bar, "mc_starbar");
    for (int i = 0; i < 5; ++i) {
        NAK_UIContainer* slot = NAK_UIContainer::create();
        add(bar, slot, slot, "mc_star_" + std::to_string(i));
        for (const char* name : {"mc_onestar", "mc_onesun"}) {
            NAK_UIContainer* picture = NAK_UIContainer::create();
            add(slot, picture, picture, name);
        }
    }
    for (const char* name : {"txt_name", "txt_level", "txt_attack", "txt_defence"}) {
        NAK_Label* label = NAK_Label::create();
        add(cell, label, label, name);
    }
    // The counts are image labels and need a real font file, because text reads them through the
    // inner bitmap label.
    for (const char* name : {"txt_num", "txt_num_red"}) {
        NAK_ImageLabel* label = NAK_ImageLabel::create("", kDigitsFnt, 40, 20, 0);
        add(cell, label, label, name);
    }
    return cell;
}

std::string path(NAK_UIContainer* cell, const std::string& name) {
    NAK_UILoader* loader = cell->getChildUILoader(name);
    return loader ? loader->getCurrentPath() : "<none>";
}

// Looks for a plain label first and then for an image label of that name, so tests need not know
// which kind a cell has. The bracketed answers keep a missing label or font from looking like an
// emptied text.
std::string text(NAK_UIContainer* cell, const std::string& name) {
    if (NAK_Label* label = cell->getChildLabelByName(name)) return label->getString();
    if (NAK_ImageLabel* label = cell->getChildImageLabelByName(name))
        return label->getLabel() ? label->getLabel()->getString() : "<no font>";
    return "<none>";
}

// Tells the child's own flag, not whether its parents are visible: a slot's pictures count as
// shown inside a hidden bar. A missing child counts as not shown.
bool shown(NAK_UIContainer* cell, const std::string& name) {
    engine::Node* child = cell->getUIChildByName(name);
    return child != nullptr && child->isVisible();
}

// Does not check for null, so the cell must still have its bar and i must lie between 0 and 4.
NAK_UIContainer* starSlot(NAK_UIContainer* cell, int i) {
    return cell->getChildContainerByName("mc_starbar")
        ->getChildContainerByName("mc_star_" + std::to_string(i));
}

// The slots of the bar as five letters: S star, U sun, - neither, B both.
std::string starBar(NAK_UIContainer* cell) {
    std::string out;
    for (int i = 0; i < 5; ++i) {
        NAK_UIContainer* slot = starSlot(cell, i);
        const bool star = shown(slot, "mc_onestar");
        const bool sun = shown(slot, "mc_onesun");
        out += star && sun ? 'B' : star ? 'S' : sun ? 'U' : '-';
    }
    return out;
}

// "item 3001 5" -> {attack, defence} of expected.py.
std::map<std::string, std::pair<std::string, std::string>> expectedValues() {
    std::map<std::string, std::pair<std::string, std::string>> out;
    for (const auto& row : naktest::pythonTable("../ui/data/uidata/expected.py", "values")) {
        // Rows of another length are skipped. A key that is missing later yields two empty strings
        // through operator[], so the comparison with a filled label fails instead of reading out
        // of bounds.
        if (row.size() == 5) out[row[0] + " " + row[1] + " " + row[2]] = {row[3], row[4]};
    }
    return out;
}

class UIDataCellsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The script runs once per process, since the static is set by the first test. Each test
        // gets its own copy because looking up a key with operator[] can add an entry.
        static const auto computed = expectedValues();
        values = computed;
        // A fatal failure in SetUp keeps the test body from running, so a script that gave nothing
        // is reported once per test and not as a row of wrong numbers.
        ASSERT_FALSE(values.empty()) << "expected.py did not run";
    }
    // Runs before the fixture's members are destroyed, so the cells go while the tables and the
    // data manager still exist.
    void TearDown() override { engine::AutoreleasePool::shared().drain(); }

    const Table_item* item(int id) { return Table_Manager::getInstance()->getTable_item(id); }
    const Table_heroInfo* hero(int id) {
        return Table_Manager::getInstance()->getTable_heroInfo(id);
    }

    // Must stay declared before data, which is bound to an object reached through it; members are
    // initialised in the order of their declaration.
    FixtureTables tables;
    UIDataManager& data = *tables.data;
    std::map<std::string, std::pair<std::string, std::string>> values;
};

// --- names of pictures ---

TEST_F(UIDataCellsTest, IconAndFrameFollowTheSizeTable) {
    struct Case {
        int size;
        const char* itemIcon;
        const char* heroIcon;
        const char* itemFrame;  // the sword has quality 3
    };
    // The whole size borrows the big size's icon but has a frame of its own, and the preload size
    // has a picture for heroes but none for items. The last two numbers match no size and have to
    // leave the loaders empty.
    const Case cases[] = {
        {IMG_SIZE_SMALL, "itemicon/303.webp", "itemicon/403.webp", "itemicon/img_item_3.webp"},
        {IMG_SIZE_MIDDLE, "itemicon/302.webp", "itemicon/404.webp", "itemicon/img_miditem_3.webp"},
        {IMG_SIZE_BIG, "itemicon/301.webp", "itemicon/402.webp", "itemicon/img_bigitem_3.webp"},
        {IMG_SIZE_PRELOAD, "", "itemicon/401.webp", ""},
        {IMG_SIZE_WHOLE, "itemicon/301.webp", "itemicon/402.webp", "itemicon/img_wholeitem_3.webp"},
        {1, "", "", ""},
        {7, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        NAK_UIContainer* itemCell = makeCell();
        data.fillItemContainer(itemCell, nullptr, item(3001), c.size);
        EXPECT_EQ(path(itemCell, "loader_icon"), c.itemIcon);
        EXPECT_EQ(path(itemCell, "loader_iconbottom"), c.itemFrame);
        NAK_UIContainer* heroCell = makeCell();
        data.fillHeroContainer(heroCell, nullptr, hero(1001), c.size, false);
        EXPECT_EQ(path(heroCell, "loader_icon"), c.heroIcon);
    }
}

TEST_F(UIDataCellsTest, PiecesGetTheOverlayOfTheirSize) {
    // The big size has no overlay even for a piece, so an empty path here is the expected result
    // and not a failed lookup.
    const std::pair<int, const char*> cases[] = {
        {IMG_SIZE_SMALL, "itemicon/img_itempiece_91.webp"},
        {IMG_SIZE_MIDDLE, "itemicon/img_itempiece_128.webp"},
        {IMG_SIZE_BIG, ""},
        {IMG_SIZE_WHOLE, "itemicon/img_itempiece_big.webp"},
    };
    for (const auto& [size, overlay] : cases) {
        SCOPED_TRACE(size);
        NAK_UIContainer* cell = makeCell();
        data.fillItemContainer(cell, nullptr, item(3002), size);
        EXPECT_EQ(path(cell, "loader_piece"), overlay);
    }
    NAK_UIContainer* cell = makeCell();
    // The small size does have an overlay, as the first case shows, so its absence here is due to
    // the item's row and not to the size.
    data.fillItemContainer(cell, nullptr, item(3001), IMG_SIZE_SMALL);
    EXPECT_EQ(path(cell, "loader_piece"), "");  // not a piece
}

// --- item cells ---

TEST_F(UIDataCellsTest, AWholeItemCellShowsAStarPerQualityStep) {
    NAK_UIContainer* cell = makeCell();
    data.fillItemContainer(cell, nullptr, item(3001), IMG_SIZE_WHOLE);
    // The sword has quality 3, so stars 0, 1 and 2 are shown while 3 and 4 stay hidden.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(shown(cell, "mc_star_" + std::to_string(i)), i < 3) << i;
    EXPECT_EQ(text(cell, "txt_name"), "Sword");
    EXPECT_TRUE(shown(cell, "mc_namebottom"));
    EXPECT_TRUE(shown(cell, "mc_img_itembottom2"));
    EXPECT_TRUE(shown(cell, "mc_img_itembottom3"));
    // The bar was visible in the new cell, so the fill itself has to hide it.
    EXPECT_FALSE(shown(cell, "mc_starbar"));  // not a rune
    // Without a card the cell shows level 1, and the attack and defence are those of level 1 too.
    EXPECT_EQ(text(cell, "txt_level"), "1");
    EXPECT_EQ(text(cell, "txt_attack"), values["item 3001 1"].first);
    EXPECT_EQ(text(cell, "txt_defence"), values["item 3001 1"].second);
}

// On sizes other than whole, txt_attack repeats the level while txt_defence still holds the
// defence. With a level 5 card both txt_level and txt_attack read 5.
TEST_F(UIDataCellsTest, OtherSizesShowTheLevelInTheAttackLabel) {
    struct Case {
        bool hasCard;
        uint32_t cardLevel;
        const char* level;
        const char* key;  // of the expected defence
    };
    const Case cases[] = {
        {false, 0, "1", "item 3001 1"},
        {true, 0, "1", "item 3001 1"},  // a card of level 0 shows level 1
        {true, 5, "5", "item 3001 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ItemBase card;
        card.info.set_level(c.cardLevel);
        NAK_UIContainer* cell = makeCell();
        data.fillItemContainer(cell, c.hasCard ? &card : nullptr, item(3001), IMG_SIZE_SMALL);
        EXPECT_EQ(text(cell, "txt_level"), c.level);
        EXPECT_EQ(text(cell, "txt_attack"), c.level);
        EXPECT_EQ(text(cell, "txt_defence"), values[c.key].second);
        // The quality stars belong to the whole size: the same sword that showed three of them
        // there shows none here.
        for (int i = 0; i < 5; ++i) EXPECT_FALSE(shown(cell, "mc_star_" + std::to_string(i)));
    }
}

TEST_F(UIDataCellsTest, ACellWithoutANameLabelKeepsItsNameBottomHidden) {
    NAK_UIContainer* cell = makeCell();
    // With no label to carry the name, the fill has no reason to show the strip behind it, which
    // began hidden.
    cell->removeChild(cell->getChildLabelByName("txt_name"));
    data.fillItemContainer(cell, nullptr, item(3001), IMG_SIZE_SMALL);
    EXPECT_FALSE(shown(cell, "mc_namebottom"));
}

TEST_F(UIDataCellsTest, ImageLabelsStandInForMissingPlainLabels) {
    NAK_UIContainer* cell = makeCell();
    // Swaps the plain label for an image label of the same name; the old one must go first,
    // because text would find it before the new one.
    cell->removeChild(cell->getChildLabelByName("txt_level"));
    NAK_ImageLabel* level = NAK_ImageLabel::create("", kDigitsFnt, 40, 20, 0);
    level->setUIName("txt_level");
    cell->addChild(level);
    ItemBase card;
    card.info.set_level(5);
    data.fillItemContainer(cell, &card, item(3001), IMG_SIZE_WHOLE);
    EXPECT_EQ(text(cell, "txt_level"), "5");
    // The whole size is used, so this label holds the real attack at level 5 and not the level.
    EXPECT_EQ(text(cell, "txt_attack"), values["item 3001 5"].first);
}

TEST_F(UIDataCellsTest, NothingHappensWithoutCellOrRow) {
    NAK_UIContainer* cell = makeCell();
    // A missing row has to stop a fill before it touches the cell, which the checks at the end
    // confirm by finding the cell as makeCell left it. The calls with a null cell have no result
    // to compare; they pass by returning.
    data.fillItemContainer(cell, nullptr, nullptr, IMG_SIZE_SMALL);
    data.fillHeroContainer(cell, nullptr, nullptr, IMG_SIZE_SMALL, true);
    data.fillItemMetialContainer(cell, nullptr, 1, 2, IMG_SIZE_SMALL);
    data.fillHeroMetialContainer(cell, nullptr, 1, 2, IMG_SIZE_SMALL);
    data.fillItemContainer(nullptr, nullptr, item(3001), IMG_SIZE_SMALL);
    data.clearHeroContainer(nullptr);
    data.setHeroStar(nullptr, nullptr);
    EXPECT_EQ(path(cell, "loader_icon"), "");
    EXPECT_EQ(text(cell, "txt_level"), "");
    EXPECT_FALSE(shown(cell, "mc_img_itembottom2"));
}

// --- the star bar ---

TEST_F(UIDataCellsTest, StarsTurnIntoSunsFromTheLeftAfterFive) {
    // Part of the rules: up to five stars; from six on each further star is a sun.
    const std::pair<uint32_t, const char*> cases[] = {
        {0, "-----"}, {1, "S----"}, {3, "SSS--"},  {5, "SSSSS"},
        {6, "USSSS"}, {7, "UUSSS"}, {10, "UUUUU"}, {12, "UUUUU"},
    };
    // With 7 stars the five slots are full and the 2 beyond five turn the first two into suns,
    // giving UUSSS. At 10 all five are suns, and 12 changes nothing more because there is no sixth
    // slot.
    for (const auto& [stars, bar] : cases) {
        SCOPED_TRACE(stars);
        ItemBase rune;
        rune.info.set_star(stars);
        NAK_UIContainer* runeCell = makeCell();
        // Runes reach the bar through the item fill and heroes through setHeroStar; running the
        // same counts through both keeps the two in step.
        data.fillItemContainer(runeCell, &rune, item(3003), IMG_SIZE_SMALL);
        EXPECT_TRUE(shown(runeCell, "mc_starbar"));
        EXPECT_EQ(starBar(runeCell), bar);
        HeroCard heroCard;
        heroCard.info.set_star(stars);
        NAK_UIContainer* heroCell = makeCell();
        data.setHeroStar(heroCell, &heroCard);
        EXPECT_TRUE(shown(heroCell, "mc_starbar"));
        EXPECT_EQ(starBar(heroCell), bar);
    }
}

TEST_F(UIDataCellsTest, WithoutACardAHeroBarHidesAndARuneBarShows) {
    NAK_UIContainer* heroCell = makeCell();
    // With no card the bar as a whole is hidden and its slots are left alone, so their pictures
    // must not be taken for a star count.
    data.setHeroStar(heroCell, nullptr);
    EXPECT_FALSE(shown(heroCell, "mc_starbar"));
    EXPECT_EQ(starBar(heroCell), "BBBBB");  // slots untouched

    NAK_UIContainer* runeCell = makeCell();
    // Hidden first, so that finding the bar visible afterwards shows that setFuWenStar turned it
    // on even without a card.
    runeCell->getChildContainerByName("mc_starbar")->setVisible(false);
    data.setFuWenStar(runeCell, nullptr);
    EXPECT_TRUE(shown(runeCell, "mc_starbar"));
    EXPECT_EQ(starBar(runeCell), "BBBBB");
}

TEST_F(UIDataCellsTest, AStarSlotMissingAPictureIsSkipped) {
    NAK_UIContainer* cell = makeCell();
    NAK_UIContainer* slot = starSlot(cell, 0);
    // A slot needs both of its pictures to be set; with one gone the call passes over the slot
    // instead of failing.
    slot->removeChild(slot->getUIChildByName("mc_onesun"));
    HeroCard card;
    card.info.set_star(2);
    data.setHeroStar(cell, &card);
    EXPECT_TRUE(shown(slot, "mc_onestar"));  // left as it was
    // Slot 0 is left out of the comparison. The second star still lands in slot 1, so a skipped
    // slot does not shift the stars after it.
    EXPECT_EQ(starBar(cell).substr(1), "S---");
}

// --- hero cells ---

TEST_F(UIDataCellsTest, AHeroCellShowsFrameCareerAndBaseValues) {
    NAK_UIContainer* cell = makeCell();
    // The last argument asks for the player's own values, but with no card there is no hero to
    // look up, and the defence is the table's at level 1.
    data.fillHeroContainer(cell, nullptr, hero(1002), IMG_SIZE_MIDDLE, true);
    EXPECT_EQ(path(cell, "loader_icon"), "itemicon/414.webp");
    EXPECT_EQ(path(cell, "loader_iconbottom"), "itemicon/img_miditem_2.webp");
    EXPECT_EQ(path(cell, "loader_career"), "itemicon/img_career1.webp");
    EXPECT_EQ(path(cell, "loader_herostep"), "");  // step 1: no badge
    EXPECT_EQ(path(cell, "loader_herosoul"), "");
    EXPECT_FALSE(shown(cell, "mc_starbar"));  // no card
    EXPECT_EQ(text(cell, "txt_name"), "Knight");
    EXPECT_EQ(text(cell, "txt_level"), "1");
    EXPECT_EQ(text(cell, "txt_attack"), "1");  // the level, as on every size but whole
    EXPECT_EQ(text(cell, "txt_defence"), values["hero 1002 1"].second);
}

TEST_F(UIDataCellsTest, AWholeHeroCardShowsItsLevelValuesAndBadges) {
    HeroCard card;
    card.info.set_level(7);
    card.info.set_soullevel(3);
    card.info.set_star(4);
    NAK_UIContainer* cell = makeCell();
    // The flag asks for own values here too, yet a card with id 0 gets the values computed from
    // the table at its level 7. Compare the test below, where an id is set.
    data.fillHeroContainer(cell, &card, hero(1001), IMG_SIZE_WHOLE, true);  // card id 0
    EXPECT_EQ(text(cell, "txt_level"), "7");
    EXPECT_EQ(text(cell, "txt_attack"), values["hero 1001 7"].first);
    EXPECT_EQ(text(cell, "txt_defence"), values["hero 1001 7"].second);
    // The step badge follows the hero's row, as the card sets no step; the soul badge follows the
    // card's soul level, here 3.
    EXPECT_EQ(path(cell, "loader_herostep"), "itemicon/img_herostep2.webp");
    EXPECT_EQ(path(cell, "loader_herosoul"), "itemicon/img_soul_3.webp");
    EXPECT_EQ(starBar(cell), "SSSS-");
}

TEST_F(UIDataCellsTest, OwnValuesComeFromThePlayersHeroOfTheCardId) {
    HeroCard card;
    card.info.set_qwthisid(77);  // the player owns no hero 77: its own values are 0
    card.info.set_level(7);
    NAK_UIContainer* own = makeCell();
    // A card with an id is looked up among the player's heroes, and the card's own level 7 does
    // not stand in when the hero is not found.
    data.fillHeroContainer(own, &card, hero(1001), IMG_SIZE_WHOLE, true);
    EXPECT_EQ(text(own, "txt_attack"), "0");
    EXPECT_EQ(text(own, "txt_defence"), "0");
    NAK_UIContainer* base = makeCell();
    // The same card with the flag off skips that lookup, so level 7 counts again.
    data.fillHeroContainer(base, &card, hero(1001), IMG_SIZE_WHOLE, false);
    EXPECT_EQ(text(base, "txt_attack"), values["hero 1001 7"].first);
    EXPECT_EQ(text(base, "txt_defence"), values["hero 1001 7"].second);
}

// --- reward entries ---

TEST_F(UIDataCellsTest, ARewardEntryIsClearedThenFilledByKind) {
    NAK_UIContainer* cell = makeCell();
    // The arguments after the cell are kind, id, count and size. Kind 1 reads the id as a hero;
    // kinds 3 and 4 below read it as an item.
    data.fillLoadContainer(cell, 1, 1001, 5, IMG_SIZE_WHOLE);
    EXPECT_EQ(text(cell, "txt_num"), "5");
    EXPECT_EQ(path(cell, "loader_icon"), "itemicon/402.webp");
    EXPECT_EQ(text(cell, "txt_attack"), values["hero 1001 1"].first);  // no card: base values

    // The same cell is used again on purpose: what the hero left behind shows whether the clear
    // ran before the new fill.
    data.fillLoadContainer(cell, 4, 3002, 2, IMG_SIZE_SMALL);
    EXPECT_EQ(text(cell, "txt_num"), "2");
    EXPECT_EQ(path(cell, "loader_icon"), "itemicon/313.webp");
    EXPECT_EQ(path(cell, "loader_piece"), "itemicon/img_itempiece_91.webp");
    EXPECT_EQ(path(cell, "loader_herostep"), "");  // the hero's badge went with the clear

    // The sword is not a piece, so the overlay of the entry before has to be gone.
    // clearItemContainer would have kept it, so a reward entry needs the wider clear.
    data.fillLoadContainer(cell, 3, 3001, 0, IMG_SIZE_SMALL);
    EXPECT_EQ(text(cell, "txt_num"), "");  // count 0 shows no count, nor the former one
    EXPECT_EQ(path(cell, "loader_piece"), "");
}

TEST_F(UIDataCellsTest, ARewardEntryWithoutKindOrIdChangesNothing) {
    NAK_UIContainer* cell = makeCell();
    data.fillLoadContainer(cell, 1, 1001, 5, IMG_SIZE_SMALL);
    // A kind or id of 0 has to be turned away before the clear. If the clear came first, the count
    // of 5 and the hero's icon checked below would be lost.
    data.fillLoadContainer(cell, 0, 1001, 9, IMG_SIZE_SMALL);
    data.fillLoadContainer(cell, 1, 0, 9, IMG_SIZE_SMALL);
    EXPECT_EQ(text(cell, "txt_num"), "5");
    EXPECT_EQ(path(cell, "loader_icon"), "itemicon/403.webp");
}

TEST_F(UIDataCellsTest, ARewardEntryWithoutARowKeepsOnlyItsCount) {
    NAK_UIContainer* cell = makeCell();
    data.fillLoadContainer(cell, 1, 1001, 5, IMG_SIZE_SMALL);
    // No item has this id. The clear and the count do not depend on the row, so the hero's picture
    // and name go and the new count of 4 stands alone.
    data.fillLoadContainer(cell, 3, 9999, 4, IMG_SIZE_SMALL);
    EXPECT_EQ(text(cell, "txt_num"), "4");
    EXPECT_EQ(path(cell, "loader_icon"), "");
    EXPECT_EQ(text(cell, "txt_name"), "");
    EXPECT_FALSE(shown(cell, "mc_img_itembottom3"));
}

// --- materials ---

TEST_F(UIDataCellsTest, AMaterialCountTurnsRedWhileShort) {
    struct Case {
        int owned, needed;
        const char* red;
        bool redShown;
        const char* normal;
        bool normalShown;
    };
    // Red means owned is below needed: 3 of 5 is short, while exactly 5 of 5 is enough. A surplus
    // is written as it is, 7/5, and not cut to the need.
    const Case cases[] = {
        {3, 5, "3/5", true, "", false},
        {5, 5, "", false, "5/5", true},
        {7, 5, "", false, "7/5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned);
        NAK_UIContainer* itemCell = makeCell();
        data.fillItemMetialContainer(itemCell, item(3002), c.owned, c.needed, IMG_SIZE_SMALL);
        NAK_UIContainer* heroCell = makeCell();
        data.fillHeroMetialContainer(heroCell, hero(1002), c.owned, c.needed, IMG_SIZE_SMALL);
        // Items and heroes share these rules. The label not in use is both emptied and hidden, so
        // a reused cell cannot show two counts at once.
        for (NAK_UIContainer* cell : {itemCell, heroCell}) {
            EXPECT_EQ(text(cell, "txt_num_red"), c.red);
            EXPECT_EQ(shown(cell, "txt_num_red"), c.redShown);
            EXPECT_EQ(text(cell, "txt_num"), c.normal);
            EXPECT_EQ(shown(cell, "txt_num"), c.normalShown);
            EXPECT_TRUE(shown(cell, "mc_img_itembottom2"));
        }
        EXPECT_EQ(path(itemCell, "loader_icon"), "itemicon/313.webp");
        EXPECT_EQ(path(itemCell, "loader_iconbottom"), "itemicon/img_item_2.webp");
        EXPECT_EQ(path(heroCell, "loader_icon"), "itemicon/413.webp");
        EXPECT_EQ(path(heroCell, "loader_iconbottom"), "itemicon/img_item_2.webp");
    }
}

// --- clears ---

TEST_F(UIDataCellsTest, ClearsEmptyWhatTheirTableNames) {
    HeroCard card;
    card.info.set_soullevel(2);
    NAK_UIContainer* cell = makeCell();
    // The reward entry has to come before the hero fill, since it clears the cell first and would
    // wipe the soul badge. The hero fill then goes on top, leaving traces of both kinds for the
    // clear to remove.
    data.fillLoadContainer(cell, 4, 3002, 3, IMG_SIZE_WHOLE);  // piece overlay and stars
    data.fillHeroContainer(cell, &card, hero(1001), IMG_SIZE_WHOLE, false);
    data.clearHeroContainer(cell);
    for (const char* loader :
         {"loader_icon", "loader_piece", "loader_iconbottom", "loader_herostep", "loader_herosoul"})
        EXPECT_EQ(path(cell, loader), "") << loader;
    // The career picture is not among the things the hero clear empties, so a cell keeps it until
    // something else sets it.
    EXPECT_EQ(path(cell, "loader_career"), "itemicon/img_career3.webp");  // not cleared
    for (const char* label : {"txt_level", "txt_attack", "txt_defence", "txt_name", "txt_num"})
        EXPECT_EQ(text(cell, label), "") << label;
    for (const char* hidden : {"mc_star_0", "mc_star_1", "mc_star_2", "mc_namebottom",
                               "mc_img_itembottom2", "mc_img_itembottom3"})
        EXPECT_FALSE(shown(cell, hidden)) << hidden;

    NAK_UIContainer* itemCell = makeCell();
    data.fillItemContainer(itemCell, nullptr, item(3002), IMG_SIZE_WHOLE);
    // The item clear covers less than the hero clear: a cell emptied this way still carries its
    // piece overlay.
    data.clearItemContainer(itemCell);
    EXPECT_EQ(path(itemCell, "loader_icon"), "");
    EXPECT_EQ(path(itemCell, "loader_iconbottom"), "");
    EXPECT_EQ(path(itemCell, "loader_piece"), "itemicon/img_itempiece_big.webp");  // kept
    EXPECT_EQ(text(itemCell, "txt_name"), "");
    EXPECT_FALSE(shown(itemCell, "mc_star_0"));
    EXPECT_FALSE(shown(itemCell, "mc_namebottom"));

    NAK_UIContainer* material = makeCell();
    // Owning 1 of 2 is short, so the count is written into the red label, and the clear has a text
    // to remove there.
    data.fillItemMetialContainer(material, item(3001), 1, 2, IMG_SIZE_SMALL);
    data.clearItemMetialContainer(material);
    EXPECT_EQ(path(material, "loader_icon"), "");
    EXPECT_EQ(path(material, "loader_iconbottom"), "itemicon/img_item_3.webp");  // kept
    EXPECT_EQ(text(material, "txt_num_red"), "");
    EXPECT_TRUE(shown(material, "mc_img_itembottom2"));  // the material clears hide nothing
}

// Both count labels start visible in a new cell, so finding them hidden is the work of the call,
// for true as well as for false.
TEST_F(UIDataCellsTest, TheCornerCountIsHiddenWhateverTheFlag) {
    for (bool flag : {true, false}) {
        NAK_UIContainer* cell = makeCell();
        data.showCornerNumLabel(cell, flag);
        EXPECT_FALSE(shown(cell, "txt_num"));
        EXPECT_FALSE(shown(cell, "txt_num_red"));
    }
}

}  // namespace
