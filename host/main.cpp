// kesra: the game on this machine. Draws into an offscreen EGL view (or a window with
// --window), runs the director's loop at 60 frames a second, takes touches and typed text
// from a script (or the mouse and keyboard), prints a line per start-up state, screen and
// connection phase, and saves screenshots on request and at each new screen. See
// `kesra --help`.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/appdelegate.h"
#include "app/appstartup.h"
#include "app/gamepreloader.h"
#include "app/gameutil.h"
#include "app/singletonprobe.h"
#include "app/statistics.h"
#include "battle/flow/battlemodule.h"
#include "battle/flow/battlescene.h"
#include "battle/map/grid.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/io/fileutils.h"
#include "engine/io/userdefault.h"
#include "engine/render/glrenderer.h"
#include "engine/render/glview.h"
#include "engine/render/image.h"
#include "engine/scene/director.h"
#include "engine/scene/touchdispatcher.h"
#include "engine/ui/editbox.h"
#include "engine/ui/scrollview.h"
#include "host/contactsheet.h"
#include "host/heapcount.h"
#include "host/hostscript.h"
#include "host/screenfixture.h"
#include "host/sdlwindow.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "net/cmdhandler.h"
#include "net/gamestate.h"
#include "net/gametime.h"
#include "net/screenparams.h"
#include "net/traffichooks.h"
#include "platform/desktop/desktopandroidbridge.h"
#include "proto/message.pb.h"
#include "screens/common/cardselectcomponentpara.h"
#include "screens/dialogs/announceparam.h"
#include "screens/login/logincompoment.h"
#include "screens/rewards/superstonecomponentparam.h"
#include "screens/startup/gamestartup.h"
#include "ui/screenparamspara.h"
#include "ui/uicompomentcreater.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"
#include "ui/uiprobe.h"

namespace {

// The device's clock of an atlas run (--atlas): a fixed start, 2026-12-28 00:00:00 UTC, held
// there until the fixture's screen is shown, then one second per 60 frames run since. The
// login takes as many frames as the servers take to answer, so a clock running from the start
// would put the server's time sync at a varying frame, and a count-down on the picture would be
// a second off now and then; held, every sync before the showing reads the same start, and the
// picture, a fixed number of frames after the showing, the same time in every run.
std::atomic<long> gFramesRun{0};
std::atomic<long> gFramesAtShow{-1};  // -1 until the fixture's screen is shown
constexpr uint32_t kAtlasClockStart = 1798416000;
uint32_t frameClock() {
    const long shown = gFramesAtShow.load();
    if (shown < 0) return kAtlasClockStart;
    return kAtlasClockStart + static_cast<uint32_t>((gFramesRun.load() - shown) / 60);
}

// Whether the frame just run was drawn (--draw-every leaves frames undrawn). A picture of an
// undrawn frame first draws the scene as it stands, which is what the frame would have drawn.
bool gFrameDrawn = true;
void drawForPicture() {
    if (gFrameDrawn) return;
    engine::Director::getInstance()->drawScene();
    gFrameDrawn = true;
}

// Taken during static initialisation, before main: the start of the process as the host sees it.
const std::chrono::steady_clock::time_point gProcessStart = std::chrono::steady_clock::now();

const char kUsage[] =
    "Usage: kesra [options]\n"
    "Runs the game in an offscreen window at 60 frames a second. The game needs its\n"
    "servers: tools/demo.sh starts loopback ones with the sample data and runs kesra\n"
    "against them (KESRA_DEMO_HOST_OPTIONS=--window tools/demo.sh plays in a window).\n"
    "\n"
    "  --size WxH         window size in pixels (default 640x960)\n"
    "  --frames N         stop after N frames (default: run until the script quits,\n"
    "                     or for ever without a script)\n"
    "  --script FILE      scripted input, one step a line (docs/host.md):\n"
    "                       wait N | tap X Y | tap PATH | tap battle/PATH | tap cell KEY |\n"
    "                       drag X1 Y1 X2 Y2 | drag PATH DX DY | scroll PATH DX DY |\n"
    "                       type TEXT | return | erase | screenshot NAME.png |\n"
    "                       dump NAME.txt | hide NAME | show NAME [ID] | background |\n"
    "                       foreground | quit | login ACCOUNT PASSWORD ZONE |\n"
    "                       until screen NAME [S] | until shown NAME [S] |\n"
    "                       until state N [S] | until ingame [S] | until sent ID [S] |\n"
    "                       until received ID [S] | until toast TEXT [S]\n"
    "                     (points in design coordinates, PATH a widget path such as\n"
    "                     ui_login/mc_login, KEY a battle cell \"column_row\", S seconds,\n"
    "                     60 by default; '#' starts a comment)\n"
    "  --screen-fixture FILE\n"
    "                     after the start (and a login, when the fixture's world logs\n"
    "                     in) show the fixture's screen, write DIR/SCREEN_WxH.png and\n"
    "                     DIR/SCREEN_WxH.txt (its texts) under --out, and end\n"
    "  --atlas            with --screen-fixture: the game clock stands at a fixed start\n"
    "                     until the screen shows, then counts frames (a second per 60);\n"
    "                     after the picture, hide the screen, remove\n"
    "                     it, list the screens left, open and remove it three more times\n"
    "                     and print its open time and the resident memory (kesra: atlas:)\n"
    "  --list-screens     print the factory's rows (number, name, controller, built or\n"
    "                     not built, tab-separated) and end\n"
    "  --contact-sheet LIST\n"
    "                     draw the thumbnails LIST names (host/contactsheet.h) at a quarter\n"
    "                     of --size into DIR/contact-WxH.png under --out, and end\n"
    "  --contact-group NAME\n"
    "                     with --contact-sheet: a group's sheet, its thumbnails half of\n"
    "                     --size, six to a row, into DIR/contact-NAME-WxH.png\n"
    "  --login ACCOUNT:PASSWORD:ZONE\n"
    "                     the login of a screen fixture whose world logs in\n"
    "  --out DIR          folder of the screenshots (default: the current folder); given,\n"
    "                     each new screen is also saved there as screen-NN-NAME.png\n"
    "  --server-config URL  the server-configuration service the start asks; without\n"
    "                     it (or the servers of tools/demo.sh, which gives it) the start\n"
    "                     waits at start-up state 0\n"
    "  --platform-account NAME:ID:TOKEN\n"
    "                     the account the platform login view logs in with (its name,\n"
    "                     account id and login token; the token may hold ':'); without\n"
    "                     it the view answers nothing\n"
    "  --draw-every N     draw one frame in N (default 1: every frame) and every frame a\n"
    "                     picture is taken of; the others run undrawn, each lasting a\n"
    "                     60th of a second even with --fast (offscreen only)\n"
    "  --window           draw into a window on the display (mouse as touch, keyboard\n"
    "                     as typed text) instead of offscreen\n"
    "  --resources DIR    the game's resource folder, which must exist (default: the\n"
    "                     current folder)\n"
    "  --writable DIR     the folder for settings and downloads, which must exist\n"
    "                     (default: writable/ beside the program, made when missing)\n"
    "  --fast             do not wait between frames\n"
    "  --seed N           seed the game's random numbers (srand48) with N before the start\n"
    "  --help             this text\n";

struct Options {
    int width = 640;
    int height = 960;
    long frames = -1;
    std::string script;
    std::string screenFixture;
    bool atlas = false;
    bool listScreens = false;
    std::string contactSheet;
    std::string contactGroup;
    bool hasLogin = false;
    std::string loginAccount;
    std::string loginPassword;
    int loginZone = 0;
    std::string out = ".";
    bool outGiven = false;
    std::string resources;
    std::string writable;
    std::string serverConfig;
    std::optional<platform::desktop::DesktopAndroidBridge::PlatformAccount> platformAccount;
    bool fast = false;
    long drawEvery = 1;
    bool window = false;
    long seed = 0;
    bool seedGiven = false;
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

// NAME:ID:TOKEN, each part non-empty; the token is the rest of the text after the second ':'.
bool parsePlatformAccount(const std::string& text,
                          platform::desktop::DesktopAndroidBridge::PlatformAccount& account) {
    const size_t first = text.find(':');
    if (first == std::string::npos) return false;
    const size_t second = text.find(':', first + 1);
    if (second == std::string::npos) return false;
    account.name = text.substr(0, first);
    account.id = text.substr(first + 1, second - first - 1);
    account.token = text.substr(second + 1);
    return !account.name.empty() && !account.id.empty() && !account.token.empty();
}

// ACCOUNT:PASSWORD:ZONE, the account and password non-empty, the zone a number from 1; the
// password may hold ':' (the zone follows the last one).
bool parseLogin(const std::string& text, Options& options) {
    const size_t first = text.find(':');
    const size_t last = text.rfind(':');
    if (first == std::string::npos || last == first) return false;
    options.loginAccount = text.substr(0, first);
    options.loginPassword = text.substr(first + 1, last - first - 1);
    const std::string zone = text.substr(last + 1);
    char* end = nullptr;
    const long number = std::strtol(zone.c_str(), &end, 10);
    if (zone.empty() || *end != '\0' || number < 1 || number > 1000000) return false;
    options.loginZone = static_cast<int>(number);
    options.hasLogin = true;
    return !options.loginAccount.empty() && !options.loginPassword.empty();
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
        } else if (arg == "--seed") {
            char* end = nullptr;
            if (value(text)) options.seed = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || end == nullptr || *end != '\0') {
                std::fprintf(stderr, "kesra: --seed needs a whole number\n");
                return 2;
            }
            options.seedGiven = true;
        } else if (arg == "--fast") {
            options.fast = true;
        } else if (arg == "--draw-every") {
            char* end = nullptr;
            const long every = value(text) ? std::strtol(text.c_str(), &end, 10) : 0;
            if (text.empty() || *end != '\0' || every < 1 || every > 1000) {
                std::fprintf(stderr, "kesra: --draw-every needs a count of 1 to 1000\n");
                return 2;
            }
            options.drawEvery = every;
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
        } else if (arg == "--screen-fixture") {
            if (!value(options.screenFixture)) {
                return std::fprintf(stderr, "kesra: --screen-fixture FILE\n"), 2;
            }
        } else if (arg == "--atlas") {
            options.atlas = true;
        } else if (arg == "--list-screens") {
            options.listScreens = true;
        } else if (arg == "--contact-sheet") {
            if (!value(options.contactSheet)) {
                return std::fprintf(stderr, "kesra: --contact-sheet LIST\n"), 2;
            }
        } else if (arg == "--contact-group") {
            if (!value(options.contactGroup) || options.contactGroup.empty() ||
                host::screenFileName(options.contactGroup) != options.contactGroup) {
                return std::fprintf(stderr,
                                    "kesra: --contact-group needs a name of letters, digits, '_' "
                                    "and '-'\n"),
                       2;
            }
        } else if (arg == "--login") {
            // The value holds a password: the message never repeats it.
            if (!value(text) || !parseLogin(text, options)) {
                std::fprintf(stderr, "kesra: --login needs ACCOUNT:PASSWORD:ZONE\n");
                return 2;
            }
        } else if (arg == "--window") {
            options.window = true;
        } else if (arg == "--out") {
            if (!value(options.out)) return std::fprintf(stderr, "kesra: --out DIR\n"), 2;
            options.outGiven = true;
        } else if (arg == "--server-config") {
            if (!value(options.serverConfig)) {
                return std::fprintf(stderr, "kesra: --server-config URL\n"), 2;
            }
        } else if (arg == "--platform-account") {
            platform::desktop::DesktopAndroidBridge::PlatformAccount account;
            // The value holds a credential: the message never repeats it.
            if (!value(text) || !parsePlatformAccount(text, account)) {
                std::fprintf(stderr, "kesra: --platform-account needs NAME:ID:TOKEN\n");
                return 2;
            }
            options.platformAccount = account;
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

// 0 when the folders can be used, else a status with a line saying why: a --resources or
// --writable folder must exist; without --writable the settings and downloads go to
// "writable/" beside the program (made when missing), never into the folder the host was
// started from.
int settleFolders(Options& options) {
    std::error_code error;
    for (const auto& [option, folder] : {std::pair{"--resources", &options.resources},
                                         std::pair{"--writable", &options.writable}}) {
        if (!folder->empty() && !std::filesystem::is_directory(*folder, error)) {
            std::fprintf(stderr, "kesra: %s %s: there is no such folder\n", option,
                         folder->c_str());
            return 2;
        }
    }
    if (!options.writable.empty()) return 0;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        options.writable = (program.parent_path() / "writable").string();
        std::filesystem::create_directories(options.writable, error);
    }
    if (!error) return 0;
    std::fprintf(stderr,
                 "kesra: cannot make the folder writable/ beside the program (%s): give "
                 "--writable DIR\n",
                 error.message().c_str());
    return 1;
}

// The order in which the start-up preloader passes its states (9 and 10 come after 11 and 12).
int stateRank(uint32_t state) {
    static const uint32_t kOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 9, 10, 13, 14, 15, 16, 17};
    for (int i = 0; i < 18; ++i)
        if (kOrder[i] == state) return i;
    return -1;
}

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

// What the game shows: the screen recorded as current, else the start-up screen while the
// preloader exists.
std::string runningScreen() {
    std::string name = UIManager::sharedDirector()->getCurrentComponentName();
    if (!name.empty()) return name;
    if (SingletonProbe<GamePreloader>::peek()) return "start-up";
    return std::string();
}

// Watches the start from frame to frame: a line per preloader state, screen and connection
// phase, and a screenshot of the first frame of each new screen.
class StartWatch {
public:
    StartWatch(std::string shots, const TrafficWatch& traffic)
        : shots_(std::move(shots)), traffic_(traffic) {}

    void afterFrame(engine::GLView& view) {
        if (GamePreloader* preloader = SingletonProbe<GamePreloader>::peek()) {
            uint32_t state = preloader->getGamePreloadType();
            if (stateRank(state) > bestRank_) bestRank_ = stateRank(state);
            if (state != state_) {
                state_ = state;
                say("start-up state %u: %s", state, stateName(state));
            }
            seenPreloader_ = true;
        } else if (seenPreloader_ && !preloaderGone_) {
            preloaderGone_ = true;
            bestRank_ = 17;
            say("start-up finished");
        }
        std::string screen = runningScreen();
        if (screen != screen_) {
            screen_ = screen;
            if (!screen.empty()) {
                ++screens_;
                say("screen %s", screen.c_str());
                if (!shots_.empty()) {
                    char name[32];
                    std::snprintf(name, sizeof name, "screen-%02d-", screens_);
                    std::string path = shots_ + "/" + name + host::screenFileName(screen) + ".png";
                    drawForPicture();
                    if (view.getRenderer()->saveScreenshot(path))
                        say("screenshot %s", path.c_str());
                }
            }
        }
        GameState::State phase = GameState::getInstance()->getState();
        if (phase != phase_) {
            phase_ = phase;
            say("connection phase %u", static_cast<unsigned>(phase));
            if (phase == GameState::InGame) say("in game: the gateway's user data has arrived");
        }
    }

    // The line of the loop's end, before the shutdown.
    void ended() const { say("the run ended after %ld frames", gFramesRun.load()); }

    // The start-up preloader has finished and gone.
    bool startFinished() const { return preloaderGone_; }
    bool inGame() const { return phase_ == GameState::InGame; }

    bool reached(const host::ScriptStep& step) const {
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

private:
    // A line on stdout, ending with the time since the process started, in one write: the
    // framework's trace lines come from other threads too.
    template <typename... Args>
    static void say(const char* format, Args... args) {
        std::chrono::duration<double> since = std::chrono::steady_clock::now() - gProcessStart;
        char text[1024];
        std::snprintf(text, sizeof text, format, args...);
        std::printf("kesra: %s (at %.3f s)\n", text, since.count());
        std::fflush(stdout);
    }

    std::string shots_;
    const TrafficWatch& traffic_;
    uint32_t state_ = 0xFFFFFFFF;
    int bestRank_ = -1;
    bool seenPreloader_ = false;
    bool preloaderGone_ = false;
    std::string screen_;
    int screens_ = 0;
    GameState::State phase_ = GameState::Idle;
};

// The texts of every shown screen (uiprobe::dumpTexts, or the `texts` given) written to `path`.
bool writeDump(const std::string& path, const std::string& texts = uiprobe::dumpTexts()) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << texts;
    file.close();
    if (!file) return false;
    engine::log("[kesra] dump %s", path.c_str());
    return true;
}

// Where a touch lands on the centre of the battle field's cell `fileKey` (rows counted from
// the top, as map files key cells): the cell's scene point moved by the field view's vertical
// scroll, as the battle scene reads a touch back. False without a battle or such a cell.
bool battleCellPoint(const std::string& fileKey, engine::Point& point) {
    BattleModule* module = BattleModule::getBattleModule();
    BattleScene* scene = module != nullptr ? module->getScene() : nullptr;
    if (scene == nullptr) return false;
    GridManager* grid = GridManager::sharedDirector();
    std::string key = fileKey;
    if (!transformGridType(key, grid->getRowNum())) return false;
    const Grid* cell = grid->getGridByKey(key);
    if (cell == nullptr) return false;
    point = grid->getGridPosition(cell->getColIndex(), cell->getRowIndex());
    if (scene->scrollView != nullptr) point.y += scene->scrollView->getContentOffset().y;
    return true;
}

// A widget path's touch: a path whose first name is "battle" goes on below the battle in
// progress (its heads-up display, which is no screen of the screen manager), any other
// starts at a screen (uiprobe::tapWidget).
engine::Node* findScriptWidget(const std::string& path) {
    const std::string battle = "battle/";
    if (path.compare(0, battle.size(), battle) != 0) return uiprobe::findWidget(path);
    return uiprobe::findWidgetBelow(BattleModule::getBattleModule(), path.substr(battle.size()));
}

// The scroll view at or below a node, depth first; null for none.
engine::ScrollView* scrollViewAt(engine::Node* node) {
    if (node == nullptr) return nullptr;
    if (auto* view = dynamic_cast<engine::ScrollView*>(node)) return view;
    for (engine::Node* child : node->getChildren())
        if (engine::ScrollView* view = scrollViewAt(child)) return view;
    return nullptr;
}

bool tapScriptWidget(const std::string& path) {
    return uiprobe::tapNode(findScriptWidget(path));
}

// What the login screen's button does with what the player entered: the tables of a
// process's first login (LoginCompoment::loadFirstLoginData), then MainCharacter's input
// account, password and login zone and MainCharacter::login.
void loginWith(const std::string& account, const std::string& password, int zone) {
    LoginCompoment::loadFirstLoginData();
    MainCharacter* player = MainCharacter::getInstance();
    player->set_input_username(account);
    player->set_input_password(password);
    player->set_loginZone(zone);
    player->login();
}

// Runs the script's steps that are due; false once it quits.
class ScriptRunner {
public:
    explicit ScriptRunner(std::vector<host::ScriptStep> steps, std::string out)
        : steps_(std::move(steps)), out_(std::move(out)) {}

    bool finished() const { return next_ >= steps_.size() && waiting_ == 0; }
    bool quit() const { return quit_; }
    bool failed() const { return failed_; }

    // Before a frame: the input steps up to the next wait.
    void beforeFrame(AppDelegate& app, const StartWatch& watch) {
        if (waiting_ > 0) {
            --waiting_;
            return;
        }
        engine::Director* director = engine::Director::getInstance();
        engine::TouchDispatcher* touches = director->getTouchDispatcher();
        while (next_ < steps_.size() && waiting_ == 0 && !quit_) {
            const host::ScriptStep& step = steps_[next_];
            const float* p = step.points;
            if (step.kind == host::ScriptStep::Kind::Until) {
                if (!watch.reached(step)) {
                    auto now = std::chrono::steady_clock::now();
                    if (!untilStarted_) {
                        untilStarted_ = true;
                        untilEnd_ =
                            now + std::chrono::milliseconds(static_cast<long>(step.seconds * 1000));
                    } else if (now > untilEnd_) {
                        std::fprintf(stderr, "kesra: script line %d: not reached in %g s\n",
                                     step.line, step.seconds);
                        failed_ = quit_ = true;
                    }
                    return;
                }
                untilStarted_ = false;
                ++next_;
                continue;
            }
            ++next_;
            switch (step.kind) {
                case host::ScriptStep::Kind::Wait:
                    waiting_ = step.frames;
                    if (waiting_ > 0) --waiting_;  // this frame is the first one waited
                    return;
                case host::ScriptStep::Kind::Tap:
                    touches->injectTouch(1, 0, p[0], p[1]);
                    touches->injectTouch(2, 0, p[0], p[1]);
                    break;
                case host::ScriptStep::Kind::TapWidget:
                    if (!tapScriptWidget(step.text)) {
                        std::fprintf(stderr, "kesra: script line %d: no visible widget at %s\n",
                                     step.line, step.text.c_str());
                        failed_ = quit_ = true;
                        return;
                    }
                    break;
                case host::ScriptStep::Kind::TapCell: {
                    engine::Point point;
                    if (!battleCellPoint(step.text, point)) {
                        std::fprintf(stderr, "kesra: script line %d: no battle cell %s\n",
                                     step.line, step.text.c_str());
                        failed_ = quit_ = true;
                        return;
                    }
                    touches->injectTouch(1, 0, point.x, point.y);
                    touches->injectTouch(2, 0, point.x, point.y);
                    break;
                }
                case host::ScriptStep::Kind::DragWidget: {
                    float x = 0;
                    float y = 0;
                    if (!uiprobe::centreOf(findScriptWidget(step.text), x, y)) {
                        std::fprintf(stderr, "kesra: script line %d: no visible widget at %s\n",
                                     step.line, step.text.c_str());
                        failed_ = quit_ = true;
                        return;
                    }
                    touches->injectTouch(1, 0, x, y);
                    touches->injectTouch(3, 0, x + p[0], y + p[1]);
                    touches->injectTouch(2, 0, x + p[0], y + p[1]);
                    break;
                }
                case host::ScriptStep::Kind::Scroll: {
                    engine::ScrollView* view = scrollViewAt(findScriptWidget(step.text));
                    if (view == nullptr) {
                        std::fprintf(stderr, "kesra: script line %d: no scroll view at %s\n",
                                     step.line, step.text.c_str());
                        failed_ = quit_ = true;
                        return;
                    }
                    const engine::Point offset = view->getContentOffset();
                    view->setContentOffset(engine::Point(offset.x + p[0], offset.y + p[1]), false);
                    break;
                }
                case host::ScriptStep::Kind::Drag:
                    touches->injectTouch(1, 0, p[0], p[1]);
                    touches->injectTouch(3, 0, p[2], p[3]);
                    touches->injectTouch(2, 0, p[2], p[3]);
                    break;
                case host::ScriptStep::Kind::Type:
                case host::ScriptStep::Kind::Erase:
                case host::ScriptStep::Kind::Return: {
                    engine::EditBox* box = engine::EditBox::getFocused();
                    if (!box) {
                        engine::log("[kesra] script line %d: no text box has the focus", step.line);
                    } else if (step.kind == host::ScriptStep::Kind::Type) {
                        box->insertText(step.text);
                    } else if (step.kind == host::ScriptStep::Kind::Erase) {
                        // Backspace until the box is empty (or stops editing).
                        while (!box->getText().empty() && box->deleteBackward()) {
                        }
                    } else {
                        box->pressReturn();
                    }
                    break;
                }
                case host::ScriptStep::Kind::Screenshot:
                    // Taken from the frame drawn next, before any later step.
                    pendingShots_.push_back(out_ + "/" + step.text);
                    return;
                case host::ScriptStep::Kind::Dump:
                    if (!writeDump(out_ + "/" + step.text)) {
                        std::fprintf(stderr, "kesra: script line %d: cannot write %s\n", step.line,
                                     (out_ + "/" + step.text).c_str());
                        failed_ = quit_ = true;
                        return;
                    }
                    break;
                case host::ScriptStep::Kind::Hide:
                    UIManager::sharedDirector()->hide(step.text);
                    break;
                case host::ScriptStep::Kind::Show: {
                    // As a menu opens a screen: z-order 0, the current screen.
                    UIComponentPara* block = nullptr;
                    if (step.hasValue) {
                        block = new UIComponentPara;
                        block->setUInt64Param(step.value);
                    }
                    UIManager::sharedDirector()->show(step.text, 0, block, true);
                    break;
                }
                case host::ScriptStep::Kind::Background:
                    app.applicationDidEnterBackground();
                    break;
                case host::ScriptStep::Kind::Foreground:
                    app.applicationWillEnterForeground();
                    break;
                case host::ScriptStep::Kind::Quit:
                    quit_ = true;
                    break;
                case host::ScriptStep::Kind::Login:
                    loginWith(step.text, step.password, step.number);
                    break;
                case host::ScriptStep::Kind::Until:
                    break;
            }
        }
    }

    // After a frame is drawn: the screenshots asked for before it.
    void afterFrame(engine::GLView& view) {
        for (const std::string& path : pendingShots_) {
            drawForPicture();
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
    bool failed_ = false;
    bool untilStarted_ = false;
    std::chrono::steady_clock::time_point untilEnd_;
    std::vector<std::string> pendingShots_;
};

// A fixture's world request as a message of the generated pool; null, with `error` saying why,
// for a type the program does not know or a text that does not parse.
std::unique_ptr<google::protobuf::Message> requestMessage(
    const host::ScreenFixture::Request& request, std::string& error) {
    const google::protobuf::Descriptor* type =
        google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(request.type);
    const google::protobuf::Message* prototype =
        type ? google::protobuf::MessageFactory::generated_factory()->GetPrototype(type) : nullptr;
    if (!prototype) {
        error = "there is no message type \"" + request.type + "\"";
        return nullptr;
    }
    std::unique_ptr<google::protobuf::Message> message(prototype->New());
    if (!google::protobuf::TextFormat::ParseFromString(request.message, message.get())) {
        error = "the request \"" + request.message + "\" is no " + request.type;
        return nullptr;
    }
    return message;
}

// Reads and checks a screen fixture before the start: status 0 when it can run, else 1 with a
// line saying why.
int loadScreenFixture(const std::string& path, host::ScreenFixture& fixture) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "kesra: cannot read the screen fixture %s\n", path.c_str());
        return 1;
    }
    std::stringstream source;
    source << file.rdbuf();
    std::string error;
    if (!host::parseScreenFixture(source.str(), path, fixture, error)) {
        std::fprintf(stderr, "kesra: %s\n", error.c_str());
        return 1;
    }
    const std::string controller = UICompomentCreater::controllerClassOf(fixture.screen);
    if (controller.empty()) {
        std::fprintf(stderr, "kesra: %s: there is no screen named \"%s\"\n", path.c_str(),
                     fixture.screen.c_str());
        return 1;
    }
    const std::vector<std::string> built = UICompomentCreater::builtScreens();
    if (std::find(built.begin(), built.end(), fixture.screen) == built.end()) {
        std::fprintf(stderr, "kesra: %s: the screen \"%s\" is not built yet (no controller %s)\n",
                     path.c_str(), fixture.screen.c_str(), controller.c_str());
        return 1;
    }
    msg::announcement_data records;
    if (fixture.block.hasAnnounce &&
        !google::protobuf::TextFormat::ParseFromString(fixture.block.announce, &records)) {
        std::fprintf(stderr, "kesra: %s: the block's \"announce\" is no msg.announcement_data\n",
                     path.c_str());
        return 1;
    }
    for (const host::ScreenFixture::Request& request : fixture.requests) {
        std::string error;
        // A fixed-layout command was checked whole when the file was read.
        if (request.command == 0 && !requestMessage(request, error)) {
            std::fprintf(stderr, "kesra: %s: %s\n", path.c_str(), error.c_str());
            return 1;
        }
    }
    return 0;
}

// The stored settings of the fixture's world, written before the start.
void writeFixtureSettings(const host::ScreenFixture& fixture) {
    if (fixture.settings.empty()) return;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    for (const host::ScreenFixture::Setting& setting : fixture.settings) {
        switch (setting.kind) {
            case host::ScreenFixture::Setting::Kind::Text:
                settings->setString(setting.key, setting.text);
                break;
            case host::ScreenFixture::Setting::Kind::Number:
                settings->setInt(setting.key, setting.number);
                break;
            case host::ScreenFixture::Setting::Kind::Flag:
                settings->setBool(setting.key, setting.flag);
                break;
        }
    }
    settings->flush();
}

// A screen fixture's run from frame to frame: the start to its end, the first login's loads,
// the login when the world logs in, the screen shown with its block, z-order and layer, a second
// for its show effect, then the picture of that frame and the dump of the shown screens' texts.
class FixtureRunner {
public:
    // Wall-clock limits of the start (the update fetches hundreds of files) and of the login.
    static constexpr int kStartSeconds = 180;
    static constexpr int kLoginSeconds = 120;
    // One second of frames: every show effect of the screens ends within it.
    static constexpr int kSettleFrames = 60;
    // Half a second of frames after the user data, for the world's pushes that follow it (the
    // hero bag) to be handled before the screen shows.
    static constexpr int kPushFrames = 30;

    FixtureRunner(host::ScreenFixture fixture, const Options& options)
        : fixture_(std::move(fixture)), options_(options) {
        const std::string base = options.out + "/" + host::screenFileName(fixture_.screen) + "_" +
                                 std::to_string(options.width) + "x" +
                                 std::to_string(options.height);
        shotPath_ = base + ".png";
        dumpPath_ = base + ".txt";
        boxesPath_ = base + ".boxes";
        restartClock(kStartSeconds);
    }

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

    void beforeFrame(const StartWatch& watch) {
        switch (phase_) {
            case Phase::Start:
                if (!watch.startFinished()) return expire("the start did not finish");
                LoginCompoment::loadFirstLoginData();
                if (fixture_.login) {
                    loginWith(options_.loginAccount, options_.loginPassword, options_.loginZone);
                    restartClock(kLoginSeconds);
                    phase_ = Phase::Login;
                    return;
                }
                show();
                return;
            case Phase::Login:
                if (!watch.inGame()) return expire("the login did not reach the game");
                if (++inGameFrames_ == 1) sendRequests();
                if (inGameFrames_ < kPushFrames) return;
                show();
                return;
            case Phase::Settle:
            case Phase::Hiding:
            case Phase::Removing:
            case Phase::Reopened:
            case Phase::Rehiding:
            case Phase::Reremoving:
            case Phase::Done:
                return;
        }
    }

    void afterFrame(engine::GLView& view) {
        if (firstFrame_) {
            firstFrame_ = false;
            frameMs_ = threadCpuMs() - afterShowMs_;
        }
        if (waitFrames_ > 0 && --waitFrames_ > 0) return;
        switch (phase_) {
            case Phase::Settle:
                if (--settleFrames_ > 0) return;
                picture(view);
                return;
            case Phase::Hiding:
                afterHide();
                return;
            case Phase::Removing:
                afterRemove();
                return;
            case Phase::Reopened:
                UIManager::sharedDirector()->hide(fixture_.screen);
                next(Phase::Rehiding, kHideFrames);
                return;
            case Phase::Rehiding:
                UIManager::sharedDirector()->remove(fixture_.screen);
                for (const std::string& name : fixture_.opens)
                    UIManager::sharedDirector()->remove(name);
                next(Phase::Reremoving, kRemoveFrames);
                return;
            case Phase::Reremoving:
                if (++reopenings_ < kReopenings) {
                    showScreen();
                    next(Phase::Reopened, kReopenFrames);
                    return;
                }
                std::printf("kesra: atlas: resident %ld kB after %d more openings\n", residentKb(),
                            kReopenings);
                printHeap(std::to_string(kReopenings) + " more openings");
                phase_ = Phase::Done;
                return;
            case Phase::Start:
            case Phase::Login:
            case Phase::Done:
                return;
        }
    }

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

    // The atlas's frames after a hide (the hide effects end within 0.15 s), after a remove
    // (the screen is released four timer ticks later), and after each of the openings that
    // follow the first (their show effects end within 0.15 s; the memory is read at the end).
    static constexpr int kHideFrames = 12;
    static constexpr int kRemoveFrames = 6;
    static constexpr int kReopenFrames = 12;
    static constexpr int kReopenings = 3;

    static double threadCpuMs() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    }
    // The process's resident memory in kB (/proc/self/statm), 0 when it cannot be read.
    static long residentKb() {
        std::ifstream statm("/proc/self/statm");
        long size = 0;
        long resident = 0;
        if (!(statm >> size >> resident)) return 0;
        return resident * (sysconf(_SC_PAGESIZE) / 1024);
    }
    // The allocator's bytes in use and, where the host counts them, the game's own (operator
    // new), so the atlas can tell the game's growth from the GL driver's and the C libraries'.
    static void printHeap(const std::string& after) {
        std::printf("kesra: atlas: malloc %zu kB after %s\n", hostheap::mallocBytes() / 1024,
                    after.c_str());
        if (hostheap::counting())
            std::printf("kesra: atlas: game heap %zu kB after %s\n", hostheap::gameBytes() / 1024,
                        after.c_str());
    }
    // The names of the screens the screen manager holds that are shown.
    static std::vector<std::string> shownScreens() {
        std::vector<std::string> names;
        for (UICompoment* screen : UIManager::sharedDirector()->getComponents())
            if (screen->isVisible()) names.push_back(screen->getUIName());
        return names;
    }

    // Whether the frame just drawn holds one colour only.
    static bool singleColour(engine::GLView& view) {
        drawForPicture();
        engine::Image* frame = view.getRenderer()->captureFrame();
        if (frame == nullptr) return false;
        const uint8_t* pixels = frame->getData().data();
        const size_t count = frame->getData().size() / 4;
        for (size_t i = 1; i < count; ++i)
            if (std::memcmp(pixels, pixels + i * 4, 4) != 0) return false;
        return true;
    }

    void next(Phase phase, int frames) {
        phase_ = phase;
        waitFrames_ = frames;
    }

    // The picture and dump of the settled screen; then, in the atlas, its hide.
    void picture(engine::GLView& view) {
        phase_ = Phase::Done;
        UIManager* manager = UIManager::sharedDirector();
        if (!manager->isShow(fixture_.screen)) {
            std::fprintf(stderr, "kesra: screen fixture: the screen \"%s\" did not show\n",
                         fixture_.screen.c_str());
            failed_ = true;
            return;
        }
        drawForPicture();
        if (!view.getRenderer()->saveScreenshot(shotPath_)) {
            std::fprintf(stderr, "kesra: screen fixture: cannot write %s\n", shotPath_.c_str());
            failed_ = true;
        }
        if (!writeDump(dumpPath_)) {
            std::fprintf(stderr, "kesra: screen fixture: cannot write %s\n", dumpPath_.c_str());
            failed_ = true;
        }
        // The atlas checks what a viewer reads from where the texts are drawn.
        if (options_.atlas && !writeDump(boxesPath_, uiprobe::dumpTextBoxes())) {
            std::fprintf(stderr, "kesra: screen fixture: cannot write %s\n", boxesPath_.c_str());
            failed_ = true;
        }
        if (failed_) return;
        std::printf("kesra: screen fixture: %s and %s written\n", shotPath_.c_str(),
                    dumpPath_.c_str());
        if (!options_.atlas) return;
        std::printf(
            "kesra: atlas: opened in %.3f ms (the show call %.3f ms, its first frame %.3f "
            "ms)\n",
            showMs_ + frameMs_, showMs_, frameMs_);
        if (singleColour(view)) std::printf("kesra: atlas: the picture is a single colour\n");
        // The show effects run on the screen's own node; one still running has not ended.
        UICompoment* screen = manager->findComponentByName(fixture_.screen);
        if (screen != nullptr && screen->numberOfRunningActions() > 0)
            std::printf("kesra: atlas: the show effect has not ended\n");
        manager->hide(fixture_.screen);
        next(Phase::Hiding, kHideFrames);
    }

    void afterHide() {
        UIManager* manager = UIManager::sharedDirector();
        const bool kept = manager->findComponentByName(fixture_.screen) != nullptr;
        std::printf("kesra: atlas: hidden, %s\n", kept ? "kept" : "removed itself");
        manager->remove(fixture_.screen);
        for (const std::string& name : fixture_.opens) manager->remove(name);
        next(Phase::Removing, kRemoveFrames);
    }

    void afterRemove() {
        if (UIManager::sharedDirector()->findComponentByName(fixture_.screen) != nullptr)
            std::printf("kesra: atlas: still held after its removal\n");
        for (const std::string& name : shownScreens()) {
            if (std::find(baseScreens_.begin(), baseScreens_.end(), name) == baseScreens_.end())
                std::printf("kesra: atlas: left shown: %s\n", name.c_str());
        }
        std::printf("kesra: atlas: resident %ld kB after the row\n", residentKb());
        printHeap("the row");
        std::fflush(stdout);
        reopenings_ = 0;
        showScreen();
        next(Phase::Reopened, kReopenFrames);
    }

    // The connection's block with the fixture's reward record, as the reward boxes get it.
    static UIComponentPara* rewardBlock(const host::ScreenFixture::Block& values) {
        auto reward = std::make_shared<msg::reward_data>();
        for (const auto& [id, count] : values.heroes) {
            msg::reward_hero* entry = reward->add_hero_list();
            entry->set_baseid(id);
            entry->set_num(count);
        }
        for (const auto& [id, count] : values.equipment) {
            msg::reward_equip* entry = reward->add_equip_list();
            entry->set_baseid(id);
            entry->set_num(count);
        }
        for (const auto& [id, count] : values.materials) {
            msg::reward_material* entry = reward->add_material_list();
            entry->set_baseid(id);
            entry->set_num(count);
        }
        ScreenParams params;
        params.reward = reward;
        return ScreenParamsPara::create(params);
    }

    // The card option screen's block with the fixture's card selection.
    static UIComponentPara* cardSelectBlock(const host::ScreenFixture::Block& values) {
        auto* block = new CardSelectComponentPara();
        block->optionMode = values.optionMode;
        block->itemType = values.itemType;
        block->targetCardId = values.targetCardId;
        block->cardIds = values.cardIds;
        return block;
    }

    static UIComponentPara* superStoneBlock(const host::ScreenFixture::Block& values) {
        auto* block = new SuperStoneComponentParam();
        for (const auto& [type, id, count] : values.offers) block->addItem({type, id, count});
        return block;
    }

    // The announcement board's block with the fixture's records, checked when it was read.
    static UIComponentPara* announceBlock(const host::ScreenFixture::Block& values) {
        auto* block = new AnnounceParam();
        google::protobuf::TextFormat::ParseFromString(values.announce, &block->get_announce_data());
        return block;
    }

    // The world's requests, checked when the fixture was read, to the gateway.
    void sendRequests() {
        for (const host::ScreenFixture::Request& request : fixture_.requests) {
            if (request.command != 0) {
                // The id, a time stamp the connection writes, then the fixture's bytes.
                std::vector<uint8_t> command(6, 0);
                command[0] = static_cast<uint8_t>(request.command & 0xff);
                command[1] = static_cast<uint8_t>(request.command >> 8);
                command.insert(command.end(), request.bytes.begin(), request.bytes.end());
                CmdHandler::getInstance()->sendcmd(command.data(),
                                                   static_cast<uint32_t>(command.size()));
                continue;
            }
            std::string error;
            if (std::unique_ptr<google::protobuf::Message> message = requestMessage(request, error))
                CmdHandler::getInstance()->send_protomsg(*message);
        }
    }

    // The connection's block with the fixture's cards, as the random-card reply builds it.
    static UIComponentPara* cardsBlock(const host::ScreenFixture::Block& values) {
        ScreenParams params;
        params.mode = values.cardMode;
        params.displayNumber = values.cardTips;
        params.intParam = values.intValue;
        for (const auto& [type, id] : values.cards) params.cards.push_back({type, id});
        return ScreenParamsPara::create(params);
    }

    void show() {
        if (fixture_.section != 0) {
            FubenManager* dungeons = FubenManager::getInstance();
            SectionInfo* section = dungeons->getSectionInfo(fixture_.section);
            if (section == nullptr) {
                std::fprintf(stderr, "kesra: screen fixture: the world has no section %d\n",
                             fixture_.section);
                failed_ = true;
                phase_ = Phase::Done;
                return;
            }
            dungeons->currentSection = section;
        }
        if (fixture_.sweepLevel != 0)
            FubenManager::getInstance()->saoDangLevelId = fixture_.sweepLevel;
        baseScreens_ = shownScreens();
        // The atlas's clock runs from here (frameClock).
        gFramesAtShow.store(gFramesRun.load());
        const double before = threadCpuMs();
        showScreen();
        afterShowMs_ = threadCpuMs();
        showMs_ = afterShowMs_ - before;
        firstFrame_ = true;
        settleFrames_ = kSettleFrames * fixture_.seconds;
        phase_ = Phase::Settle;
    }

    // The fixture's block built anew and the screen shown on its layer.
    void showScreen() {
        UIComponentPara* block = nullptr;
        if (fixture_.hasBlock) {
            const host::ScreenFixture::Block& values = fixture_.block;
            if (values.hasReward)
                block = rewardBlock(values);
            else if (values.hasCardSelect)
                block = cardSelectBlock(values);
            else if (values.hasSuperStone)
                block = superStoneBlock(values);
            else if (values.hasCards)
                block = cardsBlock(values);
            else if (values.hasAnnounce)
                block = announceBlock(values);
            else
                block = new UIComponentPara();
            block->setIntParam(values.intValue);
            block->setUInt32Param(values.uintValue);
            block->setUInt64Param(values.uint64Value);
            block->setStringparam(values.text);
            block->setBoolParam(values.flag);
            for (int i = 0; i < UIComponentPara::kUInt32ListSize; ++i)
                block->set_uint32ParamVecValue(i, values.list[static_cast<size_t>(i)]);
        }
        UIManager* manager = UIManager::sharedDirector();
        switch (fixture_.layer) {
            case host::ScreenFixture::Layer::Component:
                manager->show(fixture_.screen, fixture_.z, block, fixture_.record);
                break;
            case host::ScreenFixture::Layer::Alert:
                manager->showAlert(fixture_.screen, fixture_.z, block, nullptr);
                break;
            case host::ScreenFixture::Layer::Module:
                manager->showModule(fixture_.screen, fixture_.z, block);
                break;
        }
    }

    void restartClock(int seconds) {
        deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    }
    // Ends the run with `what` once the phase's time is up.
    void expire(const char* what) {
        if (std::chrono::steady_clock::now() <= deadline_) return;
        std::fprintf(stderr, "kesra: screen fixture: %s in time\n", what);
        failed_ = true;
        phase_ = Phase::Done;
    }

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

    watch.ended();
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
