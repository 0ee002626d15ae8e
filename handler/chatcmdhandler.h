// The gateway's chat line, its scrolling notices and its announcement command: lines of the
// two chat channels the client shows go to ChatDataManager, notices to the lower notice bar,
// the announcement command is accepted and ignored. Game thread only.
#pragma once

#include <cstdint>

#include "handler/subcmdhandler.h"
#include "net/cmdtypes.h"

class ChatCmdHandler : public SubCmdHandler {
public:
    // The channels whose lines the client keeps.
    static constexpr uint32_t kWorldChannel = 2;
    static constexpr uint32_t kGuildChannel = 27;

    ChatCmdHandler();
    void init() override;

    bool on_stChannelChatUserCmd(const Cmd::stChannelChatUserCmd* cmd, unsigned size);
    bool on_stMessNotify(const Cmd::stMessNotify* cmd, unsigned size);
    bool on_stRetAnnouncementCmd(const Cmd::stRetAnnouncementCmd* cmd, unsigned size);

    // Hands a whole chat line to ChatDataManager.
    void addMsg(const Cmd::stChannelChatUserCmd* cmd, unsigned size);
};
