/*
 * Draws the picked magic box from a copy of the record and takes a try through its checks, the
 * confirm box, the roll and the reward request. update replaces the copy and redraws; setData also
 * sets target_, the cell the roll stops on. buy decides whether a try may start, and clickTry
 * fixes chargedPrice_ before startRoll, because claim sends that value after the roll. A free try
 * skips the confirm box.
 */
#include "screens/events/magicactivecomponent.h"

#include <string>

#include "engine/base/utf8.h"
#include "handler/msgsender.h"
#include "manager/features/othersmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_label.h"
#include "screens/common/confirmask.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

void MagicActiveComponent::onHide() {
    chargedPrice_ = 0;
}

void MagicActiveComponent::update() {
    const MagicBoxRecord& record = OthersManager::getInstance()->getMagicBoxData();
    startTime_ = record.starttime;
    duration_ = record.timelast;
    boxes_ = record.boxlist;
    if (boxes_.empty()) return;
    setData();
    setTitleInfo();
    setBtnState();
}

// The result points into boxes_, which update replaces, so it must not be held across an update.
const massive::magic_box_cell* MagicActiveComponent::currentBox() const {
    if (box_ < 0 || size_t(box_) >= boxes_.size()) return nullptr;
    return &boxes_[size_t(box_)];
}

void MagicActiveComponent::setData() {
    const massive::magic_box_cell* box = currentBox();
    if (!layout_ || !box) return;
    const prizeroll::Prizes prizes = prizeroll::readPrizes(box->itemstr());
    // A reward that is none of the prizes leaves no cell to stop on: it is claimed without a
    // roll (startRoll), never on the cell of an earlier reward.
    target_ = prizeroll::positionOf(prizes, box->reward());
    boxevent::fillPrizes(cells_, prizes);

    ScrollMessageManager* reminders = ScrollMessageManager::sharedDirector();
    std::string price;
    // The free flag is tested before the type: a box of type 2 with neednum 50 and the flag set
    // shows the free text, not 50 gold. An unknown type shows an empty price.
    if (box->freeflag() != 0)
        price = reminders->getReminderStringByIndex(kFree);
    else if (box->type() == 1)
        price = boxevent::priceText(kMoneyPrice, box->neednum());
    else if (box->type() == 2)
        price = boxevent::priceText(kGoldPrice, box->neednum());
    setText(layout_->getTxt_money(), price);
    setText(layout_->getTxt_today(),
            reminders->getReminderStringByIndex(kTriesLeft, {box->leftnum()}));
}

void MagicActiveComponent::setTitleInfo() {
    if (layout_) setText(layout_->getTxt_timer(), boxevent::dateRange(startTime_, duration_));
}

void MagicActiveComponent::setBtnState() {
    if (!layout_) return;
    boxevent::selectTab(boxevent::tabButtons(layout_), box_);
}

void MagicActiveComponent::buy() {
    const massive::magic_box_cell* box = currentBox();
    if (!box) return;
    ScrollMessageManager* toasts = ScrollMessageManager::sharedDirector();
    const PlayerBaseInfo& player = MainCharacter::getInstance()->getPlayerBaseInfo();
    bool tryIt = false;
    // A free try passes even with leftnum 0, since the flag is tested before the tries left. For
    // paid tries, having exactly the price is enough. A type other than 1 or 2 does nothing.
    if (box->freeflag() != 0) {
        tryIt = true;
    } else if (box->leftnum() == 0) {
        toasts->showReminder(kNoTriesLeft);
    } else if (box->type() == 1) {
        if (player.money >= box->neednum())
            tryIt = true;
        else
            toasts->showReminder(kNoMoney);
    } else if (box->type() == 2) {
        if (player.gold >= box->neednum())
            tryIt = true;
        else
            toasts->showReminder(kNoGold);
    }
    // The idle test comes last, so a press during a roll can still bring up a reminder but cannot
    // start a second try.
    if (tryIt && isIdle()) clickTry();
}

void MagicActiveComponent::clickTry() {
    const massive::magic_box_cell* box = currentBox();
    if (!box) return;
    if (box->freeflag() != 0) {
        // Clears the price of an earlier gold try, which claim would otherwise send with this free
        // one.
        chargedPrice_ = 0;
        startRoll();
        return;
    }
    const bool money = box->type() == 1;
    // The request carries gold prices only: a try for 5000 money notes 0, one for 50 gold notes
    // 50.
    chargedPrice_ = money ? 0 : box->neednum();
    // The limit passed is 59, kAskBuffer less one, so a long translation of the question is
    // shortened before it reaches the confirm box.
    const std::string ask =
        engine::utf8Prefix(ScrollMessageManager::sharedDirector()->getReminderStringByIndex(
                               money ? kAskMoney : kAskGold, {box->neednum()}),
                           kAskBuffer - 1);
    ConfirmAsk(kConfirmMode).text(ask).show([this] { onConfirmJoinMagicActive(); });
}

void MagicActiveComponent::onConfirmJoinMagicActive() {
    startRoll();
}

void MagicActiveComponent::claim() {
    // box_ counts from 0 and the request from 1, so box 2 goes out as 3. The price is the one
    // clickTry noted, not the box's present neednum.
    MsgSender::getInstance()->sendReqGetMagicBoxReward(uint32_t(box_ + 1), chargedPrice_);
}

void MagicActiveComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                               engine::Event*) {
    if (widget) touchShared(widget->getUIName());
}
