/*
 * Runs the phone-number form: an update copies the event's data, and pressing "btn_ok" claims the
 * selected day against that copy. The day's status decides whether the claim is sent, a reminder
 * is shown or nothing happens.
 */
#include "screens/charge/huafeicomponent.h"

#include <string>

#include "layouts/UI_huafei_phone.h"
#include "manager/features/othersmanager.h"
#include "nak2000/widgets/nak_textinput.h"
#include "screens/charge/rebateday.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

HuafeiComponent::~HuafeiComponent() {
    UI_huafei_phone::disposeUIAssets();
}

void HuafeiComponent::onCreationComplete() {
    layout_ = UI_huafei_phone::create();
    if (layout_) addChild(layout_);
}

void HuafeiComponent::update() {
    data_ = rebateday::currentData();
}

// The status comes from `data_` as last copied, so a change in OthersManager counts only after the
// next update(). A day that is not yet due gets neither a request nor a reminder. Sending leaves
// the form open and the status untouched.
void HuafeiComponent::claim() {
    const recharge::chargeDayConfig* day = rebateday::selectedDay(data_);
    if (!layout_ || !day) return;
    if (day->status() == rebateday::kClaimable) {
        const std::string number =
            layout_->getTxt_detail() ? layout_->getTxt_detail()->getText() : std::string();
        const OthersManager* others = OthersManager::getInstance();
        rebateday::sendClaim(rebateday::kPhoneChannel, others->chargeRewardListIndex,
                             others->chargeRewardDayIndex, rebateday::kClaimPrize, &number);
    } else if (day->status() == rebateday::kClaimed) {
        ScrollMessageManager::sharedDirector()->showReminder(kAlreadyClaimed);
    }
}

void HuafeiComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                          engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_close") {
        UIManager::sharedDirector()->hide(kScreenName);
    } else if (name == "btn_ok") {
        claim();
    }
}
