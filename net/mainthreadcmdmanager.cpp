/*
 * Commands gather in a mutex-guarded vector until the scheduled frame step takes the whole batch
 * and runs it unlocked.
 */
#include "net/mainthreadcmdmanager.h"

#include <algorithm>

#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"

MainThreadCmdManager* MainThreadCmdManager::sharedDirector() {
    // Initialising a local static is thread-safe, so racing first calls still create one object.
    static MainThreadCmdManager* instance = new MainThreadCmdManager();
    return instance;
}

MainThreadCmdManager::~MainThreadCmdManager() {
    std::lock_guard<std::mutex> lock(mutex);
    for (MainThreadCmd* cmd : commands) delete cmd;
    commands.clear();
}

void MainThreadCmdManager::startRunCmd() {
    engine::Director::getInstance()->getScheduler()->schedule(
        this, static_cast<engine::SelSchedule>(&MainThreadCmdManager::onRunCmd), 0.0001f, false);
}

void MainThreadCmdManager::addCmd(MainThreadCmd* cmd) {
    if (cmd == nullptr) return;
    std::lock_guard<std::mutex> lock(mutex);
    // A pointer held twice in one batch would be run again after its delete.
    if (std::find(commands.begin(), commands.end(), cmd) != commands.end()) return;
    commands.push_back(cmd);
}

void MainThreadCmdManager::onRunCmd(float /*dt*/) {
    std::vector<MainThreadCmd*> running;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Swapping empties the queue in constant time, so addCmd never waits for a run() and may
        // be called from inside one.
        running.swap(commands);
    }
    for (MainThreadCmd* cmd : running) {
        cmd->run();
        delete cmd;
    }
}
