/*
 * Shows the guild page stored in ArmyManager and turns touches on it into requests. onShow() and
 * the page arrows ask for a page, and update() then recounts the applications and reloads the
 * table from the stored list. Each row carries its guild id and application state in the cell's
 * user data, which the touch handler reads back instead of a row index. The mode decides both what
 * a row shows and what touching its button does.
 */
#include "screens/guild/joinarmycomponent.h"

#include <string>

#include "config/reminderformat.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "handler/msgsender.h"
#include "handler/socialcmdhandler.h"
#include "layouts/UI_gang_join.h"
#include "layouts/UI_gang_join_cell.h"
#include "manager/social/armymanager.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "screens/common/confirmask.h"
#include "screens/common/rowkey.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kCreate = "ui_gang_create";
constexpr const char* kRob = "ui_army_rob";
constexpr int kRobZOrder = 1000;
// The withdrawal question is formatted into a buffer of this size.
constexpr size_t kQuestionBuffer = 100;

const corps::RetCorpsList& storedList() {
    return ArmyManager::getInstance()->getArmyInfoList();
}

}  // namespace

JoinArmyComponent::~JoinArmyComponent() {
    UI_gang_join::disposeUIAssets();
}

void JoinArmyComponent::onCreationComplete() {
    layout_ = UI_gang_join::create();
    if (!layout_) return;
    addChild(layout_);
    // The index starts at 0, where there is no previous page, so the button starts disabled.
    setPageBtnState(false);
    mode_ = kJoining;
    if (!table_) table_ = createTableView(layout_->getMc_touch());
}

// Without a parameter block the mode stays as it was, kJoining after creation; a block value other
// than kRanking also means joining.
void JoinArmyComponent::onShow() {
    if (const UIComponentPara* block = getComponentParam())
        mode_ = block->getIntParam() == kRanking ? kRanking : kJoining;
    MsgSender::getInstance()->sendReqCorpsInfo(0, mode_ == kRanking ? 1 : 0);
}

void JoinArmyComponent::onHide() {
    appliedCount_ = 0;
    UIManager::sharedDirector()->remove(kScreenName);
}

// The header and the applied count are refreshed first, then the rows; both read the same stored
// list.
void JoinArmyComponent::update() {
    initData();
    if (table_) table_->reloadData();
}

// The count is rebuilt from zero on each call and comes before the layout check, so it is right
// even without a layout. It covers the stored page only: two rows with Join_ING and one with
// Join_IN give 3.
void JoinArmyComponent::initData() {
    const corps::RetCorpsList& list = storedList();
    appliedCount_ = 0;
    for (const corps::CorpsInfo& entry : list.list())
        if (entry.join_status() == corps::Join_ING || entry.join_status() == corps::Join_IN)
            ++appliedCount_;
    if (!layout_) return;
    const bool ranking = mode_ == kRanking;
    setShown(layout_->getMc_create(), !ranking);
    setShown(layout_->getTxt_armyname(), ranking);
    setShown(layout_->getTxt_lvname(), ranking);
    setShown(layout_->getTxt_army_number(), ranking);
    if (!ranking) return;
    const corps::CorpsInfo& own = ArmyManager::getInstance()->getArmyInfo();
    setText(layout_->getTxt_armyname(), own.name());
    setText(layout_->getTxt_lvname(),
            ReminderFormat::format("Lv:%d", {static_cast<int>(own.level())}));
    // The index counts from 0 and the display from 1: index 0 with a list count of 37 shows
    // "1/37".
    setText(layout_->getTxt_army_number(),
            ReminderFormat::format("%d/%d", {index_ + 1, static_cast<int>(list.count())}));
}

void JoinArmyComponent::setPageBtnState(bool enabled) {
    nak2000::NAK_Button* left = layout_ ? layout_->getMc_left() : nullptr;
    if (!left) return;
    left->setEnabled(enabled);
    left->setTouchable(enabled);
}

unsigned int JoinArmyComponent::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned int>(storedList().list_size());
}

engine::Size JoinArmyComponent::tableCellSizeForIndex(engine::TableView*, unsigned int) {
    return engine::Size(kCellWidth, kCellHeight);
}

engine::Node* JoinArmyComponent::createRow(unsigned int) {
    UI_gang_join_cell* row = UI_gang_join_cell::create();
    if (row) row->setPositionX(kRowX);
    return row;
}

void JoinArmyComponent::fillRow(engine::Node* row, unsigned int idx, int) {
    setCellData(dynamic_cast<UI_gang_join_cell*>(row), idx);
}

// A null level stands for both failures, a row at or past the list's end and a level without a
// table row. The range test must come first, because the list may not be indexed outside its size.
// With 5 entries, row 4 is read and row 5 is hidden.
void JoinArmyComponent::setCellData(UI_gang_join_cell* cell, unsigned int row) {
    const corps::RetCorpsList& list = storedList();
    if (!cell) return;
    const Table_gang* level = nullptr;
    if (row < static_cast<unsigned int>(list.list_size())) {
        const uint32_t guildLevel = list.list(static_cast<int>(row)).level();
        level = Table_Manager::getInstance()->getTable_gang(int(guildLevel));
        if (!level)
            engine::log("[JoinArmyComponent::setCellData] no gang row for level %u", guildLevel);
    }
    // A row that cannot be filled would still show (and act on) the guild its reused cell
    // showed before: it is hidden and forgets that guild instead.
    cell->setVisible(level != nullptr);
    if (!level) {
        // onClickJoin() ignores a cell whose id is 0.
        cell->setUIUInt64Data(0);
        cell->setUIIntData(0);
        return;
    }
    const corps::CorpsInfo& guild = list.list(static_cast<int>(row));
    cell->setUIUInt64Data(guild.id());
    setText(cell->getTxt_name(), guild.name());
    // Members joined come from the guild entry, the maximum from the table row of its level: 12
    // joined with a maximum of 30 shows "12/30".
    setText(cell->getTxt_number(),
            ReminderFormat::format("%d/%d", {static_cast<int>(guild.joined_num()),
                                             static_cast<int>(level->maxMembers)}));
    const bool pending = guild.join_status() == corps::Join_ING;
    setText(cell->getTxt_get(), reminder(pending ? kApplied : kApply));
    if (cell->getBtn_join()) cell->getBtn_join()->setSelected(pending);
    // onClickJoin() reads this value to choose between withdrawing and applying.
    cell->setUIIntData(pending ? kCellPending : kCellFree);
    setText(cell->getTxt_lv(), ReminderFormat::format("Lv:%d", {static_cast<int>(guild.level())}));
    if (UI_gang_join_cell_mc_gold* gold = cell->getMc_gold())
        setText(gold->getTxt_goldnum(), std::to_string(guild.bank_info().money()));
    const bool ranking = mode_ == kRanking;
    setShown(cell->getTxt_get(), !ranking);
    setShown(cell->getTxt_look(), ranking);
    // The button shows in both modes, because it opens the robbery screen in ranking and applies
    // or withdraws in joining; only the text on the row changes.
    setShown(cell->getBtn_join(), true);
    if (UI_gang_join_cell_mc_place* place = cell->getMc_place())
        setText(place->getTxt_rank(), std::to_string(guild.rank()));
}

void JoinArmyComponent::onClickCheckTargetArmy(uint64_t guildId) {
    auto* block = new UIComponentPara;
    block->setUInt64Param(guildId);
    UIManager::sharedDirector()->show(kRob, kRobZOrder, block, true);
}

void JoinArmyComponent::onConfirmExitArmy() {
    MsgSender::getInstance()->sendReqJoinCorps(pendingId_, kJoinWithdraw);
}

// Works from the cell that holds the touched button. The order of the tests matters: ranking
// leaves first, then a pending row asks about withdrawal, and only a new application meets the
// limit. A player at the limit can therefore still withdraw.
void JoinArmyComponent::onClickJoin(nak2000::NAK_UISprite* button) {
    auto* cell = dynamic_cast<UI_gang_join_cell*>(rowkey::rowOf(button));
    if (!cell || cell->getUIUInt64Data() == 0) return;
    const uint64_t guildId = cell->getUIUInt64Data();
    if (mode_ == kRanking) {
        onClickCheckTargetArmy(guildId);
        return;
    }
    if (cell->getUIIntData() == kCellPending) {
        // Kept in the screen because the request goes out only after OK, when the cell may already
        // show another guild.
        pendingId_ = guildId;
        const std::string name = cell->getTxt_name() ? cell->getTxt_name()->getString() : "";
        const std::string question = SocialCmdHandler::fitBuffer(
            ScrollMessageManager::sharedDirector()->getReminderStringByIndex(kWithdrawQuestion,
                                                                             {name}),
            kQuestionBuffer);
        // The callback captures nothing and looks the screen up by name when OK is pressed, so if
        // the list has been removed meanwhile nothing is sent.
        ConfirmAsk(kWithdrawMode).uint32Value(2).uint64Value(guildId).text(question).show([] {
            if (auto* list = dynamic_cast<JoinArmyComponent*>(
                    UIManager::sharedDirector()->getUICompomentPtrByName(kScreenName)))
                list->onConfirmExitArmy();
        });
        return;
    }
    // Two counted entries still allow an application, three do not. Sending does not raise the
    // count; it changes when initData() next reads the stored list.
    if (appliedCount_ >= kMaxApplied) {
        ScrollMessageManager::sharedDirector()->showReminder(kTooManyApplications);
        return;
    }
    MsgSender::getInstance()->sendReqJoinCorps(guildId, kJoinApply);
}

void JoinArmyComponent::onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*,
                                              engine::Event*) {
    // The guard notes the start of the touch on the table; the touch end on "btn_join" asks it
    // whether this was a tap, so that scrolling over a button does not act on its guild.
    drag_.touchBegan(table_);
}

void JoinArmyComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                            engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    MsgSender* sender = MsgSender::getInstance();
    if (name == "mc_close") {
        screens->hide(kScreenName);
    } else if (name == "btn_join") {
        if (drag_.isTap(table_)) onClickJoin(widget);
    } else if (name == "mc_create") {
        screens->show(kCreate, 0, nullptr, true);
    } else if (name == "mc_left") {
        // On page 0 there is nothing before, so no request goes out and the index never turns
        // negative before the unsigned cast.
        if (index_ <= 0) return;
        --index_;
        sender->sendReqCorpsInfo(static_cast<uint32_t>(index_), 1);
    } else if (name == "mc_right") {
        // No upper bound is tested here: the index moves ahead of the reply, and subIndex() is
        // what takes the step back. Both arrows send 1 as the second argument, the value onShow()
        // uses for ranking.
        ++index_;
        sender->sendReqCorpsInfo(static_cast<uint32_t>(index_), 1);
    }
}
