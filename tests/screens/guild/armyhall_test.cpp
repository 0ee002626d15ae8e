// The guild hall "ui_gang_hall" and the management dialog "ui_gang_work": the member rows
// (posts "成员", "军团长", "副军团长", "%s LV:%d", the force, "最后登录: " + span + "前" or
// "在线"; the span in GameTime's own texts, "%lld小时" for hours, as no reminder lookup is
// plugged in here), row heights 163 then 143, the offset kept while the member count stays and
// the top for a changed count, the applications tab (reminder 5 for an ordinary member,
// corps.ReqJoinCheckList for an officer), an application accepted or rejected through the
// confirm box's mode 30, the dialog's buttons by post, and every operation sending the member
// taken when the dialog opened, even after the list is re-sorted before the OK. corps.proto:
// ReqJoinCheckList id 1; ReqOpJoiningUser id 1, charid 2, op_type 3; ReqOpMember corpsid 1,
// charid 2, op_type 3.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "guild_rig.h"
#include "handler/msgsender.h"
#include "layouts/UI_gang_hall.h"
#include "layouts/UI_gang_hall_cell.h"
#include "layouts/UI_gang_hall_cell_2.h"
#include "layouts/UI_gang_work.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "screens/guild/armyhallcomponent.h"
#include "screens/guild/armyhallcontainer.h"
#include "screens/guild/armyworkcomponet.h"

namespace armyhalltest {
namespace {

// The UI manager knows both screens by these names: showScreen() opens them by name, hall() and
// work() look them up, and TearDown() removes them.
constexpr const char* kHall = "ui_gang_hall";
constexpr const char* kWork = "ui_gang_work";

// Members of every post (the player 7001 a deputy), as the world's gateway lists them.
constexpr const char* kMembers =
    "corpsid: 19001 "
    "user_list { charid: 19101 playername: \"Ardent\" level: 40 fightpower: 52000 position: 1 "
    "last_login_time: 7300 } "
    "user_list { charid: 7001 playername: \"Kestrel\" level: 12 fightpower: 24487 position: 2 } "
    "user_list { charid: 19102 playername: \"Brisk\" level: 30 fightpower: 31000 position: 2 "
    "last_login_time: 3700 } "
    "user_list { charid: 19103 playername: \"Cinder\" level: 20 fightpower: 15000 position: 0 "
    "last_login_time: 4000 } "
    "user_list { charid: 19104 playername: \"Dune\" level: 18 fightpower: 12000 position: 7 }";
// The order counts: Gale is row 1 here, and the test of the answers swaps her into row 0 while the
// confirm box is open.
constexpr const char* kApplicants =
    "id: 19001 user_list { charid: 19201 playername: \"Fable\" level: 15 fightpower: 9000 } "
    "user_list { charid: 19202 playername: \"Gale\" level: 11 fightpower: 7000 }";

// The screens read their rows from the lists held by the ArmyManager singleton, so a test sets up
// a case by changing those lists. SetUp() fills them again for each test, which keeps a swapped or
// shortened list from reaching the next one.
class ArmyHallTest : public guildtest::GuildRig {
protected:
    // No screen is opened here. The player id, the guild and both lists are in place first, so a
    // test may open the hall or the dialog straight away, or change a list before it does.
    void SetUp() override {
        GuildRig::SetUp();
        MainCharacter::getInstance()->getPlayerBaseInfo().charid = 7001;
        ArmyManager::getInstance()->setArmyInfo(fromText<corps::CorpsInfo>("id: 19001 level: 3"));
        setMembers(kMembers);
        ArmyManager::getInstance()->getCheckMemberList().CopyFrom(
            fromText<corps::RetJoinCheckList>(kApplicants));
    }
    // All three names are removed whichever screens the test opened, so a test that stops early
    // leaves no dialog or confirm box behind. The screens go before the base class clears up.
    void TearDown() override {
        for (const char* name : {kWork, kHall, "ui_choisebox"})
            UIManager::sharedDirector()->remove(name);
        GuildRig::TearDown();
    }
    // CopyFrom() replaces the whole list, so posts changed or rows swapped by an earlier case are
    // gone afterwards. An open hall is not told; the caller runs hall()->update() when the rows
    // must follow.
    static void setMembers(const std::string& text) {
        ArmyManager::getInstance()->getOpMemberList().CopyFrom(
            fromText<corps::RetOpMemberList>(text));
    }
    void showHall() {
        showScreen(kHall, 0, nullptr, UIManager::kComponentLayer, true);
        ASSERT_NE(hall(), nullptr);
    }
    // The screen is looked up on every call and is null while it is not open, so the tests use the
    // same call to wait for the hall and to check that it closed.
    ArmyHallComponent* hall() { return screenOf<ArmyHallComponent>(kHall); }
    ArmyWorkComponet* work() { return screenOf<ArmyWorkComponet>(kWork); }
    // The row is the child tagged kRowTag inside the table's cell. Null means that the table holds
    // no cell for this index at present, so a row out of view may have to be scrolled to first.
    engine::Node* rowAt(ArmyHallContainer* container, unsigned int idx) {
        engine::TableViewCell* cell = container->getTableView()->cellAtIndex(idx);
        return cell ? cell->getChildByTag(TableListComponent::kRowTag) : nullptr;
    }
    // The row scrolled to the top of the view, then the row the table shows there.
    engine::Node* showRow(ArmyHallContainer* container, unsigned int idx) {
        nak2000::NAK_TableView* table = container->getTableView();
        const unsigned int count = container->numberOfCellsInTableView(table);
        float content = 0, above = 0;
        for (unsigned int i = 0; i < count; ++i) {
            const float h = container->tableCellSizeForIndex(table, i).height;
            content += h;
            if (i < idx) above += h;
        }
        // Offset 0 shows the end of the list, and the top is the view's height less the content, a
        // negative number for a long list. Five members are 735 high; in a view of 500 the top is
        // -235, row 1 (163 above it) needs -72, and row 2 (306 above it) would need 71, which is
        // cut to 0. Rows near the end therefore stand below the view's top.
        table->setContentOffset(
            engine::Point(0, std::min(0.0f, table->getViewSize().height - content + above)), false);
        // The table gets a frame at the new offset before the row is looked up.
        runFrames(1);
        return rowAt(container, idx);
    }
    // The dialog takes its target row from the int parameter and the guild from the 64-bit one.
    // The row is not checked here, so a case can pass one outside the list. The z-order 10 is the
    // one a touch on a member row gives.
    void openWork(int row) {
        auto* block = new UIComponentPara;
        block->setIntParam(row);
        block->setUInt64Param(19001);
        showScreen(kWork, 10, block);
        ASSERT_NE(work(), nullptr);
    }
    // Which of exit, appoint, remove, fire the dialog shows, as "eARf" letters (upper case
    // shown, lower case hidden).
    std::string buttons() {
        UI_gang_work_mc_commond* c = work()->getLayout()->getMc_commond();
        std::string out;
        out += c->getMc_exit()->isVisible() ? 'E' : 'e';
        out += c->getMc_appoint()->isVisible() ? 'A' : 'a';
        out += c->getMc_remove()->isVisible() ? 'R' : 'r';
        out += c->getMc_fire()->isVisible() ? 'F' : 'f';
        return out;
    }
    // The box gets a second to open before the tap and another for its answer to be carried out. A
    // fatal assertion leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test too.
    void confirm() {
        runSeconds(1);
        ASSERT_TRUE(UIManager::sharedDirector()->isShow("ui_choisebox"));
        ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
        runSeconds(1);
    }
};

// A missing label reads as "-", so the comparison fails with a readable value where a null pointer
// would crash.
std::string labelText(nak2000::NAK_Label* label) {
    return label ? label->getString() : "-";
}

// The rows are checked in a newly built hall at each of two screen heights. The hall of the second
// pass stays open and serves the checks of the offset.
TEST_F(ArmyHallTest, TheMemberRowsTheirHeightsAndTheOffsetKeptOnlyForAnUnchangedCount) {
    // One entry per member of kMembers, in the same order. last_login_time works as an age in
    // seconds, cut to whole hours: 7300 gives 2, while 3700 and 4000 both give 1. Members without
    // the field read as online.
    struct Row {
        const char* title;
        const char* name;
        const char* force;
        const char* upline;
    } rows[] = {
        {"军团长", "Ardent LV:40", "52000", "最后登录: 2小时前"},
        {"副军团长", "Kestrel LV:12", "24487", "在线"},
        {"副军团长", "Brisk LV:30", "31000", "最后登录: 1小时前"},
        {"成员", "Cinder LV:20", "15000", "最后登录: 1小时前"},
        {"成员", "Dune LV:18", "12000", "在线"},  // an unknown post reads as a member
    };
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        // The hall of the pass before has to go first, so that showHall() builds a new one under
        // the new height. In the first pass there is nothing to remove.
        UIManager::sharedDirector()->remove(kHall);
        runFrames(10);
        useHeight(height);
        showHall();
        ArmyHallContainer* members = hall()->containerOf(ArmyHallComponent::kMembersTab);
        ASSERT_NE(members, nullptr);
        EXPECT_EQ(hall()->containerOf(ArmyHallComponent::kApplicationsTab), nullptr)
            << "made when its tab first shows";
        EXPECT_EQ(members->getGuildId(), 19001u);
        EXPECT_TRUE(hall()->getLayout()->getMc_hero()->getBtn_hero()->isSelected());
        EXPECT_FALSE(hall()->getLayout()->getMc_equip()->getBtn_equip()->isSelected());
        nak2000::NAK_TableView* table = members->getTableView();
        EXPECT_EQ(members->tableCellSizeForIndex(table, 0).height, 163);
        EXPECT_EQ(members->tableCellSizeForIndex(table, 1).height, 143);
        EXPECT_EQ(members->tableCellSizeForIndex(table, 4).height, 143);
        EXPECT_EQ(members->tableCellSizeForIndex(table, 0).width, 571);
        EXPECT_EQ(table->getPositionX(), 23);
        for (unsigned int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            // The cast gives null for a missing row as well as for a row of another kind, so the
            // one assertion below covers both.
            auto* row = dynamic_cast<UI_gang_hall_cell*>(showRow(members, i));
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(labelText(row->getTxt_title()), rows[i].title);
            EXPECT_EQ(labelText(row->getTxt_name()), rows[i].name);
            EXPECT_EQ(labelText(row->getTxt_force()), rows[i].force);
            EXPECT_EQ(labelText(row->getTxt_upline()), rows[i].upline);
            // A touch reaches the container with only the touched widget, so mc_object has to
            // carry the row's index itself.
            EXPECT_EQ(row->getMc_object()->getUIIntData(), int(i));
            EXPECT_EQ(row->getUIIntData(), int(i));
        }
        // Back to the first row, as the loop above ends at the last one and the picture would show
        // the end of the list.
        showRow(members, 0);
        screenshot("guild_hall_640x" + std::to_string(height) + ".png");
    }

    ArmyHallContainer* members = hall()->containerOf(ArmyHallComponent::kMembersTab);
    nak2000::NAK_TableView* table = members->getTableView();
    showRow(members, 2);
    const engine::Point scrolled = table->getContentOffset();
    // If the view stood at the top here, a refresh that wrongly went back to the top would look
    // the same as one that kept the offset.
    ASSERT_NE(scrolled.y, table->getViewSize().height - (163 + 4 * 143)) << "not at the top";
    // The same count (a name changed): the view stays where it was.
    ArmyManager::getInstance()->getOpMemberList().mutable_user_list(3)->set_playername("Cinders");
    hall()->update();
    runFrames(1);
    EXPECT_EQ(table->getContentOffset(), scrolled);
    // rowAt() reads the row without moving the view, which showRow() would do. The new name shows
    // that the refresh did take place, although the offset stayed.
    EXPECT_EQ(labelText(dynamic_cast<UI_gang_hall_cell*>(rowAt(members, 3))->getTxt_name()),
              "Cinders LV:20");
    // A changed count starts at the top, wherever the view stood: the top is the view's
    // height less the rows' (163 for the first, 143 for each other).
    struct Change {
        // The cases build on each other: the count runs 5, 4, 3, 4, 6. Each scrollTo must be a row
        // of the list the case before left, so a case moved or added in between changes what the
        // next ones start from.
        const char* what;
        unsigned int scrollTo;  // the row scrolled to the top before the change
        int members;
    } changes[] = {
        {"one fewer, from the bottom", 4, 4},
        {"one fewer, from the middle", 2, 3},
        {"one more", 2, 4},
        {"two more", 3, 6},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        showRow(members, c.scrollTo);
        // The view has to be away from the top before the change, or the reset checked below would
        // prove nothing.
        ASSERT_NE(table->getContentOffset().y,
                  table->getViewSize().height -
                      (163 + 143 * (members->numberOfCellsInTableView(table) - 1)));
        corps::RetOpMemberList* list = &ArmyManager::getInstance()->getOpMemberList();
        while (list->user_list_size() > c.members) list->mutable_user_list()->RemoveLast();
        while (list->user_list_size() < c.members) {
            corps::CorpsUserInfo* user = list->add_user_list();
            // add_user_list() has already raised the size, so the id comes from the new count:
            // growing from 3 to 4 gives 19154, and from 4 to 6 gives 19155 and 19156. No id occurs
            // twice.
            user->set_charid(19150 + uint64_t(list->user_list_size()));
            user->set_playername("Newcomer");
        }
        hall()->update();
        runFrames(1);
        ASSERT_EQ(members->numberOfCellsInTableView(table), unsigned(c.members));
        // The expected offset turns positive when the rows do not fill the view: three members are
        // 449 high, so a view of 500 would stand at 51.
        EXPECT_EQ(table->getContentOffset(),
                  engine::Point(0, table->getViewSize().height - (163 + 143 * (c.members - 1))));
    }
}

// The player's post comes from the entry with their own id in the member list, so replacing that
// list is enough to change what the tab allows. The hall stays open throughout, and the checks
// follow its state from step to step.
TEST_F(ArmyHallTest, TheApplicationsTabIsForOfficersAndItsAnswersAreAskedFirst) {
    showHall();
    // Requests sent while the hall opened are taken out here, so the checks below speak only for
    // the touches.
    takeRequests();
    // An ordinary member (the player made one) is told and stays on the members' tab.
    setMembers("corpsid: 19001 user_list { charid: 7001 playername: \"Kestrel\" position: 0 }");
    hall()->onTouchEndCompoment(hall()->getLayout()->getMc_equip(), nullptr, nullptr);
    EXPECT_EQ(toasts(), std::vector<std::string>{"R5:"});
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_EQ(hall()->getTab(), 1);
    // Not in the list: nothing.
    setMembers("corpsid: 19001 user_list { charid: 19101 position: 1 }");
    hall()->onTouchEndCompoment(hall()->getLayout()->getMc_equip(), nullptr, nullptr);
    EXPECT_TRUE(toasts().empty());
    EXPECT_TRUE(takeRequests().empty());

    setMembers(kMembers);
    hall()->onTouchEndCompoment(hall()->getLayout()->getMc_equip(), nullptr, nullptr);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqJoinCheckList 1: 19001"});
    EXPECT_EQ(hall()->getTab(), 2);
    EXPECT_TRUE(hall()->getLayout()->getMc_equip()->getBtn_equip()->isSelected());
    hall()->update();  // as the application list's reply does
    runFrames(1);
    ArmyHallContainer* applications = hall()->containerOf(ArmyHallComponent::kApplicationsTab);
    ASSERT_NE(applications, nullptr);
    EXPECT_FALSE(hall()->containerOf(ArmyHallComponent::kMembersTab)->isVisible());
    EXPECT_TRUE(applications->isVisible());
    auto* gale = dynamic_cast<UI_gang_hall_cell_2*>(showRow(applications, 1));
    ASSERT_NE(gale, nullptr);
    EXPECT_EQ(labelText(gale->getTxt_name()), "Gale LV:11");
    EXPECT_EQ(labelText(gale->getTxt_force()), "7000");
    // Both buttons carry the applicant's row, which is how the handler knows whom a touch is
    // about.
    EXPECT_EQ(gale->getMc_ok()->getUIIntData(), 1);
    EXPECT_EQ(gale->getMc_no()->getUIIntData(), 1);

    // Reject Gale; the list changes before the OK, the answer is still about Gale.
    applications->onTouchEndCompoment(gale->getMc_no(), nullptr, nullptr);
    runSeconds(1);
    UIComponentPara* block =
        UIManager::sharedDirector()->getUICompomentPtrByName("ui_choisebox")->getComponentParam();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getIntParam(), 30);
    EXPECT_EQ(block->getStringParam(), "R589 Gale");
    // Row 1 is now Fable. An answer that looked the row up again at the OK would send 19201; the
    // expected 19202 shows that Gale's id was taken at the touch.
    ArmyManager::getInstance()->getCheckMemberList().mutable_user_list()->SwapElements(0, 1);
    ASSERT_NO_FATAL_FAILURE(confirm());
    EXPECT_EQ(takeRequests(),
              std::vector<std::string>{"corps.ReqOpJoiningUser 1: 19001 2: 19202 3: 2"});

    // The swap stays in force, so row 0 is Gale. The same applicant is answered again, this time
    // with op_type 1 for accepting where the rejection sent 2.
    auto* first = dynamic_cast<UI_gang_hall_cell_2*>(showRow(applications, 0));
    ASSERT_NE(first, nullptr);
    applications->onTouchEndCompoment(first->getMc_ok(), nullptr, nullptr);
    runSeconds(1);
    block =
        UIManager::sharedDirector()->getUICompomentPtrByName("ui_choisebox")->getComponentParam();
    EXPECT_EQ(block->getStringParam(), "R588 Gale") << "the swapped list's first row";
    ASSERT_NO_FATAL_FAILURE(confirm());
    EXPECT_EQ(takeRequests(),
              std::vector<std::string>{"corps.ReqOpJoiningUser 1: 19001 2: 19202 3: 1"});
}

// The own row offers only the exit, whatever the post. A deputy may fire ordinary members. The
// master may appoint or fire ordinary members and remove deputies. Every other pair shows no
// button.
TEST_F(ArmyHallTest, TheDialogShowsTheCommandsOfThePlayersPost) {
    struct Case {
        const char* what;
        uint32_t playerPost;
        // Rows of kMembers: 0 is the master, 1 the player, 2 a deputy, 3 an ordinary member, 4 has
        // the post 7. The hall titles post 7 as a member, yet the dialog offers the master nothing
        // for it. Row 9 does not exist.
        int target;
        const char* shown;
    } cases[] = {
        {"the own row", 2, 1, "Earf"},
        {"a deputy on a member", 2, 3, "earF"},
        {"a deputy on another deputy", 2, 2, "earf"},
        {"a deputy on the master", 2, 0, "earf"},
        {"the master on a deputy", 1, 2, "eaRf"},
        {"the master on a member", 1, 3, "eArF"},
        {"the master on another master", 1, 0, "earf"},
        {"the master on an unknown post", 1, 4, "earf"},
        {"a member on a member", 0, 3, "earf"},
        {"a member on the own row", 0, 1, "Earf"},
        {"a row outside the list", 1, 9, "earf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIManager::sharedDirector()->remove(kWork);
        runFrames(10);
        // The list is restored before the player's post is set, so each case differs from kMembers
        // in that one field.
        setMembers(kMembers);
        ArmyManager::getInstance()->getOpMemberList().mutable_user_list(1)->set_position(
            c.playerPost);
        openWork(c.target);
        // The own row is found by the player's id and does not depend on the target, so it is 1
        // even when the target lies outside the list.
        EXPECT_EQ(work()->getOwnRow(), 1);
        EXPECT_EQ(buttons(), c.shown);
    }
    screenshot("guild_work.png");
}

// Each case opens the dialog, touches one button, changes the list under the open confirm box and
// then presses OK. The posts and targets are pairs for which the dialog shows that button.
TEST_F(ArmyHallTest, EveryOperationActsOnTheMemberTakenWhenTheDialogOpened) {
    struct Case {
        const char* widget;
        uint32_t playerPost;
        int target;
        // Leaving concerns the player, so its question names nobody; the other three carry the
        // target's name.
        const char* question;
        const char* request;
    } cases[] = {
        {"mc_exit", 2, 1, "R216:", "corps.ReqOpMember 1: 19001 2: 7001 3: 1"},
        {"mc_appoint", 1, 3, "R217 Cinder", "corps.ReqOpMember 1: 19001 2: 19103 3: 2"},
        {"mc_remove", 1, 2, "R218 Brisk", "corps.ReqOpMember 1: 19001 2: 19102 3: 3"},
        {"mc_fire", 2, 3, "R219 Cinder", "corps.ReqOpMember 1: 19001 2: 19103 3: 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget);
        for (const char* name : {kWork, "ui_choisebox"}) UIManager::sharedDirector()->remove(name);
        runFrames(10);
        setMembers(kMembers);
        ArmyManager::getInstance()->getOpMemberList().mutable_user_list(1)->set_position(
            c.playerPost);
        openWork(c.target);
        // Whatever opening the dialog sent is dropped, so the empty check after the touch shows
        // that asking the question sends nothing by itself.
        takeRequests();
        auto* widget = dynamic_cast<nak2000::NAK_UISprite*>(
            work()->getLayout()->getMc_commond()->getChildContainerByName(c.widget));
        ASSERT_NE(widget, nullptr);
        work()->onTouchEndCompoment(widget, nullptr, nullptr);
        runSeconds(1);
        UIComponentPara* block = UIManager::sharedDirector()
                                     ->getUICompomentPtrByName("ui_choisebox")
                                     ->getComponentParam();
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->getIntParam(), 30);
        EXPECT_EQ(block->getStringParam(), c.question);
        EXPECT_TRUE(takeRequests().empty());
        // The list is re-sorted before the OK: the rows now name other members.
        ArmyManager::getInstance()->getOpMemberList().mutable_user_list()->SwapElements(1, 3);
        // The order is now Ardent, Cinder, Dune, Kestrel, Brisk. A dialog going by row at the OK
        // would send 7001 for row 3 where 19103 is expected, 19104 for row 2 where 19102 is
        // expected, and 19103 for the player's own exit.
        ArmyManager::getInstance()->getOpMemberList().mutable_user_list()->SwapElements(2, 4);
        ASSERT_NO_FATAL_FAILURE(confirm());
        EXPECT_EQ(takeRequests(), std::vector<std::string>{c.request});
        EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kWork), nullptr);
    }
}

// Here the dialog is opened by the hall's own touch handler and not by openWork(), which checks
// that the row's index and the z-order are passed on as the other tests assume.
TEST_F(ArmyHallTest, AMemberRowOpensTheDialogAndTheTabsAndReturnWork) {
    showHall();
    ArmyHallContainer* members = hall()->containerOf(ArmyHallComponent::kMembersTab);
    auto* row = dynamic_cast<UI_gang_hall_cell*>(showRow(members, 3));
    ASSERT_NE(row, nullptr);
    members->onTouchEndCompoment(row->getMc_object(), nullptr, nullptr);
    runSeconds(1);
    ASSERT_NE(work(), nullptr);
    EXPECT_TRUE(work()->isVisible());
    EXPECT_EQ(work()->getZOrder(), 10);
    EXPECT_EQ(work()->getTargetRow(), 3);
    EXPECT_EQ(work()->getTargetCharId(), 19103u);
    EXPECT_EQ(buttons(), "earF");
    work()->onTouchEndCompoment(work()->getLayout()->getMc_commond()->getBtn_close(), nullptr,
                                nullptr);
    runFrames(10);
    EXPECT_EQ(work(), nullptr);

    takeRequests();
    // The members' tab is already the current one; touching it still asks for the list again.
    hall()->onTouchEndCompoment(hall()->getLayout()->getMc_hero(), nullptr, nullptr);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqOpMemberList 1: 19001"});
    hall()->onTouchEndCompoment(hall()->getLayout()->getMc_return(), nullptr, nullptr);
    runFrames(10);
    EXPECT_EQ(hall(), nullptr);
}

// The world's gateway: the member list's reply opens the hall (sorted by the guild manager),
// the application list's reply fills the second tab.
TEST_F(ArmyHallTest, TheWorldsGatewayListsTheMembersAndTheApplicants) {
    // With no sender installed in the rig's place, the requests go to the world's gateway, so this
    // test waits for real replies where the others read recorded requests.
    GatewaySender::install(nullptr);
    logInToWorld();
    hideMainMenu();
    MainCharacter::getInstance()->getPlayerBaseInfo().charid = 7001;
    ArmyManager::getInstance()->setArmyInfo(fromText<corps::CorpsInfo>("id: 19001 level: 3"));
    // The list from SetUp() is emptied, so the members found below can only come from the reply.
    ArmyManager::getInstance()->getOpMemberList().Clear();
    MsgSender::getInstance()->sendReqOpMemberList(19001);
    // The test never opens the hall itself: the reply does. The wait ends as soon as the hall is
    // there and gives up after 600 frames, when the assertion prints the gateway's record.
    for (int frame = 0; frame < 600 && !hall(); ++frame) runFrames(1);
    ASSERT_NE(hall(), nullptr) << world->peers().recordText();
    runSeconds(1);
    EXPECT_EQ(ArmyManager::getInstance()->getOpMemberList().user_list_size(), 6);
    ArmyHallContainer* members = hall()->containerOf(ArmyHallComponent::kMembersTab);
    auto* master = dynamic_cast<UI_gang_hall_cell*>(showRow(members, 0));
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(labelText(master->getTxt_title()), "军团长");
    EXPECT_EQ(labelText(master->getTxt_name()), "Ardent LV:40");
    hall()->onTouchEndCompoment(hall()->getLayout()->getMc_equip(), nullptr, nullptr);
    // Tab 2 is the applications' tab. Its container is missing until the tab has been shown, so
    // its presence is what the wait looks for.
    for (int frame = 0; frame < 600 && !hall()->containerOf(2); ++frame) runFrames(1);
    ASSERT_NE(hall()->containerOf(2), nullptr) << world->peers().recordText();
    runFrames(1);
    auto* fable = dynamic_cast<UI_gang_hall_cell_2*>(showRow(hall()->containerOf(2), 0));
    ASSERT_NE(fable, nullptr);
    EXPECT_EQ(labelText(fable->getTxt_name()), "Fable LV:15");
}

}  // namespace
}  // namespace armyhalltest
