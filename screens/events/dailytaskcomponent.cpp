/*
 * Builds the activity list from OthersManager's tasks and turns a tap on a row into a screen, a
 * reward claim or a request. `update` filters and sorts the tasks, creates one cell per task, then
 * lays the cells out once their number is known. `fillCellData` stores the task id in the cell,
 * and that id is the only link back: `onClickCell` reads it and looks the task up again. From
 * there `showDailyTaskUI` checks the table row's target against `kEventScreens` before opening
 * anything, then sends the request that belongs to the row's kind.
 */
#include "screens/events/dailytaskcomponent.h"

#include <algorithm>
#include <vector>

#include "app/bridgeimpl.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "handler/msgsender.h"
#include "layouts/UI_others_cell.h"
#include "layouts/UI_otherslist2.h"
#include "manager/features/conditionmanager.h"
#include "manager/features/othersmanager.h"
#include "manager/player/gatewaysender.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "net/layouts.h"
#include "proto/massive.pb.h"
#include "proto/message.pb.h"
#include "proto/recharge.pb.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"
#include "ui/uiutils.h"

namespace {

constexpr uint32_t kPhoneFareChannel = 2;

struct EventScreen {
    int kind;
    const char* screen;
};
// The screens this list opens, by the kind of the row that names them.
constexpr EventScreen kEventScreens[] = {
    {6, "ui_lunch"},
    {7, "ui_cardactive"},
    {8, "ui_commonactive"},
    {10, "ui_dailysignin"},
    {11, "ui_serveropen"},
    {12, "ui_active_fox"},
    {14, "ui_active_angel"},
    {15, "ui_active_expend"},
    {16, "ui_active_magicbox"},
    {17, "ui_active_god"},
    {18, "ui_active_huafei"},
    {22, "ui_active_holliday"},
    {100, "ui_god_weapon_active"},
};

// The kinds that wait for the player's level.
bool needsLevel(int kind) {
    // A kind can be in one table and not the other: 18 and 100 have a screen but skip this check,
    // while 13 is checked but has no entry in `kEventScreens`.
    return kind == 8 || (kind >= 13 && kind <= 17) || kind == 22;
}

int keyOf(const dailyTaskData* task) {
    // A missing task or row sorts with key 0, which puts it ahead of rows with negative keys.
    if (!task || !task->row) return 0;
    return OthersManager::getInstance()->getTaskShowOrder(task) ? task->row->value9
                                                                : task->row->value8;
}

// A whole number of at most three digits.
bool smallNumber(const std::string& text, int& value) {
    // The length and digit tests come before std::stoi so that it can neither throw nor accept a
    // sign or spaces. "007" gives 7; "-1", "1000" and "" are refused with `value` untouched.
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::stoi(text);
    return true;
}

}  // namespace

bool daily_task_sort(const dailyTaskData* a, const dailyTaskData* b) {
    const int keyA = keyOf(a);
    const int keyB = keyOf(b);
    if (keyA != keyB) return keyA > keyB;
    // The id breaks ties so that rows with equal keys keep a fixed order. Two equal tasks compare
    // false both ways, as the standard sorts require.
    return (a ? a->taskId : 0) < (b ? b->taskId : 0);
}

DailyTaskComponent::~DailyTaskComponent() {
    UI_otherslist2::disposeUIAssets();
}

void DailyTaskComponent::onCreationComplete() {
    layout_ = UI_otherslist2::create();
    // Without a layout the list is never created, and `update` then stops at its container check.
    if (!layout_) return;
    addChild(layout_);
    list_.create(layout_->getMc_touch());
}

void DailyTaskComponent::update() {
    if (!list_.getContainer()) return;
    list_.clear();
    std::vector<dailyTaskData*> tasks = OthersManager::getInstance()->getShowDailyTaskList();
    // Entries without a table row are dropped before sorting, so the cells made below correspond
    // to tasks that `fillCellData` can fill.
    tasks.erase(std::remove_if(tasks.begin(), tasks.end(),
                               [](const dailyTaskData* task) { return !task || !task->row; }),
                tasks.end());
    std::stable_sort(tasks.begin(), tasks.end(), daily_task_sort);

    // Cells are collected first and positioned afterwards, because y counts down from the content
    // height and that depends on how many cells were really created.
    std::vector<UI_others_cell*> cells;
    for (const dailyTaskData* task : tasks) {
        UI_others_cell* cell = UI_others_cell::create();
        if (!cell) continue;  // no row, no gap
        list_.addRow(cell);
        fillCellData(cell, task);
        cells.push_back(cell);
    }
    contentHeight_ = 0;
    if (!cells.empty()) {
        // The first cell's height stands for all of them, so the layout relies on rows of equal
        // height.
        const float h = cells.front()->getContentSize().height;
        const float n = float(cells.size());
        // One row more than the list holds is reserved. With h = 100 and two rows the height is 15
        // + 115 * 3 = 360; the rows get y = 360 - (10 + 115) = 235 and 360 - (10 + 230) = 120.
        contentHeight_ = kMargin + (h + kMargin) * (n + 1);
        for (size_t k = 1; k <= cells.size(); ++k)
            cells[k - 1]->setPosition(
                engine::Point(kRowX, contentHeight_ - (kFirstRowGap + float(k) * (h + kMargin))));
    }
    // Runs for an empty list too, passing height 0 so that the previous showing's height does not
    // remain.
    list_.setContentHeight(contentHeight_);
}

void DailyTaskComponent::fillCellData(UI_others_cell* cell, const dailyTaskData* task) {
    if (!cell || !task || !task->row) return;
    const Table_dailytask* row = task->row;
    // Stored before the widget checks, so a cell lacking its bar still carries the id that
    // `onClickCell` needs.
    cell->setUIIntData(static_cast<int>(task->taskId));
    UI_others_cell_mc_others_cell* body = cell->getMc_others_cell();
    UI_others_cell_mc_bar* bar = body ? body->getMc_bar() : nullptr;
    UI_others_cell_mc_fuben_info* info = body ? body->getMc_fuben_info() : nullptr;
    if (!bar) return;

    std::string name = row->name;
    std::vector<std::string> progress;
    splitStr(row->progress, ":", progress);
    // Only the second part of the progress text is used, as the goal. "1:10" with a finishCount of
    // 3 appends " (3/10)"; a text that does not split into exactly two parts appends nothing.
    if (progress.size() == 2)
        name += " (" + std::to_string(task->finishCount) + "/" + progress[1] + ")";
    if (bar->getTxt_name()) bar->getTxt_name()->setString(name);
    if (bar->getTxt_info()) bar->getTxt_info()->setString(row->rewardText);
    if (bar->getTxt_reward()) bar->getTxt_reward()->setString(row->text13);
    if (bar->getLoader_img()) bar->getLoader_img()->loadRGBAJPG("itemicon/" + row->icon);

    nak2000::NAK_ImageLabel* button =
        bar->getMc_show() ? bar->getMc_show()->getTxt_button() : nullptr;
    ScrollMessageManager* texts = ScrollMessageManager::sharedDirector();
    // This block sets the looks of counted tasks and the `getTaskCanGet` block below then has the
    // last word, so their order matters. A counted task in state 1 gets `info` shown here, but it
    // is hidden again if the reward cannot be taken.
    if (row->type == kCountedTask) {
        if (button) button->setString(texts->getReminderStringByIndex(kGoText));
        if (task->taskState == 1) {
            setShown(bar->getMc_bar2(), true);
            setShown(info, true);
            setShown(bar->getMc_fubennormal(), false);
        } else {
            setShown(bar->getMc_show(), false);
        }
    }
    // A collectable reward replaces the "go" text set above. For a row of another kind that is not
    // collectable, no text is set and the button keeps the layout's own.
    if (OthersManager::getInstance()->getTaskCanGet(task)) {
        if (button) button->setString(texts->getReminderStringByIndex(kCollectText));
        setShown(bar->getMc_bar2(), true);
        setShown(info, true);
        setShown(bar->getMc_fubennormal(), false);
    } else {
        setShown(info, false);
    }
}

void DailyTaskComponent::onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*,
                                               engine::Event*) {
    drag_.touchBegan(list_.getScrollView());
}

void DailyTaskComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                             engine::Event*) {
    // Letting go after a scroll must not count as a tap. The test precedes the name checks, so it
    // covers the close button as well as the rows.
    if (!widget || drag_.isDrag(list_.getScrollView())) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_close") {
        UIManager::sharedDirector()->hide(kScreenName);
    } else if (name == "mc_show") {
        // The row holding the button: its bar, the bar's container, then the row.
        engine::Node* node = dynamic_cast<engine::Node*>(widget);
        UI_others_cell* cell = nullptr;
        // The climb needs three steps from `mc_show` to the row and stops after four. If no cell
        // is met, `cell` stays null and `onClickCell` ignores it.
        for (int up = 0; up < 4 && node && !cell; ++up) {
            node = node->getParent();
            cell = dynamic_cast<UI_others_cell*>(node);
        }
        onClickCell(cell);
    }
}

void DailyTaskComponent::onClickCell(UI_others_cell* cell) {
    if (!cell) return;
    const int taskId = cell->getUIIntData();
    if (taskId == 0) return;
    OthersManager* others = OthersManager::getInstance();
    // The task is fetched again at the tap, so the choice below follows its present state and not
    // the one the cell was drawn with.
    const dailyTaskData* task = others->getDailyTask(static_cast<uint32_t>(taskId));
    if (!task || !task->row) return;
    if (task->taskState == 1 && task->row->type == kStoreTask) {
        core::showStoreProductInApp();
    } else if (task->taskState == 1 && task->row->type == kCountedTask) {
        MsgSender::getInstance()->sendReqGetDailyTaskReward(task->taskId);
    } else {
        // Unfinished tasks of the store and counted kinds land here too, as do tasks of all other
        // kinds whatever their state.
        showDailyTaskUI(taskId);
    }
}

const char* DailyTaskComponent::eventScreenOf(int kind) {
    for (const EventScreen& entry : kEventScreens)
        if (entry.kind == kind) return entry.screen;
    return nullptr;
}

bool DailyTaskComponent::readTarget(int kind, const std::string& target, std::string& screen,
                                    int& z) {
    std::vector<std::string> parts;
    splitStr(target, ":", parts);
    if (parts.empty() || parts.size() > 2) return false;
    const char* allowed = eventScreenOf(kind);
    // The name must match the kind's own screen, not just any screen in the table: "ui_lunch" is
    // accepted for kind 6 and refused for kind 7.
    if (!allowed || parts[0] != allowed) return false;
    z = 0;
    // `smallNumber` lets through values up to 999, hence the second limit. For kind 6,
    // "ui_lunch:200" gives z-order 200 and "ui_lunch:501" is refused. On a refusal `z` may already
    // have been changed, while `screen` has not.
    if (parts.size() == 2 && (!smallNumber(parts[1], z) || z > kMostZOrder)) return false;
    screen = parts[0];
    return true;
}

void DailyTaskComponent::showDailyTaskUI(int taskId) {
    if (taskId == 0) return;
    const Table_dailytask* row = OthersManager::getInstance()->getDailyTaskBase(taskId);
    if (!row) return;
    if (needsLevel(row->type) && !ConditionManager::isCanUseDailyTask(true)) return;
    // A row without a target skips this block: the list stays open and just the kind's request
    // goes out.
    if (!row->jump.empty()) {
        std::string screen;
        int z = 0;
        if (!readTarget(row->type, row->jump, screen, z)) {
            // Downloaded data: only the kind's own event screen at a small z-order opens.
            if (refusedTargets_.insert(uint32_t(taskId)).second)
                engine::log(
                    "[DailyTaskComponent] row %d (kind %d) names \"%s\", not its event "
                    "screen at z-order 0 to %d; nothing opened",
                    taskId, row->type, row->jump.c_str(), kMostZOrder);
            return;
        }
        UIManager::sharedDirector()->show(screen, z, nullptr, true);
        UIManager::sharedDirector()->hide(kScreenName);
    }
    // Sent after the target was accepted or found empty. It uses the table row and a static
    // method, so it needs no state of the list that was just hidden.
    sendRequestOf(row->type);
}

void DailyTaskComponent::sendRequestOf(int kind) {
    MsgSender* sender = MsgSender::getInstance();
    switch (kind) {
        case 7:
            sender->sendReqClickCardDrawing();
            break;
        case 8:
            sender->sendReqClickActivityButton();
            break;
        case 11:
            sender->sendReqClickServerOpen();
            break;
        case 12:
            // This request is a plain struct sent through GatewaySender, unlike the others, which
            // go through MsgSender.
            GatewaySender::send(Req::stReqBaoZiPuOpen());
            break;
        case 14:
            MsgSender::sendMessage(massive::ReqAngelDiamondInfo());
            break;
        case 15:
            MsgSender::sendMessage(massive::ReqDiamondConsumeInfo());
            break;
        case 16:
            MsgSender::sendMessage(massive::ReqMagicBoxInfo());
            break;
        case 17:
            // Sent without its `mobai` field. `GodActiveComponent::clickMobai` sends the same
            // message with `mobai` set to 1 to worship, so setting the field here would turn
            // opening the screen into that action.
            MsgSender::sendMessage(massive::ReqMobaiNiubility());
            break;
        case 18: {
            recharge::ReqChargeRetMsg request;
            request.set_channel(kPhoneFareChannel);
            MsgSender::sendMessage(request);
            break;
        }
        case 22:
            MsgSender::sendMessage(msg::ReqFestivalAwardExchange());
            break;
        case 100:
            sender->sendReqNewBoxInfo();
            break;
        // Kinds 6 and 10 end here: they have a screen in `kEventScreens` but no request.
        default:
            break;
    }
}
