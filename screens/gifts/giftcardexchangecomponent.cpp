/*
 * Sends the code typed into the box as an item-card request and empties the box whenever the
 * screen hides. redeem, reached from the "mc_search" widget, reads the box, tests the length and
 * hands the code on. The other methods reach the input through getCodeBox, which gives null when
 * the layout or its search bar is missing, so each of them tests the result.
 */
#include "screens/gifts/giftcardexchangecomponent.h"

#include "engine/base/log.h"
#include "handler/msgsender.h"
#include "layouts/UI_giftexchange.h"
#include "nak2000/widgets/nak_textinput.h"
#include "ui/uimanager.h"

GiftCardExchangeComponent::~GiftCardExchangeComponent() {
    UI_giftexchange::disposeUIAssets();
}

nak2000::NAK_TextInput* GiftCardExchangeComponent::getCodeBox() const {
    if (!layout_ || !layout_->getMc_searchbar()) return nullptr;
    return layout_->getMc_searchbar()->getTxt_input();
}

void GiftCardExchangeComponent::onCreationComplete() {
    layout_ = UI_giftexchange::create();
    if (!layout_) return;
    addChild(layout_);
    if (nak2000::NAK_TextInput* box = getCodeBox()) {
        box->setText("");
        box->setInputFlag(engine::EditBox::InputFlag::Sensitive);
    }
}

void GiftCardExchangeComponent::onHide() {
    if (nak2000::NAK_TextInput* box = getCodeBox()) box->setText("");
}

bool GiftCardExchangeComponent::redeem() {
    nak2000::NAK_TextInput* box = getCodeBox();
    std::string code = box ? box->getText() : std::string();
    // size() counts bytes, not characters. A code of exactly 32 bytes is still sent, one of 33 is
    // not.
    if (code.size() > kMaxCodeBytes) {
        engine::log("[GiftCardExchangeComponent] a code of %zu bytes is longer than %zu; not sent",
                    code.size(), kMaxCodeBytes);
        return false;
    }
    MsgSender::getInstance()->sendItemCardUse(code);
    return true;
}

void GiftCardExchangeComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                    engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "mc_search") {
        redeem();
    } else if (name == "btn_close") {
        UIManager::sharedDirector()->remove(kScreenName);
    }
}
