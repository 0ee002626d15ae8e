// kesra: the game on this machine. Draws into an offscreen EGL view, runs the director's
// loop at 60 frames a second, takes touches and typed text from a script and saves
// screenshots on request. See `kesra --help`.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/appdelegate.h"
#include "app/appstartup.h"
#include "engine/base/log.h"
#include "engine/io/fileutils.h"
#include "engine/render/glrenderer.h"
#include "engine/render/glview.h"
#include "engine/scene/director.h"
#include "engine/scene/touchdispatcher.h"
#include "engine/ui/editbox.h"
#include "host/hostscript.h"

namespace {

const char kUsage[] =
    "Usage: kesra [options]\n"
    "Runs the game in an offscreen window at 60 frames a second.\n"
    "\n"
    "  --size WxH         window size in pixels (default 640x960)\n"
    "  --frames N         stop after N frames (default: run until the script quits,\n"
    "                     or for ever without a script)\n"
    "  --script FILE      scripted input, one step a line:\n"
    "                       wait N | tap X Y | drag X1 Y1 X2 Y2 | type TEXT | return |\n"
    "                       screenshot NAME.png | background | foreground | quit\n"
    "                     (points in design coordinates, '#' starts a comment)\n"
    "  --out DIR          folder of the screenshots (default: the current folder)\n"
    "  --resources DIR    the game's resource folder (default: the current folder)\n"
    "  --writable DIR     the folder for settings and downloads (default: the current folder)\n"
    "  --fast             do not wait between frames\n"
    "  --help             this text\n";

struct Options {
    int width = 640;
    int height = 960;
    long frames = -1;
    std::string script;
    std::string out = ".";
    std::string resources;
    std::string writable;
    bool fast = false;
};

bool parseSize(const std::string& text, int& width, int& height) {
    char* end = nullptr;
    long w = std::strtol(text.c_str(), &end, 10);
    if (!end || *end != 'x') return false;
    long h = std::strtol(end + 1, &end, 10);
    if (!end || *end != '\0' || w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// 0 to run, 1 after --help, 2 on a bad command line.
int parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 1;
        } else if (arg == "--fast") {
            options.fast = true;
        } else if (arg == "--size") {
            if (!value(text) || !parseSize(text, options.width, options.height)) {
                std::fprintf(stderr, "kesra: --size needs WxH (16 to 8192 pixels each)\n");
                return 2;
            }
        } else if (arg == "--frames") {
            char* end = nullptr;
            if (!value(text)) text.clear();
            options.frames = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || options.frames < 0) {
                std::fprintf(stderr, "kesra: --frames needs a number of frames\n");
                return 2;
            }
        } else if (arg == "--script") {
            if (!value(options.script)) return std::fprintf(stderr, "kesra: --script FILE\n"), 2;
        } else if (arg == "--out") {
            if (!value(options.out)) return std::fprintf(stderr, "kesra: --out DIR\n"), 2;
        } else if (arg == "--resources") {
            if (!value(options.resources)) {
                return std::fprintf(stderr, "kesra: --resources DIR\n"), 2;
            }
        } else if (arg == "--writable") {
            if (!value(options.writable)) {
                return std::fprintf(stderr, "kesra: --writable DIR\n"), 2;
            }
        } else {
            std::fprintf(stderr, "kesra: unknown option %s (see kesra --help)\n", arg.c_str());
            return 2;
        }
    }
    return 0;
}

// Runs the script's steps that are due; false once it quits.
class ScriptRunner {
public:
    explicit ScriptRunner(std::vector<host::ScriptStep> steps, std::string out)
        : steps_(std::move(steps)), out_(std::move(out)) {}

    bool finished() const { return next_ >= steps_.size() && waiting_ == 0; }
    bool quit() const { return quit_; }

    // Before a frame: the input steps up to the next wait.
    void beforeFrame(AppDelegate& app) {
        if (waiting_ > 0) {
            --waiting_;
            return;
        }
        engine::Director* director = engine::Director::getInstance();
        engine::TouchDispatcher* touches = director->getTouchDispatcher();
        while (next_ < steps_.size() && waiting_ == 0 && !quit_) {
            const host::ScriptStep& step = steps_[next_++];
            const float* p = step.points;
            switch (step.kind) {
                case host::ScriptStep::Kind::Wait:
                    waiting_ = step.frames;
                    if (waiting_ > 0) --waiting_;  // this frame is the first one waited
                    return;
                case host::ScriptStep::Kind::Tap:
                    touches->injectTouch(1, 0, p[0], p[1]);
                    touches->injectTouch(2, 0, p[0], p[1]);
                    break;
                case host::ScriptStep::Kind::Drag:
                    touches->injectTouch(1, 0, p[0], p[1]);
                    touches->injectTouch(3, 0, p[2], p[3]);
                    touches->injectTouch(2, 0, p[2], p[3]);
                    break;
                case host::ScriptStep::Kind::Type:
                case host::ScriptStep::Kind::Return: {
                    engine::EditBox* box = engine::EditBox::getFocused();
                    if (!box) {
                        engine::log("[kesra] script line %d: no text box has the focus", step.line);
                    } else if (step.kind == host::ScriptStep::Kind::Type) {
                        box->insertText(step.text);
                    } else {
                        box->pressReturn();
                    }
                    break;
                }
                case host::ScriptStep::Kind::Screenshot:
                    // Taken from the frame drawn next, before any later step.
                    pendingShots_.push_back(out_ + "/" + step.text);
                    return;
                case host::ScriptStep::Kind::Background:
                    app.applicationDidEnterBackground();
                    break;
                case host::ScriptStep::Kind::Foreground:
                    app.applicationWillEnterForeground();
                    break;
                case host::ScriptStep::Kind::Quit:
                    quit_ = true;
                    break;
            }
        }
    }

    // After a frame is drawn: the screenshots asked for before it.
    void afterFrame(engine::GLView& view) {
        for (const std::string& path : pendingShots_) {
            if (view.getRenderer()->saveScreenshot(path)) {
                engine::log("[kesra] screenshot %s", path.c_str());
            }
        }
        pendingShots_.clear();
    }

private:
    std::vector<host::ScriptStep> steps_;
    std::string out_;
    size_t next_ = 0;
    int waiting_ = 0;
    bool quit_ = false;
    std::vector<std::string> pendingShots_;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    int parsed = parseOptions(argc, argv, options);
    if (parsed == 1) return 0;
    if (parsed != 0) return 2;

    std::vector<host::ScriptStep> steps;
    if (!options.script.empty()) {
        std::ifstream file(options.script, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "kesra: cannot read the script %s\n", options.script.c_str());
            return 2;
        }
        std::stringstream source;
        source << file.rdbuf();
        std::string error;
        if (!host::parseScript(source.str(), options.script, steps, error)) {
            std::fprintf(stderr, "kesra: %s\n", error.c_str());
            return 2;
        }
    }
    const bool scripted = !options.script.empty();

    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setWritablePath(options.writable);
    files->setResourceRoot(options.resources);

    std::unique_ptr<engine::GLView> view =
        engine::GLView::createOffscreen(options.width, options.height);
    if (!view) {
        std::fprintf(stderr, "kesra: no offscreen GL view could be made\n");
        return 1;
    }
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(view.get());

    AppDelegate app;
    if (!director->deliverApplicationNotice(engine::ApplicationNotice::LaunchFinished)) {
        std::fprintf(stderr, "kesra: the game did not start\n");
        return 1;
    }

    ScriptRunner runner(std::move(steps), options.out);
    const auto frameTime = std::chrono::microseconds(1000000 / 60);
    auto due = std::chrono::steady_clock::now();
    for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        runner.beforeFrame(app);
        if (runner.quit()) break;
        director->mainLoop(1.0f / 60.0f);
        runner.afterFrame(*view);
        if (scripted && options.frames < 0 && runner.finished()) break;
        if (!options.fast) {
            due += frameTime;
            std::this_thread::sleep_until(due);
        }
    }

    director->deliverApplicationNotice(engine::ApplicationNotice::WillTerminate);
    shutdownApplication();
    director->end();
    director->setOpenGLView(nullptr);
    return 0;
}
