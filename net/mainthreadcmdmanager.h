// Carries work from any thread to the game thread: commands queued with addCmd() are run and
// deleted, in the order queued, by the next per-frame onRunCmd() on the game thread.
//
// addCmd() may be called from any thread and blocks only for the append. onRunCmd() belongs to
// the game thread; it holds no lock while a command runs, so a command may queue further
// commands, which run at the following frame.
#pragma once

#include <mutex>
#include <vector>

#include "engine/base/ref.h"
#include "net/mainthreadcmd.h"

class MainThreadCmdManager : public engine::Ref {
public:
    // The process-wide instance, created on the first call (from any thread) and kept until
    // the process ends.
    static MainThreadCmdManager* sharedDirector();

    MainThreadCmdManager() = default;
    // Deletes the commands still queued without running them.
    ~MainThreadCmdManager() override;

    // Queues `cmd` and takes ownership of it. Null is ignored; an object already queued stays
    // queued once. An object must not be queued again once it has been run.
    void addCmd(MainThreadCmd* cmd);

    // Schedules onRunCmd on the director's scheduler to run once every frame (an interval of
    // 0.0001 s, not paused). Game thread, once, before commands can usefully run.
    void startRunCmd();

    // The per-frame step: runs and deletes every command queued before it began. `dt`, the
    // frame's time step, is not used.
    void onRunCmd(float dt);

private:
    std::mutex mutex;
    std::vector<MainThreadCmd*> commands;  // guarded by mutex
};
