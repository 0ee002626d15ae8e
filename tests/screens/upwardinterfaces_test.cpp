// The start-up installs every upward interface that the library's own layers answer: after
// installUpwardInterfaces, as the library's entry and the host's main call it, none of them is
// left to its logging object. The rows are the table of docs/upward-interfaces.md
// (tools/check-upward-interfaces.py holds the two to each other).
#include <gtest/gtest.h>

#include "app/preloaderhooks.h"
#include "handler/activityscreencalls.h"
#include "handler/cmdhandlermgr.h"
#include "handler/guildscreencalls.h"
#include "handler/logincalls.h"
#include "handler/pvpscreencalls.h"
#include "handler/replyscreencalls.h"
#include "manager/dungeon/battlecalls.h"
#include "manager/dungeon/mainscreencalls.h"
#include "manager/dungeon/overlaycalls.h"
#include "manager/features/featurescreencalls.h"
#include "manager/features/paycalls.h"
#include "manager/player/screencalls.h"
#include "manager/player/shellcalls.h"
#include "manager/social/arenabattlecalls.h"
#include "nak2000/nak_soundhooks.h"
#include "net/battlehooks.h"
#include "net/confighooks.h"
#include "net/featurehandlerhooks.h"
#include "net/playerdatahooks.h"
#include "net/screenhooks.h"
#include "net/uihooks.h"
#include "platform/androidnatives.h"
#include "screens/startup/gamestartup.h"
#include "ui/overlaylayouts.h"
#include "ui/uidatamanagerhooks.h"

namespace {

struct InstalledInterface {
    const char* name;
    bool (*installed)();
};

const InstalledInterface kStartUpInstalls[] = {
    // The connection's (net/).
    {"BattleHooks", &BattleHooks::isInstalled},
    {"ConfigHooks", &ConfigHooks::isInstalled},
    // The feature handlers' list, with the eight handlers of its table.
    {"FeatureHandlerHooks",
     [] {
         return &FeatureHandlerHooks::get() == CmdHandlerMgr::getInstance() &&
                CmdHandlerMgr::getInstance()->handlers().size() == 8;
     }},
    {"PlayerDataHooks", &PlayerDataHooks::isInstalled},
    {"ScreenHooks", &ScreenHooks::isInstalled},
    {"UiHooks", &UiHooks::isInstalled},
    // The handlers' (handler/).
    {"ActivityScreenCalls", &ActivityScreenCalls::isInstalled},
    {"GuildScreenCalls", &GuildScreenCalls::isInstalled},
    {"LoginCalls", &LoginCalls::isInstalled},
    {"PvpScreenCalls", &PvpScreenCalls::isInstalled},
    {"ReplyScreenCalls", &ReplyScreenCalls::isInstalled},
    // The player data's and the feature managers' (manager/).
    {"ArenaBattleCalls", &ArenaBattleCalls::isInstalled},
    {"BattleCalls", &BattleCalls::isInstalled},
    {"FeatureScreenCalls", &FeatureScreenCalls::isInstalled},
    {"MainScreenCalls", &MainScreenCalls::isInstalled},
    {"OverlayCalls", &OverlayCalls::isInstalled},
    {"PayCalls", &PayCalls::isInstalled},
    {"ScreenCalls", &ScreenCalls::isInstalled},
    {"ShellCalls", &ShellCalls::isInstalled},
    // The widget library's (nak2000/) and the screen framework's (ui/).
    {"NAK_SoundHooks", &nak2000::NAK_SoundHooks::isInstalled},
    {"OverlayLayouts", &OverlayLayouts::isInstalled},
    {"UIDataManagerCalls", &UIDataManagerCalls::isInstalled},
    // The Android side's natives (platform/).
    {"AndroidNatives", &platform::AndroidNatives::isInstalled},
    // The application shell's own (app/).
    {"PreloaderHooks", &PreloaderHooks::isInstalled},
};

TEST(UpwardInterfaces, InstalledAtStartUp) {
    installUpwardInterfaces();
    for (const InstalledInterface& row : kStartUpInstalls)
        EXPECT_TRUE(row.installed()) << row.name << " is left to its logging object";
}

}  // namespace
