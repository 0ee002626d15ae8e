/*
 * Offers the operations one guild member may carry out on another, or on himself, and sends the
 * chosen one after a confirmation. initData copies both members' data out of the member list, and
 * setUIData shows at each update only the buttons their positions allow. A tap goes through ask,
 * which stores the operation and opens the confirm box; its OK runs onOpHandel, which sends the
 * request and removes the screen.
 */
#include "screens/guild/armyworkcomponet.h"

#include "handler/msgsender.h"
#include "handler/socialcmdhandler.h"
#include "layouts/UI_gang_work.h"
#include "manager/social/armymanager.h"
#include "screens/common/confirmask.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace {

constexpr size_t kQuestionBuffer = 100;

// A question of the confirm box: reminder text `number` filled with the values, cut to the box's
// buffer.
std::string questionText(int number, std::initializer_list<ReminderArg> args = {}) {
    // The values are filled in before the cut, so a long player name uses up part of the 100 and
    // may cost the question its end.
    return SocialCmdHandler::fitBuffer(
        ScrollMessageManager::sharedDirector()->getReminderStringByIndex(number, args),
        kQuestionBuffer);
}

}  // namespace

ArmyWorkComponet::~ArmyWorkComponet() {
    UI_gang_work::disposeUIAssets();
}

void ArmyWorkComponet::onCreationComplete() {
    layout_ = UI_gang_work::create();
    if (layout_) addChild(layout_);
}

void ArmyWorkComponet::onShow() {
    initData();
}

void ArmyWorkComponet::onHide() {
    UIManager::sharedDirector()->remove(kScreenName);
}

// Both rows index the same member list and must lie inside it: with 5 members, row 5 is already
// invalid. The ids, positions and name are copied, so a list replaced later cannot shift the
// operation to another member. After an early return older copies may remain, which is why their
// users test rowsValid_ first.
void ArmyWorkComponet::initData() {
    if (const UIComponentPara* block = getComponentParam()) {
        targetRow_ = block->getIntParam();
        guildId_ = block->getUInt64Param();
    }
    ArmyManager* army = ArmyManager::getInstance();
    ownRow_ = army->getSelfIndexOfOpMemberList();
    const corps::RetOpMemberList& list = army->getOpMemberList();
    rowsValid_ = ownRow_ >= 0 && ownRow_ < list.user_list_size() && targetRow_ >= 0 &&
                 targetRow_ < list.user_list_size();
    if (!rowsValid_) return;
    const corps::CorpsUserInfo& own = list.user_list(ownRow_);
    const corps::CorpsUserInfo& target = list.user_list(targetRow_);
    ownPosition_ = own.position();
    ownCharId_ = own.charid();
    targetPosition_ = target.position();
    targetCharId_ = target.charid();
    targetName_ = target.playername();
}

void ArmyWorkComponet::update() {
    setUIData();
}

void ArmyWorkComponet::setUIData() {
    UI_gang_work_mc_commond* commands = layout_ ? layout_->getMc_commond() : nullptr;
    if (!commands) return;
    bool exit = false, appoint = false, remove = false, fire = false;
    // The own row is tested first, so even a master sees only exit on himself. A master can remove
    // a deputy, and appoint or fire a member without a position; a deputy can only fire such a
    // member. Every other pairing, or an invalid row, hides all four buttons.
    if (rowsValid_) {
        if (targetRow_ == ownRow_) {
            exit = true;
        } else if (ownPosition_ == corps::POSITION_MASTER) {
            remove = targetPosition_ == corps::POSITION_DEPUTY_MASTER;
            appoint = fire = targetPosition_ == corps::POSITION_NONE;
        } else if (ownPosition_ == corps::POSITION_DEPUTY_MASTER) {
            fire = targetPosition_ == corps::POSITION_NONE;
        }
    }
    setShown(commands->getMc_exit(), exit);
    setShown(commands->getMc_appoint(), appoint);
    setShown(commands->getMc_remove(), remove);
    setShown(commands->getMc_fire(), fire);
}

void ArmyWorkComponet::ask(int operation, const std::string& question) {
    // The callback gets no arguments, so the operation has to wait in this field until OK. A
    // further question overwrites it.
    operation_ = operation;
    ConfirmAsk(kConfirmMode)
        .text(question)
        .onOk(this, static_cast<engine::SelCallFunc>(&ArmyWorkComponet::onOpHandel))
        .show();
}

// Quitting names the player's own character, every other operation the target's. With invalid rows
// or no stored operation nothing is sent, but the screen is still removed.
void ArmyWorkComponet::onOpHandel() {
    if (rowsValid_ && operation_ != 0) {
        const bool quit = operation_ == corps::CORPS_OP_QUIT;
        MsgSender::getInstance()->sendReqOpMember(guildId_, quit ? ownCharId_ : targetCharId_,
                                                  static_cast<corps::CORPS_OP_TYPE>(operation_));
    }
    UIManager::sharedDirector()->remove(kScreenName);
}

void ArmyWorkComponet::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                           engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_close") {
        UIManager::sharedDirector()->remove(kScreenName);
    } else if (name == "mc_exit") {
        ask(corps::CORPS_OP_QUIT, questionText(kQuitQuestion));
    } else if (name == "mc_appoint") {
        ask(corps::CORPS_OP_APPOINT, questionText(kAppointQuestion, {targetName_}));
    } else if (name == "mc_remove") {
        ask(corps::CORPS_OP_RELIEVE, questionText(kRelieveQuestion, {targetName_}));
    } else if (name == "mc_fire") {
        ask(corps::CORPS_OP_DISMISS, questionText(kDismissQuestion, {targetName_}));
    }
}
