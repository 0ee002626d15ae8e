// The mail action popup "ui_mail_secondcommond" and the message form "ui_mail_sendmail" on the
// sample layouts with the world's reminders: the buttons of each mode as a table, the
// actions' refusals (reminders 81 to 84, 96, 629, the lack-of-energy prompt) and their
// requests, whose bytes come from social_requests.py (10064 with the name and the text cut
// back to a character's start, 10065, and the friend commands 10076, 10078 and 10081), the
// revenge through the confirm box, and the form's counter.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/text/labelbmfont.h"
#include "layouts/UI_mail_secondcommond.h"
#include "layouts/UI_mail_sendmail.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_textinput.h"
#include "screens/dialogs/choiceboxcomponent.h"
#include "screens/social/mailsecondcomponent.h"
#include "screens/social/privatemsgcomponent.h"
#include "social_rig.h"

namespace mailactionstest {
namespace {

// Checks how the popup and the form turn a parameter block and a press into a request, a toast or
// another window. The block's value means a different thing in each mode, and the popup looks up
// the rest in the mail and friend lists, so a test fills those lists before showing it. Presses go
// straight to the touch handlers, and the result is read from the recorded requests and toasts,
// which are emptied by each reading. The player's own id, name and energy are part of the input,
// because they decide several refusals. The form's tests build on the same fixture and so share
// its player and mails.
constexpr const char* kPopup = "ui_mail_secondcommond";
constexpr const char* kForm = "ui_mail_sendmail";
constexpr uint64_t kOwnId = 7777;

// Builds texts of a known byte length: a Chinese character takes 3 bytes in UTF-8, so 10 of them
// make 30. A count of 0 gives an empty string.
std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

class MailActionsTest : public socialtest::SocialRig {
protected:
    // The rig is set up first and the player's data is written after it. Energy 20 lies above the
    // 10 a revenge needs, so only the test that lowers it meets that refusal.
    void SetUp() override {
        SocialRig::SetUp();
        base().charid = kOwnId;
        base().name = "Kestrel";
        base().energy = 20;
    }
    // The player's record belongs to a singleton that outlives the test, so it is reset here.
    // Otherwise the name and the energy would leak into the next test.
    void TearDown() override {
        base() = PlayerBaseInfo();
        SocialRig::TearDown();
    }
    // Returns a reference to the live record, so assigning to it takes effect at once, even while
    // a popup is open.
    static PlayerBaseInfo& base() { return MainCharacter::getInstance()->getPlayerBaseInfo(); }

    // The value is a mail id in modes 1 and 2, a report's creation time in mode 3, and a player's
    // id in modes 4 to 6. The name is given only in mode 6, where the player need not be in any
    // list.
    void showPopup(int mode, uint64_t value, const std::string& name = "") {
        showScreen(kPopup, 29, block(mode, value, name));
        ASSERT_NE(popup(), nullptr);
    }
    MailSecondComponent* popup() { return screenOf<MailSecondComponent>(kPopup); }
    UI_mail_secondcommond_mc_commond* panel() { return popup()->getLayout()->getMc_commond(); }
    // Any index from 6 upward gives the last button, so callers keep to 0 to 6.
    engine::Node* button(int index) {
        switch (index) {
            case 0:
                return panel()->getMc_button0();
            case 1:
                return panel()->getMc_button1();
            case 2:
                return panel()->getMc_button2();
            case 3:
                return panel()->getMc_button3();
            case 4:
                return panel()->getMc_button4();
            case 5:
                return panel()->getMc_button5();
            default:
                return panel()->getMc_button6();
        }
    }
    // "-" stands for a missing label, which keeps it apart from a button whose caption is empty.
    std::string captionOf(int index) {
        nak2000::NAK_ImageLabel* label = nullptr;
        switch (index) {
            case 0:
                label = panel()->getMc_button0()->getTxt_buttonname();
                break;
            case 1:
                label = panel()->getMc_button1()->getTxt_buttonname();
                break;
            case 2:
                label = panel()->getMc_button2()->getTxt_buttonname();
                break;
            case 3:
                label = panel()->getMc_button3()->getTxt_buttonname();
                break;
            case 4:
                label = panel()->getMc_button4()->getTxt_buttonname();
                break;
            case 5:
                label = panel()->getMc_button5()->getTxt_buttonname();
                break;
            default:
                label = panel()->getMc_button6()->getTxt_buttonname();
                break;
        }
        return label && label->getLabel() ? label->getLabel()->getString() : "-";
    }
    // The handler is called directly, so a press works whether or not the button is visible or the
    // popup still open. The mode table below is what checks visibility.
    void press(int index) {
        popup()->onTouchEndCompoment(dynamic_cast<nak2000::NAK_UISprite*>(button(index)), nullptr,
                                     nullptr);
        runFrames(1);
    }
    // One system mail with money to take, one message from Bob, and three reports from Old-Fox.
    // Each report's time is 1766002000 plus its result, so the key 1766002003 means the report
    // with result 3.
    static void someMails() {
        addMail(1, "id: 1 state: 0 createtime: 1766000000 fromname: \"Steward\" money: 500");
        addMail(2, "id: 26001 state: 1 fromid: 26101 fromname: \"Bob\" createtime: 1766006000");
        for (int result : {0, 1, 3})
            addMail(3, "id: " + std::to_string(26020 + result) +
                           " state: 1 fromid: 26103 fromname: \"Old-Fox\" battleresult: " +
                           std::to_string(result) +
                           " createtime: " + std::to_string(1766002000 + result));
    }
};

// One button index has different meanings by mode: button 1 takes the attachment in mode 1, opens
// the reply in mode 2 and adds a friend in mode 6. A change to the layout's button order therefore
// touches the press numbers in all the tests below.
TEST_F(MailActionsTest, TheButtonsOfEachMode) {
    someMails();
    // Bob, with state 2, is a friend already. Ann, with state 1, is a request still to be
    // answered, which is why she is shown in mode 5.
    loadFriends(
        "relation_list { friendid: 26101 friendname: \"Bob\" state: 2 } "
        "relation_list { friendid: 26104 friendname: \"Ann\" state: 1 }");
    struct Case {
        int mode;
        uint64_t value;
        const char* name;
        const char* title;
        std::array<const char*, 7> captions;  // null: hidden
    } cases[] = {
        {1, 1, "", "R506:", {nullptr, "R511:", nullptr, nullptr, nullptr, "R509:", nullptr}},
        {2, 26001, "", "Bob", {nullptr, "R507:", nullptr, "R508:", nullptr, "R509:", nullptr}},
        // Battle reports: the revenge button only for a lost robbing (result 0).
        {3,
         1766002000,
         "",
         "Old-Fox",
         {"R507:", nullptr, "R508:", nullptr, "R510:", nullptr, "R509:"}},
        {3,
         1766002001,
         "",
         "Old-Fox",
         {"R507:", nullptr, "R508:", nullptr, nullptr, nullptr, "R509:"}},
        {3,
         1766002003,
         "",
         "Old-Fox",
         {"R507:", nullptr, "R508:", nullptr, nullptr, nullptr, "R509:"}},
        {4, 26101, "", "Bob", {nullptr, "R507:", nullptr, nullptr, nullptr, "R509:", nullptr}},
        {5, 26104, "", "Ann", {nullptr, "R507:", nullptr, "R512:", nullptr, "R509:", nullptr}},
        {6, 26105, "Zed", "Zed", {nullptr, "R508:", nullptr, nullptr, nullptr, "R507:", nullptr}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " value " << c.value);
        showPopup(c.mode, c.value, c.name);
        EXPECT_EQ(popup()->getMode(), c.mode);
        // In mode 1 the title is a reminder and not the sender's name, although the mail has one.
        // In modes 2 to 5 the name is found through the key, and in mode 6 it comes from the
        // parameter.
        EXPECT_EQ(panel()->getTxt_name()->getString(), c.title);
        for (int i = 0; i < 7; ++i) {
            // All seven buttons are checked in each mode, so a button left visible by the previous
            // mode is caught. Captions are compared only for visible ones.
            EXPECT_EQ(button(i)->isVisible(), c.captions[i] != nullptr) << "button " << i;
            if (c.captions[i]) {
                EXPECT_EQ(captionOf(i), c.captions[i]) << "button " << i;
            }
        }
    }
    screenshot("social_mail_actions_640x960.png");
}

TEST_F(MailActionsTest, TakingAndDeletingASystemMail) {
    someMails();
    showPopup(1, 1);
    takeRequests();
    // Not taken yet: deleting is refused with 84.
    press(5);
    EXPECT_TRUE(takeRequests().empty());
    // The mail still holds its 500 money, so deleting it would lose them. The refusal is a toast
    // and no request.
    EXPECT_EQ(toasts(), std::vector<std::string>{"R84:"});
    press(1);
    // The request alone does not mark the mail as taken; the manager is told so separately, as
    // after an answer.
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("take_system_1")});
    // The gateway's answer marks it taken; a second take is refused with 81, a deletion goes.
    MailManager::getInstance()->set_mail_gotten(1, 1);
    showPopup(1, 1);
    press(1);
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_EQ(toasts(), std::vector<std::string>{"R81:"});
    press(5);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("delete_system_1")});
    // A private message and a report are deleted at once, in their own boxes.
    showPopup(2, 26001);
    // Deleting is button 5 for a message but button 6 for a report, whose row of buttons is
    // arranged differently.
    press(5);
    showPopup(3, 1766002000);
    press(6);
    // Both requests are collected by one call, so their order is checked too. The report is named
    // by its creation time, the message by its id.
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{expected("delete_private_26001"),
                                                        expected("delete_report_1766002000")}));
}

// The first popup has the player's own name but the id 26110, not 7777, so here oneself is
// recognised by the name.
TEST_F(MailActionsTest, AddingAFriend) {
    someMails();
    loadFriends("relation_list { friendid: 26101 friendname: \"Bob\" state: 2 }");
    takeRequests();
    // From the chat: oneself (82), a friend already (83), a stranger.
    showPopup(6, 26110, "Kestrel");
    press(1);
    EXPECT_EQ(toasts(), std::vector<std::string>{"R82:"});
    showPopup(6, 26101, "Bob");
    press(1);
    EXPECT_EQ(toasts(), std::vector<std::string>{"R83:"});
    // Covers both refusals above: a toast each, and nothing sent for either.
    EXPECT_TRUE(takeRequests().empty());
    showPopup(6, 26103, "Old-Fox");
    press(1);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("add_friend_26103")});
    // From a report: its sender.
    showPopup(3, 1766002001);
    // In a report's popup the adding button is number 2. The key is a creation time, so the id
    // 26103 in the request has to come from the report's sender.
    press(2);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("add_friend_26103")});
    // An id the 32-bit field cannot carry is refused, never cut to its low half.
    showPopup(6, (uint64_t(1) << 32) | 26103, "Wide");
    press(1);
    // The low 32 bits of this id are 26103, a real player here. Cutting the id would send a valid
    // request for the wrong one.
    EXPECT_EQ(takeRequests(), std::vector<std::string>{});
    EXPECT_TRUE(toasts().empty());
}

// Button 5 refuses a request in mode 5 and deletes a friend in mode 4, under the same caption. The
// mode alone decides which command goes out.
TEST_F(MailActionsTest, AcceptingRefusingAndDeletingFriends) {
    loadFriends(
        "relation_list { friendid: 26101 friendname: \"Bob\" state: 2 } "
        "relation_list { friendid: 26104 friendname: \"Ann\" state: 1 }");
    takeRequests();
    showPopup(5, 26104);
    // Both answers are pressed on one showing of the popup, since press() does not depend on it
    // still being open.
    press(3);
    press(5);
    showPopup(4, 26101);
    press(5);
    // Three different commands gathered in one list, in the order of the presses.
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{expected("accept_friend_26104"),
                                                        expected("refuse_request_26104"),
                                                        expected("delete_friend_26101")}));
}

// The limit is tested from both sides: 9 energy is refused and 10 is enough. Having the energy
// still sends nothing until the confirm box is answered.
TEST_F(MailActionsTest, RevengeAsksFirstAndNeedsEnergy) {
    someMails();
    takeRequests();
    // 9 energy is not enough: the lack-of-energy prompt.
    base().energy = 9;
    showPopup(3, 1766002000);
    press(4);
    runFrames(10);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_needalter"));
    // The prompt replaces the confirm box; the two must not appear together.
    EXPECT_FALSE(UIManager::sharedDirector()->isShow("ui_choisebox"));
    EXPECT_TRUE(takeRequests().empty());
    // The prompt is put away and given frames to go, so that the second press starts from a clear
    // screen.
    UIManager::sharedDirector()->hide("ui_needalter");
    runFrames(10);
    // 10: the confirm box's mode 39 with the popup's mode, the key and the name; its OK sends.
    base().energy = 10;
    // The popup is not shown again between the two presses, so the energy is read at the press and
    // not when the popup opens.
    press(4);
    runFrames(30);
    auto* box = screenOf<ChoiceBoxComponent>("ui_choisebox");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(UIManager::sharedDirector()->isShow("ui_choisebox"));
    // The confirm box carries all that its OK needs, as the popup's mode, the key and the name
    // travel in its parameter.
    const UIComponentPara* asked = box->getComponentParam();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->getIntParam(), 39);
    EXPECT_EQ(asked->getUInt32Param(), 3u);
    EXPECT_EQ(asked->getUInt64Param(), 1766002000u);
    EXPECT_EQ(asked->getStringParam(), "Old-Fox");
    // Asking must not send. Only the tap below may do so.
    EXPECT_TRUE(takeRequests().empty());
    // This is a tap found by the widget's path, unlike press(), so the box has to be on the screen
    // and the 30 frames before it matter.
    ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    runFrames(30);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("revenge_report_1766002000")});
}

TEST_F(MailActionsTest, ReplyOpensTheFormForTheSenderAndOtherWidgetsClose) {
    someMails();
    showPopup(2, 26001);
    press(1);
    runFrames(10);
    // Replying closes the popup and opens the form in its place.
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kPopup));
    ASSERT_TRUE(UIManager::sharedDirector()->isShow(kForm));
    auto* form = screenOf<PrivateMsgComponent>(kForm);
    ASSERT_NE(form, nullptr);
    const UIComponentPara* to = form->getComponentParam();
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(to->getIntParam(), 1);
    // The form gets the sender's id, 26101, and not the id of the message, 26001, which was the
    // popup's value.
    EXPECT_EQ(to->getUInt64Param(), 26101u);
    EXPECT_EQ(to->getStringParam(), "Bob");
    EXPECT_EQ(form->getLayout()->getTxt_name()->getString(), "Bob");
    UIManager::sharedDirector()->hide(kForm);
    // The backdrop, the close button and the buttons themselves close the popup.
    showPopup(4, 26101);
    // Only the backdrop is pressed here; it must close the popup without any choice being made.
    popup()->onTouchEndCompoment(popup()->getLayout()->getMc_touch(), nullptr, nullptr);
    runFrames(10);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kPopup));
}

// ---- the message form

class PrivateMsgTest : public MailActionsTest {
protected:
    // The form takes the receiver's id as the value and the name for its title, with 1 as the
    // block's first number, the same block that a reply hands over.
    void showForm(uint64_t to, const std::string& name) {
        showScreen(kForm, 39, block(1, to, name));
        ASSERT_NE(form(), nullptr);
    }
    PrivateMsgComponent* form() { return screenOf<PrivateMsgComponent>(kForm); }
    nak2000::NAK_TextInput* entry() { return form()->getLayout()->getTxt_input(); }
    std::string counter() { return form()->getLayout()->getTxt_number()->getString(); }
    // The text is set and the change is then reported by hand, because the counter follows from
    // the handler's call.
    void type(const std::string& text) {
        entry()->setText(text);
        form()->editBoxTextChanged(entry(), text);
    }
    // Ten frames give the form time to close, so the tests can tell a form that closed from one
    // that stayed.
    void send() {
        form()->onTouchEndCompoment(form()->getLayout()->getMc_send(), nullptr, nullptr);
        runFrames(10);
    }
};

// The count is the bytes less 2 for each full group of three, not a true count of letters. 20
// bytes hold 6 groups, so 20 - 12 = 8; 130 bytes hold 43, so 130 - 86 = 44, which is shown as 40.
TEST_F(PrivateMsgTest, TheCounterCountsThreeBytesAsOneCharacter) {
    showForm(26101, "Bob");
    // The prompt is the box's actual text and not a placeholder, yet the counter starts at 0, so
    // the prompt itself is not counted.
    EXPECT_EQ(entry()->getText(), "R537:");
    EXPECT_EQ(counter(), "0/40");
    EXPECT_EQ(entry()->getMaxLength(), 40);
    struct Case {
        std::string text;
        const char* shown;
    } cases[] = {
        {repeat("\u597d", 10), "10/40"},  // 30 bytes
        {repeat("a", 40), "14/40"},       // 40 - 2 x 13
        {repeat("a", 20), "8/40"},
        {repeat("\u597d", 40), "40/40"},
        {repeat("a", 130), "40/40"},  // 44, shown as at most 40
        {"", "0/40"},
    };
    for (const Case& c : cases) {
        type(c.text);
        EXPECT_EQ(counter(), c.shown) << c.text;
    }
    screenshot("social_mail_sendmail_640x960.png");
}

TEST_F(PrivateMsgTest, ThePromptAndAnEmptyBoxSendNothing) {
    showForm(26101, "Bob");
    takeRequests();
    // Still the prompt: reminder 96.
    send();
    EXPECT_TRUE(takeRequests().empty());
    // Sending the untouched prompt gives the toast and closes the form, whereas an empty box below
    // gives no toast and leaves the form open.
    EXPECT_EQ(toasts(), std::vector<std::string>{"R96:"});
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kForm));
    // A touch on the box clears the prompt; an empty box is not sent and the form stays.
    showForm(26101, "Bob");
    form()->onTouchEndCompoment(entry(), nullptr, nullptr);
    EXPECT_EQ(entry()->getText(), "");
    // The box is empty now, which is a different case from the prompt and takes its own path.
    send();
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_TRUE(toasts().empty());
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kForm));
    // A typed text is not cleared by a touch.
    type("Hi");
    form()->onTouchEndCompoment(entry(), nullptr, nullptr);
    // Only the prompt is cleared by a touch. Otherwise a player who touched the box again would
    // lose the text.
    EXPECT_EQ(entry()->getText(), "Hi");
}

// Both the id and the name are the player's own here. The text is a valid one, so the receiver is
// the only reason for the refusal.
TEST_F(PrivateMsgTest, AMessageToOneselfIsRefused) {
    showForm(kOwnId, "Kestrel");
    type("Note to self");
    takeRequests();
    send();
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_EQ(toasts(), std::vector<std::string>{"R629:"});
}

// The wide name has 11 characters of 3 bytes, 33 in all, and the long text 86, which make 258.
// Neither 32 nor 256 is a multiple of 3, so a plain cut at such a length would split a character.
TEST_F(PrivateMsgTest, TheRequestCutsTheNameAndTheTextOnCharacters) {
    struct Case {
        uint64_t to;
        std::string name;
        std::string text;
        const char* expected;
    } cases[] = {
        {26101, "Bob", "Hello there", "private_bob"},
        {26102, repeat("\u540d", 11), repeat("\u597d", 40), "private_wide_name"},
        {26101, "Bob", repeat("\u597d", 86), "private_long_text"},
    };
    for (const Case& c : cases) {
        showForm(c.to, c.name);
        type(c.text);
        // Emptied after typing and right before sending, so the list holds the one request of this
        // case.
        takeRequests();
        send();
        EXPECT_EQ(takeRequests(), std::vector<std::string>{expected(c.expected)}) << c.expected;
        // A message that was sent closes the form, so each case has to show it again.
        EXPECT_FALSE(UIManager::sharedDirector()->isShow(kForm));
    }
}

TEST_F(PrivateMsgTest, BothHeights) {
    for (int height : {960, 1136}) {
        // Both windows are removed, not just hidden, so each is built anew for the height of the
        // pass.
        UIManager::sharedDirector()->remove(kForm);
        UIManager::sharedDirector()->remove(kPopup);
        runFrames(10);
        useHeight(height);
        someMails();
        showPopup(3, 1766002000);
        runFrames(1);
        EXPECT_NE(dump(kPopup).find("\tOld-Fox\n"), std::string::npos) << dump(kPopup);
        screenshot("social_mail_actions_640x" + std::to_string(height) + ".png");
        // The popup is hidden before the form is shown, so the second picture is of the form
        // alone.
        UIManager::sharedDirector()->hide(kPopup);
        showForm(26101, "Bob");
        type(repeat("\u597d", 10));
        runFrames(1);
        // The dump has one line per text: the widget's path, a tab and the text. Matching the path
        // as well ties 10/40 to the counter and not to some other label.
        EXPECT_NE(dump(kForm).find("ui_mail_sendmail/txt_number\t10/40\n"), std::string::npos)
            << dump(kForm);
        screenshot("social_mail_sendmail_640x" + std::to_string(height) + ".png");
    }
}

}  // namespace
}  // namespace mailactionstest
