/*
 * Lets a new player choose a role name and sends the creation request. The name field is filled at
 * random on creation and again on demand, and submitCreate reads it only at the moment of sending.
 * awaitingReply_ links the touch handler and update: the first sets it, the second clears it.
 */
#include "screens/login/createusercomponent.h"

#include "app/globlesession.h"
#include "engine/base/utf8.h"
#include "handler/msgsender.h"
#include "layouts/UI_3to1.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_textinput.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

CreateUserComponent::~CreateUserComponent() {
    UI_3to1::disposeUIAssets();
}

void CreateUserComponent::onCreationComplete() {
    layout_ = UI_3to1::create();
    if (!layout_) return;
    addChild(layout_);
    if (UI_3to1_mc_whole* whole = layout_->getMc_whole()) {
        if (nak2000::NAK_Button* button = whole->getBtn_randomname()) button->setZOrder(1);
        nameField_ = whole->getTxt_playername();
        if (nameField_) nameField_->setZOrder(1);
    }
    // Comes after nameField_ is looked up, as without a field no name is drawn.
    clickChangeName();
}

void CreateUserComponent::onHide() {
    UIManager::sharedDirector()->remove(kScreenName);
}

void CreateUserComponent::update() {
    awaitingReply_ = false;
}

void CreateUserComponent::clickChangeName() {
    if (nameField_) nameField_->setText(UIDataManager::getInstance()->getRandomUserName());
}

std::string CreateUserComponent::requestName(const std::string& typed) {
    // Eleven characters of three bytes make 33 bytes, so ten are kept, 30 bytes.
    return engine::utf8Prefix(typed, kNameBytes);
}

void CreateUserComponent::submitCreate() {
    // The send call takes only the name, so the hero is put in place before it.
    MainCharacter::getInstance()->roleCreationHero = kStartingHero;
    const std::string name = requestName(nameField_ ? nameField_->getText() : std::string());
    MsgSender::getInstance()->sendCreateNewRole(name.c_str());
}

void CreateUserComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                              engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "mc_ok") {
        // A second touch before the answer would create the role twice.
        if (awaitingReply_) return;
        // Set before the send, so that an update() arriving during it is not overwritten.
        awaitingReply_ = true;
        GlobleSession::instance()->isRoleJustCreated = true;
        submitCreate();
    } else if (name == "btn_randomname") {
        clickChangeName();
    }
}
