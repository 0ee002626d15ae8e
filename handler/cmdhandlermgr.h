// The ordered list of the feature command handlers, in the order they were enlisted (the table
// of handler/commandhandlers.cpp). installCommandHandlers fills it and installs it as the
// connection's FeatureHandlerHooks, so that building the connection calls every handler's
// `init`, first to last. Entries are never removed; the handlers are not owned. Game thread
// only (the list fills at start-up, before any thread starts).
#pragma once

#include <vector>

#include "net/featurehandlerhooks.h"
#include "qar/base/singleton.h"

class SubCmdHandler;

class CmdHandlerMgr : public FeatureHandlerHooks, public Qar::Singleton<CmdHandlerMgr> {
public:
    CmdHandlerMgr() = default;
    ~CmdHandlerMgr() override;

    // Appends `handler` (not owned; null is logged and ignored).
    void add(SubCmdHandler* handler);
    const std::vector<SubCmdHandler*>& handlers() const { return handlers_; }

    // Calls `init` of every handler, in list order.
    void initFeatureHandlers() override;

private:
    std::vector<SubCmdHandler*> handlers_;
};
