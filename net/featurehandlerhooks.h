// The connection's way to the feature command handlers (CmdHandlerMgr and its SubCmdHandler
// list): while the connection is being built, after its dispatchers exist and before it
// registers its own callbacks, it asks them to register theirs. The handler layer installs
// its implementation before the connection is created; until then the call logs its name and
// registers nothing. Game thread only.
#pragma once

#include "engine/base/hookslot.h"

class FeatureHandlerHooks : public HookSlot<FeatureHandlerHooks> {
public:
    virtual ~FeatureHandlerHooks() = default;

    // Calls `init` of every enlisted feature handler, in enlistment order; each registers
    // through CmdHandler::cmd_dispatcher and CmdHandler::msg_dispatcher.
    virtual void initFeatureHandlers();
};
