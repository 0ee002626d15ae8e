#include "net/updatenode.h"

#include "net/cmdhandler.h"

UpdateNode::UpdateNode() {
    init();
    // No scene will enter it, so it runs its own enter steps and is pumped by the scheduler.
    onEnter();
    scheduleUpdate();
}

UpdateNode::~UpdateNode() {
    unscheduleUpdate();
    onExit();
}

void UpdateNode::update(float dt) {
    CmdHandler* connection = CmdHandler::getInstance();
    connection->socket_proc();
    connection->update();
    engine::Node::update(dt);
}
