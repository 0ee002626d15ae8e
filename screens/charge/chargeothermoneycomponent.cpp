/*
 * Lets the player type an amount and sends it as a charge without a pack. amountOf is the single
 * reader of the field: editBoxReturn uses it to tidy the text after editing, and the confirm
 * button uses it again for the range check.
 */
#include "screens/charge/chargeothermoneycomponent.h"

#include "engine/base/log.h"
#include "layouts/UI_charge_othermoney.h"
#include "manager/features/othersmanager.h"
#include "nak2000/widgets/nak_textinput.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

ChargeOtherMoneyComponent::~ChargeOtherMoneyComponent() {
    // The input keeps a pointer to this object as its delegate, so it is detached before the
    // object goes away.
    if (layout_ && layout_->getTxt_input()) layout_->getTxt_input()->setDelegate(nullptr);
    UI_charge_othermoney::disposeUIAssets();
}

void ChargeOtherMoneyComponent::onCreationComplete() {
    layout_ = UI_charge_othermoney::create();
    if (!layout_) return;
    addChild(layout_);
    if (layout_->getTxt_input()) layout_->getTxt_input()->setDelegate(this);
}

void ChargeOtherMoneyComponent::onShow() {
    if (layout_ && layout_->getTxt_input())
        layout_->getTxt_input()->setText(
            ScrollMessageManager::sharedDirector()->getReminderStringByIndex(kPrompt));
}

// Reads the leading digits: "12a3" gives 12, and an empty text gives 0. Stopping at kHighest + 1
// keeps a long number from overflowing while callers still see it as too high.
uint32_t ChargeOtherMoneyComponent::amountOf(const std::string& text) {
    uint32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + uint32_t(c - '0');
        // Past the highest amount every further digit only makes it larger.
        if (value > kHighest) return kHighest + 1;
    }
    return value;
}

void ChargeOtherMoneyComponent::editBoxReturn(engine::EditBox* box) {
    if (!box) return;
    const uint32_t value = amountOf(box->getText());
    // Just the upper limit is applied here; an amount below kLowest stays in the field until the
    // confirm button refuses it.
    box->setText(std::to_string(value > kHighest ? kHighest : value));
}

void ChargeOtherMoneyComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                    engine::Event*) {
    if (!widget || !layout_) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    if (name == "txt_input") {
        // Removes the prompt, which is ordinary text in the field, before the player types.
        if (layout_->getTxt_input()) layout_->getTxt_input()->setText("");
    } else if (name == "btn_hero") {
        const uint32_t value =
            layout_->getTxt_input() ? amountOf(layout_->getTxt_input()->getText()) : 0;
        if (value < kLowest || value > kHighest) {
            ScrollMessageManager::sharedDirector()->showReminder(kOutOfRange);
            return;
        }
        screens->hide(kScreenName);
        OthersManager::getInstance()->do_user_charge(0, int(value));
    } else if (name == "btn_close") {
        screens->hide(kScreenName);
    }
}
