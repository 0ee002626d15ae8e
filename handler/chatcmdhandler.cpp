#include "handler/chatcmdhandler.h"

#include <functional>
#include <string>

#include "handler/replyscreenhooks.h"
#include "manager/social/chatdatamanager.h"
#include "net/cmdreader.h"

using namespace std::placeholders;

ChatCmdHandler::ChatCmdHandler() = default;

void ChatCmdHandler::init() {
    auto* commands = cmd_dispatcher();
    commands->func_reg<Cmd::stChannelChatUserCmd>(
        std::bind(&ChatCmdHandler::on_stChannelChatUserCmd, this, _1, _2));
    commands->func_reg<Cmd::stMessNotify>(
        std::bind(&ChatCmdHandler::on_stMessNotify, this, _1, _2));
    commands->func_reg<Cmd::stRetAnnouncementCmd>(
        std::bind(&ChatCmdHandler::on_stRetAnnouncementCmd, this, _1, _2));
}

bool ChatCmdHandler::on_stChannelChatUserCmd(const Cmd::stChannelChatUserCmd* cmd, unsigned size) {
    Qar::CmdReader in(cmd, size);
    // The whole line record: the name and text fields end at its last byte.
    in.require(ChannelChatLine::kSize);
    const uint32_t channel = in.u32(6);
    if (!in.ok()) return false;
    if (channel == kWorldChannel || channel == kGuildChannel) addMsg(cmd, size);
    return true;
}

void ChatCmdHandler::addMsg(const Cmd::stChannelChatUserCmd* cmd, unsigned size) {
    ChatDataManager::getInstance()->addChatMsg(cmd, size);
}

bool ChatCmdHandler::on_stMessNotify(const Cmd::stMessNotify* cmd, unsigned size) {
    Qar::CmdReader in(cmd, size);
    in.require(10);
    const uint32_t kind = in.u32(6);
    // The text ends at its first zero byte, or at the end of the command without one.
    const std::string text = in.has(10, 1) ? in.textToEnd(10) : std::string();
    if (!in.ok()) return false;
    ReplyScreenHooks::get().addNotifyToQueue(kind, text);
    return true;
}

bool ChatCmdHandler::on_stRetAnnouncementCmd(const Cmd::stRetAnnouncementCmd*, unsigned) {
    return true;
}
