// The mail screen "ui_mail" on the sample layout with the world's reminders: each box newest
// first (equal times by id, larger first), the counters, the ages typed by hand from the
// reminder markers, the battle reports' texts by kind and result, the read message drawn grey,
// the open request (its bytes from social_requests.py), the offset after a deletion, the
// attachment check, and the world's boxes after the login.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "layouts/UI_mail.h"
#include "layouts/UI_mail_cell.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "net/gametime.h"
#include "net/screenhooks.h"
#include "screens/social/mailcomponent.h"
#include "social_rig.h"

namespace mailtest {
namespace {

// Drives the mail component without real input: a test seeds the mail manager, shows the screen,
// hands widgets straight to the touch handler and reads back rows, tabs, counters and recorded
// requests. The mail manager, the request list and the toast list are shared state that outlives a
// single step. takeRequests() and toasts() hand over what has gathered and empty the list, so a
// test calls them once before the action it checks. The screen opens on box 3, so tests of boxes 1
// and 2 touch a tab first. Frames are run after touches and scrolling so that the screen can
// settle before it is read.
constexpr const char* kMail = "ui_mail";

class MailTest : public socialtest::SocialRig {
protected:
    // The assertion ends only this helper, not the calling test, so a screen that failed to open
    // is reported here and the test runs on.
    void showMail() {
        showScreen(kMail, 0);
        ASSERT_NE(mail(), nullptr);
    }
    MailComponent* mail() { return screenOf<MailComponent>(kMail); }
    // The row layout the table shows for the index, scrolled into the view first.
    UI_mail_cell* rowAt(unsigned int idx) {
        // Offset 0 shows the bottom of the list, and the first row needs the lowest offset. With a
        // view of 600 and 8 rows of 160, row 0 gives 600 - 1280 = -680, row 1 gives -520, and row
        // 5 gives 120, which is clamped to 0. Without the clamp the last rows, or a list shorter
        // than the view, would be pushed past the end.
        nak2000::NAK_TableView* table = mail()->getTableView();
        const float view = table->getViewSize().height;
        const float content = MailComponent::kRowHeight * float(mail()->getMails().size());
        float offset = view - content + MailComponent::kRowHeight * float(idx);
        if (offset > 0) offset = 0;
        // The jump is not animated, so one frame is enough before the cell is asked for. Asking
        // without scrolling first could miss a row that lies outside the view.
        table->setContentOffset(engine::Point(0, offset), false);
        runFrames(1);
        engine::TableViewCell* cell = table->cellAtIndex(idx);
        // The result is null when the table has no cell for the index, and also when the tagged
        // child is missing or of another type. The pointer belongs to the table, so take it afresh
        // after scrolling or a refresh.
        return cell ? dynamic_cast<UI_mail_cell*>(
                          cell->getChildByTag(TableListComponent::kOtherRowTag))
                    : nullptr;
    }
    // A missing label reads as "-", so it cannot be mistaken for a label whose text is empty.
    static std::string text(nak2000::NAK_Label* label) { return label ? label->getString() : "-"; }
    // The game clock in seconds. Mails are stamped relative to it where a test checks ages in the
    // rows of a live screen.
    static uint32_t now() { return GameTime::getInstance()->getTimestamp(); }
    // Only the three tab names are known. Any other name leaves the pointer null and fails the
    // assertion with that name in the message.
    void touch(const std::string& widgetName) {
        nak2000::NAK_UISprite* widget = nullptr;
        if (widgetName == "mc_battlemail") widget = mail()->getLayout()->getMc_battlemail();
        if (widgetName == "mc_systemmail") widget = mail()->getLayout()->getMc_systemmail();
        if (widgetName == "mc_privatemail") widget = mail()->getLayout()->getMc_privatemail();
        ASSERT_NE(widget, nullptr) << widgetName;
        // The handler is called directly, so neither the tab's position nor what lies over it
        // matters here.
        mail()->onTouchEndCompoment(widget, nullptr, nullptr);
        runFrames(1);
    }
};

// The mails are added in the order 11, 12, 13, 10. By time, 10 (9000) comes first, 13 and 12 share
// 7000 and go by id, and 11 (5000) is last. Read and new mails are mixed on purpose: the state has
// no part in the order.
TEST_F(MailTest, EachBoxIsNewestFirstWithEqualTimesByLargerIdFirst) {
    addMail(1, "id: 11 state: 0 createtime: 5000 fromname: \"A\"");
    addMail(1, "id: 12 state: 0 createtime: 7000 fromname: \"B\"");
    addMail(1, "id: 13 state: 1 createtime: 7000 fromname: \"C\"");
    addMail(1, "id: 10 state: 1 createtime: 9000 fromname: \"D\"");
    addMail(2, "id: 21 state: 0 createtime: 100 fromname: \"E\"");
    showMail();
    // The starting box has no mails here, so the list must be empty although boxes 1 and 2 are
    // filled.
    EXPECT_EQ(mail()->getCurrentBox(), 3);
    EXPECT_TRUE(mail()->getMails().empty());
    touch("mc_systemmail");
    ASSERT_EQ(mail()->getCurrentBox(), 1);
    std::vector<uint64_t> ids;
    for (const mail_item& m : mail()->getMails()) ids.push_back(m.id);
    EXPECT_EQ(ids, (std::vector<uint64_t>{10, 13, 12, 11}));
    EXPECT_EQ(mail()->numberOfCellsInTableView(mail()->getTableView()), 4u);
    EXPECT_EQ(mail()->tableCellSizeForIndex(mail()->getTableView(), 2).width, 622);
    EXPECT_EQ(mail()->tableCellSizeForIndex(mail()->getTableView(), 2).height, 160);

    // The tabs: the current box's button selected; the counters of the boxes with new mail.
    UI_mail* layout = mail()->getLayout();
    // Each tab's button has its own getter name, so the three selections are checked one by one.
    EXPECT_FALSE(layout->getMc_battlemail()->getBtn_hero()->isSelected());
    EXPECT_TRUE(layout->getMc_systemmail()->getBtn_equip()->isSelected());
    EXPECT_FALSE(layout->getMc_privatemail()->getBtn_item()->isSelected());
    // Box 3 is empty and has no new mail, so its counter is hidden rather than shown as 0.
    EXPECT_FALSE(layout->getMc_mailnum_battle()->isVisible());
    EXPECT_TRUE(layout->getMc_mailnum_system()->isVisible());
    // Only state 0 counts as new: mails 11 and 12 do, 13 and 10 do not.
    EXPECT_EQ(text(layout->getMc_mailnum_system()->getTxt_num()), "2");
    EXPECT_TRUE(layout->getMc_mailnum_private()->isVisible());
    EXPECT_EQ(text(layout->getMc_mailnum_private()->getTxt_num()), "1");

    // Changing the tab must move the selection as well as the list, so the old tab is checked for
    // being released.
    touch("mc_privatemail");
    EXPECT_EQ(mail()->getCurrentBox(), 2);
    EXPECT_TRUE(layout->getMc_privatemail()->getBtn_item()->isSelected());
    EXPECT_FALSE(layout->getMc_systemmail()->getBtn_equip()->isSelected());
    ASSERT_EQ(mail()->getMails().size(), 1u);
}

// The ages are whole units rounded down: 59 minutes is still below an hour, 23 h 59 min gives 23
// hours, exactly 24 hours changes to days, and 49 hours gives 2 days.
TEST_F(MailTest, AgesInHoursAndDays) {
    struct Case {
        uint32_t age;
        const char* text;
    } cases[] = {
        {0, "R286:"},          {59 * 60, "R286:"},
        {3600, "1R283:"},      {23 * 3600 + 59 * 60, "23R283:"},
        {24 * 3600, "1R505:"}, {49 * 3600, "2R505:"},
    };
    // A fixed clock value keeps the direct checks independent of the running time.
    const uint32_t at = 1766000000;
    for (const Case& c : cases) EXPECT_EQ(MailComponent::ageText(at - c.age, at), c.text) << c.age;
    // A mail stamped after the clock reads as new, not as an age wrapped round.
    EXPECT_EQ(MailComponent::ageText(at + 10, at), "R286:");

    // The same in the rows of a box (seconds of slack for a slow machine stay within a band).
    addMail(1, "id: 1 state: 0 createtime: " + std::to_string(now() - 59 * 60 + 30));
    // 86340 seconds old, which leaves 60 seconds before the text would change to a day.
    addMail(1, "id: 2 state: 0 createtime: " + std::to_string(now() - (23 * 3600 + 59 * 60)));
    // Exactly on the day's edge. The age can only grow while the test runs, so the row stays at
    // one day for the next 24 hours.
    addMail(1, "id: 3 state: 0 createtime: " + std::to_string(now() - 24 * 3600));
    showMail();
    touch("mc_systemmail");
    EXPECT_EQ(text(rowAt(0)->getTxt_time()), "R286:");
    EXPECT_EQ(text(rowAt(1)->getTxt_time()), "23R283:");
    EXPECT_EQ(text(rowAt(2)->getTxt_time()), "1R505:");
}

TEST_F(MailTest, ShowingMarksTheBattleReportsReadWithOneRequest) {
    // Three new reports: one open request, key 0, box 3.
    for (int i = 0; i < 3; ++i)
        addMail(3, "id: " + std::to_string(31 + i) + " state: 0 createtime: " +
                       std::to_string(1766000000 + i) + " battleresult: 1");
    // Drops whatever was recorded during the setup, so the next call returns only what showing the
    // screen sent.
    takeRequests();
    // Box 3 is the box the screen opens on, so showing it is enough to ask for the reports to be
    // opened, without a touch.
    showMail();
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("open_battle_reports")});
    // The battle tab asks again while they are new.
    touch("mc_battlemail");
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("open_battle_reports")});
    // The reply opens them; the screen's next showing sends nothing.
    MailManager::getInstance()->set_mail_state_open(3, 0);
    // Hiding takes some frames to finish. They are run out so that the next showMail() is a new
    // showing and not a call on a screen still on its way out.
    UIManager::sharedDirector()->hide(kMail);
    runFrames(30);
    showMail();
    touch("mc_battlemail");
    // Both triggers are covered at once: neither the showing nor the touch on the battle tab may
    // send anything now.
    EXPECT_TRUE(takeRequests().empty());
}

// The only report is already read, so there is nothing to open and the battle counter stays
// hidden.
TEST_F(MailTest, NoNewReportNoRequest) {
    addMail(3, "id: 31 state: 1 createtime: 1766000000 battleresult: 1");
    showMail();
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_FALSE(mail()->getLayout()->getMc_mailnum_battle()->isVisible());
}

// The same result reads differently by kind. Result 1 with a rank change gives the lose picture
// and text 500, while result 1 without one gives the win picture and a green plus. The table
// therefore needs both kinds for a shared result.
TEST_F(MailTest, BattleReportsByKindAndResult) {
    struct Row {
        const char* mail;
        const char* image;
        const char* text;
        const char* money;
        bool green;
        bool arena;
    } rows[] = {
        // Arena reports (rank change not 0): result 3 puts 502 before 500 with the name.
        {"fromname: \"Bob\" battleresult: 3 rankchange: 5", "itemicon/img_mail_battlelose",
         "R502:R500 Bob", "R501:5", false, true},
        {"fromname: \"Bob\" battleresult: 1 rankchange: 2", "itemicon/img_mail_battlelose",
         "R500 Bob", "R501:2", false, true},
        // Robbing reports: won, lost, lost by result 3, and result 2 (nothing).
        {"fromname: \"Mira\" battleresult: 1 money: 300", "itemicon/img_mail_battlewin",
         "MiraR503:", "＋300", true, false},
        {"fromname: \"Mira\" battleresult: 0 money: 120", "itemicon/img_mail_battlelose",
         "MiraR504:", "－120", false, false},
        {"fromname: \"Mira\" battleresult: 3 money: 80", "itemicon/img_mail_battlelose",
         "R502:MiraR504:", "－80", false, false},
        {"fromname: \"Mira\" battleresult: 2 money: 10", "", "", "", false, false},
    };
    // Each report is stamped one second earlier than the one before it. As the box is sorted
    // newest first, row i on the screen is then entry i of the table: row 0 has 1766000100 and row
    // 5 has 1766000095.
    uint32_t created = 1766000100;
    for (const Row& r : rows)
        addMail(3, std::string(r.mail) + " state: 1 flevel: 14 battlevalue: 4200 createtime: " +
                       std::to_string(created--));
    showMail();
    ASSERT_EQ(mail()->getMails().size(), 6u);
    for (unsigned int i = 0; i < 6; ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.mail);
        UI_mail_cell* row = rowAt(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getPositionX(), 30);
        // The reports are added without an id, so the creation time is what tells one row from
        // another, and the popup later finds a report by this key.
        EXPECT_EQ(row->getUIIntData(), int32_t(1766000100 - i)) << "the key: the creation time";
        EXPECT_TRUE(row->getMc_battlemail_textcell()->isVisible());
        EXPECT_FALSE(row->getMc_systemmail_textcell()->isVisible());
        auto* report = row->getMc_battlemail_textcell();
        // rfind from position 0 tests for a prefix, so the path may carry an ending after the
        // picture's name.
        EXPECT_EQ(row->getLoader_mailimg()->getCurrentPath().rfind(r.image, 0), 0u)
            << row->getLoader_mailimg()->getCurrentPath();
        // An empty prefix matches any path, so for result 2 the check above proves nothing and the
        // path itself must be compared.
        if (*r.image == 0) {
            EXPECT_EQ(row->getLoader_mailimg()->getCurrentPath(), "");
        }
        EXPECT_EQ(text(report->getTxt_mailtext()), r.text);
        EXPECT_EQ(text(report->getTxt_money()), r.money);
        // The colour is looked at only when there is an amount. Gains are green (red 0, green
        // 255); losses and arena rank changes are red (red 255, green 0).
        if (*r.money) {
            const engine::Color3B colour = report->getTxt_money()->getColor();
            EXPECT_EQ(colour.r, r.green ? 0 : 255);
            EXPECT_EQ(colour.g, r.green ? 255 : 0);
        }
        // The coin belongs to robbing reports, even to result 2 with its empty amount. Arena
        // reports show the arena label in its place.
        EXPECT_EQ(report->getMc_coinimg()->isVisible(), !r.arena);
        EXPECT_EQ(report->getTxt_jjc()->isVisible(), r.arena);
        // The first two entries of the table are Bob's, the other four Mira's.
        EXPECT_EQ(text(row->getTxt_playername()), i < 2 ? "Bob" : "Mira");
        EXPECT_EQ(text(report->getTxt_playerlevel()), "Lv14");
        EXPECT_EQ(text(report->getTxt_playerattack()), "4200");
    }
}

// The new message has the later time, so it is row 0 and the read one is row 1.
TEST_F(MailTest, AReadMessageIsGreyAndANewOneIsNot) {
    addMail(2, "id: 26003 state: 0 createtime: 1766000200 fromname: \"Bob\" text: \"Hello\"");
    addMail(2, "id: 26004 state: 1 createtime: 1766000100 fromname: \"Mira\" text: \"Hi\"");
    showMail();
    touch("mc_privatemail");
    UI_mail_cell* fresh = rowAt(0);
    ASSERT_NE(fresh, nullptr);
    // Unlike a battle report, a private message carries its id as the row's key.
    EXPECT_EQ(fresh->getUIIntData(), 26003);
    EXPECT_FALSE(fresh->getMc_battlemail_textcell()->isVisible());
    EXPECT_TRUE(fresh->getMc_systemmail_textcell()->isVisible());
    EXPECT_EQ(text(fresh->getMc_systemmail_textcell()->getTxt_mailtext()), "Hello");
    EXPECT_EQ(fresh->getLoader_mailimg()->getCurrentPath().rfind("itemicon/img_mail_private", 0),
              0u);
    // The grey effect sits on the loader's child sprite. Without a loaded picture there is none,
    // so the pointer is checked before the effect is read.
    ASSERT_NE(fresh->getLoader_mailimg()->getChildSprite(), nullptr);
    EXPECT_EQ(fresh->getLoader_mailimg()->getChildSprite()->getShaderEffect(), 0);
    UI_mail_cell* read = rowAt(1);
    ASSERT_NE(read->getLoader_mailimg()->getChildSprite(), nullptr);
    EXPECT_EQ(read->getLoader_mailimg()->getChildSprite()->getShaderEffect(),
              MailComponent::kReadShader);
    screenshot("social_mail_private_640x960.png");
}

// The saved offset is -700 and the list then stands at -300. After the deletion the list must be
// at -700 + 160 = -540. Starting from the current offset would give -140, so the two different
// values show which one is used.
TEST_F(MailTest, ADeletionMovesTheListByOneRowFromWhereTheLastTouchLeftIt) {
    for (int i = 0; i < 8; ++i)
        addMail(1, "id: " + std::to_string(40 + i) +
                       " state: 1 createtime: " + std::to_string(1766000000 + i));
    showMail();
    touch("mc_systemmail");
    nak2000::NAK_TableView* table = mail()->getTableView();
    table->setContentOffset(engine::Point(0, -700), false);
    // A touch end without a widget still saves the list's offset, which is all that is wanted
    // here.
    mail()->onTouchEndCompoment(nullptr, nullptr);
    EXPECT_EQ(mail()->getSavedOffset().y, -700);
    // Moves the list without a touch, so the saved offset stays at -700.
    table->setContentOffset(engine::Point(0, -300), false);
    // The reply to a deletion: the screen's refresh, then the hook.
    MailManager::getInstance()->del_mail(1, 47);
    // The refresh comes before the hook, so the offset the hook sets is the last word on the
    // list's position.
    mail()->update();
    ScreenHooks::get().update_scrollview_offset(MailComponent::kOpDelete);
    EXPECT_EQ(table->getContentOffset().y, -700 + 160);
    // Other operations leave the list where it is.
    ScreenHooks::get().update_scrollview_offset(MailComponent::kOpTake);
    ScreenHooks::get().update_scrollview_offset(MailComponent::kOpOpen);
    EXPECT_EQ(table->getContentOffset().y, -700 + 160);
}

TEST_F(MailTest, AttachmentsThatDoNotFitTheBagsKeepThePopupClosed) {
    // The world sets no bag limit, so every bag is full: a hero or an equipment attachment,
    // or a prop the player has none of, is refused with the bag's toast; a prop the player
    // holds (2002, as card 7101: the bag is keyed by card id) and a mail without attachments
    // pass.
    screenstest::setProps({{7101, 2002, 3}});
    struct Case {
        const char* items;
        bool passes;
        const char* toast;
    } cases[] = {
        {"", true, nullptr},
        {"itemdata { itemtype: 2 itemid: 2002 itemnum: 4 }", true, nullptr},
        {"itemdata { itemtype: 2 itemid: 7101 itemnum: 1 }", false, "R639 道具"},
        {"itemdata { itemtype: 1 itemid: 1101 itemnum: 1 }", false, "R639 英雄"},
        {"itemdata { itemtype: 3 itemid: 2201 itemnum: 1 }", false, "R639 装备"},
        {"itemdata { itemtype: 2 itemid: 9999 itemnum: 1 }", false, "R639 道具"},
    };
    for (const Case& c : cases) {
        // Each case uses mail id 5 again, so the previous one must be gone before get_mail fills
        // the item.
        MailManager::getInstance()->clear_data();
        addMail(1, std::string("id: 5 state: 0 createtime: 1 ") + c.items);
        mail_item item;
        MailManager::getInstance()->get_mail(5, 1, item);
        // Empties the toast list, so that the check below sees only the toast of this case.
        toasts();
        // The check needs only the mail, so no screen is shown in this test.
        EXPECT_EQ(MailComponent::checkCanGetMailItem(item), c.passes) << c.items;
        EXPECT_EQ(toasts(),
                  c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{})
            << c.items;
    }
}

// 4294967297 is 2^32 + 1, and the row's key has 32 bits. Cut to its low half it would become 1 and
// could point to another mail, so the touch must open no popup and send nothing.
TEST_F(MailTest, AMailWhoseIdDoesNotFitTheKeyGetsNoPopup) {
    addMail(1, "id: 4294967297 state: 0 createtime: 1766000000 fromname: \"Wide\"");
    showMail();
    touch("mc_systemmail");
    UI_mail_cell* row = rowAt(0);
    ASSERT_NE(row, nullptr);
    takeRequests();
    mail()->onTouchEndCompoment(row->getMc_touch_cell(), nullptr, nullptr);
    runFrames(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(MailComponent::kActions));
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(MailTest, CloseRemovesTheScreen) {
    showMail();
    mail()->onTouchEndCompoment(mail()->getLayout()->getBtn_close(), nullptr, nullptr);
    runFrames(10);
    // Closing takes the component out of the director altogether. A screen that is merely hidden
    // would still be found by its name.
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kMail), nullptr);
}

TEST_F(MailTest, TheWorldsBoxesAfterTheLogin) {
    logInToWorld();
    hideMainMenu();
    // The world's mails arrive over several frames. The wait ends when box 1 has its 2 new mails
    // or after 600 frames; a timeout is not reported here but shows in the checks below.
    for (int frame = 0; frame < 600 && MailManager::getInstance()->newMailNum(1) != 2; ++frame)
        runFrames(1);
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        // The screen is removed before the height changes, so that it is built anew for the new
        // size in each pass.
        UIManager::sharedDirector()->remove(kMail);
        runFrames(10);
        useHeight(height);
        takeRequests();
        showMail();
        // Every report of the world is read: nothing to open.
        EXPECT_TRUE(takeRequests().empty());
        ASSERT_EQ(mail()->getMails().size(), 6u);
        // The first and last ids do not follow the numbers: 26015 leads and 26016 closes the list,
        // because the time decides.
        EXPECT_EQ(mail()->getMails()[0].id, 26015u);
        EXPECT_EQ(mail()->getMails()[5].id, 26016u);
        EXPECT_TRUE(mail()->getLayout()->getMc_mailnum_system()->isVisible());
        // The second pass expects 2 again although the first one opened the system tab, so looking
        // at the box does not mark its mails as read.
        EXPECT_EQ(text(mail()->getLayout()->getMc_mailnum_system()->getTxt_num()), "2");
        runFrames(1);
        const std::string dump = this->dump(kMail);
        // The tab and the line break around the text make this match a whole label and not a part
        // of a longer one.
        EXPECT_NE(dump.find("\tR500 Mira\n"), std::string::npos) << dump;
        screenshot("social_mail_reports_640x" + std::to_string(height) + ".png");
        touch("mc_privatemail");
        ASSERT_EQ(mail()->getMails().size(), 2u);
        // Equal times: the larger id first.
        EXPECT_EQ(mail()->getMails()[0].id, 26002u);
        // The characters & and < must appear as they were sent, neither escaped nor dropped.
        EXPECT_EQ(text(rowAt(0)->getMc_systemmail_textcell()->getTxt_mailtext()), "Thanks & <3");
        touch("mc_systemmail");
        ASSERT_EQ(mail()->getMails().size(), 3u);
        EXPECT_EQ(mail()->getMails()[0].fromName, "Steward");

        screenshot("social_mail_system_640x" + std::to_string(height) + ".png");
    }
}

}  // namespace
}  // namespace mailtest
