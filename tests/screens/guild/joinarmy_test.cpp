// The guild list "ui_gang_join": the rows of both modes from the stored list (members "n/limit"
// from the `gang` rows, the application texts 291/292, bank money, rank; a level without a
// row left untouched), the header of the ranking mode, applications (the fourth refused with
// reminder 75, a withdrawal asked in the confirm box's mode 32), paging, the ranking mode's
// robbery screen, and the world's gateway answering the list, an application and an empty
// page. Requests are read as protoc --decode_raw prints their fields (corps.proto: ReqCorpsInfo
// page 1, list 2; ReqJoinCorps id 1, type 2).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/text/labelbmfont.h"
#include "guild_rig.h"
#include "handler/guildscreenhooks.h"
#include "layouts/UI_gang_join.h"
#include "layouts/UI_gang_join_cell.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "net/cmdhandler.h"
#include "net/protocarrier.h"
#include "screens/guild/joinarmycomponent.h"

namespace joinarmytest {
namespace {

constexpr const char* kList = "ui_gang_join";

// The world's second page reply (guild.json) with a guild of a level the `gang` table lacks.
constexpr const char* kPage =
    "list { id: 19002 name: \"Wolves\" level: 4 joined_num: 31 join_status: Join_ING "
    "bank_info { money: 25000 } rank: 1 } "
    "list { id: 19003 name: \"Bears\" level: 2 joined_num: 12 join_status: Join_NONE "
    "bank_info { money: 10001 } rank: 2 } "
    "list { id: 19004 name: \"Owls\" level: 1 joined_num: 3 join_status: Join_NONE rank: 3 } "
    "list { id: 19001 name: \"Falcons\" level: 3 joined_num: 6 join_status: Join_IN "
    "bank_info { money: 2500000 } rank: 4 } "
    "list { id: 19005 name: \"Ravens\" level: 9 joined_num: 1 rank: 5 } count: 3";
constexpr const char* kFalcons = "id: 19001 name: \"Falcons\" level: 3 rank: 4";

class JoinArmyTest : public guildtest::GuildRig {
protected:
    void TearDown() override {
        UIManager::sharedDirector()->remove(kList);
        UIManager::sharedDirector()->remove("ui_choisebox");
        GuildRig::TearDown();
    }
    static void store(const std::string& page) {
        ArmyManager::getInstance()->setArmyInfoList(fromText<corps::RetCorpsList>(page));
    }
    void showList(int mode) {
        showScreen(kList, 0, intBlock(mode), UIManager::kComponentLayer, true);
        ASSERT_NE(list(), nullptr);
    }
    JoinArmyComponent* list() { return screenOf<JoinArmyComponent>(kList); }
    UI_gang_join_cell* rowAt(unsigned int idx) {
        engine::TableViewCell* cell = list()->getTableView()->cellAtIndex(idx);
        return cell ? dynamic_cast<UI_gang_join_cell*>(
                          cell->getChildByTag(TableListComponent::kRowTag))
                    : nullptr;
    }
    // Scrolls the table so that the row stands at the top of the view (the sample area shows
    // about two rows), then the row layout the table shows there.
    UI_gang_join_cell* showRow(unsigned int idx) {
        nak2000::NAK_TableView* table = list()->getTableView();
        const float view = table->getViewSize().height;
        const float content = JoinArmyComponent::kCellHeight *
                              float(ArmyManager::getInstance()->getArmyInfoList().list_size());
        const float offset = std::min(0.0f, view - content + JoinArmyComponent::kCellHeight * idx);
        table->setContentOffset(engine::Point(0, offset), false);
        runFrames(1);
        return rowAt(idx);
    }
    // A finger on the row's join button as the table hands it on: the touch begins on the
    // list and ends on the button. The sample rows are taller than the table's 150-point
    // cells, so a tap at the button's centre could land in the next cell: the touch is handed
    // to the screen's hooks directly.
    bool tapJoin(unsigned int idx) {
        UI_gang_join_cell* row = showRow(idx);
        EXPECT_NE(row, nullptr) << "row " << idx;
        if (!row) return false;
        list()->onTouchBeginCompoment(list()->getLayout()->getMc_touch(), nullptr, nullptr);
        list()->onTouchEndCompoment(row->getBtn_join(), nullptr, nullptr);
        runFrames(1);
        return true;
    }
};

std::string labelText(nak2000::NAK_Label* label) {
    return label ? label->getString() : "-";
}
std::string labelText(nak2000::NAK_ImageLabel* label) {
    return label && label->getLabel() ? label->getLabel()->getString() : "-";
}

TEST_F(JoinArmyTest, TheRowsShowEachGuildInBothModes) {
    struct Row {
        const char* name;
        const char* members;  // joined / the `gang` row's member limit of the guild's level
        const char* applyText;
        bool selected;
        int intData;
        const char* level;
        const char* gold;
        const char* rank;
        uint64_t id;
    } rows[] = {
        {"Wolves", "31/35", "R291:", true, 2, "Lv:4", "25000", "1", 19002},
        {"Bears", "12/25", "R292:", false, 1, "Lv:2", "10001", "2", 19003},
        {"Owls", "3/20", "R292:", false, 1, "Lv:1", "0", "3", 19004},
        {"Falcons", "6/30", "R292:", false, 1, "Lv:3", "2500000", "4", 19001},
    };
    ArmyManager::getInstance()->setArmyInfo(fromText<corps::CorpsInfo>(kFalcons));
    store(kPage);
    for (int height : {960, 1136}) {
        for (int mode : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " at 640x" << height);
            UIManager::sharedDirector()->remove(kList);
            runFrames(10);
            useHeight(height);
            takeRequests();
            showList(mode);
            EXPECT_EQ(takeRequests(),
                      std::vector<std::string>{mode == 1 ? "corps.ReqCorpsInfo 1: 0 2: 1"
                                                         : "corps.ReqCorpsInfo 1: 0 2: 0"});
            EXPECT_EQ(list()->get_uiMode(), mode);
            EXPECT_EQ(list()->getAppliedCount(), 2) << "Wolves applied to, Falcons joined";
            EXPECT_EQ(list()->numberOfCellsInTableView(list()->getTableView()), 5u);
            for (unsigned int i = 0; i < 4; ++i) {
                const Row& r = rows[i];
                SCOPED_TRACE(r.name);
                UI_gang_join_cell* row = showRow(i);
                ASSERT_NE(row, nullptr);
                EXPECT_TRUE(row->isVisible());
                EXPECT_EQ(row->getPositionX(), 17);
                EXPECT_EQ(row->getUIUInt64Data(), r.id);
                EXPECT_EQ(labelText(row->getTxt_name()), r.name);
                EXPECT_EQ(labelText(row->getTxt_number()), r.members);
                EXPECT_EQ(labelText(row->getTxt_get()), r.applyText);
                EXPECT_EQ(row->getBtn_join()->isSelected(), r.selected);
                EXPECT_EQ(row->getUIIntData(), r.intData);
                EXPECT_EQ(labelText(row->getTxt_lv()), r.level);
                EXPECT_EQ(labelText(row->getMc_gold()->getTxt_goldnum()), r.gold);
                EXPECT_EQ(labelText(row->getMc_place()->getTxt_rank()), r.rank);
                EXPECT_EQ(row->getTxt_get()->isVisible(), mode == 0);
                EXPECT_EQ(row->getTxt_look()->isVisible(), mode == 1);
                EXPECT_TRUE(row->getBtn_join()->isVisible());
            }
            // Level 9 has no `gang` row: the row (a reused cell that showed another guild)
            // is hidden and forgets the guild, so no touch acts on the guild it showed.
            ASSERT_NE(showRow(4), nullptr);
            EXPECT_FALSE(rowAt(4)->isVisible());
            EXPECT_EQ(rowAt(4)->getUIUInt64Data(), 0u);
            takeRequests();
            list()->onTouchEndCompoment(rowAt(4)->getBtn_join(), nullptr, nullptr);
            EXPECT_TRUE(takeRequests().empty());
            showRow(0);

            UI_gang_join* layout = list()->getLayout();
            EXPECT_EQ(layout->getMc_create()->isVisible(), mode == 0);
            EXPECT_EQ(layout->getTxt_armyname()->isVisible(), mode == 1);
            EXPECT_EQ(layout->getTxt_lvname()->isVisible(), mode == 1);
            EXPECT_EQ(layout->getTxt_army_number()->isVisible(), mode == 1);
            if (mode == 1) {
                EXPECT_EQ(textAt("ui_gang_join/txt_armyname"), "Falcons");
                EXPECT_EQ(textAt("ui_gang_join/txt_lvname"), "Lv:3");
                EXPECT_EQ(textAt("ui_gang_join/txt_army_number"), "1/3");
            }
            screenshot("guild_join_" + std::string(mode == 1 ? "ranking" : "joining") + "_640x" +
                       std::to_string(height) + ".png");
        }
    }
}

TEST_F(JoinArmyTest, AtMostThreeApplicationsAndAWithdrawalIsAskedFirst) {
    store(kPage);
    showList(0);
    takeRequests();
    // Two of the page applied to or joined: a third application goes out.
    ASSERT_TRUE(tapJoin(1));
    EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqJoinCorps 1: 19003 2: 1"});
    EXPECT_TRUE(toasts().empty());

    // Three applied to or joined: the fourth is refused here.
    corps::RetCorpsList three = fromText<corps::RetCorpsList>(kPage);
    three.mutable_list(1)->set_join_status(corps::Join_ING);
    ArmyManager::getInstance()->setArmyInfoList(three);
    list()->update();
    runFrames(1);
    EXPECT_EQ(list()->getAppliedCount(), 3);
    ASSERT_TRUE(tapJoin(2));
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_EQ(toasts(), std::vector<std::string>{"R75:"});

    // A pending application is withdrawn only after the confirm box's OK.
    ASSERT_TRUE(tapJoin(0));
    runSeconds(1);
    EXPECT_TRUE(takeRequests().empty());
    UIManager* screens = UIManager::sharedDirector();
    ASSERT_TRUE(screens->isShow("ui_choisebox"));
    UIComponentPara* block = screens->getUICompomentPtrByName("ui_choisebox")->getComponentParam();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getIntParam(), 32);
    EXPECT_EQ(block->getUInt32Param(), 2u);
    EXPECT_EQ(block->getUInt64Param(), 19002u);
    EXPECT_EQ(block->getStringParam(), "R289 Wolves");
    EXPECT_EQ(list()->getPendingId(), 19002u);
    ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    runSeconds(1);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqJoinCorps 1: 19002 2: 2"});
}

TEST_F(JoinArmyTest, TheRankingModeOpensTheRobberyScreenForTheTouchedGuild) {
    journalRow("ui_army_rob", "rob");
    store(kPage);
    showList(1);
    // Whatever the guild's application state: Wolves (applied to), Bears (none), Falcons (own).
    for (unsigned int idx : {0u, 1u, 3u}) {
        SCOPED_TRACE(idx);
        UIManager::sharedDirector()->remove("ui_army_rob");
        runFrames(10);
        takeRequests();
        ASSERT_TRUE(tapJoin(idx));
        runFrames(1);
        EXPECT_TRUE(takeRequests().empty());
        UICompoment* rob = UIManager::sharedDirector()->getUICompomentPtrByName("ui_army_rob");
        ASSERT_NE(rob, nullptr);
        EXPECT_TRUE(rob->isVisible());
        EXPECT_EQ(rob->getZOrder(), 1000);
        ASSERT_NE(rob->getComponentParam(), nullptr);
        EXPECT_EQ(rob->getComponentParam()->getUInt64Param(), rowAt(idx)->getUIUInt64Data());
    }
}

TEST_F(JoinArmyTest, PagingStepsThroughThePagesButNeverBeforeTheFirst) {
    journalRow("ui_gang_create", "create");
    store(kPage);
    showList(1);
    takeRequests();
    EXPECT_FALSE(list()->getLayout()->getMc_left()->isEnabled());
    EXPECT_FALSE(list()->getLayout()->getMc_left()->isTouchable());
    list()->onTouchEndCompoment(list()->getLayout()->getMc_left(), nullptr, nullptr);
    EXPECT_TRUE(takeRequests().empty()) << "page 0 has no previous page";
    EXPECT_EQ(list()->getIndex(), 0);
    ASSERT_TRUE(tap("ui_gang_join/mc_right"));
    ASSERT_TRUE(tap("ui_gang_join/mc_right"));
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"corps.ReqCorpsInfo 1: 1 2: 1",
                                                        "corps.ReqCorpsInfo 1: 2 2: 1"}));
    EXPECT_EQ(list()->getIndex(), 2);
    // What the list reply asks through GuildScreenHooks.
    GuildScreenHooks::get().setPageBtnState(true);
    EXPECT_TRUE(list()->getLayout()->getMc_left()->isEnabled());
    EXPECT_TRUE(list()->getLayout()->getMc_left()->isTouchable());
    ASSERT_TRUE(tap("ui_gang_join/mc_left"));
    EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqCorpsInfo 1: 1 2: 1"});
    GuildScreenHooks::get().subIndex();
    EXPECT_EQ(GuildScreenHooks::get().getIndex(), 0);
    GuildScreenHooks::get().subIndex();
    EXPECT_EQ(GuildScreenHooks::get().getIndex(), 0) << "never below 0";

    // The create button opens the creation dialog; close hides the list, which removes it.
    list()->set_uiMode(JoinArmyComponent::kJoining);
    list()->update();
    ASSERT_TRUE(tap("ui_gang_join/mc_create"));
    runFrames(1);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_gang_create"));
    ASSERT_TRUE(tap("ui_gang_join/mc_close"));
    runSeconds(1);
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kList), nullptr);
}

// Against the world's gateway: the first page, an application whose reply marks the guild
// pending, then a next page that comes back empty, after which the page number shows the
// previous page again.
TEST_F(JoinArmyTest, TheWorldsGatewayAnswersTheListAnApplicationAndAnEmptyPage) {
    GatewaySender::install(nullptr);
    logInToWorld();
    hideMainMenu();
    CmdHandler::getInstance()->setCmdCount(0);
    UIManager::sharedDirector()->hide("ui_loading");
    showList(1);
    for (int frame = 0;
         frame < 600 && ArmyManager::getInstance()->getArmyInfoList().list_size() == 0; ++frame)
        runFrames(1);
    runFrames(5);
    ASSERT_EQ(ArmyManager::getInstance()->getArmyInfoList().list_size(), 4);
    EXPECT_EQ(ArmyManager::getInstance()->get_armyID(), 19001u);
    ASSERT_NE(showRow(1), nullptr);
    EXPECT_EQ(labelText(rowAt(1)->getTxt_name()), "Bears");
    EXPECT_EQ(textAt("ui_gang_join/txt_armyname"), "Falcons");
    EXPECT_EQ(textAt("ui_gang_join/txt_army_number"), "1/3");

    list()->set_uiMode(JoinArmyComponent::kJoining);
    list()->update();
    runFrames(1);
    ASSERT_TRUE(tapJoin(1));
    for (int frame = 0; frame < 600 && labelText(showRow(1)->getTxt_get()) != "R291:"; ++frame)
        runFrames(1);
    EXPECT_EQ(labelText(rowAt(1)->getTxt_get()), "R291:") << world->peers().recordText();
    EXPECT_EQ(rowAt(1)->getUIIntData(), 2);

    // The next page holds no guild: the reply steps the index back and keeps the buttons.
    list()->set_uiMode(JoinArmyComponent::kRanking);
    ASSERT_TRUE(tap("ui_gang_join/mc_right"));
    EXPECT_EQ(list()->getIndex(), 1);
    std::vector<uint8_t> empty;
    ASSERT_TRUE(ProtoCarrier::build(fromText<corps::RetCorpsList>("count: 3"), empty));
    CmdHandler::getInstance()->cmd_msg_parse(empty.data(), static_cast<uint32_t>(empty.size()));
    runSeconds(0.5f);
    EXPECT_EQ(list()->getIndex(), 0);
    EXPECT_FALSE(list()->getLayout()->getMc_left()->isEnabled());
    EXPECT_EQ(textAt("ui_gang_join/txt_army_number"), "1/3");
}

}  // namespace
}  // namespace joinarmytest
