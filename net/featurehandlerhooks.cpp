/*
 * The fallback used without a handler layer: it only reports the call.
 */
#include "net/featurehandlerhooks.h"

void FeatureHandlerHooks::initFeatureHandlers() {
    unwiredCall("CmdHandlerMgr (SubCmdHandler::init)");
}
