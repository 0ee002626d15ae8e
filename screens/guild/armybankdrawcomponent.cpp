/*
 * Lists the player's guild bank deposits and sends the request that draws one out. The rows are
 * read straight from the list ArmyManager holds: onShow asks the server for it, and update redraws
 * the table from whatever is held then. Each button carries its row number, which a touch turns
 * back into an entry. A free deposit is drawn at once, while an early withdrawal first goes
 * through a confirm box, with the row and deposit id kept in the screen until the OK.
 */
#include "screens/guild/armybankdrawcomponent.h"

#include <string>

#include "config/reminderformat.h"
#include "handler/msgsender.h"
#include "layouts/UI_gang_deposit.h"
#include "layouts/UI_gang_deposit_cell.h"
#include "manager/social/armymanager.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "screens/common/confirmask.h"
#include "screens/common/countdowntext.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

namespace {

const corps::RetBankDepositList& deposits() {
    return ArmyManager::getInstance()->get_myArmyBankTickets();
}
// The entry at the row, or null outside the list.
const corps::DepositItem* entryAt(uint32_t row) {
    // The pointer leads into the manager's list, so it is looked up again at each use and not kept
    // across a refresh. With 3 deposits, rows 0 to 2 give an entry and row 3 gives null.
    const corps::RetBankDepositList& list = deposits();
    return row < static_cast<uint32_t>(list.list_size()) ? &list.list(static_cast<int>(row))
                                                         : nullptr;
}

}  // namespace

// Both layout classes give back their assets here, the row's as well as the screen's.
ArmyBankDrawComponent::~ArmyBankDrawComponent() {
    UI_gang_deposit_cell::disposeUIAssets();
    UI_gang_deposit::disposeUIAssets();
}

void ArmyBankDrawComponent::onCreationComplete() {
    layout_ = UI_gang_deposit::create();
    // Without a layout there is no table either, which is why update tests table_ before using it.
    if (!layout_) return;
    addChild(layout_);
    if (!table_) table_ = createTableView(layout_->getMc_touch());
}

void ArmyBankDrawComponent::onShow() {
    MsgSender::getInstance()->sendReqBankDepositList();
}

void ArmyBankDrawComponent::update() {
    if (table_) table_->reloadData();
}

unsigned int ArmyBankDrawComponent::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned int>(deposits().list_size());
}

engine::Size ArmyBankDrawComponent::tableCellSizeForIndex(engine::TableView*, unsigned int) {
    return engine::Size(kCellWidth, kCellHeight);
}

engine::Node* ArmyBankDrawComponent::createRow(unsigned int) {
    return UI_gang_deposit_cell::create();
}

void ArmyBankDrawComponent::fillRow(engine::Node* row, unsigned int idx, int) {
    setCellData(dynamic_cast<UI_gang_deposit_cell*>(row), idx);
}

// A null cell is accepted because fillRow passes on the result of a dynamic_cast, which is null
// for a node of another type.
void ArmyBankDrawComponent::setCellData(UI_gang_deposit_cell* cell, unsigned int row) {
    if (!cell) return;
    const corps::DepositItem* entry = entryAt(row);
    UI_gang_deposit_cell_mc_upgrade* early = cell->getMc_upgrade();
    nak2000::NAK_Button* draw = cell->getBtn_atm();
    // Both buttons name this row, so a reused cell never acts on the deposit it showed before;
    // an empty entry's row stays blank and its buttons find no deposit.
    if (early) early->setUIUInt32Data(row);
    if (draw) draw->setUIUInt32Data(row);
    const bool filled = entry && entry->sno() != 0;
    // Visibility is set on every fill, in both directions: a cell hidden for an empty entry must
    // show again when it is reused for a real deposit.
    cell->setVisible(filled);
    if (!filled) return;
    if (UI_gang_deposit_cell_mc_personal* info = cell->getMc_personal()) {
        setText(info->getTxt_lucky(), ReminderFormat::format("%u金币", {entry->money()}));
        setText(info->getTxt_exchange(), ReminderFormat::format("+%u", {entry->contrib()}));
        setText(info->getTxt_accumulate(), ReminderFormat::format("%u金币", {entry->retmoney()}));
        // A remaining time other than 0 means the deposit is still locked: the income reads as
        // expected and the count-down runs to the free withdrawal. At 0 the income reads as final
        // and the count-down is the one to the forced payout.
        const bool locked = entry->timelast() != 0;
        setText(info->getTxt_accumulate_on(), locked ? "预计收益" : "收益");
        setText(info->getTxt_ing_on(),
                locked ? ReminderFormat::format("%s后可免费取出",
                                                {countdown::text(entry->timelast(), 0)})
                       : ReminderFormat::format("%s后自动取出",
                                                {countdown::text(entry->forcedrawlast(), 0)}));
    }
    if (early && early->getMc_upgrade1() && early->getMc_upgrade1()->getMc_up())
        setText(early->getMc_upgrade1()->getMc_up()->getTxt_number(),
                std::to_string(entry->gold()));
    // The two conditions are opposites, so a filled row offers either the paid early withdrawal or
    // the free one, never both.
    setShown(early, entry->timelast() != 0);
    setShown(draw, entry->timelast() == 0);
}

// Row and id must both still match. If row 2 held deposit 71 when asked and holds 75 after a
// refresh, nothing is sent, even if 71 now stands in another row.
void ArmyBankDrawComponent::onConfirmForceDraw() {
    const corps::DepositItem* entry = entryAt(selectedRow_);
    // The deposit asked about: a list refreshed in between never draws another one.
    if (!entry || entry->sno() == 0 || entry->sno() != selectedDeposit_) return;
    MsgSender::getInstance()->sendReqBankDraw(entry->sno());
}

void ArmyBankDrawComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "mc_upgrade") {
        selectedRow_ = widget->getUIUInt32Data();
        const corps::DepositItem* entry = entryAt(selectedRow_);
        if (!entry || entry->sno() == 0) return;
        // The id is kept before the box opens, since the callback captures nothing and
        // onConfirmForceDraw compares against this value.
        selectedDeposit_ = entry->sno();
        ConfirmAsk(kForceDrawMode)
            .text(ScrollMessageManager::sharedDirector()->getReminderStringByIndex(
                kForceDrawQuestion, {entry->gold()}))
            .show([] {
                // The box's mode has no OK of its own; the list is found again by name, so a
                // box outliving it sends nothing.
                if (auto* list = dynamic_cast<ArmyBankDrawComponent*>(
                        UIManager::sharedDirector()->getUICompomentPtrByName(kScreenName)))
                    list->onConfirmForceDraw();
            });
    } else if (name == "btn_atm") {
        // A free withdrawal costs nothing and needs no question. It reads the button's own row and
        // leaves the selection of an open question untouched.
        const corps::DepositItem* entry = entryAt(widget->getUIUInt32Data());
        if (entry && entry->sno() != 0) MsgSender::getInstance()->sendReqBankDraw(entry->sno());
    } else if (name == "btn_close") {
        UIManager::sharedDirector()->remove(kScreenName);
    }
}
