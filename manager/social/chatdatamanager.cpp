/*
 * Turns chat commands into escaped rich-text lines and keeps the latest ones in two bounded
 * queues, one for chat and one for announcements. A command is read into a ChannelChatLine first,
 * then formatted by sender, stored, and either shown in the open chat window or raised as a
 * pop-up. The history is a third queue, rebuilt from the other two on request.
 */
#include "manager/social/chatdatamanager.h"

#include <cinttypes>
#include <cstdio>

#include "engine/base/log.h"
#include "manager/dungeon/mainscreenhooks.h"
#include "manager/dungeon/overlayhooks.h"
#include "manager/player/maincharacter.h"
#include "net/layouts.h"
#include "net/uihooks.h"

// Ties the size stated in the header to the layout that does the reading, so a change to one alone
// stops the build.
static_assert(ChannelChatLine::kSize == Ret::stChannelChatUserCmd::kFixedSize);

bool ChannelChatLine::read(const void* cmd, uint32_t size, ChannelChatLine& out) {
    Ret::stChannelChatUserCmd line;
    if (!line.read(cmd, size)) {
        engine::log("ChatDataManager: chat command of %u bytes is too short", size);
        return false;
    }
    out.senderId = line.who;
    out.noPopup = line.nopopup;
    out.name = line.name;
    out.text = line.text;
    return true;
}

std::string ChatDataManager::escapeMarkup(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // One pass over the input, so the ampersands written here are not escaped again. Text that is
    // already escaped would be: &lt; becomes &amp;lt;, so each text must pass through once only.
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '\'':
                out += "&apos;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

void ChatDataManager::addChatMsg(const std::string& markup) {
    // Dropping the oldest before adding keeps the queue at its cap: with 15 lines held, the first
    // goes and the new one becomes the fifteenth.
    if (chatLines_.size() >= kMaxChatLines) chatLines_.pop_front();
    chatLines_.push_back(markup);
}

void ChatDataManager::addAnnounceMsg(const std::string& markup) {
    if (announcements_.size() >= kMaxAnnouncements) announcements_.pop_front();
    announcements_.push_back(markup);
}

std::deque<std::string>& ChatDataManager::get_chatHistoryData() {
    // Rebuilt on each call, at most 15 + 3 = 18 entries. Changes made through the returned
    // reference are lost at the next call.
    history_.clear();
    history_.insert(history_.end(), chatLines_.begin(), chatLines_.end());
    history_.insert(history_.end(), announcements_.begin(), announcements_.end());
    return history_;
}

void ChatDataManager::clear_data() {
    chatLines_.clear();
    announcements_.clear();
    history_.clear();
}

std::string ChatDataManager::ownLineMarkup(const ChannelChatLine& line) {
    return "<p><text color='255,255,255,0'>" + escapeMarkup(line.name) +
           ": </text><text color='255,255,255,255'>" + escapeMarkup(line.text) + "</text></p>";
}

std::string ChatDataManager::otherLineMarkup(const ChannelChatLine& line) {
    const std::string name = escapeMarkup(line.name);
    // A 64-bit id has at most 20 digits, so 24 bytes hold it with its terminator.
    char id[24];
    std::snprintf(id, sizeof id, "%" PRIu64, line.senderId);
    // The id comes first and has digits only, so the first hyphen ends it even when the name
    // contains hyphens: sender 42 named A-B gives 42-A-B.
    const std::string tag = std::string(id) + "-" + name;
    return "<p><button tag='" + tag + "' text='" + name +
           "' normalImage='orange_edit.png' clickImage='orange_edit.png'/>" +
           "<text color='255,255,255,255'>" + ": " + escapeMarkup(line.text) + "</text></p>";
}

void ChatDataManager::addChatMsg(const Cmd::stChannelChatUserCmd* cmd, uint32_t size) {
    if (cmd == nullptr) return;
    ChannelChatLine line;
    if (!ChannelChatLine::read(cmd, size, line)) return;
    MainCharacter* player = MainCharacter::getInstance();
    const bool own = line.senderId == player->getPlayerBaseInfo().getCharid();
    // Stored before the window is refreshed, so the history already contains the line by then.
    addChatMsg(own ? ownLineMarkup(line) : otherLineMarkup(line));
    if (UiHooks::get().exists("ui_chat") && UiHooks::get().isShow("ui_chat")) {
        MainScreenHooks::get().updateMessageUIList();
    } else if (line.noPopup == 0 && player->getUserStatus() == USER_STATUS_NORMAL) {
        popTips(line);
    }
}

void ChatDataManager::popTipsMessage(const Cmd::stChannelChatUserCmd* cmd, uint32_t size) {
    if (cmd == nullptr) return;
    ChannelChatLine line;
    if (ChannelChatLine::read(cmd, size, line)) popTips(line);
}

void ChatDataManager::popTips(const ChannelChatLine& line) {
    // The pop-up uses the plain form for any sender, so it carries no sender button.
    OverlayHooks::get().addDownNotify(ownLineMarkup(line), kPopupNoticeType);
}
