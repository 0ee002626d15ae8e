// The guild barracks "ui_army_barracks", its candidate list "ui_army_barracks_available_hero"
// and the player's heroes "ui_army_barracks_choose_hero": a short line-up reply showing the
// missing slots empty with their add buttons, the officer rule ("请先将英雄放入候选阵容中!",
// "军团官员才可以操作阵容"), the removal of a slot, the first free slot, the swap of slots 3 and
// 5, the removal question for a hero standing in the target slot, the counters of the
// candidate list (the member limit of the guild's `gang` row, the configured maximum of
// `armyBarrackAvailabelPostion`) and two different names, the choose list without base ids
// 9990 to 9999, the protection's cost texts of `forcechangehero`, the candidate limit. The
// requests are read as protoc --decode_raw prints them (corps.proto: ReqCorpHero corpid 1;
// ReqSetFightList fightlist 1, repeated; ReqSetDefenceHero heroid 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/text/labelbmfont.h"
#include "guild_rig.h"
#include "layouts/UI_army_barracks.h"
#include "layouts/UI_army_myhero.h"
#include "layouts/UI_herolist.h"
#include "layouts/UI_select.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "net/cmdhandler.h"
#include "net/gametime.h"
#include "screens/guild/armybarrackavailablehero.h"
#include "screens/guild/armybarrackchoosehero.h"
#include "screens/guild/armybarrackscomponent.h"
#include "screens/hero/selectcell.h"
#include "support/card_grid_cells.h"
#include "support/cardbags.h"

namespace armybarrackstest {
namespace {

constexpr const char* kBarracks = "ui_army_barracks";
constexpr const char* kCandidates = "ui_army_barracks_available_hero";
constexpr const char* kChooser = "ui_army_barracks_choose_hero";
// Shared by every question in these tests. It has to be gone before a test can claim that no
// question was asked.
constexpr const char* kBox = "ui_choisebox";

// The Falcons (level 3: a member limit of 30) with the player 7001 a deputy, or not.
constexpr const char* kOfficerGuild = "id: 19001 level: 3 master_charid: 19101 deputy_master: 7001";
constexpr const char* kMemberGuild = "id: 19001 level: 3 master_charid: 19101 deputy_master: 19102";

// Four candidates; the player's 5012 (Archer) and 5013 (Warden) among them. Slots 1, 2 and 5
// hold heroes; the reply lists only five slots.
constexpr const char* kHeroes =
    "fightlist: 22001 fightlist: 22002 fightlist: 0 fightlist: 0 fightlist: 5012 "
    "herolist { dwbaseid: 1101 qwthisid: 22001 level: 30 owner: \"Ardent\" star: 4 } "
    "herolist { dwbaseid: 4011 qwthisid: 22002 level: 25 owner: \"Brisk\" star: 3 soul: 2 } "
    "herolist { dwbaseid: 1101 qwthisid: 5012 level: 7 owner: \"Kestrel\" star: 4 } "
    "herolist { dwbaseid: 4001 qwthisid: 5013 level: 7 owner: \"Kestrel\" star: 2 }";

// The guild, its candidates and its line-up live in ArmyManager, the player's own heroes in
// MainCharacter. Tests change these, show one of the three screens and tap it; question() and
// confirm() then step through the confirm box before the request is checked.
class ArmyBarracksTest : public guildtest::GuildRig {
protected:
    void SetUp() override {
        GuildRig::SetUp();
        // The id that kOfficerGuild names as deputy. Without it the player would be an ordinary
        // member in both guilds and every officer's path would be refused.
        MainCharacter::getInstance()->getPlayerBaseInfo().charid = 7001;
        setGuild(kOfficerGuild);
        setHeroes(kHeroes);
        // Each entry is an id, a base id and a level. 9990 and 9999 are the two ends of the range
        // the choose list leaves out, and 10000 is the first base id after it. The namespace is
        // spelled out because the fixture's own setHeroes() hides this function.
        screenstest::setHeroes({{5012, 1101, 7},
                                {5013, 4001, 7},
                                {5014, 9990, 3},
                                {5015, 9999, 2},
                                {5016, 10000, 1},
                                {5017, 4011, 9},
                                {5018, 4015, 5}});
        // Puts 5018 into the player's own line-up, which is a different thing from the guild's and
        // keeps the hero out of the choose list.
        MainCharacter::getInstance()->set_battlecards({5018});
    }
    // The bag and the battle cards belong to a singleton and would carry over into later tests, so
    // they are emptied before the base class is torn down.
    void TearDown() override {
        for (const char* name : {kBox, kChooser, kCandidates, kBarracks, "ui_tips"})
            UIManager::sharedDirector()->remove(name);
        MainCharacter::getInstance()->bagcards().clear();
        MainCharacter::getInstance()->set_battlecards({});
        GuildRig::TearDown();
    }
    void setGuild(const char* text) {
        ArmyManager::getInstance()->setArmyInfo(fromText<corps::CorpsInfo>(text));
    }
    // Replaces the whole reply and does not merge, so a text without a fightlist leaves the
    // line-up empty. A screen that is already open needs an update() to show it.
    void setHeroes(const std::string& text) {
        ArmyManager::getInstance()->set_myArmyHeros(fromText<corps::RetCorpHero>(text));
    }
    ArmyBarracksComponent* barracks() { return screenOf<ArmyBarracksComponent>(kBarracks); }
    ArmyBarrackAvailableHero* candidates() {
        return screenOf<ArmyBarrackAvailableHero>(kCandidates);
    }
    ArmyBarrackChooseHeroComponent* chooser() {
        return screenOf<ArmyBarrackChooseHeroComponent>(kChooser);
    }
    void showBarracks() {
        showScreen(kBarracks, 0, nullptr, UIManager::kComponentLayer, true);
        ASSERT_NE(barracks(), nullptr);
    }
    // Slots are counted from 1, so 0 is free to mean that no block is passed, and the screen then
    // reports a target slot of -1. Any other number travels in the block's 32-bit value, as it
    // does when an add button opens the list.
    void showCandidates(uint32_t slot) {
        UIComponentPara* block = nullptr;
        if (slot != 0) {
            block = new UIComponentPara;
            block->setUInt32Param(slot);
        }
        showScreen(kCandidates, 0, block, UIManager::kComponentLayer, true);
        ASSERT_NE(candidates(), nullptr);
    }
    // The two extra frames let the table lay out its rows, which chooserCell() searches.
    void showChooser() {
        showScreen(kChooser, 0, nullptr, UIManager::kComponentLayer, true);
        ASSERT_NE(chooser(), nullptr);
        runFrames(2);
    }
    // The question the confirm box asks (mode 44), or "-" when none shows.
    std::string question() {
        // The box gets a second to appear before its absence counts. Checking at once could report
        // "-" for a question that is still on its way.
        runSeconds(1);
        UIManager* screens = UIManager::sharedDirector();
        if (!screens->isShow(kBox)) return "-";
        UIComponentPara* block = screens->getUICompomentPtrByName(kBox)->getComponentParam();
        if (!block) return "no block";
        EXPECT_EQ(block->getIntParam(), 44);
        return block->getStringParam();
    }
    // Taps the box's OK and waits, so a request sent by the answer is there when the test calls
    // takeRequests(). It needs an open box and fails without one.
    void confirm() {
        ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
        runSeconds(1);
    }
    // Removes the box without answering it and does no harm when none is open, as after a case
    // that asked no question.
    void dismissBox() {
        UIManager::sharedDirector()->remove(kBox);
        runFrames(2);
    }
    // The slot's hero container and add button as "H" (hero shown) or "+" (add shown).
    std::string slots() {
        UI_army_barracks_mc_item_3* items = barracks()->getLayout()->getMc_item_3();
        std::string out;
        for (int i = 1; i <= 6; ++i) {
            engine::Node* hero = items->getUIChildByName("mc_hero" + std::to_string(i));
            engine::Node* add = items->getUIChildByName("btn_add" + std::to_string(i));
            const bool h = hero && hero->isVisible();
            const bool a = add && add->isVisible();
            // Exactly one of the two widgets has to be visible. Both or neither gives '?', so a
            // string such as "HH++H+" also proves that no slot shows a hero and an add button
            // together.
            out += h && !a ? 'H' : (!h && a ? '+' : '?');
        }
        return out;
    }
    // The candidate row scrolled to the top of the list, then the row the table shows there.
    engine::TableViewCell* candidateCell(unsigned int idx) {
        nak2000::NAK_TableView* table = candidates()->getTableView();
        const float content = ArmyBarrackAvailableHero::kRowHeight *
                              float(candidates()->numberOfCellsInTableView(table));
        const float above = ArmyBarrackAvailableHero::kRowHeight * float(idx);
        // The same scrolling as for any table counted from its bottom end: with four rows of 123
        // in a view 400 high, row 0 gives 400 - 492 = -92 and row 1 gives 31, capped at 0. A row
        // near the end is then visible without being at the top.
        table->setContentOffset(
            engine::Point(0, std::min(0.0f, table->getViewSize().height - content + above)), false);
        runFrames(1);
        return table->cellAtIndex(idx);
    }
    // The layout inside the cell, found by its tag. Null covers both a row without a cell and a
    // cell with another kind of content.
    UI_herolist* candidateRow(unsigned int idx) {
        engine::TableViewCell* cell = candidateCell(idx);
        return cell ? dynamic_cast<UI_herolist*>(cell->getChildByTag(TableListComponent::kRowTag))
                    : nullptr;
    }
    // A touch on the candidate row, as the table view passes it on.
    void touchCandidate(unsigned int idx) {
        engine::TableViewCell* cell = candidateCell(idx);
        ASSERT_NE(cell, nullptr);
        // Calls the table's callback directly with no touch objects, so it tests the rules behind
        // the touch and not the table's own hit test.
        candidates()->tableCellTouched(candidates()->getTableView(), cell, nullptr, nullptr);
    }
    // Looks for the entry a journal row leaves when it is shown. It reports that the screen was
    // shown at some point since the journal was last cleared, not that it is still open.
    bool shown(const std::string& tag) const {
        return std::find(journal.begin(), journal.end(), tag + ".onShow") != journal.end();
    }
    SelectCell* chooserCell(uint64_t id) {
        // Searches only the rows the table has built, so a card scrolled out of view is not found.
        // Invisible cells are skipped because a grid row has all its columns even where there is
        // no card to fill them.
        for (const auto& [index, row] : screenstest::gridRowCells(chooser()->getTableView()))
            for (unsigned int k = 0; k < CardGridComponent::kColumns; ++k)
                if (SelectCell* cell = screenstest::gridSlot(row, k))
                    if (cell->isVisible() && cell->getUIUInt64Data() == id) return cell;
        return nullptr;
    }
    void tapChooserCard(uint64_t id) {
        SelectCell* cell = chooserCell(id);
        ASSERT_NE(cell, nullptr) << id;
        // The touch goes to the card picture inside the cell and not to the cell itself, so the
        // screen has to find its way from there to the hero's id. Beginning and end come without
        // scrolling in between and count as a tap.
        chooser()->onTouchBeginCompoment(cell->getHero_info_0(), nullptr, nullptr);
        chooser()->onTouchEndCompoment(cell->getHero_info_0(), nullptr, nullptr);
    }
};

// The "-" for a missing label differs from the empty string of a label that exists but shows
// nothing. The owner check of a hero without a record depends on that difference.
std::string text(nak2000::NAK_Label* label) {
    return label ? label->getString() : "-";
}
std::string text(nak2000::NAK_ImageLabel* label) {
    return label && label->getLabel() ? label->getLabel()->getString() : "-";
}

// The reply may list fewer than six slots. The slots past its end have to be treated like those
// listed with 0, not read from the short list.
TEST_F(ArmyBarracksTest, AShortLineUpShowsTheMissingSlotsEmptyAndTheOwners) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        // Removed before the height changes, so the screen is laid out again for the new size. The
        // frames in between let the removal finish.
        UIManager::sharedDirector()->remove(kBarracks);
        runFrames(10);
        useHeight(height);
        takeRequests();
        showBarracks();
        EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqCorpHero"});
        // Five slots listed, the sixth missing: slots 3, 4 and 6 are empty.
        EXPECT_EQ(slots(), "HH++H+");
        UI_army_barracks_mc_item_3* items = barracks()->getLayout()->getMc_item_3();
        EXPECT_EQ(text(items->getMc_hero1()->getTxt_name()), "Ardent");
        EXPECT_EQ(text(items->getMc_hero2()->getTxt_name()), "Brisk");
        EXPECT_EQ(text(items->getMc_hero5()->getTxt_name()), "Kestrel");
        EXPECT_FALSE(items->getMc_hero1()->getTxt_num()->isVisible());
        EXPECT_EQ(text(barracks()->getLayout()->getTxt_name()), "Lv: 3");
        screenshot("guild_barracks_640x" + std::to_string(height) + ".png");
    }
    // A line-up id without a candidate record leaves its owner label empty.
    setHeroes("fightlist: 0 fightlist: 0 fightlist: 0 fightlist: 22009");
    barracks()->update();
    EXPECT_EQ(slots(), "+++H++");
    EXPECT_EQ(text(barracks()->getLayout()->getMc_item_3()->getMc_hero4()->getTxt_name()), "");
}

// Goes through the barracks first as an ordinary member and then as a deputy, on the same open
// screen.
TEST_F(ArmyBarracksTest, OnlyAnOfficerChangesTheLineUp) {
    journalRow(kCandidates, "candidates");
    journalRow("ui_tips", "tips");
    setGuild(kMemberGuild);
    showBarracks();
    takeRequests();
    ASSERT_TRUE(tap("ui_army_barracks/mc_item_3/btn_add3"));
    // A member's add button does not mention officers but tells the player to enter a hero as a
    // candidate first; the hero in slot 1 gives the officers' message. Neither opens a screen or
    // asks a question.
    EXPECT_EQ(toasts(), std::vector<std::string>{"请先将英雄放入候选阵容中!"});
    ASSERT_TRUE(tap("ui_army_barracks/mc_item_3/mc_hero1"));
    EXPECT_EQ(toasts(), std::vector<std::string>{"军团官员才可以操作阵容"});
    EXPECT_EQ(question(), "-");
    EXPECT_TRUE(journal.empty());

    // Every member may see the candidates and the notice.
    ASSERT_TRUE(tap("ui_army_barracks/btn_hero_select"));
    ASSERT_TRUE(tap("ui_army_barracks/btn_tips"));
    EXPECT_TRUE(shown("candidates"));
    EXPECT_TRUE(shown("tips"));
    UIManager* screens = UIManager::sharedDirector();
    // Opened from the general button, the candidate list gets no block and so no target slot. The
    // add button further down passes its slot number.
    EXPECT_EQ(screens->getUICompomentPtrByName(kCandidates)->getComponentParam(), nullptr);
    ASSERT_NE(screens->getUICompomentPtrByName("ui_tips")->getComponentParam(), nullptr);
    EXPECT_EQ(screens->getUICompomentPtrByName("ui_tips")->getComponentParam()->getStringParam(),
              "<p><text>Barracks notice</text></p>");
    EXPECT_TRUE(takeRequests().empty());

    // An officer's add button opens the candidates for that slot.
    journal.clear();
    // The guild is swapped while the barracks stay open, without an update(), so the officer rule
    // has to be looked up at the tap and not remembered from the showing.
    setGuild(kOfficerGuild);
    ASSERT_TRUE(tap("ui_army_barracks/mc_item_3/btn_add4"));
    EXPECT_TRUE(toasts().empty());
    ASSERT_NE(screens->getUICompomentPtrByName(kCandidates)->getComponentParam(), nullptr);
    EXPECT_EQ(screens->getUICompomentPtrByName(kCandidates)->getComponentParam()->getUInt32Param(),
              4u);
    ASSERT_TRUE(tap("ui_army_barracks/btn_close"));
    EXPECT_EQ(screens->getUICompomentPtrByName(kBarracks), nullptr);
}

TEST_F(ArmyBarracksTest, AnOfficerTakesAHeroOutOfItsSlotAfterTheQuestion) {
    showBarracks();
    takeRequests();
    ASSERT_TRUE(tap("ui_army_barracks/mc_item_3/mc_hero2"));
    // The slot is remembered while the question is open, counted from 1 like the widget names, and
    // is only acted on after the OK.
    EXPECT_EQ(barracks()->getUnloadSlot(), 2u);
    EXPECT_EQ(question(), "确定卸下该英雄吗?");
    EXPECT_TRUE(takeRequests().empty());
    confirm();
    // The request carries the whole line-up and not just the change. Slot 2 turns from 22002 into
    // 0, and the sixth slot, which the reply did not list, is filled up with 0 so that six values
    // are sent.
    EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqSetFightList 1: 22001 1: 0 1: 0 "
                                                       "1: 0 1: 5012 1: 0"});
}

TEST_F(ArmyBarracksTest, TheCandidateRowsAndCounters) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        UIManager::sharedDirector()->remove(kCandidates);
        runFrames(10);
        useHeight(height);
        showCandidates(0);
        // No block was passed, so there is no target. A value of -1 cannot be mistaken for a slot,
        // which are numbered from 1.
        EXPECT_EQ(candidates()->getTargetSlot(), -1);
        struct Row {
            const char* name;
            const char* star;
            const char* owner;
            const char* level;
            // True for the heroes whose id is in the fightlist of kHeroes: 22001, 22002 and 5012.
            // The two Archers share base id 1101, so the mark has to go by the hero's own id.
            bool inLineUp;
        } rows[] = {
            {"Archer", "4", "Ardent", "Lv30", true},
            {"Scout", "3", "Brisk", "Lv25", true},
            {"Archer", "4", "Kestrel", "Lv7", true},
            {"Warden", "2", "Kestrel", "Lv7", false},
        };
        for (unsigned int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            UI_herolist* row = candidateRow(i);
            ASSERT_NE(row, nullptr);
            EXPECT_TRUE(row->isVisible());
            EXPECT_EQ(row->getUIName(), "hero_cell_" + std::to_string(i));
            EXPECT_EQ(text(row->getTxt_name()), rows[i].name);
            EXPECT_EQ(text(row->getMc_starbar2()->getTxt_star()), rows[i].star);
            EXPECT_EQ(text(row->getTxt_player()), rows[i].owner);
            EXPECT_EQ(text(row->getTxt_player_lv()), rows[i].level);
            EXPECT_EQ(row->getBtn_select()->isVisible(), rows[i].inLineUp);
        }
        EXPECT_EQ(candidates()->tableCellSizeForIndex(nullptr, 0).width, 571);
        EXPECT_EQ(candidates()->tableCellSizeForIndex(nullptr, 3).height, 123);
        UI_army_myhero_mc_personal* personal = candidates()->getLayout()->getMc_personal();
        // Four candidates of a member limit of 30; two of them the player's, of the officers'
        // maximum 2; two different names.
        EXPECT_EQ(text(personal->getTxt_number()), "4/30");
        EXPECT_EQ(text(personal->getTxt_myhero_number()), "2/2");
        EXPECT_EQ(text(personal->getTxt_myhero_1()), "Archer");
        EXPECT_EQ(text(personal->getTxt_myhero_2()), "Warden");
        EXPECT_TRUE(personal->getTxt_myhero_2()->isVisible());
        EXPECT_FALSE(candidates()->getLayout()->getTxt_myhero_without()->isVisible());
        screenshot("guild_barracks_candidates_640x" + std::to_string(height) + ".png");
    }
    // An ordinary member: the members' maximum; one own candidate hides the second name.
    setGuild(kMemberGuild);
    // The guild changes from a deputy's to a member's, which lowers the second number from 2 to 1,
    // while the limit of 30 stays because the guild's level is still 3.
    setHeroes("herolist { dwbaseid: 1101 qwthisid: 5012 level: 7 owner: \"Kestrel\" }");
    candidates()->update();
    UI_army_myhero_mc_personal* personal = candidates()->getLayout()->getMc_personal();
    EXPECT_EQ(text(personal->getTxt_number()), "1/30");
    EXPECT_EQ(text(personal->getTxt_myhero_number()), "1/1");
    EXPECT_TRUE(personal->getTxt_myhero_1()->isVisible());
    EXPECT_FALSE(personal->getTxt_myhero_2()->isVisible());
    // No candidate: the empty note, both names hidden.
    setHeroes("");
    candidates()->update();
    EXPECT_TRUE(candidates()->getLayout()->getTxt_myhero_without()->isVisible());
    EXPECT_FALSE(personal->getTxt_myhero_1()->isVisible());
    EXPECT_EQ(text(personal->getTxt_number()), "0/30");
}

// Each case builds a line-up, opens the list with or without a target slot, touches one candidate
// and compares the question and then the request. The question depends on where the touched hero
// stands now, and the request is the complete line-up after the change.
TEST_F(ArmyBarracksTest, TheLineUpRulesOfTheCandidateList) {
    struct Case {
        const char* what;
        const char* lineUp;    // the six slots
        // With a target, a hero standing in another slot moves there and one standing in the
        // target itself is taken out. Without a target, a standing hero is taken out and a new one
        // goes into the first slot holding 0, which is slot 3 in the first case.
        uint32_t target;       // the block's slot number, 0 for none
        // Counts in candidatesText: row 0 is 22001, row 2 is 5012 standing in slot 5, and row 3 is
        // 5013, which stands in no slot.
        unsigned int row;      // the touched candidate
        const char* question;  // "-" for none
        // The swap sends slot 3's old content to slot 5. Slot 3 was empty, so slot 5 becomes 0.
        // With all six slots taken and no target the question is still asked, and only the OK ends
        // without a request.
        const char* sent;      // "" for nothing
    } cases[] = {
        {"a new hero into the first free slot", "22001 22002 0 0 5012 0", 0, 3,
         "确定选择该英雄上阵吗?", "1: 22001 1: 22002 1: 5013 1: 0 1: 5012 1: 0"},
        {"all slots taken: nothing sent", "22001 22002 22003 22004 5012 22005", 0, 3,
         "确定选择该英雄上阵吗?", ""},
        {"a new hero into the target slot, replacing its hero", "22001 22002 0 0 5012 0", 2, 3,
         "确定选择该英雄上阵吗?", "1: 22001 1: 5013 1: 0 1: 0 1: 5012 1: 0"},
        {"slot 5's hero to slot 3: the two swap", "22001 22002 0 0 5012 0", 3, 2,
         "确定把英雄替换到新位置吗?", "1: 22001 1: 22002 1: 5012 1: 0 1: 0 1: 0"},
        {"the hero of the target slot: taken out", "22001 22002 0 0 5012 0", 5, 2,
         "确定从阵容中卸下该英雄吗?", "1: 22001 1: 22002 1: 0 1: 0 1: 0 1: 0"},
        {"no target: a standing hero is taken out", "22001 22002 0 0 5012 0", 0, 0,
         "确定从阵容中卸下该英雄吗?", "1: 0 1: 22002 1: 0 1: 0 1: 5012 1: 0"},
    };
    const std::string candidatesText =
        "herolist { dwbaseid: 1101 qwthisid: 22001 owner: \"Ardent\" } "
        "herolist { dwbaseid: 4011 qwthisid: 22002 owner: \"Brisk\" } "
        "herolist { dwbaseid: 1101 qwthisid: 5012 owner: \"Kestrel\" } "
        "herolist { dwbaseid: 4001 qwthisid: 5013 owner: \"Kestrel\" }";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string fight;
        std::string ids = c.lineUp;
        size_t at = 0;
        while (at < ids.size()) {
            const size_t end = ids.find(' ', at);
            // For the last number find() returns npos, and the length npos - at is far too large;
            // substr() cuts it at the end of the string. The line after it then ends the loop.
            fight += "fightlist: " + ids.substr(at, end - at) + " ";
            at = end == std::string::npos ? ids.size() : end + 1;
        }
        setHeroes(fight + candidatesText);
        UIManager::sharedDirector()->remove(kCandidates);
        runFrames(2);
        showCandidates(c.target);
        takeRequests();
        // The touch alone must not send anything. The check between the question and confirm()
        // holds that apart from the request the OK causes.
        touchCandidate(c.row);
        EXPECT_EQ(question(), c.question);
        EXPECT_TRUE(takeRequests().empty()) << "nothing before the OK";
        confirm();
        const std::vector<std::string> sent = takeRequests();
        // An empty string stands for no request, which is compared as an empty list; otherwise the
        // prefix with the message name is added, as the table only lists the fields.
        if (*c.sent == '\0')
            EXPECT_TRUE(sent.empty());
        else
            EXPECT_EQ(sent,
                      std::vector<std::string>{std::string("corps.ReqSetFightList ") + c.sent});
    }
}

TEST_F(ArmyBarracksTest, AnOrdinaryMemberCannotPickFromTheCandidates) {
    setGuild(kMemberGuild);
    // Opened with a target slot, as an officer's add button would do it, so the refusal comes from
    // the role alone and not from a missing slot.
    showCandidates(1);
    takeRequests();
    touchCandidate(3);
    EXPECT_EQ(toasts(), std::vector<std::string>{"军团官员才可以操作阵容"});
    EXPECT_EQ(question(), "-");
    EXPECT_TRUE(takeRequests().empty());
    // Its buttons: the player's heroes, and close.
    journalRow(kChooser, "chooser");
    // The button is tried below mc_up first and then directly below the screen; the second tap
    // happens only if the first path finds nothing to tap.
    ASSERT_TRUE(tap("ui_army_barracks_available_hero/mc_up/btn_common") ||
                tap("ui_army_barracks_available_hero/btn_common"));
    EXPECT_TRUE(shown("chooser"));
    ASSERT_TRUE(tap("ui_army_barracks_available_hero/btn_close"));
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kCandidates), nullptr);
}

TEST_F(ArmyBarracksTest, TheChooseListLeavesOutTheLineUpAndTheExperienceHeroes) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        UIManager::sharedDirector()->remove(kChooser);
        runFrames(10);
        useHeight(height);
        showChooser();
        // 5018 stands in the player's own line-up, 5014 (9990) and 5015 (9999) are experience
        // heroes; by quality (Archer 3, Warden 2, Keeper 1, Scout 1), then base id (10000
        // before 4011).
        std::vector<uint64_t> listed;
        // Collects the ids from the screen's sorted list, so the order can be checked apart from
        // what the grid draws.
        for (const HeroCard* card : chooser()->getCardList())
            listed.push_back(card->info.qwthisid());
        // 5016 comes before 5017 although its level is 1 against 9: the qualities are equal, and
        // the base id 10000 against 4011 decides before the level is looked at.
        EXPECT_EQ(listed, (std::vector<uint64_t>{5012, 5013, 5016, 5017}));
        // The four cards fill one grid row. The second row is built all the same and holds only
        // empty places, written as 0.
        EXPECT_EQ(screenstest::gridShownRows(chooser()->getTableView()),
                  (screenstest::GridRows{{5012, 5013, 5016, 5017}, {0, 0, 0, 0}}));
        SelectCell* archer = chooserCell(5012);
        ASSERT_NE(archer, nullptr);
        EXPECT_EQ(archer->getUIName(), "hero_cell_0");
        // The two marks are independent. 5012 is in the herolist and in the fightlist, so it
        // carries both; 5016 is in neither and shows none.
        EXPECT_TRUE(archer->getHero_info_0()->getMc_select()->isVisible()) << "a candidate";
        EXPECT_TRUE(archer->getHero_info_0()->getMc_lock()->isVisible())
            << "in the defence line-up";
        SelectCell* keeper = chooserCell(5016);
        ASSERT_NE(keeper, nullptr);
        EXPECT_FALSE(keeper->getHero_info_0()->getMc_select()->isVisible());
        EXPECT_FALSE(keeper->getHero_info_0()->getMc_lock()->isVisible());
        // Two own candidates drawn, of the limit 1.
        EXPECT_EQ(chooser()->getOwnCandidates(), (std::vector<uint64_t>{5012, 5013}));
        // The count is shown as it is, even above the limit, and is not cut down to 1.
        EXPECT_EQ(text(chooser()->getLayout()->getMc_infobar()), "R451:2/1");
        screenshot("guild_barracks_choose_640x" + std::to_string(height) + ".png");
    }
}

// Which question a card brings up depends on the role, on whether the hero is a candidate or
// defends, and on the protection time. Whatever the question, the OK sends the same request with
// the touched hero's id.
TEST_F(ArmyBarracksTest, TheQuestionsOfTheChooseList) {
    // Read once for all cases. The clock can only move on from here, so a cdtime equal to now has
    // been reached by the time the card is tapped, while now + 3600 stays protected for the whole
    // test.
    const uint32_t now = GameTime::getInstance()->getTimestamp();
    struct Case {
        const char* what;
        bool officer;
        // Matters only for a member, who is asked to pay for a protected hero. An officer with the
        // same cdtime gets the plain question about taking the hero out of the candidates.
        uint32_t cdtime;         // of the defending hero 5012
        const char* candidates;  // the candidate list besides 5012
        uint64_t touched;
        const char* question;
        const char* toast;
    } cases[] = {
        {"a member's defending hero still protected", false, now + 3600, "", 5012,
         "该英雄尚在出战保护时间内,是否花费50钻石和200贡献强制取出?", ""},
        {"a member's defending hero from cdtime on", false, now, "", 5012,
         "确定从阵容中取回该英雄吗?", ""},
        {"an officer's defending hero: a candidate taken back", true, now + 3600, "", 5012,
         "确定把该英雄拿出替补阵容吗?", ""},
        {"one own candidate: another hero is refused", true, 0, "", 5017, "-",
         "已放入最大替补阵容数量！"},
        {"no own candidate left: a hero offered", true, 0,
         "herolist { dwbaseid: 4011 qwthisid: 22002 owner: \"Brisk\" }", 5017,
         "确定把该英雄放入替补阵容吗?", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setGuild(c.officer ? kOfficerGuild : kMemberGuild);
        // Text in candidates takes the place of 5012's record and is not added to it. The player
        // then has no candidate left, although 5012 still stands in slot 2 of the line-up.
        const bool noOwn = *c.candidates != '\0';
        setHeroes(std::string("fightlist: 0 fightlist: 5012 ") +
                  (noOwn ? c.candidates
                         : "herolist { dwbaseid: 1101 qwthisid: 5012 owner: \"Kestrel\" cdtime: " +
                               std::to_string(c.cdtime) + " }"));
        UIManager::sharedDirector()->remove(kChooser);
        runFrames(2);
        showChooser();
        takeRequests();
        tapChooserCard(c.touched);
        // The hero is remembered even when the touch is refused, as in the case at the limit where
        // no question follows.
        EXPECT_EQ(chooser()->getTouchedHero(), c.touched);
        EXPECT_EQ(question(), c.question);
        EXPECT_EQ(toasts(),
                  *c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        // A question of "-" means there is no box, so there is no OK to tap and confirm() would
        // fail.
        if (*c.question != '-') {
            confirm();
            EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqSetDefenceHero 1: " +
                                                               std::to_string(c.touched)});
        }
        // Clears away anything left of the box, so the next case's question() cannot read this
        // one's text.
        dismissBox();
    }
}

// Starts with a candidate that belongs to somebody else, so the player has none of their own and
// the first card is offered and not refused.
TEST_F(ArmyBarracksTest, TheOwnCandidatesChangeAtOnceAfterTheOk) {
    setHeroes("herolist { dwbaseid: 4011 qwthisid: 22002 owner: \"Brisk\" }");
    showChooser();
    EXPECT_TRUE(chooser()->getOwnCandidates().empty());
    tapChooserCard(5017);
    EXPECT_EQ(question(), "确定把该英雄放入替补阵容吗?");
    confirm();
    // No reply has come in between, so the screen has added the hero itself after the OK. The
    // limit check for the next card uses this list.
    EXPECT_EQ(chooser()->getOwnCandidates(), std::vector<uint64_t>{5017});
    EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqSetDefenceHero 1: 5017"});
    // At the limit now: another hero is refused without a question.
    tapChooserCard(5016);
    EXPECT_EQ(question(), "-");
    EXPECT_EQ(toasts(), std::vector<std::string>{"已放入最大替补阵容数量！"});
    // Both buttons close it.
    for (const char* button : {"button_ok", "button_cancel"}) {
        SCOPED_TRACE(button);
        // A fresh chooser for each button, because the tap of the round before has closed it.
        UIManager::sharedDirector()->remove(kChooser);
        runFrames(2);
        showChooser();
        ASSERT_TRUE(tap(std::string(kChooser) + "/" + button));
        EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kChooser), nullptr);
    }
}

// The comparison must be false for equal cards, since std::sort and its relatives need a strict
// order; returning true both ways would be undefined behaviour there.
TEST_F(ArmyBarracksTest, TheChooseOrderByQualityBaseIdAndLevel) {
    HeroCard empty;
    HeroCard a, b;
    a.info.set_qwthisid(1);
    b.info.set_qwthisid(2);
    Table_heroInfo high, low;
    high.quality = 3;
    low.quality = 1;
    struct Case {
        const Table_heroInfo* qa;
        uint32_t baseA, levelA;
        const Table_heroInfo* qb;
        uint32_t baseB, levelB;
        // In the second and third rows the deciding field points the other way from the level:
        // quality 1 loses despite base id 200 and level 9, and base id 200 wins despite level 1
        // against 9.
        bool before;
    } cases[] = {
        {&high, 100, 1, &low, 200, 9, true},                                       // quality first
        {&low, 200, 9, &high, 100, 1, false}, {&low, 200, 1, &low, 100, 9, true},  // then base id
        {&low, 100, 9, &low, 100, 1, true},                                        // then level
        {&low, 100, 1, &low, 100, 1, false},                                       // equal
    };
    for (const Case& c : cases) {
        a.heroInfo = c.qa;
        a.info.set_dwbaseid(c.baseA);
        a.info.set_level(c.levelA);
        b.heroInfo = c.qb;
        b.info.set_dwbaseid(c.baseB);
        b.info.set_level(c.levelB);
        EXPECT_EQ(ArmyBarrackChooseHeroComponent::army_cmp_card_desc(&a, &b), c.before);
    }
    // A card that was given no table row compares as false on either side, so the function has to
    // check for the row before it reads the quality.
    EXPECT_FALSE(ArmyBarrackChooseHeroComponent::army_cmp_card_desc(&empty, &a));
    EXPECT_FALSE(ArmyBarrackChooseHeroComponent::army_cmp_card_desc(&a, &empty));
}

// Against the world's gateway (world.d/guild/guildrob.json): the barracks' request answered with
// the Falcons' line-up, then a removal answered with "设置成功".
TEST_F(ArmyBarracksTest, TheGatewaysLineUpAndAnswer) {
    GatewaySender::install(nullptr);
    logInToWorld();
    hideMainMenu();
    CmdHandler::getInstance()->setCmdCount(0);
    UIManager::sharedDirector()->hide("ui_loading");
    // SetUp has already stored a line-up from kHeroes. Without this the loop below would end at
    // once and the checks would read that data and not the gateway's.
    ArmyManager::getInstance()->clear_data();
    toasts();
    showBarracks();
    // Waits on the stored line-up and not on the screen, so a few more frames follow to let the
    // barracks draw it.
    for (int frame = 0; frame < 600 && ArmyManager::getInstance()->getFightHeroVec().empty();
         ++frame)
        runFrames(1);
    runFrames(5);
    // Stops the test here if the reply did not come, with the world's record in the message, since
    // the tap on slot 5 below would only fail less clearly.
    ASSERT_EQ(ArmyManager::getInstance()->getFightHeroVec().size(), 6u)
        << world->peers().recordText();
    // Ardent and Brisk in slots 1 and 2, the player's Archer in slot 5.
    EXPECT_EQ(slots(), "HH++H+");
    EXPECT_EQ(text(barracks()->getLayout()->getTxt_name()), "Lv: 3");
    ASSERT_TRUE(tap("ui_army_barracks/mc_item_3/mc_hero5"));
    EXPECT_EQ(question(), "确定卸下该英雄吗?");
    confirm();
    std::vector<std::string> shownToasts;
    // Ends at the first message after the OK. Failing to get one within 600 frames leaves the list
    // empty, and the comparison then reports it.
    for (int frame = 0; frame < 600 && shownToasts.empty(); ++frame) {
        runFrames(1);
        shownToasts = toasts();
    }
    EXPECT_EQ(shownToasts, std::vector<std::string>{"设置成功"}) << world->peers().recordText();
}

}  // namespace
}  // namespace armybarrackstest
