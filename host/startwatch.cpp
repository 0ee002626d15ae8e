// The run's watch of the start and its frames (host/startwatch.h).
#include "host/startwatch.h"

#include <chrono>
#include <cstdio>

#include "app/gamepreloader.h"
#include "app/singletonprobe.h"
#include "engine/render/glrenderer.h"
#include "engine/render/glview.h"
#include "engine/scene/director.h"
#include "host/screenfixture.h"
#include "ui/uimanager.h"
#include "ui/uiprobe.h"

namespace host {

std::atomic<long> gFramesRun{0};
std::atomic<long> gFramesAtShow{-1};
std::atomic<uint32_t> gClockLater{0};

namespace {

constexpr uint32_t kAtlasClockStart = 1798416000;
// A new screen's screenshot is taken again after half a second of frames, once its lists have
// filled and its show effect has ended.
constexpr int kShotDelayFrames = 30;

// Taken during static initialisation, before main: the start of the process as the host sees it.
const std::chrono::steady_clock::time_point gProcessStart = std::chrono::steady_clock::now();

// The order in which the start-up preloader passes its states (9 and 10 come after 11 and 12).
int stateRank(uint32_t state) {
    // The index is the rank: state 12 ranks 10 and state 9 ranks 11. A run that has got to 12
    // therefore has not yet reached 9, while one at 9 has already passed 12.
    static const uint32_t kOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 9, 10, 13, 14, 15, 16, 17};
    for (int i = 0; i < 18; ++i)
        if (kOrder[i] == state) return i;
    return -1;
}

// Indexed by the state's own number, not by its rank.
const char* stateName(uint32_t state) {
    static const char* const kNames[] = {"fetching the server configuration",
                                         "checking the system version",
                                         "the server configuration failed",
                                         "checking the resource version",
                                         "clearing old downloads",
                                         "fetching the file list",
                                         "file list ready",
                                         "comparing files",
                                         "comparison done",
                                         "downloading changed files",
                                         "downloads done",
                                         "fetching the zone list",
                                         "zone list ready",
                                         "decoding textures",
                                         "textures decoded",
                                         "creating textures",
                                         "creating layout assets",
                                         "finishing"};
    return state < 18 ? kNames[state] : "unknown";
}

// What the game shows: the screen recorded as current, else the start-up screen while the
// preloader exists.
std::string runningScreen() {
    std::string name = UIManager::sharedDirector()->getCurrentComponentName();
    if (!name.empty()) return name;
    if (SingletonProbe<GamePreloader>::peek()) return "start-up";
    return std::string();
}

// A line on stdout, ending with the time since the process started, in one write: the
// framework's trace lines come from other threads too.
template <typename... Args>
void say(const char* format, Args... args) {
    std::chrono::duration<double> since = std::chrono::steady_clock::now() - gProcessStart;
    // A longer text is cut to 1023 characters. Arguments are passed on to snprintf, so strings
    // must come as c_str().
    char text[1024];
    std::snprintf(text, sizeof text, format, args...);
    std::printf("kesra: %s (at %.3f s)\n", text, since.count());
    // Puts the line out at once, also when stdout is a pipe or a file and therefore fully
    // buffered.
    std::fflush(stdout);
}

}  // namespace

uint32_t frameClock() {
    // Loaded once, so the test and the subtraction below use the same value.
    const long shown = gFramesAtShow.load();
    if (shown < 0) return kAtlasClockStart;
    // Shown at frame 500 with a later of 30, frame 620 reads the start + 30 + 2. The division
    // drops fractions, so frames 500 to 559 share one second.
    return kAtlasClockStart + gClockLater.load() +
           static_cast<uint32_t>((gFramesRun.load() - shown) / 60);
}

// Does not look at gFramesAtShow: the offset counts as soon as gClockLater is set, and time passes
// with the system's clock, not with frames.
uint32_t laterSystemClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count()) +
           gClockLater.load();
}

bool gFrameDrawn = true;
// Sets the flag after drawing, so a second picture of the same frame does not draw the scene
// again.
void drawForPicture() {
    if (gFrameDrawn) return;
    engine::Director::getInstance()->drawScene();
    gFrameDrawn = true;
}

// Meant to run once per frame: it compares the preloader's state, the screen and the connection
// phase with those of the previous call and reports only changes. reached() answers from what is
// recorded here, and the screenshot delay counts these calls.
void StartWatch::afterFrame(engine::GLView& view) {
    if (GamePreloader* preloader = SingletonProbe<GamePreloader>::peek()) {
        uint32_t state = preloader->getGamePreloadType();
        // The best rank only rises, so a wait once met stays met, and a state that came and went
        // between two calls is covered by a later one of higher rank.
        if (stateRank(state) > bestRank_) bestRank_ = stateRank(state);
        if (state != state_) {
            state_ = state;
            say("start-up state %u: %s", state, stateName(state));
        }
        seenPreloader_ = true;
    } else if (seenPreloader_ && !preloaderGone_) {
        // Gone counts as finished only after the preloader has been seen; otherwise the frames
        // before its creation would pass for a finished start.
        preloaderGone_ = true;
        // The highest rank there is, so waits for any of the known states are met even if the last
        // ones were never observed.
        bestRank_ = 17;
        say("start-up finished");
    }
    std::string screen = runningScreen();
    if (screen != screen_) {
        screen_ = screen;
        // A screen gone before its half second keeps the picture of its first frame.
        pendingShot_.clear();
        // With neither a screen nor a preloader the name is empty: the change is remembered but
        // not counted, logged or pictured. A screen that returns afterwards counts as new.
        if (!screen.empty()) {
            ++screens_;
            say("screen %s", screen.c_str());
            if (!shots_.empty()) {
                char name[32];
                // The counter keeps two showings of one screen in separate files; the third
                // screen's name begins "screen-03-".
                std::snprintf(name, sizeof name, "screen-%02d-", screens_);
                pendingShot_ = shots_ + "/" + name + host::screenFileName(screen) + ".png";
                // Counted down only in later calls that find the same screen, so the second
                // picture is taken on the 30th call after this one, over the same path.
                pendingFrames_ = kShotDelayFrames;
                saveShot(view, pendingShot_);
            }
        }
    } else if (!pendingShot_.empty() && --pendingFrames_ <= 0) {
        flushShot(view);
    }
    GameState::State phase = GameState::getInstance()->getState();
    // phase_ starts as Idle, so a connection that is still idle gives no line.
    if (phase != phase_) {
        phase_ = phase;
        say("connection phase %u", static_cast<unsigned>(phase));
        if (phase == GameState::InGame) say("in game: the gateway's user data has arrived");
    }
}

// Draws an undrawn frame first, so the picture shows the current scene. Only a successful save is
// logged.
void StartWatch::saveShot(engine::GLView& view, const std::string& path) const {
    drawForPicture();
    if (view.getRenderer()->saveScreenshot(path)) say("screenshot %s", path.c_str());
}

void StartWatch::flushShot(engine::GLView& view) {
    if (pendingShot_.empty()) return;
    saveShot(view, pendingShot_);
    // Cleared whether or not the save succeeded, so a picture is not retried and another flush
    // does nothing.
    pendingShot_.clear();
}

void StartWatch::ended(const std::string& failure) const {
    if (failure.empty()) {
        say("the run ended after %ld frames", gFramesRun.load());
    } else {
        say("the run ended after %ld frames, failed: %s", gFramesRun.load(), failure.c_str());
    }
}

// Screen, State and InGame answer from the last afterFrame, while Shown and Toast ask the UI at
// the moment of the call. Sent and Received count from the start of the run, so a command that
// passed before the wait began meets it at once.
bool StartWatch::reached(const ScriptStep& step) const {
    switch (step.condition) {
        case host::ScriptStep::Condition::Screen:
            return screen_ == step.text;
        case host::ScriptStep::Condition::Shown:
            return UIManager::sharedDirector()->isShow(step.text);
        case host::ScriptStep::Condition::Toast:
            return uiprobe::toastShows(step.text);
        case host::ScriptStep::Condition::State:
            return bestRank_ >= stateRank(static_cast<uint32_t>(step.number));
        case host::ScriptStep::Condition::InGame:
            return phase_ == GameState::InGame;
        case host::ScriptStep::Condition::Sent:
            return traffic_.sent(step.number);
        case host::ScriptStep::Condition::Received:
            return traffic_.received(step.number);
    }
    return false;
}

}  // namespace host
