/*
 * Shows the prizes of one selected day and sends the claims for them. The selection lives in
 * OthersManager, while the day's contents come from the copy update() makes; day() joins the two
 * and is asked anew by each action. Items and the main prize are claimed separately, through
 * claimItems() and through openPrize(), which may go by way of a confirm box to showCardInfo().
 * The claims sent here check the day's status again just before sending.
 */
#include "screens/charge/getchargerewardcomponent.h"

#include <string>

#include "layouts/UI_huafei_second.h"
#include "manager/features/othersmanager.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "screens/charge/rebateday.h"
#include "screens/common/confirmask.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

GetChargeRewardComponent::~GetChargeRewardComponent() {
    UI_huafei_second::disposeUIAssets();
}

void GetChargeRewardComponent::onCreationComplete() {
    layout_ = UI_huafei_second::create();
    if (!layout_) return;
    addChild(layout_);
    items_ = {layout_->getMc_item_0(), layout_->getMc_item_1(), layout_->getMc_item_2()};
}

void GetChargeRewardComponent::update() {
    data_ = rebateday::currentData();
    if (!data_.infolist.empty()) setUIInfo();
}

// Writes `consume` only when a day is found, so callers start it at 0 and test the pointer first.
// The tier is dereferenced without a test: selectedDay() must return null whenever the tier is
// missing. The pointer refers to the copied record, so do not keep it across an update().
const recharge::chargeDayConfig* GetChargeRewardComponent::day(uint32_t* consume) const {
    const recharge::chargeDayConfig* selected = rebateday::selectedDay(data_);
    if (selected && consume)
        *consume = rebateday::tierAt(data_, OthersManager::getInstance()->chargeRewardListIndex)
                       ->consume();
    return selected;
}

void GetChargeRewardComponent::setUIInfo() {
    const recharge::chargeDayConfig* selected = day();
    if (!layout_ || !selected) return;
    UI_huafei_second_mc_huafei* phone = layout_->getMc_huafei();
    UI_huafei_second_mc_jingdong* card = layout_->getMc_jingdong();
    setShown(phone, selected->retjd() == 0);
    setShown(card, selected->retjd() != 0);

    const auto rewards = rebateday::rewardsOf(selected->items());
    // The reward list must have at least as many entries as items_. A type or id of 0 marks an
    // entry with nothing to draw.
    for (size_t n = 0; n < items_.size(); ++n) {
        if (rewards[n].type == 0 || rewards[n].id == 0) continue;
        UIDataManager::getInstance()->fillLoadContainer(
            items_[n], rewards[n].type, uint32_t(rewards[n].id), rewards[n].count, kIconSize);
    }

    if (nak2000::NAK_Button* get = layout_->getBtn_get()) {
        // Only the item button is switched off by status. The prize button stays touchable, so
        // that openPrize() can tell the player why a prize cannot be claimed.
        const bool claimable = selected->status() == rebateday::kClaimable;
        get->setEnabled(claimable);
        get->setTouchable(claimable);
    }

    engine::Node* phoneTitle = layout_->getMc_title_huafei();
    engine::Node* cardTitle = layout_->getMc_title_jingdong();
    if (selected->rethf() != 0) {
        if (phone && phone->getBtn_huafei()) phone->getBtn_huafei()->setTouchable(true);
        if (phone && phone->getTxt_prize())
            phone->getTxt_prize()->setString(
                rebateday::amountText(selected->rethf(), kAmountAfter));
        setShown(phoneTitle, true);
        setShown(cardTitle, false);
    } else if (selected->retjd() != 0) {
        if (card && card->getBtn_jingdong()) card->getBtn_jingdong()->setTouchable(true);
        if (card && card->getTxt_prize())
            card->getTxt_prize()->setString(rebateday::amountText(selected->retjd(), kAmountAfter));
        setShown(phoneTitle, false);
        setShown(cardTitle, true);
    } else {
        setShown(phoneTitle, false);
        setShown(cardTitle, true);
    }
}

// The index counts from 0 but the claim counts days from 1, so the first day, index 0, is sent as
// 1.
void GetChargeRewardComponent::claimItems() {
    uint32_t consume = 0;
    const recharge::chargeDayConfig* selected = day(&consume);
    if (!selected || selected->status() != rebateday::kClaimable) return;
    rebateday::sendClaim(rebateday::kDayChannel, consume,
                         OthersManager::getInstance()->chargeRewardDayIndex + 1,
                         rebateday::kClaimItems);
}

// Phone credit is tested before the gift card, so a day with both opens the phone form. Nothing is
// sent from here: the form or the confirm box comes first. A claimable day with neither amount
// does nothing, and the other statuses each get their own reminder.
void GetChargeRewardComponent::openPrize() {
    const recharge::chargeDayConfig* selected = day();
    if (!selected) return;
    if (selected->status() == rebateday::kClaimable) {
        if (selected->rethf() != 0) {
            UIManager::sharedDirector()->show(kPhoneScreen, 0, nullptr, true);
        } else if (selected->retjd() != 0) {
            // The box is answered later, so the callback gets no day pointer and looks the day up
            // itself.
            ConfirmAsk(kCardQuestion)
                .uint32Value(selected->retjd())
                .onOk(this,
                      static_cast<engine::SelCallFunc>(&GetChargeRewardComponent::showCardInfo))
                .show();
        }
    } else if (selected->status() == rebateday::kClaimed) {
        ScrollMessageManager::sharedDirector()->showReminder(kAlreadyClaimed);
    } else {
        ScrollMessageManager::sharedDirector()->showReminder(kNotYetDue);
    }
}

// While the box was open, an update() may have replaced the record or the day may have been
// claimed. The day and its status are therefore read again, and a day no longer claimable sends
// nothing.
void GetChargeRewardComponent::showCardInfo() {
    uint32_t consume = 0;
    const recharge::chargeDayConfig* selected = day(&consume);
    if (!selected || selected->status() != rebateday::kClaimable) return;
    // Same channel, amount and day number as the item claim; the last argument alone tells the
    // server that the prize is meant.
    rebateday::sendClaim(rebateday::kDayChannel, consume,
                         OthersManager::getInstance()->chargeRewardDayIndex + 1,
                         rebateday::kClaimPrize);
}

void GetChargeRewardComponent::showUI() {
    UIManager::sharedDirector()->show(kCardScreen, 0, nullptr, true);
}

void GetChargeRewardComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                   engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_close") {
        UIManager::sharedDirector()->hide(kScreenName);
    } else if (name == "btn_get") {
        claimItems();
    } else if (name == "btn_huafei" || name == "btn_jingdong") {
        openPrize();
    }
}
