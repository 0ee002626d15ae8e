/*
 * Lists the player's quests and acts on the one whose button is touched. update() has TaskManager
 * fill shown_ and reloads the table, whose rows are built by createRow() and filled through
 * fillRow(), setCellData() and setRandomTaskInfo(). taskColdDown() repeats the filling for rows
 * whose text depends on the clock. A touch leads to triggerTask(), which claims a reward, opens
 * another screen or asks the server for a dungeon, the last after testing the same cool-down that
 * the rows display.
 */
#include "screens/dialogs/taskcomponent.h"

#include <initializer_list>
#include <vector>

#include "config/celltext.h"
#include "config/configrecords.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/ui/tableview.h"
#include "handler/msgsender.h"
#include "layouts/UI_fuben_cell.h"
#include "layouts/UI_fuben_normal.h"
#include "manager/features/taskmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "net/gametime.h"
#include "screens/common/countdowntext.h"
#include "screens/common/rowkey.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

using tablecell::CellText;

constexpr int kReminderTitle = 482;
constexpr int kReminderCollect = 432;
constexpr int kReminderProgress = 483;
constexpr int kReminderProgressOf = 441;
constexpr int kReminderCoolDown = 484;
constexpr int kReminderRunsLeft = 485;
constexpr int kReminderStillCooling = 129;
// The status texts were written into buffers of this size.
constexpr size_t kStatusBuffer = 100;
constexpr int kNeedStrength = 1;

constexpr const char* kEffectFolder = "sceneObject";
constexpr const char* kFocusFile = "comic_button_effect.xml";
constexpr const char* kFocusAnimation = "comic_button_effect";

constexpr const char* kTitleCommon = "itemicon/img_fuben_honghuang";
constexpr const char* kTitleDungeon = "itemicon/img_fuben_normal";
constexpr const char* kTitleElite = "itemicon/img_fuben_jingying";

std::string status(int number, std::initializer_list<ReminderArg> args) {
    // The limit passed is 99: the buffer size less one for the terminating zero.
    return engine::utf8Prefix(
        ScrollMessageManager::sharedDirector()->getReminderStringByIndex(number, args),
        kStatusBuffer - 1);
}

int64_t serverNow() {
    // Signed, so that times can be compared and subtracted without wrapping below zero.
    return int64_t(GameTime::getInstance()->getTimestamp());
}

// The end of the quest's cool-down on the server clock.
int64_t coolDownEnd(const msg::user_task_info& task) {
    // For example, a run at 1000 with an interval of 10 minutes ends its cool-down at 1000 + 600 =
    // 1600.
    return int64_t(task.tasktime()) + TaskComponent::coolDownSeconds();
}

// Run today and still cooling down.
bool coolingDown(const msg::user_task_info& task) {
    // The comparison is strict, so at the very second of the end the quest is free again. With
    // daytimes 0 an older tasktime does not hold the quest back.
    return coolDownEnd(task) > serverNow() && task.daytimes() != 0;
}

const Table_taskInfo* taskRow(uint32_t taskId) {
    return Table_Manager::getInstance()->getTable_taskInfo(static_cast<int>(taskId));
}

UI_fuben_cell_mc_fubenbar* barOf(UI_fuben_cell* row) {
    // The row itself must not be null; a row without its fuben part gives null, which the callers
    // test for.
    return row->getMc_fuben() != nullptr ? row->getMc_fuben()->getMc_fubenbar() : nullptr;
}

UI_fuben_cell_mc_fuben_info* infoOf(UI_fuben_cell* row) {
    return row->getMc_fuben() != nullptr ? row->getMc_fuben()->getMc_fuben_info() : nullptr;
}

}  // namespace

int64_t TaskComponent::coolDownSeconds() {
    // The setting is in minutes. It is widened to 64 bits before the multiplication, so the
    // product cannot overflow a 32-bit int.
    return int64_t(config::globalset().randtask.interval.asInt32()) * 60;
}

TaskComponent::~TaskComponent() {
    UI_fuben_normal::disposeUIAssets();
}

void TaskComponent::onCreationComplete() {
    layout_ = UI_fuben_normal::create();
    if (layout_ == nullptr) return;
    addChild(layout_);
    if (layout_->getTxt_name() != nullptr)
        layout_->getTxt_name()->setString(reminder(kReminderTitle));
    table_ = createTableView(layout_->getMc_touch(), engine::Point(kTableX, kTableY));
}

void TaskComponent::update() {
    // The row count, the row contents and the cool-down test in triggerTask() all read this list,
    // so they agree with each other until the next update(). The table has to be reloaded after a
    // change, since its row indices point into the list.
    shown_.Clear();
    TaskManager::getInstance()->setShowTask(shown_);
    if (table_ != nullptr) table_->reloadData();
}

unsigned int TaskComponent::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned int>(shown_.tasklist_size());
}

engine::Size TaskComponent::tableCellSizeForIndex(engine::TableView*, unsigned int) {
    return engine::Size(kRowWidth, kRowHeight);
}

engine::Node* TaskComponent::createRow(unsigned int) {
    UI_fuben_cell* row = UI_fuben_cell::create();
    if (row == nullptr) return nullptr;
    // These parts start hidden. Of them only the info part is shown again, by setRandomTaskInfo()
    // for a finished common quest.
    setShown(row->getMc_discovery(), false);
    if (row->getMc_fuben() != nullptr) {
        setShown(row->getMc_fuben()->getMc_fuben_info(), false);
        setShown(row->getMc_fuben()->getMc_starbar(), false);
    }
    return row;
}

void TaskComponent::fillRow(engine::Node* row, unsigned int idx, int) {
    if (auto* cell = dynamic_cast<UI_fuben_cell*>(row)) setCellData(cell, idx);
}

UI_fuben_cell* TaskComponent::rowAt(unsigned int idx) const {
    if (table_ == nullptr) return nullptr;
    // The table may have no cell for the index, as for a row scrolled out of view. The null result
    // then makes taskColdDown() pass the row over.
    engine::TableViewCell* cell = table_->cellAtIndex(idx);
    return cell != nullptr ? dynamic_cast<UI_fuben_cell*>(rowOf(cell, getRowTag())) : nullptr;
}

void TaskComponent::setCellData(UI_fuben_cell* row, unsigned int idx) {
    if (row == nullptr) return;
    // Done before the early returns, so a reused row loses the former quest's effect even when
    // nothing else gets filled. It also keeps a refill from stacking effects, as
    // playFocusAnimation() adds one without looking for an earlier one.
    playFocusAnimation(row, idx, true);
    if (idx >= static_cast<unsigned int>(shown_.tasklist_size())) return;
    const msg::user_task_info& task = shown_.tasklist(static_cast<int>(idx));
    const Table_taskInfo* quest = taskRow(task.taskid());
    if (quest == nullptr) return;
    row->setUIIntData(static_cast<int32_t>(task.taskid()));

    if (UI_fuben_cell_mc_fubenbar* bar = barOf(row)) {
        if (nak2000::NAK_UILoader* title = bar->getLoader_fubentitle()) {
            switch (quest->kind) {
                case 1:
                    title->loadRGBAJPG(kTitleCommon);
                    break;
                case 2:
                    title->loadRGBAJPG(kTitleDungeon);
                    break;
                case 3:
                    title->loadRGBAJPG(kTitleElite);
                    break;
                default:
                    // A reused row would otherwise keep the title picture of the quest it showed
                    // before.
                    title->unLoad();
                    break;
            }
        }
        if (bar->getTxt_name() != nullptr) bar->getTxt_name()->setString(quest->name);
    }

    const std::vector<std::string_view> reward = CellText::split(quest->reward, "_");
    UI_fuben_cell_mc_fuben* fuben = row->getMc_fuben();
    // The reward text must have exactly three parts: "2_1001_5" is passed on as 2, 1001 and 5.
    // With any other number of parts the slot is not filled.
    if (reward.size() == 3 && fuben != nullptr && fuben->getMc_info() != nullptr &&
        fuben->getMc_info()->getMc_reward() != nullptr) {
        UIDataManager::getInstance()->fillLoadContainer(
            fuben->getMc_info()->getMc_reward()->getMc_item_0(), CellText::toInt(reward[0]),
            static_cast<uint32_t>(CellText::toInt(reward[1])), CellText::toInt(reward[2]),
            IMG_SIZE_SMALL);
    }
    setRandomTaskInfo(row, task, idx, quest->shownValue1, quest->shownValue2);
}

void TaskComponent::setRandomTaskInfo(UI_fuben_cell* row, const msg::user_task_info& task,
                                      unsigned int idx, int shownValue1, int shownValue2) {
    if (row == nullptr) return;
    UI_fuben_cell_mc_fubenbar* bar = barOf(row);
    nak2000::NAK_Label* line = bar != nullptr ? bar->getTxt_info() : nullptr;
    UI_fuben_cell_mc_fuben_info* info = infoOf(row);
    std::string text;
    if (task.type() == kCommonType && task.finished() == 1) {
        text = reminder(kReminderCollect);
        setShown(info, true);
        if (info != nullptr) {
            // Showing the info part alone would leave its marks as the layout or an earlier fill
            // had them, so all five are set here.
            setShown(info->getMc_fuben_canget(), true);
            setShown(info->getMc_fuben_get(), false);
            setShown(info->getMc_fuben_new(), false);
            setShown(info->getMc_fuben_old(), false);
            setShown(info->getMc_fuben_sao(), false);
        }
        playFocusAnimation(row, idx, false);
    } else if (task.type() == kCommonType) {
        // With the values 3 and 10 the line reads reminder 483, "3", reminder 441, "10".
        // setCellData() takes both numbers from the quest's table row.
        text = reminder(kReminderProgress) + std::to_string(shownValue1) +
               reminder(kReminderProgressOf) + std::to_string(shownValue2);
        setShown(info, false);
        playFocusAnimation(row, idx, true);
    } else {
        setShown(info, false);
        const int left = TaskManager::getInstance()->getTaskLeftTimes(task.taskid());
        const int64_t end = coolDownEnd(task);
        // The clock is read once, so the test and the countdown text agree. With end 1600 and now
        // 1000 the row counts down 600 seconds. With no runs left it shows the runs instead, even
        // during the cool-down, since waiting would bring no further run.
        const int64_t now = serverNow();
        if (end > now && left > 0 && task.daytimes() != 0)
            text = status(kReminderCoolDown, {countdown::text(end, now)});
        else
            text = status(kReminderRunsLeft, {left});
    }
    if (line != nullptr) line->setString(text);
}

void TaskComponent::playFocusAnimation(UI_fuben_cell* row, unsigned int, bool remove) {
    if (row == nullptr) return;
    if (remove) {
        if (row->getChildByTag(kFocusTag) != nullptr) row->removeChildByTag(kFocusTag);
        return;
    }
    nak2000::NAK_AnimationAssets* assets =
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(
            kEffectFolder, kFocusFile, kFocusAnimation);
    nak2000::NAK_Animation* effect = nak2000::NAK_Animation::createWithAssets(assets);
    if (effect == nullptr) {
        engine::log("[TaskComponent] no animation %s in %s/%s", kFocusAnimation, kEffectFolder,
                    kFocusFile);
        return;
    }
    if (row->getMc_gravityPoint() == nullptr) return;
    effect->setAnchorPoint(engine::Point(0.5f, 0.5f));
    effect->setPosition(row->getMc_gravityPoint()->getPosition());
    // No pointer to the effect is kept: the tag is how the remove branch finds it again. Z-order
    // -1 below puts it behind the row's parts.
    effect->setTag(kFocusTag);
    row->addChild(effect, -1);
    effect->setLoop(1);
    effect->play();
}

void TaskComponent::taskColdDown() {
    for (int i = 0; i < shown_.tasklist_size(); ++i) {
        const msg::user_task_info& task = shown_.tasklist(i);
        // Only these types show a countdown, so common quests are left alone. The run's time and
        // count come from the copy in shown_, while the clock and the runs left are read afresh at
        // each call.
        if (task.taskid() == 0 || (task.type() != 2 && task.type() != 3)) continue;
        if (UI_fuben_cell* row = rowAt(static_cast<unsigned int>(i)))
            setCellData(row, static_cast<unsigned int>(i));
    }
}

void TaskComponent::triggerTask(uint32_t taskId) {
    const Table_taskInfo* quest = taskRow(taskId);
    if (quest == nullptr) return;
    TaskManager* tasks = TaskManager::getInstance();
    UIManager* screens = UIManager::sharedDirector();
    if (quest->kind == kCommonKind) {
        // In state 1 the reward is requested and the list stays open. In any other state the touch
        // leads to the screen getTaskUI() names, and an empty name does nothing.
        if (tasks->getTaskState(taskId) == 1) {
            MsgSender::getInstance()->sendGetTaskRewardCmd(taskId);
            return;
        }
        const std::string screen = tasks->getTaskUI(taskId);
        if (screen.empty()) return;
        screens->show(screen, 0, nullptr, false);
        screens->hide(kScreenName);
        return;
    }
    // Tested before the cool-down, so the reminder to wait appears only while a run is left to
    // wait for.
    if (tasks->getTaskLeftTimes(taskId) <= 0) return;
    for (const msg::user_task_info& task : shown_.tasklist()) {
        if (task.taskid() != taskId) continue;
        // The same end time and daytimes test as in the row's text, so a row that counts down
        // answers with the reminder. A quest that is not in shown_ has no times to test and goes
        // on.
        if (coolingDown(task)) {
            ScrollMessageManager::sharedDirector()->showReminder(kReminderStillCooling);
            return;
        }
        break;
    }
    const Table_questMapConfig* level =
        Table_Manager::getInstance()->getTable_questMapConfig(quest->questId);
    if (level == nullptr) return;
    const uint32_t strength = MainCharacter::getInstance()->getPlayerBaseInfo().getStrength();
    // A strength of 0 in the level's row skips the test. Having exactly the needed amount is
    // enough: 6 needed and 6 held passes, while 5 held brings up the alert and leaves the list
    // open.
    if (level->strength != 0 && uint32_t(level->strength) > strength) {
        UIDataManager::getInstance()->showNeedAlter(kNeedStrength, 0);
        return;
    }
    // Reached only after the checks above have passed. The list closes without waiting for the
    // server's answer.
    screens->hide(kScreenName);
    MsgSender::getInstance()->reqEnterFuben(static_cast<uint32_t>(quest->questId), false, 0);
}

void TaskComponent::onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) {
    // drag_ notes the table at the start of the touch so that its end can tell a scroll from a
    // tap. Without this, a drag released over a quest's button could start the quest.
    drag_.touchBegan(table_);
}

void TaskComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                        engine::Event*) {
    if (widget == nullptr) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_close") {
        UIManager::sharedDirector()->hide(kScreenName);
        return;
    }
    // The close button is handled before this test, so it works after a drag too. A button for
    // which no key is found triggers nothing.
    if (name != "mc_go" || drag_.isDrag(table_)) return;
    if (std::optional<int32_t> taskId = rowkey::intKey(widget))
        triggerTask(static_cast<uint32_t>(*taskId));
}
