/*
 * Shows the picked box straight from OthersManager's record and takes a press on it through price
 * check, confirm box, roll and reward request. refreshView fills the cells, price, dates and
 * buttons; setData also puts the winning cell in target_. buy leads to clickTry, which notes the
 * price and asks, and the OK starts the roll. claim then sends box_ and the noted price. box_,
 * target_ and cells_ are inherited, so the tab, the drawing and the roll work on the same values.
 */
#include "screens/events/godweaponactivecomponent.h"

#include <string>

#include "handler/msgsender.h"
#include "manager/features/othersmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_label.h"
#include "screens/common/confirmask.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

void GodWeaponActiveComponent::onHide() {
    priceSent_ = 0;
}

void GodWeaponActiveComponent::update() {
    refreshView();
}

void GodWeaponActiveComponent::refreshView() {
    if (OthersManager::getInstance()->get_newMagicBoxData().boxlist.empty()) return;
    setData();
    setTitleInfo();
    setBtnState();
}

// The result points into OthersManager's own list, so fetch it again in each method and do not
// keep it once a new record may have come. A box_ outside the list gives null: with 3 boxes, 0 to
// 2 are valid.
const massive::new_box_cell* GodWeaponActiveComponent::currentBox() const {
    const NewMagicBoxData& record = OthersManager::getInstance()->get_newMagicBoxData();
    if (box_ < 0 || size_t(box_) >= record.boxlist.size()) return nullptr;
    return &record.boxlist[size_t(box_)];
}

void GodWeaponActiveComponent::setData() {
    const massive::new_box_cell* box = currentBox();
    if (!layout_ || !box) return;
    const prizeroll::Prizes prizes = prizeroll::readPrizes(box->itemstr());
    // A reward that is none of the prizes leaves no cell to stop on: it is claimed without a
    // roll (startRoll), never on the cell of an earlier reward.
    target_ = prizeroll::positionOf(prizes, box->reward());
    boxevent::fillPrizes(cells_, prizes);

    ScrollMessageManager* reminders = ScrollMessageManager::sharedDirector();
    std::string price;
    // Type 1 keeps its price even with no rolls left. Type 2 does so while leftnum is above 0, and
    // at 0 shows the text with money() instead. Other types get an empty text, which clears the
    // earlier box's price.
    if (box->type() == 1 || (box->type() == 2 && box->leftnum() != 0))
        price = boxevent::priceText(kPrice, box->neednum());
    else if (box->type() == 2)
        price = reminders->getReminderStringByIndex(kNoRollsMoney, {box->money()});
    setText(layout_->getTxt_money(), price);
    setText(layout_->getTxt_today(),
            reminders->getReminderStringByIndex(kRollsLeft, {box->leftnum()}));
}

void GodWeaponActiveComponent::setTitleInfo() {
    const NewMagicBoxData& record = OthersManager::getInstance()->get_newMagicBoxData();
    if (layout_)
        setText(layout_->getTxt_timer(), boxevent::dateRange(record.starttime, record.timelast));
}

void GodWeaponActiveComponent::setBtnState() {
    if (!layout_) return;
    boxevent::selectTab(boxevent::tabButtons(layout_), box_);
    const massive::new_box_cell* box = currentBox();
    // Box 0 keeps the exchange button even with leftnum 0. Boxes 1 and 2 swap it for the recharge
    // button at 0, so exactly one of the two is visible.
    const bool exchange = box_ == 0 || (box && box->leftnum() != 0);
    if (layout_->getButton_exchange()) layout_->getButton_exchange()->setVisible(exchange);
    if (layout_->getButton_topup()) layout_->getButton_topup()->setVisible(!exchange);
}

void GodWeaponActiveComponent::buy() {
    const massive::new_box_cell* box = currentBox();
    if (!box) return;
    if (box->leftnum() != 0) {
        // Gold equal to the price is enough: 100 gold buys a roll at 100, 99 gives the reminder.
        if (MainCharacter::getInstance()->getPlayerBaseInfo().gold < box->neednum())
            ScrollMessageManager::sharedDirector()->showReminder(kNoGold);
        else if (isRollAllowed())
            clickTry();
    } else if (box->type() == 1) {
        ScrollMessageManager::sharedDirector()->showReminder(kNoRollsLeft);
    }
}

void GodWeaponActiveComponent::clickTry() {
    const massive::new_box_cell* box = currentBox();
    if (!box) return;
    // Noted before the question is shown, so that claim sends the price the player agreed to, even
    // if a new record has changed neednum during the roll.
    priceSent_ = box->neednum();
    ConfirmAsk(kConfirmMode)
        .text(ScrollMessageManager::sharedDirector()->getReminderStringByIndex(kAsk,
                                                                               {box->neednum()}))
        .show([this] { onConfirmJoinMagicActive(); });
}

void GodWeaponActiveComponent::onConfirmJoinMagicActive() {
    startRoll();
}

void GodWeaponActiveComponent::claim() {
    // Boxes count from 0 here and from 1 in the request: box 0 goes out as 1.
    MsgSender::getInstance()->sendReqGetNewBoxReward(uint32_t(box_ + 1), priceSent_);
}

void GodWeaponActiveComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                   engine::Event*) {
    if (!widget || touchShared(widget->getUIName())) return;
    // Names that touchShared accepts have already returned above; the recharge screen opens only
    // while isIdle holds.
    if (widget->getUIName() == "btn_topup" && isIdle())
        UIManager::sharedDirector()->show(kChargeScreen, 0, nullptr, true);
}
