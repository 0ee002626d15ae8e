/*
 * Keeps the hub's guild label current and turns touches on its widgets into closing, the friends
 * entry or the guild entry. update() picks the label by the same condition that openGuild() tests
 * again on a touch, so the label only informs and the touch decides. Each entry removes the hub as
 * its last step, after the requests are sent or the next screen is shown.
 */
#include "screens/social/socialwholecomponent.h"

#include "config/configrecords.h"
#include "engine/base/utf8.h"
#include "handler/msgsender.h"
#include "layouts/UI_socialwhole.h"
#include "manager/features/conditionmanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/social/armymanager.h"
#include "manager/social/newfriendmanager.h"
#include "nak2000/widgets/nak_label.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kEntrance = "ui_army_entrance";
constexpr const char* kGuildList = "ui_gang_join";
// The gate's text is formatted into a buffer of this size.
constexpr size_t kTextBuffer = 100;

}  // namespace

SocialWholeComponent::~SocialWholeComponent() {
    UI_socialwhole::disposeUIAssets();
}

void SocialWholeComponent::onCreationComplete() {
    layout_ = UI_socialwhole::create();
    if (layout_) addChild(layout_);
}

void SocialWholeComponent::update() {
    UI_socialwhole_mc_gang* gang = layout_ ? layout_->getMc_gang() : nullptr;
    // The layout is tested before its parts, as it stays null when create() gives none; without a
    // label there is nothing to write.
    if (!gang || !gang->getTxt_info()) return;
    ScrollMessageManager* texts = ScrollMessageManager::sharedDirector();
    if (ConditionManager::isCanUseArmyGroupUI(false)) {
        gang->getTxt_info()->setString(texts->getReminderStringByIndex(kGuildOpen));
        return;
    }
    const int gate = config::globalset().armyGroup_level_limit.asInt32();
    // The limit is 100 - 1 = 99, which leaves one place of the buffer size for a terminating zero.
    gang->getTxt_info()->setString(engine::utf8Prefix(
        texts->getReminderStringByIndex(kGuildAtLevel, {gate}), kTextBuffer - 1));
}

void SocialWholeComponent::openFriends() {
    MsgSender* sender = MsgSender::getInstance();
    sender->sendReqFriendInfo();
    sender->sendReqTuiJianInfo();
    // Two requests, one awaited reply fewer: the connecting overlay waits for the friend list
    // only.
    GatewaySender::get().reduceCmdCount();
    NewFriendManager::getInstance()->openOnLoad = 1;
    UIManager::sharedDirector()->remove(kScreenName);
}

void SocialWholeComponent::openGuild() {
    // A closed guild ends the touch here with the hub still up. The argument is true for a touch
    // and false for the label in update().
    if (!ConditionManager::isCanUseArmyGroupUI(true)) return;
    UIManager* screens = UIManager::sharedDirector();
    // An army id of 0 stands for no guild and leads to ui_gang_join; any other id, say 12, leads
    // to ui_army_entrance.
    if (ArmyManager::getInstance()->get_armyID() != 0) {
        screens->show(kEntrance, 0, nullptr, false);
    } else {
        auto* block = new UIComponentPara;
        block->setIntParam(0);
        screens->show(kGuildList, 0, block, false);
    }
    screens->remove(kScreenName);
}

void SocialWholeComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                               engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "mc_close") {
        UIManager::sharedDirector()->remove(kScreenName);
    } else if (name == "mc_friend") {
        openFriends();
    } else if (name == "mc_gang") {
        openGuild();
    }
}
