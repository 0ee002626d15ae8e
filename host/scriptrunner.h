// The script's interpreter (the steps host/hostscript.h reads): before each frame the steps
// that are due, touches, typed keys, screens shown and hidden, waits until what the run
// watches has come (host/startwatch.h); after it the screenshots they asked for. The texts'
// dump and the login are here too: a screen fixture's run does both as well.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "host/hostscript.h"
#include "host/startwatch.h"
#include "ui/uiprobe.h"

class AppDelegate;
namespace engine {
class GLView;
}

namespace host {

// The texts of every shown screen (uiprobe::dumpTexts, or the `texts` given) written to `path`.
bool writeDump(const std::string& path, const std::string& texts = uiprobe::dumpTexts());

// What the login screen's button does with what the player entered: the tables of a
// process's first login (LoginCompoment::loadFirstLoginData), then MainCharacter's input
// account, password and login zone and MainCharacter::login.
void loginWith(const std::string& account, const std::string& password, int zone);

// Runs the script's steps that are due; false once it quits.
class ScriptRunner {
public:
    explicit ScriptRunner(std::vector<host::ScriptStep> steps, std::string out)
        : steps_(std::move(steps)), out_(std::move(out)) {}

    bool finished() const { return next_ >= steps_.size() && waiting_ == 0; }
    bool quit() const { return quit_; }
    bool failed() const { return failed_; }
    // Why the script failed ("script line 5: not reached in 60 s"); empty while it has not.
    const std::string& failure() const { return failure_; }

    // Before a frame: the input steps up to the next wait.
    void beforeFrame(AppDelegate& app, const StartWatch& watch);

    // After a frame is drawn: the screenshots asked for before it.
    void afterFrame(engine::GLView& view);

private:
    // Ends the run as failed: the reason on stderr after "kesra: ", kept for failure().
    template <typename... Args>
    void fail(const char* format, Args... args) {
        char text[1024];
        std::snprintf(text, sizeof text, format, args...);
        failure_ = text;
        std::fprintf(stderr, "kesra: %s\n", text);
        failed_ = quit_ = true;
    }

    std::vector<host::ScriptStep> steps_;
    std::string out_;
    size_t next_ = 0;
    int waiting_ = 0;
    bool quit_ = false;
    bool failed_ = false;
    std::string failure_;
    bool untilStarted_ = false;
    std::chrono::steady_clock::time_point untilEnd_;
    std::vector<std::string> pendingShots_;
};

}  // namespace host
