/*
 * Moves the account name and password between the form's fields, the player data and storage.
 * initUI fills the fields from storage; saveLoginInfo takes the typed text the other way, to the
 * player data first and then to storage. The login button relies on that order, because
 * MainCharacter::login() is given no arguments.
 */
#include "screens/login/mainlogincomponent.h"

#include "engine/base/log.h"
#include "engine/io/userdefault.h"
#include "layouts/UI_login_login.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_textinput.h"
#include "net/cmdhandler.h"
#include "platform/protectedstorage.h"
#include "screens/login/accountinput.h"
#include "ui/uimanager.h"

namespace {

constexpr int kLoginModeAccount = 1;
constexpr int kLoginScreenZOrder = 100;
constexpr int kRegisterZOrder = 10;
constexpr int kReminderAccountHint = 514;
constexpr int kReminderPasswordHint = 515;

}  // namespace

MainLoginComponent::~MainLoginComponent() {
    UI_login_login::disposeUIAssets();
}

void MainLoginComponent::onCreationComplete() {
    layout_ = UI_login_login::create();
    if (layout_) addChild(layout_);
}

void MainLoginComponent::initUI() {
    if (!layout_) return;
    // The button's parts take no touches of their own, so the touch arrives under the name
    // "mc_login" that the handler compares.
    if (nak2000::NAK_UIObject* login = layout_->getMc_login()) login->setTouchableChildren(false);
    accountinput::prepare(layout_->getTxt_id(), false, kReminderAccountHint,
                          engine::UserDefault::getInstance()->getString(kUserNameKey));
    accountinput::prepare(layout_->getTxt_password(), true, kReminderPasswordHint,
                          storedPassword());
}

void MainLoginComponent::onHide() {
    saveLoginInfo();
}

// Nothing tests for empty text, so a field the player has cleared replaces the stored value as
// well.
void MainLoginComponent::saveLoginInfo() {
    if (!layout_) return;
    const std::string name = accountinput::textOf(layout_->getTxt_id());
    const std::string password = accountinput::textOf(layout_->getTxt_password());
    MainCharacter* player = MainCharacter::getInstance();
    player->set_input_username(name);
    player->set_input_password(password);
    storeAccount(name, password);
}

// The two values are stored independently: if protected storage refuses the password, the name is
// already saved, and the failure is logged without the password.
void MainLoginComponent::storeAccount(const std::string& name, const std::string& password) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setString(kUserNameKey, name);
    settings->flush();
    if (!platform::ProtectedStorage::shared().put(kPasswordKey, password))
        engine::log("[MainLoginComponent::saveLoginInfo]密码没有存入受保护的存储");
}

// The result of the read is ignored, so a password that was never stored looks the same as an
// empty one.
std::string MainLoginComponent::storedPassword() {
    std::string password;
    platform::ProtectedStorage::shared().get(kPasswordKey, password);
    return password;
}

void MainLoginComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                             engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    if (name == "btn_close") {
        saveLoginInfo();
        screens->hide(kScreenName);
        screens->show("ui_login", kLoginScreenZOrder, nullptr, true);
    } else if (name == "mc_register") {
        screens->show("ui_login_enroll", kRegisterZOrder, nullptr, true);
        // No saving here: it is left to onHide.
        screens->hide(kScreenName);
    } else if (name == "mc_login") {
        // The form is still open at this point, so onHide has not saved the text yet; without this
        // call the login would use the earlier player data.
        saveLoginInfo();
        CmdHandler::getInstance()->setLoginKind(kLoginModeAccount);
        MainCharacter::getInstance()->login();
    }
}
