/*
 * Both accessors ask the CmdHandler singleton afresh at each call and keep no pointer themselves.
 */
#include "handler/subcmdhandler.h"

#include "net/cmdhandler.h"

Qar::Dispatcher<Qar::NullType>* SubCmdHandler::cmd_dispatcher() {
    return CmdHandler::getInstance()->cmd_dispatcher();
}

Qar::ProtoDispatcher<Qar::NullType>* SubCmdHandler::msg_dispatcher() {
    return CmdHandler::getInstance()->msg_dispatcher();
}
