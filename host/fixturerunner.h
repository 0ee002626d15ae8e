// A screen fixture's run (--screen-fixture, host/screenfixture.h) from frame to frame: the
// fixture read and checked before the start and its stored settings written, then the start to
// its end, the first login's loads, the login when the world logs in, the world's requests,
// the screen shown with its block, z-order and layer, a second for its show effect, the
// picture of that frame and the dump of the shown screens' texts; in the atlas (--atlas) then
// its hide, removal and three more openings with their times and memory.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "host/options.h"
#include "host/screenfixture.h"
#include "host/startwatch.h"

namespace engine {
class GLView;
}

namespace host {

// Reads and checks a screen fixture before the start: status 0 when it can run, else 1 with a
// line saying why.
int loadScreenFixture(const std::string& path, host::ScreenFixture& fixture);

// The stored settings of the fixture's world, written before the start.
void writeFixtureSettings(const host::ScreenFixture& fixture);

// A screen fixture's run from frame to frame: the start to its end, the first login's loads,
// the login when the world logs in, the screen shown with its block, z-order and layer, a second
// for its show effect, then the picture of that frame and the dump of the shown screens' texts.
class FixtureRunner {
public:
    FixtureRunner(host::ScreenFixture fixture, const Options& options);

    bool done() const { return phase_ == Phase::Done; }
    bool failed() const { return failed_; }
    // The first frame after the showing is drawn whatever --draw-every says: its open time
    // counts its drawing.
    bool drawsNextFrame() const { return phase_ == Phase::Settle && firstFrame_; }
    // Once the picture is taken, nothing the servers answer is looked at any more: the frames
    // of the hides, removals and reopenings need no pacing.
    bool pictureTaken() const {
        return phase_ != Phase::Start && phase_ != Phase::Login && phase_ != Phase::Settle;
    }

    void beforeFrame(const StartWatch& watch);
    void afterFrame(engine::GLView& view);

private:
    enum class Phase {
        Start,
        Login,
        Settle,
        Hiding,
        Removing,
        Reopened,
        Rehiding,
        Reremoving,
        Done
    };

    // Removes the fixture's "closes" screens; false (the run failed) when one is not shown.
    bool closed();
    void next(Phase phase, int frames);
    // The picture and dump of the settled screen; then, in the atlas, its hide.
    void picture(engine::GLView& view);
    void afterHide();
    void afterRemove();
    // The world's requests, checked when the fixture was read, to the gateway.
    void sendRequests();
    void show();
    // The fixture's block built anew and the screen shown on its layer.
    void showScreen();
    void restartClock(int seconds);
    // Ends the run with `what` once the phase's time is up.
    void expire(const char* what);

    host::ScreenFixture fixture_;
    const Options& options_;
    std::string shotPath_;
    std::string dumpPath_;
    std::string boxesPath_;
    Phase phase_ = Phase::Start;
    int settleFrames_ = 0;
    int waitFrames_ = 0;
    int reopenings_ = 0;
    int inGameFrames_ = 0;
    // The open time on the game thread's CPU clock: the show call, then its first frame.
    bool firstFrame_ = false;
    double showMs_ = 0;
    double afterShowMs_ = 0;
    double frameMs_ = 0;
    std::vector<std::string> baseScreens_;
    bool failed_ = false;
    std::chrono::steady_clock::time_point deadline_;
};

}  // namespace host
