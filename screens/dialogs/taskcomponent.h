// The quest list "ui_task": the player's common quests (go somewhere, or collect a finished
// quest's reward) and repeatable dungeon quests with runs per day and a cool-down between
// runs, one dungeon-cell row each in a table over the dungeon list's layout. A row shows the
// quest's title picture, name, reward icon and status line; its go button collects the
// reward, opens the quest's screen or enters the quest's dungeon. Rows of quests with a
// cool-down are redrawn once a second while the list shows (taskColdDown). Kept between
// showings; every showing and every task reply while it shows rebuilds the list. Game thread
// only.
#pragma once

#include <cstdint>
#include <string>

#include "proto/message.pb.h"
#include "screens/common/dragguard.h"
#include "screens/common/tablelistcomponent.h"

class UI_fuben_cell;
class UI_fuben_normal;
namespace nak2000 {
class NAK_TableView;
}

class TaskComponent : public TableListComponent {
public:
    static constexpr const char* kScreenName = "ui_task";
    static constexpr float kRowWidth = 610;
    static constexpr float kRowHeight = 150;
    // Where the table stands in "mc_touch".
    static constexpr float kTableX = 18;
    static constexpr float kTableY = -20;
    // The tag of a row's focus animation.
    static constexpr int kFocusTag = 2000;
    // Quest types of the task list: 1 a common quest; 2 and 3 quests with a cool-down.
    static constexpr int kCommonType = 1;
    // Quest kinds (column 3 of the quest table).
    static constexpr int kCommonKind = 1;

    TaskComponent() : TableListComponent(kOtherRowTag) {}
    ~TaskComponent() override;
    const char* getClassName() const override { return "TaskComponent"; }

    // The layout, its title and the table view.
    void onCreationComplete() override;
    // The shown quests refilled from the task manager (those up to the player's level), the
    // table reloaded.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void updateTaskInfo() { update(); }
    // Redraws the visible rows of quests that have a cool-down, so their count-down moves.
    void taskColdDown();

    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;

    // The row of the quest at the index: key, title, name, reward and status line.
    void setCellData(UI_fuben_cell* row, unsigned int idx);
    // The status line of the quest, with the two numbers of its table row.
    void setRandomTaskInfo(UI_fuben_cell* row, const msg::user_task_info& task, unsigned int idx,
                           int shownValue1, int shownValue2);
    // Removes the row's focus animation, or (remove false) plays a fresh one.
    void playFocusAnimation(UI_fuben_cell* row, unsigned int idx, bool remove);
    // The go button of the quest.
    void triggerTask(uint32_t taskId);

    void onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                               engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The cool-down of a dungeon quest in minutes ("randtask" interval of the global set).
    static int64_t coolDownSeconds();

    // --- read by the tests ---
    UI_fuben_normal* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTable() const { return table_; }
    const msg::user_task_info_list& getShownTasks() const { return shown_; }
    // The row of the visible cell at the index, or null.
    UI_fuben_cell* rowAt(unsigned int idx) const;

protected:
    engine::Node* createRow(unsigned int idx) override;
    void fillRow(engine::Node* row, unsigned int idx, int mode) override;

private:
    UI_fuben_normal* layout_ = nullptr;        // child of the screen
    nak2000::NAK_TableView* table_ = nullptr;  // in "mc_touch"
    msg::user_task_info_list shown_;
    DragGuard drag_;
};
