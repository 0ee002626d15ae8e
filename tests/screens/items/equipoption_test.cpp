// The card option screen "ui_equip_option" on the fixture world's rows (tests/world/world.json
// and tests/world/world.d/items/equipoption.json): the heroes 1101 "Archer" and 5201 "Mage"
// (quality 3), 5101 "Lancer" (4), 5102 "Lancer+1" (5), 5301 "Ranger" (2), 9998 "Lesson" (1,
// an experience hero), 9990 "Talon" (3) and 6401 "Pupil" (quality 1; fed, it gives 100 + 10 x
// its level); the quality rows (cost factor q, material value 100 q), hero and equipment
// levels needing 10 x the level; the items 2201 "Blade" (weapon), 6501 "Whetstone" (weapon,
// quality 1; fed, 50 + 5 x its level) and 6502 "Rune Blade" (weapon, quality 4; attack 2 x
// level and defence 1 x level from level 40). The bag of each case is set directly, the
// player at level 12 unless a case says otherwise. The previews' values and the resolve
// request's bytes come from equip_option_values.py beside this file.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/notificationcenter.h"
#include "handler/replyscreenhooks.h"
#include "layouts/UI_equip_option.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "nak2000/python_table.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_tableviewcell.h"
#include "net/recordingsender.h"
#include "net/screenhooks.h"
#include "proto/message.pb.h"
#include "screens/common/cardselectcomponentpara.h"
#include "screens/dialogs/selectnotifydata.h"
#include "screens/hero/selectcell.h"
#include "screens/items/equipoptioncomponent.h"
#include "support/borrowed_rows.h"
#include "support/card_grid_cells.h"
#include "support/cardbags.h"
#include "support/world.h"
#include "ui/scrollmessage.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace equipoptiontest {
namespace {

constexpr const char* kOption = "ui_equip_option";
constexpr uint32_t kLevel = 12;

struct Hero {
    uint64_t id;
    uint32_t baseId;
    uint32_t level;
    uint32_t soul = 0;
};
struct Item {
    uint64_t id;
    uint32_t baseId;
    uint32_t level;
    uint64_t wearer = 0;
};

using Rows = screenstest::GridRows;

using screenstest::hex;
using screenstest::le;

// A card-list request (10070, 10102): the id, a zero time stamp, the card at 6, the u16 count
// at 14, the ids from 16.
std::string cardList(uint16_t command, uint64_t card, const std::vector<uint64_t>& ids) {
    std::string out = le(command, 2) + le(0, 4) + le(card, 8) + le(ids.size(), 2);
    for (uint64_t id : ids) out += le(id, 8);
    return out;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

// The script's words from `from` on, joined again by single blanks (the texts hold no other).
std::string joined(const std::vector<std::string>& words, size_t from) {
    std::string text;
    for (size_t i = from; i < words.size(); ++i) text += (i == from ? "" : " ") + words[i];
    return text;
}

// The cases of one kind that equip_option_values.py prints: the case's name (words with
// blanks) and its fields from the first word holding a colon (a BASE:... list) on.
struct ScriptCase {
    std::string name;
    std::vector<std::string> fields;
};
std::vector<ScriptCase> scriptCases(const std::string& kind) {
    std::vector<ScriptCase> cases;
    for (const auto& words : naktest::pythonTableIn("screens/items", "equip_option_values.py")) {
        if (words.empty() || words[0] != kind) continue;
        size_t at = 1;
        while (at < words.size() && words[at].find(':') == std::string::npos) ++at;
        cases.push_back(
            {joined({words.begin(), words.begin() + at}, 1), {words.begin() + at, words.end()}});
    }
    return cases;
}

class EquipOptionTest : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        GatewaySender::install(&sender);
        MainCharacter* player = MainCharacter::getInstance();
        player->getBaseInfo().level = kLevel;
        player->getBaseInfo().money = 15000;
        player->set_battlecards({});
    }
    void TearDown() override {
        rows_.restore();
        GatewaySender::install(nullptr);
        MainCharacter* player = MainCharacter::getInstance();
        player->bagcards().clear();
        player->item_bag().clear();
        WorldRig::TearDown();
    }

    static void fillHeroes(const std::vector<Hero>& heroes) {
        MainCharacter* player = MainCharacter::getInstance();
        player->bagcards().clear();
        for (const Hero& hero : heroes) {
            msg::heroinfo info;
            info.set_qwthisid(hero.id);
            info.set_dwbaseid(hero.baseId);
            info.set_level(hero.level);
            info.set_soullevel(hero.soul);
            player->add_card(info);
        }
    }
    static void fillItems(const std::vector<Item>& items) {
        MainCharacter* player = MainCharacter::getInstance();
        player->item_bag().clear();
        for (const Item& item : items) {
            msg::iteminfo info;
            info.set_qwthisid(item.id);
            info.set_dwbaseid(item.baseId);
            info.set_level(item.level);
            info.set_num(1);
            info.set_heroid(item.wearer);
            player->add_item(info);
        }
    }

    void open(int mode, uint64_t target, int itemType = 0) {
        auto* block = new CardSelectComponentPara;
        block->optionMode = mode;
        block->itemType = itemType;
        block->targetCardId = target;
        showScreen(kOption, 0, block, UIManager::kComponentLayer, true);
    }

    EquipOptionComponent* option() { return screenOf<EquipOptionComponent>(kOption); }

    std::map<unsigned int, nak2000::NAK_TableViewCell*> rowCells() {
        return screenstest::gridRowCells(option()->getTableView());
    }
    static SelectCell* slot(nak2000::NAK_TableViewCell* row, unsigned int k) {
        return screenstest::gridSlot(row, k);
    }
    Rows shownRows() { return screenstest::gridShownRows(option()->getTableView()); }
    // The shown cell of the card, or null.
    SelectCell* cellOf(uint64_t id) {
        return screenstest::gridCellOf(option()->getTableView(), id);
    }
    static bool shows(engine::Node* node) { return node && node->isVisible(); }
    bool marked(uint64_t id) {
        SelectCell* cell = cellOf(id);
        return cell && shows(cell->getHero_info_0()->getMc_select());
    }
    std::vector<uint64_t> listed() {
        std::vector<uint64_t> ids;
        for (const CardView& view : option()->getCardViews()) ids.push_back(view.thisid);
        return ids;
    }
    std::string tips() { return textAt(std::string(kOption) + "/mc_tips/txt_detail_0"); }

    static void clearToasts() {
        ScrollMessageManager::sharedDirector()->getToastNode()->removeAllChildren();
    }
    static std::vector<std::string> toasts() {
        std::vector<std::string> texts;
        for (engine::Node* node :
             ScrollMessageManager::sharedDirector()->getToastNode()->getChildren())
            if (auto* toast = dynamic_cast<ScrollMessage*>(node)) texts.push_back(toast->getText());
        return texts;
    }
    // A touch on the card's face through the screen's touch hooks (the sample list area is
    // narrower than a row of four); the toasts it raised.
    std::vector<std::string> touch(uint64_t id) {
        clearToasts();
        SelectCell* card = cellOf(id);
        EXPECT_NE(card, nullptr) << "card " << id;
        if (!card) return {"no card"};
        option()->onTouchBeginCompoment(card->getHero_info_0(), nullptr, nullptr);
        option()->onTouchEndCompoment(card->getHero_info_0(), nullptr, nullptr);
        runFrames(1);
        return toasts();
    }
    std::vector<std::string> tapOk() {
        clearToasts();
        EXPECT_TRUE(tap(std::string(kOption) + "/mc_ok"));
        return toasts();
    }
    // The confirm box's block while it shows, else null.
    UIComponentPara* askedBlock() {
        UIManager* screens = UIManager::sharedDirector();
        if (!screens->isShow("ui_choisebox")) return nullptr;
        return screens->getUICompomentPtrByName("ui_choisebox")->getComponentParam();
    }

    void journalRow(const std::string& screenName, const std::string& tag) {
        rows_.journalRow(screenName, tag);
    }

    testsupport::RecordingSender sender;
    std::vector<std::string> journal;

private:
    screenstest::BorrowedRows rows_{&journal};
};

// The level-up bag: Talon 50 the target; three Pupils of levels 1, 5 and 9, an Archer
// (quality 3), a Lancer (4), a Lancer+1 (5), two Lessons and a Ranger.
const std::vector<Hero> kLevelUpBag = {
    {50, 9990, 10}, {61, 6401, 1}, {62, 6401, 5}, {63, 6401, 9}, {64, 1101, 1},
    {65, 5101, 1},  {66, 5102, 1}, {67, 9998, 2}, {68, 9998, 1}, {69, 5301, 3},
};

TEST_F(EquipOptionTest, TheGridHasFourCardsARowAndOneRowMoreThanTheFullRows) {
    struct Case {
        const char* what;
        std::vector<Hero> bag;
        unsigned int rowCount;
        Rows rows;  // the rows the list area shows (two of 165 and 145 points)
    } cases[] = {
        // Ascending by quality, base id and level: Archers 71 and 72 (level 1 before 2), the
        // Mages, the Lancers 77 and 78, Lancer+1; the third row is empty.
        {"eight cards: three rows, the last empty",
         {{71, 1101, 1},
          {72, 1101, 2},
          {73, 5201, 1},
          {74, 5201, 3},
          {75, 5201, 2},
          {77, 5101, 1},
          {78, 5101, 2},
          {79, 5102, 1}},
         3,
         {{71, 72, 73, 75}, {74, 77, 78, 79}}},
        {"no card: one empty row", {{80, 5301, 1}}, 1, {{0, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fillHeroes(c.bag);
        open(EquipOptionComponent::kModeResolve, 0);
        EquipOptionComponent* screen = option();
        ASSERT_NE(screen, nullptr);
        nak2000::NAK_TableView* table = screen->getTableView();
        EXPECT_EQ(screen->numberOfCellsInTableView(table), c.rowCount);
        EXPECT_EQ(shownRows(), c.rows);
        EXPECT_EQ(table->getDataSource()->tableCellSizeForIndex(table, 0), engine::Size(145, 165));
        EXPECT_EQ(table->getDataSource()->tableCellSizeForIndex(table, 1), engine::Size(145, 145));
        EXPECT_EQ(table->getViewSize(), screen->getLayout()->getMc_touch()->getContentSize());
        EXPECT_EQ(textAt(std::string(kOption) + "/txt_title"), "R416:");
        EXPECT_EQ(tips(), "R619:");
        EXPECT_FALSE(shows(screen->getLayout()->getButton_choose()));
        UIManager::sharedDirector()->hide(kOption);
        runSeconds(1);
    }
}

TEST_F(EquipOptionTest, TheListsOfTheModes) {
    fillHeroes(kLevelUpBag);
    // Pupil 63 is away on nothing, Lancer 65 stands in the line-up.
    MainCharacter::getInstance()->set_battlecards({65});
    fillItems({{81, 2201, 3}, {82, 6501, 1}, {83, 6501, 2, 50}, {84, 6502, 1}, {85, 2202, 1}});
    struct Case {
        int mode;
        uint64_t target;
        int itemType;
        std::vector<uint64_t> ids;
        const char* title;
    } cases[] = {
        // The experience heroes first (the Lessons 67 and 68, ties in bag order), then
        // quality, base id and level ascending; neither the target nor the line-up.
        {EquipOptionComponent::kModeHeroLevelUp, 50, 0, {67, 68, 61, 62, 63, 69, 64, 66}, "R415:"},
        // Quality 3 and more, ascending, the line-up left out.
        {EquipOptionComponent::kModeResolve, 0, 0, {64, 50, 66}, "R416:"},
        // The weapons, descending: Rune Blade (quality 4), Blade, the Whetstones by level.
        {EquipOptionComponent::kModeChangeEquip, 50, 1, {84, 81, 83, 82}, "R411:"},
        // The unworn weapons but the target: the Whetstone (quality 1) before the Rune Blade
        // (quality 4); no experience item among them.
        {EquipOptionComponent::kModeEquipLevelUp, 81, 1, {82, 84}, "R413:"},
        {EquipOptionComponent::kModeChangeEquip, 50, 2, {85}, "R412:"},
        {EquipOptionComponent::kModeEquipLevelUp, 0, 2, {85}, "R414:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        open(c.mode, c.target, c.itemType);
        EXPECT_EQ(listed(), c.ids);
        EXPECT_EQ(textAt(std::string(kOption) + "/txt_title"), c.title);
        UIManager::sharedDirector()->hide(kOption);
        runSeconds(1);
    }
}

TEST_F(EquipOptionTest, ModeOneKeepsOnePickAndSendsTheChange) {
    fillHeroes({{50, 9990, 10}});
    fillItems({{81, 2201, 3}, {84, 6502, 40}});
    open(EquipOptionComponent::kModeChangeEquip, 50, 1);
    EXPECT_TRUE(touch(81).empty());
    EXPECT_EQ(option()->getSelectedIds(), (std::vector<uint64_t>{81}));
    // The Blade has no attack or defence at level 3: its name, reminder 417, then the totals
    // of the empty line-up.
    EXPECT_EQ(tips(), "BladeR417:\\nR418:0    R419:0");
    EXPECT_TRUE(touch(84).empty());
    EXPECT_EQ(option()->getSelectedIds(), (std::vector<uint64_t>{84}));
    EXPECT_FALSE(marked(81));
    EXPECT_TRUE(marked(84));
    // The Rune Blade at level 40: attack 80, defence 40, both above the hero's none.
    EXPECT_EQ(tips(), "Rune BladeR417:80R418:40R419:\\nR418:80 ⬆    R419:40 ⬆");
    sender.sent.clear();
    EXPECT_TRUE(tapOk().empty());
    ASSERT_EQ(sender.sent.size(), 1u);
    // 10100: the hero at 6, the item at 14, 24 bytes.
    EXPECT_EQ(hex(sender.sent[0]), le(10100, 2) + le(0, 4) + le(50, 8) + le(84, 8) + le(0, 2));
}

TEST_F(EquipOptionTest, TheAutomaticPickSkipsValuableHeroesAndStopsBeforeThePlayersLevel) {
    fillHeroes(kLevelUpBag);
    open(EquipOptionComponent::kModeHeroLevelUp, 50);
    UI_equip_option_button_choose* choose = option()->getLayout()->getButton_choose();
    ASSERT_TRUE(shows(choose));
    EXPECT_TRUE(shows(choose->getTxt_button1()));
    EXPECT_FALSE(shows(choose->getTxt_button2()));
    ASSERT_TRUE(tap(std::string(kOption) + "/button_choose"));
    // Quality, base id and level ascending: Pupils 61 (110), 62 (150): Talon reaches 12; Pupil
    // 63 would lift him to 13, above the player, and the walk ends there, before the Lessons.
    EXPECT_EQ(option()->getSelectedIds(), (std::vector<uint64_t>{61, 62}));
    EXPECT_TRUE(option()->isAutoSelected());
    EXPECT_EQ(listed(), (std::vector<uint64_t>{61, 62, 63, 68, 67, 69, 64, 65, 66}));
    EXPECT_TRUE(marked(61));
    EXPECT_TRUE(marked(62));
    EXPECT_FALSE(marked(63));
    EXPECT_FALSE(shows(choose->getTxt_button1()));
    EXPECT_TRUE(shows(choose->getTxt_button2()));
    EXPECT_EQ(tips(), "TalonR422:260R423:12R424:600");
    // Again: no pick, the upgrade order back.
    ASSERT_TRUE(tap(std::string(kOption) + "/button_choose"));
    EXPECT_TRUE(option()->getSelectedIds().empty());
    EXPECT_FALSE(option()->isAutoSelected());
    EXPECT_EQ(listed(), (std::vector<uint64_t>{68, 67, 61, 62, 63, 69, 64, 65, 66}));
    EXPECT_FALSE(marked(61));
    EXPECT_TRUE(shows(choose->getTxt_button1()));
    EXPECT_EQ(tips(), "TalonR422:0R423:10R424:0");
}

TEST_F(EquipOptionTest, TheAutomaticPickWithNothingToTakeChangesNothing) {
    // Only valuable heroes and one that alone passes the player's level.
    fillHeroes({{50, 9990, kLevel}, {64, 1101, 1}, {63, 6401, 9}});
    open(EquipOptionComponent::kModeHeroLevelUp, 50);
    ASSERT_TRUE(tap(std::string(kOption) + "/button_choose"));
    EXPECT_TRUE(option()->getSelectedIds().empty());
    EXPECT_FALSE(option()->isAutoSelected());
    EXPECT_TRUE(shows(option()->getLayout()->getButton_choose()->getTxt_button1()));
}

TEST_F(EquipOptionTest, ACardRemovedWhileTheScreenShowsIsNeitherShownNorPicked) {
    fillHeroes({{50, 9990, 10}, {61, 6401, 1}, {62, 6401, 5}});
    open(EquipOptionComponent::kModeHeroLevelUp, 50);
    ASSERT_NE(cellOf(61), nullptr);
    // A reply takes Pupil 61 away before the screen is refreshed.
    MainCharacter::getInstance()->remove_card(61);
    ASSERT_TRUE(tap(std::string(kOption) + "/button_choose"));
    EXPECT_EQ(option()->getSelectedIds(), (std::vector<uint64_t>{62}));
    EXPECT_EQ(cellOf(61), nullptr);
    EXPECT_TRUE(marked(62));
}

TEST_F(EquipOptionTest, HeroesOfQualityFourAndFiveArePickedOnlyThroughTheConfirmBox) {
    fillHeroes({{50, 9990, 10}, {61, 6401, 1}, {65, 5101, 1}, {66, 5102, 1}});
    open(EquipOptionComponent::kModeHeroLevelUp, 50);
    for (uint64_t id : {65, 66}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(touch(id).empty());
        runSeconds(1);
        const std::vector<uint64_t>& picks = option()->getSelectedIds();
        EXPECT_EQ(std::find(picks.begin(), picks.end(), id), picks.end());
        UIComponentPara* asked = askedBlock();
        ASSERT_NE(asked, nullptr);
        EXPECT_EQ(asked->getIntParam(), 4);
        EXPECT_EQ(asked->getUInt64Param(), id);
        EXPECT_FALSE(marked(id));
        // The box's OK posts the card, which the screen picks.
        ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
        runSeconds(1);
        EXPECT_EQ(option()->getSelectedIds().back(), id);
        EXPECT_TRUE(marked(id));
    }
    // A cancelled question picks nothing.
    EXPECT_TRUE(touch(65).empty());  // unpicked at once
    EXPECT_EQ(option()->getSelectedIds(), (std::vector<uint64_t>{66}));
    touch(65);
    runSeconds(1);
    ASSERT_NE(askedBlock(), nullptr);
    ASSERT_TRUE(tap("ui_choisebox/mc_cancel"));
    runSeconds(1);
    EXPECT_EQ(option()->getSelectedIds(), (std::vector<uint64_t>{66}));
}

TEST_F(EquipOptionTest, AValuableItemIsAskedForInModeTwo) {
    fillItems({{81, 2201, 3}, {82, 6501, 1}, {84, 6502, 1}});
    open(EquipOptionComponent::kModeEquipLevelUp, 81, 1);
    EXPECT_TRUE(touch(84).empty());
    runSeconds(1);
    UIComponentPara* asked = askedBlock();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->getIntParam(), 4);
    EXPECT_EQ(asked->getUInt64Param(), 84u);
    EXPECT_TRUE(option()->getSelectedIds().empty());
    engine::NotificationCenter::getInstance()->postNotification(
        EquipOptionComponent::kConfirmNotice, SelectNotifyData::create(84));
    EXPECT_EQ(option()->getSelectedIds(), (std::vector<uint64_t>{84}));
}

TEST_F(EquipOptionTest, APickThatLiftsTheHeroAboveThePlayerIsRefused) {
    fillHeroes(kLevelUpBag);
    open(EquipOptionComponent::kModeHeroLevelUp, 50);
    EXPECT_TRUE(touch(63).empty());                            // 190: level 12
    EXPECT_EQ(touch(62), (std::vector<std::string>{"R41:"}));  // 340: level 13
    EXPECT_EQ(option()->getSelectedIds(), (std::vector<uint64_t>{63}));
    EXPECT_FALSE(marked(62));
    // A picked card touched again is unpicked.
    EXPECT_TRUE(touch(63).empty());
    EXPECT_TRUE(option()->getSelectedIds().empty());
    EXPECT_FALSE(marked(63));
}

TEST_F(EquipOptionTest, TheHeroLevelUpPreviewFollowsTheScript) {
    const std::vector<ScriptCase> cases = scriptCases("levelup");
    ASSERT_EQ(cases.size(), 3u) << "equip_option_values.py did not run";
    for (const ScriptCase& c : cases) {
        // TARGET_BASE:LEVEL BASE:LEVEL,... EXP LEVEL COST TEXT
        SCOPED_TRACE(c.name);
        const auto target = split(c.fields[0], ':');
        std::vector<Hero> bag = {{50, static_cast<uint32_t>(std::stoul(target[0])),
                                  static_cast<uint32_t>(std::stoul(target[1]))}};
        std::vector<uint64_t> picks;
        for (const std::string& pick : split(c.fields[1], ',')) {
            const auto parts = split(pick, ':');
            bag.push_back({90 + bag.size(), static_cast<uint32_t>(std::stoul(parts[0])),
                           static_cast<uint32_t>(std::stoul(parts[1]))});
            picks.push_back(bag.back().id);
        }
        fillHeroes(bag);
        open(EquipOptionComponent::kModeHeroLevelUp, 50);
        for (uint64_t id : picks) option()->addSelectCardID(id);
        option()->updateTipsCantainer();
        EXPECT_EQ(option()->getHeroLevelupExp(0), std::stoull(c.fields[2]));
        EXPECT_EQ(option()->getLevelBefore(), std::stoi(target[1]));
        EXPECT_EQ(option()->getLevelAfter(), std::stoi(c.fields[3]));
        EXPECT_EQ(option()->getHeroLevelupCost(), std::stoull(c.fields[4]));
        EXPECT_EQ(tips(), joined(c.fields, 5));
        UIManager::sharedDirector()->hide(kOption);
        runSeconds(1);
    }
}

TEST_F(EquipOptionTest, TheResolvePreviewFollowsTheScript) {
    const std::vector<ScriptCase> cases = scriptCases("resolve");
    ASSERT_EQ(cases.size(), 9u) << "equip_option_values.py did not run";
    for (const ScriptCase& c : cases) {
        // BASE:SOUL,... FIRST SECOND THIRD TEXT
        SCOPED_TRACE(c.name);
        std::vector<Hero> bag;
        for (const std::string& pick : split(c.fields[0], ',')) {
            const auto parts = split(pick, ':');
            bag.push_back({100 + bag.size(), static_cast<uint32_t>(std::stoul(parts[0])), 1,
                           static_cast<uint32_t>(std::stoul(parts[1]))});
        }
        fillHeroes(bag);
        open(EquipOptionComponent::kModeResolve, 0);
        // Picked in the script's order (a quality-2 hero is not listed: picked directly).
        for (const Hero& hero : bag) option()->addSelectCardID(hero.id);
        option()->updateTipsCantainer();
        const EquipOptionComponent::ResolveTotals totals = option()->getResolveTotals();
        EXPECT_EQ(totals.first, std::stoll(c.fields[1]));
        EXPECT_EQ(totals.second, std::stoll(c.fields[2]));
        EXPECT_EQ(totals.third, std::stoll(c.fields[3]));
        EXPECT_EQ(tips(), joined(c.fields, 4));
        UIManager::sharedDirector()->hide(kOption);
        runSeconds(1);
    }
}

TEST_F(EquipOptionTest, TheResolveRequestCarriesThePicksUnderAOneByteCount) {
    const auto cases = naktest::pythonTableIn("screens/items", "equip_option_values.py");
    int checked = 0;
    for (const auto& words : cases) {
        if (words[0] != "request") continue;
        SCOPED_TRACE(words[1]);
        std::vector<Hero> bag;
        for (const std::string& id : split(words[2], ','))
            bag.push_back({std::stoull(id), 1101, 2});
        // One more, listed first (level 1), picked last: beyond 255 it is not taken.
        const bool full = bag.size() == EquipOptionComponent::kMaxResolvePicks;
        if (full) bag.push_back({6599999, 1101, 1});
        fillHeroes(bag);
        open(EquipOptionComponent::kModeResolve, 0);
        for (const Hero& hero : bag) option()->touchCard(hero.id);
        runFrames(1);
        if (full) {
            EXPECT_EQ(option()->getSelectedIds().size(), 255u);
            EXPECT_EQ(listed().front(), 6599999u);
            EXPECT_FALSE(marked(6599999));
            EXPECT_TRUE(marked(bag.front().id));
        }
        sender.sent.clear();
        EXPECT_TRUE(tapOk().empty());
        ASSERT_EQ(sender.sent.size(), 1u);
        EXPECT_EQ(hex(sender.sent[0]), words[3]);
        UIManager::sharedDirector()->hide(kOption);
        runSeconds(1);
        ++checked;
    }
    EXPECT_EQ(checked, 2);
}

TEST_F(EquipOptionTest, OkWithNothingPickedSendsNothing) {
    fillHeroes(kLevelUpBag);
    for (int mode : {1, 2, 4, 5}) {
        SCOPED_TRACE(mode);
        open(mode, 50, 1);
        sender.sent.clear();
        EXPECT_EQ(tapOk(), (std::vector<std::string>{"R40:"}));
        EXPECT_TRUE(sender.sent.empty());
        UIManager::sharedDirector()->hide(kOption);
        runSeconds(1);
    }
}

TEST_F(EquipOptionTest, TheHeroLevelUpIsSentAskedOrRefused) {
    MainCharacter* player = MainCharacter::getInstance();
    fillHeroes(kLevelUpBag);
    open(EquipOptionComponent::kModeHeroLevelUp, 50);
    option()->touchCard(61);
    option()->touchCard(62);
    sender.sent.clear();
    EXPECT_TRUE(tapOk().empty());
    ASSERT_EQ(sender.sent.size(), 1u);
    // 10070: the hero at 6, the count at 14, the ids from 16.
    EXPECT_EQ(hex(sender.sent[0]), cardList(10070, 50, {61, 62}));
    EXPECT_EQ(askedBlock(), nullptr);

    // Money below the cost (600): the lack-of-money prompt, kind 2, nothing sent.
    player->getBaseInfo().money = 599;
    journalRow("ui_needalter", "need");
    sender.sent.clear();
    tapOk();
    EXPECT_TRUE(sender.sent.empty());
    ASSERT_TRUE(UIManager::sharedDirector()->isShow("ui_needalter"));
    UIComponentPara* need =
        UIManager::sharedDirector()->getUICompomentPtrByName("ui_needalter")->getComponentParam();
    EXPECT_EQ(need->getIntParam(), 2);
    EXPECT_EQ(need->getUInt32Param(), 600u);
    UIManager::sharedDirector()->hide("ui_needalter");
    player->getBaseInfo().money = 15000;

    // A valuable hero confirmed on top lifts Talon past the player: the box asks in mode 6.
    engine::NotificationCenter::getInstance()->postNotification(
        EquipOptionComponent::kConfirmNotice, SelectNotifyData::create(63));
    sender.sent.clear();
    tapOk();
    EXPECT_TRUE(sender.sent.empty());
    runSeconds(1);
    auto* asked = dynamic_cast<CardSelectComponentPara*>(askedBlock());
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->getIntParam(), 6);
    EXPECT_EQ(asked->targetCardId, 50u);
    EXPECT_EQ(asked->cardIds, (std::vector<uint64_t>{61, 62, 63}));
    ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0][14], 3);
    runSeconds(1);

    // A hero at the player's level with a full level: reminder 41.
    UIManager::sharedDirector()->hide(kOption);
    runSeconds(1);
    fillHeroes({{50, 9990, kLevel}, {61, 6401, 1}});
    player->get_cardData(50)->info.set_exp(120);
    open(EquipOptionComponent::kModeHeroLevelUp, 50);
    option()->addSelectCardID(61);
    sender.sent.clear();
    EXPECT_EQ(tapOk(), (std::vector<std::string>{"R41:"}));
    EXPECT_TRUE(sender.sent.empty());
}

TEST_F(EquipOptionTest, TheEquipmentLevelUpPreviewAndSubmit) {
    fillItems({{81, 2201, 3}, {82, 6501, 1}, {83, 6501, 2}, {84, 6502, 1}});
    open(EquipOptionComponent::kModeEquipLevelUp, 81, 1);
    option()->touchCard(82);
    option()->touchCard(83);
    // 55 + 60 = 115: the Blade of level 3 fills 30, 40 (level 5) and stays there (50 more).
    EXPECT_EQ(option()->getItemLevelupExp(), 115u);
    EXPECT_EQ(tips(), "R420 115 115\\nR421: Lv3 -> Lv5");
    EXPECT_EQ(option()->getLevelBefore(), 3);
    EXPECT_EQ(option()->getLevelAfter(), 5);
    sender.sent.clear();
    tapOk();
    ASSERT_EQ(sender.sent.size(), 1u);
    // 10102: the equipment at 6, the count at 14, the ids from 16.
    EXPECT_EQ(hex(sender.sent[0]), cardList(10102, 81, {82, 83}));

    // Past the player's level: the box asks in mode 7 with the picks.
    option()->touchCard(84);
    runSeconds(1);
    ASSERT_NE(askedBlock(), nullptr);
    ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    runSeconds(1);
    MainCharacter::getInstance()->getBaseInfo().level = 4;
    sender.sent.clear();
    tapOk();
    EXPECT_TRUE(sender.sent.empty());
    runSeconds(1);
    auto* asked = dynamic_cast<CardSelectComponentPara*>(askedBlock());
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->getIntParam(), 7);
    EXPECT_EQ(asked->targetCardId, 81u);
    EXPECT_EQ(asked->cardIds, (std::vector<uint64_t>{82, 83, 84}));
}

TEST_F(EquipOptionTest, CancelReturnsToTheHeroScreenExceptFromTheResolve) {
    fillHeroes(kLevelUpBag);
    journalRow("ui_hero", "hero");
    UIManager* screens = UIManager::sharedDirector();
    open(EquipOptionComponent::kModeResolve, 0);
    ASSERT_TRUE(tap(std::string(kOption) + "/mc_cancle"));
    runSeconds(1);
    EXPECT_FALSE(screens->isShow(kOption));
    EXPECT_FALSE(screens->isShow("ui_hero"));
    open(EquipOptionComponent::kModeHeroLevelUp, 50);
    ASSERT_TRUE(tap(std::string(kOption) + "/mc_cancle"));
    runSeconds(1);
    EXPECT_FALSE(screens->isShow(kOption));
    EXPECT_TRUE(screens->isShow("ui_hero"));
    EXPECT_EQ(screens->getCurrentComponentName(), "ui_hero");
}

TEST_F(EquipOptionTest, TheReplyHooksCloseTheScreenAndGiveTheLevelBefore) {
    fillHeroes(kLevelUpBag);
    journalRow("ui_hero", "hero");
    open(EquipOptionComponent::kModeHeroLevelUp, 50);
    option()->touchCard(61);
    MainCharacter::getInstance()->equipScreenValue = 7;
    EXPECT_EQ(ReplyScreenHooks::get().equipOptionOldLevel(), 10);
    ScreenHooks::get().onSubmitAction();
    runSeconds(1);
    UIManager* screens = UIManager::sharedDirector();
    EXPECT_FALSE(screens->isShow(kOption));
    EXPECT_TRUE(screens->isShow("ui_hero"));
    EXPECT_EQ(MainCharacter::getInstance()->equipScreenValue, 0u);
}

TEST_F(EquipOptionTest, TheShopBarOffersTheLessonAboveLevelThirteen) {
    struct Case {
        const char* what;
        uint32_t level;
        std::vector<Hero> bag;
        bool shown;
    } cases[] = {
        {"level 14, three cards", 14, {{50, 9990, 10}, {61, 6401, 1}, {62, 6401, 2}}, true},
        {"level 13", 13, {{50, 9990, 10}, {61, 6401, 1}}, false},
        {"level 14, no card", 14, {{50, 9990, 10}}, true},
        {"level 14, a Lesson first", 14, {{50, 9990, 10}, {67, 9998, 1}, {61, 6401, 1}}, false},
        {"level 14, nine cards",
         14,
         {{50, 9990, 10},
          {61, 6401, 1},
          {62, 6401, 2},
          {63, 6401, 3},
          {64, 6401, 4},
          {65, 6401, 5},
          {66, 6401, 6},
          {67, 6401, 7},
          {68, 6401, 8},
          {69, 6401, 9}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainCharacter::getInstance()->getBaseInfo().level = c.level;
        fillHeroes(c.bag);
        open(EquipOptionComponent::kModeHeroLevelUp, 50);
        UI_equip_option_mc_shopbar* bar = option()->getLayout()->getMc_shopbar();
        EXPECT_EQ(shows(bar), c.shown);
        UIManager::sharedDirector()->hide(kOption);
        runSeconds(1);
    }
}

TEST_F(EquipOptionTest, TheShopButtonOpensTheShopInItsFirstMode) {
    journalRow("ui_shopbuy", "shop");
    MainCharacter::getInstance()->getBaseInfo().level = 14;
    fillHeroes({{50, 9990, 10}});
    open(EquipOptionComponent::kModeHeroLevelUp, 50);
    ASSERT_TRUE(tap(std::string(kOption) + "/mc_shopbar/mc_shop/btn_shop"));
    runSeconds(1);
    UIManager* screens = UIManager::sharedDirector();
    EXPECT_FALSE(screens->isShow(kOption));
    ASSERT_TRUE(screens->isShow("ui_shopbuy"));
    EXPECT_EQ(screens->getCurrentComponentName(), "ui_shopbuy");
    EXPECT_EQ(screens->getUICompomentPtrByName("ui_shopbuy")->getComponentParam()->getIntParam(),
              1);
}

TEST_F(EquipOptionTest, TheScreenLeavesNoObserverBehind) {
    fillHeroes(kLevelUpBag);
    open(EquipOptionComponent::kModeHeroLevelUp, 50);
    UIManager::sharedDirector()->remove(kOption);
    runFrames(10);
    // A later confirmation reaches no freed screen.
    engine::NotificationCenter::getInstance()->postNotification(
        EquipOptionComponent::kConfirmNotice, SelectNotifyData::create(61));
    EXPECT_EQ(option(), nullptr);
}

TEST_F(EquipOptionTest, TheScreenAtBothHeights) {
    fillHeroes(kLevelUpBag);
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        UIManager::sharedDirector()->remove(kOption);
        runFrames(10);
        useHeight(height);
        open(EquipOptionComponent::kModeHeroLevelUp, 50);
        ASSERT_TRUE(tap(std::string(kOption) + "/button_choose"));
        EXPECT_EQ(tips(), "TalonR422:260R423:12R424:600");
        screenshot("equip_option_640x" + std::to_string(height) + ".png");
    }
}

}  // namespace
}  // namespace equipoptiontest
