// The host's command line (host/options.h): the --help text and the reading of each option.
#include "host/options.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "host/screenfixture.h"

namespace host {

namespace {

// One string built from adjacent literals, printed by parseOptions for --help. It repeats by hand
// what other code fixes: 640x960 and the count of 1 for --draw-every are the defaults in Options,
// and the options listed are the branches of parseOptions. A changed default or a new branch has
// to be entered here as well.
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
    "  --writable DIR     the folder for settings and downloads, which must exist and\n"
    "                     be one the host can write in\n"
    "                     (default: writable/ beside the program, made when missing)\n"
    "  --fast             do not wait between frames\n"
    "  --seed N           seed the game's random numbers (srand48) with N before the start\n"
    "  --help             this text\n";

// Reads the two numbers with two strtol calls, the second starting just after the 'x' where the
// first stopped: "640x960" gives 640, then 960 and the end of the text. width and height are
// written only when both numbers pass, so a refused text leaves them as they were.
bool parseSize(const std::string& text, int& width, int& height) {
    char* end = nullptr;
    long w = std::strtol(text.c_str(), &end, 10);
    // The 'x' must be seen before end + 1 is used: for "640" end is at the terminator, and the
    // next read would start beyond the text. A text with no first number, such as "x960", passes
    // here with a w of 0 and fails on the lower limit.
    if (!end || *end != 'x') return false;
    long h = std::strtol(end + 1, &end, 10);
    // The test for the terminator refuses trailing characters, as in "640x960px". The limits are
    // applied to the long values, before the casts, so a number too large for int cannot be cut
    // down into the range.
    if (!end || *end != '\0' || w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// NAME:ID:TOKEN, each part non-empty; the token is the rest of the text after the second ':'.
bool parsePlatformAccount(const std::string& text,
                          platform::desktop::DesktopAndroidBridge::PlatformAccount& account) {
    // For "ann:17:a:b" first is 3 and second is 6, which gives the name "ann", the id "17" and the
    // token "a:b". The parts are stored before they are tested for being empty, so after false the
    // content of `account` is not to be used.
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
    // Searching from both ends is what lets the password hold ':'. For "ann:p:q:3" first is 3 and
    // last is 7, so the password is "p:q" and the zone 3.
    const size_t first = text.find(':');
    const size_t last = text.rfind(':');
    // With a single ':' both searches find the same one, and there is no password part to cut out.
    if (first == std::string::npos || last == first) return false;
    options.loginAccount = text.substr(0, first);
    options.loginPassword = text.substr(first + 1, last - first - 1);
    const std::string zone = text.substr(last + 1);
    char* end = nullptr;
    const long number = std::strtol(zone.c_str(), &end, 10);
    if (zone.empty() || *end != '\0' || number < 1 || number > 1000000) return false;
    options.loginZone = static_cast<int>(number);
    // Set before the account and password are tested for being empty, so the flag counts only when
    // the function returns true; parseOptions ends with 2 otherwise.
    options.hasLogin = true;
    return !options.loginAccount.empty() && !options.loginPassword.empty();
}

}  // namespace

// Walks the arguments from left to right and stops at the first one that settles the outcome:
// --help returns 1 without reading what follows, a bad option returns 2. `options` is written
// along the way, so after a 2 it may be partly filled. When an option is given twice, the later
// value replaces the earlier one.
int parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Moves i on to the option's value, so that the loop's own step then lands on the next
        // option; each branch must therefore call it once at most. The argument is taken as it
        // stands, even with a leading '-', which lets "--seed -5" work. When no argument is left,
        // `into` stays untouched.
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
            // Without a value, text stays empty and end stays null, and both are tested before
            // *end is read. A whole number leaves end at the terminator, while "12a" stops at the
            // 'a' and is refused.
            if (value(text)) options.seed = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || end == nullptr || *end != '\0') {
                std::fprintf(stderr, "kesra: --seed needs a whole number\n");
                return 2;
            }
            // 0 is a valid seed and also the field's default, so only this flag tells that one was
            // asked for.
            options.seedGiven = true;
        } else if (arg == "--fast") {
            options.fast = true;
        } else if (arg == "--draw-every") {
            char* end = nullptr;
            // end is set only when there was a value. The test below may still read *end, because
            // text.empty() comes first and ends it for a missing value; swapping the two would
            // follow a null pointer.
            const long every = value(text) ? std::strtol(text.c_str(), &end, 10) : 0;
            if (text.empty() || *end != '\0' || every < 1 || every > 1000) {
                std::fprintf(stderr, "kesra: --draw-every needs a count of 1 to 1000\n");
                return 2;
            }
            options.drawEvery = every;
        } else if (arg == "--size") {
            // The || keeps parseSize from running when the value is missing; both cases share one
            // message.
            if (!value(text) || !parseSize(text, options.width, options.height)) {
                std::fprintf(stderr, "kesra: --size needs WxH (16 to 8192 pixels each)\n");
                return 2;
            }
        } else if (arg == "--frames") {
            char* end = nullptr;
            if (!value(text)) text.clear();
            // Runs on the empty text too when the value is missing, so end is set in either case
            // and text.empty() does the refusing.
            options.frames = std::strtol(text.c_str(), &end, 10);
            // 0 is accepted as a count. Negative ones are refused, so the default of -1 in Options
            // can only mean that --frames was not given.
            if (text.empty() || *end != '\0' || options.frames < 0) {
                std::fprintf(stderr, "kesra: --frames needs a number of frames\n");
                return 2;
            }
        } else if (arg == "--script") {
            // The comma operator prints the line, drops the result of fprintf and returns 2.
            // Several branches below use the same form.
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
            // screenFileName replaces each character outside letters, digits, '_' and '-', so a
            // name that comes back unchanged holds only those: "team_1" passes, "a/b" comes back
            // as "a_b" and is refused. The name becomes part of a file name, where a '/' would
            // lead into another folder. The empty name comes back unchanged too, hence its own
            // test.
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
            // `out` is "." without the option as well, so only this flag tells "--out ." from no
            // --out at all. The usage text ties the saving of each new screen to the option being
            // given.
            options.outGiven = true;
        } else if (arg == "--server-config") {
            if (!value(options.serverConfig)) {
                return std::fprintf(stderr, "kesra: --server-config URL\n"), 2;
            }
        } else if (arg == "--platform-account") {
            // Filled on the side and handed over only once it has parsed, so
            // options.platformAccount never holds a half-read account.
            platform::desktop::DesktopAndroidBridge::PlatformAccount account;
            // The value holds a credential: the message never repeats it.
            if (!value(text) || !parsePlatformAccount(text, account)) {
                std::fprintf(stderr, "kesra: --platform-account needs NAME:ID:TOKEN\n");
                return 2;
            }
            options.platformAccount = account;
        } else if (arg == "--resources") {
            // Only the name is kept here; settleFolders looks whether the folder exists.
            if (!value(options.resources)) {
                return std::fprintf(stderr, "kesra: --resources DIR\n"), 2;
            }
        } else if (arg == "--writable") {
            if (!value(options.writable)) {
                return std::fprintf(stderr, "kesra: --writable DIR\n"), 2;
            }
            // An empty name is no folder; it must not fall back on the default one.
            if (options.writable.empty()) {
                return std::fprintf(stderr, "kesra: --writable needs a folder, not \"\"\n"), 2;
            }
        } else {
            // A bare word ends here too, since there are no positional arguments.
            std::fprintf(stderr, "kesra: unknown option %s (see kesra --help)\n", arg.c_str());
            return 2;
        }
    }
    return 0;
}

// Whether a file can be made (and removed) in `folder`; else the reason. The mode bits are
// not read: they do not tell what root, a read-only file system or /proc allow.
bool canWriteIn(const std::string& folder, std::string& reason) {
    // mkstemp replaces the six X in place and creates a new file under that name, without touching
    // one already there. It therefore needs a writable buffer, and afterwards probe holds the name
    // that unlink has to remove.
    std::string probe = (std::filesystem::path(folder) / ".kesra-probe-XXXXXX").string();
    const int file = mkstemp(probe.data());
    if (file < 0) {
        // errno is read at once, before another call can change it.
        reason = std::strerror(errno);
        return false;
    }
    close(file);
    // A folder where files can be made but not removed counts as not writable.
    if (unlink(probe.c_str()) != 0) {
        reason = std::string("a file made there cannot be removed: ") + std::strerror(errno);
        return false;
    }
    return true;
}

// Runs on what parseOptions left, where an empty name means the option was not given. A folder
// named by the user is only checked, and a failure gives 2; the default one may be created, and
// its failure gives 1. After 0, options.writable is set and a file has been made and removed in
// it.
int settleFolders(Options& options) {
    std::error_code error;
    for (const auto& [option, folder] : {std::pair{"--resources", &options.resources},
                                         std::pair{"--writable", &options.writable}}) {
        // The overload taking an error_code does not throw, so a path that cannot be looked up
        // counts as missing, and so does a plain file. --resources is tested first: when both are
        // wrong, only its line is printed.
        if (!folder->empty() && !std::filesystem::is_directory(*folder, error)) {
            std::fprintf(stderr, "kesra: %s %s: there is no such folder\n", option,
                         folder->c_str());
            return 2;
        }
    }
    std::string reason;
    if (!options.writable.empty()) {
        // A named folder settles the result here; when it cannot be written in, the default one is
        // not tried instead.
        if (canWriteIn(options.writable, reason)) return 0;
        std::fprintf(stderr, "kesra: --writable %s: the host cannot write in this folder (%s)\n",
                     options.writable.c_str(), reason.c_str());
        return 2;
    }
    // On Linux this link names the running program's file, whatever the current folder is. For
    // /opt/k/kesra the writable folder becomes /opt/k/writable. Success clears `error`, so nothing
    // is left in it from the tests above.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        options.writable = (program.parent_path() / "writable").string();
        // A folder that already exists is no error. A failure stays in `error`, so the next test
        // covers both this step and the reading of the link.
        std::filesystem::create_directories(options.writable, error);
    }
    if (error) {
        reason = error.message();
    } else if (canWriteIn(options.writable, reason)) {
        return 0;
    }
    std::fprintf(stderr,
                 "kesra: cannot make or write the folder writable/ beside the program (%s): "
                 "give --writable DIR\n",
                 reason.c_str());
    return 1;
}

}  // namespace host
