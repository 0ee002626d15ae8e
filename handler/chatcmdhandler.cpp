#include "handler/chatcmdhandler.h"

#include <functional>
#include <string>

#include "handler/replyscreenhooks.h"
#include "manager/social/chatdatamanager.h"
#include "net/layouts.h"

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
    // The whole line record: the name and text fields end at its last byte.
    Ret::stChannelChatUserCmd reply;
    if (!reply.read(cmd, size)) return false;
    if (reply.channel == kWorldChannel || reply.channel == kGuildChannel) addMsg(cmd, size);
    return true;
}

void ChatCmdHandler::addMsg(const Cmd::stChannelChatUserCmd* cmd, unsigned size) {
    ChatDataManager::getInstance()->addChatMsg(cmd, size);
}

bool ChatCmdHandler::on_stMessNotify(const Cmd::stMessNotify* cmd, unsigned size) {
    // The text ends at its first zero byte, or at the end of the command without one.
    Ret::stMessNotify reply;
    if (!reply.read(cmd, size)) return false;
    ReplyScreenHooks::get().addNotifyToQueue(reply.kind, reply.text);
    return true;
}

bool ChatCmdHandler::on_stRetAnnouncementCmd(const Cmd::stRetAnnouncementCmd*, unsigned) {
    return true;
}
