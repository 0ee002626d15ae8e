/*
 * Keeps the enlisted handlers in order, runs their `init` in that order, and withdraws itself from
 * the hook slot when destroyed.
 */
#include "handler/cmdhandlermgr.h"

#include "engine/base/log.h"
#include "handler/subcmdhandler.h"

CmdHandlerMgr::~CmdHandlerMgr() {
    // Clears the slot only while it still refers to this object, so a different installed
    // implementation stays in place.
    if (&FeatureHandlerHooks::get() == this) FeatureHandlerHooks::install(nullptr);
}

void CmdHandlerMgr::add(SubCmdHandler* handler) {
    if (handler == nullptr) {
        engine::log("CmdHandlerMgr: a null handler is not enlisted");
        return;
    }
    handlers_.push_back(handler);
}

void CmdHandlerMgr::initFeatureHandlers() {
    for (SubCmdHandler* handler : handlers_) handler->init();
}
