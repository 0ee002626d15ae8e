// The player's quest list (tasks and their progress) as the task reply sends it, and the
// task screen's questions about it, answered with the taskInfo and questMapConfig tables.
// Lookups of ids that are not present give neutral values (0, -1, false, ""). Game thread
// only.
#pragma once

#include <cstdint>
#include <string>

#include "proto/message.pb.h"
#include "qar/base/singleton.h"

class TaskManager : public Qar::Singleton<TaskManager> {
public:
    static TaskManager* sharedDirector() { return getInstance(); }

    TaskManager() = default;
    ~TaskManager() override = default;

    // Replaces the list with a copy.
    void setTaskInfo(const msg::user_task_info_list& list) { taskList_ = list; }
    const msg::user_task_info_list& getTaskList() const { return taskList_; }
    int getTaskSize() const { return taskList_.tasklist_size(); }
    // `finished` of the first task with the id; 0 when none.
    int getTaskState(uint32_t taskId) const;
    // `tasktime` of the first task with the id; -1 when none.
    int getTaskTime(uint32_t taskId) const;
    // For the first task with the id whose taskInfo row exists and names an existing
    // questMapConfig row: that row's dailyTimes less the task's daytimes; 0 when none.
    int getTaskLeftTimes(uint32_t taskId) const;
    // A task of type 1 is finished.
    bool hasFinishedCommTask() const;
    // Some taskInfo row has the level as its questId.
    bool checkTaskFubenID(int questId) const;
    // Appends a copy of every task whose level is at most the player's, in list order.
    void setShowTask(msg::user_task_info_list& out) const;
    // For a task row of kind 1: the value of the last "1001:<value>" entry of its
    // screenCodes ("code:value" entries joined by "|"); otherwise "".
    std::string getTaskUI(uint32_t taskId) const;
    // Sends command 10214, the bare header.
    void sendReqAppleReward();

    void clear_data() { taskList_.Clear(); }

private:
    const msg::user_task_info* findTask(uint32_t taskId) const;

    msg::user_task_info_list taskList_;
};
