// The guild list "ui_gang_join": a paged table of guilds in one of two modes. Joining (mode
// 0): apply to a guild (at most three pending applications or memberships in the stored
// list), withdraw a pending application through the confirm box, or create a guild. Ranking
// (mode 1): every guild with its rank and bank, the own guild's name, level and the page
// number above, and a touch on a guild opens the robbery screen for it. The gateway's list
// reply stores the page in ArmyManager and refreshes this screen; an empty page steps the
// index back (subIndex). Hiding removes the screen, so every showing starts on page 0.
// Game thread only.
#pragma once

#include <cstdint>

#include "screens/common/dragguard.h"
#include "screens/common/tablelistcomponent.h"

class UI_gang_join;
class UI_gang_join_cell;

class JoinArmyComponent : public TableListComponent {
public:
    static constexpr const char* kScreenName = "ui_gang_join";
    enum UiMode { kJoining = 0, kRanking = 1 };
    static constexpr float kCellWidth = 572;
    static constexpr float kCellHeight = 150;
    static constexpr float kRowX = 17;
    // Applications (and memberships) of the stored list from which joining is refused.
    static constexpr int kMaxApplied = 3;
    static constexpr int kTooManyApplications = 75;
    static constexpr int kWithdrawQuestion = 289;
    static constexpr int kWithdrawMode = 32;
    static constexpr int kApplied = 291;
    static constexpr int kApply = 292;
    // Cell int data: no application pending, application pending.
    static constexpr int kCellFree = 1;
    static constexpr int kCellPending = 2;
    // corps.ReqJoinCorps types.
    static constexpr uint32_t kJoinApply = 1;
    static constexpr uint32_t kJoinWithdraw = 2;

    JoinArmyComponent() = default;
    ~JoinArmyComponent() override;
    const char* getClassName() const override { return "JoinArmyComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                               engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;

    // The applied count and the header of the mode.
    void initData();
    // One guild row from the stored list; a row outside it or of a guild level without a
    // `gang` row is hidden, its guild id 0.
    void setCellData(UI_gang_join_cell* cell, unsigned int row);

    // --- what the guild-list reply asks (GuildScreenHooks) ---
    void subIndex() { index_ = index_ > 0 ? index_ - 1 : 0; }
    int getIndex() const { return index_; }
    // Enables the previous-page button and makes it touchable, or neither.
    void setPageBtnState(bool enabled);

    // Ranking mode: the robbery screen for the guild.
    void onClickCheckTargetArmy(uint64_t guildId);
    // The confirm box's OK on a withdrawal: withdraws the application asked about.
    void onConfirmExitArmy();

    UiMode get_uiMode() const { return mode_; }
    void set_uiMode(UiMode mode) { mode_ = mode; }
    int getAppliedCount() const { return appliedCount_; }
    uint64_t getPendingId() const { return pendingId_; }
    UI_gang_join* getLayout() const { return layout_; }
    nak2000::NAK_TableView* getTableView() const { return table_; }

protected:
    engine::Node* createRow(unsigned int idx) override;
    void fillRow(engine::Node* row, unsigned int idx, int mode) override;

private:
    void onClickJoin(nak2000::NAK_UISprite* button);

    UI_gang_join* layout_ = nullptr;           // child of the screen
    nak2000::NAK_TableView* table_ = nullptr;  // in "mc_touch"
    DragGuard drag_;
    int appliedCount_ = 0;
    int index_ = 0;
    uint64_t pendingId_ = 0;
    UiMode mode_ = kJoining;
};
