// The script of scripted input for the desktop host: one step per line, run in order from
// the first frame. '#' starts a comment; blank lines are skipped.
//
//   wait <frames>              let that many frames pass
//   tap <x> <y>                a finger down and up at (x, y) in design points
//   tap <path>                 a finger down and up at the centre of the widget at that path
//                              (ui/uiprobe.h: "ui_login/mc_login"; a first word that is not
//                              a number is a path)
//   tap cell <column_row>      a finger down and up at the centre of that cell of the
//                              battle's field, keyed as the map file keys it (rows counted
//                              from the top), wherever the field's view has scrolled
//   drag <x1> <y1> <x2> <y2>   down at the first point, moved to the second, up there
//   drag <path> <dx> <dy>      down at the centre of the widget at that path (as tap), moved
//                              by (dx, dy) design points, up there
//   type <text>                the rest of the line typed into the focused text box
//   return                     the return key in the focused text box
//   screenshot <name.png>      the next drawn frame saved under the output folder
//   dump <name.txt>            the texts of every shown screen (uiprobe::dumpTexts) saved
//                              under the output folder
//   show <name> [<id>]         the screen shown as a menu opens one (z-order 0, the current
//                              screen); with <id>, a parameter block whose unsigned 64-bit
//                              value is <id> (a guild, a hero)
//   background / foreground    the app goes to the background / comes back
//   quit                       end the run
//   login <user> <password> <zone>
//                              what the login screen's login button does: the account,
//                              its password and the zone number handed to the player's login
//   until screen <name> [<s>]  wait until the running screen is <name>
//   until shown <name> [<s>]   wait until the screen <name> is shown (on any layer)
//   until toast <text> [<s>]   wait until a toast shows <text> (one word) in its layout
//   until state <n> [<s>]      wait until the start-up preloader has reached state <n>
//   until ingame [<s>]         wait until the gateway's user data ended the login
//   until sent <id> [<s>]      wait until a gateway command of that id has been handed to
//                              the socket since the run started
//   until received <id> [<s>]  wait until a received gateway command of that id has been
//                              dispatched since the run started
//                              (each gives up after <s> seconds, 60 by default, and the run
//                              then ends with a failure)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

struct ScriptStep {
    enum class Kind {
        Wait,
        Tap,
        TapWidget,
        TapCell,
        Drag,
        DragWidget,
        Scroll,
        Type,
        Return,
        Screenshot,
        Dump,
        Hide,
        Show,
        Background,
        Foreground,
        Quit,
        Login,
        Until,
        Erase
    };
    // What an `until` step waits for.
    enum class Condition { Screen, Shown, Toast, State, InGame, Sent, Received };
    Kind kind = Kind::Wait;
    int frames = 0;
    float points[4] = {0, 0, 0, 0};
    // Typed text, screenshot or dump name, widget path, cell key, screen name, the login's
    // account, or a toast's text.
    std::string text;
    std::string password;
    int number = 0;         // the zone of a login, the state of `until state`, a command id
    bool hasValue = false;  // `show` with a block
    uint64_t value = 0;     // the block's 64-bit value of `show`
    Condition condition = Condition::Screen;
    float seconds = 60;  // the limit of an `until` step
    int line = 0;
};

// Reads `source` (named `fileName` in errors). False with "file:line: what is wrong" in
// `error` on the first bad line; `steps` then holds nothing.
bool parseScript(const std::string& source, const std::string& fileName,
                 std::vector<ScriptStep>& steps, std::string& error);

// A file name the host writes under its output folder: a plain name ending in `suffix`
// (".png" for screenshots, ".txt" for dumps), made of letters, digits, '.', '_' and '-',
// not starting with '.', without a folder part, so that a script writes only inside the
// output folder.
bool isPlainFileName(const std::string& name, const std::string& suffix);
inline bool isPlainPngName(const std::string& name) {
    return isPlainFileName(name, ".png");
}

}  // namespace host
