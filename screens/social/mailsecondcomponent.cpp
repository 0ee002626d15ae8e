/*
 * Offers the actions for one mail or one player, with a single panel of seven buttons serving all
 * modes. onShow takes the mode and key from the parameter block and loads mail_ or player_;
 * update() then draws the name and captions from them. A touch is resolved by button and mode
 * together, so captionsOf and onTouchEndCompoment must be changed as a pair. The actions only send
 * requests or open another screen, and leave the loaded record as it is.
 */
#include "screens/social/mailsecondcomponent.h"

#include "engine/base/log.h"
#include "handler/msgsender.h"
#include "layouts/UI_mail_secondcommond.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "manager/social/newfriendmanager.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "net/layouts.h"
#include "screens/common/confirmask.h"
#include "screens/common/screenhelpers.h"
#include "screens/social/mailcomponent.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr int kSystemTitle = 506;
constexpr int kAlreadyTaken = 81;
constexpr int kAddingYourself = 82;
constexpr int kAlreadyFriends = 83;
constexpr int kTakeBeforeDeleting = 84;

// A template because the buttons may be of different generated types. Caption number 0 means the
// button is hidden, so no real caption can use that number.
template <class Button>
void caption(Button* button, int reminder) {
    if (!button) return;
    button->setVisible(reminder != 0);
    if (reminder != 0 && button->getTxt_buttonname())
        button->getTxt_buttonname()->setString(
            ScrollMessageManager::sharedDirector()->getReminderStringByIndex(reminder));
}

}  // namespace

MailSecondComponent::~MailSecondComponent() {
    UI_mail_secondcommond::disposeUIAssets();
}

void MailSecondComponent::onCreationComplete() {
    layout_ = UI_mail_secondcommond::create();
    if (layout_) addChild(layout_);
}

void MailSecondComponent::onShow() {
    const UIComponentPara* block = getComponentParam();
    // Without a block the mode, key and record of the previous showing stay in place.
    if (!block) return;
    mode_ = block->getIntParam();
    key_ = block->getUInt64Param();
    if (isMailMode()) {
        // The mail's key is its 32-bit key of the wire (sign-extended in the block).
        mail_ = mail_item();
        // The mode doubles as the box number here: MailComponent puts its current box in the
        // block. Starting from an empty mail_ keeps the last mail's data from showing if the
        // lookup fills in nothing.
        MailManager::getInstance()->get_mail(static_cast<uint32_t>(key_), mode_, mail_);
    } else if (mode_ == kFriend || mode_ == kCandidate) {
        player_.Clear();
        uint32_t id = 0;
        // When the id is too wide, player_ stays cleared and update() shows no name.
        if (wireId(key_, id, "onShow")) NewFriendManager::getInstance()->getFriendData(id, player_);
    } else if (mode_ == kNamedPlayer) {
        player_.Clear();
        uint32_t id = 0;
        if (wireId(key_, id, "onShow")) player_.set_friendid(id);
        // A named player need not be in the friend list, so the record is made from the block
        // alone. The name is set even if the id did not fit.
        player_.set_friendname(block->getStringParam());
    }
}

bool MailSecondComponent::wireId(uint64_t id, uint32_t& out, const char* operation) {
    // An id of 4294967303 would otherwise be cut to 7 and name a different player. On failure
    // `out` is left unwritten, so callers must test the result.
    if ((id >> 32) != 0) {
        engine::log("[MailSecondComponent::%s] player id %llu does not fit the 32-bit field",
                    operation, static_cast<unsigned long long>(id));
        return false;
    }
    out = static_cast<uint32_t>(id);
    return true;
}

// The position is the button number and the value its reminder text. One action may sit on
// different buttons: 509 is the deletion on button 5 for a private mail but on button 6 for a
// battle report. Only a report with result 0 gets button 4, the revenge.
std::array<int, MailSecondComponent::kButtons> MailSecondComponent::captionsOf(
    int mode, const mail_item& mail) {
    switch (mode) {
        case kSystemMail:
            return {0, 511, 0, 0, 0, 509, 0};
        case kPrivateMail:
            return {0, 507, 0, 508, 0, 509, 0};
        case kBattleReport:
            return {507, 0, 508, 0, mail.battleResult == 0 ? 510 : 0, 0, 509};
        case kFriend:
            return {0, 507, 0, 0, 0, 509, 0};
        case kCandidate:
            return {0, 507, 0, 512, 0, 509, 0};
        case kNamedPlayer:
            return {0, 508, 0, 0, 0, 507, 0};
        default:
            return {0, 0, 0, 0, 0, 0, 0};
    }
}

void MailSecondComponent::update() {
    // Draws what onShow loaded, so it has to run after it; in mode kNone there is nothing to draw.
    if (mode_ == kNone || !layout_) return;
    UI_mail_secondcommond_mc_commond* panel = layout_->getMc_commond();
    if (!panel) return;
    if (nak2000::NAK_Label* name = panel->getTxt_name()) {
        // System mail gets a fixed title in place of a sender's name.
        if (mode_ == kSystemMail)
            name->setString(
                ScrollMessageManager::sharedDirector()->getReminderStringByIndex(kSystemTitle));
        else if (isMailMode())
            name->setString(mail_.fromName);
        else
            name->setString(player_.friendname());
    }
    const std::array<int, kButtons> captions = captionsOf(mode_, mail_);
    caption(panel->getMc_button0(), captions[0]);
    caption(panel->getMc_button1(), captions[1]);
    caption(panel->getMc_button2(), captions[2]);
    caption(panel->getMc_button3(), captions[3]);
    caption(panel->getMc_button4(), captions[4]);
    caption(panel->getMc_button5(), captions[5]);
    caption(panel->getMc_button6(), captions[6]);
}

void MailSecondComponent::do_accept_mail() {
    // For system mail any state but 0 means already taken. It is judged on the copy loaded by
    // onShow.
    if (mail_.state != 0) {
        toast(kAlreadyTaken);
        return;
    }
    MsgSender::getInstance()->sendMailOperationCmd(kSystemMail, MailComponent::kOpTake,
                                                   static_cast<uint32_t>(key_));
}

void MailSecondComponent::do_delete_mail() {
    // Deleting an untaken system mail would lose its attachments, so it is refused; the other
    // boxes have no such condition.
    if (mode_ == kSystemMail && mail_.state == 0) {
        toast(kTakeBeforeDeleting);
        return;
    }
    // The cast drops the sign extension: 0xFFFFFFFFB2D05E00 becomes the mail's key 0xB2D05E00
    // again.
    MsgSender::getInstance()->sendMailOperationCmd(
        static_cast<uint16_t>(mode_), MailComponent::kOpDelete, static_cast<uint32_t>(key_));
}

void MailSecondComponent::do_sendprivate() {
    auto* block = new UIComponentPara;
    block->setIntParam(1);
    // The receiver comes from the record that onShow filled for this mode; the other one may still
    // hold data from an earlier showing.
    if (isMailMode()) {
        block->setUInt64Param(mail_.fromId);
        block->setStringparam(mail_.fromName);
    } else {
        block->setUInt64Param(player_.friendid());
        block->setStringparam(player_.friendname());
    }
    UIManager::sharedDirector()->hide(kScreenName);
    UIManager::sharedDirector()->show(kMessageForm, kMessageFormZOrder, block, false);
}

void MailSecondComponent::do_req_addfriend() {
    uint64_t target = player_.friendid();
    std::string name = player_.friendname();
    // Mail modes are tested first because a sign-extended mail key can also have its upper half
    // set and would be mistaken for a wide player id. For a player, taking the wide key as target
    // makes wireId refuse it below, rather than sending the cleared record's 0.
    if (mode_ == kPrivateMail || mode_ == kBattleReport) {
        target = mail_.fromId;
        name = mail_.fromName;
    } else if ((key_ >> 32) != 0) {
        // The record could not take the block's id: it names nobody the field can carry.
        target = key_;
    }
    // The player is recognised by name, before the id is looked at.
    if (name == MainCharacter::getInstance()->getPlayerBaseInfo().getName()) {
        toast(kAddingYourself);
        return;
    }
    uint32_t id = 0;
    if (!wireId(target, id, "do_req_addfriend")) return;
    msg::relation_data_cell known;
    NewFriendManager::getInstance()->getFriendData(id, known);
    // An unset id field reads as 0, so comparing alone would take an empty record for a friend
    // with id 0; has_friendid rules that out.
    if (known.friendid() == id && known.has_friendid()) {
        toast(kAlreadyFriends);
        return;
    }
    GatewaySender::send(Req::stReqAddFriend().set_friend(id));
}

void MailSecondComponent::do_accept_addfriend() {
    uint32_t id = 0;
    if (!wireId(key_, id, "do_accept_addfriend")) return;
    GatewaySender::send(Req::stAddFriendResult().set_friend(id));
}

void MailSecondComponent::do_delete_friend() {
    uint32_t id = 0;
    if (!wireId(key_, id, "do_delete_friend")) return;
    // One request serves both cases, and the kind tells removing a friend from turning down a
    // candidate.
    GatewaySender::send(Req::stDelFriend().set_friend(id).set_kind(
        mode_ == kFriend ? kRemoveFriend : kRefuseRequest));
}

void MailSecondComponent::do_revenge() {
    // Energy equal to the limit is still refused; it must be above it.
    if (MainCharacter::getInstance()->getPlayerBaseInfo().getEnergy() <= kRevengeEnergyAbove) {
        UIDataManager::getInstance()->showNeedAlter(kNeedEnergy, 0);
        return;
    }
    ConfirmAsk(kRevengeMode)
        .uint32Value(static_cast<uint32_t>(mode_))
        .uint64Value(key_)
        .text(mail_.fromName)
        .show([] {
            // The answer comes later, when this popup may be gone, so it is looked up again by
            // name instead of capturing `this`.
            auto* popup = dynamic_cast<MailSecondComponent*>(
                UIManager::sharedDirector()->getUICompomentPtrByName(kScreenName));
            if (popup) popup->onConfirmFuChou();
        });
}

void MailSecondComponent::onConfirmFuChou() {
    // Sends the mode and key the popup holds when the answer arrives, not the values given to the
    // question.
    MsgSender::getInstance()->sendMailOperationCmd(
        static_cast<uint16_t>(mode_), MailComponent::kOpRevenge, static_cast<uint32_t>(key_));
}

void MailSecondComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                              engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    // A local copy, so that the tests in a row within one branch all see the same mode whatever
    // the first action does.
    const int mode = mode_;
    if (name == "mc_button0") {
        if (mode == kBattleReport) do_sendprivate();
    } else if (name == "mc_button1") {
        if (mode == kSystemMail) do_accept_mail();
        if (mode == kPrivateMail || mode == kFriend || mode == kCandidate) do_sendprivate();
        if (mode == kNamedPlayer) do_req_addfriend();
    } else if (name == "mc_button2") {
        if (mode == kBattleReport) do_req_addfriend();
    } else if (name == "mc_button3") {
        if (mode == kPrivateMail) do_req_addfriend();
        if (mode == kCandidate) do_accept_addfriend();
    } else if (name == "mc_button4") {
        // No mode test is needed because captionsOf shows this button only for a battle report; a
        // caption here for another mode would need one.
        do_revenge();
    } else if (name == "mc_button5") {
        if (mode == kSystemMail || mode == kPrivateMail) do_delete_mail();
        if (mode == kFriend || mode == kCandidate) do_delete_friend();
        if (mode == kNamedPlayer) do_sendprivate();
    } else if (name == "mc_button6") {
        if (mode == kBattleReport) do_delete_mail();
    } else {
        // A touch on any other named widget closes the popup.
        UIManager::sharedDirector()->hide(kScreenName);
    }
}
