// A fresh connection object per test, with the layers above it faked, the device clock and the
// server clock under the test's control, a worker thread of its own, and the jobs the connection
// posts counted as they run.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "connectionfakes.h"
#include "net/cmdhandler.h"
#include "net/gamestate.h"
#include "net/gametime.h"
#include "net/testpeer.h"
#include "qar/base/workerthread.h"

namespace testsupport {

// The device clock the connection reads (seconds) and the one the server clock reads.
inline std::atomic<int64_t> gDeviceNow{1000};
inline std::atomic<uint32_t> gGameClockNow{5000};
inline int64_t deviceNow() {
    return gDeviceNow.load();
}
inline uint32_t gameClockNow() {
    return gGameClockNow.load();
}

class TestCmdHandler : public CmdHandler {
public:
    // Jobs go to the worker only when `forward` is set; either way their names are recorded, and
    // each run of a forwarded job is counted.
    std::atomic<bool> forward{false};

    std::vector<std::string> posted() {
        std::lock_guard<std::mutex> lock(mutex_);
        return posted_;
    }
    int runs(const std::string& name) {
        std::lock_guard<std::mutex> lock(mutex_);
        return runs_[name];
    }

protected:
    void post_job(const std::string& name, std::function<bool()> job) override {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            posted_.push_back(name);
        }
        if (!forward) return;
        CmdHandler::post_job(name, [this, name, job] {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                ++runs_[name];
            }
            return job();
        });
    }

private:
    std::mutex mutex_;
    std::vector<std::string> posted_;  // guarded by mutex_
    std::map<std::string, int> runs_;  // guarded by mutex_
};

class ConnectionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        gDeviceNow = 1000;
        gGameClockNow = 5000;
        GameState& state = *GameState::getInstance();
        state.setState(GameState::Idle);
        state.setInGameDrop(false);
        state.setTimeoutFlag(false);
        clock = std::make_unique<GameTime>(gameClockNow);
        worker = std::make_unique<Qar::WorkerThread>();
        ASSERT_EQ(Qar::WorkerThread::getInstance(), worker.get());
        handler = std::make_unique<TestCmdHandler>();
        ASSERT_EQ(CmdHandler::getInstance(), handler.get());
        handler->setClock(deviceNow);
        handler->set_server_clock(clock.get());
    }
    void TearDown() override {
        // The worker's jobs use the connection: it goes first. The socket's threads call the
        // connection's overrides: they end before its destruction begins.
        worker.reset();
        handler->stop_threads();
        handler.reset();
        clock.reset();
    }

    // One frame of the connection's pump.
    void frame() {
        handler->socket_proc();
        handler->update();
    }

    GameState& state() { return *GameState::getInstance(); }

    InstalledFakes fakes;
    std::unique_ptr<GameTime> clock;
    std::unique_ptr<Qar::WorkerThread> worker;
    std::unique_ptr<TestCmdHandler> handler;
};

// A port on 127.0.0.1 that nothing listens on (bound once, then released).
inline unsigned short closedPort() {
    TestPeer listener;
    return listener.port();
}

}  // namespace testsupport
