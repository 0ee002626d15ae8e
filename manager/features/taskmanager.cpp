/*
 * Answers questions about the quest list by scanning it from the front and, where needed, joining
 * a task to its taskInfo row and on to the questMapConfig row. Nothing here changes the stored
 * list.
 */
#include "manager/features/taskmanager.h"

#include "config/celltext.h"
#include "config/table_manager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "net/layouts.h"

namespace {
// The screenCodes entry that names the screen a task opens.
constexpr int kScreenCode = 1001;
}  // namespace

// The pointer leads into taskList_, so it must not be kept across setTaskInfo or clear_data.
const msg::user_task_info* TaskManager::findTask(uint32_t taskId) const {
    for (const msg::user_task_info& task : taskList_.tasklist())
        if (task.taskid() == taskId) return &task;
    return nullptr;
}

int TaskManager::getTaskState(uint32_t taskId) const {
    const msg::user_task_info* task = findTask(taskId);
    return task == nullptr ? 0 : static_cast<int>(task->finished());
}

int TaskManager::getTaskTime(uint32_t taskId) const {
    const msg::user_task_info* task = findTask(taskId);
    // The -1 keeps an absent task apart from one whose time is 0.
    return task == nullptr ? -1 : static_cast<int>(task->tasktime());
}

int TaskManager::getTaskLeftTimes(uint32_t taskId) const {
    const Table_Manager* tables = Table_Manager::getInstance();
    for (const msg::user_task_info& task : taskList_.tasklist()) {
        // A failed table lookup moves on instead of returning, so a later entry with the same id
        // can still answer.
        if (task.taskid() != taskId) continue;
        const Table_taskInfo* row = tables->getTable_taskInfo(static_cast<int>(taskId));
        if (row == nullptr) continue;
        const Table_questMapConfig* quest = tables->getTable_questMapConfig(row->questId);
        if (quest == nullptr) continue;
        // Five daily runs with two used give 3; the result is not floored, so more runs than
        // dailyTimes give a negative number.
        return quest->dailyTimes - static_cast<int>(task.daytimes());
    }
    return 0;
}

bool TaskManager::hasFinishedCommTask() const {
    for (const msg::user_task_info& task : taskList_.tasklist())
        if (task.type() == 1 && task.finished() == 1) return true;
    return false;
}

bool TaskManager::checkTaskFubenID(int questId) const {
    for (const Table_taskInfo* row : Table_Manager::getInstance()->getTable_taskInfoList())
        if (row->questId == questId) return true;
    return false;
}

// The output is not emptied first: a caller that reuses its list gets the new copies after the old
// ones.
void TaskManager::setShowTask(msg::user_task_info_list& out) const {
    const uint32_t level = MainCharacter::getInstance()->getlevel();
    for (const msg::user_task_info& task : taskList_.tasklist())
        if (task.level() <= level) *out.add_tasklist() = task;
}

std::string TaskManager::getTaskUI(uint32_t taskId) const {
    const Table_taskInfo* row =
        Table_Manager::getInstance()->getTable_taskInfo(static_cast<int>(taskId));
    if (row == nullptr || row->kind != 1) return std::string();
    std::string screen;
    for (const auto& entry : tablecell::CellText::splitEntries(row->screenCodes, "|", ":")) {
        // No break on a match, so the last one wins: "1001:5|1001:8" gives "8". The size test
        // comes first because an entry without a value has no entry[1].
        if (entry.size() >= 2 && tablecell::CellText::toInt(entry[0]) == kScreenCode)
            screen = entry[1];
    }
    return screen;
}

void TaskManager::sendReqAppleReward() {
    GatewaySender::send(Req::stReqAppleReward());
}
