// The recent world-chat lines and announcements as rich-text markup: an incoming chat command
// becomes a line (another player's name a button that carries the sender), the chat window is
// refreshed when open, and otherwise the line pops up in the lower notice bar. Game thread
// only.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "qar/base/singleton.h"

namespace Cmd {
struct stChannelChatUserCmd;
}

// The chat command 10180 as read from its bytes.
struct ChannelChatLine {
    static constexpr uint32_t kSize = 335;      // Ret::stChannelChatUserCmd's fixed part
    static constexpr uint32_t kNameSize = 32;   // its name field, text[32] at 36
    static constexpr uint32_t kTextSize = 256;  // its text field, text[256] at 68

    uint64_t senderId = 0;
    uint8_t noPopup = 0;  // not 0: the line raises no pop-up
    std::string name;
    std::string text;

    // Reads the line through Ret::stChannelChatUserCmd; false (logged) for a command shorter
    // than its layout.
    static bool read(const void* cmd, uint32_t size, ChannelChatLine& out);
};

class ChatDataManager : public Qar::Singleton<ChatDataManager> {
public:
    static constexpr size_t kMaxChatLines = 15;
    static constexpr size_t kMaxAnnouncements = 3;
    static constexpr int kPopupNoticeType = 101;

    ChatDataManager() = default;
    ~ChatDataManager() override = default;

    // Text made safe inside the markup: & < > ' " written as character references.
    static std::string escapeMarkup(const std::string& text);

    void addChatMsg(const std::string& markup);
    void addAnnounceMsg(const std::string& markup);
    // The chat lines, then the announcements.
    std::deque<std::string>& get_chatHistoryData();
    void clear_data();

    // The line of a chat command (see the header comment); nothing for a short command.
    void addChatMsg(const Cmd::stChannelChatUserCmd* cmd, uint32_t size);
    void popTipsMessage(const Cmd::stChannelChatUserCmd* cmd, uint32_t size);

    // The markup of a line: the player's own, another player's (with the sender button),
    // and the pop-up's.
    static std::string ownLineMarkup(const ChannelChatLine& line);
    static std::string otherLineMarkup(const ChannelChatLine& line);

private:
    void popTips(const ChannelChatLine& line);

    std::deque<std::string> chatLines_;
    std::deque<std::string> announcements_;
    std::deque<std::string> history_;
};
