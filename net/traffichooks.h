// What the connection tells an observer of its gateway traffic: the id of every gateway
// command it hands to the socket and of every received gateway command it dispatches. The
// game itself watches nothing here; a program that drives the game (the desktop host's
// scripts) installs an observer to wait for a request to leave or a reply to be handled.
// Unlike the other hooks, an operation nobody has installed does nothing and logs nothing.
#pragma once

#include <cstdint>

#include "engine/base/hookslot.h"

class TrafficHooks : public HookSlot<TrafficHooks> {
public:
    virtual ~TrafficHooks() = default;

    // A gateway command queued on the socket: the game's requests (game thread) and the
    // gateway login's version and login commands (worker thread). Any thread.
    virtual void commandSent(uint16_t) {}
    // A received gateway command after the callback of its id ran (or was found missing).
    // Game thread.
    virtual void commandDispatched(uint16_t) {}
};
