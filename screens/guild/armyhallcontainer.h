// One tab of the guild hall: a table of the guild's members (type 1) or of the players who
// applied to join (type 2), made when its tab is first shown and kept inside the hall's list
// area. A member row opens the management dialog "ui_gang_work"; an application row accepts
// or rejects the applicant after the confirm box's mode 30, sending the applicant captured
// when the box opened. A node inside the hall, not a screen of its own. Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "screens/common/tablelistcomponent.h"

class UI_gang_hall_cell;
class UI_gang_hall_cell_2;

class ArmyHallContainer : public TableListComponent {
public:
    enum Type { kMembers = 1, kApplications = 2 };
    static constexpr float kRowWidth = 571;
    static constexpr float kFirstRowHeight = 163;
    static constexpr float kRowHeight = 143;
    static constexpr float kTableX = 23;
    static constexpr int kWorkZOrder = 10;
    static constexpr int kCheckMode = 30;
    static constexpr int kAcceptQuestion = 588;
    static constexpr int kRejectQuestion = 589;
    // corps.ReqOpJoiningUser's decision.
    static constexpr uint32_t kAccept = 1;
    static constexpr uint32_t kReject = 2;

    // A new container (autoreleased) of that size whose table shows the type's list; a type
    // other than 1 or 2 gets no table.
    static ArmyHallContainer* createArmyHallContainer(const engine::Size& size, int type);
    ~ArmyHallContainer() override;
    const char* getClassName() const override { return "ArmyHallContainer"; }

    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;
    KESRA_UI_OVERLOADS(UICompoment);

    // Reloads the table from the list; the member tab keeps its offset while the member count
    // stays the same.
    void updateContainer();
    void setCellDataOfMember(UI_gang_hall_cell* cell, unsigned int row);
    void setCellDataOfApply(UI_gang_hall_cell_2* cell, unsigned int row);
    // The confirm box's OK on an application: the decision for the applicant it asked about.
    void onCheckHandel();

    int getType() const { return type_; }
    uint64_t getGuildId() const { return guildId_; }
    int getSelectedRow() const { return selectedRow_; }
    uint32_t getDecision() const { return decision_; }
    uint32_t getAskedCharId() const { return askedCharId_; }
    nak2000::NAK_TableView* getTableView() const { return table_; }

    // The text of a member's last login: "在线" for 0, else "最后登录: " + the span + "前".
    static std::string lastLoginText(uint64_t seconds);
    // The post's name: "成员" (0 and unknown posts), "军团长" (1), "副军团长" (2).
    static std::string postName(uint32_t position);

protected:
    engine::Node* createRow(unsigned int idx) override;
    void fillRow(engine::Node* row, unsigned int idx, int mode) override;

private:
    ArmyHallContainer() = default;
    void askAboutApplicant(uint32_t decision, int question);

    int type_ = 0;
    nak2000::NAK_TableView* table_ = nullptr;
    int lastCount_ = 0;
    uint64_t guildId_ = 0;
    uint32_t decision_ = kAccept;
    int selectedRow_ = -1;
    uint32_t askedCharId_ = 0;  // the applicant the open question is about
};
