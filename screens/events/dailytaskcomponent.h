// The activity and daily-task list "ui_otherlist2": the rows of the `dailytask` table that
// OthersManager shows (never kind 31), highlighted rows first, as a vertical scroll list. A
// row's button collects a finished task's reward (stGetDailyTaskReward) or opens the timed
// event the row stands for: its screen, when the row names one this list may open for its
// kind, and the request whose answer fills that screen. Holds nothing between showings:
// every `update` rebuilds the rows. Game thread only.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "screens/common/dragguard.h"
#include "screens/common/verticalscrolllist.h"
#include "ui/uicompoment.h"

class UI_otherslist2;
class UI_others_cell;
struct dailyTaskData;

// The list's order: true when `a` goes before `b`. A row's key is its column 8 while it is
// highlighted (OthersManager::getTaskShowOrder), else its column 7; keys descending (signed),
// equal keys by task id ascending.
bool daily_task_sort(const dailyTaskData* a, const dailyTaskData* b);

class DailyTaskComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_otherlist2";
    static constexpr float kMargin = 15;
    static constexpr float kRowX = 20;
    static constexpr float kFirstRowGap = 10;
    static constexpr int kStoreTask = 31;
    static constexpr int kCountedTask = 99;
    static constexpr int kGoText = 172;
    static constexpr int kCollectText = 173;
    // The highest z-order a row may give its screen.
    static constexpr int kMostZOrder = 500;

    DailyTaskComponent() = default;
    ~DailyTaskComponent() override;
    const char* getClassName() const override { return "DailyTaskComponent"; }

    void onCreationComplete() override;
    void onShow() override {}
    void onHide() override {}
    // The rows again, from the top.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                               engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    void fillCellData(UI_others_cell* cell, const dailyTaskData* task);
    // Collects a finished task, opens the store for a finished kind-31 task, else
    // showDailyTaskUI.
    void onClickCell(UI_others_cell* cell);
    // The row's screen (when its kind may open it) and its kind's request.
    void showDailyTaskUI(int taskId);
    void setActivityVisible(uint32_t, bool) { update(); }

    // The screen a row of `kind` may open, or null: the event screens of this list.
    static const char* eventScreenOf(int kind);
    // Reads the row's target "name[:z]": true with the name and z-order when the name is the
    // kind's event screen and z a whole number from 0 to kMostZOrder.
    static bool readTarget(int kind, const std::string& target, std::string& screen, int& z);

    UI_otherslist2* getLayout() const { return layout_; }
    const VerticalScrollList& getList() const { return list_; }
    float getContentHeight() const { return contentHeight_; }

private:
    // The kind's request; nothing for a kind without one.
    static void sendRequestOf(int kind);

    UI_otherslist2* layout_ = nullptr;  // child of the screen
    VerticalScrollList list_;
    DragGuard drag_;
    float contentHeight_ = 0;
    std::set<uint32_t> refusedTargets_;  // rows whose target was logged as refused
};
