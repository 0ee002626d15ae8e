// The feature command handlers' start-up: the one table of the eight handlers
// (handler/commandhandlers.cpp), enlisted with CmdHandlerMgr in the table's order, which is
// the order their `init` runs in while the connection is built; and CmdHandlerMgr installed
// as the connection's FeatureHandlerHooks. installApplicationHooks (app/appstartup.h) calls
// it, from the start-up of installUpwardInterfaces (screens/startup/gamestartup.h), before
// the connection is built; a test that builds a connection with the handlers and without that
// start-up calls it itself. Game thread; calling it again changes nothing.
#pragma once

void installCommandHandlers();
