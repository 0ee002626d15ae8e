// The world chat window "ui_chat" on the sample layout with the world's reminders: the filter of
// what may be sent (ASCII and U+4E00 to U+9FA0, typed byte by byte from that rule), the line
// sent to the world (its bytes from social_requests.py), an emptied text not sent, the last 15
// lines shown, the sender's tag read strictly, crafted names and texts shown as plain text
// with one button per line of another player, and the world's pushed lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/controlbutton.h"
#include "layouts/UI_communication.h"
#include "manager/dungeon/mainscreenhooks.h"
#include "manager/social/chatdatamanager.h"
#include "nak2000/richtext/ccmediaparagraph.h"
#include "nak2000/richtext/ccmediatext.h"
#include "nak2000/richtext/ccscrollmediatext.h"
#include "nak2000/widgets/nak_textinput.h"
#include "screens/social/chatcomponent.h"
#include "screens/social/mailsecondcomponent.h"
#include "social_rig.h"

namespace chattest {
namespace {

constexpr const char* kChat = "ui_chat";
constexpr uint64_t kOwnId = 7777;

// A chat command 10180 as the gateway passes it on.
std::vector<uint8_t> chatLine(uint64_t sender, const std::string& name, const std::string& text) {
    std::vector<uint8_t> cmd(ChannelChatLine::kSize, 0);
    cmd[0] = 10180 & 0xFF;
    cmd[1] = 10180 >> 8;
    for (int i = 0; i < 8; ++i) cmd[22 + i] = static_cast<uint8_t>(sender >> (8 * i));
    cmd[34] = 1;  // no pop-up
    std::copy(name.begin(), name.begin() + std::min<size_t>(name.size(), 32), cmd.begin() + 36);
    std::copy(text.begin(), text.begin() + std::min<size_t>(text.size(), 256), cmd.begin() + 68);
    return cmd;
}

class ChatTest : public socialtest::SocialRig {
protected:
    void SetUp() override {
        SocialRig::SetUp();
        ChatDataManager::getInstance()->clear_data();
        MainCharacter::getInstance()->getPlayerBaseInfo().charid = kOwnId;
    }
    void TearDown() override {
        ChatDataManager::getInstance()->clear_data();
        MainCharacter::getInstance()->getPlayerBaseInfo() = PlayerBaseInfo();
        SocialRig::TearDown();
    }
    static void addLine(uint64_t sender, const std::string& name, const std::string& text) {
        const std::vector<uint8_t> cmd = chatLine(sender, name, text);
        ChatDataManager::getInstance()->addChatMsg(
            reinterpret_cast<const Cmd::stChannelChatUserCmd*>(cmd.data()),
            static_cast<uint32_t>(cmd.size()));
    }
    void showChat() {
        showScreen(kChat, 100);
        ASSERT_NE(chat(), nullptr);
    }
    ChatComponent* chat() { return screenOf<ChatComponent>(kChat); }
    std::vector<CCMediaParagraph*> paragraphs() {
        return chat()->getView()->getMediaText()->getParagraphs();
    }
    std::vector<engine::ControlButton*> buttonsOf(CCMediaParagraph* paragraph) {
        std::vector<engine::ControlButton*> out;
        for (engine::Node* child : paragraph->getChildren())
            if (auto* button = dynamic_cast<engine::ControlButton*>(child)) out.push_back(button);
        return out;
    }
    void send(const std::string& typed) {
        chat()->getLayout()->getTxt_input()->setText(typed);
        chat()->onTouchEndCompoment(chat()->getLayout()->getBtn_accept(), nullptr, nullptr);
        runFrames(1);
    }
};

TEST_F(ChatTest, TheFilterKeepsAsciiAndTheChineseRange) {
    struct Case {
        std::string typed;
        std::string kept;
    } cases[] = {
        {"ab\xF0\x9F\x98\x80\xE4\xB8\xAD", "ab\xE4\xB8\xAD"},  // an emoji dropped byte by byte
        {"a\xC2\xA5"
         "b",
         "ab"},                                                    // the yen sign
        {"\xE4\xB8\x80\xE9\xBE\xA0", "\xE4\xB8\x80\xE9\xBE\xA0"},  // U+4E00 and U+9FA0 pass
        {"\xE9\xBE\xA1\xE4\xB7\xBF", ""},                          // U+9FA1 and U+4DFF do not
        {"\xE3\x81\x82x", "x"},                                    // a kana
        {"\x80x\xBF", "x"},                                        // stray continuation bytes
        {"x\xE4\xB8", "x"},                                        // a character cut short
        {"\xE4x\xB8\xAD", "x"},                                    // a lead byte without its tail
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ChatComponent::filterString(c.typed), c.kept);
}

TEST_F(ChatTest, AFilteredLineGoesToTheWorldAndAnEmptiedOneDoesNot) {
    showChat();
    nak2000::NAK_TextInput* input = chat()->getLayout()->getTxt_input();
    EXPECT_EQ(input->getPlaceHolder(), "R333:");
    takeRequests();
    send("ab\xF0\x9F\x98\x80\xE4\xB8\xAD");
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("chat_ab_zhong")});
    EXPECT_EQ(input->getText(), "");
    // Only an emoji: the filter leaves nothing, and nothing is sent.
    send("\xF0\x9F\x98\x80");
    EXPECT_TRUE(takeRequests().empty());
    send("");
    EXPECT_TRUE(takeRequests().empty());
    // Hiding empties the box.
    input->setText("half a thought");
    UIManager::sharedDirector()->hide(kChat);
    runFrames(30);
    EXPECT_EQ(input->getText(), "");
    EXPECT_FALSE(chat()->isShow());
}

TEST_F(ChatTest, TheLastFifteenLinesAreShown) {
    for (int i = 1; i <= 16; ++i) addLine(26101, "Bob", "line " + std::to_string(i));
    ASSERT_EQ(ChatDataManager::getInstance()->get_chatHistoryData().size(), 15u);
    showChat();
    EXPECT_TRUE(chat()->isShow());
    EXPECT_EQ(paragraphs().size(), 15u);
    // A line that comes while the window is shown refreshes it (the chat handler's call).
    addLine(26102, "Mira", "one more");
    EXPECT_EQ(paragraphs().size(), 15u);
    EXPECT_EQ(chat()->getView()->getMediaText()->getMaxParagraphs(), 30);
    screenshot("social_chat_640x960.png");
}

TEST_F(ChatTest, ASendersTagOpensThePopupOnlyWhenItIsAnIdAndAName) {
    struct Case {
        const char* tag;
        bool opens;
        uint64_t id;
        const char* name;
    } cases[] = {
        {"12345-Bob", true, 12345, "Bob"},
        {"12345-Old-Fox", false, 0, ""},
        {"Bob-12345", false, 0, ""},
        {"-Bob", false, 0, ""},
        {"12345", false, 0, ""},
        {"1 2-Bob", false, 0, ""},
        {"99999999999999999999-Big", false, 0, ""},  // past 64 bits
        {"18446744073709551615-Max", true, 18446744073709551615u, "Max"},
    };
    showChat();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        UIManager::sharedDirector()->remove("ui_mail_secondcommond");
        runFrames(5);
        chat()->onNodeClick(2, c.tag, 0, engine::Point());
        runFrames(5);
        auto* popup = screenOf<MailSecondComponent>("ui_mail_secondcommond");
        EXPECT_EQ(popup != nullptr && UIManager::sharedDirector()->isShow("ui_mail_secondcommond"),
                  c.opens);
        if (!c.opens || !popup) continue;
        EXPECT_EQ(popup->getMode(), 6);
        EXPECT_EQ(popup->getKey(), c.id);
        EXPECT_EQ(popup->getPlayer().friendname(), c.name);
    }
}

TEST_F(ChatTest, CraftedNamesAndTextsStayPlainText) {
    // Names and texts that hold markup: each line of another player is one paragraph with one
    // button, the sender's; the text's own "button" is text.
    addLine(26107, "<i>'&", "</text><button tag='1-Evil' text='x'/>");
    addLine(26108, "a\"b", "<p>&amp;</p>'");
    addLine(kOwnId, "Kestrel", "<button tag='2-Me' text='y'/>");
    showChat();
    const std::vector<CCMediaParagraph*> shown = paragraphs();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(buttonsOf(shown[0]).size(), 1u);
    EXPECT_EQ(buttonsOf(shown[1]).size(), 1u);
    EXPECT_EQ(buttonsOf(shown[2]).size(), 0u) << "the player's own line has no button";
    // The first line's button opens the popup for its sender under the name as sent.
    buttonsOf(shown[0])[0]->sendActionsForControlEvents(engine::ControlEvents::kTouchUpInside);
    runFrames(5);
    auto* popup = screenOf<MailSecondComponent>("ui_mail_secondcommond");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getKey(), 26107u);
    EXPECT_EQ(popup->getPlayer().friendname(), "<i>'&");
}

TEST_F(ChatTest, TheWorldsLinesAtBothHeights) {
    logInToWorld();
    hideMainMenu();
    for (int frame = 0;
         frame < 600 && ChatDataManager::getInstance()->get_chatHistoryData().size() < 3; ++frame)
        runFrames(1);
    ASSERT_EQ(ChatDataManager::getInstance()->get_chatHistoryData().size(), 3u);
    for (int height : {960, 1136}) {
        UIManager::sharedDirector()->remove(kChat);
        runFrames(10);
        useHeight(height);
        showChat();
        runFrames(30);
        const std::vector<CCMediaParagraph*> shown = paragraphs();
        ASSERT_EQ(shown.size(), 3u);
        for (CCMediaParagraph* paragraph : shown) EXPECT_EQ(buttonsOf(paragraph).size(), 1u);
        screenshot("social_chat_world_640x" + std::to_string(height) + ".png");
    }
    // Old-Fox's name holds a "-": his button opens nothing.
    buttonsOf(paragraphs()[1])[0]->sendActionsForControlEvents(
        engine::ControlEvents::kTouchUpInside);
    runFrames(5);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow("ui_mail_secondcommond"));
    buttonsOf(paragraphs()[0])[0]->sendActionsForControlEvents(
        engine::ControlEvents::kTouchUpInside);
    runFrames(5);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_mail_secondcommond"));
}

}  // namespace
}  // namespace chattest
