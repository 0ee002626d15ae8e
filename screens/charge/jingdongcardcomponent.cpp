/*
 * Shows the awarded gift card while OthersManager holds one. An update copies the event's data and
 * fills the labels from that copy and from the manager's card fields. Hiding the screen undoes
 * both, so the next showing starts without a card.
 */
#include "screens/charge/jingdongcardcomponent.h"

#include <string>

#include "layouts/UI_huafei_jingdong.h"
#include "manager/features/othersmanager.h"
#include "nak2000/widgets/nak_label.h"
#include "screens/charge/rebateday.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

JingDongCardComponent::~JingDongCardComponent() {
    UI_huafei_jingdong::disposeUIAssets();
}

void JingDongCardComponent::onCreationComplete() {
    layout_ = UI_huafei_jingdong::create();
    if (layout_) addChild(layout_);
}

void JingDongCardComponent::update() {
    data_ = rebateday::currentData();
    // An empty number means no card is held, and the labels are left as they are. The copy above
    // must come first, because setCardInfo() looks the selected day up in `data_`.
    if (!OthersManager::getInstance()->jdCardNumber.empty()) setCardInfo();
}

void JingDongCardComponent::setCardInfo() {
    const recharge::chargeDayConfig* day = rebateday::selectedDay(data_);
    if (!layout_ || !day) return;
    const OthersManager* others = OthersManager::getInstance();
    if (nak2000::NAK_Label* title = layout_->getTxt_title())
        title->setString(rebateday::amountText(day->retjd(), kAmountAfter));
    if (nak2000::NAK_Label* number = layout_->getTxt_detail())
        number->setString(reminder(kNumberBefore) + others->jdCardNumber);
    if (nak2000::NAK_Label* password = layout_->getTxt_detail2())
        password->setString(reminder(kPasswordBefore) + others->jdCardPassword);
}

// Labels keep their own text, so forgetting the card in the manager would not clear what they
// show. The manager is told to forget even when the layout could not be made.
void JingDongCardComponent::onHide() {
    if (layout_) {
        for (nak2000::NAK_Label* label : {layout_->getTxt_detail(), layout_->getTxt_detail2()})
            if (label) label->setString("");
    }
    OthersManager::getInstance()->forgetGiftCard();
}

void JingDongCardComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_close" || name == "mc_ok") UIManager::sharedDirector()->hide(kScreenName);
}
