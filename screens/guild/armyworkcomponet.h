// The member management dialog "ui_gang_work", opened from a member row of the guild hall:
// the master appoints or relieves deputies and dismisses members, a deputy dismisses
// members, and everybody may leave from their own row. Each command asks first in the confirm
// box's mode 30; its OK sends the operation for the member taken when the dialog opened, so a
// list re-sorted meanwhile never turns it on another member. Hiding removes the dialog.
// Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "ui/uicompoment.h"

class UI_gang_work;

class ArmyWorkComponet : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_gang_work";
    static constexpr int kConfirmMode = 30;
    // The questions of leaving, appointing, relieving and dismissing.
    static constexpr int kQuitQuestion = 216;
    static constexpr int kAppointQuestion = 217;
    static constexpr int kRelieveQuestion = 218;
    static constexpr int kDismissQuestion = 219;

    ArmyWorkComponet() = default;
    ~ArmyWorkComponet() override;
    const char* getClassName() const override { return "ArmyWorkComponet"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;
    // Which commands show.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The rows from the block and the guild manager, and the two members they name now.
    void initData();
    void setUIData();
    // The confirm box's OK: the chosen operation, then the dialog goes.
    void onOpHandel();

    int getOwnRow() const { return ownRow_; }
    int getTargetRow() const { return targetRow_; }
    int getOperation() const { return operation_; }
    uint32_t getTargetCharId() const { return targetCharId_; }
    UI_gang_work* getLayout() const { return layout_; }

private:
    void ask(int operation, const std::string& question);

    UI_gang_work* layout_ = nullptr;  // child of the screen
    int ownRow_ = -1;
    int targetRow_ = -1;
    uint64_t guildId_ = 0;
    int operation_ = 0;
    // Taken when the dialog opens.
    bool rowsValid_ = false;
    uint32_t ownPosition_ = 0;
    uint32_t ownCharId_ = 0;
    uint32_t targetPosition_ = 0;
    uint32_t targetCharId_ = 0;
    std::string targetName_;
};
