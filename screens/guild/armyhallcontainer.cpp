/*
 * Draws one tab of the guild hall as a table, either the members or the applicants, and handles
 * the taps inside its rows. type_ is fixed at creation and decides the list, the row class and the
 * refresh rule, so the table methods all branch on it. Rows keep no player data, just their index,
 * which the touch handler copies into selectedRow_. Accepting or rejecting runs from the tap
 * through askAboutApplicant, which stores the decision and the player, to onCheckHandel, which
 * sends them after the OK.
 */
#include "screens/guild/armyhallcontainer.h"

#include "config/reminderformat.h"
#include "engine/base/log.h"
#include "handler/msgsender.h"
#include "handler/socialcmdhandler.h"
#include "layouts/UI_gang_hall_cell.h"
#include "layouts/UI_gang_hall_cell_2.h"
#include "manager/social/armymanager.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "net/gametime.h"
#include "screens/common/confirmask.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kWork = "ui_gang_work";
constexpr size_t kQuestionBuffer = 100;

std::string nameAndLevel(const corps::CorpsUserInfo& user) {
    // The level and the fight power are cast to int to match the %d in their formats. A level of
    // 12 gives the name followed by " LV:12".
    return ReminderFormat::format("%s LV:%d", {user.playername(), static_cast<int>(user.level())});
}
std::string force(const corps::CorpsUserInfo& user) {
    return ReminderFormat::format("%d", {static_cast<int>(user.fightpower())});
}

}  // namespace

// The result is autoreleased, so the caller must add it to a parent or retain it to keep it.
ArmyHallContainer* ArmyHallContainer::createArmyHallContainer(const engine::Size& size, int type) {
    auto* container = new ArmyHallContainer();
    container->autorelease();
    // Set before the table is created, because the row count and the row class that the table asks
    // this object for depend on it.
    container->type_ = type;
    container->setAnchorPoint(engine::Point(0, 0));
    container->setPosition(0, 0);
    container->setContentSize(size);
    // A node inside the hall: its table's taps reach it without a showing of its own.
    container->setAcceptTouch(true);
    if (type == kMembers || type == kApplications)
        container->table_ = createTableViewFor(container, container, engine::Point(kTableX, 0));
    return container;
}

ArmyHallContainer::~ArmyHallContainer() {
    UI_gang_hall_cell::disposeUIAssets();
    UI_gang_hall_cell_2::disposeUIAssets();
}

std::string ArmyHallContainer::postName(uint32_t position) {
    switch (position) {
        case corps::POSITION_MASTER:
            return "军团长";
        case corps::POSITION_DEPUTY_MASTER:
            return "副军团长";
        // Any other value, including POSITION_NONE, is named as an ordinary member.
        default:
            return "成员";
    }
}

std::string ArmyHallContainer::lastLoginText(uint64_t seconds) {
    // Zero is the marker for a player who is online now. Other values are formatted as a time and
    // placed between "最后登录: " and "前".
    if (seconds == 0) return "在线";
    return "最后登录: " + GameTime::getInstance()->getFormatedTime(seconds) + "前";
}

unsigned int ArmyHallContainer::numberOfCellsInTableView(engine::TableView*) {
    ArmyManager* army = ArmyManager::getInstance();
    if (type_ == kMembers)
        return static_cast<unsigned int>(army->getOpMemberList().user_list_size());
    if (type_ == kApplications)
        return static_cast<unsigned int>(army->getCheckMemberList().user_list_size());
    // A container of another type gets no table at creation and reports no rows.
    return 0;
}

engine::Size ArmyHallContainer::tableCellSizeForIndex(engine::TableView*, unsigned int idx) {
    return engine::Size(kRowWidth, idx == 0 ? kFirstRowHeight : kRowHeight);
}

engine::Node* ArmyHallContainer::createRow(unsigned int) {
    if (type_ == kMembers) return UI_gang_hall_cell::create();
    return UI_gang_hall_cell_2::create();
}

// The casts match the classes made by createRow for the same type_. A mismatch gives null, and the
// setters return on null.
void ArmyHallContainer::fillRow(engine::Node* row, unsigned int idx, int) {
    if (type_ == kMembers)
        setCellDataOfMember(dynamic_cast<UI_gang_hall_cell*>(row), idx);
    else
        setCellDataOfApply(dynamic_cast<UI_gang_hall_cell_2*>(row), idx);
}

void ArmyHallContainer::updateContainer() {
    ArmyManager* army = ArmyManager::getInstance();
    if (type_ == kMembers) {
        const corps::RetOpMemberList& list = army->getOpMemberList();
        // The guild id comes from the same reply as the rows, so a request made from a row names
        // the guild that the list belongs to.
        guildId_ = list.corpsid();
        const int count = list.user_list_size();
        // The same count keeps the reader's place; a changed one starts at the top again.
        if (count == lastCount_)
            reloadKeepingOffset(table_);
        else if (table_)
            table_->reloadData(true);
        // Stored after the comparison, for the next refresh. Going from 30 members to 30 keeps the
        // scroll position, while 30 to 29 reloads from the top.
        lastCount_ = count;
    } else if (type_ == kApplications) {
        guildId_ = army->getCheckMemberList().id();
        // Applications reload from the top whatever their count, unlike the members above.
        if (table_) table_->reloadData(true);
    }
}

void ArmyHallContainer::setCellDataOfMember(UI_gang_hall_cell* cell, unsigned int row) {
    const corps::RetOpMemberList& list = ArmyManager::getInstance()->getOpMemberList();
    // The row is checked against the current list, which may have become shorter since the table
    // last asked for its count. The check has to come before user_list is indexed.
    if (!cell || row >= static_cast<unsigned int>(list.user_list_size())) return;
    const corps::CorpsUserInfo& user = list.user_list(static_cast<int>(row));
    setText(cell->getTxt_title(), postName(user.position()));
    setText(cell->getTxt_name(), nameAndLevel(user));
    setText(cell->getTxt_force(), force(user));
    // The index is written on the tappable widget as well as on the cell, because the touch
    // handler reads it from the widget that was hit and does not look up the enclosing row.
    if (cell->getMc_object()) cell->getMc_object()->setUIIntData(static_cast<int>(row));
    cell->setUIIntData(static_cast<int>(row));
    setText(cell->getTxt_upline(), lastLoginText(user.last_login_time()));
}

void ArmyHallContainer::setCellDataOfApply(UI_gang_hall_cell_2* cell, unsigned int row) {
    const corps::RetJoinCheckList& list = ArmyManager::getInstance()->getCheckMemberList();
    if (!cell || row >= static_cast<unsigned int>(list.user_list_size())) return;
    const corps::CorpsUserInfo& user = list.user_list(static_cast<int>(row));
    setText(cell->getTxt_name(), nameAndLevel(user));
    setText(cell->getTxt_force(), force(user));
    // Both buttons need the row for the same reason: askAboutApplicant finds the applicant through
    // the index of the tapped button.
    if (cell->getMc_ok()) cell->getMc_ok()->setUIIntData(static_cast<int>(row));
    if (cell->getMc_no()) cell->getMc_no()->setUIIntData(static_cast<int>(row));
    cell->setUIIntData(static_cast<int>(row));
}

void ArmyHallContainer::askAboutApplicant(uint32_t decision, int question) {
    const corps::RetJoinCheckList& list = ArmyManager::getInstance()->getCheckMemberList();
    // The row was stored when the cell was filled, and the list may have shrunk since. Row 4 of a
    // list that now has 4 entries fails here, so no question is asked.
    if (selectedRow_ < 0 || selectedRow_ >= list.user_list_size()) {
        engine::log("[ArmyHallContainer] no applicant in row %d", selectedRow_);
        return;
    }
    const corps::CorpsUserInfo& user = list.user_list(selectedRow_);
    // The OK callback takes no arguments, so the decision travels in a member, as the player's id
    // does.
    decision_ = decision;
    // The applicant is taken now: a list that changes before the OK never turns the answer
    // on another player.
    askedCharId_ = user.charid();
    const std::string text = SocialCmdHandler::fitBuffer(
        ScrollMessageManager::sharedDirector()->getReminderStringByIndex(question,
                                                                         {user.playername()}),
        kQuestionBuffer);
    ConfirmAsk(kCheckMode)
        .text(text)
        .onOk(this, static_cast<engine::SelCallFunc>(&ArmyHallContainer::onCheckHandel))
        .show();
}

// Runs on the OK and reads the members alone, not the list or selectedRow_, so taps or refreshes
// in between do not change which player is answered.
void ArmyHallContainer::onCheckHandel() {
    corps::ReqOpJoiningUser request;
    request.set_id(guildId_);
    request.set_charid(askedCharId_);
    request.set_op_type(decision_);
    MsgSender::sendMessage(request);
}

void ArmyHallContainer::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                            engine::Event*) {
    if (!widget) return;
    // Set before the name is tested, because each branch below uses it. A tap on any other widget
    // overwrites it too, which is why a pending question must not rely on it.
    selectedRow_ = widget->getUIIntData();
    const std::string& name = widget->getUIName();
    if (name == "mc_object") {
        auto* block = new UIComponentPara;
        // The work screen gets the row and the guild id, not the member's data, so the row has
        // meaning just together with the member list it was drawn from.
        block->setIntParam(selectedRow_);
        block->setUInt64Param(guildId_);
        UIManager::sharedDirector()->show(kWork, kWorkZOrder, block, false);
    } else if (name == "mc_ok") {
        askAboutApplicant(kAccept, kAcceptQuestion);
    } else if (name == "mc_no") {
        askAboutApplicant(kReject, kRejectQuestion);
    }
}
