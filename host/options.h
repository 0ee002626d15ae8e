// The host's command line: what `kesra` was asked to do (Options), read from its arguments
// with the --help text, and the folders it reads and writes settled before the start.
#pragma once

#include <optional>
#include <string>

#include "platform/desktop/desktopandroidbridge.h"

namespace host {

// What the command line asks for; `kesra --help` (kUsage in options.cpp) says each option.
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

// Reads the arguments into `options`: 0 to run, 1 after --help (the text printed), 2 on a bad
// command line (a line saying why on stderr).
int parseOptions(int argc, char** argv, Options& options);

// 0 when the folders can be used, else a status with a line saying why: a --resources or
// --writable folder must exist, and the host must be able to make a file in the --writable
// one (tried); without --writable the settings and downloads go to
// "writable/" beside the program (made when missing), never into the folder the host was
// started from.
int settleFolders(Options& options);

}  // namespace host
