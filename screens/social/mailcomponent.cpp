/*
 * Shows one mailbox at a time as a table and passes a touched mail on to the action popup. box_
 * selects what update() copies into mails_, sorts and hands to the table, whose row indexes point
 * straight into that vector. Each filled row carries its mail's key as widget data, and
 * onTouchMail reads the key back from there instead of using an index. Opening a mail only sends a
 * request; the list changes when update() next reads MailManager.
 */
#include "screens/social/mailcomponent.h"

#include <algorithm>

#include "engine/base/log.h"
#include "handler/msgsender.h"
#include "handler/socialcmdhandler.h"
#include "layouts/UI_mail.h"
#include "layouts/UI_mail_cell.h"
#include "manager/cards/propertymanager.h"
#include "manager/features/conditionmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "net/gametime.h"
#include "screens/common/rowkey.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace {

// A formatted report text is cut to what this buffer holds.
constexpr size_t kTextBuffer = 100;
constexpr int kArenaLost = 502;  // before an arena report lost by result 3 and a robbing one
constexpr int kArenaText = 500;  // "%s": the sender's name
constexpr int kRankChange = 501;
constexpr int kRobbedWon = 503;
constexpr int kRobbedLost = 504;
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kGreen(0, 255, 0);

// Whether the player holds a prop of the base id. The prop bag is keyed by card id, so the
// cards are read one by one (MainCharacter::get_prop_num takes the base id for a card id).
bool ownsProp(uint32_t baseId) {
    // An entry with a count of 0 is passed over, so a used-up prop counts as not held.
    for (const auto& entry : MainCharacter::getInstance()->prop_bag())
        if (entry.second.info.dwbaseid() == baseId && entry.second.info.num() > 0) return true;
    return false;
}

}  // namespace

MailComponent::~MailComponent() {
    UI_mail::disposeUIAssets();
}

MailComponent* MailComponent::find() {
    // Null when the screen is not registered or is of another type.
    return dynamic_cast<MailComponent*>(
        UIManager::sharedDirector()->getUICompomentPtrByName(kScreenName));
}

void MailComponent::onCreationComplete() {
    box_ = MailManager::BattleBox;
    layout_ = UI_mail::create();
    // Without a layout table_ stays null too, which is why the later methods test both.
    if (!layout_) return;
    addChild(layout_);
    if (!table_) table_ = createTableView(layout_->getMc_touch());
}

void MailComponent::onShow() {
    // The box must be set before open_mail, which reads box_ to choose between the request for all
    // reports and a single one.
    box_ = MailManager::BattleBox;
    open_mail(0);
}

void MailComponent::update() {
    // mails_ must be complete and sorted before reloadData, because the table then asks for the
    // row count and fills rows by index from this vector. Clearing first keeps the previous box's
    // mails out of the new list.
    mails_.clear();
    MailManager::getInstance()->getMailInfo(box_, mails_);
    std::sort(mails_.begin(), mails_.end(), MailManager::comp_mail_sort);
    if (table_) table_->reloadData();
    updateSelectState();
    updateMailNumInfo();
}

// All three tabs are set on each call, so the tab left behind loses its mark as the new one gains
// it.
void MailComponent::updateSelectState() {
    if (!layout_) return;
    if (layout_->getMc_battlemail() && layout_->getMc_battlemail()->getBtn_hero())
        layout_->getMc_battlemail()->getBtn_hero()->setSelected(box_ == MailManager::BattleBox);
    if (layout_->getMc_systemmail() && layout_->getMc_systemmail()->getBtn_equip())
        layout_->getMc_systemmail()->getBtn_equip()->setSelected(box_ == MailManager::SystemBox);
    if (layout_->getMc_privatemail() && layout_->getMc_privatemail()->getBtn_item())
        layout_->getMc_privatemail()->getBtn_item()->setSelected(box_ == MailManager::PrivateBox);
}

void MailComponent::updateMailNumInfo() {
    if (!layout_) return;
    const MailManager* mail = MailManager::getInstance();
    // The parameter is generic because each badge container may have its own generated type. At a
    // count of 0 the badge is hidden and its old number left alone, since nobody sees it.
    auto counter = [mail](auto* container, int box) {
        if (!container) return;
        const uint16_t count = mail->newMailNum(box);
        container->setVisible(count != 0);
        if (count != 0) setText(container->getTxt_num(), std::to_string(count));
    };
    counter(layout_->getMc_mailnum_battle(), MailManager::BattleBox);
    counter(layout_->getMc_mailnum_system(), MailManager::SystemBox);
    counter(layout_->getMc_mailnum_private(), MailManager::PrivateBox);
}

void MailComponent::open_mail(uint32_t key) {
    const MailManager* mail = MailManager::getInstance();
    // Battle reports are opened all at once: with new ones the request goes out whatever
    // the key; without, only for a report still new under that key.
    const bool send = box_ == MailManager::BattleBox && mail->newMailNum(box_) != 0
                          ? true
                          : mail->mail_open(box_, key);
    if (send) MsgSender::getInstance()->sendMailOperationCmd(box_, kOpOpen, key);
}

// Adding to savedOffset_ itself lets deletions without a touch in between build up: from y = -480
// the first gives -320 and the second -160. It has to follow update(), so that the offset is
// applied to the shortened list.
void MailComponent::update_scrollview_offset(int operation) {
    if (operation != kOpDelete || !table_) return;
    savedOffset_.y += kRowHeight;
    table_->setContentOffset(savedOffset_, false);
}

unsigned int MailComponent::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned int>(mails_.size());
}

engine::Size MailComponent::tableCellSizeForIndex(engine::TableView*, unsigned int) {
    return engine::Size(kRowWidth, kRowHeight);
}

engine::Node* MailComponent::createRow(unsigned int) {
    return UI_mail_cell::create();
}

// A row of another type becomes null in the cast, and setCellInfo then leaves it alone.
void MailComponent::fillRow(engine::Node* row, unsigned int idx, int) {
    setCellInfo(dynamic_cast<UI_mail_cell*>(row), idx);
}

void MailComponent::setCellInfo(UI_mail_cell* cell, unsigned int idx) {
    // Protects against an index from before mails_ shrank.
    if (!cell || idx >= mails_.size()) return;
    if (box_ == MailManager::BattleBox)
        updateBattleMail(cell, mails_[idx]);
    else
        updateSystemOrUserMail(cell, mails_[idx]);
}

std::string MailComponent::ageText(uint32_t created, uint32_t now) {
    // A mail stamped ahead of the clock is as new as one of this second, never the wrapped
    // age of an unsigned subtraction.
    const uint32_t age = now > created ? now - created : 0;
    // Whole units, rounded down: an age of 3599 s is under an hour, 7300 s gives 2 hours, 86399 s
    // still 23 hours, and 200000 s gives 2 days.
    if (age / 3600 == 0) return reminder(kUnderAnHour);
    if (age / 3600 < 24) return std::to_string(age / 3600) + reminder(kHours);
    return std::to_string(age / 86400) + reminder(kDays);
}

void MailComponent::updateBattleMail(UI_mail_cell* cell, const mail_item& mail) {
    cell->setPositionX(kRowX);
    // Both text groups are set here and in updateSystemOrUserMail, so a cell shows the right one
    // whichever kind of mail it held before.
    setShown(cell->getMc_battlemail_textcell(), true);
    setShown(cell->getMc_systemmail_textcell(), false);
    // A battle report is keyed by its creation time, not its id. The signed cast keeps all 32
    // bits: 3000000000 is stored as -1294967296, and onTouchMail's cast back to unsigned restores
    // it.
    cell->setUIIntData(static_cast<int32_t>(mail.createTime));
    cell->setUIUInt64Data(mail.createTime);
    UI_mail_cell_mc_battlemail_textcell* report = cell->getMc_battlemail_textcell();
    std::string image;
    std::string text;
    std::string money;
    engine::Color3B colour = kRed;
    // A rank change marks an arena report, which shows a rank text in place of the coin. This
    // branch always uses the lost picture and leaves the colour red.
    if (mail.rankChange != 0) {
        setShown(report ? report->getMc_coinimg() : nullptr, false);
        setShown(report ? report->getTxt_jjc() : nullptr, true);
        image = "itemicon/img_mail_battlelose";
        const std::string named = ScrollMessageManager::sharedDirector()->getReminderStringByIndex(
            kArenaText, {mail.fromName});
        text = mail.battleResult == 3 ? reminder(kArenaLost) + named : named;
        money = reminder(kRankChange) + std::to_string(mail.rankChange);
    } else {
        setShown(report ? report->getMc_coinimg() : nullptr, true);
        setShown(report ? report->getTxt_jjc() : nullptr, false);
        // With money 500, result 1 gives a green "＋500", while results 0 and 3 give a red "－500".
        // For any other result the picture, text and money strings stay empty and are still passed
        // on below.
        switch (mail.battleResult) {
            case 1:
                image = "itemicon/img_mail_battlewin";
                text = mail.fromName + reminder(kRobbedWon);
                money = "＋" + std::to_string(mail.money);
                colour = kGreen;
                break;
            case 0:
                image = "itemicon/img_mail_battlelose";
                text = mail.fromName + reminder(kRobbedLost);
                money = "－" + std::to_string(mail.money);
                break;
            case 3:
                image = "itemicon/img_mail_battlelose";
                text = reminder(kArenaLost) + mail.fromName + reminder(kRobbedLost);
                money = "－" + std::to_string(mail.money);
                break;
            default:
                break;
        }
    }
    if (report) {
        setText(report->getTxt_mailtext(), SocialCmdHandler::fitBuffer(text, kTextBuffer));
        setText(report->getTxt_money(), money);
        // Set on every fill, red included, because a label keeps the colour of the report it
        // showed before.
        if (report->getTxt_money()) report->getTxt_money()->setColor(colour);
        setText(report->getTxt_playerlevel(), "Lv" + std::to_string(mail.fLevel));
        setText(report->getTxt_playerattack(),
                propertymanager::getFormatedAttStr(mail.battleValue));
    }
    if (cell->getLoader_mailimg()) {
        cell->getLoader_mailimg()->loadRGBAJPG(image);
        // Clears the grey that updateSystemOrUserMail may have put on the same cell for a read
        // message.
        cell->getLoader_mailimg()->setShaderEffectForSubtree(0);
    }
    setText(cell->getTxt_playername(), mail.fromName);
    setText(cell->getTxt_time(), ageText(mail.createTime, GameTime::getInstance()->getTimestamp()));
}

void MailComponent::updateSystemOrUserMail(UI_mail_cell* cell, const mail_item& mail) {
    cell->setPositionX(kRowX);
    setShown(cell->getMc_battlemail_textcell(), false);
    setShown(cell->getMc_systemmail_textcell(), true);
    // Only the low 32 bits of the id fit here, and they serve as the key in requests.
    cell->setUIIntData(static_cast<int32_t>(static_cast<uint32_t>(mail.id)));
    // The whole id, so that a touch can tell a mail whose id the 32-bit key cannot carry.
    cell->setUIUInt64Data(mail.id);
    if (nak2000::NAK_UILoader* loader = cell->getLoader_mailimg()) {
        // The picture goes by the mail's own box, not by the box on show.
        loader->loadRGBAJPG(mail.box == MailManager::SystemBox ? "itemicon/img_mail_system"
                                                               : "itemicon/img_mail_private");
        // State 0 is a mail not yet dealt with. The 0 shader is set explicitly so that a cell last
        // used for a read mail loses its grey.
        loader->setShaderEffectForSubtree(mail.state != 0 ? kReadShader : 0);
    }
    setText(cell->getTxt_playername(), mail.fromName);
    setText(cell->getTxt_time(), ageText(mail.createTime, GameTime::getInstance()->getTimestamp()));
    if (cell->getMc_systemmail_textcell())
        setText(cell->getMc_systemmail_textcell()->getTxt_mailtext(), mail.text);
}

// Heroes and equipment count piece by piece, props only as entries the player does not hold yet. A
// mail with 2 heroes, 3 of an unheld prop and 5 of a held one asks for 2 hero places and 1 prop
// place. A mail with no attachments passes.
bool MailComponent::checkCanGetMailItem(const mail_item& mail) {
    int heroes = 0;
    int equipment = 0;
    int newProps = 0;
    for (const item_data& item : mail.items) {
        if (item.itemtype == ConditionManager::PACKET_HERO)
            heroes += item.itemnum;
        else if (item.itemtype == ConditionManager::PACKET_EQUIP)
            equipment += item.itemnum;
        else if (item.itemtype == ConditionManager::PACKET_PROP && !ownsProp(item.itemid))
            ++newProps;
    }
    // A total of 0 skips the question, so a full hero bag cannot block a mail without heroes. The
    // first refusal returns, so at most one toast appears.
    if (heroes > 0 &&
        !ConditionManager::isCanGetMailItem(ConditionManager::PACKET_HERO, heroes, true))
        return false;
    if (equipment > 0 &&
        !ConditionManager::isCanGetMailItem(ConditionManager::PACKET_EQUIP, equipment, true))
        return false;
    if (newProps > 0 &&
        !ConditionManager::isCanGetMailItem(ConditionManager::PACKET_PROP, newProps, true))
        return false;
    return true;
}

void MailComponent::showBox(uint16_t box) {
    // update() reads box_, so the assignment comes first. Nothing is marked as read here; that is
    // left to the caller.
    box_ = box;
    update();
}

void MailComponent::onTouchMail(nak2000::NAK_UISprite* widget) {
    // The touched widget may lie inside the row, while the key is stored on the row itself.
    nak2000::NAK_UISprite* row = rowkey::rowOf(widget);
    if (!row) return;
    const uint32_t key = static_cast<uint32_t>(row->getUIIntData());
    // An id of 0x100000005 would travel as key 5, which belongs to another mail. Battle rows are
    // exempt because their data is the creation time, not an id.
    if (box_ != MailManager::BattleBox && (row->getUIUInt64Data() >> 32) != 0) {
        // The wire's mail key is 32 bits: such a mail cannot be taken, deleted or opened
        // without acting on another one, so it gets no popup.
        engine::log("[MailComponent::onTouchMail] mail %llu does not fit the 32-bit key",
                    static_cast<unsigned long long>(row->getUIUInt64Data()));
        return;
    }
    mail_item mail;
    MailManager::getInstance()->get_mail(key, box_, mail);
    // A refusal ends the touch here: no popup opens, and a private message is not reported as
    // opened either.
    if (!checkCanGetMailItem(mail)) return;
    auto* block = new UIComponentPara;
    block->setIntParam(box_);
    // Sign-extends the key, so 0xB2D05E00 goes out as 0xFFFFFFFFB2D05E00. The popup must cut it
    // back to 32 bits before using it, and filled upper bits do not mean a wide id there.
    block->setUInt64Param(static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(key))));
    UIManager::sharedDirector()->show(kActions, kActionsZOrder, block, false);
    // Battle reports were already opened together, and a touch does not open system mail, whose
    // state tells the popup whether the attachments were taken.
    if (box_ == MailManager::PrivateBox) open_mail(key);
}

void MailComponent::onTouchEndCompoment(engine::Touch*, engine::Event*) {
    // Kept for update_scrollview_offset, which needs the position from before a deletion reloads
    // the table.
    if (table_) savedOffset_ = table_->getContentOffset();
}

void MailComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                        engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_close") {
        // The widget, and the name referring into it, may go with the screen, so nothing after
        // this call may use them.
        UIManager::sharedDirector()->remove(kScreenName);
    } else if (name == "mc_battlemail") {
        // Switches the box first: open_mail would otherwise test and send for the box being left.
        showBox(MailManager::BattleBox);
        open_mail(0);
    } else if (name == "mc_systemmail") {
        showBox(MailManager::SystemBox);
    } else if (name == "mc_privatemail") {
        showBox(MailManager::PrivateBox);
    } else if (name == "mc_touch_cell") {
        onTouchMail(widget);
    }
}
