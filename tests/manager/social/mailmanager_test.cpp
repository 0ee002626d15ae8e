// The three mail boxes: what arrives, what counts as new, how mails are found by id, the cap
// of the battle box, and the screen's order.
#include "manager/social/mailmanager.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "featurefakes.h"
#include "net/cmdid.h"
#include "net/cmdwriter.h"
#include "net/playerdatahooks.h"
#include "scriptlines.h"

namespace {

// State 0 is a new mail and state 1 an opened one, so by default the mail counts as new.
msg::mail_info mail(uint64_t id, uint32_t state = 0, uint32_t createTime = 0) {
    msg::mail_info info;
    info.set_id(id);
    info.set_state(state);
    info.set_createtime(createTime);
    return info;
}

// Reads a box through a fresh copy and keeps just the ids, in the order the manager returns them.
std::vector<uint64_t> ids(const MailManager& manager, int box) {
    std::vector<mail_item> mails;
    manager.getMailInfo(box, mails);
    std::vector<uint64_t> out;
    for (const mail_item& m : mails) out.push_back(m.id);
    return out;
}

// The new-mail command: kind, box, a 32-bit body length at 8 and the body at 12; `declared`
// overrides the length written.
std::vector<uint8_t> newMailCmd(uint8_t kind, uint8_t box, const std::string& body,
                                int64_t declared = -1) {
    // Sizes the command as the 12-byte header plus the body; the body is copied in after take,
    // because the writer fills in just the header fields.
    CmdWriter writer(12 + static_cast<uint32_t>(body.size()));
    writer.u16(0, Cmd::Id::stAddMail).u8(6, kind).u8(7, box);
    writer.u32(8,
               declared < 0 ? static_cast<uint32_t>(body.size()) : static_cast<uint32_t>(declared));
    std::vector<uint8_t> cmd = writer.take();
    std::copy(body.begin(), body.end(), cmd.begin() + 12);
    return cmd;
}

// The size given is that of the buffer and not the declared body length, so a test can make the
// two disagree.
void receive(MailManager& manager, const std::vector<uint8_t>& cmd) {
    manager.add_mail(reinterpret_cast<const Cmd::stAddMail*>(cmd.data()),
                     static_cast<unsigned>(cmd.size()));
}

}  // namespace

// Boxes are numbered 1 for system, 2 for private and 3 for battle mails. The 21st battle mail
// pushes out the first, leaving ids 2 to 21.
TEST(MailManagerTest, TheBattleBoxKeepsTheTwentyNewestInArrivalOrder) {
    MailManager manager;
    for (uint64_t id = 1; id <= 21; ++id) manager.addMailInfo(3, mail(id, 1, 1000 + id));
    std::vector<uint64_t> expected;
    for (uint64_t id = 2; id <= 21; ++id) expected.push_back(id);
    EXPECT_EQ(ids(manager, 3), expected);
    // No check for an equal mail in the battle box.
    manager.addMailInfo(3, mail(21, 1));
    EXPECT_EQ(ids(manager, 3).size(), MailManager::kBattleBoxCap);
    EXPECT_EQ(ids(manager, 3).back(), 21u);
    EXPECT_EQ(ids(manager, 3).front(), 3u);
}

// The repeat must not raise the new count either, or the badge would show a mail that is not in
// the box.
TEST(MailManagerTest, ASystemMailReceivedTwiceIsKeptAndCountedOnce) {
    MailManager manager;
    manager.addMailInfo(1, mail(7));
    manager.addMailInfo(1, mail(7));
    EXPECT_EQ(ids(manager, 1), std::vector<uint64_t>{7});
    EXPECT_EQ(manager.getTotalNewMailNum(), 1);
}

TEST(MailManagerTest, DeletingANewPrivateMailLowersItsCountAndAnOpenedOneDoesNot) {
    MailManager manager;
    manager.addMailInfo(2, mail(1, 0));
    manager.addMailInfo(2, mail(2, 1));
    manager.addMailInfo(2, mail(3, 0));
    EXPECT_EQ(manager.newMailNum(2), 2);
    // Mail 2 arrived opened and was never counted, so its removal leaves the count at 2. Lowering
    // it here would make the count drift from the box.
    manager.del_mail(2, 2);
    EXPECT_EQ(manager.newMailNum(2), 2);
    manager.del_mail(2, 1);
    EXPECT_EQ(manager.newMailNum(2), 1);
    EXPECT_EQ(ids(manager, 2), std::vector<uint64_t>{3});
    // An id that matches nothing, and a box that does not exist, change nothing.
    manager.del_mail(2, 99);
    // Mail 3 is in box 2 while the call names box 1, so the search has to stay inside the named
    // box.
    manager.del_mail(1, 3);
    EXPECT_EQ(ids(manager, 2), std::vector<uint64_t>{3});
}

TEST(MailManagerTest, OpeningTheBattleBoxClearsItsCountEvenForALaterMail) {
    MailManager manager;
    manager.addMailInfo(3, mail(1, 0, 10));
    manager.addMailInfo(3, mail(2, 0, 11));  // arrived after the list was shown
    EXPECT_EQ(manager.newMailNum(3), 2);
    // No mail has id 0, yet the whole count drops to zero: for the battle box the call works on
    // the box and not on one mail.
    manager.set_mail_state_open(3, 0);
    EXPECT_EQ(manager.newMailNum(3), 0);
    // mail_open answers true while a mail is still unopened, so false here means that mail 2 has
    // been opened.
    EXPECT_FALSE(manager.mail_open(3, 2));
}

TEST(MailManagerTest, OpeningAPrivateMailOpensOnlyThatOneAndTheSystemBoxIsLeftAlone) {
    MailManager manager;
    manager.addMailInfo(2, mail(1));
    manager.addMailInfo(2, mail(2));
    manager.addMailInfo(1, mail(5));
    manager.set_mail_state_open(2, 2);
    EXPECT_TRUE(manager.mail_open(2, 1));
    EXPECT_FALSE(manager.mail_open(2, 2));
    EXPECT_EQ(manager.newMailNum(2), 1);
    // For the system box this call does nothing, so mail 5 still reports true, that is, unopened.
    // System mails are opened by collecting them instead.
    manager.set_mail_state_open(1, 5);
    EXPECT_TRUE(manager.mail_open(1, 5));
}

// Money, gold or an item is each enough on its own for the mail to be opened and taken off the
// count. A mail with none of them stays new.
TEST(MailManagerTest, CollectingOpensOnlyASystemMailThatCarriesSomething) {
    struct Case {
        uint32_t money, gold;
        bool item;
        bool opened;
    };
    for (const Case& c : {Case{0, 0, false, false}, Case{10, 0, false, true},
                          Case{0, 3, false, true}, Case{0, 0, true, true}}) {
        // A new manager for each case keeps the mails and counts of earlier cases out of the
        // result.
        MailManager manager;
        msg::mail_info info = mail(4);
        info.set_money(c.money);
        info.set_gold(c.gold);
        if (c.item) info.add_itemdata()->set_itemid(1);
        manager.addMailInfo(1, info);
        manager.set_mail_gotten(1, 4);
        // The negation is needed because mail_open is true for an unopened mail.
        EXPECT_EQ(manager.mail_open(1, 4), !c.opened) << c.money << " " << c.gold << " " << c.item;
        EXPECT_EQ(manager.newMailNum(1), c.opened ? 0 : 1);
    }
}

TEST(MailManagerTest, AMailWhoseIdNeedsMoreThan32BitsIsNeverFoundById) {
    MailManager manager;
    // The low half of this id is 6, so a comparison cut to 32 bits would match the 6 used in the
    // calls below.
    const uint64_t wide = (uint64_t{1} << 32) | 6;
    manager.addMailInfo(1, mail(wide));
    manager.addMailInfo(2, mail(wide));
    manager.set_mail_gotten(1, 6);
    manager.set_mail_state_open(2, 6);
    manager.del_mail(1, 6);
    EXPECT_EQ(ids(manager, 1), std::vector<uint64_t>{wide});
    EXPECT_EQ(manager.getTotalNewMailNum(), 2);
    mail_item out;
    // The marker shows that get_mail leaves its output alone when it finds nothing; callers cannot
    // tell a miss from the call itself and have to prepare the output beforehand.
    out.fromName = "untouched";
    manager.get_mail(6, 1, out);
    EXPECT_EQ(out.fromName, "untouched");
}

TEST(MailManagerTest, ABattleMailIsAlsoFoundByItsTime) {
    MailManager manager;
    // The id of 2 to the power 40 is out of reach of the 32-bit lookup, so the match must come
    // from the creation time, 777.
    msg::mail_info info = mail(uint64_t{1} << 40, 0, 777);
    info.set_fromname("rival");
    manager.addMailInfo(3, info);
    mail_item out;
    manager.get_mail(777, 3, out);
    EXPECT_EQ(out.fromName, "rival");
    EXPECT_EQ(out.box, 3);
    // Deletion uses the same match by time, and it lowers the count because the mail was new.
    manager.del_mail(3, 777);
    EXPECT_TRUE(ids(manager, 3).empty());
    EXPECT_EQ(manager.newMailNum(3), 0);
}

TEST(MailManagerTest, ABatchDeletionTakesOutTheIdsItFound) {
    MailManager manager;
    for (uint64_t id : {1, 2, 3, 4}) manager.addMailInfo(1, mail(id));
    // The list is both input and output. Ids 4 and 2 are found, deleted and taken out of it, and 9
    // is left as the one that matched nothing. Two of the four new mails remain counted.
    std::vector<uint32_t> wanted{4, 9, 2};
    manager.del_mail(1, wanted);
    EXPECT_EQ(ids(manager, 1), (std::vector<uint64_t>{1, 3}));
    EXPECT_EQ(wanted, std::vector<uint32_t>{9});
    EXPECT_EQ(manager.newMailNum(1), 2);
}

TEST(MailManagerTest, TheNewMailCommandRefillsABoxOrAddsOneMail) {
    managertest::FeatureFakes fakes;
    MailManager manager;
    manager.addMailInfo(2, mail(50));
    msg::mail_info_list list;
    *list.add_mail_list() = mail(1, 0);
    *list.add_mail_list() = mail(2, 1);
    // Kind 0 carries a whole list and replaces the box, so mail 50 is gone afterwards. The count
    // is rebuilt too: of mails 1 and 2 only the first is new.
    receive(manager, newMailCmd(0, 2, list.SerializeAsString()));
    EXPECT_EQ(ids(manager, 2), (std::vector<uint64_t>{1, 2}));
    EXPECT_EQ(manager.newMailNum(2), 1);

    // Kind 1 carries one mail and appends it.
    receive(manager, newMailCmd(1, 2, mail(3).SerializeAsString()));
    EXPECT_EQ(ids(manager, 2), (std::vector<uint64_t>{1, 2, 3}));
    receive(manager, newMailCmd(2, 2, mail(4).SerializeAsString()));  // another kind
    EXPECT_EQ(ids(manager, 2).size(), 3u);

    // A body longer than the command, or one that does not parse, changes nothing.
    receive(manager, newMailCmd(0, 2, list.SerializeAsString(), 5000));
    // Three 0xff bytes are an unfinished varint, so parsing fails. The box must still hold its
    // mails, which means that it may not be emptied before the body has been parsed.
    receive(manager, newMailCmd(0, 2, std::string("\xff\xff\xff", 3)));
    manager.add_mail(nullptr, 0);
    EXPECT_EQ(ids(manager, 2).size(), 3u);
    EXPECT_EQ(manager.newMailNum(2), 2);

    // The connection's already-read form lands in the same box.
    NewMail read;
    // This overload takes the fields already separated; category plays the part of the box number.
    read.kind = 1;
    read.category = 1;
    read.body = mail(8).SerializeAsString();
    manager.add_mail(read);
    EXPECT_EQ(ids(manager, 1), std::vector<uint64_t>{8});
}

TEST(MailManagerTest, ANewMailCommandCutShortOfItsLayoutOrBodyChangesNothing) {
    managertest::FeatureFakes fakes;
    msg::mail_info_list list;
    *list.add_mail_list() = mail(1, 0);
    const std::vector<uint8_t> whole = newMailCmd(0, 2, list.SerializeAsString());
    // Tries each length from one byte up to one short of the whole command, which covers cuts in
    // the header as well as in the body.
    for (size_t cut = 1; cut < whole.size(); ++cut) {
        MailManager manager;
        manager.addMailInfo(2, mail(50));
        receive(manager, std::vector<uint8_t>(whole.begin(), whole.begin() + cut));
        EXPECT_EQ(ids(manager, 2), std::vector<uint64_t>{50}) << "cut to " << cut << " bytes";
    }
    MailManager manager;
    manager.addMailInfo(2, mail(50));
    // The whole command must work on the same starting box; otherwise the cuts above could pass
    // merely because the command was bad to begin with.
    receive(manager, whole);
    EXPECT_EQ(ids(manager, 2), std::vector<uint64_t>{1});
}

TEST(MailManagerTest, ThePlayerBarsBadgeIsRedrawnOnlyWhenTheBarExists) {
    managertest::FeatureFakes fakes;
    MailManager manager;
    manager.addMailInfo(1, mail(1));
    EXPECT_TRUE(fakes.screens.calls.empty());
    // From here on the fake reports the bar as present. The first mail came before that and caused
    // no call, so the two recorded calls belong to the addition and the deletion of mail 2.
    fakes.ui.existing.insert("ui_playerInfo");
    manager.addMailInfo(1, mail(2));
    manager.del_mail(1, 2);
    EXPECT_EQ(fakes.screens.calls, (std::vector<std::string>{"updateMailNum", "updateMailNum"}));
    EXPECT_EQ(manager.getTotalNewMailNum(), 1);
    manager.clear_data();
    EXPECT_EQ(manager.getTotalNewMailNum(), 0);
    EXPECT_TRUE(ids(manager, 1).empty());
}

// The script prints a creation time and an id per mail, a line of two dashes, and then the
// expected order as positions in the printed list.
TEST(MailManagerTest, TheScreensOrderIsNewestFirstThenFallingId) {
    const std::vector<std::string> lines = managertest::scriptLines("sort_orders.py", {"mail"});
    ASSERT_GE(lines.size(), 2u);
    std::vector<mail_item> mails;
    size_t at = 0;
    for (; at < lines.size() && lines[at] != "--"; ++at) {
        std::istringstream fields(lines[at]);
        mail_item m;
        fields >> m.createTime >> m.id;
        mails.push_back(m);
    }
    // Both the separator and the order line after it must exist, since the index is used right
    // below.
    ASSERT_LT(at + 1, lines.size());
    // The unsorted copy is kept because the script's positions refer to it.
    std::vector<mail_item> sorted = mails;
    std::sort(sorted.begin(), sorted.end(), MailManager::comp_mail_sort);
    std::istringstream order(lines[at + 1]);
    size_t index = 0;
    for (const mail_item& m : sorted) {
        // An order line with too few positions fails here instead of reusing the previous index.
        ASSERT_TRUE(order >> index);
        EXPECT_EQ(m.id, mails[index].id);
        EXPECT_EQ(m.createTime, mails[index].createTime);
    }
}
