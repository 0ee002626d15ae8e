// The script of scripted input for the desktop host: one step per line, run in order from
// the first frame. '#' starts a comment; blank lines are skipped.
//
//   wait <frames>              let that many frames pass
//   tap <x> <y>                a finger down and up at (x, y) in design points
//   drag <x1> <y1> <x2> <y2>   down at the first point, moved to the second, up there
//   type <text>                the rest of the line typed into the focused text box
//   return                     the return key in the focused text box
//   screenshot <name.png>      the next drawn frame saved under the output folder
//   background / foreground    the app goes to the background / comes back
//   quit                       end the run
//   login <user> <password> <zone>
//                              what the login screen's login button does: the account,
//                              its password and the zone number handed to the player's login
//   until screen <name> [<s>]  wait until the running screen is <name>
//   until state <n> [<s>]      wait until the start-up preloader has reached state <n>
//   until ingame [<s>]         wait until the gateway's user data ended the login
//                              (each gives up after <s> seconds, 60 by default, and the run
//                              then ends with a failure)
#pragma once

#include <string>
#include <vector>

namespace host {

struct ScriptStep {
    enum class Kind {
        Wait,
        Tap,
        Drag,
        Type,
        Return,
        Screenshot,
        Background,
        Foreground,
        Quit,
        Login,
        Until
    };
    // What an `until` step waits for.
    enum class Condition { Screen, State, InGame };
    Kind kind = Kind::Wait;
    int frames = 0;
    float points[4] = {0, 0, 0, 0};
    std::string text;  // typed text, screenshot name, screen name, or the login's account
    std::string password;
    int number = 0;  // the zone of a login, the state of `until state`
    Condition condition = Condition::Screen;
    float seconds = 60;  // the limit of an `until` step
    int line = 0;
};

// Reads `source` (named `fileName` in errors). False with "file:line: what is wrong" in
// `error` on the first bad line; `steps` then holds nothing.
bool parseScript(const std::string& source, const std::string& fileName,
                 std::vector<ScriptStep>& steps, std::string& error);

// A screenshot name the host accepts: a plain file name ending in ".png", made of letters,
// digits, '.', '_' and '-', without a folder part, so that a script writes only inside the
// output folder.
bool isPlainPngName(const std::string& name);

}  // namespace host
