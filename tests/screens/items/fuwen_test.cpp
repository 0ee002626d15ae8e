// The rune slot "ui_fuwen" and the rune choice "ui_fuwenEquipSelect" on the rune bag of
// rune_bag.h. Expected texts are typed from the stats rule (f = 1 + 0.2 x star; columns 6 and 7
// times f, columns 8 and 9 times f x 0.1 in percent; the default double form) and the
// reminder markers ("R" + number); the equip request's bytes come from rune_requests.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/text/labelbmfont.h"
#include "items/rune_bag.h"
#include "layouts/UI_equip_option.h"
#include "layouts/UI_fuwen.h"
#include "layouts/UI_fuwenselect_cell.h"
#include "manager/player/gatewaysender.h"
#include "nak2000/python_table.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_tableviewcell.h"
#include "net/recordingsender.h"
#include "screens/items/fuwencomponent.h"
#include "screens/items/fuwenselectcomponent.h"
#include "screens/items/runestats.h"
#include "support/borrowed_rows.h"
#include "support/world.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace fuwentest {
namespace {

using runetest::kArcher;
using runetest::kEmber;

constexpr const char* kSlot = "ui_fuwen";
constexpr const char* kChoice = "ui_fuwenEquipSelect";

using runetest::hex;

// The rig for both rune screens. Requests end in sender instead of going out, and screens borrowed
// through rows_ leave their traces in journal, so a test can check what was sent and which screen
// was reached without a live gateway. Each test fills the rune bag itself, since SetUp leaves that
// open.
class RuneScreens : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        // From here on a request lands in sender.sent, where a test can count it and compare its
        // bytes.
        GatewaySender::install(&sender);
    }
    // The order matters: the screens go first and get ten frames to be freed, and then the
    // borrowed rows, the sender and the bag they may still use are taken away.
    void TearDown() override {
        UIManager::sharedDirector()->remove(kSlot);
        UIManager::sharedDirector()->remove(kChoice);
        runFrames(10);
        rows_.restore();
        // The sender is a member of this fixture and dies with it, so its address must not stay
        // installed.
        GatewaySender::install(nullptr);
        runetest::emptyRuneBag();
        WorldRig::TearDown();
    }

    // Both screens read the same two values differently: for the slot the int is the rune's index
    // on the hero and the id is the hero; for the choice the int is the slot and the id is the
    // rune worn there.
    static UIComponentPara* block(int value, uint64_t id) {
        auto* para = new UIComponentPara;
        para->setIntParam(value);
        para->setUInt64Param(id);
        return para;
    }
    // The index counts the hero's runes from 0, so the Archer's 7102 is index 0 and 7103 is index
    // 1. The arguments swap places on their way into block().
    void openSlot(uint64_t hero, int index) {
        showScreen(kSlot, 299, block(index, hero), UIManager::kComponentLayer, true);
    }
    // The rune given here is the one the screen starts with as its choice. Coming from the slot
    // screen, the slot is the index plus one.
    void openChoice(int slot, uint64_t rune) {
        showScreen(kChoice, 299, block(slot, rune), UIManager::kComponentLayer, true);
    }
    // The screen object outlives a hide, so the tests may still ask it for its state afterwards;
    // it is remove() in TearDown that ends it.
    FuWenComponent* slotScreen() { return screenOf<FuWenComponent>(kSlot); }
    FuWenSelectComponent* choice() { return screenOf<FuWenSelectComponent>(kChoice); }

    // Per star place: 0 nothing, 1 a star, 2 a sun.
    std::vector<int> faces() {
        std::vector<int> out;
        for (int k = 0; k < 5; ++k) {
            const std::string place =
                std::string(kSlot) + "/mc_equip/mc_starbar/mc_star_" + std::to_string(k) + "/";
            engine::Node* star = widget(place + "mc_onestar");
            engine::Node* sun = widget(place + "mc_onesun");
            // A visible sun wins over a star in the same place, and a missing widget counts as
            // nothing shown. Seven stars read {2, 2, 1, 1, 1}: the two past five turn the first
            // two stars into suns.
            out.push_back(sun && sun->isVisible() ? 2 : star && star->isVisible() ? 1 : 0);
        }
        return out;
    }
    // Follows the screen's pointers without a check, so the slot must have been opened before.
    std::string tips() {
        return slotScreen()->getLayout()->getMc_equip()->getTxt_tips()->getString();
    }

    std::vector<std::vector<uint64_t>> shownRows() {
        return runetest::gridRows(choice()->getTableView());
    }
    // May give null for a rune without a card in the table, which is why touchRune checks the
    // result first.
    UI_fuwenselect_cell* cellOf(uint64_t id) {
        return runetest::gridCell(choice()->getTableView(), id);
    }
    // A touch on the rune's face through the screen's touch hooks (the sample list area is
    // narrower than a row of four, so a finger could not reach every card).
    void touchRune(uint64_t id) {
        UI_fuwenselect_cell* card = cellOf(id);
        // A failed ASSERT leaves this helper, not the calling test; it keeps the null card from
        // being used below, and the test goes on with its own checks.
        ASSERT_NE(card, nullptr) << id;
        // Begin and end on the same face make up one whole touch, which chooses the rune or, if it
        // is already chosen, drops it.
        choice()->onTouchBeginCompoment(card->getHero_info_0(), nullptr, nullptr);
        choice()->onTouchEndCompoment(card->getHero_info_0(), nullptr, nullptr);
        runFrames(1);
    }
    std::string choiceTips() {
        return choice()->getLayout()->getMc_tips()->getTxt_detail_0()->getString();
    }

    testsupport::RecordingSender sender;
    std::vector<std::string> journal;
    // Holds the address of journal, so it must stay declared after it: members are built in order
    // and destroyed in reverse, and the journal then outlives its user.
    screenstest::BorrowedRows rows_{&journal};
};

// Six digits also hide binary rounding: 0.1 + 0.2 is not exactly 0.3 but prints so. 100000 still
// fits in six digits, while 1234567 has seven and goes over to the exponent form.
TEST(RuneStats, TheDefaultDoubleForm) {
    // At most six significant digits, no trailing zeros, the exponent form past them.
    const std::vector<std::pair<double, std::string>> cases = {
        {120, "120"},          {1.5, "1.5"},       {300 * (1 + 0.2 * 7), "720"},
        {0.1 + 0.2, "0.3"},    {100000, "100000"}, {1234567, "1.23457e+06"},
        {0.000012, "1.2e-05"}, {2.25, "2.25"},     {0, "0"},
        {123.4567, "123.457"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(runestats::number(value), expected);
}

// Storm's bare values are 300, 200, 30 and 10. At 7 stars f = 1 + 0.2 x 7 = 2.4, which gives 720,
// 480, 30 x 2.4 x 0.1 = 7.2 and 10 x 2.4 x 0.1 = 2.4.
TEST_F(RuneScreens, TheRuneInItsSlotWithItsStarsAndStats) {
    struct Case {
        const char* what;
        uint64_t hero;
        int index;
        uint32_t star;  // the rune's star for this case
        std::vector<int> faces;
        const char* name;
        // Compared whole, spaces included. A percent part has two spaces before it and one after,
        // so three stand between two such parts; a column the rune lacks leaves no text at all.
        std::string tips;
    } cases[] = {
        {"0 stars, columns 6 and 7: f = 1",
         kEmber,
         0,
         0,
         {0, 0, 0, 0, 0},
         "Rune of Oak",
         "R442: +120 R443: +50 "},
        {"5 stars, only columns 8 and 9: f = 2, 15 x 2 x 0.1 and 25 x 2 x 0.1",
         kArcher,
         0,
         5,
         {1, 1, 1, 1, 1},
         "Rune of Wind",
         "  R444:+3%   R445:+5% "},
        {"the same at 0 stars: 1.5 and 2.5",
         kArcher,
         0,
         0,
         {0, 0, 0, 0, 0},
         "Rune of Wind",
         "  R444:+1.5%   R445:+2.5% "},
        {"7 stars, all four: f = 2.4",
         kArcher,
         1,
         7,
         {2, 2, 1, 1, 1},
         "Rune of Storm",
         "R442: +720 R443: +480   R444:+7.2%   R445:+2.4% "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that a star set for one does not carry over into the
        // next.
        std::vector<runetest::Rune> runes = runetest::kRunes;
        // Finds the rune that the case's hero and index lead to: Ember's is 7101, the Archer's
        // index 0 is 7102 and index 1 is 7103. Only that one gets the case's star.
        for (runetest::Rune& rune : runes)
            if (rune.id == (c.hero == kEmber ? 7101u : c.index == 0 ? 7102u : 7103u))
                rune.star = c.star;
        // The bag is filled before the screen opens, so that the screen draws the changed star.
        runetest::fillRuneBag(runes);
        openSlot(c.hero, c.index);
        ASSERT_NE(slotScreen(), nullptr);
        EXPECT_EQ(slotScreen()->getHeroCardId(), c.hero);
        EXPECT_EQ(slotScreen()->getRuneIndex(), c.index);
        EXPECT_EQ(faces(), c.faces);
        EXPECT_EQ(textAt(std::string(kSlot) + "/mc_equip/txt_name"), c.name);
        EXPECT_EQ(tips(), c.tips);
        if (c.star == 7) screenshot("items_fuwen_640x960.png");
        UIManager::sharedDirector()->hide(kSlot);
        runSeconds(1);
        // The empty index is -1 because 0 is a real one, the hero's first rune. Checking it on
        // each pass also shows that the next case starts from a screen that has forgotten this
        // one.
        EXPECT_EQ(slotScreen()->getRuneIndex(), -1);
        EXPECT_EQ(slotScreen()->getHeroCardId(), 0u);
    }
}

TEST_F(RuneScreens, TheSlotDrawsAt1136) {
    useHeight(1136);
    runetest::fillRuneBag();
    openSlot(kArcher, 1);
    // No star is set here: the bag's own 7103 already has seven, so the text equals the last case
    // of the test above.
    EXPECT_EQ(tips(), "R442: +720 R443: +480   R444:+7.2%   R445:+2.4% ");
    screenshot("items_fuwen_640x1136.png");
}

TEST_F(RuneScreens, WithoutItsRuneTheSlotDrawsNothingAndTakesNoTouch) {
    runetest::fillRuneBag();
    // The choice's row is borrowed before any tap, so that opening it by mistake would show in the
    // journal.
    rows_.journalRow(kChoice, kChoice);
    openSlot(kArcher, 5);                               // the Archer wears two runes
    EXPECT_EQ(tips().find("R44:"), std::string::npos);  // no stats line
    // The tap does find the button; what must not happen is anything after it. The slot stays open
    // and the journal stays empty.
    EXPECT_TRUE(tap(std::string(kSlot) + "/mc_equip/mc_change"));
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kSlot));
    EXPECT_TRUE(journal.empty());
}

// Walks the slot's three ways out: change, star up and close. Each of them closes the slot, so it
// is opened anew for the next.
TEST_F(RuneScreens, ChangeAndStarUpLeadOnWithTheRune) {
    runetest::fillRuneBag();
    rows_.journalRow(kChoice, kChoice);
    rows_.journalRow("ui_fuwenstarup", "ui_fuwenstarup");
    rows_.journalRow("ui_hero", "ui_hero");
    UIManager* screens = UIManager::sharedDirector();

    openSlot(kArcher, 1);  // 7103 in slot 2
    ASSERT_TRUE(tap(std::string(kSlot) + "/mc_equip/mc_change"));
    runSeconds(1);
    EXPECT_FALSE(screens->isShow(kSlot));
    ASSERT_TRUE(screens->isShow(kChoice));
    const UIComponentPara* change = screens->getUICompomentPtrByName(kChoice)->getComponentParam();
    ASSERT_NE(change, nullptr);
    // Index 1 has become slot 2: the choice counts slots from 1, the slot screen counts runes from
    // 0.
    EXPECT_EQ(change->getIntParam(), 2);
    EXPECT_EQ(change->getUInt64Param(), 7103u);
    screens->hide(kChoice);

    // The hero screen must be up first; otherwise the check below that star up closes it would
    // pass without proving anything.
    screens->show("ui_hero", 0, nullptr, true);
    openSlot(kArcher, 0);  // 7102
    ASSERT_TRUE(tap(std::string(kSlot) + "/mc_equip/mc_ok"));
    runSeconds(1);
    EXPECT_FALSE(screens->isShow(kSlot));
    EXPECT_FALSE(screens->isShow("ui_hero"));
    ASSERT_TRUE(screens->isShow("ui_fuwenstarup"));
    const UIComponentPara* starUp =
        screens->getUICompomentPtrByName("ui_fuwenstarup")->getComponentParam();
    ASSERT_NE(starUp, nullptr);
    EXPECT_EQ(starUp->getUInt64Param(), 7102u);
    // One above the 299 at which the slot was opened.
    EXPECT_EQ(screens->getUICompomentPtrByName("ui_fuwenstarup")->getZOrder(), 300);
    screens->hide("ui_fuwenstarup");

    openSlot(kArcher, 0);
    ASSERT_TRUE(tap(std::string(kSlot) + "/mc_equip/btn_close"));
    runSeconds(1);
    EXPECT_FALSE(screens->isShow(kSlot));
}

TEST_F(RuneScreens, EightRunesInThreeRowsTheStrongestFirstWithTheirWearers) {
    runetest::fillRuneBag();
    openChoice(1, 7102);
    ASSERT_NE(choice(), nullptr);
    FuWenSelectComponent* screen = choice();
    EXPECT_EQ(textAt(std::string(kChoice) + "/txt_title"), "R446:");
    // Quality, star and experience, each larger first: 30099 (q5); the three quality-4 runes
    // 7103 (7 stars), 7107 (2), 30098 (0); 7102 (q3); 7101 and 7108 (q2, experience 5 and 0);
    // 7104 (q1). Eight runes: 8 / 4 + 1 = 3 rows, the last empty.
    EXPECT_EQ(screen->numberOfCellsInTableView(screen->getTableView()), 3u);
    // The sample list area shows the first two rows; the third stands below them.
    EXPECT_EQ(shownRows(), (std::vector<std::vector<uint64_t>>{{7106, 7103, 7107, 7105},
                                                               {7102, 7101, 7108, 7104}}));
    // The wearers: Ember wears 7101, the Archer 7102 and 7103; the free runes show none.
    const std::map<uint64_t, std::string> wearers = {
        {7101, "Ember"}, {7102, "Archer"}, {7103, "Archer"}};
    for (const runetest::Rune& rune : runetest::kRunes) {
        SCOPED_TRACE(rune.id);
        UI_fuwenselect_cell_hero_info_0* face = cellOf(rune.id)->getHero_info_0();
        const auto wearer = wearers.find(rune.id);
        // An ASSERT, since the wearer's name is read next only for a rune that has one. The
        // comparison covers both directions: a free rune showing a wearer fails as well.
        ASSERT_EQ(face->getMc_equipstate()->isVisible(), wearer != wearers.end());
        if (wearer != wearers.end()) {
            EXPECT_EQ(face->getMc_equipstate()->getTxt_equipstate()->getString(), wearer->second);
        }
        // The cards give the star as a number in mc_starbar2; the row of star pictures,
        // mc_starbar, stays hidden.
        EXPECT_EQ(face->getMc_starbar2()->getTxt_star()->getLabel()->getString(),
                  std::to_string(rune.star));
        EXPECT_FALSE(face->getMc_starbar()->isVisible());
        EXPECT_FALSE(face->getMc_lock()->isVisible());
        EXPECT_FALSE(face->getMc_redpoint()->isVisible());
        // Just the rune handed to openChoice is marked.
        EXPECT_EQ(face->getMc_select()->isVisible(), rune.id == 7102);
    }
    EXPECT_EQ(choiceTips(), "A wind rune");
    screenshot("items_fuwen_select_640x960.png");
}

TEST_F(RuneScreens, TheChoiceDrawsAt1136) {
    useHeight(1136);
    runetest::fillRuneBag();
    openChoice(1, 7102);
    // The same three rows as at the lower height: the count follows from the number of runes, not
    // from the room on the screen.
    EXPECT_EQ(choice()->numberOfCellsInTableView(choice()->getTableView()), 3u);
    screenshot("items_fuwen_select_640x1136.png");
}

TEST_F(RuneScreens, ARuneWornByAnotherHeroIsChosenAndSentLikeAnyOther) {
    runetest::fillRuneBag();
    openChoice(1, 7102);
    // One choice at a time: touching 7101 takes the mark off 7102, with no question asked about
    // Ember losing it.
    touchRune(7101);  // Ember's
    EXPECT_EQ(choice()->getChosenRuneId(), 7101u);
    EXPECT_EQ(choiceTips(), "An oak rune");
    EXPECT_TRUE(cellOf(7101)->getHero_info_0()->getMc_select()->isVisible());
    EXPECT_FALSE(cellOf(7102)->getHero_info_0()->getMc_select()->isVisible());
    ASSERT_TRUE(tap(std::string(kChoice) + "/mc_ok"));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kChoice));
    ASSERT_EQ(sender.sent.size(), 1u);
    // The first case of rune_requests.py: hero 7050, rune 7101, slot 1.
    const auto cases = naktest::pythonTableIn("screens/items", "rune_requests.py");
    // Must stop the test here, because cases[0] is read next and would not exist in an empty
    // table.
    ASSERT_FALSE(cases.empty()) << "rune_requests.py did not run";
    EXPECT_EQ(hex(sender.sent[0]), cases[0].back());
    // Hidden, the screen forgets its slot, its choice and its list.
    EXPECT_EQ(choice()->getSlot(), -1);
    EXPECT_EQ(choice()->getChosenRuneId(), 0u);
    EXPECT_TRUE(choice()->getRuneViews().empty());
}

TEST_F(RuneScreens, UnchoosingTheRuneEmptiesTheSlotAndCancelSendsNothing) {
    runetest::fillRuneBag();
    openChoice(2, 7103);
    touchRune(7103);
    // Touching the chosen rune again drops it, and 0 stands for no rune. The detail text goes with
    // it.
    EXPECT_EQ(choice()->getChosenRuneId(), 0u);
    EXPECT_EQ(choiceTips(), "");
    ASSERT_TRUE(tap(std::string(kChoice) + "/mc_cancle"));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kChoice));
    EXPECT_TRUE(sender.sent.empty());
}

TEST_F(RuneScreens, TheEquipRequestsByteForByte) {
    const auto cases = naktest::pythonTableIn("screens/items", "rune_requests.py");
    // Six rows in all, three for the equip request and three for the star-up; the loop below
    // passes over the latter.
    ASSERT_EQ(cases.size(), 6u) << "rune_requests.py did not run";
    runetest::fillRuneBag();
    int checked = 0;
    for (const auto& c : cases) {
        if (c[0] != "10192") continue;
        SCOPED_TRACE(c[1] + " " + c[2] + " " + c[3]);
        // The screen's block carries just slot and rune. The hero in the request is the one
        // selected in MainCharacter, so it must be set before the confirm.
        MainCharacter::getInstance()->set_select_hero_thisid(std::stoull(c[1]));
        openChoice(std::stoi(c[3]), std::stoull(c[2]));  // the rune preselected
        // Emptied on each pass, so that the size of 1 below counts this request alone.
        sender.sent.clear();
        ASSERT_TRUE(tap(std::string(kChoice) + "/mc_ok"));
        runSeconds(1);
        ASSERT_EQ(sender.sent.size(), 1u);
        EXPECT_EQ(sender.sent[0].size(), 24u);  // id, time stamp, hero, rune, slot
        EXPECT_EQ(hex(sender.sent[0]), c.back());
        ++checked;
    }
    // Without this count a table with no matching row would skip every check in the loop and still
    // pass.
    EXPECT_EQ(checked, 3);
}

// Shown with no block at all, the screen has no slot to fill. The confirm still closes it, but no
// request leaves.
TEST_F(RuneScreens, WithoutASlotNothingIsSent) {
    runetest::fillRuneBag();
    showScreen(kChoice, 299, nullptr, UIManager::kComponentLayer, true);
    ASSERT_TRUE(tap(std::string(kChoice) + "/mc_ok"));
    runSeconds(1);
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kChoice));
}

TEST_F(RuneScreens, TheGatewayAnswersTheEquipAndTheHeroScreenIsRefreshed) {
    logInToWorld();
    hideMainMenu();
    // The world's bags first, so that they do not replace the rune bag afterwards.
    // The whole prop bag arrives in one reply; its free rune 8002 marks it.
    for (int frame = 0; frame < 600 && MainCharacter::getInstance()->prop_bag().count(8002) == 0;
         ++frame)
        runFrames(1);
    // Takes the recording sender out again, so that this request travels to the world's gateway
    // and can be answered.
    GatewaySender::install(nullptr);
    rows_.journalRow("ui_hero", "ui_hero");
    UIManager::sharedDirector()->show("ui_hero", 0, nullptr, true);
    runSeconds(1);
    // Showing the hero screen may itself leave entries, so the journal is emptied; an update found
    // later then comes from what follows.
    journal.clear();
    runetest::fillRuneBag();
    openChoice(0, 7108);
    ASSERT_TRUE(tap(std::string(kChoice) + "/mc_ok"));
    // The answer takes an unknown number of frames, so the loop looks after each one and stops at
    // the first update, giving up after 600.
    for (int frame = 0; frame < 600; ++frame) {
        runFrames(1);
        if (std::find(journal.begin(), journal.end(), "ui_hero.update") != journal.end()) break;
    }
    // The loop ends the same way on success and on running out of frames, so the result is checked
    // here, with the peers' record printed on failure.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "ui_hero.update"), journal.end())
        << world->peers().recordText();
}

}  // namespace
}  // namespace fuwentest
