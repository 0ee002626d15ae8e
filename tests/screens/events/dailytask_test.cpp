// The activity and daily-task list "ui_otherlist2" on the fixture world's dailytask rows
// (tests/world/world.d/events/events-a.json, world.json's 501 to 505 and event-entries.json's
// 38001): the order by the shown key (column 8 highlighted, else 7, descending, then task id), kind
// 31 never listed, the layout rule H = 15 + (h + 15)(n + 1) with row k at y = H - (10 + k(h + 15)),
// the empty list, the cells of counted tasks before and after they finish and the collect (10196:
// the header and the task id as u32 at 6, typed from the command's description), the event rows'
// screens and requests, the level gate (reminder 37), and the targets that open nothing. Texts
// follow the marker rule ("R" + N).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/table_manager.h"
#include "events/tasks_rig.h"
#include "layouts/UI_others_cell.h"
#include "layouts/UI_otherslist2.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "screens/events/dailytaskcomponent.h"

namespace {

constexpr const char* kList = "ui_otherlist2";

class DailyTaskTest : public taskstest::TasksTest {
protected:
    DailyTaskComponent* list() { return screenOf<DailyTaskComponent>(kList); }
    // The task ids of the rows, from the top.
    std::vector<uint32_t> rowIds() {
        std::vector<uint32_t> ids;
        for (engine::Node* row : list()->getList().getRows())
            if (auto* cell = dynamic_cast<UI_others_cell*>(row))
                ids.push_back(uint32_t(cell->getUIIntData()));
        return ids;
    }
    UI_others_cell* rowOf(uint32_t taskId) {
        for (engine::Node* row : list()->getList().getRows())
            if (auto* cell = dynamic_cast<UI_others_cell*>(row))
                if (uint32_t(cell->getUIIntData()) == taskId) return cell;
        return nullptr;
    }
    static void setState(uint32_t taskId, uint8_t state, int count = 0) {
        dailyTaskData* task = OthersManager::getInstance()->getDailyTask(taskId);
        ASSERT_NE(task, nullptr) << taskId;
        task->taskState = state;
        task->finishCount = count;
    }
    static const std::vector<uint32_t> kEveryTask;
};

const std::vector<uint32_t> DailyTaskTest::kEveryTask = {501,   502,   503,   504,   505,   29001,
                                                         29002, 29003, 29004, 29005, 29006, 29007,
                                                         29008, 29009, 29010, 29011, 38001};

TEST_F(DailyTaskTest, RowsByTheirKeyThenTaskIdAndNeverKind31) {
    showScreen(kList, 0);
    ASSERT_NE(list(), nullptr);
    // Nothing open or finished: every key is column 7; 29001 and 29002 share 40; world.json's
    // rows have no key (0), nor has the artifact event's row 38001
    // (world.d/events/event-entries.json); 505, 29005, 29006 and 29007 are hidden while closed
    // (hide state 0); 29003 is of kind 31.
    EXPECT_EQ(rowIds(), (std::vector<uint32_t>{29001, 29002, 29004, 29008, 29009, 29010, 29011, 501,
                                               502, 503, 504, 38001}));
    // A finished task is highlighted (column 8, 90); an open event too (29008: 74).
    setState(29002, 1, 5);
    setState(29008, 1);
    list()->update();
    EXPECT_EQ(rowIds(), (std::vector<uint32_t>{29002, 29008, 29001, 29004, 29009, 29010, 29011, 501,
                                               502, 503, 504, 38001}));
    // Kind 31 stays out even when it is finished.
    setState(29003, 1);
    list()->update();
    EXPECT_EQ(rowOf(29003), nullptr);
}

TEST_F(DailyTaskTest, RowsStandFromTheTopByTheListRule) {
    showScreen(kList, 0);
    const std::vector<engine::Node*> rows = list()->getList().getRows();
    ASSERT_EQ(rows.size(), 12u);
    const float h = rows.front()->getContentSize().height;
    const float height = 15 + (h + 15) * 13;
    EXPECT_FLOAT_EQ(list()->getContentHeight(), height);
    for (size_t k = 1; k <= rows.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(rows[k - 1]->getPositionX(), 20);
        EXPECT_FLOAT_EQ(rows[k - 1]->getPositionY(), height - (10 + float(k) * (h + 15)));
    }
    nak2000::NAK_ScrollView* view = list()->getList().getScrollView();
    EXPECT_FLOAT_EQ(view->getContentSize().height, height);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->getViewSize().height - height);
    screenshot("events_dailytask_640x960.png");
    useHeight(1136);
    list()->update();
    screenshot("events_dailytask_640x1136.png");
}

TEST_F(DailyTaskTest, AnEmptyListHasNoHeightAndShowsItsTop) {
    for (uint32_t id : kEveryTask) {
        const dailyTaskData* task = OthersManager::getInstance()->getDailyTask(id);
        setState(id, uint8_t(task->row->hideState));
    }
    showScreen(kList, 0);
    EXPECT_TRUE(list()->getList().getRows().empty());
    EXPECT_FLOAT_EQ(list()->getContentHeight(), 0);
    nak2000::NAK_ScrollView* view = list()->getList().getScrollView();
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 0);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->getViewSize().height);
}

TEST_F(DailyTaskTest, ACountedTaskCollectsOnceFinished) {
    setState(29001, 0, 2);
    showScreen(kList, 0);
    UI_others_cell* cell = rowOf(29001);
    ASSERT_NE(cell, nullptr);
    UI_others_cell_mc_bar* bar = cell->getMc_others_cell()->getMc_bar();
    EXPECT_EQ(bar->getTxt_name()->getString(), "Arena wins (2/3)");
    EXPECT_EQ(bar->getTxt_reward()->getString(), "50 gold");
    EXPECT_EQ(bar->getTxt_info()->getString(), "Win three arena fights");
    EXPECT_EQ(bar->getLoader_img()->getCurrentPath(), "itemicon/daily_arena.webp");
    // Not finished: no button, nothing to collect.
    EXPECT_FALSE(bar->getMc_show()->isVisible());
    EXPECT_FALSE(cell->getMc_others_cell()->getMc_fuben_info()->isVisible());
    list()->onClickCell(cell);
    // Not finished: its row opens nothing (no target) and kind 99 has no request.
    EXPECT_TRUE(sender.sent.empty());

    // The server reports it finished: reminder 173, the finished bar, and a collect.
    setState(29001, 1, 3);
    list()->update();
    cell = rowOf(29001);
    bar = cell->getMc_others_cell()->getMc_bar();
    EXPECT_EQ(bar->getTxt_name()->getString(), "Arena wins (3/3)");
    EXPECT_TRUE(bar->getMc_show()->isVisible());
    EXPECT_EQ(textAt(std::string(kList) + "/mc_touch/mc_others_cell[0]/mc_bar/mc_show/txt_button"),
              "R173:");
    EXPECT_TRUE(bar->getMc_bar2()->isVisible());
    EXPECT_FALSE(bar->getMc_fubennormal()->isVisible());
    EXPECT_TRUE(cell->getMc_others_cell()->getMc_fuben_info()->isVisible());
    list()->onClickCell(cell);
    ASSERT_EQ(sender.sent.size(), 1u);
    // 10196: id, a zero time stamp, the task id 29001 = 0x7149.
    EXPECT_EQ(sender.sent[0], (std::vector<uint8_t>{0xD4, 0x27, 0, 0, 0, 0, 0x49, 0x71, 0, 0}));
}

TEST_F(DailyTaskTest, EachEventRowOpensItsScreenAndSendsItsRequest) {
    journalRows({"ui_cardactive", "ui_commonactive", "ui_serveropen", "ui_active_angel",
                 "ui_active_expend", "ui_active_god", "ui_active_holliday"});
    struct Case {
        uint32_t task;
        const char* screen;
        const char* request;
    };
    const Case cases[] = {
        {29004, "ui_cardactive", "10168 10 bytes"},
        // "ui_commonactive" without ":" opens at z-order 0.
        {29005, "ui_commonactive", "10173 26 bytes"},
        {29006, "ui_serveropen", "10179 30 bytes"},
        {29007, "ui_active_angel", "massive.ReqAngelDiamondInfo"},
        {29008, "ui_active_expend", "massive.ReqDiamondConsumeInfo"},
        {29009, "ui_active_god", "massive.ReqMobaiNiubility"},
        {29010, "ui_active_holliday", "msg.ReqFestivalAwardExchange"},
    };
    showScreen(kList, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        UIManager::sharedDirector()->show(kList, 0, nullptr, false);
        sender.sent.clear();
        journal.clear();
        list()->showDailyTaskUI(int(c.task));
        EXPECT_EQ(requests(), std::vector<std::string>{c.request});
        EXPECT_EQ(shownJournal(), std::vector<std::string>{c.screen});
        UICompoment* screen = UIManager::sharedDirector()->getUICompomentPtrByName(c.screen);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getZOrder(), 0);
        EXPECT_EQ(UIManager::sharedDirector()->getCurrentComponentName(), c.screen);
        EXPECT_FALSE(UIManager::sharedDirector()->isShow(kList));
        UIManager::sharedDirector()->hide(c.screen);
    }
}

TEST_F(DailyTaskTest, BelowTheLevelAGatedKindOpensAndSendsNothing) {
    journalRows({"ui_active_angel", "ui_cardactive"});
    MainCharacter::getInstance()->getPlayerBaseInfo().level = 9;
    showScreen(kList, 0);
    ScrollMessageManager::sharedDirector()->getToastNode()->removeAllChildren();
    list()->showDailyTaskUI(29007);  // kind 14
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_TRUE(shownJournal().empty());
    EXPECT_EQ(toasts(), std::vector<std::string>{"R37:"});
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kList));
    // Kind 7 waits for no level.
    list()->showDailyTaskUI(29004);
    EXPECT_EQ(requests(), std::vector<std::string>{"10168 10 bytes"});
}

TEST_F(DailyTaskTest, ATargetThatIsNotItsKindsEventScreenOpensNothing) {
    struct Case {
        int kind;
        const char* target;
        bool opens;
        const char* screen;
        int z;
    };
    const Case cases[] = {
        {15, "ui_active_expend", true, "ui_active_expend", 0},
        {15, "ui_active_expend:0", true, "ui_active_expend", 0},
        {15, "ui_active_expend:12", true, "ui_active_expend", 12},
        {15, "ui_active_expend:500", true, "ui_active_expend", 500},
        {15, "ui_active_expend:501", false, "", 0},
        {15, "ui_active_expend:-1", false, "", 0},
        {15, "ui_active_expend:1e3", false, "", 0},
        {15, "ui_active_expend:", false, "", 0},
        {15, "ui_active_expend:1:2", false, "", 0},
        // Another kind's screen, a screen of the game that is no event, none at all.
        {15, "ui_cardactive:0", false, "", 0},
        {15, "ui_charge:0", false, "", 0},
        {15, "ui_nowhere:0", false, "", 0},
        {99, "ui_fuben_normal", false, "", 0},
        {5, "ui_athletics:0", false, "", 0},
        {7, "ui_cardactive:0", true, "ui_cardactive", 0},
        {100, "ui_god_weapon_active:0", true, "ui_god_weapon_active", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        std::string screen;
        int z = -7;
        EXPECT_EQ(DailyTaskComponent::readTarget(c.kind, c.target, screen, z), c.opens);
        if (c.opens) {
            EXPECT_EQ(screen, c.screen);
            EXPECT_EQ(z, c.z);
        }
    }
    // The world's row 29011 (kind 15, "ui_nowhere:0"): nothing shown, nothing sent.
    showScreen(kList, 0);
    list()->showDailyTaskUI(29011);
    list()->showDailyTaskUI(29011);
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kList));
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName("ui_nowhere"), nullptr);
    // No task, an unknown task: nothing.
    list()->showDailyTaskUI(0);
    list()->showDailyTaskUI(28999);
    EXPECT_TRUE(sender.sent.empty());
}

TEST_F(DailyTaskTest, ATapOnAFinishedTasksButtonCollects) {
    setState(29001, 1, 3);
    showScreen(kList, 0);
    const std::string button = std::string(kList) + "/mc_touch/mc_others_cell[0]/mc_bar/mc_show";
    ASSERT_NE(widget(button), nullptr);
    bringIntoView(list()->getList().getScrollView(), widget(button));
    ASSERT_TRUE(tap(button));
    ASSERT_EQ(requests(), std::vector<std::string>{"10196 10 bytes"});
}

TEST_F(DailyTaskTest, TheCloseButtonHidesTheList) {
    showScreen(kList, 0);
    ASSERT_TRUE(tap(std::string(kList) + "/btn_close"));
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kList));
}

}  // namespace
