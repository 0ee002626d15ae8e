// The quest list "ui_task" on the fixture world's quests of world.d/dialogs/racetask.json: 16001
// "Collect Herbs" and 16002 "Hunt Wolves" (common, shown numbers 5/5 and 2/10, screens
// "ui_bag" and "ui_shop"), 16003 "Glade Patrol" (dungeon 1044: 6 strength, 3 runs a day),
// 16004 "Summit Climb" (dungeon 1045: 99 strength, 2 runs), 16005 "Far Patrol"; the
// cool-down "randtask" interval 30 minutes. The player: level 12, 40 strength. Texts typed
// from the reminder markers (484 "%s", 485 "%d"; 129, 432, 441, 482, 483 plain).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dungeon/fubennormal_rig.h"
#include "handler/msgsender.h"
#include "handler/replyscreenhooks.h"
#include "layouts/UI_fuben_cell.h"
#include "layouts/UI_fuben_normal.h"
#include "manager/features/featurescreenhooks.h"
#include "manager/features/taskmanager.h"
#include "net/gametime.h"
#include "screens/dialogs/taskcomponent.h"

namespace tasktest {
namespace {

constexpr const char* kTasks = "ui_task";

msg::user_task_info task(uint32_t id, uint32_t type, uint32_t finished, uint32_t daytimes,
                         uint32_t tasktime, uint32_t level) {
    msg::user_task_info entry;
    entry.set_taskid(id);
    entry.set_type(type);
    entry.set_finished(finished);
    entry.set_daytimes(daytimes);
    entry.set_tasktime(tasktime);
    entry.set_level(level);
    return entry;
}

class TaskTest : public screenstest::FubenListRig {
protected:
    void SetUp() override {
        FubenListRig::SetUp();
        TaskManager::getInstance()->clear_data();
    }
    void TearDown() override {
        for (const char* name : {kTasks, "ui_needalter"}) UIManager::sharedDirector()->remove(name);
        runFrames(10);
        if (clockMoved_) setServerClock(GameTime::systemClock());
        TaskManager::getInstance()->clear_data();
        FubenListRig::TearDown();
    }

    // The world's five quests as its gateway lists them, the cool-down quest run at `tasktime`.
    static std::vector<msg::user_task_info> worldTasks(uint32_t tasktime = 0) {
        return {task(16001, 1, 1, 0, 0, 1), task(16002, 1, 0, 0, 0, 5),
                task(16003, 2, 0, 1, tasktime, 10), task(16004, 3, 0, 0, 0, 12),
                task(16005, 2, 0, 0, 0, 30)};
    }
    static void setTasks(const std::vector<msg::user_task_info>& tasks) {
        msg::user_task_info_list list;
        for (const msg::user_task_info& entry : tasks) *list.add_tasklist() = entry;
        TaskManager::getInstance()->setTaskInfo(list);
    }
    void showTasks(int height = 960) {
        UIManager::sharedDirector()->remove(kTasks);
        runFrames(10);
        useHeight(height);
        showScreen(kTasks, 0, nullptr, UIManager::kComponentLayer, true);
        ASSERT_NE(tasks(), nullptr);
    }
    TaskComponent* tasks() { return screenOf<TaskComponent>(kTasks); }

    std::vector<uint32_t> shownIds() {
        std::vector<uint32_t> ids;
        for (const msg::user_task_info& entry : tasks()->getShownTasks().tasklist())
            ids.push_back(entry.taskid());
        return ids;
    }
    UI_fuben_cell* row(unsigned idx) { return tasks()->rowAt(idx); }
    // The row's status line; "-" for a row not in view.
    std::string statusOf(unsigned idx) {
        UI_fuben_cell* cell = row(idx);
        return cell ? cell->getMc_fuben()->getMc_fubenbar()->getTxt_info()->getString() : "-";
    }
    std::string nameOf(unsigned idx) {
        UI_fuben_cell* cell = row(idx);
        return cell ? cell->getMc_fuben()->getMc_fubenbar()->getTxt_name()->getString() : "-";
    }
    // The row's go button through the screen's touch hooks (the sample rows overlap).
    void touchGo(unsigned idx) {
        UI_fuben_cell* cell = row(idx);
        ASSERT_NE(cell, nullptr) << idx;
        tasks()->onTouchBeginCompoment(cell->getMc_go(), nullptr, nullptr);
        tasks()->onTouchEndCompoment(cell->getMc_go(), nullptr, nullptr);
        runFrames(2);
    }

    static std::string enter(uint32_t level) { return expect(10088, {u32(level), u8(0), u32(0)}); }

    static uint32_t now() { return GameTime::getInstance()->getTimestamp(); }
    // The server's clock as the client sees it becomes `server` (the device's clock less an
    // offset, as a server-time command sets it).
    void setServerClock(uint32_t server) {
        std::vector<uint8_t> cmd(10, 0);
        std::memcpy(&cmd[6], &server, 4);
        ASSERT_TRUE(GameTime::getInstance()->setGameTime(cmd.data(), uint32_t(cmd.size())));
        clockMoved_ = true;
    }
    // Redraws the cool-down rows once a second's tick would, with the server clock at `at`;
    // false when the clock moved on meanwhile (the caller tries again).
    bool coolDownAt(uint32_t at) {
        setServerClock(at);
        if (now() != at) return false;
        FeatureScreenHooks::get().taskColdDown();
        return now() == at;
    }

    bool clockMoved_ = false;
};

TEST_F(TaskTest, TheListHoldsTheQuestsUpToThePlayersLevelWithTheirStatusLines) {
    setTasks(worldTasks());
    showTasks();
    EXPECT_EQ(textAt("ui_task/txt_name"), "R482:");
    // 16005 asks for level 30: not listed.
    EXPECT_EQ(shownIds(), (std::vector<uint32_t>{16001, 16002, 16003, 16004}));
    const char* names[] = {"Collect Herbs", "Hunt Wolves", "Glade Patrol", "Summit Climb"};
    const char* lines[] = {
        "R432:",          // finished: collect
        "R483:2R441:10",  // reminder 483, 2, reminder 441, 10
        "R485 2",         // run once today long ago: 3 - 1 runs left
        "R485 2",         // never run today: no count-down, 2 runs
    };
    // The table makes the rows in view (the sample list area holds two or three): the
    // dungeon quests are drawn again first in a list of their own.
    auto check = [&](unsigned idx, unsigned quest) {
        SCOPED_TRACE(names[quest]);
        ASSERT_NE(row(idx), nullptr);
        EXPECT_EQ(nameOf(idx), names[quest]);
        EXPECT_EQ(statusOf(idx), lines[quest]);
        EXPECT_EQ(row(idx)->getUIIntData(), int32_t(16001 + quest));
        EXPECT_FALSE(row(idx)->getMc_discovery()->isVisible());
        EXPECT_FALSE(row(idx)->getMc_fuben()->getMc_starbar()->isVisible());
    };
    check(0, 0);
    check(1, 1);
    // The finished common quest: its info part with only the collect mark, and the focus
    // animation (tag 2000); the other not.
    ASSERT_NE(row(1), nullptr);
    EXPECT_FALSE(row(1)->getMc_fuben()->getMc_fuben_info()->isVisible());
    EXPECT_EQ(row(1)->getChildByTag(TaskComponent::kFocusTag), nullptr);
    UI_fuben_cell_mc_fuben_info* info = row(0)->getMc_fuben()->getMc_fuben_info();
    EXPECT_TRUE(info->isVisible());
    EXPECT_TRUE(info->getMc_fuben_canget()->isVisible());
    for (engine::Node* mark : {static_cast<engine::Node*>(info->getMc_fuben_get()),
                               static_cast<engine::Node*>(info->getMc_fuben_new()),
                               static_cast<engine::Node*>(info->getMc_fuben_old()),
                               static_cast<engine::Node*>(info->getMc_fuben_sao())})
        EXPECT_FALSE(mark->isVisible());
    EXPECT_NE(row(0)->getChildByTag(TaskComponent::kFocusTag), nullptr);
    screenshot("dialogs_task_640x960.png");
    showTasks(1136);
    EXPECT_EQ(statusOf(1), "R483:2R441:10");
    screenshot("dialogs_task_640x1136.png");

    std::vector<msg::user_task_info> dungeons = worldTasks();
    setTasks({dungeons[2], dungeons[3]});
    showTasks();
    check(0, 2);
    check(1, 3);
}

TEST_F(TaskTest, ARunAtTCountsDownToTPlus1800ThenShowsTheRunsLeft) {
    // Run at T with the interval of 30 minutes: "R484 00:30:00" at T, one second left at
    // T + 1799, the runs left at T + 1800, all without a new reply.
    uint32_t at = 0;
    for (int attempt = 0; attempt < 5; ++attempt) {
        at = now();
        setTasks({worldTasks(at)[2], worldTasks(at)[3]});
        showTasks();
        if (now() == at) break;
    }
    ASSERT_EQ(statusOf(0), "R484 00:30:00");
    // While it cools down, its go button shows reminder 129 and enters nothing.
    takeRequests();
    takeToasts();
    touchGo(0);
    EXPECT_EQ(takeToasts(), (std::vector<std::string>{"R129:"}));
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kTasks));

    bool steady = false;
    for (int attempt = 0; attempt < 5 && !steady; ++attempt) steady = coolDownAt(at + 1799);
    ASSERT_TRUE(steady);
    EXPECT_EQ(statusOf(0), "R484 00:00:01");
    // The other row has no cool-down; it is drawn as before.
    EXPECT_EQ(statusOf(1), "R485 2");
    ASSERT_TRUE(coolDownAt(at + 1800) || now() > at + 1800);
    FeatureScreenHooks::get().taskColdDown();
    EXPECT_EQ(statusOf(0), "R485 2");
    // Cooled down: the go button hides the list and enters the quest's dungeon.
    touchGo(0);
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{enter(1044)}));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kTasks));
}

TEST_F(TaskTest, AQuestNeverRunTodayShowsNoCountDown) {
    // daytimes 0 with a run a minute ago: the runs left (all three), no count-down, and its
    // go button enters the dungeon.
    setTasks({task(16003, 2, 0, 0, now() - 60, 10)});
    showTasks();
    EXPECT_EQ(statusOf(0), "R485 3");
    takeRequests();
    touchGo(0);
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{enter(1044)}));
}

TEST_F(TaskTest, TheGoButtonByKindAndState) {
    struct Case {
        const char* what;
        unsigned row;
        std::vector<msg::user_task_info> tasks;
        std::vector<std::string> requests;
        std::string screen;  // shown after the touch; "" for none
        bool listShown;
        int needKind;  // the strength prompt's kind; 0 for no prompt
    } cases[] = {
        {"a finished common quest asks for its reward",
         0,
         worldTasks(),
         {expect(10184, {u32(16001)})},
         "",
         true,
         0},
        {"an unfinished common quest opens its screen", 1, worldTasks(), {}, "ui_shop", false, 0},
        {"a dungeon of more strength than the player has: the strength prompt",
         0,
         {task(16004, 3, 0, 0, 0, 12)},
         {},
         "ui_needalter",
         true,
         1},
        {"no runs left: nothing", 0, {task(16003, 2, 0, 3, 0, 10)}, {}, "", true, 0},
        {"a dungeon quest with runs left enters its level",
         0,
         {task(16003, 2, 0, 1, 0, 10)},
         {enter(1044)},
         "",
         false,
         0},
    };
    rows.journalRow("ui_shop", "shop");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setTasks(c.tasks);
        showTasks();
        takeRequests();
        takeToasts();
        touchGo(c.row);
        runSeconds(1);
        EXPECT_EQ(takeRequests(), c.requests);
        EXPECT_TRUE(takeToasts().empty());
        if (!c.screen.empty()) {
            EXPECT_TRUE(UIManager::sharedDirector()->isShow(c.screen));
        }
        EXPECT_EQ(UIManager::sharedDirector()->isShow(kTasks), c.listShown);
        UIComponentPara* need = shownBlock("ui_needalter");
        EXPECT_EQ(need != nullptr, c.needKind != 0);
        if (need != nullptr) {
            EXPECT_EQ(need->getIntParam(), c.needKind);
            EXPECT_EQ(need->getUInt32Param(), 0u);
        }
        for (const char* name : {"ui_shop", "ui_needalter"})
            UIManager::sharedDirector()->remove(name);
        runFrames(10);
    }
}

TEST_F(TaskTest, ATaskReplyWhileTheListShowsRebuildsItAndCloseHidesIt) {
    setTasks(worldTasks());
    showTasks();
    ASSERT_EQ(shownIds().size(), 4u);
    // The reply's call as the property handler makes it.
    setTasks({task(16002, 1, 0, 0, 0, 5)});
    ReplyScreenHooks::get().updateTaskInfo();
    EXPECT_EQ(shownIds(), (std::vector<uint32_t>{16002}));
    EXPECT_EQ(statusOf(0), "R483:2R441:10");
    EXPECT_EQ(row(1), nullptr);
    ASSERT_TRUE(tap("ui_task/btn_close"));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kTasks));
}

TEST_F(TaskTest, TheWorldsGatewayListsTheQuestsAndAnswersTheRewardClaim) {
    // Through the world's own connection: the task list 10182 answered by 10183 with the five
    // quests, the claim 10184 of 16001 by the list without it, which rebuilds the shown list.
    GatewaySender::install(nullptr);
    logInToWorld();
    hideMainMenu();
    MsgSender::getInstance()->sendReqTaskInfo();
    for (int i = 0; i < 600 && TaskManager::getInstance()->getTaskSize() != 5; ++i) runFrames(1);
    ASSERT_EQ(TaskManager::getInstance()->getTaskSize(), 5);
    showTasks();
    ASSERT_EQ(shownIds(), (std::vector<uint32_t>{16001, 16002, 16003, 16004}));
    EXPECT_EQ(statusOf(0), "R432:");
    touchGo(0);
    for (int i = 0; i < 600 && TaskManager::getInstance()->getTaskSize() != 4; ++i) runFrames(1);
    runFrames(2);
    EXPECT_EQ(shownIds(), (std::vector<uint32_t>{16002, 16003, 16004}));
    EXPECT_EQ(statusOf(0), "R483:2R441:10");
}

}  // namespace
}  // namespace tasktest
