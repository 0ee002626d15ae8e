// The base of the feature command handlers. Each handler is one object, which the start-up's
// table (handler/commandhandlers.cpp) builds and appends to CmdHandlerMgr's list; its `init`
// registers its callbacks with the connection's two dispatchers while the connection is being
// built.
//
// A command operation is `bool on_<struct>(const Cmd::<struct>*, unsigned size)`, given the
// whole received command (header included), returning true once it has processed it; a
// message operation is `void on_<message>(const T&)`. Game thread only.
#pragma once

#include "net/dispatcher.h"
#include "net/nulltype.h"
#include "net/protodispatcher.h"

class SubCmdHandler {
public:
    SubCmdHandler() = default;
    virtual ~SubCmdHandler() = default;
    SubCmdHandler(const SubCmdHandler&) = delete;
    SubCmdHandler& operator=(const SubCmdHandler&) = delete;

    // Registers the handler's callbacks, in the order its table gives.
    virtual void init() = 0;

protected:
    // The connection's dispatchers (the connection singleton; during its construction, the one
    // being built).
    static Qar::Dispatcher<Qar::NullType>* cmd_dispatcher();
    static Qar::ProtoDispatcher<Qar::NullType>* msg_dispatcher();
};
