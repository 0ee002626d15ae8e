// The player's mail as the gateway sends it: three boxes (1 system, 2 private, 3 battle),
// each a list of mail_item records in arrival order, and one count of new mails per box for
// the player bar's badge. The new-mail command fills the boxes; the mail-operation replies
// open, collect and delete mails; the mail screens read and sort them. Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "net/cmdtypes.h"
#include "proto/message.pb.h"
#include "qar/base/singleton.h"

struct NewMail;

// One attached item; type and count are cut to 16 bits.
struct item_data {
    uint32_t itemid = 0;
    uint16_t itemtype = 0;
    uint16_t itemnum = 0;
};

// One mail as the client keeps it.
struct mail_item {
    // Lookups by id compare it with a 32-bit id: a mail whose id needs more bits is never
    // found by id.
    uint64_t id = 0;
    uint16_t state = 0;  // 0 new, 1 opened or collected
    uint64_t fromId = 0;
    std::string fromName;
    uint16_t box = 0;
    std::string text;
    uint32_t money = 0;
    uint32_t gold = 0;
    uint32_t createTime = 0;  // identifies a battle mail
    uint32_t battleValue = 0;
    uint32_t battleResult = 0;
    uint32_t rankChange = 0;
    uint32_t fLevel = 0;
    std::vector<item_data> items;
};

class MailManager : public Qar::Singleton<MailManager> {
public:
    enum Box : uint16_t { SystemBox = 1, PrivateBox = 2, BattleBox = 3 };
    // The battle box keeps at most this many mails, dropping the oldest.
    static constexpr size_t kBattleBoxCap = 20;

    static MailManager* sharedDirector() { return getInstance(); }

    MailManager() = default;
    ~MailManager() override = default;

    // The new-mail command: kind at byte 6, box at 7, a 32-bit body length at 8 and the body
    // from 12. Kind 0 refills a whole box from a mail_info_list, kind 1 adds one mail_info;
    // other kinds are ignored. A command too short for its body, or a body that does not
    // parse, changes nothing (logged).
    void add_mail(const Cmd::stAddMail* cmd, unsigned size);
    // The same command as the connection has already read it.
    void add_mail(const NewMail& mail);
    void addMailInfo(int box, const msg::mail_info& info);

    // Operation 4: box 3 opens every new mail (the id is not used); box 2 opens the matching
    // mail if new; box 1 is left alone.
    void set_mail_state_open(int box, uint32_t mailId);
    // Operation 2, box 1 only: the matching mail, if new and carrying money, gold or items,
    // becomes opened.
    void set_mail_gotten(int box, uint32_t mailId);
    // Removes the first matching mail (a battle mail also matches by its createTime).
    void del_mail(int box, uint32_t mailId);
    // Removes every mail matching one of the ids, taking each id found out of `mailIds`.
    void del_mail(int box, std::vector<uint32_t>& mailIds);
    // True when a matching mail of the box is still new.
    bool mail_open(int box, uint32_t mailId) const;
    // Copies the first matching mail into `out`; unchanged when none matches.
    void get_mail(uint32_t mailId, int box, mail_item& out) const;
    // Copies the box's list into `out`; unchanged for a box that does not exist.
    void getMailInfo(int box, std::vector<mail_item>& out) const;

    void addNewMailNum(int box);
    void subNewMailNum(int box);
    int getTotalNewMailNum() const;
    uint16_t newMailNum(int box) const;

    void clear_data();

    // Newest first; mails of the same second by falling id.
    static bool comp_mail_sort(const mail_item& a, const mail_item& b);

private:
    void addMail(uint8_t kind, uint8_t box, const uint8_t* body, uint32_t length);
    // The player bar's badge, when the bar exists.
    static void refreshBadge();

    std::map<uint16_t, std::vector<mail_item>> boxes_;
    uint16_t newBattleMails_ = 0;
    uint16_t newSystemMails_ = 0;
    uint16_t newPrivateMails_ = 0;
};
