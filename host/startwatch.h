// What a run of the host watches from frame to frame: the frames run and the atlas's clock,
// whether the frame just run was drawn, the gateway commands sent and received, and the start
// (StartWatch: a line per start-up state, screen and connection phase, a screenshot of each
// new screen), which the script's `until` steps and a screen fixture's run wait on.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "host/hostscript.h"
#include "net/gamestate.h"
#include "net/traffichooks.h"

namespace engine {
class GLView;
}

namespace host {

// The device's clock of an atlas run (--atlas): a fixed start, 2026-12-28 00:00:00 UTC, held
// there until the fixture's screen is shown, then one second per 60 frames run since. The
// login takes as many frames as the servers take to answer, so a clock running from the start
// would put the server's time sync at a varying frame, and a count-down on the picture would be
// a second off now and then; held, every sync before the showing reads the same start, and the
// picture, a fixed number of frames after the showing, the same time in every run.
extern std::atomic<long> gFramesRun;
extern std::atomic<long> gFramesAtShow;  // -1 until the fixture's screen is shown
uint32_t frameClock();
// A fixture's "later": seconds by which the device's clock runs on from the screen's showing
// (0 before it or without one). frameClock adds them; outside the atlas the fixture's run
// gives the game laterSystemClock, the system's clock with them added.
extern std::atomic<uint32_t> gClockLater;
uint32_t laterSystemClock();

// Whether the frame just run was drawn (--draw-every leaves frames undrawn). A picture of an
// undrawn frame first draws the scene as it stands, which is what the frame would have drawn.
extern bool gFrameDrawn;
void drawForPicture();

// The gateway commands the connection handed to the socket and dispatched, counted by id since
// the start, for the script's `until sent` and `until received`. Sends come from the game
// thread and the worker.
class TrafficWatch : public TrafficHooks {
public:
    void commandSent(uint16_t id) override {
        std::lock_guard<std::mutex> lock(mutex_);
        ++sent_[id];
    }
    void commandDispatched(uint16_t id) override {
        std::lock_guard<std::mutex> lock(mutex_);
        ++received_[id];
    }
    bool sent(int id) const { return count(sent_, id) > 0; }
    bool received(int id) const { return count(received_, id) > 0; }

private:
    unsigned long count(const std::map<int, unsigned long>& counts, int id) const {
        std::lock_guard<std::mutex> lock(mutex_);
        auto found = counts.find(id);
        return found == counts.end() ? 0 : found->second;
    }
    mutable std::mutex mutex_;
    std::map<int, unsigned long> sent_;      // guarded by mutex_
    std::map<int, unsigned long> received_;  // guarded by mutex_
};

// Watches the start from frame to frame: a line per preloader state, screen and connection
// phase, and a screenshot of each new screen (under `shots`, when given): of its first frame,
// replaced half a second later (or at the run's end, if sooner) by one of the screen once its
// lists have filled and its show effect has ended, unless another screen has come by then.
class StartWatch {
public:
    StartWatch(std::string shots, const TrafficWatch& traffic)
        : shots_(std::move(shots)), traffic_(traffic) {}

    void afterFrame(engine::GLView& view);
    // Takes again the screenshot still waiting for its half second, before the run's end.
    void flushShot(engine::GLView& view);

    // The line of the loop's end, before the shutdown, with the reason of a failed run
    // (`failure`, empty when it did not fail).
    void ended(const std::string& failure) const;

    // The start-up preloader has finished and gone.
    bool startFinished() const { return preloaderGone_; }
    bool inGame() const { return phase_ == GameState::InGame; }

    // Whether what an `until` step waits for has come.
    bool reached(const ScriptStep& step) const;

private:
    void saveShot(engine::GLView& view, const std::string& path) const;

    std::string shots_;
    const TrafficWatch& traffic_;
    uint32_t state_ = 0xFFFFFFFF;
    int bestRank_ = -1;
    bool seenPreloader_ = false;
    bool preloaderGone_ = false;
    std::string screen_;
    int screens_ = 0;
    std::string pendingShot_;  // the path of the screenshot still waiting
    int pendingFrames_ = 0;
    GameState::State phase_ = GameState::Idle;
};

}  // namespace host
