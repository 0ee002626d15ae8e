#include "handler/commandhandlers.h"

#include "handler/chatcmdhandler.h"
#include "handler/cmdhandlermgr.h"
#include "handler/fubencmdhandler.h"
#include "handler/logincmdhandler.h"
#include "handler/othercmdhandler.h"
#include "handler/propertycmdhandler.h"
#include "handler/pvpcmdhandler.h"
#include "handler/relationcmdhandler.h"
#include "handler/socialcmdhandler.h"

namespace {

// The one object of a handler, built on the first call and kept until the process ends.
template <class Handler>
SubCmdHandler* handlerObject() {
    static Handler handler;
    return &handler;
}

// The feature command handlers in their fixed order: the connection calls their `init` first
// to last, so that of two registrations of one command the later handler's stays.
SubCmdHandler* (*const kCommandHandlers[])() = {
    // Between players: chat lines and the scrolling notices.
    &handlerObject<ChatCmdHandler>,
    // The player's own game: dungeons, the login and the role, activities and events, the
    // player's property.
    &handlerObject<FubenCmdHandler>,
    &handlerObject<LoginCmdHandler>,
    &handlerObject<OtherCmdHandler>,
    &handlerObject<PropertyCmdHandler>,
    // Against and beside other players: PvP and the arena, friends, the guild.
    &handlerObject<PvpCmdHandler>,
    &handlerObject<RelationCmdHandler>,
    &handlerObject<SocialCmdHandler>,
};

}  // namespace

void installCommandHandlers() {
    static bool enlisted = false;
    CmdHandlerMgr* manager = CmdHandlerMgr::getInstance();
    if (!enlisted) {
        enlisted = true;
        for (SubCmdHandler* (*handler)() : kCommandHandlers) manager->add(handler());
    }
    FeatureHandlerHooks::install(manager);
}
