// kesra: the game on this machine. Draws into an offscreen EGL view (or a window with
// --window), runs the director's loop at 60 frames a second, takes touches and typed text
// from a script (or the mouse and keyboard), prints a line per start-up state, screen and
// connection phase, and saves screenshots on request and at each new screen. See
// `kesra --help`.
//
// Its jobs, each in its own file: the command line and --help (host/options.h), the script's
// interpreter (host/scriptrunner.h), a screen fixture's run (host/fixturerunner.h), the watch
// of the start and the frames (host/startwatch.h); here the frame loop that runs them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "app/appdelegate.h"
#include "app/appstartup.h"
#include "app/statistics.h"
#include "engine/base/ref.h"
#include "engine/io/fileutils.h"
#include "engine/render/glview.h"
#include "engine/scene/director.h"
#include "host/contactsheet.h"
#include "host/fixturerunner.h"
#include "host/hostscript.h"
#include "host/options.h"
#include "host/screenfixture.h"
#include "host/scriptrunner.h"
#include "host/sdlwindow.h"
#include "host/startwatch.h"
#include "net/gametime.h"
#include "net/traffichooks.h"
#include "platform/desktop/desktopandroidbridge.h"
#include "screens/startup/gamestartup.h"
#include "ui/uicompomentcreater.h"

namespace {

using host::FixtureRunner;
using host::frameClock;
using host::gFrameDrawn;
using host::gFramesRun;
using host::loadScreenFixture;
using host::Options;
using host::parseOptions;
using host::ScriptRunner;
using host::settleFolders;
using host::StartWatch;
using host::TrafficWatch;
using host::writeFixtureSettings;

// The whole of a file into `into`; false when it cannot be read.
bool readWholeFile(const std::string& path, std::string& into) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::stringstream source;
    source << file.rdbuf();
    into = source.str();
    return true;
}

// The factory's rows in table order: number, name, controller class, "built" or "not built".
int listScreens() {
    const std::vector<std::string> built = UICompomentCreater::builtScreens();
    const std::vector<std::string> names = UICompomentCreater::screenNames();
    for (size_t i = 0; i < names.size(); ++i) {
        const bool isBuilt = std::find(built.begin(), built.end(), names[i]) != built.end();
        std::printf("%zu\t%s\t%s\t%s\n", i + 1, names[i].c_str(),
                    UICompomentCreater::controllerClassOf(names[i]).c_str(),
                    isBuilt ? "built" : "not built");
    }
    return 0;
}

// The contact sheet of --contact-sheet LIST, its thumbnails a quarter of --size (a group's,
// --contact-group, half of it).
int contactSheet(const Options& options) {
    std::string source;
    if (!readWholeFile(options.contactSheet, source)) {
        std::fprintf(stderr, "kesra: cannot read the list %s\n", options.contactSheet.c_str());
        return 2;
    }
    std::vector<host::SheetCell> cells;
    std::string error;
    if (!host::parseSheetList(source, cells, error)) {
        std::fprintf(stderr, "kesra: %s: %s\n", options.contactSheet.c_str(), error.c_str());
        return 2;
    }
    const bool group = !options.contactGroup.empty();
    const std::string path =
        options.out + "/contact-" + (group ? options.contactGroup + "-" : std::string()) +
        std::to_string(options.width) + "x" + std::to_string(options.height) + ".png";
    const int share = group ? 2 : 4;
    if (!host::drawContactSheet(cells, options.width / share, options.height / share,
                                group ? host::kGroupSheetColumns : host::kSheetColumns, path,
                                error)) {
        std::fprintf(stderr, "kesra: contact sheet: %s\n", error.c_str());
        return 1;
    }
    std::printf("kesra: contact sheet %s written (%zu cells)\n", path.c_str(), cells.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A line at a time, so that a log file the output goes to follows the run (tail -f).
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Every upward interface, before anything can call one (the screens' table among them).
    installUpwardInterfaces();
    Options options;
    int parsed = parseOptions(argc, argv, options);
    if (parsed == 1) return 0;
    if (parsed != 0) return 2;
    if (options.listScreens) return listScreens();
    if (int status = settleFolders(options)) return status;
    if (options.atlas) GameTime::setDeviceClock(frameClock);

    std::vector<host::ScriptStep> steps;
    if (!options.script.empty()) {
        std::string source;
        if (!readWholeFile(options.script, source)) {
            std::fprintf(stderr, "kesra: cannot read the script %s\n", options.script.c_str());
            return 2;
        }
        std::string error;
        if (!host::parseScript(source, options.script, steps, error)) {
            std::fprintf(stderr, "kesra: %s\n", error.c_str());
            return 2;
        }
    }
    const bool scripted = !options.script.empty();
    std::unique_ptr<FixtureRunner> fixtureRunner;
    host::ScreenFixture fixture;
    if (!options.screenFixture.empty()) {
        if (scripted) {
            std::fprintf(stderr, "kesra: --screen-fixture runs without a --script\n");
            return 2;
        }
        if (int status = loadScreenFixture(options.screenFixture, fixture)) return status;
        if (fixture.login && !options.hasLogin) {
            std::fprintf(stderr, "kesra: %s logs in: give --login ACCOUNT:PASSWORD:ZONE\n",
                         options.screenFixture.c_str());
            return 2;
        }
    }

    // The engine reads a relative search path as a folder under the resource root, so the
    // download folder (below the writable one) must be named from the root of the file system.
    auto absolute = [](const std::string& folder) {
        std::error_code error;
        std::string path = std::filesystem::absolute(folder.empty() ? "." : folder, error).string();
        if (error) return folder;
        if (!path.empty() && path.back() != '/') path += '/';
        return path;
    };
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setWritablePath(absolute(options.writable));
    files->setResourceRoot(absolute(options.resources));
    if (!options.serverConfig.empty()) setQarConfigUrlSetting(options.serverConfig);
    platform::desktop::DesktopAndroidBridge::shared().setPlatformAccount(options.platformAccount);
    if (!options.screenFixture.empty()) {
        writeFixtureSettings(fixture);
        fixtureRunner = std::make_unique<FixtureRunner>(fixture, options);
    }

    std::unique_ptr<host::SdlWindow> window;
    std::unique_ptr<engine::GLView> view;
    if (options.window) {
        std::string error;
        window = host::SdlWindow::open(options.width, options.height, error);
        if (!window) {
            std::fprintf(stderr, "kesra: --window: %s\n", error.c_str());
            return 1;
        }
        view = engine::GLView::createWithCurrentContext(options.width, options.height);
    } else {
        view = engine::GLView::createOffscreen(options.width, options.height);
    }
    if (!view) {
        std::fprintf(stderr, "kesra: no GL view could be made\n");
        return 1;
    }
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(view.get());
    if (!options.contactSheet.empty()) {
        const int status = contactSheet(options);
        director->end();
        engine::AutoreleasePool::shared().drain();
        director->setOpenGLView(nullptr);
        return status;
    }

    // The battle's drops and the effects draw from lrand48: a given seed makes two runs of one
    // script draw the same numbers.
    if (options.seedGiven) srand48(options.seed);
    // Installed before the connection exists, so that its first command is counted.
    static TrafficWatch traffic;
    TrafficHooks::install(&traffic);
    AppDelegate app;
    if (!director->deliverApplicationNotice(engine::ApplicationNotice::LaunchFinished)) {
        std::fprintf(stderr, "kesra: the game did not start\n");
        return 1;
    }

    ScriptRunner runner(std::move(steps), options.out);
    // A screen fixture's run writes only its own picture and dump.
    const bool shotPerScreen = options.outGiven && !fixtureRunner;
    StartWatch watch(shotPerScreen ? options.out : std::string(), traffic);
    const auto frameTime = std::chrono::microseconds(1000000 / 60);
    auto due = std::chrono::steady_clock::now();
    bool closed = false;
    for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        const auto frameStart = std::chrono::steady_clock::now();
        if (window && !window->pump(*view, closed)) break;
        if (closed) break;
        runner.beforeFrame(app, watch);
        if (fixtureRunner) fixtureRunner->beforeFrame(watch);
        if (runner.quit() || (fixtureRunner && fixtureRunner->done())) break;
        gFrameDrawn = window || frame % options.drawEvery == 0 ||
                      (fixtureRunner && fixtureRunner->drawsNextFrame());
        director->setDrawing(gFrameDrawn);
        director->mainLoop(1.0f / 60.0f);
        ++gFramesRun;
        runner.afterFrame(*view);
        if (fixtureRunner) fixtureRunner->afterFrame(*view);
        watch.afterFrame(*view);
        // Offscreen, the frame still ends as a swap would end it (see GLView::swapBuffers).
        if (window) {
            window->swap();
        } else {
            view->swapBuffers();
        }
        if (scripted && options.frames < 0 && runner.finished()) break;
        if (fixtureRunner && fixtureRunner->done()) break;
        if (!options.fast) {
            due += frameTime;
            std::this_thread::sleep_until(due);
        } else if (!gFrameDrawn && !(fixtureRunner && fixtureRunner->pictureTaken())) {
            // An undrawn frame lasts a 60th of a second even with --fast: the game's timeouts
            // count frames, and the servers' answers must take as many frames as on a phone,
            // not the few that a frame without its drawing lasts.
            std::this_thread::sleep_until(frameStart + frameTime);
        }
    }

    watch.flushShot(*view);
    watch.ended(runner.failure());
    director->deliverApplicationNotice(engine::ApplicationNotice::WillTerminate);
    shutdownApplication();
    director->end();
    // What the last frame and the shutdown handed to the pool goes now; no frame drains it.
    engine::AutoreleasePool::shared().drain();
    director->setOpenGLView(nullptr);
    view.reset();
    window.reset();
    TrafficHooks::install(nullptr);
    return runner.failed() || (fixtureRunner && fixtureRunner->failed()) ? 1 : 0;
}
