/*
 * Runs a form for one private message, whose recipient comes from the component's parameter block.
 * The prompt is put into the entry as ordinary text, so the touch handler and sendPrivateMsg both
 * compare the entry with it to tell whether anything was typed. The edit box reports each change
 * to this object as its delegate, which keeps the counter current.
 */
#include "screens/social/privatemsgcomponent.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "handler/msgsender.h"
#include "layouts/UI_mail_sendmail.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_textinput.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

PrivateMsgComponent::~PrivateMsgComponent() {
    // The entry holds a plain pointer to this object and may still exist while the destructor
    // runs; clearing it keeps a late edit event from reaching a destroyed form.
    if (layout_ && layout_->getTxt_input()) layout_->getTxt_input()->setDelegate(nullptr);
    UI_mail_sendmail::disposeUIAssets();
}

void PrivateMsgComponent::onCreationComplete() {
    layout_ = UI_mail_sendmail::create();
    if (!layout_) return;
    addChild(layout_);
    if (nak2000::NAK_TextInput* entry = layout_->getTxt_input()) {
        entry->setDelegate(this);
        entry->setMaxLength(kMaxCharacters);
    }
}

// Drops what was typed at the last showing, since the form is hidden and not destroyed. The
// counter is set to 0 by hand, as the prompt does not count as typed text.
void PrivateMsgComponent::onShow() {
    if (!layout_) return;
    if (layout_->getTxt_input()) layout_->getTxt_input()->setText(reminder(kPrompt));
    if (layout_->getTxt_number()) layout_->getTxt_number()->setString(counterText(0));
    counter_ = 0;
}

void PrivateMsgComponent::update() {
    const UIComponentPara* block = getComponentParam();
    if (layout_ && layout_->getTxt_name() && block)
        layout_->getTxt_name()->setString(block->getStringParam());
}

// Every full three bytes lose two: 120 bytes of Chinese text give 120 - 80 = 40, and two Chinese
// characters with one Latin letter, 7 bytes, give 7 - 4 = 3.
int PrivateMsgComponent::countOf(const std::string& text) {
    const int bytes = static_cast<int>(text.size());
    return bytes - 2 * (bytes / 3);
}

std::string PrivateMsgComponent::counterText(int count) {
    return std::to_string(std::min(count, kMaxCharacters)) + "/" + std::to_string(kMaxCharacters);
}

void PrivateMsgComponent::editBoxTextChanged(engine::EditBox*, const std::string& text) {
    counter_ = countOf(text);
    if (layout_ && layout_->getTxt_number())
        layout_->getTxt_number()->setString(counterText(counter_));
}

// Tests the text first, then the recipient, and sends only when both pass.
void PrivateMsgComponent::sendPrivateMsg() {
    nak2000::NAK_TextInput* entry = layout_ ? layout_->getTxt_input() : nullptr;
    const std::string text = entry ? entry->getText() : std::string();
    if (text.empty() || text == reminder(kPrompt)) {
        ScrollMessageManager::sharedDirector()->showReminder(kNothingToSend);
        return;
    }
    const UIComponentPara* block = getComponentParam();
    if (!block) return;
    if (block->getUInt64Param() == MainCharacter::getInstance()->getPlayerBaseInfo().getCharid()) {
        ScrollMessageManager::sharedDirector()->showReminder(kToYourself);
        return;
    }
    // The name and the text are cut to their fields of the request on a character's start,
    // so the gateway never gets half a character.
    const std::string name = engine::utf8Prefix(block->getStringParam(), kNameBytes);
    // At three bytes a character, 256 bytes hold 85 whole characters; the one byte left over is
    // not filled with part of the next.
    const std::string body = engine::utf8Prefix(text, kTextBytes);
    MsgSender::getInstance()->sendPrivateMail(block->getUInt64Param(), kPrivateKind, name.c_str(),
                                              body.c_str());
}

void PrivateMsgComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                              engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    nak2000::NAK_TextInput* entry = layout_ ? layout_->getTxt_input() : nullptr;
    if (name == "btn_close") {
        UIManager::sharedDirector()->hide(kScreenName);
    } else if (name == "txt_input") {
        // Clears the entry only while it still holds the prompt, so touching it again keeps what
        // was typed.
        if (entry && entry->getText() == reminder(kPrompt)) entry->setText("");
    } else if (name == "mc_send") {
        if (!entry || entry->getText().empty()) return;
        sendPrivateMsg();
        // Hides the form whether sendPrivateMsg sent the message or refused it with a reminder;
        // only an empty entry, caught above, leaves it open.
        UIManager::sharedDirector()->hide(kScreenName);
    }
}
