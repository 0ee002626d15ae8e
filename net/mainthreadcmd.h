// Work that another thread hands to the game thread through MainThreadCmdManager.
// A subclass carries copies of the values its run() needs; the queue owns the object once it
// is queued, runs it on the game thread and deletes it.
#pragma once

class MainThreadCmd {
public:
    virtual ~MainThreadCmd() = default;
    // Does the command's work; called once, on the game thread.
    virtual void run() = 0;
};
