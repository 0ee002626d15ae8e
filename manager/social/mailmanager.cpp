/*
 * Keeps the mail boxes and the per-box counts of new mails that feed the badge. Both forms of the
 * new-mail command meet in addMail, which parses the body and passes each mail to addMailInfo for
 * storing and counting. The opening, collecting and deleting methods then look a mail up by id,
 * change it, and adjust the count when it was still new. State 0 is what marks a mail as new
 * throughout, so a change of state has to go along with a change of count.
 */
#include "manager/social/mailmanager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "manager/features/featurescreenhooks.h"
#include "net/layouts.h"
#include "net/playerdatahooks.h"
#include "net/uihooks.h"

namespace {

// The id of a lookup names a mail whose 64-bit id has its upper half 0 and its lower half
// equal; in the battle box (for deletion and reading) the mail's createTime may stand for it.
bool matchesId(const mail_item& mail, uint32_t mailId) {
    // Comparing the low half alone would confuse ids: 0x100000005 has the low half 5 but must not
    // match 5.
    return (mail.id >> 32) == 0 && static_cast<uint32_t>(mail.id) == mailId;
}
bool matchesIdOrTime(const mail_item& mail, int box, uint32_t mailId) {
    return matchesId(mail, mailId) || (box == MailManager::BattleBox && mail.createTime == mailId);
}

mail_item toMailItem(int box, const msg::mail_info& info) {
    mail_item mail;
    mail.id = info.id();
    mail.state = static_cast<uint16_t>(info.state());
    mail.fromId = info.fromid();
    mail.fromName = info.fromname();
    // The box comes from the command, not from the message. The stored copy later tells
    // subNewMailNum which count to lower.
    mail.box = static_cast<uint16_t>(box);
    if (!info.text().empty()) mail.text = info.text();
    mail.money = info.money();
    mail.gold = info.gold();
    mail.createTime = info.createtime();
    mail.battleValue = info.battlevalue();
    mail.battleResult = info.battleresult();
    mail.rankChange = info.rankchange();
    mail.fLevel = info.flevel();
    for (const msg::comm_item_data& item : info.itemdata()) {
        item_data data;
        data.itemid = item.itemid();
        data.itemtype = static_cast<uint16_t>(item.itemtype());
        data.itemnum = static_cast<uint16_t>(item.itemnum());
        mail.items.push_back(data);
    }
    return mail;
}

}  // namespace

void MailManager::add_mail(const Cmd::stAddMail* cmd, unsigned size) {
    if (cmd == nullptr) return;
    Ret::stAddMail mail;
    if (!mail.read(cmd, size)) return;
    addMail(mail.kind, mail.category, mail.body, mail.body_length);
}

void MailManager::add_mail(const NewMail& mail) {
    // The string holds raw message bytes, which may include zeros, so its length is taken from
    // size() and not from a terminator.
    addMail(mail.kind, mail.category, reinterpret_cast<const uint8_t*>(mail.body.data()),
            static_cast<uint32_t>(mail.body.size()));
}

void MailManager::addMail(uint8_t kind, uint8_t box, const uint8_t* body, uint32_t length) {
    if (kind == 0) {
        msg::mail_info_list list;
        // Parsed before anything is cleared, so a malformed list leaves the old mails and counts
        // in place.
        if (!list.ParseFromArray(body, static_cast<int>(length))) {
            engine::log("[MailManager::add_mail]mail list of box %u does not parse", box);
            return;
        }
        auto found = boxes_.find(box);
        if (found != boxes_.end()) found->second.clear();
        // addMailInfo counts the new mails again one by one, so the old count must go first.
        // Otherwise a refill with 3 new mails over a count of 2 would show 5.
        if (box == PrivateBox) {
            newPrivateMails_ = 0;
        } else if (box == SystemBox) {
            newSystemMails_ = 0;
        } else {
            newBattleMails_ = 0;
        }
        for (const msg::mail_info& info : list.mail_list()) addMailInfo(box, info);
    } else if (kind == 1) {
        msg::mail_info info;
        if (!info.ParseFromArray(body, static_cast<int>(length))) {
            engine::log("[MailManager::add_mail]mail of box %u does not parse", box);
            return;
        }
        addMailInfo(box, info);
    }
}

void MailManager::addMailInfo(int box, const msg::mail_info& info) {
    mail_item mail = toMailItem(box, info);
    const uint16_t key = static_cast<uint16_t>(box);
    auto found = boxes_.find(key);
    if (found == boxes_.end()) {
        found = boxes_.emplace(key, std::vector<mail_item>()).first;
    } else if (box == BattleBox) {
        std::vector<mail_item>& mails = found->second;
        // Makes room for the mail about to be added: with 20 held, 20 - 19 = 1 is erased from the
        // front and the push below brings the box back to 20. The front is the oldest because
        // mails are appended as they arrive.
        if (mails.size() > kBattleBoxCap - 1)
            mails.erase(mails.begin(), mails.begin() + (mails.size() - (kBattleBoxCap - 1)));
    } else {
        const std::vector<mail_item>& mails = found->second;
        // A repeated id is ignored in the boxes other than the battle box, and the stored mail
        // keeps its state. A mail already opened therefore does not turn new again or get counted
        // twice.
        const bool known = std::any_of(mails.begin(), mails.end(),
                                       [&](const mail_item& held) { return held.id == mail.id; });
        if (known) return;
    }
    // Taken before the record is moved into the box.
    const bool isNew = mail.state == 0;
    found->second.push_back(std::move(mail));
    if (isNew) addNewMailNum(box);
}

void MailManager::set_mail_state_open(int box, uint32_t mailId) {
    auto found = boxes_.find(static_cast<uint16_t>(box));
    if (found == boxes_.end()) return;
    if (box == BattleBox) {
        // The whole box is opened at once, so its count is set to zero directly instead of being
        // lowered mail by mail.
        for (mail_item& mail : found->second)
            if (mail.state == 0) mail.state = 1;
        newBattleMails_ = 0;
        refreshBadge();
    } else if (box == PrivateBox) {
        for (mail_item& mail : found->second) {
            if (!matchesId(mail, mailId)) continue;
            // The count drops only on the change from 0 to 1, so opening the same mail again has
            // no effect.
            if (mail.state == 0) {
                mail.state = 1;
                subNewMailNum(mail.box);
            }
            return;
        }
    }
}

void MailManager::set_mail_gotten(int box, uint32_t mailId) {
    if (box != SystemBox) return;
    auto found = boxes_.find(SystemBox);
    if (found == boxes_.end()) return;
    for (mail_item& mail : found->second) {
        if (!matchesId(mail, mailId)) continue;
        // A mail with nothing attached stays new here, whatever id is passed. Any one of money,
        // gold or items is enough.
        const bool attached = mail.money != 0 || mail.gold != 0 || !mail.items.empty();
        if (attached && mail.state == 0) {
            mail.state = 1;
            subNewMailNum(mail.box);
        }
        return;
    }
}

void MailManager::del_mail(int box, uint32_t mailId) {
    auto found = boxes_.find(static_cast<uint16_t>(box));
    if (found == boxes_.end()) return;
    std::vector<mail_item>& mails = found->second;
    for (auto mail = mails.begin(); mail != mails.end(); ++mail) {
        if (!matchesIdOrTime(*mail, box, mailId)) continue;
        // State and box are copied out first, because erasing the mail invalidates the iterator.
        const bool wasNew = mail->state == 0;
        const uint16_t ownBox = mail->box;
        mails.erase(mail);
        if (wasNew) subNewMailNum(ownBox);
        return;
    }
}

void MailManager::del_mail(int box, std::vector<uint32_t>& mailIds) {
    auto found = boxes_.find(static_cast<uint16_t>(box));
    if (found == boxes_.end()) return;
    std::vector<mail_item>& mails = found->second;
    // Each entry of mailIds accounts for at most one mail, and the loop stops once none are left.
    // With mails 5, 8, 9 and ids 8, 4, mail 5 is passed over, 8 is removed with its id, 9 does not
    // match 4, and the caller is left with 4.
    for (auto mail = mails.begin(); mail != mails.end() && !mailIds.empty();) {
        auto id = std::find_if(mailIds.begin(), mailIds.end(),
                               [&](uint32_t one) { return matchesIdOrTime(*mail, box, one); });
        if (id == mailIds.end()) {
            ++mail;
            continue;
        }
        mailIds.erase(id);
        const bool wasNew = mail->state == 0;
        const uint16_t ownBox = mail->box;
        // erase returns the following mail, so the iterator advances only in the branch that keeps
        // a mail.
        mail = mails.erase(mail);
        if (wasNew) subNewMailNum(ownBox);
    }
}

bool MailManager::mail_open(int box, uint32_t mailId) const {
    auto found = boxes_.find(static_cast<uint16_t>(box));
    if (found == boxes_.end()) return false;
    // False means either that the mail was opened or that none was found. Unlike get_mail, this
    // does not accept a battle mail's createTime.
    for (const mail_item& mail : found->second)
        if (matchesId(mail, mailId)) return mail.state == 0;
    return false;
}

// No result tells of a miss, so a caller that must notice one has to preset the output.
void MailManager::get_mail(uint32_t mailId, int box, mail_item& out) const {
    auto found = boxes_.find(static_cast<uint16_t>(box));
    if (found == boxes_.end()) return;
    for (const mail_item& mail : found->second) {
        if (matchesIdOrTime(mail, box, mailId)) {
            out = mail;
            return;
        }
    }
}

void MailManager::getMailInfo(int box, std::vector<mail_item>& out) const {
    auto found = boxes_.find(static_cast<uint16_t>(box));
    // A full copy, so a screen can sort its list without disturbing the arrival order that
    // trimming the battle box depends on.
    if (found != boxes_.end()) out = found->second;
}

void MailManager::addNewMailNum(int box) {
    switch (box) {
        case SystemBox:
            ++newSystemMails_;
            break;
        case PrivateBox:
            ++newPrivateMails_;
            break;
        case BattleBox:
            ++newBattleMails_;
            break;
        default:
            // An unknown box has no count, so the badge is left alone as well.
            return;
    }
    refreshBadge();
}

void MailManager::subNewMailNum(int box) {
    switch (box) {
        case SystemBox:
            // The counts are unsigned 16-bit values, and lowering one below 0 would wrap to 65535.
            if (newSystemMails_ > 0) --newSystemMails_;
            break;
        case PrivateBox:
            if (newPrivateMails_ > 0) --newPrivateMails_;
            break;
        case BattleBox:
            newBattleMails_ = 0;
            break;
        default:
            return;
    }
    refreshBadge();
}

int MailManager::getTotalNewMailNum() const {
    // The sum is computed as int, so three 16-bit counts cannot overflow it.
    return newSystemMails_ + newPrivateMails_ + newBattleMails_;
}

uint16_t MailManager::newMailNum(int box) const {
    switch (box) {
        case SystemBox:
            return newSystemMails_;
        case PrivateBox:
            return newPrivateMails_;
        case BattleBox:
            return newBattleMails_;
        default:
            return 0;
    }
}

void MailManager::clear_data() {
    // The counts are stored apart from the mails, so both have to be reset together.
    boxes_.clear();
    newBattleMails_ = 0;
    newSystemMails_ = 0;
    newPrivateMails_ = 0;
}

bool MailManager::comp_mail_sort(const mail_item& a, const mail_item& b) {
    // Times 200, 100, 200 with ids 3, 9, 5 sort to ids 5, 3, 9. Two mails equal in both fields
    // compare false either way, as std::sort requires.
    if (a.createTime != b.createTime) return a.createTime > b.createTime;
    return a.id > b.id;
}

void MailManager::refreshBadge() {
    if (UiHooks::get().exists("ui_playerInfo")) FeatureScreenHooks::get().updateMailNum();
}
