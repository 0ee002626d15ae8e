// The general activity's gifts and the quest list's questions, against fixture rows of the
// quest and level tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "featuretables.h"
#include "manager/features/rewardmanager.h"
#include "manager/features/taskmanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "manager/player/sessionmanager.h"
#include "net/cmdid.h"
#include "net/cmdwriter.h"
#include "net/recordingsender.h"

namespace {

// The defaults let a test name just the values it needs: task(901, 1, 1, 0, 40) is a finished type
// 1 task with task time 40 and level 1.
msg::user_task_info task(uint32_t id, uint32_t type, uint32_t finished, uint32_t daytimes = 0,
                         uint32_t tasktime = 0, uint32_t level = 1) {
    msg::user_task_info t;
    t.set_taskid(id);
    t.set_type(type);
    t.set_finished(finished);
    t.set_daytimes(daytimes);
    t.set_tasktime(tasktime);
    t.set_level(level);
    return t;
}

msg::user_task_info_list list(const std::vector<msg::user_task_info>& tasks) {
    msg::user_task_info_list out;
    for (const auto& t : tasks) *out.add_tasklist() = t;
    return out;
}

// The framework builds a new fixture object for each test, so the manager starts without tasks.
// The table rows outlive it: loadFeatureTables fills the process-wide table manager on its first
// call and returns at once afterwards.
class TaskManagerTest : public ::testing::Test {
protected:
    void SetUp() override { managertest::loadFeatureTables(); }
    TaskManager manager;
};

}  // namespace

// Two of the four gifts are untaken and can be taken. The second call must give 2 again, which
// fails if the count is added to the earlier one instead of starting from 0.
TEST(RewardManagerTest, CollectableGiftsAreThoseNotTakenThatCanBeTakenOnEveryCall) {
    RewardManager manager;
    for (auto [isget, canget] : std::vector<std::pair<bool, bool>>{
             {false, true}, {true, true}, {false, true}, {false, false}}) {
        msg::generalActivityGift* gift = manager.getGiftList().add_itemlist();
        gift->set_isget(isget);
        gift->set_canget(canget);
    }
    EXPECT_EQ(manager.getcangetnum(), 2);
    EXPECT_EQ(manager.getcangetnum(), 2);
    EXPECT_EQ(manager.canGetCount, 2);
}

TEST(RewardManagerTest, TheActivityButtonReplyIsReadAtItsOffsets) {
    RewardManager manager;
    msg::generalActivityGiftList gifts;
    gifts.add_itemlist()->set_condition(77);
    const std::string body = gifts.SerializeAsString();
    // The fixed part is 26 bytes: the command id at 0, four 32-bit values at 6, 10, 14 and 18, and
    // the length of the gifts at 22. The serialized gifts follow from byte 26.
    CmdWriter writer(26 + static_cast<uint32_t>(body.size()));
    writer.u16(0, Cmd::Id::stClickActivityButton).u32(6, 1000).u32(10, 3600).u32(14, 5).u32(18, 6);
    writer.u32(22, static_cast<uint32_t>(body.size()));
    std::vector<uint8_t> cmd = writer.take();
    std::copy(body.begin(), body.end(), cmd.begin() + 26);
    ASSERT_TRUE(manager.setActivityButtonData(
        reinterpret_cast<const Cmd::stClickActivityButton*>(cmd.data()),
        static_cast<unsigned>(cmd.size())));
    EXPECT_EQ(manager.getStartTime(), 1000u);
    EXPECT_EQ(manager.getTimelast(), 3600u);
    EXPECT_EQ(manager.activityValue2, 5u);
    EXPECT_EQ(manager.activityValue3, 6u);
    ASSERT_EQ(manager.getGiftList().itemlist_size(), 1);
    EXPECT_EQ(manager.getGiftList().itemlist(0).condition(), 77u);

    // The command cut short anywhere, in its fixed part or its gifts, changes nothing.
    for (size_t cut = 1; cut < cmd.size(); ++cut) {
        RewardManager fresh;
        EXPECT_FALSE(fresh.setActivityButtonData(
            reinterpret_cast<const Cmd::stClickActivityButton*>(cmd.data()),
            static_cast<unsigned>(cut)))
            << "cut to " << cut << " bytes";
        EXPECT_EQ(fresh.getStartTime(), 0u);
        EXPECT_EQ(fresh.getGiftList().itemlist_size(), 0);
    }

    // A length that runs past the command changes nothing.
    cmd[22] = 0xff;
    EXPECT_FALSE(manager.setActivityButtonData(
        reinterpret_cast<const Cmd::stClickActivityButton*>(cmd.data()),
        static_cast<unsigned>(cmd.size())));
    EXPECT_EQ(manager.getGiftList().itemlist_size(), 1);
}

// The fields are set directly to values other than their defaults, so the zeros and the empty list
// afterwards can come from clear_data alone.
TEST(RewardManagerTest, TheClearKeepsTheGuildFightReward) {
    RewardManager manager;
    corps::RetCorpFightMoney reward;
    reward.set_me(3);
    manager.set_armyRobReward(reward);
    manager.canGet = true;
    manager.startTime = 9;
    manager.getGiftList().add_itemlist();
    manager.clear_data();
    EXPECT_FALSE(manager.getcanget());
    EXPECT_EQ(manager.getStartTime(), 0u);
    EXPECT_EQ(manager.getGiftList().itemlist_size(), 0);
    EXPECT_EQ(manager.get_armyRobReward().me(), 3u);
}

TEST_F(TaskManagerTest, AnUnknownIdGivesTheNeutralValues) {
    manager.setTaskInfo(list({task(901, 1, 1, 0, 40)}));
    EXPECT_EQ(manager.getTaskTime(900), -1);
    EXPECT_EQ(manager.getTaskState(900), 0);
    EXPECT_EQ(manager.getTaskTime(901), 40);
    EXPECT_EQ(manager.getTaskState(901), 1);
    EXPECT_EQ(manager.getTaskSize(), 1);
}

// Each answer takes two lookups: the task row gives the quest id, and the quest row gives the
// daily runs. Task 901 leads to quest 9101 with 5 runs, of which 2 are used, leaving 3. For 902
// the result is 3 - 4 = -1, so it isn't held at 0.
TEST_F(TaskManagerTest, TheRunsLeftComeFromTheLevelsDailyAllowance) {
    manager.setTaskInfo(
        list({task(903, 2, 0, 1), task(901, 2, 0, 2), task(902, 2, 0, 4), task(950, 2, 0, 0)}));
    EXPECT_EQ(manager.getTaskLeftTimes(901), 5 - 2);
    EXPECT_EQ(manager.getTaskLeftTimes(902), 3 - 4);
    EXPECT_EQ(manager.getTaskLeftTimes(903), 0);  // its level has no row
    EXPECT_EQ(manager.getTaskLeftTimes(950), 0);  // no task row
}

// The codes of 901 are "1002:a|1001:b|1001:c": the 1002 entry is passed over and c replaces b.
// Task 902 has a 1001 entry but the wrong kind, 903 has the right kind but no codes, and 999 has
// no row.
TEST_F(TaskManagerTest, TheScreenOfATaskIsTheLast1001EntryOfAKind1Row) {
    EXPECT_EQ(manager.getTaskUI(901), "c");
    EXPECT_EQ(manager.getTaskUI(902), "");  // kind 2
    EXPECT_EQ(manager.getTaskUI(903), "");
    EXPECT_EQ(manager.getTaskUI(999), "");
}

// 9101 is in the quest table and is also the quest of task 901; 9103 appears in neither table.
TEST_F(TaskManagerTest, TaskLevelsAreFoundInTheQuestTable) {
    EXPECT_TRUE(manager.checkTaskFubenID(9101));
    EXPECT_FALSE(manager.checkTaskFubenID(9103));
}

// In the first list the finished task has type 2 and the type 1 task is unfinished, so neither
// meets both conditions.
TEST_F(TaskManagerTest, OnlyAFinishedType1TaskCounts) {
    manager.setTaskInfo(list({task(1, 2, 1), task(2, 1, 0)}));
    EXPECT_FALSE(manager.hasFinishedCommTask());
    manager.setTaskInfo(list({task(1, 2, 1), task(2, 1, 1)}));
    EXPECT_TRUE(manager.hasFinishedCommTask());
    manager.clear_data();
    EXPECT_EQ(manager.getTaskSize(), 0);
}

TEST_F(TaskManagerTest, TheShownTasksLeaveOutThoseAboveThePlayersLevel) {
    // The main character is one object shared by the whole process, so its level is put back at
    // the end for the tests that run later.
    const uint32_t saved = MainCharacter::getInstance()->getPlayerBaseInfo().level;
    MainCharacter::getInstance()->getPlayerBaseInfo().level = 10;
    // At player level 10 the tasks of level 9 and 10 stay and those of 11 and 12 go: an equal
    // level is still shown.
    manager.setTaskInfo(list({task(1, 1, 0, 0, 0, 9), task(2, 1, 0, 0, 0, 11),
                              task(3, 1, 0, 0, 0, 10), task(4, 1, 0, 0, 0, 12)}));
    msg::user_task_info_list shown;
    shown.add_tasklist()->set_taskid(99);  // appended to, not replaced
    manager.setShowTask(shown);
    std::vector<uint32_t> ids;
    for (const auto& t : shown.tasklist()) ids.push_back(t.taskid());
    EXPECT_EQ(ids, (std::vector<uint32_t>{99, 1, 3}));
    MainCharacter::getInstance()->getPlayerBaseInfo().level = saved;
}

TEST_F(TaskManagerTest, TheAppleRewardRequestIsTheBareHeader) {
    testsupport::RecordingSender sender;
    GatewaySender::install(&sender);
    manager.sendReqAppleReward();
    // The sender is a local object, so it must be uninstalled before the test returns, or the
    // gateway would keep a pointer to a destroyed one.
    GatewaySender::install(nullptr);
    ASSERT_EQ(sender.sent.size(), 1u);
    // The id is written low byte first, E6 then 27, and the four zero bytes complete the six-byte
    // header.
    EXPECT_EQ(sender.sent[0], (std::vector<uint8_t>{0xE6, 0x27, 0, 0, 0, 0}));  // 10214 = 0x27E6
}

TEST(SessionManagerTest, TheInstanceIsMadeOnceOnTheFirstCall) {
    EXPECT_NE(SessionManager::sharedDirector(), nullptr);
    EXPECT_EQ(SessionManager::sharedDirector(), SessionManager::sharedDirector());
}
