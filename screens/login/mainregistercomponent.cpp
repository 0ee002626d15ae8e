/*
 * Compares the two typed passwords and hands the account to the HTTP service, whose answers come
 * back through the Registration object. That object is not tied to a form: it reaches the player
 * data and the screens through their singletons and by screen name, so it holds no pointer to a
 * form that might be gone.
 */
#include "screens/login/mainregistercomponent.h"

#include "layouts/UI_login_enroll.h"
#include "manager/player/maincharacter.h"
#include "net/gamestate.h"
#include "screens/login/accountinput.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

namespace {

constexpr int kReminderAccountHint = 514;
constexpr int kReminderPasswordHint = 515;
constexpr int kReminderConfirmHint = 516;
constexpr int kBackZOrder = 0;
constexpr const char* kLoginScreen = "ui_login";

}  // namespace

void MainRegisterComponent::Registration::showMessage(const std::string& text) {
    ScrollMessageManager::sharedDirector()->show(text);
}

void MainRegisterComponent::Registration::showReminder(int number) {
    ScrollMessageManager::sharedDirector()->showReminder(number);
}

bool MainRegisterComponent::Registration::isConnectionIdle() {
    return GameState::getInstance()->getState() == GameState::Idle;
}

// Changes the player data only; nothing is written to storage here.
void MainRegisterComponent::Registration::setLoginAccount(const std::string& name,
                                                          const std::string& password) {
    MainCharacter* player = MainCharacter::getInstance();
    player->set_input_username(name);
    player->set_input_password(password);
}

void MainRegisterComponent::Registration::onRegistered() {
    UIManager* screens = UIManager::sharedDirector();
    // The login screen removes itself when hidden, so it may not exist; then there is nothing to
    // refresh and only this form closes.
    if (UICompoment* login = screens->findComponentByName(kLoginScreen)) login->update();
    screens->hide(kScreenName);
}

MainRegisterComponent::Registration& MainRegisterComponent::registration() {
    // Created on the first call and kept until the program ends, so the pointer given to the
    // service outlives the form that installed it.
    static Registration calls;
    return calls;
}

MainRegisterComponent::~MainRegisterComponent() {
    UI_login_enroll::disposeUIAssets();
}

void MainRegisterComponent::onCreationComplete() {
    layout_ = UI_login_enroll::create();
    if (layout_) addChild(layout_);
}

void MainRegisterComponent::initUI() {
    if (!layout_) return;
    if (nak2000::NAK_UIObject* button = layout_->getMc_register())
        button->setTouchableChildren(false);
    // The fields are prepared with empty texts, where the login form offers the stored account.
    accountinput::prepare(layout_->getTxt_id(), false, kReminderAccountHint, "");
    accountinput::prepare(layout_->getTxt_password(), true, kReminderPasswordHint, "");
    accountinput::prepare(layout_->getTxt_password2(), true, kReminderConfirmHint, "");
}

void MainRegisterComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_back") {
        UIManager* screens = UIManager::sharedDirector();
        screens->hide(kScreenName);
        screens->show(screens->getPreviousComponentName(), kBackZOrder, nullptr, true);
    } else if (name == "mc_register") {
        registerAccount();
    }
}

// "abc" and "Abc" differ, so the reminder appears and nothing is sent. Two empty fields are equal
// and go on to the service; this method does not look at length or content.
void MainRegisterComponent::registerAccount() {
    if (!layout_) return;
    const std::string password = accountinput::textOf(layout_->getTxt_password());
    if (password != accountinput::textOf(layout_->getTxt_password2())) {
        ScrollMessageManager::sharedDirector()->showReminder(kReminderPasswordsDiffer);
        return;
    }
    RegisteHttpService* service = RegisteHttpService::getInstance();
    // The delegate is installed before the request, because the service reports through it.
    service->setDelegate(&registration());
    service->sendRegisteHttp(accountinput::textOf(layout_->getTxt_id()), password);
}
