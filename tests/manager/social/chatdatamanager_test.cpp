/*
 * Exercises the chat manager from raw command bytes to the markup kept in its history. chatCommand
 * lays out a command, deliver hands it over as the connection would, and the tests read the
 * history and the fakes that record pop-ups and screen updates. The sender's id decides between
 * the plain form and the one with a button, while the command's flag, the player's status and the
 * visible screens decide whether a pop-up follows.
 */
#include "manager/social/chatdatamanager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeonfakes.h"
#include "net/cmdwriter.h"

using dungeontest::DungeonWorld;

namespace {

// The chat command 10180 laid out field by field.
std::vector<uint8_t> chatCommand(uint64_t sender, const std::string& name, const std::string& text,
                                 uint8_t noPopup = 0) {
    CmdWriter cmd(ChannelChatLine::kSize);
    // The name field covers bytes 36 to 67 and the text starts at 68, so a name of the full 32
    // bytes has no terminator before the text.
    cmd.u16(0, 10180).u64(22, sender).u8(34, noPopup).text(36, 32, name).text(68, 256, text);
    return cmd.take();
}

// Passes the buffer's real length, so a shortened buffer reaches the manager as a short command.
void deliver(ChatDataManager& chat, const std::vector<uint8_t>& bytes) {
    chat.addChatMsg(reinterpret_cast<const Cmd::stChannelChatUserCmd*>(bytes.data()),
                    uint32_t(bytes.size()));
}

// The player's charid is 77, so a command with sender 77 is his own line and other senders are
// strangers.
class ChatDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override { world.player->getPlayerBaseInfo().charid = 77; }
    DungeonWorld world;
};

// Chat lines and announcements have separate limits. Of 17 lines the first two are dropped, of 4
// announcements the first, which leaves 15 + 3 = 18 entries. Announcements follow the lines
// whatever the arrival order.
TEST_F(ChatDataManagerTest, KeepsTheLastFifteenLinesAndThreeAnnouncements) {
    ChatDataManager& chat = *world.chat;
    for (int i = 1; i <= 16; ++i) chat.addChatMsg("line" + std::to_string(i));
    chat.addAnnounceMsg("a1");
    chat.addChatMsg("line17");
    for (int i = 2; i <= 4; ++i) chat.addAnnounceMsg("a" + std::to_string(i));
    std::deque<std::string> expected;
    for (int i = 3; i <= 17; ++i) expected.push_back("line" + std::to_string(i));
    for (int i = 2; i <= 4; ++i) expected.push_back("a" + std::to_string(i));
    EXPECT_EQ(chat.get_chatHistoryData(), expected);
    EXPECT_EQ(chat.get_chatHistoryData().size(), 18u);
    chat.clear_data();
    EXPECT_TRUE(chat.get_chatHistoryData().empty());
}

TEST_F(ChatDataManagerTest, OwnLinesCarryNoButton) {
    deliver(*world.chat, chatCommand(77, "me", "hello"));
    EXPECT_EQ(world.chat->get_chatHistoryData().back(),
              "<p><text color='255,255,255,0'>me: </text><text "
              "color='255,255,255,255'>hello</text></p>");
}

TEST_F(ChatDataManagerTest, OtherPlayersLinesCarryTheSenderButton) {
    // The id has its top bit set, so the tag shows that it is printed as an unsigned number; a
    // signed one would read -2.
    deliver(*world.chat, chatCommand(0xFFFFFFFFFFFFFFFEull, "bob", "hi"));
    EXPECT_EQ(world.chat->get_chatHistoryData().back(),
              "<p><button tag='18446744073709551614-bob' text='bob' normalImage='orange_edit.png' "
              "clickImage='orange_edit.png'/><text color='255,255,255,255'>: hi</text></p>");
}

// The name tries to close its attribute and the text tries to add a button. Both must come out as
// entities, and the ampersand must not be escaped a second time, which would turn &lt; into
// &amp;lt;.
TEST_F(ChatDataManagerTest, NamesAndTextsCannotAddMarkup) {
    deliver(*world.chat, chatCommand(5, "x' text='y", "<button tag='1-me'/>&\""));
    const std::string line = world.chat->get_chatHistoryData().back();
    EXPECT_EQ(
        line,
        "<p><button tag='5-x&apos; text=&apos;y' text='x&apos; text=&apos;y' "
        "normalImage='orange_edit.png' clickImage='orange_edit.png'/><text "
        "color='255,255,255,255'>: &lt;button tag=&apos;1-me&apos;/&gt;&amp;&quot;</text></p>");
    // The pop-up form is escaped the same way.
    ASSERT_EQ(world.overlay.notices.size(), 1u);
    EXPECT_EQ(world.overlay.notices[0],
              "101 <p><text color='255,255,255,0'>x&apos; text=&apos;y: </text><text "
              "color='255,255,255,255'>&lt;button tag=&apos;1-me&apos;/&gt;&amp;&quot;</text></p>");
}

TEST_F(ChatDataManagerTest, FullFieldsAreReadWithinTheirBounds) {
    std::vector<uint8_t> bytes = chatCommand(5, std::string(32, 'n'), std::string(256, 't'));
    deliver(*world.chat, bytes);
    const std::string line = world.chat->get_chatHistoryData().back();
    // The closing quote directly after 32 letters proves that the read stops at the field's end
    // and does not run on into the text.
    EXPECT_NE(line.find("text='" + std::string(32, 'n') + "'"), std::string::npos);
    EXPECT_NE(line.find(": " + std::string(256, 't') + "<"), std::string::npos);
    // A command shorter than its layout is dropped.
    bytes.resize(ChannelChatLine::kSize - 1);
    deliver(*world.chat, bytes);
    world.chat->addChatMsg(nullptr, 0);
    // Neither the command one byte short nor the null one leaves an entry, not even an empty one.
    EXPECT_EQ(world.chat->get_chatHistoryData().size(), 1u);
}

// Four lines arrive and all four are kept, but just the first raises a pop-up. The second forbids
// it by its flag, the third arrives during a battle, and the fourth finds the chat screen open and
// refreshes that instead.
TEST_F(ChatDataManagerTest, WhereALineGoes) {
    ChatDataManager& chat = *world.chat;
    deliver(chat, chatCommand(5, "a", "1"));
    deliver(chat, chatCommand(5, "a", "2", 1));  // raises no pop-up
    world.player->setUserStatus(USER_STATUS_BATTLE);
    deliver(chat, chatCommand(5, "a", "3"));
    world.player->setUserStatus(USER_STATUS_NORMAL);
    world.ui.visible = {"ui_chat"};
    deliver(chat, chatCommand(5, "a", "4"));
    EXPECT_EQ(world.overlay.notices.size(), 1u);
    EXPECT_EQ(world.screens.calls, std::vector<std::string>{"updateMessageUIList"});
    EXPECT_EQ(chat.get_chatHistoryData().size(), 4u);
}

}  // namespace
