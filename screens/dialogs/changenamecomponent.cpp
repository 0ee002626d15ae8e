/*
 * Takes a new role name for one rename card and sends it. The card id is read from the block when
 * the dialog is shown and waits in cardId_ until OK, which cuts the name to size, hides the dialog
 * and sends the request; the close button only hides it. Both ways out lead to onHide, which
 * removes the screen from the manager.
 */
#include "screens/dialogs/changenamecomponent.h"

#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "handler/msgsender.h"
#include "layouts/UI_charge_name.h"
#include "nak2000/widgets/nak_textinput.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

ChangeNameComponent::~ChangeNameComponent() {
    // The entry has held this dialog as its delegate since onCreationComplete, so the link is cut
    // before the dialog is gone.
    if (layout_ && layout_->getTxt_input()) layout_->getTxt_input()->setDelegate(nullptr);
    UI_charge_name::disposeUIAssets();
}

void ChangeNameComponent::onCreationComplete() {
    layout_ = UI_charge_name::create();
    if (!layout_) return;
    addChild(layout_);
    if (nak2000::NAK_TextInput* entry = layout_->getTxt_input()) entry->setDelegate(this);
}

void ChangeNameComponent::onShow() {
    if (const UIComponentPara* block = getComponentParam()) cardId_ = block->getUInt64Param();
}

void ChangeNameComponent::onHide() {
    UIManager::sharedDirector()->remove(kScreenName);
}

std::string ChangeNameComponent::requestName(const std::string& typed) {
    // Eleven three-byte characters make 33 bytes; the cut keeps ten of them, 30 bytes, since the
    // eleventh would end past byte 31.
    return engine::utf8Prefix(typed, kMaxNameBytes);
}

void ChangeNameComponent::editBoxReturn(engine::EditBox* editBox) {
    if (!editBox) return;
    const std::string typed = editBox->getText();
    editBox->setText(typed);
}

void ChangeNameComponent::submit() {
    nak2000::NAK_TextInput* entry = layout_ ? layout_->getTxt_input() : nullptr;
    const std::string name = requestName(entry ? entry->getText() : std::string());
    if (name.empty()) {
        // A role without a name: the dialog stays for the player to type one.
        engine::log("[ChangeNameComponent] an empty name is not sent");
        return;
    }
    // Copied to a local, as the name is, so that the send below needs no member.
    const uint64_t card = cardId_;
    // Hiding removes the screen (onHide): nothing of it is read after this line.
    UIManager::sharedDirector()->hide(kScreenName);
    MsgSender::getInstance()->sendReqChangeName(card, name);
}

void ChangeNameComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                              engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "txt_input") {
        if (auto* entry = dynamic_cast<nak2000::NAK_TextInput*>(widget)) entry->setText("");
    } else if (name == "btn_hero") {
        submit();
    } else if (name == "btn_close") {
        UIManager::sharedDirector()->hide(kScreenName);
    }
}
